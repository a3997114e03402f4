/*
 * Builds the Edit menu and ties its two entries to the store's journal. A click calls undo or redo
 * on the store and leaves the entries alone; they change when the store calls the step listener,
 * which runs refresh to read the texts of the next undo and redo again.
 */
#include "UndoMenu.h"

#include "store/Store.h"


namespace brackwell::gui {

UndoMenu::UndoMenu(Store& store, QWidget* parent) : QMenu(QStringLiteral("&Edit"), parent), store_(store)
{
    setObjectName(QStringLiteral("EditMenu"));
    undo_ = addAction(QStringLiteral("Undo"));
    undo_->setObjectName(QStringLiteral("actionUndo"));
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = addAction(QStringLiteral("Redo"));
    redo_->setObjectName(QStringLiteral("actionRedo"));
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo_, &QAction::triggered, this, [this] { store_.undo(); });
    connect(redo_, &QAction::triggered, this, [this] { store_.redo(); });
    listener_ = store_.listenSteps([this] { refresh(); });
    refresh();
}

// The listener holds a pointer to this menu, so it must go before the menu does; the store has to
// outlive the menu.
UndoMenu::~UndoMenu() { store_.unlisten(listener_); }

void UndoMenu::refresh()
{
    const QString undo = QString::fromStdString(store_.undoText());
    const QString redo = QString::fromStdString(store_.redoText());
    // An empty text stands for no step, which disables the entry and gives it its plain name
    // below.
    undo_->setEnabled(!undo.isEmpty());
    redo_->setEnabled(!redo.isEmpty());
    // "&&" shows one ampersand in a menu entry
    undo_->setText(undo.isEmpty() ? QStringLiteral("Undo") : QString(undo).replace(QLatin1Char('&'), QStringLiteral("&&")));
    redo_->setText(redo.isEmpty() ? QStringLiteral("Redo") : QString(redo).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

} // namespace brackwell::gui
