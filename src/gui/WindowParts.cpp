/*
 * Builds the window's panels from the table of front parts. For each part buildPart finds its box,
 * makes the buttons through partButton and partClick, lays them out, and then adds menus, list
 * handling and switches. A click ends either in runPartAction, which calls the core's action on
 * the project, or in a step from ownStep for actions without a function in the table. Buttons that
 * depend on the chosen option are kept in a list shared by the clicks of their part. Lambdas and
 * switchedParts_ refer to the parts themselves, so the table must stay in place as long as the
 * window.
 */
#include "MainWindow.h"

#include "CodeEditor.h"
#include "Dialogs.h"
#include "LeftPanel.h"
#include "LogoPreview.h"
#include "SettingControls.h"
#include "SettingsPages.h"
#include "SetupCodes.h"
#include "base/Text.h"
#include "description/Instructions.h"
#include "front/Actions.h"
#include "front/FrontParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

#include <stdexcept>

// The window's own panels and buttons, built from the fronts' parts of the
// description: each button runs its action of the core's action table, or a
// step that is the window's own.
namespace brackwell::gui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QStringList qstrings(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const std::string& t : texts)
        out << qs(t);
    return out;
}

// The buttons of a part whose enabled state follows its option actions.
using Followers = std::shared_ptr<QList<QPushButton*>>;

void follow(const Followers& followers, ModifyButton state)
{
    // Most actions need not concern themselves with the option buttons; Unchanged leaves these as
    // the last action set them.
    if (state == ModifyButton::Unchanged)
        return;
    for (QPushButton* b : *followers)
        b->setEnabled(state == ModifyButton::Enabled);
}

// The rows of a part in a box of their own: one button per column, a row of
// one button across all of them.
QWidget* holderOf(const std::string& name, const std::vector<QList<QPushButton*>>& rows)
{
    auto* holder = new QWidget;
    holder->setObjectName(qs(name));
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const QList<QPushButton*>& row = rows[static_cast<size_t>(r)];
        // A column span of -1 reaches to the grid's right edge, so a lone button is as wide as the
        // longest row.
        if (row.size() == 1)
            grid->addWidget(row.front(), r, 0, 1, -1);
        else
            for (int c = 0; c < row.size(); ++c)
                grid->addWidget(row[c], r, c);
    }
    return holder;
}

QWidget* rowWidget(const QList<QPushButton*>& row)
{
    // A single button needs no box around it and is returned as it is.
    if (row.size() == 1)
        return row.front();
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : row)
        layout->addWidget(b);
    return line;
}

} // namespace

void MainWindow::buildWindowPanels()
{
    // Parts that the front places itself are passed over here.
    for (const FrontPart& part : frontParts())
        if (!part.placedByFront())
            buildPart(part);
    // Parts shown by a switch follow it.
    optionsListener_ = project_.store().listen([this](Setting& s, Change) {
        // There is no early exit, because one switch may show several parts.
        for (const auto& [part, holder] : switchedParts_)
            if (equalsIgnoreCase(s.name(), part->shownBy))
                showSwitchedPart(*part, holder);
    });
}

