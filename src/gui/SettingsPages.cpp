#include "SettingsPages.h"

#include "PanelFlowLayout.h"
#include "SettingControls.h"
#include "WrappingTabs.h"
#include "description/Description.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <set>

namespace brackwell::gui {

struct SettingsPages::Panel {
    std::string name;
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    int row = 1;  // row 0 holds the column headings
    int column = 0;
    bool rowOpen = false;
    QString rowCaption;
    QLabel* rowLabel = nullptr;  // the caption that heads the open row
    std::vector<QWidget*> rowControls;
    bool wide = false;
    bool editor = false;  // an editor takes the height left over, else an empty last row does
    bool placed = false;
    int headingRow = -1;  // the row of the column headings, once there is one
    std::set<int> headedColumns;
    // Settings on the tabs of a page control at the foot of the panel: one
    // panel without a frame per tab.
    QTabWidget* subpageTabs = nullptr;
    std::vector<std::unique_ptr<Panel>> subpages;
};

// Where a released control or caption stood, and how.
struct SettingsPages::Spot {
    QGridLayout* grid = nullptr;
    int row = 0, column = 0, rows = 1, columns = 1;
    bool hidden = false;
    QString buddy;  // the setting a caption names, by its control's name
};

struct SettingsPages::Kept {
    Setting* setting = nullptr;
    Spot control;
    std::optional<Spot> caption;
};

struct SettingsPages::Page {
    std::string tab;
    std::string page;
    QWidget* holder = nullptr;  // the tab's page; holds the scroll area once built
    QScrollArea* scroll = nullptr;
    PanelFlowLayout* flow = nullptr;
    std::vector<std::unique_ptr<Panel>> panels;
    // What building the page does, in order: the settings' controls, then
    // what the window adds to the panels. Run when the page is first shown.
    std::vector<std::function<void()>> pending;
    bool built = false;
    // The settings whose controls the page holds, in the order they are made.
    std::vector<Setting*> settings;
    // A page the player left gives its settings' controls back, keeping its
    // panels and what the window added to them; `kept` says where each
    // control stood, to make it again there when the page shows again.
    bool released = false;
    std::vector<Kept> kept;
    QPoint scrolled;
};

namespace {

QGridLayout* panelGrid(QWidget* owner)
{
    auto* grid = new QGridLayout(owner);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    return grid;
}

// Moves every item of the grid at or below `row` one row down.
void openRow(QGridLayout* grid, int row)
{
    struct Placed {
        QLayoutItem* item;
        int row, column, rows, columns;
    };
    std::vector<Placed> moved;
    for (int i = grid->count() - 1; i >= 0; --i) {
        Placed p{};
        grid->getItemPosition(i, &p.row, &p.column, &p.rows, &p.columns);
        if (p.row >= row) {
            p.item = grid->takeAt(i);
            moved.push_back(p);
        }
    }
    for (const Placed& p : moved)
        grid->addItem(p.item, p.row + 1, p.column, p.rows, p.columns);
}

QLabel* headingLabel(const QString& text)
{
    auto* label = new QLabel(text);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QScrollArea* flowArea(QWidget* holder, PanelFlowLayout*& flow)
{
    auto* scroll = new QScrollArea(holder);
    holder->layout()->addWidget(scroll);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);  // Tab goes to its controls; it scrolls to the one with the focus
    auto* content = new QWidget;
    flow = new PanelFlowLayout(content);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

SettingsPages::SettingsPages(SettingControls& controls) : controls_(controls)
{
    replacedLink_ = QObject::connect(&controls_, &SettingControls::replaced, &controls_,
                                     [this](const QString& name) { controlReplaced(name.toStdString()); });
}

SettingsPages::~SettingsPages() { QObject::disconnect(replacedLink_); }

QWidget* SettingsPages::build(Store& store, std::vector<Setting*>& leftPanel)
{
    top_ = new WrappingTabs;
    tabs_ = top_->pages();
    tabs_->setObjectName(QStringLiteral("LMDPageControl1"));
    for (const TabDef& tab : windowTabs()) {
        if (tab.pages.empty())
            page(tab.caption, {});
        for (const std::string& p : tab.pages)
            page(tab.caption, p);
    }
    for (const auto& s : store.all()) {
        if (s->def().hidden)
            continue;
        const Place& place = s->def().place;
        if (place.tab.empty()) {
            leftPanel.push_back(s.get());
            continue;
        }
        Page* pg = &page(place.tab, place.page);
        Panel* outer = &panelEntry(*pg, place.panel, false);
        panelOfSetting_[s->name()] = outer;
        pageOfSetting_[s->name()] = pg;
        pg->settings.push_back(s.get());
        pg->pending.push_back([this, outer, setting = s.get()] { addToPanel(*outer, *setting); });
    }
    auto buildShown = [this] { buildShownPages(); };
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, buildShown);
    for (const auto& [tab, nested] : nested_)
        QObject::connect(nested, &QTabWidget::currentChanged, nested, buildShown);
    tabs_->setCurrentIndex(0);
    return top_;
}

void SettingsPages::addToPanel(Panel& outer, Setting& s)
{
    boxOf(outer);
    const std::string& sub = s.def().place.subpage;
    Panel& target = sub.empty() ? outer : subpage(outer, sub);
    addSetting(target, s);
    outer.wide = outer.wide || target.wide;
    outer.editor = outer.editor || target.editor;
    if (auto it = shownLater_.find(s.name()); it != shownLater_.end()) {
        const bool visible = it->second;
        shownLater_.erase(it);
        showSetting(s.name(), visible);
    }
}

std::pair<SettingsPages::Page*, SettingsPages::Panel*> SettingsPages::placeOf(const QGroupBox* box) const
{
    for (auto& pg : pages_)
        for (auto& p : pg->panels)
            if (p->box == box)
                return {pg.get(), p.get()};
    return {nullptr, nullptr};
}

void SettingsPages::whenBuilt(Page& pg, std::function<void()> step)
{
    if (pg.built && !pg.released)
        step();
    else
        pg.pending.push_back(std::move(step));
}

void SettingsPages::buildShownPages()
{
    if (!finished_)
        return;
    QWidget* shown = tabs_->currentWidget();
    for (const auto& [nested, pages] : nestedPages_)
        if (pages == shown)
            shown = nested->currentWidget();
    for (auto& pg : pages_)
        if (pg->holder == shown)
            buildPage(*pg);
    if (keepBuilt_)
        return;
    for (auto& pg : pages_)
        if (pg->holder != shown && pg->built && !pg->released)
            release(*pg);
}

void SettingsPages::buildPage(Page& pg)
{
    if (pg.built && !pg.released)
        return;
    if (pg.released) {
        restore(pg);
    } else {
        pg.built = true;
        pg.scroll = flowArea(pg.holder, pg.flow);
        std::vector<std::function<void()>> steps = std::move(pg.pending);
        for (auto& step : steps)
            step();
        layOut(pg);
        pg.scroll->show();  // at once, with all it holds, rather than at the next turn of the event loop
    }
    if (pageBuilt_)
        pageBuilt_();
}

namespace {

SettingsPages::Spot spotOf(QWidget* w)
{
    SettingsPages::Spot spot;
    spot.grid = qobject_cast<QGridLayout*>(w->parentWidget() ? w->parentWidget()->layout() : nullptr);
    if (spot.grid) {
        const int index = spot.grid->indexOf(w);
        if (index >= 0)
            spot.grid->getItemPosition(index, &spot.row, &spot.column, &spot.rows, &spot.columns);
        else
            spot.grid = nullptr;
    }
    spot.hidden = w->isHidden();
    if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy())
        spot.buddy = label->buddy()->objectName();
    return spot;
}

// A widget that has the focus may be the one whose event turned the page:
// it leaves its place now and goes when that event is done.
void letGo(QWidget* w)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == w || w->isAncestorOf(focus))) {
        focus->clearFocus();  // ends an edit in progress, as leaving the control does
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
        return;
    }
    delete w;
}

