#include "PreviewPage.h"

#include "ControllerKeys.h"
#include "ControllerView.h"
#include "OutputPlot.h"
#include "ScreenView.h"
#include "generator/Generator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace brackwell::gui {

namespace {

constexpr int kTimerMs = 10;
QString qs(const std::string& s) { return QString::fromStdString(s); }

QPushButton* button(const QString& caption, const QString& name, const QString& hint)
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setFocusPolicy(Qt::NoFocus);  // the page keeps the keyboard for the controller
    return b;
}

} // namespace

PreviewPage::PreviewPage(Project& project, std::optional<std::filesystem::path> slotFile, QWidget* parent)
    : QWidget(parent), project_(project), live_(std::move(slotFile))
{
    setObjectName(QStringLiteral("PreviewPage"));
    setFocusPolicy(Qt::StrongFocus);
    elapsed_.start();
    clock_ = [this] { return elapsed_.elapsed(); };

    screen_ = new ScreenView;
    controller_ = new ControllerView(live_.controller());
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
    grid->addWidget(buildButtons(), 0, 0, 1, 3);
    grid->addWidget(problems_, 1, 0, 1, 3);
    grid->addWidget(screen_, 2, 0);
    grid->addWidget(buildSignals(), 2, 1);
    grid->addWidget(plot_, 2, 2);
    grid->addWidget(controller_, 3, 0);
    grid->addWidget(keys, 3, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(4, 1);
    // The page scrolls rather than stretch the window when it is small.
    auto* scroll = new QScrollArea;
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
    auto* run = button(QStringLiteral("Run the current settings"), QStringLiteral("btnPreviewRun"),
                       QStringLiteral("Generate the script of the current settings and run it on the simulated adapter."));
    auto* restart = button(QStringLiteral("Restart the adapter"), QStringLiteral("btnPreviewRestart"),
                           QStringLiteral("Power the adapter up again; the saved slots are kept."));
    auto* clear = button(QStringLiteral("Clear the slots"), QStringLiteral("btnPreviewClearSlots"),
                         QStringLiteral("Forget what the script saved and power up as a new device."));
    connect(run, &QPushButton::clicked, this, &PreviewPage::runCurrentSettings);
    connect(restart, &QPushButton::clicked, this, &PreviewPage::restart);
    connect(clear, &QPushButton::clicked, this, &PreviewPage::clearSlots);
    status_ = new QLabel(QStringLiteral("Generate a script, or press Run, to see it work on the adapter."));
    status_->setObjectName(QStringLiteral("PreviewStatus"));
    status_->setWordWrap(true);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(run);
    layout->addWidget(restart);
    layout->addWidget(clear);
    layout->addWidget(status_, 1);
    return row;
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
    layout->addWidget(new QLabel(QStringLiteral("Light bar")));
    layout->addWidget(light_);
    layout->addWidget(new QLabel(QStringLiteral("Rumble A")));
    layout->addWidget(rumbleA_);
    layout->addWidget(new QLabel(QStringLiteral("Rumble B")));
    layout->addWidget(rumbleB_);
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
}

void PreviewPage::tick()
{
    const qint64 now = clock_();
    live_.advance(static_cast<double>(now - lastTick_));
    lastTick_ = now;
    showState();
}

void PreviewPage::showState()
{
    status_->setText(qs(live_.status()));
    status_->setStyleSheet(live_.fault() ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
    plot_->update();
    const sim::Adapter* adapter = live_.adapter();
    if (!adapter)
        return;
    screen_->show(adapter->screen());
    const sim::Colour c = adapter->lightBar();
    light_->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.red).arg(c.green).arg(c.blue));
    rumbleA_->setValue(adapter->rumble(0));
    rumbleB_->setValue(adapter->rumble(1));
}

void PreviewPage::keyPressEvent(QKeyEvent* event)
{
    if (!live_.controller().keyDown(previewKeyName(event->key()))) {
        QWidget::keyPressEvent(event);
        return;
    }
    controller_->update();
    event->accept();
}

void PreviewPage::keyReleaseEvent(QKeyEvent* event)
{
    // Qt repeats a held key as releases and presses: the key stays held.
    if (event->isAutoRepeat() || !live_.controller().keyUp(previewKeyName(event->key()))) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    controller_->update();
    event->accept();
}

void PreviewPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!live_.adapter() && live_.problems().empty())
        runCurrentSettings();
    lastTick_ = clock_();
    timer_->start();
    setFocus();
}

// Hidden, the page cannot see keys let go: everything is let go.
void PreviewPage::hideEvent(QHideEvent* event)
{
    timer_->stop();
    live_.controller().releaseAll();
    controller_->update();
    QWidget::hideEvent(event);
}

} // namespace brackwell::gui