void MainWindow::buildPart(const FrontPart& part)
{
    // A part without a panel name goes to the panel that already holds its setting; otherwise tab,
    // page and panel name the place.
    QGroupBox* box = part.panel.empty() ? pages_->panelOf(part.setting)
                                        : pages_->panel(part.tab, part.page, part.panel, true);
    // Without a box the whole part is left out: buttons, menu and switch.
    if (!box)
        return;
    if (!part.headings.empty())
        pages_->setHeadings(box, qstrings(part.headings));
    if (part.key == "instructions")
        addInstructions(box, part);
    if (part.key == "existingScript")
        addExistingScriptNote(box, part);

    // The clicks share this list by pointer, so a button made first also reaches followers that
    // are added after it. It holds plain pointers and does not own the buttons.
    auto followers = std::make_shared<QList<QPushButton*>>();
    std::vector<QList<QPushButton*>> rows;
    for (const ButtonRow& row : part.rows) {
        QList<QPushButton*> buttons;
        for (const ButtonDef& b : row)
            if (QPushButton* button = partButton(b, followers))
                buttons << button;
        // Rows that lost all their buttons are dropped, so the layout code below can count on at
        // least one button per row.
        if (!buttons.isEmpty())
            rows.push_back(buttons);
    }
    QWidget* holder = addPartRows(box, part, rows);

    // The first button of the first row is taken as the main one.
    if (part.key == "generate" && !rows.empty())
        makeMainGenerateButton(rows.front().front());
    if (part.key == "titlePicture")
        addTitlePicture(box);
    // The editor is handed over by whenBuilt, so the menu is made when the control is there; a
    // control of another type gets none.
    if (!part.menu.empty())
        pages_->whenBuilt(part.setting, [this, &part](QWidget* control) {
            if (auto* editor = qobject_cast<CodeEditor*>(control))
                buildSendMenu(editor, part);
        });
    if (!part.chosen.key.empty())
        connect(controls_.get(), &SettingControls::indexChosen, this, [this, &part, followers](const QString& name) {
            // The signal comes for each list, so the part reacts only to its own setting. The
            // action gets no file and no text.
            if (equalsIgnoreCase(name.toStdString(), part.setting))
                controls_->guarded([&] { runPartAction(part.chosen, {part.chosen.argument, {}, {}}, followers); });
        });
    for (const std::string& hidden : part.hiddenAtStart)
        pages_->showSetting(hidden, false);
    // Comes after the settings hidden at the start, so for a setting named in both places the
    // switch has the last word.
    if (!part.shownBy.empty()) {
        switchedParts_.emplace_back(&part, holder);
        showSwitchedPart(part, holder);
    }
}

// Lays the rows out on the panel, in a box of their own when the part names
// one; returns that box.
QWidget* MainWindow::addPartRows(QGroupBox* box, const FrontPart& part, const std::vector<QList<QPushButton*>>& rows)
{
    // One box around all rows lets showSwitchedPart hide the buttons with a single call.
    if (!part.holder.empty() && !rows.empty()) {
        QWidget* holder = holderOf(part.holder, rows);
        if (part.afterSetting)
            pages_->addRowAfter(part.setting, holder);
        else
            pages_->addRow(box, holder);
        return holder;
    }
    for (const QList<QPushButton*>& row : rows)
        if (part.afterSetting)
            pages_->addRowAfter(part.setting, rowWidget(row));
        else
            pages_->addRow(box, QList<QWidget*>(row.begin(), row.end()));
    // Null tells the caller that there is no box to switch; the settings in `shownWith` still
    // follow the switch.
    return nullptr;
}

// Hiding a part keeps its settings as they are.
void MainWindow::showSwitchedPart(const FrontPart& part, QWidget* holder)
{
    const bool on = project_.store().isOn(part.shownBy);
    if (holder)
        holder->setVisible(on);
    for (const std::string& name : part.shownWith)
        pages_->showSetting(name, on);
}

// Turns a button's definition into the function its click runs. An empty function means that the
// button is not to be made.
std::function<void()> MainWindow::partClick(const ButtonDef& b, const Followers& followers)
{
    const Action* action = findAction(b.action.key);
    // Thrown while the window is being built, so a wrong key in the table shows at once and not at
    // the first click.
    if (!action)
        throw std::logic_error("The button \"" + b.objectName + "\" names no action of the table.");
    // An entry without a function marks a step that the window does itself.
    if (!action->run)
        return ownStep(b.action);
    // The action runs inside withFile's callback, which supplies the chosen file as the second
    // field of the input.
    if (b.file != FileUse::None)
        return [this, call = b.action, save = b.file == FileUse::Save, &kind = fileKindNamed(b.fileKind), followers] {
            withFile(save, kind, [&](const std::string& file) { runPartAction(call, {call.argument, file, {}}, followers); });
        };
    return [this, call = b.action, followers] { runPartAction(call, {call.argument, {}, {}}, followers); };
}

