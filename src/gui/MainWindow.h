#pragma once
#include "model/Project.h"

#include <QMainWindow>

class QListWidget;

namespace brackwell::gui {

// The main window: the selected-mods list and the generate button.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Project& project() { return project_; }
    // Writes the script to the clipboard; false when nothing was copied.
    bool generate();

private:
    void refreshList();

    Project project_;
    QListWidget* list_ = nullptr;
    int listener_ = 0;
};

} // namespace brackwell::gui
