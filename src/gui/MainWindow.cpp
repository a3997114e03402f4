/*
 * Joins the project and its store to the window's panels and carries out what the user asks of
 * them. The window is made in two steps: the ShellOnly constructor sets up the services, the
 * controls and the menu, then completeWindow adds the pages, the left strip and the shortcuts,
 * which searching and generating need. loadSettings fills the store, and showStartupProblems tells
 * in one report what went wrong until then. Messages pass through held_, which is set to hold them
 * while the window is built or settings are read. Closing saves first and can be called off, and a
 * full run of generate puts the script on the clipboard.
 */
#include "MainWindow.h"

#include "Accessibility.h"
#include "Dialogs.h"
#include "FocusOrder.h"
#include "GenerationFindings.h"
#include "Highlight.h"
#include "LeftPanel.h"
#include "PreviewPage.h"
#include "SettingControls.h"
#include "SettingFinder.h"
#include "SettingsLockWait.h"
#include "SettingsPages.h"
#include "SetupCodeDialog.h"
#include "UndoMenu.h"
#include "WindowPlace.h"
#include "WrappingTabs.h"
#include "base/Errors.h"
#include "base/Text.h"
#include "description/Description.h"
#include "formats/SavedFiles.h"
#include "formats/SettingsFile.h"
#include "formats/StartupReport.h"
#include "generator/Generation.h"
#include "generator/Generator.h"
#include "generator/SlotLayout.h"
#include "store/FixedMenuButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace brackwell::gui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

constexpr int kWindowWidth = 1384;
constexpr int kWindowHeight = 713;
// Room left around a control that the window scrolls to.
constexpr int kRevealMargin = 20;
constexpr const char* kWindowPlace = "WindowPlace";
const QKeySequence kGenerateKey(Qt::CTRL | Qt::Key_G);

// The settings file a save elsewhere writes.
const FileDialogKind& settingsFileDialog()
{
    static const FileDialogKind kind{"Brackwell settings", "*.ini", "ini"};
    return kind;
}

// The innermost strip of tabs around a widget, or null.
WrappingTabs* stripAround(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* strip = qobject_cast<WrappingTabs*>(w))
            return strip;
    return nullptr;
}

} // namespace

MainWindow::MainWindow(WindowServices services, QWidget* parent)
    : MainWindow(std::move(services), ShellOnly{}, parent)
{
    completeWindow();
}

// The window returned has no pages_ yet: tabs(), goToSetting and generate may be called only after
// completeWindow.
std::unique_ptr<MainWindow> MainWindow::shell(WindowServices services)
{
    return std::unique_ptr<MainWindow>(new MainWindow(std::move(services), ShellOnly{}));
}

// A service the caller passed is kept and a missing one gets the window's own, so later code calls
// them without asking. services_.settings gets no default: without it loading and saving do
// nothing, and the window closes freely.
MainWindow::MainWindow(WindowServices services, ShellOnly, QWidget* parent)
    : QMainWindow(parent), services_(std::move(services))
{
    setObjectName(QStringLiteral("FormKESTO"));
    describeControlsToAssistiveTechnology();
    if (!services_.messages)
        services_.messages = std::make_shared<DialogMessages>(this);
    if (!services_.files)
        services_.files = std::make_shared<DialogFileChooser>(this);
    if (!services_.findings)
        services_.findings = std::make_shared<FindingsDialog>(this);
    if (!services_.setupCodes)
        services_.setupCodes = std::make_shared<SetupCodeDialog>(this);
    if (!services_.openUrl)
        services_.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    if (!services_.links)
        services_.links = buildLinks();
    // The wrapper takes the place of the sink it wraps before controls_ is made, since
    // SettingControls is given *services_.messages and would otherwise go round the holding.
    held_ = std::make_shared<HeldMessages>(services_.messages);
    services_.messages = held_;
    held_->hold(true);

    setWindowTitle(qs(ModNames::windowCaption()));
    project_.setEvents({[this](const std::string& caption) { setWindowTitle(qs(caption)); },
                        [this](const std::string& warning) { message(&MessageSink::warning, warning); }});

    controls_ = std::make_unique<SettingControls>(project_.store(), *services_.messages);
    menuBar()->addMenu(new UndoMenu(project_.store(), menuBar()));
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    placeOnScreen();
    held_->hold(false);
}

