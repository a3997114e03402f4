/*
 * Compares the table of front parts with the action table and with the JSON description, then runs
 * actions on a project. The first two tests walk every part, its button rows and its menu, and
 * look up what they name. The last two call runAction on a fresh Project and read the effect back
 * from its store, the returned state or the exception.
 */
#include "TempFolder.h"

#include "base/Errors.h"
#include "files/JsonWriter.h"
#include "front/Actions.h"
#include "front/FrontParts.h"
#include "json/DescriptionJson.h"
#include "store/ExistingScript.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <set>

using namespace brackwell;

namespace {

std::vector<ActionCall> callsOf(const FrontPart& part)
{
    std::vector<ActionCall> calls;
    for (const ButtonRow& row : part.rows)
        for (const ButtonDef& b : row)
            calls.push_back(b.action);
    for (const MenuItemDef& item : part.menu)
        calls.push_back(item.action);
    // An empty key means that choosing does nothing in this part, so it must not reach findAction
    // as a name to look up.
    if (!part.chosen.key.empty())
        calls.push_back(part.chosen);
    return calls;
}

// Quotes and escapes the text with the project's own writer, so that a caption holding quotes is
// searched for in the form the description has it.
std::string jsonText(const std::string& text)
{
    JsonWriter json;
    json.value(text);
    return json.text();
}

} // namespace

TEST(FrontParts, EveryActionTheyNameIsInTheTableAndEveryButtonIsNamedOnce)
{
    std::set<std::string> names;
    for (const FrontPart& part : frontParts()) {
        // Compares two truth values: a part passes with exactly one of panel and setting filled,
        // and fails with both or neither.
        EXPECT_NE(part.panel.empty(), part.setting.empty()) << part.key << ": a panel of its own or a setting's";
        for (const ActionCall& call : callsOf(part))
            EXPECT_NE(findAction(call.key), nullptr) << part.key << " names " << call.key;
        for (const ButtonRow& row : part.rows)
            for (const ButtonDef& b : row) {
                // The set lives across all parts, so a name repeated in another part fails as
                // well.
                EXPECT_TRUE(names.insert(b.objectName).second) << b.objectName;
                EXPECT_FALSE(b.caption.empty() || b.hint.empty()) << b.objectName;
                if (b.file != FileUse::None)
                    EXPECT_NO_THROW(fileKindNamed(b.fileKind)) << b.objectName;
                if (b.file == FileUse::Save)
                    EXPECT_FALSE(b.fileName.empty()) << b.objectName;
            }
    }
    // each key once in the table
    std::set<std::string_view> keys;
    for (const Action& a : actionTable())
        EXPECT_TRUE(keys.insert(a.key).second) << a.key;
}

// The page builds from the JSON what the window builds from the parts: every
// button with its caption and hint, in the same order.
TEST(FrontParts, TheDescriptionJsonListsThePartsInTheirOrder)
{
    const std::string json = descriptionJson();
    // This position only moves forward: every search starts at the last hit, so an entry out of
    // order ends in npos.
    size_t at = json.find("\"parts\":");
    ASSERT_NE(at, std::string::npos);
    for (const FrontPart& part : frontParts()) {
        at = json.find("\"key\":" + jsonText(part.key), at);
        ASSERT_NE(at, std::string::npos) << part.key;
        for (const ButtonRow& row : part.rows)
            for (const ButtonDef& b : row)
                for (const std::string& field : {"\"caption\":" + jsonText(b.caption), "\"hint\":" + jsonText(b.hint),
                                                  "\"objectName\":" + jsonText(b.objectName)}) {
                    at = json.find(field, at);
                    ASSERT_NE(at, std::string::npos) << b.objectName << ": " << field;
                }
    }
    // Searched from the beginning each time, so the order of actions is not tested. An action
    // without a run function must be marked as the front's.
    for (const Action& a : actionTable())
        EXPECT_NE(json.find("{\"key\":" + jsonText(std::string(a.key)) + ",\"front\":" + (a.run ? "false" : "true")),
                  std::string::npos)
            << a.key;
}

TEST(Actions, RunOnTheProjectWithTheirArgumentFileAndText)
{
    TempFolder folder;
    const std::string file = (folder / "layout.kesto").string();
    Project project;
    Store& store = project.store();

    store.setText("CurvyEdit1", "SHOOT");
    runAction(project, "saveButtonLayout", {{}, file, {}});
    // Overwritten so that the load has something to bring back.
    store.setText("CurvyEdit1", "OTHER");
    runAction(project, "loadButtonLayout", {{}, file, {}});
    EXPECT_EQ(store.text("CurvyEdit1"), "SHOOT");

    runAction(project, "sendToPart", {"main", {}, "x = 1;"});
    EXPECT_EQ(store.lines(existingPartSetting(ExistingPart::MainBlock)), std::vector<std::string>{"x = 1;"});

    // the option editor tells what "Modify Current" does next
    store.setText("edtOptM56", "fast");
    EXPECT_EQ(runAction(project, "addOption", {"56", {}, {}}).modify, ModifyButton::Disabled);
    // The action gets only the number 56, so the choice has to be in the store before it runs.
    store.setIndex("lb_OptionsM56", 0);
    EXPECT_EQ(runAction(project, "chooseOption", {"56", {}, {}}).modify, ModifyButton::Enabled);
}

TEST(Actions, RefuseWhatTheUserGotWrongAndWhatNoFrontShouldAsk)
{
    Project project;
    EXPECT_THROW(runAction(project, "loadButtonLayout", {{}, "/no/such/folder/layout.kesto", {}}), UserError);
    EXPECT_THROW(runAction(project, "noSuchAction", {}), std::logic_error);
    EXPECT_THROW(runAction(project, "generate", {}), std::logic_error);  // the front's own step
    EXPECT_THROW(runAction(project, "sendToPart", {"nowhere", {}, "x"}), std::logic_error);
}
