#pragma once
#include <QElapsedTimer>
#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;

namespace brackwell::gui {

// The window shown while the program starts: no border, on top of other
// windows, centred, a picture over all of it and the version in bold.
class SplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit SplashScreen(QWidget* parent = nullptr);
    QString versionText() const;

    // Shows the splash and returns once it has painted, so that it is on the
    // screen while the caller goes on with the start.
    void showPainted();
    // Shows `window` under the splash and returns once it has painted its
    // first frame. From then until the splash closes no window takes input.
    void showUnder(QWidget* window);
    // Shows `window` unless showUnder did, and closes the splash once the
    // window has painted its first frame, so that no window shows unpainted
    // behind the splash or after it, and the splash has been on the screen
    // for a moment, so that a quick start does not flash it. Till then no
    // window takes input. Runs `then` when the splash has closed.
    void finish(QWidget* window, std::function<void()> then = {});
    bool painted() const { return painted_; }
    // Whether the window had painted its first frame when the splash closed.
    bool windowPainted() const { return windowPainted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QLabel* version_ = nullptr;
    QElapsedTimer shown_;
    QObject* inputHeld_ = nullptr;  // while the splash is over a shown window
    QWidget* under_ = nullptr;      // the window shown under the splash
    bool painted_ = false;
    bool windowPainted_ = false;
};

} // namespace brackwell::gui
