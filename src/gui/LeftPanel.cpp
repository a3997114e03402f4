/*
 * Fills the strip beside the tabs and keeps it running. The constructor makes the buttons, the
 * pictures and, through buildModsPanel, the panel with the mod lists; pictures and panel share one
 * place, and toggleModsPanel swaps them. A chosen row or menu item goes straight to the project, a
 * tab button only raises a signal, and the donate, generate, save and load buttons are handed out
 * for the window to connect. A store listener keeps the note about unkept mods right, and two
 * timers change the pictures.
 */
#include "LeftPanel.h"

#include "Pictures.h"
#include "SettingControls.h"
#include "base/Text.h"
#include "formats/SettingsFile.h"
#include "store/Project.h"
#include "front/Actions.h"
#include "front/FrontParts.h"

#include <QColor>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace brackwell::gui {

namespace {

// 225 - 16 = 209: the layout's margins of 6 on each side leave 213, so the fixed width fits.
constexpr int kPictureWidth = LeftPanel::kWidth - 16;
// The part of the description that holds the strip's buttons.
const std::string kStrip = "selectedMods";

QPushButton* button(const QString& caption, const QString& name, const QString& hint = {})
{
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    if (!hint.isEmpty()) {
        b->setToolTip(hint);
        b->setStatusTip(hint);
    }
    return b;
}

QPushButton* button(const ButtonDef& b)
{
    return button(QString::fromStdString(b.caption), QString::fromStdString(b.objectName),
                  QString::fromStdString(b.hint));
}

QLabel* pictureLabel(const QString& name, int height)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFixedSize(kPictureWidth, height);
    // The pictures are made at this size: shown as they are, not scaled
    // into the frame's inside, which would keep a scaled copy per label.
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

} // namespace

LeftPanel::LeftPanel(Project& project, SettingControls& controls, const std::vector<Setting*>& settings,
                     QWidget* parent)
    : QWidget(parent), project_(project)
{
    setObjectName(QStringLiteral("PanelLeft"));
    setFixedWidth(kWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);

    donate_ = button(QStringLiteral("DONATE"), QStringLiteral("LMDSpeedButton3"),
                     QStringLiteral("Support the project: opens its home page."));
    auto* update = button(QStringLiteral("UPDATE"), QStringLiteral("btnUpdate"));
    update->hide();  // no update function: the button is never shown
    auto* mods = button(QStringLiteral("MODS"), QStringLiteral("LMDSpeedButton4"),
                        QStringLiteral("Show or hide the list of the selected MODs."));
    connect(mods, &QPushButton::clicked, this, &LeftPanel::toggleModsPanel);
    layout->addWidget(donate_);
    layout->addWidget(update);
    layout->addWidget(mods);

    pictures_ = new QWidget;
    auto* pictureLayout = new QVBoxLayout(pictures_);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    turningImage_ = pictureLabel(QStringLiteral("LMDLImage5"), 150);
    creditsImage_ = pictureLabel(QStringLiteral("ImgCredits"), 120);
    auto* adapter = pictureLabel(QStringLiteral("ImgAdapter"), 90);
    adapter->setPixmap(pictureAt(picture::kAdapter));
    pictureLayout->addWidget(turningImage_);
    pictureLayout->addWidget(creditsImage_);
    pictureLayout->addWidget(adapter);
    pictureLayout->addStretch(1);
    // Pictures and panel both get a stretch of 1. A hidden widget takes no room in a layout, so
    // the one shown has all the height under the buttons.
    layout->addWidget(pictures_, 1);

    modsPanel_ = buildModsPanel(controls, settings);
    modsPanel_->hide();
    layout->addWidget(modsPanel_, 1);

    // counter_ is still 0 here, so the first turningTick shows picture 0 whatever is shown at the
    // start.
    turning_ = picture::kRotatingFirst;
    showPicture(turningImage_, turning_);
    credits_ = picture::kCreditsB;
    showPicture(creditsImage_, credits_);

    // Both timers belong to the panel and run on while the pictures are hidden, so the pictures
    // keep changing behind the mods panel.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(5000);
    connect(timer1_, &QTimer::timeout, this, &LeftPanel::creditsTick);
    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(1000);
    connect(timer3_, &QTimer::timeout, this, &LeftPanel::turningTick);
    timer1_->start();
    timer3_->start();
}