void place(QWidget* w, const SettingsPages::Spot& spot)
{
    if (spot.grid)
        spot.grid->addWidget(w, spot.row, spot.column, spot.rows, spot.columns);
    w->setVisible(!spot.hidden);
}

} // namespace

void SettingsPages::release(Page& pg)
{
    if (pg.scroll)
        pg.scrolled = QPoint(pg.scroll->horizontalScrollBar()->value(), pg.scroll->verticalScrollBar()->value());
    for (Setting* s : pg.settings) {
        QWidget* control = controls_.control(s->name());
        if (!control)
            continue;
        Kept kept{s, spotOf(control), std::nullopt};
        if (auto it = captionOf_.find(s->name()); it != captionOf_.end()) {
            kept.caption = spotOf(it->second);
            letGo(it->second);
            captionOf_.erase(it);
        }
        controls_.release(*s);
        letGo(control);
        pg.kept.push_back(std::move(kept));
    }
    pg.released = true;
}

void SettingsPages::restore(Page& pg)
{
    std::map<QString, QLabel*> namers;  // captions by the control they name
    for (const Kept& kept : pg.kept) {
        Setting& s = *kept.setting;
        QWidget* control = controls_.create(s);
        place(control, kept.control);
        if (auto* label = qobject_cast<QLabel*>(control); label && !kept.control.buddy.isEmpty())
            namers[kept.control.buddy] = label;
        if (kept.caption) {
            QLabel* label = captionLabel(s);
            place(label, *kept.caption);
            if (!kept.caption->buddy.isEmpty())
                namers[kept.caption->buddy] = label;
        }
    }
    for (const Kept& kept : pg.kept)
        if (auto it = namers.find(QString::fromStdString(kept.setting->name())); it != namers.end())
            it->second->setBuddy(controls_.control(kept.setting->name()));
    std::vector<Kept> kept = std::move(pg.kept);
    pg.released = false;
    for (const Kept& k : kept) {
        const std::string& name = k.setting->name();
        if (auto it = shownLater_.find(name); it != shownLater_.end()) {
            const bool visible = it->second;
            shownLater_.erase(it);
            showSetting(name, visible);
        }
        const auto [from, to] = uses_.equal_range(name);
        for (auto it = from; it != to; ++it)
            if (QWidget* control = controls_.control(name))
                it->second(control);
    }
    std::vector<std::function<void()>> steps = std::move(pg.pending);
    for (auto& step : steps)
        step();
    // the scroll bars reach their range once the page is laid out again
    QTimer::singleShot(0, pg.scroll, [scroll = pg.scroll, at = pg.scrolled] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        scroll->horizontalScrollBar()->setValue(at.x());
        scroll->verticalScrollBar()->setValue(at.y());
    });
}

