#include "SettingsLockWait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QStatusBar>
#include <QTimer>

namespace brackwell::gui {

namespace {

// How long the wait lasts before the caller asks the user, and how often the
// lock is tried meanwhile.
constexpr int kLockWaitMs = 3000;
constexpr int kLockPollMs = 50;
constexpr const char* kWaitingForLock = "Waiting for the other Brackwell to finish saving the settings...";

// While the window waits, the status bar says so and the pointer shows that
// the window is busy; both go back when it is done.
class WaitingShown {
public:
    explicit WaitingShown(QStatusBar* bar) : bar_(bar), before_(bar->currentMessage())
    {
        bar_->showMessage(QString::fromLatin1(kWaitingForLock));
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~WaitingShown()
    {
        QApplication::restoreOverrideCursor();
        bar_->showMessage(before_);
    }
    WaitingShown(const WaitingShown&) = delete;
    WaitingShown& operator=(const WaitingShown&) = delete;

private:
    QStatusBar* bar_;
    QString before_;
};

} // namespace

void takeSettingsLockWaiting(std::optional<SettingsLock>& lock, const SettingsLocation& where, QStatusBar* bar)
{
    const QDeadlineTimer patience(kLockWaitMs);
    std::optional<WaitingShown> waiting;
    for (;;) {
        try {
            lock.emplace(where, std::chrono::milliseconds(0));
            return;
        } catch (const SettingsBusy&) {
            if (patience.hasExpired())
                throw;
        }
        if (!waiting)
            waiting.emplace(bar);
        QEventLoop pause;
        QTimer::singleShot(kLockPollMs, &pause, &QEventLoop::quit);
        pause.exec();
    }
}

} // namespace brackwell::gui
