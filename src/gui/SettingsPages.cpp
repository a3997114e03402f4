#include "SettingsPages.h"

#include "PanelFlowLayout.h"
#include "SettingControls.h"
#include "WrappingTabs.h"
#include "model/Description.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace brackwell::gui {

struct SettingsPages::Panel {
    std::string name;
    QGroupBox* box = nullptr;
    QGridLayout* grid = nullptr;
    int row = 1;  // row 0 holds the column headings
    int column = 0;
    bool rowOpen = false;
    QString rowCaption;
    std::vector<QWidget*> rowControls;
    bool wide = false;
    bool editor = false;  // an editor takes the height left over, else an empty last row does
    bool placed = false;
    // Settings on the tabs of a page control at the foot of the panel: one
    // panel without a frame per tab.
    QTabWidget* subpageTabs = nullptr;
    std::vector<std::unique_ptr<Panel>> subpages;
};

struct SettingsPages::Page {
    std::string tab;
    std::string page;
    QScrollArea* scroll = nullptr;
    PanelFlowLayout* flow = nullptr;
    std::vector<std::unique_ptr<Panel>> panels;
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

QScrollArea* flowArea(PanelFlowLayout*& flow)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    flow = new PanelFlowLayout(content);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

SettingsPages::SettingsPages(SettingControls& controls) : controls_(controls) {}
SettingsPages::~SettingsPages() = default;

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
        panel(place.tab, place.page, place.panel);
        Page& pg = page(place.tab, place.page);
        auto it = std::find_if(pg.panels.begin(), pg.panels.end(),
                               [&](const auto& p) { return p->name == place.panel; });
        Panel& outer = **it;
        Panel& target = place.subpage.empty() ? outer : subpage(outer, place.subpage);
        addSetting(target, *s);
        outer.wide = outer.wide || target.wide;
        outer.editor = outer.editor || target.editor;
        panelOfSetting_[s->name()] = &outer;
    }
    tabs_->setCurrentIndex(0);
    return top_;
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
    pg->scroll = flowArea(pg->flow);
    if (pageName.empty()) {
        top_->addTab(pg->scroll, mnemonicText(tab));
    } else {
        QTabWidget*& nested = nested_[tab];
        if (!nested) {
            auto* pages = new WrappingTabs;
            nested = pages->pages();
            nested->setObjectName(QString::fromStdString(tab));
            top_->addTab(pages, mnemonicText(tab));
            nestedPages_[nested] = pages;
        }
        nestedPages_[nested]->addTab(pg->scroll, mnemonicText(pageName));
    }
    pg->scroll->setObjectName(QString::fromStdString(pageName.empty() ? tab : pageName));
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
    for (auto& p : pg.panels)
        if (p->name == name)
            return p->box;
    auto p = std::make_unique<Panel>();
    p->name = name;
    p->box = new QGroupBox(mnemonicText(name));
    p->box->setObjectName(QString::fromStdString(name));
    p->grid = panelGrid(p->box);
    QGroupBox* box = p->box;
    pg.panels.insert(first ? pg.panels.begin() : pg.panels.end(), std::move(p));
    if (finished_)
        finish();
    return box;
}

SettingsPages::Panel& SettingsPages::subpage(Panel& outer, const std::string& name)
{
    for (auto& sub : outer.subpages)
        if (sub->name == name)
            return *sub;
    if (!outer.subpageTabs) {
        outer.subpageTabs = new QTabWidget;
        outer.subpageTabs->setObjectName(QString::fromStdString(outer.name + " pages"));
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
    return it == panelOfSetting_.end() ? nullptr : it->second->box;
}

void SettingsPages::addSetting(Panel& p, Setting& s)
{
    QWidget* control = controls_.create(s);
    const Kind kind = s.kind();
    const QString hint = QString::fromStdString(s.def().hint);
    auto captionLabel = [&](const QString& text) {
        auto* label = new QLabel(text);
        label->setToolTip(hint);
        label->setStatusTip(hint);
        captionOf_[s.name()] = label;
        return label;
    };

    if (kind == Kind::Caption) {
        // a caption heads the row of the controls that bear the same caption
        endRow(p);
        p.grid->addWidget(control, p.row, 0);
        p.rowOpen = true;
        p.rowCaption = plainText(s.text());
        p.column = 1;
        return;
    }
    if (SettingControls::showsOwnCaption(kind) || SettingControls::isLarge(kind)) {
        endRow(p);
        const QString caption = plainText(s.def().caption);
        if (!SettingControls::showsOwnCaption(kind) && !caption.isEmpty())
            p.grid->addWidget(captionLabel(caption), p.row++, 0, 1, -1);
        p.grid->addWidget(control, p.row++, 0, 1, -1);
        p.wide = p.wide || SettingControls::isWide(s);
        p.editor = p.editor || kind == Kind::CodeText || kind == Kind::PlainText;
        return;
    }
    const QString caption = plainText(s.def().caption);
    if (p.rowOpen && !caption.isEmpty() && caption == p.rowCaption) {
        p.grid->addWidget(control, p.row, p.column++);
        p.rowControls.push_back(control);
        return;
    }
    endRow(p);
    p.rowOpen = true;
    p.rowCaption = caption;
    p.column = 0;
    if (!caption.isEmpty())
        p.grid->addWidget(captionLabel(caption), p.row, p.column++);
    p.grid->addWidget(control, p.row, p.column++);
    p.rowControls.push_back(control);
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
    if (QWidget* control = controls_.control(settingName))
        control->setVisible(visible);
    auto it = captionOf_.find(settingName);
    if (it != captionOf_.end())
        it->second->setVisible(visible);
}

void SettingsPages::addRow(QGroupBox* box, QWidget* widget)
{
    for (auto& pg : pages_)
        for (auto& p : pg->panels)
            if (p->box == box) {
                endRow(*p);
                p->grid->addWidget(widget, p->row++, 0, 1, -1);
                return;
            }
}

void SettingsPages::addRowAfter(const std::string& settingName, QWidget* widget)
{
    auto it = panelOfSetting_.find(settingName);
    QWidget* control = controls_.control(settingName);
    const int index = it == panelOfSetting_.end() || !control ? -1 : it->second->grid->indexOf(control);
    if (index < 0)
        return;
    Panel& p = *it->second;
    endRow(p);
    int row = 0, column = 0, rows = 0, columns = 0;
    p.grid->getItemPosition(index, &row, &column, &rows, &columns);
    openRow(p.grid, row + rows);
    p.grid->addWidget(widget, row + rows, 0, 1, -1);
    ++p.row;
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
    auto* grid = static_cast<QGridLayout*>(box->layout());
    for (int i = 0; i < headings.size(); ++i) {
        auto* label = new QLabel(headings[i]);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        grid->addWidget(label, 0, i + 1);
    }
}

void SettingsPages::finish()
{
    finished_ = true;
    for (auto& pg : pages_) {
        for (auto& p : pg->panels) {
            if (p->placed)
                continue;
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
        while (QLayoutItem* item = pg->flow->takeAt(0))
            delete item;
        for (auto& p : pg->panels)
            pg->flow->addPanel(p->box, p->wide);
    }
}

} // namespace brackwell::gui