void SettingsPages::buildAll()
{
    keepBuilt_ = true;
    for (auto& pg : pages_)
        buildPage(*pg);
    for (const auto& [name, pg] : pageOfSetting_)
        controls_.inUse(name);
}

void SettingsPages::whenBuilt(const std::string& settingName, std::function<void(QWidget*)> use)
{
    auto it = pageOfSetting_.find(settingName);
    if (it == pageOfSetting_.end())
        return;
    uses_.emplace(settingName, use);
    whenBuilt(*it->second, [this, settingName, use = std::move(use)] {
        if (QWidget* control = controls_.control(settingName))
            use(control);
    });
}

// A control that came in place of another gets what the window did to the
// one before, and its place in the order of Tab.
void SettingsPages::controlReplaced(const std::string& settingName)
{
    QWidget* control = controls_.control(settingName);
    if (!control)
        return;
    const auto [from, to] = uses_.equal_range(settingName);
    for (auto it = from; it != to; ++it)
        it->second(control);
    if (pageBuilt_)
        pageBuilt_();
}

QWidget* SettingsPages::reveal(const std::string& settingName)
{
    auto it = pageOfSetting_.find(settingName);
    if (it == pageOfSetting_.end())
        return nullptr;
    Page& pg = *it->second;
    if (QTabWidget* nested = nestedTabs(pg.tab)) {
        tabs_->setCurrentWidget(nestedPages_.at(nested));
        nested->setCurrentWidget(pg.holder);
    } else {
        tabs_->setCurrentWidget(pg.holder);
    }
    buildPage(pg);
    QWidget* control = controls_.inUse(settingName);
    Panel& outer = *panelOfSetting_.at(settingName);
    for (auto& sub : outer.subpages)
        if (control && sub->grid->parentWidget()->isAncestorOf(control))
            outer.subpageTabs->setCurrentWidget(sub->grid->parentWidget());
    return control;
}