void MainWindow::completeWindow()
{
    // pages_ is set as soon as building starts, so a second call does nothing; complete_ follows
    // at the very end.
    if (pages_)
        return;
    // What goes wrong while the window is built is told with the start's other problems.
    held_->hold(true);
    pages_ = std::make_unique<SettingsPages>(*controls_);
    std::vector<Setting*> leftSettings;
    // build fills leftSettings, so it has to run before LeftPanel is made from them.
    QWidget* tabs = pages_->build(project_.store(), leftSettings);
    left_ = new LeftPanel(project_, *controls_, leftSettings);
    buildWindowPanels();
    pages_->finish();
    // The preview is made when first shown or first needed, not at every start.
    previewHolder_ = new QWidget;
    (new QVBoxLayout(previewHolder_))->setContentsMargins(0, 0, 0, 0);
    pages_->addPage(previewHolder_, QStringLiteral("Preview"));
    connect(pages_->tabs(), &QTabWidget::currentChanged, this, [this] {
        if (pages_->tabs()->currentWidget() == previewHolder_)
            preview();
    });

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(left_);
    layout->addWidget(withFinder(tabs), 1);
    setCentralWidget(central);
    connectLeftPanel();

    connect(controls_.get(), &SettingControls::indexChosen, this, &MainWindow::indexChosen);
    connect(controls_.get(), &SettingControls::fieldEntered, this, &MainWindow::fieldEntered);
    connect(controls_.get(), &SettingControls::captionClicked, this, [this](const QString& name) {
        controls_->guarded([&] { project_.captionClicked(name.toStdString()); });
    });
    applyCreditsInterval();
    addShortcuts();
    // A page built later brings new controls, so the focus order is made anew each time.
    pages_->onPageBuilt([this] { orderFocus(); });
    orderFocus();

    // A shell already on the screen stays where it is; what was added may
    // need more room than is left there.
    if (isVisible())
        keepOnScreen();
    else
        placeOnScreen();
    complete_ = true;
    held_->hold(false);
}

// Qt's base class would delete the child widgets only after the members, project_ among them, are
// gone. LeftPanel's destructor still reaches into the store to remove its listener, so the central
// widget is deleted here by hand.
MainWindow::~MainWindow()
{
    // The widgets go first, while the project they are bound to still exists.
    delete takeCentralWidget();
    delete menuWidget();
    project_.store().unlisten(titleListener_);
    project_.store().unlisten(optionsListener_);
}

QTabWidget* MainWindow::tabs() const { return pages_->tabs(); }

void MainWindow::message(void (MessageSink::*kind)(const QString&), const std::string& text)
{
    ((*services_.messages).*kind)(QString::fromUtf8(text.c_str()));
}

// Puts the key before a final full stop: with Ctrl+G, "Make it." becomes "Make it (Ctrl+G).", and
// a hint without a stop gets the key at its end.
QString MainWindow::generateHint(const QString& hint)
{
    const QString key = kGenerateKey.toString(QKeySequence::NativeText);
    return hint.endsWith(QLatin1Char('.')) ? hint.chopped(1) + QStringLiteral(" (%1).").arg(key)
                                           : hint + QStringLiteral(" (%1)").arg(key);
}

void MainWindow::openLink(const QUrl& url)
{
    services_.openUrl(url);  // the outcome is not waited for nor reported
}

// The button has no parent yet; the caller puts it on a page. It is also kept in ownButtons_,
// through which showFound finds it by name before its page is in the window. The step's name is
// read at the click, not now.
QPushButton* MainWindow::makeButton(const QString& caption, const QString& name, const QString& hint,
                                    std::function<void()> action)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setStatusTip(hint);
    // What the button changes is one step, named as the button is.
    connect(button, &QPushButton::clicked, this, [this, button, action = std::move(action)] {
        controls_->guarded(action, stepName(button));
    });
    ownButtons_ << button;
    return button;
}

// An empty name means the choice was called off: use is not run and nothing changes.
void MainWindow::withFile(bool save, const FileDialogKind& kind, const std::function<void(const std::string&)>& use)
{
    const QString file = save ? services_.files->saveFile(kind) : services_.files->openFile(kind);
    if (!file.isEmpty())
        controls_->guarded([&] { use(file.toStdString()); });
}

// kind is captured by reference for as long as the button lives, so pass an object that outlives
// it, such as a static one.
QPushButton* MainWindow::fileButton(const QString& caption, const QString& name, const QString& hint, bool save,
                                    const FileDialogKind& kind, std::function<void(const std::string&)> use)
{
    return makeButton(caption, name, hint,
                      [this, save, &kind, use = std::move(use)] { withFile(save, kind, use); });
}

