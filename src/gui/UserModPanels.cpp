/*
 * Gives each user mod whose option list has a panel a small grid of buttons under that list. A
 * click passes the store and the mod's code to a free function that does the work on the options;
 * the state it returns decides whether "Modify Current" can be pressed. Choosing an entry in the
 * list runs such an action too. The grid, the field and the list are shown or hidden together by
 * the mod's option switch, once at the start and again when the switch changes.
 */
#include "MainWindow.h"

#include "SettingControls.h"
#include "SettingsPages.h"
#include "base/Text.h"
#include "usermods/UserMods.h"

#include <QGridLayout>
#include <QPushButton>

// The option editor of each user mod: its buttons under the option list, and
// the list, its field and the buttons shown only while the option switch is on.
namespace brackwell::gui {

namespace {

// Unchanged leaves the button as it is. A null button is accepted because callers look it up by
// name at the time of the click.
void follow(QPushButton* modify, ModifyButton state)
{
    if (modify && state != ModifyButton::Unchanged)
        modify->setEnabled(state == ModifyButton::Enabled);
}

} // namespace

void MainWindow::buildUserModPanels()
{
    Store& store = project_.store();
    std::vector<std::pair<int, QWidget*>> editors;
    for (const UserMod& mod : userMods()) {
        const int code = mod.code;
        const std::string list = optionListSetting(code);
        // A mod whose list has no panel gets no buttons, and its switch is not followed here.
        if (!pages_->panelOf(list))
            continue;
        // The code ends each object name, so code 12 gives "btnModifyM12"; the lookup after an
        // action relies on that name.
        const QString nn = QString::number(code);
        const QString modifyName = QStringLiteral("btnModifyM") + nn;
        // An action on the list, after which "Modify Current" follows.
        auto act = [this, &store, code, modifyName](ModifyButton (*action)(Store&, int)) {
            // The button is found by name at the click and not captured, since this function is
            // also used to make the click of "Modify Current" before that button exists.
            return [this, &store, code, modifyName, action] {
                follow(findChild<QPushButton*>(modifyName), action(store, code));
            };
        };
        auto* modify = makeButton(QStringLiteral("Modify Current"), modifyName,
                                  QStringLiteral("Give the chosen option the name in the field."), act(modifyOption));
        // Stays off until an action reports Enabled.
        modify->setEnabled(false);

        auto* editor = new QWidget;
        editor->setObjectName(QStringLiteral("panOptionsM") + nn);
        auto* grid = new QGridLayout(editor);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->addWidget(makeButton(QStringLiteral("Add to Option List"), QStringLiteral("btnAddOptM") + nn,
                                   QStringLiteral("Add the name in the field as the last option."), act(addOption)),
                        0, 0);
        grid->addWidget(modify, 0, 1);
        grid->addWidget(makeButton(QStringLiteral("Delete Current"), QStringLiteral("btnDeleteOptM") + nn,
                                   QStringLiteral("Delete the chosen option."), act(deleteOption)),
                        0, 2);
        grid->addWidget(makeButton(QStringLiteral("D"), QStringLiteral("btnDelAllOpt") + nn,
                                   QStringLiteral("Delete All Options in List"), act(deleteAllOptions)),
                        1, 0);
        grid->addWidget(fileButton(QStringLiteral("L"), QStringLiteral("btnLoad") + nn,
                                   QStringLiteral("Load Options from File"), false, projectFileDialog(),
                                   [&store, code](const std::string& f) { loadOptionList(store, code, f); }),
                        1, 1);
        grid->addWidget(fileButton(QStringLiteral("S"), QStringLiteral("btnSave") + nn,
                                   QStringLiteral("Save Options to File"), true, projectFileDialog(),
                                   [&store, code](const std::string& f) { saveOptionList(store, code, f); }),
                        1, 2);
        grid->addWidget(makeButton(QStringLiteral("Generate Main Block"), QStringLiteral("btn_GenerateMainBlockM") + nn,
                                   QStringLiteral("Write one block per option into the MAIN BLOCK CODE."),
                                   [&store, code] { generateMainBlock(store, code); }),
                        2, 0, 1, -1);
        pages_->addRowAfter(list, editor);

        // Choosing an option puts its name in the field.
        connect(controls_.get(), &SettingControls::indexChosen, this,
                [this, list, choose = act(chooseOption)](const QString& name) {
                    // The signal carries the name of whichever list was used, so each mod's
                    // connection has to pick out its own.
                    if (equalsIgnoreCase(name.toStdString(), list))
                        controls_->guarded(choose);
                });
        editors.emplace_back(code, editor);
    }

    // Hiding the editor keeps the list and the field as they are.
    auto showEditor = [this, &store](int code, QWidget* editor) {
        // The buttons are a widget of their own, while the field and the list are settings on the
        // page, so the three are switched one by one.
        const bool on = store.isOn(optionSwitch(code));
        editor->setVisible(on);
        pages_->showSetting(optionField(code), on);
        pages_->showSetting(optionListSetting(code), on);
    };
    for (auto [code, editor] : editors)
        showEditor(code, editor);
    optionsListener_ = store.listen([showEditor, editors](Setting& s, Change) {
        // The listener works on its own copy of the pairs, as the local vector is gone when this
        // function returns.
        for (auto [code, editor] : editors)
            if (equalsIgnoreCase(s.name(), optionSwitch(code)))
                showEditor(code, editor);
    });
}

} // namespace brackwell::gui
