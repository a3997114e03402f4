#pragma once
#include "Links.h"
#include "files/SettingsLocation.h"
#include "formats/SavedFiles.h"
#include "store/Project.h"
#include "store/SettingSearch.h"

#include <QMainWindow>
#include <QMargins>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QGroupBox;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace brackwell {
struct ActionCall;
struct ActionInput;
struct ButtonDef;
struct FrontPart;
} // namespace brackwell

namespace brackwell::gui {

class CodeEditor;
class FileChooser;
class FindingsPrompt;
class HeldMessages;
class LeftPanel;
class MessageSink;
class PreviewPage;
class SettingControls;
class SettingFinder;
class SettingsPages;
class SetupCodePrompt;

// What the window uses of the world outside it. Tests replace the dialogs and
// the browser; without a settings location nothing is read or written.
struct WindowServices {
    std::shared_ptr<MessageSink> messages;  // none: message dialogs
    std::shared_ptr<FileChooser> files;     // none: file dialogs
    std::shared_ptr<FindingsPrompt> findings;  // none: the dialog of the script check's findings
    std::shared_ptr<SetupCodePrompt> setupCodes;  // none: the dialog that asks for a setup code
    std::function<void(const QUrl&)> openUrl;  // none: the desktop's browser
    std::optional<Links> links;                // none: this build's
    std::optional<SettingsLocation> settings;
};

// The main window: the tabs of settings, the left strip with the selected
// mods, the status bar that shows the hint under the pointer, and the
// handlers that belong to the window itself.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(WindowServices services = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's shell alone: its caption, menus, status bar, size and
    // place, and the project with its settings store. It shows at once;
    // completeWindow then builds the pages and the left strip. Nothing but
    // loadSettings and completeWindow is called on it until then.
    static std::unique_ptr<MainWindow> shell(WindowServices services);
    // Builds what the shell leaves out; nothing when the window is whole.
    void completeWindow();
    bool isComplete() const { return complete_; }

    Project& project() { return project_; }
    SettingControls& controls() { return *controls_; }
    LeftPanel& leftPanel() { return *left_; }
    QTabWidget* tabs() const;

    // Reads the settings file and brings the window into step with it. What
    // goes wrong while the window is made and its settings read is kept for
    // showStartupProblems.
    void loadSettings();
    // Tells every problem of the start in one message; nothing when there was none.
    void showStartupProblems();
    // Writes the settings file; false when a file could not be written.
    bool saveSettings();
    // Saves as the window closes. When that fails, asks the user to try
    // again, to save elsewhere or to close without saving; false while the
    // window is to stay open.
    bool saveBeforeClosing();

    // Places the window on the screen: where it was when it closed, when that
    // is on a screen, else centred; never larger than the screen's free area.
    void placeOnScreen();
    // Moves and shrinks the window, frame and all, into the free area of its screen.
    void keepOnScreen();

    // Shows the page `steps` further on in the innermost page control of the
    // focus (Ctrl+Tab, Ctrl+PageDown), and gives its tab the focus.
    void stepTabs(int steps);

    // Shows the tab and page of a setting, scrolls to its control, gives it
    // the focus and highlights it for a moment; returns the control.
    QWidget* goToSetting(const std::string& name);
    SettingFinder* finder() const { return finder_; }
    // Makes the controls of every page now, not when the page is first shown.
    void buildAllPages();