// The search field sits above the tabs, on the right; Ctrl+F goes to it.
QWidget* MainWindow::withFinder(QWidget* tabs)
{
    finder_ = new SettingFinder;
    finder_->setMaximumWidth(360);
    finder_->setExtension([this](SettingSearch& search) { addSearchTargets(search); });
    connect(finder_, &SettingFinder::settingChosen, this, [this](const QString& name) { goToSetting(name.toStdString()); });
    connect(finder_, &SettingFinder::found, this, [this](const SettingMatch& m) { showFound(m); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        finder_->setFocus(Qt::ShortcutFocusReason);
        finder_->selectAll();
    });

    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(finder_, 1);
    layout->addLayout(row);
    layout->addWidget(tabs, 1);
    return column;
}

// Returns null when reveal finds no control of that name, else the control itself, even if only
// its panel could be shown, because goToLine hands it to showLine. reveal goes first, as the page
// may have to be made.
QWidget* MainWindow::goToSetting(const std::string& name)
{
    QWidget* control = pages_->reveal(name);
    if (!control)
        return nullptr;
    // A control hidden with its option editor is shown by its panel.
    QWidget* target = control->isVisibleTo(this) ? control : pages_->panelOf(name);
    showControl(target, pages_->scrollAreaOf(name), target == control);
    return control;
}

// Focus moves at once, while scrolling and highlighting wait for the event loop. If target is
// deleted meanwhile the call is dropped, target being its context object; the scroll area may go
// separately, hence the QPointer.
void MainWindow::showControl(QWidget* target, QScrollArea* scrollArea, bool focus)
{
    if (focus)
        target->setFocus(Qt::OtherFocusReason);
    // A page made or turned to just now has its final layout once the layout
    // requests it raised are handled.
    QTimer::singleShot(0, target, [target, scroll = QPointer<QScrollArea>(scrollArea)] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (scroll) {
            // the whole control where it fits, not only an editor's cursor
            const QRect place(target->mapTo(scroll->widget(), QPoint(0, 0)), target->size());
            // Margins are counted from the centre: a control 200 wide and 30 high asks for 120 and
            // 35, half its size plus 20.
            scroll->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + kRevealMargin,
                                  place.height() / 2 + kRevealMargin);
        }
        highlightFor(target);
    });
}

void MainWindow::addSearchTargets(SettingSearch& search)
{
    std::vector<TabDef> tabs = windowTabs();
    tabs.push_back({"Preview", {}});  // the window's own page
    search.addTabs(tabs);
    for (QPushButton* b : ownButtons_)
        if (const std::optional<Place> place = pages_->placeOfWidget(b))
            search.addButton(b->objectName().toStdString(), b->text().toStdString(), *place,
                             b->toolTip().toStdString());
    // showFound takes the place "MODS" for the left strip's panel, not for a tab, by comparing
    // with this very text, so both have to change together.
    for (QPushButton* b : {left_->generateButton(), left_->saveModsButton(), left_->loadModsButton()})
        search.addButton(b->objectName().toStdString(), b->text().toStdString(), Place{"MODS", {}, {}, {}},
                         b->toolTip().toStdString());
}

void MainWindow::showFound(const SettingMatch& match)
{
    if (match.found == Found::Tab) {
        pages_->showTab(match.at.tab, match.at.page);
        WrappingTabs* strip = match.at.page.empty() ? pages_->topStrip() : pages_->shownNestedStrip();
        if (strip && strip->currentTab()) {
            strip->currentTab()->setFocus(Qt::OtherFocusReason);
            highlightFor(strip->currentTab());
        }
        return;
    }
    // the buttons of a page not made yet are not in the window yet
    const QString name = QString::fromStdString(match.name);
    auto own = std::find_if(ownButtons_.begin(), ownButtons_.end(), [&](QPushButton* b) { return b->objectName() == name; });
    // The left strip's buttons are not in ownButtons_ but are already in the window, so findChild
    // reaches them.
    QPushButton* button = own != ownButtons_.end() ? *own : findChild<QPushButton*>(name);
    if (!button)
        return;
    if (match.at.tab == "MODS") {
        if (left_->modsPanel()->isHidden())
            left_->toggleModsPanel();
        showControl(button, nullptr, true);
        return;
    }
    if (!pages_->revealWidget(button))
        return;
    QScrollArea* scroll = nullptr;
    // Searched after revealWidget, as a button gets its parents only when its page is made.
    for (QWidget* w = button->parentWidget(); w && !scroll; w = w->parentWidget())
        scroll = qobject_cast<QScrollArea*>(w);
    showControl(button, scroll, true);
}