std::optional<Place> SettingsPages::placeOfWidget(const QWidget* widget) const
{
    for (auto& pg : pages_)
        for (auto& p : pg->panels)
            if (p->box && (p->box == widget || p->box->isAncestorOf(widget)))
                return Place{pg->tab, pg->page, p->name, {}};
    return std::nullopt;
}

bool SettingsPages::revealWidget(const QWidget* widget)
{
    const std::optional<Place> place = placeOfWidget(widget);
    if (!place)
        return false;
    showTab(place->tab, place->page);
    for (auto& pg : pages_)
        if (pg->tab == place->tab && pg->page == place->page)
            buildPage(*pg);
    return true;
}

void SettingsPages::showTab(const std::string& tab, const std::string& pageName)
{
    for (auto& pg : pages_) {
        if (pg->tab != tab || (!pageName.empty() && pg->page != pageName))
            continue;
        if (QTabWidget* nested = nestedTabs(tab)) {
            tabs_->setCurrentWidget(nestedPages_.at(nested));
            if (!pageName.empty())
                nested->setCurrentWidget(pg->holder);
        } else {
            tabs_->setCurrentWidget(pg->holder);
        }
        return;
    }
    // a page of the window's own, after the settings' tabs
    for (int i = 0; i < tabs_->count(); ++i)
        if (tabs_->tabText(i).toStdString() == tab)
            tabs_->setCurrentIndex(i);
}

WrappingTabs* SettingsPages::shownNestedStrip() const
{
    for (const auto& [nested, strip] : nestedPages_)
        if (strip == tabs_->currentWidget())
            return strip;
    return nullptr;
}

QScrollArea* SettingsPages::scrollAreaOf(const std::string& settingName) const
{
    auto it = pageOfSetting_.find(settingName);
    return it == pageOfSetting_.end() ? nullptr : it->second->scroll;
}

void SettingsPages::addPage(QWidget* page, const QString& caption) { top_->addTab(page, caption); }

