#include "PreviewPage.h"

#include "ControllerKeys.h"
#include "ControllerView.h"
#include "OutputPlot.h"
#include "ScreenView.h"
#include "generator/Generator.h"
#include "model/Errors.h"
#include "sim/Compiler.h"
#include "sim/InputPlan.h"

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

#include <algorithm>

namespace brackwell::gui {

namespace {

constexpr int kTimerMs = 10;
// After a pause longer than this (a busy machine, a debugger) the adapter
// does not race to catch up; it goes on from where it was.
constexpr qint64 kLongestCatchUpMs = 250;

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
    : QWidget(parent), project_(project), slotFile_(std::move(slotFile))
{
    setObjectName(QStringLiteral("PreviewPage"));
    setFocusPolicy(Qt::StrongFocus);
    elapsed_.start();
    clock_ = [this] { return elapsed_.elapsed(); };

    screen_ = new ScreenView;
    controller_ = new ControllerView;
    plot_ = new OutputPlot;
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

    if (slotFile_) {
        try {
            savedSlots_ = sim::Slots::load(*slotFile_);
        } catch (const UserError& e) {
            // The file is left as it is; the preview runs without it.
            report(qs(e.what()), true);
            slotFile_.reset();
        }
    }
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
    try {
        load(generateScript(project_.store()));
    } catch (const std::exception& e) {
        report(qs(e.what()), true);
    }
}

void PreviewPage::load(const std::vector<std::string>& script)
{
    try {
        program_ = sim::compileScript(joinLines(script));
    } catch (const sim::ScriptRejected& e) {
        program_.reset();
        adapter_.reset();
        QString list;
        for (const Problem& p : e.problems())
            list += QStringLiteral("line %1:%2: %3\n").arg(p.line).arg(p.column).arg(qs(p.message));
        problems_->setPlainText(list);
        problems_->show();
        report(QStringLiteral("The script cannot run: the check found %1 problem(s), listed below.")
                   .arg(e.problems().size()),
               true);
        return;
    }
    // The plot follows the script's own fire, aim and right stick, where its
    // button layout names them.
    const std::array<const char*, OutputPlot::kLanes> roles = {"FIRE_BTN", "ADS_BTN", "RX", "RY"};
    const std::array<int, OutputPlot::kLanes> fallback = {4, 7, 9, 10};
    std::array<OutputPlot::Lane, OutputPlot::kLanes> lanes;
    for (size_t i = 0; i < roles.size(); ++i) {
        try {
            plotted_[i] = sim::controlNamed(*program_, roles[i]).number;
        } catch (const UserError&) {
            plotted_[i] = fallback[i];
        }
        lanes[i] = {QString::fromLatin1(roles[i]), sim::channelMin(plotted_[i]), sim::channelMax(plotted_[i])};
    }
    plot_->setLanes(lanes);
    start(adapter_ ? adapter_->storage() : savedSlots_);
}

void PreviewPage::start(sim::Slots storage)
{
    if (!program_)
        return;
    adapter_ = std::make_unique<sim::Adapter>(program_, std::move(storage));
    for (int key : keysHeld_)
        if (const auto k = adapterKeyboardKey(key))
            adapter_->setKey(*k, true);
    problems_->hide();
    plot_->clear();
    lastTick_ = clock_();
    report(QStringLiteral("Running."), false);
    showState();
}

void PreviewPage::restart()
{
    if (adapter_)
        start(adapter_->storage());
    else
        start(savedSlots_);
}

void PreviewPage::clearSlots()
{
    savedSlots_ = {};
    if (slotFile_) {
        try {
            savedSlots_.save(*slotFile_);
        } catch (const UserError& e) {
            report(qs(e.what()), true);
        }
    }
    start({});
}

void PreviewPage::tick()
{
    if (!adapter_ || adapter_->stopped())
        return;
    const qint64 now = clock_();
    const qint64 delta = std::clamp<qint64>(now - lastTick_, 0, kLongestCatchUpMs);
    lastTick_ = now;
    const int until = adapter_->now() + static_cast<int>(delta);
    feedInputs();
    try {
        while (adapter_->now() < until) {
            adapter_->step();
            std::array<int, OutputPlot::kLanes> values{};
            for (size_t i = 0; i < values.size(); ++i)
                values[i] = adapter_->output(plotted_[i]);
            plot_->add(adapter_->now(), values);
        }
        report(QStringLiteral("Running: %1 s on the adapter.").arg(adapter_->now() / 1000.0, 0, 'f', 1), false);
    } catch (const sim::ScriptStopped& e) {
        report(qs(e.what()), true);
    }
    showState();
    saveSlots();
}

void PreviewPage::feedInputs()
{
    for (int channel = 0; channel < sim::kChannels; ++channel)
        adapter_->setInput(channel, controller_->value(channel));
}

void PreviewPage::showState()
{
    if (!adapter_)
        return;
    screen_->show(adapter_->screen());
    const sim::Colour c = adapter_->lightBar();
    light_->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.red).arg(c.green).arg(c.blue));
    rumbleA_->setValue(adapter_->rumble(0));
    rumbleB_->setValue(adapter_->rumble(1));
    plot_->update();
}

void PreviewPage::saveSlots()
{
    if (!adapter_ || adapter_->storage() == savedSlots_)
        return;
    savedSlots_ = adapter_->storage();
    if (!slotFile_)
        return;
    try {
        savedSlots_.save(*slotFile_);
    } catch (const UserError& e) {
        report(qs(e.what()), true);
    }
}

void PreviewPage::report(const QString& text, bool fault)
{
    status_->setText(text);
    status_->setStyleSheet(fault ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
}

// The controller's keyboard values from the keys held; two keys on one axis
// cancel out.
void PreviewPage::applyKeys()
{
    std::array<int, sim::kChannels> values{};
    for (const KeyBinding& k : controllerKeys())
        if (keysHeld_.count(k.key))
            values[static_cast<size_t>(k.channel)] += k.value;
    for (const KeyBinding& k : controllerKeys())
        controller_->setKeyboardValue(k.channel, std::clamp(values[static_cast<size_t>(k.channel)], -100, 100));
}

void PreviewPage::keyPressEvent(QKeyEvent* event)
{
    const auto adapterKey = adapterKeyboardKey(event->key());
    const bool mapped = std::any_of(controllerKeys().begin(), controllerKeys().end(),
                                    [&](const KeyBinding& k) { return k.key == event->key(); });
    if (!mapped && !adapterKey) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        keysHeld_.insert(event->key());
        applyKeys();
        if (adapterKey && adapter_)
            adapter_->setKey(*adapterKey, true);
    }
    event->accept();
}

void PreviewPage::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat() || !keysHeld_.erase(event->key())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    applyKeys();
    if (const auto adapterKey = adapterKeyboardKey(event->key()); adapterKey && adapter_)
        adapter_->setKey(*adapterKey, false);
    event->accept();
}

void PreviewPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!program_ && !problems_->isVisible())
        runCurrentSettings();
    lastTick_ = clock_();
    timer_->start();
    setFocus();
}

// Hidden, the page cannot see keys let go: everything is let go.
void PreviewPage::hideEvent(QHideEvent* event)
{
    timer_->stop();
    keysHeld_.clear();
    controller_->releaseAll();
    if (adapter_)
        for (int key = 0; key < sim::kKeyboardKeys; ++key)
            adapter_->setKey(key, false);
    QWidget::hideEvent(event);
}

} // namespace brackwell::gui
