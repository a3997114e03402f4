#include "PreviewPage.h"

#include "ControllerKeys.h"
#include "ControllerView.h"
#include "FocusOrder.h"
#include "OutputPlot.h"
#include "ScreenView.h"
#include "WrappingTabs.h"
#include "front/FrontParts.h"
#include "generator/Generator.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace brackwell::gui {

namespace {

// A label of the Preview that both fronts show alike.
QString text(const char* key) { return QString::fromStdString(frontText("preview", key)); }

constexpr int kTimerMs = 10;
QString qs(const std::string& s) { return QString::fromStdString(s); }

QPushButton* button(const QString& caption, const QString& name, const QString& hint)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    return b;
}

QPushButton* button(const ButtonDef& b) { return button(qs(b.caption), qs(b.objectName), qs(b.hint)); }

const char* const kRumbleMotors[] = {"A", "B", "LT", "RT"};

} // namespace

PreviewPage::PreviewPage(Project& project, std::optional<std::filesystem::path> slotFile, QWidget* parent)
    : QWidget(parent), project_(project), live_(std::move(slotFile))
{
    setObjectName(QStringLiteral("PreviewPage"));
    setAccessibleName(QStringLiteral("Preview: the keys work the adapter"));
    setFocusPolicy(Qt::StrongFocus);
    // Tab reaches the page's buttons first, then the page, which takes the keys.
    setProperty(kFocusAfterChildren, true);
    elapsed_.start();
    clock_ = [this] { return elapsed_.elapsed(); };

    screen_ = new ScreenView;
    controller_ = new ControllerView(live_.controller());
    // a click on the controller gives the page the keys
    controller_->setFocusPolicy(Qt::ClickFocus);
    controller_->setFocusProxy(this);
    plot_ = new OutputPlot(live_.history());
    auto* keys = new QLabel(keyMapText());
    keys->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    problems_ = new QPlainTextEdit;
    problems_->setObjectName(QStringLiteral("PreviewProblems"));
    problems_->setReadOnly(true);
    problems_->setFocusPolicy(Qt::NoFocus);
    problems_->hide();

    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    keys->setObjectName(QStringLiteral("PreviewKeyMap"));
    // The key map, which tells how to open the menu, right under the screen.
    // The plot takes the width left, below.
    grid->addWidget(buildButtons(), 0, 0, 1, 3);
    grid->addWidget(problems_, 1, 0, 1, 3);
    grid->addWidget(screen_, 2, 0, Qt::AlignTop);
    grid->addWidget(buildSignals(), 2, 1);
    grid->addWidget(keys, 3, 0, 1, 3);
    grid->addWidget(controller_, 4, 0, 1, 2);
    grid->addWidget(plot_, 5, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(6, 1);
    keyMap_ = keys;
    // The page scrolls rather than stretch the window when it is small.
    auto* scroll = new QScrollArea;
    scroll_ = scroll;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    timer_ = new QTimer(this);
    timer_->setInterval(kTimerMs);
    connect(timer_, &QTimer::timeout, this, &PreviewPage::tick);
    showState();
}

PreviewPage::~PreviewPage() = default;

QWidget* PreviewPage::buildButtons()
{
    auto* run = button(frontButton("preview", "runPreview"));
    auto* restart = button(frontButton("preview", "restartPreview"));
    auto* clear = button(frontButton("preview", "clearPreviewSlots"));
    pause_ = button(QStringLiteral("Pause"), QStringLiteral("btnPreviewPause"),
                    QStringLiteral("Stop the adapter's clock; press again to let it run on."));
    pause_->setCheckable(true);
    connect(run, &QPushButton::clicked, this, &PreviewPage::runCurrentSettings);
    connect(restart, &QPushButton::clicked, this, &PreviewPage::restart);
    connect(clear, &QPushButton::clicked, this, &PreviewPage::clearSlots);
    connect(pause_, &QPushButton::toggled, this, &PreviewPage::setPaused);
    status_ = new QLabel(QStringLiteral("Generate a script, or press Run, to see it work on the adapter."));
    status_->setObjectName(QStringLiteral("PreviewStatus"));
    status_->setWordWrap(true);
    keysState_ = new QLabel;
    keysState_->setObjectName(QStringLiteral("PreviewKeysState"));
    keysState_->setWordWrap(true);

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QHBoxLayout;
    layout->addWidget(run);
    layout->addWidget(restart);
    layout->addWidget(clear);
    layout->addWidget(pause_);
    layout->addWidget(status_, 1);
    column->addLayout(layout);
    column->addWidget(keysState_);
    return box;
}

// What the game would send: the console asks the controller to rumble,
// which a script reads with get_rumble.
QWidget* PreviewPage::buildConsoleRumble()
{
    const QString caption = text("consoleRumble");
    auto* box = new QGroupBox(caption);
    box->setObjectName(QStringLiteral("PreviewConsoleRumble"));
    const QString hint = QStringLiteral("The rumble the game asks of the controller, motor by motor (0 to 100); "
                                        "the script reads it with get_rumble.");
    box->setToolTip(hint);
    box->setStatusTip(hint);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(6, 4, 6, 4);
    for (int motor = 0; motor < sim::kRumbleMotors; ++motor) {
        const QString name = QString::fromLatin1(kRumbleMotors[motor]);
        auto* speed = new QSpinBox;
        speed->setObjectName(QStringLiteral("PreviewConsoleRumble") + name);
        speed->setRange(0, 100);
        speed->setAccessibleName(caption + QLatin1Char(' ') + name);
        speed->setToolTip(hint);
        speed->setStatusTip(hint);
        speed->setValue(live_.controller().consoleRumble(motor));
        connect(speed, &QSpinBox::valueChanged, this,
                [this, motor](int value) { live_.controller().setConsoleRumble(motor, value); });
        auto* label = new QLabel(QStringLiteral("RUMBLE_") + name);
        label->setBuddy(speed);
        grid->addWidget(label, motor, 0);
        grid->addWidget(speed, motor, 1);
    }
    return box;
}

QWidget* PreviewPage::buildSignals()
{
    light_ = new QLabel;
    light_->setObjectName(QStringLiteral("PreviewLightBar"));
    light_->setFixedSize(120, 36);
    light_->setFrameShape(QFrame::Box);
    light_->setAutoFillBackground(true);
    auto rumble = [](const QString& name) {
        auto* bar = new QProgressBar;
        bar->setObjectName(name);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setFormat(QStringLiteral("%v"));
        return bar;
    };
    rumbleA_ = rumble(QStringLiteral("PreviewRumbleA"));
    rumbleB_ = rumble(QStringLiteral("PreviewRumbleB"));

    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(text("lightBar")));
    layout->addWidget(light_);
    layout->addWidget(new QLabel(text("rumbleA")));
    layout->addWidget(rumbleA_);
    layout->addWidget(new QLabel(text("rumbleB")));
    layout->addWidget(rumbleB_);
    layout->addWidget(buildConsoleRumble());
    layout->addStretch(1);
    return box;
}

