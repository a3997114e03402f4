#pragma once
#include "model/Project.h"
#include "sim/Adapter.h"

#include <QElapsedTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace brackwell::gui {

class ControllerView;
class OutputPlot;
class ScreenView;

// The Preview page: the script of the current settings running live on a
// simulated adapter. The page draws the adapter's state and feeds it the
// inputs of the controller picture and the keyboard; a timer steps the
// adapter in real time while the page shows. The slots are kept in a file
// when the page has one, so that they outlast the program.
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

    const sim::Adapter* adapter() const { return adapter_.get(); }
    const ScreenView& screenView() const { return *screen_; }
    ControllerView& controller() { return *controller_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildButtons();
    QWidget* buildSignals();
    void start(sim::Slots storage);
    void feedInputs();
    void showState();
    void saveSlots();
    void report(const QString& text, bool fault);
    void applyKeys();

    Project& project_;
    std::optional<std::filesystem::path> slotFile_;
    std::shared_ptr<const sim::Program> program_;
    std::unique_ptr<sim::Adapter> adapter_;
    sim::Slots savedSlots_;
    std::array<int, 4> plotted_{4, 7, 9, 10};  // fire, aim, right stick X and Y

    std::function<qint64()> clock_;
    QElapsedTimer elapsed_;
    qint64 lastTick_ = 0;
    QTimer* timer_ = nullptr;
    std::set<int> keysHeld_;

    ScreenView* screen_ = nullptr;
    ControllerView* controller_ = nullptr;
    OutputPlot* plot_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* light_ = nullptr;
    QProgressBar* rumbleA_ = nullptr;
    QProgressBar* rumbleB_ = nullptr;
    QPlainTextEdit* problems_ = nullptr;
};

} // namespace brackwell::gui