QPushButton* MainWindow::partButton(const ButtonDef& b, const Followers& followers)
{
    std::function<void()> click = partClick(b, followers);
    if (!click)
        return nullptr;  // not offered by this build
    QPushButton* button = makeButton(qs(b.caption), qs(b.objectName), qs(b.hint), std::move(click));
    if (b.followsOptions) {
        // Followers start disabled and wait for an action that returns Enabled.
        button->setEnabled(false);
        *followers << button;
    }
    return button;
}

// The buttons of the left strip, made by the strip itself.
void MainWindow::bindLeftStripButtons()
{
    // These buttons have no option followers, but runPartAction expects a list, so they share an
    // empty one.
    const auto none = std::make_shared<QList<QPushButton*>>();
    for (const auto& [button, action] : {std::pair{left_->generateButton(), "generate"},
                                         std::pair{left_->saveModsButton(), "saveModSet"},
                                         std::pair{left_->loadModsButton(), "loadModSet"}})
        if (std::function<void()> click = partClick(frontButton("selectedMods", action), none))
            // What the button changes is one step, named as the button is.
            connect(button, &QPushButton::clicked, this,
                    [this, button, click] { controls_->guarded(click, stepName(button)); });
}

void MainWindow::runPartAction(const ActionCall& call, const ActionInput& input, const Followers& followers)
{
    // The work is done first, then the part's buttons take the returned state, and a notice, if
    // there is one, is shown as a warning last.
    const ActionResult result = runAction(project_, call.key, input);
    follow(followers, result.modify);
    if (!result.notice.empty())
        message(&MessageSink::warning, result.notice);
}

// Links and names are copied into the returned functions, so a later click does not depend on
// `call`.
std::function<void()> MainWindow::ownStep(const ActionCall& call)
{
    const Links& links = *services_.links;
    if (call.key == "generate")
        return [this] { generate(); };
    if (call.key == "openModsGuide")
        return [this, url = links.modsGuide] { openLink(url); };
    // The tutorials live on the project's home page, when the build names one.
    if (call.key == "openHomePage")
        return links.homePage.isEmpty() ? std::function<void()>() : [this, url = links.homePage] { openLink(url); };
    if (call.key == "copySetupCode")
        return [this] { statusBar()->showMessage(copySetupCode(project_)); };
    if (call.key == "pasteSetupCode")
        return [this] {
            // An empty answer leaves the status bar as it was.
            if (const QString done = pasteSetupCode(project_, *services_.setupCodes); !done.isEmpty())
                statusBar()->showMessage(done);
        };
    if (call.key == "showOrHide")
        return [this, name = call.argument] {
            // isHidden asks whether the control itself was hidden; isVisible would also be false
            // for a control on a page that is not in front, and the button would then show what is
            // already shown. A control that does not exist counts as not hidden.
            const QWidget* control = controls_->control(name);
            pages_->showSetting(name, control && control->isHidden());
        };
    // Reached while the buttons are being made, since partClick calls this function before any
    // click.
    throw std::logic_error("The window has no step for the action \"" + call.key + "\".");
}

void MainWindow::makeMainGenerateButton(QPushButton* main)
{
    main->setToolTip(generateHint(main->toolTip()));
    // Copies the tooltip set just above, so this line has to come after it.
    main->setStatusTip(main->toolTip());
    main->setAccessibleName(QStringLiteral("Generate"));
    main->setMinimumHeight(56);
    QFont big = main->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 6);
    main->setFont(big);
}

void MainWindow::addInstructions(QGroupBox* box, const FrontPart& part)
{
    auto* text = new QLabel(QString::fromLatin1(kInstructions));
    text->setObjectName(QStringLiteral("Panel29"));
    text->setWordWrap(true);
    text->setFrameShape(QFrame::StyledPanel);
    text->setMargin(6);
    pages_->addRow(box, text);
    instructions_ = text;
    // The filter sends the label's events through the window first, which is how a double click on
    // it can be noticed.
    instructions_->installEventFilter(this);

    // The "Tick All" switch sits on a panel that a double click on the
    // instructions shows and hides; it starts hidden.
    tickAllPanel_ = pages_->panelOf(part.toggledPanel);
    // Without that panel the instructions are still shown, and there is nothing to hide.
    if (tickAllPanel_) {
        tickAllPanel_->setObjectName(QStringLiteral("PanelTickAll"));
        tickAllPanel_->hide();
    }
}

