#pragma once
#include <QWidget>

#include <vector>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;

namespace brackwell {
class Project;
class Setting;
}

namespace brackwell::gui {

class SettingControls;

// The strip on the left of the window: the "DONATE", "UPDATE" and "MODS"
// buttons, the turning picture, the credits picture, and the "MODS" panel
// with the selected-mods list, which covers the pictures while it is shown.
class LeftPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 225;

    // `settings`: the shown settings that have no tab; the selected-mods
    // lists among them go into the "MODS" panel.
    LeftPanel(Project& project, SettingControls& controls, const std::vector<Setting*>& settings,
              QWidget* parent = nullptr);
    ~LeftPanel() override;

    QPushButton* donateButton() const { return donate_; }
    QPushButton* generateButton() const { return generate_; }
    QPushButton* saveModsButton() const { return saveMods_; }
    QPushButton* loadModsButton() const { return loadMods_; }

    // "MODS": shows the panel of the selected mods if hidden, hides it if shown.
    void toggleModsPanel();
    QWidget* modsPanel() const { return modsPanel_; }
    // Beside the list: the selected mods will not be kept, while
    // "Save selected MODs" is off and mods are selected.
    QLabel* notKeptNote() const { return notKept_; }
    // The pop-up menu of the selected list, shown for the row under `pos`
    // (viewport coordinates), which becomes the current entry.
    void showModsMenu(const QPoint& pos);
    QMenu* modsMenu() const { return modsMenu_; }

    // The credits picture alternates between two pictures at the interval of
    // its timer; the turning picture shows pictures 0 to 6, one a second.
    void setCreditsInterval(int milliseconds);
    QTimer* creditsTimer() const { return timer1_; }
    QTimer* turningTimer() const { return timer3_; }
    int creditsPicture() const { return credits_; }
    int turningPicture() const { return turning_; }
    void creditsTick();
    void turningTick();

signals:
    // One of the buttons "1" to "10": show the top-level tab at that position (0-based).
    void tabRequested(int index);

private:
    QWidget* buildModsPanel(SettingControls& controls, const std::vector<Setting*>& settings);
    void showPicture(QLabel* label, int index);
    void showWhetherKept();

    Project& project_;
    QPushButton* donate_ = nullptr;
    QPushButton* generate_ = nullptr;
    QPushButton* saveMods_ = nullptr;
    QPushButton* loadMods_ = nullptr;
    QWidget* pictures_ = nullptr;
    QWidget* modsPanel_ = nullptr;
    QListWidget* rows_ = nullptr;
    QLabel* notKept_ = nullptr;
    int listener_ = 0;
    QMenu* modsMenu_ = nullptr;
    QLabel* turningImage_ = nullptr;
    QLabel* creditsImage_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer3_ = nullptr;
    int credits_ = -1;
    int turning_ = -1;
    int counter_ = 0;  // the next turning picture
};

} // namespace brackwell::gui