void MainWindow::goToLine(const std::string& setting, int line, int column)
{
    if (QWidget* control = goToSetting(setting))
        showLine(control, line, column);
}

void MainWindow::buildAllPages()
{
    pages_->buildAll();
    preview();
}

// Makes the page at the first call, which may come from turning to the tab, from buildAllPages or
// from generate; completeWindow has to have made previewHolder_.
PreviewPage& MainWindow::preview()
{
    if (!preview_) {
        preview_ = new PreviewPage(project_, services_.settings ? std::optional(preview::slotFileOf(*services_.settings))
                                                                : std::nullopt);
        previewHolder_->layout()->addWidget(preview_);
        connect(preview_, &PreviewPage::keysGivenBack, this, [this] {
            if (QAbstractButton* tab = pages_->topStrip()->currentTab())
                tab->setFocus(Qt::OtherFocusReason);
        });
        orderFocus();
    }
    return *preview_;
}

void MainWindow::addShortcuts()
{
    auto shortcut = [this](const QKeySequence& keys, auto run) {
        auto* s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, run);
    };
    shortcut(kGenerateKey, [this] { generate(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { stepTabs(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), [this] { stepTabs(1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { stepTabs(-1); });
    // Qt reports Shift+Tab as Key_Backtab on some platforms, so both forms are bound.
    shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] { stepTabs(-1); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), [this] { stepTabs(-1); });
}

// Steps the nested strip when the focus is inside one that is showing, else the top strip. The
// focus goes to the new tab, since the page that held it may be out of sight.
void MainWindow::stepTabs(int steps)
{
    WrappingTabs* strip = stripAround(QApplication::focusWidget());
    if (!strip || !strip->isVisible())
        strip = pages_->topStrip();
    strip->step(steps);
    if (QAbstractButton* tab = strip->currentTab())
        tab->setFocus(Qt::TabFocusReason);
}

// Does nothing until the central widget is set, so a page built earlier than that is covered by
// completeWindow's own call.
void MainWindow::orderFocus()
{
    if (QWidget* central = centralWidget())
        chainFocus(focusReadingOrder(central));
}

void MainWindow::connectLeftPanel()
{
    const QUrl home = services_.links->homePage;
    left_->donateButton()->setVisible(!home.isEmpty());
    connect(left_->donateButton(), &QPushButton::clicked, this, [this, home] { openLink(home); });
    // To be run once only: it reads the tool tip and writes it back longer, so a second run would
    // add the key twice.
    left_->generateButton()->setToolTip(generateHint(left_->generateButton()->toolTip()));
    connect(left_, &LeftPanel::tabRequested, this, [this](int index) { tabs()->setCurrentIndex(index); });
    bindLeftStripButtons();
}

void MainWindow::applyCreditsInterval()
{
    controls_->guarded([this] {
        if (project_.store().find("LMDEditTimerInterval"))
            left_->setCreditsInterval(toInt(project_.store().text("LMDEditTimerInterval")));
    });
}

void MainWindow::indexChosen(const QString& name)
{
    // Choices that other settings follow.
    controls_->guarded([&] { project_.indexChosen(name.toStdString()); });
    // Told when chosen, as the next start undoes it.
    if (const std::string notice = fixedAtStartNotice(project_.store(), name.toStdString()); !notice.empty())
        message(&MessageSink::warning, notice);
}

void MainWindow::fieldEntered(const QString& name)
{
    // Entering a name field, or the title, shows its text and length in the caption.
    const std::string n = name.toStdString();
    Store& store = project_.store();
    const auto watched = project_.names().watchedFields();
    const bool isName = std::any_of(watched.begin(), watched.end(), [&](const std::string& w) { return w == n; });
    if (isName || n == "LMDEdtTitle")
        setWindowTitle(qs(ModNames::editCaption(store.text(n))));
    if (n == "LMDEdtTitle" && store.find("LMDLblCharacterCount"))
        store.setText("LMDLblCharacterCount", std::to_string(charCount(store.text(n))));
}

// Problems are collected, not shown: those the load returns and the one that ended it with
// UserError both land in startupProblems_ for showStartupProblems. The prefix brackwell:: is
// needed because the member hides the free function of the same name.
void MainWindow::loadSettings()
{
    if (!services_.settings)
        return;
    held_->hold(true);
    try {
        for (std::string& problem : brackwell::loadSettings(project_, *services_.settings))
            startupProblems_.push_back(std::move(problem));
    } catch (const UserError& e) {
        startupProblems_.emplace_back(e.what());
    }
    project_.store().forgetSteps();  // the settings read at the start are no change to undo
    held_->hold(false);
    if (isComplete())
        tabs()->setCurrentIndex(0);
    // The place kept in the settings is known only now; the constructor placed the window without
    // it.
    placeOnScreen();
}

void MainWindow::showStartupProblems()
{
    // Taking the list out leaves it empty, so a second call does not tell these again. The held
    // messages follow the load's problems.
    std::vector<std::string> problems = std::exchange(startupProblems_, {});
    for (std::string& held : held_->take())
        problems.push_back(std::move(held));
    const std::string report = startupReport(problems);
    if (!report.empty())
        message(&MessageSink::warning, report);
}

bool MainWindow::saveSettings()
{
    if (!services_.settings)
        return true;
    try {
        brackwell::saveSettings(project_, *services_.settings);
    } catch (const UserError& e) {
        message(&MessageSink::error, e.what());
        return false;
    }
    return true;
}

// True lets the window close. Each failed try asks the user, and the loop ends only with a save, a
// decision to close without one, or one to stay open.
bool MainWindow::saveBeforeClosing()
{
    if (!services_.settings)
        return true;
    rememberPlace();
    SettingsLocation where = *services_.settings;
    for (;;) {
        try {
            // Lives inside the try block, so it is gone before the handler below puts its
            // question, and each round takes a new one for the place now chosen.
            std::optional<SettingsLock> lock;
            takeSettingsLockWaiting(lock, where, statusBar());
            brackwell::saveSettings(project_, where, *lock);
            if (where.settingsFile != services_.settings->settingsFile)
                message(&MessageSink::information,
                        "The settings are saved as \"" + where.settingsFile.string() +
                            "\" with their companion files beside it. Put them in the place of \"" +
                            services_.settings->settingsFile.string() + "\" to find them at the next start.");
            return true;
        } catch (const UserError& e) {
            switch (services_.messages->saveFailed(QString::fromUtf8(e.what()))) {
            case FailedSave::TryAgain:
                // Leaves the switch, not the loop: the same place is tried again, also one chosen
                // in an earlier round.
                break;
            case FailedSave::SaveElsewhere:
                // Calling off the file dialog leaves where as it was, and that place is tried once
                // more.
                if (const QString file = services_.files->saveFile(settingsFileDialog()); !file.isEmpty())
                    where = settingsAt(file.toStdString());
                break;
            case FailedSave::CloseWithoutSaving:
                return true;
            case FailedSave::KeepOpen:
                return false;
            }
        }
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // a close asked for while an earlier one waits for the settings is that close
    if (closing_) {
        event->ignore();
        return;
    }
    // Waiting for the lock or for an answer can let events in, and closing_ marks that time. It is
    // cleared whatever the outcome, or a window kept open could never be closed.
    closing_ = true;
    const bool done = saveBeforeClosing();
    closing_ = false;
    if (done)
        event->accept();
    else
        event->ignore();
}

void MainWindow::rememberPlace()
{
    // A window never shown has no place worth keeping; one shown before and hidden now still has.
    if (!isVisible() && !placed_)
        return;
    // the window as it is when not maximized
    const bool full = isMaximized() || isFullScreen();
    const QRect inner = full ? normalGeometry() : geometry();
    // normalGeometry leaves the frame out, while pos() includes it, so the frame is taken off: an
    // inner corner of (100, 130) with 4 at the left and 30 on top gives (96, 100).
    const QPoint corner = full ? inner.topLeft() - QPoint(fittedFrame_.left(), fittedFrame_.top()) : pos();
    const std::string text = placeText({corner, inner.size(), isMaximized()});
    const Store::Unrecorded record(project_.store());  // the window's own record, no change to undo
    controls_->guarded([&] { project_.store().setText(kWindowPlace, text); });
}

QMargins MainWindow::frameOrGuess() const
{
    // The frame is known once the window manager has put it round the
    // window, a little after the window shows; until then the frame last
    // seen, or a title bar's room, is reckoned with.
    const QMargins frame = knownFrame();
    if (!frame.isNull())
        return frame;
    return fittedFrame_.isNull() ? kGuessedFrame : fittedFrame_;
}

void MainWindow::placeOnScreen()
{
    const std::optional<WindowPlace> kept = readPlace(project_.store().text(kWindowPlace));
    // The kept window's centre picks the screen; if no screen is there now, the primary one
    // serves.
    QScreen* screen = kept ? QGuiApplication::screenAt(QRect(kept->corner, kept->size).center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A move places the frame's corner, whether the frame is known yet or not.
    if (kept) {
        resize(kept->size);
        move(kept->corner);
    } else {
        resize(kWindowWidth, kWindowHeight);
        // The frame counts in the centring: 1384 by 713 with a frame of 4, 30, 4 and 4 makes 1392
        // by 747, and on a free area of 1920 by 1080 from (0, 0) its corner goes to (264, 166).
        move(screen->availableGeometry().center() - QRect(QPoint(), size().grownBy(frameOrGuess())).center());
    }
    // Goes before the maximizing, as keepOnScreen leaves a maximized window alone.
    keepOnScreen();
    if (kept && kept->maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void MainWindow::keepOnScreen()
{
    if (isMaximized() || isFullScreen())
        return;
    QScreen* screen = QGuiApplication::screenAt(frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins frame = frameOrGuess();
    // Shrinks, never grows: a free area of 1366 by 768 less a frame of 4, 30, 4 and 4 leaves 1358
    // by 734, so 1384 by 713 becomes 1358 by 713.
    const QSize fitting = size().boundedTo(free.size().shrunkBy(frame));
    if (fitting != size())
        resize(fitting);  // the layouts keep it from shrinking below their least
    // pos() is the frame's corner
    if (const QPoint shift = shiftWithin(QRect(pos(), size().grownBy(frame)), free); !shift.isNull())
        move(pos() + shift);
}

// All zeros mean the frame is not known, which is also what a window without a frame gives;
// callers test with isNull.
QMargins MainWindow::knownFrame() const
{
    if (!isVisible())
        return {};
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void MainWindow::fitToNewFrame()
{
    // The window manager tells the frame with a move or a resize; the window
    // is fitted again each time the frame is new, not when the user moves it.
    const QMargins frame = knownFrame();
    if (!placed_ || frame.isNull() || frame == fittedFrame_ || isMaximized() || isFullScreen())
        return;
    // Stored before keepOnScreen, whose move or resize can come back here through moveEvent or
    // resizeEvent; the equal frame then ends it.
    fittedFrame_ = frame;
    keepOnScreen();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    fitToNewFrame();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    fitToNewFrame();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (placed_)
        return;
    placed_ = true;
    // with its frame known, the window is brought within the screen once more
    QTimer::singleShot(0, this, [this] { fitToNewFrame(); });
}

// The event is passed on, not swallowed: a double click on instructions_ toggles tickAllPanel_ by
// the way.
bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == instructions_ && event->type() == QEvent::MouseButtonDblClick && tickAllPanel_)
        tickAllPanel_->setVisible(tickAllPanel_->isHidden());
    return QMainWindow::eventFilter(watched, event);
}

// True only once the script is on the clipboard. A refusal, or any answer to the findings but
// CopyAnyway, ends it earlier, before the clipboard and the slot layout are touched.
bool MainWindow::generate()
{
    // Declared outside the try block because the rest of the method uses it. Handlers are tried in
    // order, so the one for std::exception has to stay last.
    Generation generation;
    try {
        generation = generateForUser(project_.store(), scriptTime());
    } catch (const NothingToGenerate& e) {
        message(&MessageSink::information, e.what());
        return false;
    } catch (const SettingRefused& e) {
        // the message names the control; the window also shows it
        message(&MessageSink::error, e.what());
        goToLine(e.setting(), e.line());
        return false;
    } catch (const std::exception& e) {
        message(&MessageSink::error, e.what());
        return false;
    }
    // The preview runs the script, or lists what keeps it from running.
    preview().load(generation.lines);
    if (!generation.findings.empty()) {
        const FindingsAnswer answer = services_.findings->ask(generation.findings);
        if (answer.action == FindingsAnswer::GoTo) {
            const Finding& f = generation.findings.at(static_cast<size_t>(answer.finding));
            goToLine(f.setting, f.line, f.column);
        }
        if (answer.action != FindingsAnswer::CopyAnyway)
            return false;
    }
    QApplication::clipboard()->setText(QString::fromUtf8(generation.script.c_str()));
    keepSlotLayout(project_.store(), generation.layoutMark);
    message(&MessageSink::confirmation, generation.message);
    showMinimized();
    return true;
}

} // namespace brackwell::gui