// Besides returning the panel, this fills generate_, saveMods_, loadMods_, rows_, notKept_,
// listener_ and modsMenu_. It has to run once only: a second run would overwrite listener_, and
// the destructor could then no longer remove the first listener.
QWidget* LeftPanel::buildModsPanel(SettingControls& controls, const std::vector<Setting*>& settings)
{
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("PanelMODList"));
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    generate_ = button(frontButton(kStrip, "generate"));
    QFont bold = generate_->font();
    bold.setBold(true);
    generate_->setFont(bold);
    layout->addWidget(generate_);

    auto* tabButtons = new QGridLayout;
    tabButtons->setSpacing(2);
    for (int i = 0; i < 10; ++i) {
        auto* b = button(QString::number(i + 1), QStringLiteral("btnTab%1").arg(i + 1),
                         QStringLiteral("Show tab %1.").arg(i + 1));
        b->setFixedHeight(22);
        connect(b, &QPushButton::clicked, this, [this, i] { emit tabRequested(i); });
        // Two rows of five: i = 7 is the button "8", placed in row 1, column 2, and it asks for
        // tab 7.
        tabButtons->addWidget(b, i / 5, i % 5);
    }
    layout->addLayout(tabButtons);

    auto* files = new QHBoxLayout;
    saveMods_ = button(frontButton(kStrip, "saveModSet"));
    loadMods_ = button(frontButton(kStrip, "loadModSet"));
    files->addWidget(saveMods_);
    files->addWidget(loadMods_);
    layout->addLayout(files);

    auto* lists = new QHBoxLayout;
    lists->setSpacing(0);
    QListWidget* numbers = nullptr;
    for (Setting* s : settings) {
        QWidget* w = controls.create(*s);
        if (s->name() == "LB_SelModNumb") {
            // The cast is not checked: the control made for this setting, and for LB_SelectMod,
            // has to be a QListWidget.
            numbers = static_cast<QListWidget*>(w);
            numbers->setFixedWidth(30);
            numbers->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            numbers->setSelectionMode(QAbstractItemView::NoSelection);
            numbers->setFocusPolicy(Qt::NoFocus);
            lists->addWidget(numbers);
        } else if (s->name() == "LB_SelectMod") {
            rows_ = static_cast<QListWidget*>(w);
            lists->addWidget(rows_, 1);
        } else {
            layout->addWidget(w);  // any other setting of this strip goes below the buttons
        }
    }
    layout->addLayout(lists, 1);

    notKept_ = new QLabel(QStringLiteral("These MODs are not kept when Brackwell closes: turn on \"Save selected "
                                         "MODs\" on tab 2 to keep them."));
    notKept_->setObjectName(QStringLiteral("lblModsNotKept"));
    notKept_->setWordWrap(true);
    // by the palette: a style sheet would cost the start Qt's style sheet machinery
    QPalette brown = notKept_->palette();
    brown.setColor(QPalette::WindowText, QColor(0xa0, 0x50, 0x00));
    notKept_->setPalette(brown);
    layout->addWidget(notKept_);
    // The listener captures this, so its id is kept for the destructor to remove it. Names are
    // compared without regard to case.
    listener_ = project_.store().listen([this](Setting& s, Change) {
        if (equalsIgnoreCase(s.name(), "LB_Mods") || equalsIgnoreCase(s.name(), kSaveSelectedMods))
            showWhetherKept();
    });
    // Sets the note for the present values. The label has to be in the panel's layout by now: made
    // visible without a parent, it would open as a window of its own.
    showWhetherKept();

    if (rows_) {
        // A click on a row makes it the current entry; a right click too,
        // and then opens the pop-up menu for that row.
        connect(rows_, &QListWidget::currentRowChanged, this, [this](int row) { project_.mods().selectRow(row); });
        rows_->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(rows_, &QListWidget::customContextMenuRequested, this, &LeftPanel::showModsMenu);
        if (numbers) {
            // The numbers show no scroll bar and take no focus, so they follow the list's
            // scrolling; nothing runs the other way.
            connect(rows_->verticalScrollBar(), &QScrollBar::valueChanged, numbers->verticalScrollBar(),
                    &QScrollBar::setValue);
        }
    }

    modsMenu_ = new QMenu(this);
    modsMenu_->setObjectName(QStringLiteral("pupUpDown"));
    for (const FrontPart& part : frontParts())
        if (part.key == kStrip)
            for (const MenuItemDef& item : part.menu) {
                if (item.separatorBefore)
                    modsMenu_->addSeparator();
                QAction* a = modsMenu_->addAction(QString::fromStdString(item.caption));
                a->setObjectName(a->text());
                // Caption and action are copied into the call, but controls is held by reference
                // and has to outlive the menu.
                connect(a, &QAction::triggered, this, [&controls, this, call = item.action, caption = item.caption] {
                    controls.guarded([&] { runAction(project_, call.key, {call.argument, {}, {}}); }, caption);
                });
            }
    return panel;
}

// The store has to outlive the panel, as it is still used here.
LeftPanel::~LeftPanel() { project_.store().unlisten(listener_); }

void LeftPanel::showWhetherKept()
{
    notKept_->setVisible(selectedModsNotKept(project_.store()));
}

void LeftPanel::showModsMenu(const QPoint& pos)
{
    if (!rows_)
        return;
    const QModelIndex index = rows_->indexAt(pos);
    // Below the last row there is no index: the current entry stays and the menu opens for it.
    if (index.isValid()) {
        // Called directly as well, because setCurrentRow raises currentRowChanged only when the
        // row differs from the current one.
        project_.mods().selectRow(index.row());
        rows_->setCurrentRow(index.row());
    }
    modsMenu_->popup(rows_->viewport()->mapToGlobal(pos));
}

// isHidden reads the widget's own flag, so the swap is right even while the window itself is not
// on the screen.
void LeftPanel::toggleModsPanel()
{
    // What goes is hidden first: both shown at once, even for a moment,
    // would stretch the window to hold them.
    const bool show = modsPanel_->isHidden();
    (show ? pictures_ : modsPanel_)->hide();
    (show ? modsPanel_ : pictures_)->show();
}

void LeftPanel::setCreditsInterval(int milliseconds) { timer1_->setInterval(milliseconds); }

void LeftPanel::showPicture(QLabel* label, int index) { label->setPixmap(pictureAt(index)); }

void LeftPanel::creditsTick()
{
    credits_ = credits_ != picture::kCreditsA ? picture::kCreditsA : picture::kCreditsB;
    showPicture(creditsImage_, credits_);
}

// Shows counter_ first and moves it on afterwards, so turning_ is the picture on show and counter_
// the next one. Past kRotatingLast it starts again at kRotatingFirst.
void LeftPanel::turningTick()
{
    turning_ = counter_;
    showPicture(turningImage_, turning_);
    if (++counter_ > picture::kRotatingLast)
        counter_ = picture::kRotatingFirst;
}

} // namespace brackwell::gui