    // Writes the script to the clipboard, tells the user and minimises the
    // window; false when nothing was copied. A script the check refuses is
    // copied only when the user chooses to copy it anyway.
    bool generate();
    // Shows the control and, in a text, the line (from 1) and column.
    void goToLine(const std::string& setting, int line, int column = 1);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct ShellOnly {};
    MainWindow(WindowServices services, ShellOnly, QWidget* parent = nullptr);
    // The window's own panels and buttons: the fronts' parts of the description.
    void buildWindowPanels();
    void buildPart(const FrontPart& part);
    QWidget* addPartRows(QGroupBox* box, const FrontPart& part, const std::vector<QList<QPushButton*>>& rows);
    void showSwitchedPart(const FrontPart& part, QWidget* holder);
    // The button of a part, bound to its action; null when this build offers
    // no step for it (a link it has no address for).
    QPushButton* partButton(const ButtonDef& button, const std::shared_ptr<QList<QPushButton*>>& followers);
    // What a click on the button does; empty when this build offers no step for it.
    std::function<void()> partClick(const ButtonDef& button, const std::shared_ptr<QList<QPushButton*>>& followers);
    void bindLeftStripButtons();
    void runPartAction(const ActionCall& call, const ActionInput& input,
                       const std::shared_ptr<QList<QPushButton*>>& followers);
    // The window's own step for an action that the core leaves to the fronts.
    std::function<void()> ownStep(const ActionCall& call);
    void makeMainGenerateButton(QPushButton* main);
    void addInstructions(QGroupBox* box, const FrontPart& part);
    void addTitlePicture(QGroupBox* box);
    void addExistingScriptNote(QGroupBox* box, const FrontPart& part);
    void buildSendMenu(CodeEditor* editor, const FrontPart& part);
    // A generate button's hint with the key that generates too.
    static QString generateHint(const QString& hint);
    QWidget* withFinder(QWidget* tabs);
    PreviewPage& preview();
    void connectLeftPanel();
    void addShortcuts();
    // Tab and Shift+Tab follow the reading order of the window.
    void orderFocus();
    // The tabs and the window's own buttons, for the search.
    void addSearchTargets(SettingSearch& search);
    void showFound(const SettingMatch& match);
    // Shows a control the window scrolled or turned to: scrolled into view,
    // focused when it can be, highlighted for a moment.
    void showControl(QWidget* target, QScrollArea* scroll, bool focus);
    void rememberPlace();
    // The window manager's frame round the window; null while not known.
    QMargins knownFrame() const;
    QMargins frameOrGuess() const;
    // Brings the window, frame and all, within the screen when the frame is new.
    void fitToNewFrame();
    void applyCreditsInterval();
    void indexChosen(const QString& name);
    void fieldEntered(const QString& name);
    // A button whose click runs `action`; errors it raises are shown.
    QPushButton* makeButton(const QString& caption, const QString& name, const QString& hint,
                            std::function<void()> action);
    // A button that asks for a file and runs `use` with it.
    QPushButton* fileButton(const QString& caption, const QString& name, const QString& hint, bool save,
                            const FileDialogKind& kind, std::function<void(const std::string&)> use);
    // Runs `use` with a file the user picks; nothing when the dialog is cancelled.
    void withFile(bool save, const FileDialogKind& kind, const std::function<void(const std::string&)>& use);
    void openLink(const QUrl& url);
    void message(void (MessageSink::*kind)(const QString&), const std::string& text);

    WindowServices services_;
    std::shared_ptr<HeldMessages> held_;  // holds the messages of the start
    std::vector<std::string> startupProblems_;
    Project project_;
    std::unique_ptr<SettingControls> controls_;
    std::unique_ptr<SettingsPages> pages_;
    LeftPanel* left_ = nullptr;
    SettingFinder* finder_ = nullptr;
    QWidget* previewHolder_ = nullptr;
    PreviewPage* preview_ = nullptr;
    QWidget* tickAllPanel_ = nullptr;
    QWidget* instructions_ = nullptr;
    QList<QPushButton*> ownButtons_;  // the buttons the window adds to the panels
    bool placed_ = false;             // kept on the screen since first shown
    bool complete_ = false;           // the pages and the left strip are built
    bool closing_ = false;            // a close waits for the settings
    QMargins fittedFrame_;            // the frame the window was last fitted with
    // The parts that a switch shows, with the box round their rows.
    std::vector<std::pair<const FrontPart*, QWidget*>> switchedParts_;
    int titleListener_ = 0;
    int optionsListener_ = 0;
};

} // namespace brackwell::gui