void MainWindow::addTitlePicture(QGroupBox* box)
{
    Store& store = project_.store();
    // The picture is read from this setting, so a project without it gets no preview.
    if (!store.find("SyntaxMemo2"))
        return;
    auto* preview = new LogoPreview;
    preview->setObjectName(QStringLiteral("LMDLImage4"));
    pages_->addRow(box, preview);

    // The picture shows instead of the title copy while the picture is chosen.
    auto refresh = [this, preview, &store] {
        const bool picture = store.isOn("led_UsePicTitle");
        // A project that has no background setting is drawn as if black were on.
        const bool black = !store.find("led_BackgroundBlack") || store.isOn("led_BackgroundBlack");
        // The picture is updated even while the preview is hidden, so it is current when the
        // switch shows it.
        preview->setPicture(store.lines("SyntaxMemo2"), black);
        preview->setVisible(picture);
        pages_->showSetting("edtOLEDTitle", !picture);
    };
    titleListener_ = store.listen([refresh](Setting& s, Change) {
        // The listener hears of changes to other settings as well; only these three affect the
        // preview.
        for (const char* name : {"led_UsePicTitle", "led_BackgroundBlack", "SyntaxMemo2"})
            if (equalsIgnoreCase(s.name(), name))
                refresh();
    });
    // Sets the first state, before any change has been heard.
    refresh();
}

// What the pop-up menu does with a pasted script, beside the editor.
void MainWindow::addExistingScriptNote(QGroupBox* box, const FrontPart& part)
{
    QString parts;
    // Items that hold nothing are left out. Two items holding A and B with captions C and D give:
    // A with "C", B with "D". The texts go into one arg call, so a "%1" inside a caption is not
    // filled in.
    for (const MenuItemDef& item : part.menu)
        if (!item.holds.empty())
            parts += QStringLiteral("%1%2 with \"%3\"")
                         .arg(parts.isEmpty() ? QString() : QStringLiteral(", "), qs(item.holds), qs(item.caption));
    // The hint about the switch is added only if the store has that setting.
    const Setting* merge = project_.store().find("led_ExistingScript");
    const QString turnOn = merge ? QStringLiteral(", and turn on \"%1\"").arg(plainText(merge->def().caption)) : QString();
    auto* note = new QLabel(QStringLiteral("A script pasted here is not added as it is. Select each part of it and send "
                                           "it with the right-click menu: %1%2.")
                                .arg(parts, turnOn));
    note->setObjectName(QStringLiteral("ExistingScriptNote"));
    note->setWordWrap(true);
    pages_->addRow(box, note);
}

// The pop-up menu sends the selected text to where each item says: a button
// slot, or one of the parts that the generator merges in.
void MainWindow::buildSendMenu(CodeEditor* editor, const FrontPart& part)
{
    // The editor owns the menu and the menu its entries, so the editor pointer in the actions
    // below cannot outlive the editor.
    auto* menu = new QMenu(editor);
    menu->setObjectName(QStringLiteral("pupAddScript"));
    for (const MenuItemDef& item : part.menu) {
        if (item.separatorBefore)
            menu->addSeparator();
        QAction* a = menu->addAction(qs(item.caption));
        a->setObjectName(qs(item.caption));
        connect(a, &QAction::triggered, this, [this, editor, call = item.action, caption = item.caption] {
            controls_->guarded([&] {
                // The selection is read when the entry is clicked and travels as the third field
                // of the input, the text; the file stays empty.
                runAction(project_, call.key, {call.argument, {}, editor->selectedText().toStdString()});
            }, caption);
        });
    }
    // This policy turns a right click into the signal used below, so this menu replaces the
    // editor's own. The position is mapped because popup takes screen coordinates.
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, menu,
            [menu, editor](const QPoint& pos) { menu->popup(editor->mapToGlobal(pos)); });
}

} // namespace brackwell::gui
