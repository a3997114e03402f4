#pragma once
#include <QMenu>

namespace brackwell {
class Store;
}

namespace brackwell::gui {

// The Edit menu: undo and redo of the store's journal, each entry naming
// what it would do and disabled when there is nothing. Ctrl+Z undoes,
// Ctrl+Shift+Z and Ctrl+Y redo; a code editor with the focus keeps these
// keys for its own undo.
class UndoMenu : public QMenu {
    Q_OBJECT
public:
    UndoMenu(Store& store, QWidget* parent = nullptr);
    ~UndoMenu() override;

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    // The entries as the journal now stands.
    void refresh();

private:
    Store& store_;
    QAction* undo_;
    QAction* redo_;
    int listener_ = 0;
};

} // namespace brackwell::gui
