#include "SplashScreen.h"

#include "Pictures.h"
#include "Version.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace brackwell::gui {

namespace {

// A window manager maps a new window a little after it is shown; until then
// nothing painted reaches the screen. A screen that never says so is not
// waited for longer than this.
constexpr int kMappingPatienceMs = 500;
// A quick start would only flash the splash; it stays this long at least.
constexpr int kLeastShownMs = 800;

void waitUntilOnScreen(QWidget* widget)
{
    QElapsedTimer waited;
    waited.start();
    while (!(widget->windowHandle() && widget->windowHandle()->isExposed()) && waited.elapsed() < kMappingPatienceMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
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
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SplashScreen"));
    setFixedSize(420, 260);
    auto* picture = new QLabel(this);
    picture->setGeometry(rect());
    picture->setScaledContents(true);
    picture->setPixmap(pictureAt(picture::kSplash));

    version_ = new QLabel(QStringLiteral("Version : ") + QString::fromLatin1(kFileVersion), this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    QFont bold = version_->font();
    bold.setBold(true);
    version_->setFont(bold);
    version_->setStyleSheet(QStringLiteral("color: white;"));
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
    waitUntilOnScreen(this);
    repaint();
    QCoreApplication::processEvents();  // hands the painted frame to the screen
}

void SplashScreen::finish(QWidget* window, std::function<void()> then)
{
    // The window is laid out before it shows, so that its first frame is
    // painted at once rather than shown black while its layouts settle.
    FirstPaint firstPaint(window);
    window->ensurePolished();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window->show();
    waitUntilOnScreen(window);
    if (!firstPaint.painted())
        window->repaint();
    QCoreApplication::processEvents();  // hands the painted frame to the screen
    windowPainted_ = firstPaint.painted();
    const qint64 rest = shown_.isValid() ? kLeastShownMs - shown_.elapsed() : 0;
    if (rest <= 0) {
        close();
        if (then)
            then();
        return;
    }
    // Over the painted window a moment longer, which takes no input till then.
    auto* held = new InputHeld(this);
    QTimer::singleShot(rest, this, [this, held, then = std::move(then)] {
        delete held;
        close();
        if (then)
            then();
    });
}

void SplashScreen::paintEvent(QPaintEvent* event)
{
    painted_ = true;
    QWidget::paintEvent(event);
}

} // namespace brackwell::gui