void PreviewPage::setClock(std::function<qint64()> clock)
{
    clock_ = std::move(clock);
    lastTick_ = clock_();
}

void PreviewPage::runCurrentSettings()
{
    live_.runSettings(project_.store());
    started();
}

void PreviewPage::load(const std::vector<std::string>& script)
{
    live_.load(joinLines(script));
    started();
}

void PreviewPage::restart()
{
    live_.restart();
    started();
}

void PreviewPage::clearSlots()
{
    live_.clearSlots();
    started();
}

// A new run (or a script that cannot run) shows from its start.
void PreviewPage::started()
{
    QString list;
    for (const Problem& p : live_.problems())
        list += QStringLiteral("line %1:%2: %3\n").arg(p.line).arg(p.column).arg(qs(p.message));
    problems_->setPlainText(list);
    problems_->setVisible(!list.isEmpty());
    lastTick_ = clock_();
    showState();
    updateTimer();
}

void PreviewPage::tick()
{
    const qint64 now = clock_();
    live_.advance(static_cast<double>(now - lastTick_));
    lastTick_ = now;
    showState();
    if (live_.fault())
        updateTimer();  // a script that stopped has nothing more to run
}

bool PreviewPage::running() const { return timer_->isActive(); }

void PreviewPage::setPaused(bool paused)
{
    paused_ = paused;
    if (pause_->isChecked() != paused)
        pause_->setChecked(paused);
    pause_->setText(paused ? QStringLiteral("Run on") : QStringLiteral("Pause"));
    lastTick_ = clock_();  // the time paused does not count
    updateTimer();
}

