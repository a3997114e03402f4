#pragma once
#include "store/Store.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QGroupBox;
class QGridLayout;
class QLabel;
class QScrollArea;
class QTabWidget;
class QWidget;

namespace brackwell::gui {

class SettingControls;
class PanelFlowLayout;
class WrappingTabs;

// The tabs, nested pages and panels of the window, built from the settings
// description: every shown setting gets its control on the panel that its
// place names, so settings described later appear without window code.
// Settings that name a subpage sit on that tab of a page control at the foot
// of their panel.
// Building happens in two steps: `build` makes the tabs and the settings'
// panels, the window may then add its own panels and buttons, and `finish`
// lays out the page that shows.
// A page's controls are made when the page is first shown, so that the
// window opens fast; what the window adds to a panel waits for its page too.
// When the player turns to another page, the settings' controls of the page
// left are given back, to be made again when it shows: the window's memory
// holds one page of controls rather than all of them. The panels, what the
// window added to them and the scroll position stay. Every setting lives in
// the store all the same, so nothing depends on a control being there.
class SettingsPages {
public:
    explicit SettingsPages(SettingControls& controls);
    ~SettingsPages();

    // Builds every tab and the panels of all shown settings that belong to a
    // tab, and returns the page control. Settings without a tab are returned
    // for the window's left panel.
    QWidget* build(Store& store, std::vector<Setting*>& leftPanel);
    void finish();

    // Makes the controls of every page now, each in full (code editors
    // rather than their stand-ins).
    void buildAll();
    // Runs `use` with a setting's control once its page is built, and again
    // with each control that comes in its place.
    void whenBuilt(const std::string& settingName, std::function<void(QWidget*)> use);
    // Shows the tab, page and page-control tab of a setting, builds the page,
    // and returns the control; null for a setting without one.
    QWidget* reveal(const std::string& settingName);
    QScrollArea* scrollAreaOf(const std::string& settingName) const;

    // The panel of that place, made on demand; a new panel goes after the
    // others, or before them when `first`.
    QGroupBox* panel(const std::string& tab, const std::string& page, const std::string& panel,
                     bool first = false);
    // The panel that holds a setting's control, or null.
    QGroupBox* panelOf(const std::string& settingName) const;

    // Shows or hides a setting's control together with its caption.
    void showSetting(const std::string& settingName, bool visible);

    // Adds a full-width row to a panel; several widgets share it side by side.
    void addRow(QGroupBox* panel, QWidget* widget);
    // The same, right under the row of a setting's control.
    void addRowAfter(const std::string& settingName, QWidget* widget);
    void addRow(QGroupBox* panel, const QList<QWidget*>& widgets);
    // Headings over the control columns of a panel's rows.
    void setHeadings(QGroupBox* panel, const QStringList& headings);

    // Shows a widget that the window added to a panel, as reveal does for a
    // setting; false for a widget on no panel.
    bool revealWidget(const QWidget* widget);
    // The tab, page and panel of a widget the window added to a panel.
    std::optional<Place> placeOfWidget(const QWidget* widget) const;
    // Shows a tab, and the nested page when `page` names one.
    void showTab(const std::string& tab, const std::string& page);
    // Called after a page's controls were made (for the order of the focus).
    void onPageBuilt(std::function<void()> built) { pageBuilt_ = std::move(built); }

    QTabWidget* tabs() const { return tabs_; }
    WrappingTabs* topStrip() const { return top_; }
    // The strip of the nested pages of the tab that shows, or null.
    WrappingTabs* shownNestedStrip() const;
    // A page of the window's own after the settings' tabs.
    void addPage(QWidget* page, const QString& caption);
    // The nested page control of a top-level tab, or null.
    QTabWidget* nestedTabs(const std::string& tab) const;

    struct Spot;

private:
    struct Panel;
    struct Kept;
    struct Page;
    Page& page(const std::string& tab, const std::string& page);
    Panel& subpage(Panel& outer, const std::string& name);
    std::pair<Page*, Panel*> placeOf(const QGroupBox* box) const;
    Panel& panelEntry(Page& page, const std::string& name, bool first);
    // The panel's frame, made when first needed.
    QGroupBox* boxOf(Panel& panel) const;
    void whenBuilt(Page& page, std::function<void()> step);
    void buildShownPages();
    void controlReplaced(const std::string& settingName);
    void buildPage(Page& page);
    void release(Page& page);
    void restore(Page& page);
    QLabel* captionLabel(const Setting& setting);
    void layOut(Page& page);
    void addToPanel(Panel& outer, Setting& setting);
    void addSetting(Panel& panel, Setting& setting);
    void endRow(Panel& panel);
    static void labelByRow(QLabel* label, QWidget* control);
    // A heading over a column of the panel's rows, above the open row.
    void addHeading(Panel& panel, int column, const QString& text);

    SettingControls& controls_;
    WrappingTabs* top_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::map<std::string, QTabWidget*> nested_;
    std::map<QTabWidget*, WrappingTabs*> nestedPages_;
    std::vector<std::unique_ptr<Page>> pages_;
    std::map<std::string, Panel*> panelOfSetting_;
    std::map<std::string, Page*> pageOfSetting_;
    std::map<std::string, bool> shownLater_;  // shown or hidden before their page was built
    std::map<std::string, QLabel*> captionOf_;
    std::multimap<std::string, std::function<void(QWidget*)>> uses_;
    bool finished_ = false;
    bool keepBuilt_ = false;  // pages stay built once all are built at once
    std::function<void()> pageBuilt_;
    QMetaObject::Connection replacedLink_;
};

} // namespace brackwell::gui
