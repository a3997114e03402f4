#include "SplashScreen.h"

#include "Pictures.h"
#include "Version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <utility>

namespace brackwell::gui {

namespace {

// A window manager maps a new window a little after it is shown; until then
// nothing painted reaches the screen.
constexpr int kMappingPatienceMs = 500;
// A quick start would only flash the splash; it stays this long at least.
constexpr int kLeastShownMs = 800;

// Runs the events until `done` holds, that is until the screen has mapped a
// window just shown and it has painted; a screen that never maps it is not
// waited for longer than the patience.
void waitUntil(const std::function<bool()>& done)
{
    QTimer patience;
    patience.setSingleShot(true);
    patience.start(kMappingPatienceMs);  // wakes the wait at the latest
    while (!done() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Notes the first frame a window paints.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { window->installEventFilter(this); }
    ~FirstPaint() override { window_->removeEventFilter(this); }
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Paint)
            painted_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

// Keeps the user's input from every window while it lives.
class InputHeld : public QObject {
public:
    explicit InputHeld(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHeld() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }
};

} // namespace

SplashScreen::SplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      picture_(pictureAt(picture::kSplash))
{
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(420, 260);
    // The picture covers the whole window: no background is painted under it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    version_ = new QLabel(QStringLiteral("Version : ") + QString::fromLatin1(kFileVersion), this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = version_->font();
    bold.setBold(true);
    version_->setFont(bold);
    QPalette white = version_->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    version_->setPalette(white);
    version_->setGeometry(12, height() - 28, width() - 24, 20);
    version_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QString SplashScreen::versionText() const { return version_->text(); }

void SplashScreen::showPainted()
{
    show();
    shown_.start();
    // On the screen once mapped and painted; the start goes on right then.
    waitUntil([this] { return painted_; });
    if (!painted_)
        repaint();
}

void SplashScreen::showUnder(QWidget* window)
{
    if (std::exchange(under_, window) == window)
        return;
    if (!inputHeld_)
        inputHeld_ = new InputHeld(this);
    // The window is laid out before it shows, so that its first frame is
    // painted at once rather than shown black while its layouts settle.
    FirstPaint firstPaint(window);
    window->ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->show();
    waitUntil([&firstPaint] { return firstPaint.painted(); });
    if (!firstPaint.painted())
        window->repaint();
    windowPainted_ = firstPaint.painted();
}

void SplashScreen::finish(QWidget* window, std::function<void()> then)
{
    showUnder(window);
    const qint64 rest = shown_.isValid() ? kLeastShownMs - shown_.elapsed() : 0;
    auto close = [this, then = std::move(then)] {
        delete std::exchange(inputHeld_, nullptr);
        QWidget::close();
        if (then)
            then();
    };
    if (rest <= 0) {
        close();
        return;
    }
    // Over the painted window a moment longer, which takes no input till then.
    QTimer::singleShot(rest, this, std::move(close));
}

void SplashScreen::paintEvent(QPaintEvent*)
{
    painted_ = true;
    // The picture is made at the window's size: drawn as it is, not scaled.
    QPainter(this).drawPixmap(rect(), picture_);
}

} // namespace brackwell::gui