// The adapter runs only while it is seen and can run: nothing is spent on a
// hidden page, a paused preview, or a script that stopped or never started.
void PreviewPage::updateTimer()
{
    const bool run = isVisible() && !window()->isMinimized() && !paused_ && live_.adapter() && !live_.fault();
    if (run && !timer_->isActive()) {
        lastTick_ = clock_();
        timer_->start();
    } else if (!run) {
        timer_->stop();
    }
}

void PreviewPage::showState()
{
    const QString status = qs(live_.status());
    if (status_->text() != status)
        status_->setText(status);
    // style sheets cost a new styling of the label: set only when it changes
    if (live_.fault() != shownFault_) {
        shownFault_ = live_.fault();
        status_->setStyleSheet(shownFault_ ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
    }
    plot_->refresh();
    const sim::Adapter* adapter = live_.adapter();
    if (!adapter)
        return;
    screen_->show(adapter->screen());
    if (const sim::Colour c = adapter->lightBar(); !(c == shownLight_)) {
        shownLight_ = c;
        light_->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.red).arg(c.green).arg(c.blue));
    }
    rumbleA_->setValue(adapter->rumble(0));
    rumbleB_->setValue(adapter->rumble(1));
}

// While the page has the focus, Tab is a key of the adapter's keyboard like
// the others, rather than a move of the focus.
bool PreviewPage::event(QEvent* event)
{
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && hasFocus()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            this->key(key, event->type() == QEvent::KeyPress);
            return true;
        }
    }
    return QWidget::event(event);
}

bool PreviewPage::key(QKeyEvent* event, bool down)
{
    // Qt repeats a held key as releases and presses: the key stays held.
    if (!down && event->isAutoRepeat())
        return true;
    const std::string name = previewKeyName(event->key() == Qt::Key_Backtab ? int(Qt::Key_Tab) : event->key());
    const bool used = down ? live_.controller().keyDown(name) : live_.controller().keyUp(name);
    if (used)
        controller_->update();
    return used;
}

void PreviewPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        live_.controller().releaseAll();
        controller_->update();
        emit keysGivenBack();
        event->accept();
        return;
    }
    if (!key(event, true)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PreviewPage::keyReleaseEvent(QKeyEvent* event)
{
    if (!key(event, false)) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
}

// A click on the page (its screen, its controller) gives it the keys.
void PreviewPage::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    QWidget::mousePressEvent(event);
}

void PreviewPage::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    showKeysState();
}

// Without the focus, the page cannot see keys let go: everything is let go.
void PreviewPage::focusOutEvent(QFocusEvent* event)
{
    live_.controller().releaseAll();
    controller_->update();
    QWidget::focusOutEvent(event);
    showKeysState();
}

void PreviewPage::showKeysState()
{
    keysState_->setText(hasFocus() ? QStringLiteral("The keys work the adapter. Esc gives them back to the window.")
                                   : QStringLiteral("Click the preview, or move to it with Tab, to work the adapter "
                                                    "with the keys."));
}

void PreviewPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!live_.adapter() && live_.problems().empty())
        runCurrentSettings();
    lastTick_ = clock_();
    updateTimer();
    if (!shownBefore_) {
        shownBefore_ = true;
        // On a small screen the page first scrolls as far as the key map.
        QTimer::singleShot(0, this, [this] { scroll_->ensureWidgetVisible(keyMap_, 0, 0); });
    }
    // Turned to with the mouse, the page takes the keys at once; a keyboard
    // on the tabs stays there.
    if (!WrappingTabs::isTab(QApplication::focusWidget()))
        setFocus();
    showKeysState();
}

void PreviewPage::hideEvent(QHideEvent* event)
{
    timer_->stop();
    live_.controller().releaseAll();
    controller_->update();
    QWidget::hideEvent(event);
}

} // namespace brackwell::gui
