#pragma once
#include "preview/LivePreview.h"
#include "store/Project.h"

#include <QElapsedTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;

namespace brackwell::gui {

class ControllerView;
class OutputPlot;
class ScreenView;

// The Preview page: the script of the current settings running live on a
// simulated adapter. The page draws the preview's state and hands it the
// mouse on the controller picture, and the keyboard while the page itself has
// the focus (Tab included; Esc gives it back). A timer runs the adapter in
// real time while the page shows and the preview is not paused; otherwise
// nothing runs. The slots are kept in a file when the page has one, so that
// they outlast the program.
class PreviewPage : public QWidget {
    Q_OBJECT
public:
    PreviewPage(Project& project, std::optional<std::filesystem::path> slotFile, QWidget* parent = nullptr);
    ~PreviewPage() override;

    // Runs a script from its start; a script that cannot run leaves its
    // problems on the page instead.
    void load(const std::vector<std::string>& script);
    // Generates the current settings' script and runs it.
    void runCurrentSettings();
    // A new power-up of the adapter; the slots are kept.
    void restart();
    // Empties the slots and powers the adapter up as a new device.
    void clearSlots();

    // Advances the adapter to the clock's time. The timer calls it; tests
    // call it with their own clock.
    void tick();
    void setClock(std::function<qint64()> clock);

    // Stops the adapter's clock, or lets it run on from where it stopped.
    void setPaused(bool paused);
    bool paused() const { return paused_; }
    // Whether the timer runs the adapter now.
    bool running() const;

    const sim::Adapter* adapter() const { return live_.adapter(); }
    const preview::LivePreview& live() const { return live_; }
    const ScreenView& screenView() const { return *screen_; }
    ControllerView& controller() { return *controller_; }

signals:
    // Esc: the page gives the keyboard back to the window.
    void keysGivenBack();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildButtons();
    QWidget* buildSignals();
    QWidget* buildConsoleRumble();
    void started();
    void showState();
    void updateTimer();
    void showKeysState();
    bool key(QKeyEvent* event, bool down);

    Project& project_;
    preview::LivePreview live_;

    std::function<qint64()> clock_;
    QElapsedTimer elapsed_;
    qint64 lastTick_ = 0;
    QTimer* timer_ = nullptr;

    ScreenView* screen_ = nullptr;
    ControllerView* controller_ = nullptr;
    OutputPlot* plot_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* keysState_ = nullptr;
    QLabel* keyMap_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    bool shownBefore_ = false;
    QPushButton* pause_ = nullptr;
    QLabel* light_ = nullptr;
    sim::Colour shownLight_{-1, -1, -1};
    bool shownFault_ = false;
    bool paused_ = false;
    QProgressBar* rumbleA_ = nullptr;
    QProgressBar* rumbleB_ = nullptr;
    QPlainTextEdit* problems_ = nullptr;
};

} // namespace brackwell::gui