SettingsPages::Page& SettingsPages::page(const std::string& tab, const std::string& pageName)
{
    for (auto& p : pages_)
        if (p->tab == tab && p->page == pageName)
            return *p;
    if (pageName.empty() && nested_.count(tab)) {
        // a tab of nested pages shows its own panels on its first page
        for (auto& p : pages_)
            if (p->tab == tab)
                return *p;
    }

    // The top-level tab: its own page when it has no nested pages, else a
    // page control of nested pages.
    auto pg = std::make_unique<Page>();
    pg->tab = tab;
    pg->page = pageName;
    pg->holder = new QWidget;
    auto* holderLayout = new QVBoxLayout(pg->holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    if (pageName.empty()) {
        top_->addTab(pg->holder, mnemonicText(tab));
    } else {
        QTabWidget*& nested = nested_[tab];
        if (!nested) {
            auto* pages = new WrappingTabs;
            nested = pages->pages();
            nested->setObjectName(QString::fromStdString(tab));
            top_->addTab(pages, mnemonicText(tab));
            nestedPages_[nested] = pages;
        }
        nestedPages_[nested]->addTab(pg->holder, mnemonicText(pageName));
    }
    pg->holder->setObjectName(QString::fromStdString(pageName.empty() ? tab : pageName));
    pages_.push_back(std::move(pg));
    return *pages_.back();
}

QTabWidget* SettingsPages::nestedTabs(const std::string& tab) const
{
    auto it = nested_.find(tab);
    return it == nested_.end() ? nullptr : it->second;
}

QGroupBox* SettingsPages::panel(const std::string& tab, const std::string& pageName, const std::string& name,
                                bool first)
{
    Page& pg = page(tab, pageName);
    return boxOf(panelEntry(pg, name, first));
}

SettingsPages::Panel& SettingsPages::panelEntry(Page& pg, const std::string& name, bool first)
{
    for (auto& p : pg.panels)
        if (p->name == name)
            return *p;
    auto p = std::make_unique<Panel>();
    p->name = name;
    Panel& entry = **pg.panels.insert(first ? pg.panels.begin() : pg.panels.end(), std::move(p));
    if (pg.built)
        layOut(pg);
    return entry;
}

QGroupBox* SettingsPages::boxOf(Panel& p) const
{
    if (!p.box) {
        p.box = new QGroupBox(mnemonicText(p.name));
        p.box->setObjectName(QString::fromStdString(p.name));
        p.grid = panelGrid(p.box);
    }
    return p.box;
}

SettingsPages::Panel& SettingsPages::subpage(Panel& outer, const std::string& name)
{
    for (auto& sub : outer.subpages)
        if (sub->name == name)
            return *sub;
    if (!outer.subpageTabs) {
        outer.subpageTabs = new QTabWidget;
        outer.subpageTabs->setObjectName(QString::fromStdString(outer.name + " pages"));
        // its tab bar is the stop of Tab, at its place in the reading order
        outer.subpageTabs->setFocusPolicy(Qt::NoFocus);
    }
    auto sub = std::make_unique<Panel>();
    sub->name = name;
    auto* content = new QWidget;
    content->setObjectName(QString::fromStdString(name));
    sub->grid = panelGrid(content);
    outer.subpageTabs->addTab(content, mnemonicText(name));
    outer.subpages.push_back(std::move(sub));
    return *outer.subpages.back();
}

QGroupBox* SettingsPages::panelOf(const std::string& settingName) const
{
    auto it = panelOfSetting_.find(settingName);
    return it == panelOfSetting_.end() ? nullptr : boxOf(*it->second);
}

void SettingsPages::addSetting(Panel& p, Setting& s)
{
    QWidget* control = controls_.create(s);
    const Kind kind = s.kind();

    if (kind == Kind::Caption) {
        // a caption heads the row of the controls that bear the same caption
        endRow(p);
        p.grid->addWidget(control, p.row, 0);
        p.rowOpen = true;
        p.rowCaption = plainText(s.text());
        p.rowLabel = qobject_cast<QLabel*>(control);
        p.column = 1;
        return;
    }
    if (SettingControls::showsOwnCaption(kind) || SettingControls::isLarge(kind)) {
        endRow(p);
        const QString caption = plainText(s.def().caption);
        if (!SettingControls::showsOwnCaption(kind) && !caption.isEmpty())
            p.grid->addWidget(captionLabel(s), p.row++, 0, 1, -1);
        p.grid->addWidget(control, p.row++, 0, 1, -1);
        p.wide = p.wide || SettingControls::isWide(s);
        p.editor = p.editor || kind == Kind::CodeText || kind == Kind::PlainText;
        return;
    }
    const QString caption = plainText(s.def().caption);
    if (!(p.rowOpen && !caption.isEmpty() && caption == p.rowCaption)) {
        endRow(p);
        p.rowOpen = true;
        p.rowCaption = caption;
        p.rowLabel = nullptr;
        p.column = 0;
        if (!caption.isEmpty()) {
            p.rowLabel = captionLabel(s);
            p.grid->addWidget(p.rowLabel, p.row, p.column++);
        }
    }
    labelByRow(p.rowLabel, control);
    if (!s.def().column.empty())
        addHeading(p, p.column, QString::fromStdString(s.def().column));
    p.grid->addWidget(control, p.row, p.column++);
    p.rowControls.push_back(control);
}

QLabel* SettingsPages::captionLabel(const Setting& s)
{
    auto* label = new QLabel(plainText(s.def().caption));
    const QString hint = QString::fromStdString(s.def().hint);
    label->setToolTip(hint);
    label->setStatusTip(hint);
    captionOf_[s.name()] = label;
    return label;
}

// A screen reader names a control by the label whose buddy it is. A choice
// list needs it most, as its own name reads as its chosen item: of a row's
// controls, the label names the first choice list, else the first control.
void SettingsPages::labelByRow(QLabel* label, QWidget* control)
{
    if (label && (!label->buddy() || (qobject_cast<QComboBox*>(control) && !qobject_cast<QComboBox*>(label->buddy()))))
        label->setBuddy(control);
}

void SettingsPages::addHeading(Panel& p, int column, const QString& text)
{
    if (p.headingRow < 0) {
        openRow(p.grid, p.row);  // the open row moves down, under its headings
        p.headingRow = p.row++;
    }
    if (!p.headedColumns.insert(column).second)
        return;
    p.grid->addWidget(headingLabel(text), p.headingRow, column);
}

void SettingsPages::endRow(Panel& p)
{
    if (!p.rowOpen)
        return;
    if (p.rowControls.size() == 1) {
        // a lone control takes the rest of the row
        QWidget* w = p.rowControls.front();
        const int column = p.column - 1;
        p.grid->removeWidget(w);
        p.grid->addWidget(w, p.row, column, 1, -1);
    }
    p.rowControls.clear();
    p.rowOpen = false;
    ++p.row;
}

void SettingsPages::showSetting(const std::string& settingName, bool visible)
{
    QWidget* control = controls_.control(settingName);
    if (!control) {
        shownLater_[settingName] = visible;  // applied when its page is built
        return;
    }
    control->setVisible(visible);
    auto it = captionOf_.find(settingName);
    if (it != captionOf_.end())
        it->second->setVisible(visible);
}

void SettingsPages::addRow(QGroupBox* box, QWidget* widget)
{
    auto [pg, p] = placeOf(box);
    if (!p)
        return;
    widget->setParent(box);  // the window's own widgets belong to the panel from now on
    whenBuilt(*pg, [this, p = p, widget] {
        endRow(*p);
        p->grid->addWidget(widget, p->row++, 0, 1, -1);
    });
}

void SettingsPages::addRowAfter(const std::string& settingName, QWidget* widget)
{
    auto it = panelOfSetting_.find(settingName);
    if (it == panelOfSetting_.end())
        return;
    Panel& p = *it->second;
    widget->setParent(boxOf(p));
    whenBuilt(*pageOfSetting_.at(settingName), [this, &p, settingName, widget] {
        QWidget* control = controls_.control(settingName);
        const int index = control ? p.grid->indexOf(control) : -1;
        if (index < 0)
            return;
        endRow(p);
        int row = 0, column = 0, rows = 0, columns = 0;
        p.grid->getItemPosition(index, &row, &column, &rows, &columns);
        openRow(p.grid, row + rows);
        p.grid->addWidget(widget, row + rows, 0, 1, -1);
        ++p.row;
    });
}

void SettingsPages::addRow(QGroupBox* box, const QList<QWidget*>& widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        layout->addWidget(w);
    addRow(box, row);
}

void SettingsPages::setHeadings(QGroupBox* box, const QStringList& headings)
{
    auto [pg, p] = placeOf(box);
    if (!p)
        return;
    whenBuilt(*pg, [grid = p->grid, headings] {
        for (int i = 0; i < headings.size(); ++i)
            grid->addWidget(headingLabel(headings[i]), 0, i + 1);
    });
}

void SettingsPages::finish()
{
    finished_ = true;
    buildShownPages();
}

void SettingsPages::layOut(Page& pg)
{
    for (auto& p : pg.panels) {
        if (p->placed)
            continue;
        boxOf(*p);
        endRow(*p);
        for (auto& sub : p->subpages) {
            endRow(*sub);
            for (int c = 1; c < sub->grid->columnCount(); ++c)
                sub->grid->setColumnStretch(c, 1);
            if (!sub->editor)
                sub->grid->setRowStretch(sub->row, 1);
        }
        if (p->subpageTabs)
            p->grid->addWidget(p->subpageTabs, p->row++, 0, 1, -1);
        for (int c = 1; c < p->grid->columnCount(); ++c)
            p->grid->setColumnStretch(c, 1);
        if (!p->editor)
            p->grid->setRowStretch(p->row, 1);
        p->placed = true;
    }
    // the flow keeps the panels' order: take them out and add them again
    while (QLayoutItem* item = pg.flow->takeAt(0))
        delete item;
    for (auto& p : pg.panels)
        pg.flow->addPanel(boxOf(*p), p->wide);
}

} // namespace brackwell::gui
