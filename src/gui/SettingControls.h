#pragma once
#include "store/Store.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string_view>
#include <unordered_map>

class QAbstractButton;
class QComboBox;
class QStandardItemModel;
class QStringListModel;
class QWidget;

namespace brackwell::gui {

class CodeEditor;
class CodeEditorView;
class MessageSink;

// Creates the control of each setting and keeps it bound to the store: every
// write to the store shows in the control, and the user's edits and clicks
// go to the store (a switch click runs the setting's click behaviour).
class SettingControls : public QObject {
    Q_OBJECT
public:
    SettingControls(Store& store, MessageSink& messages, QObject* parent = nullptr);
    ~SettingControls() override;

    // The control for a setting, bound from now on. Its caption and hint are
    // set on it; switches and option groups carry their caption themselves.
    QWidget* create(Setting& setting);
    // The bound control of a setting, or null.
    QWidget* control(std::string_view name) const;
    // The same, ready for the player's hands: a code editor's stand-in view
    // is swapped for the editor first.
    QWidget* inUse(std::string_view name);
    // Unbinds a setting's control, which its holder is about to delete.
    void release(const Setting& setting);
    // Whether the control shows its caption itself (no label needed beside it).
    static bool showsOwnCaption(Kind kind);
    // Whether the control wants the full width of its panel.
    static bool isLarge(Kind kind);
    // Whether the control wants the full width of its page: editors, and
    // option groups of more options than one column holds.
    static bool isWide(const Setting& setting);

    // Runs a write to the store as one undoable step, named `what` (a name
    // from the store otherwise); an error it raises is shown to the user.
    void guarded(const std::function<void()>& write, const std::string& what = {});

signals:
    // The user entered a one-line field.
    void fieldEntered(const QString& name);
    // The user chose an item, option or row; the store already holds it.
    void indexChosen(const QString& name);
    // The user clicked a caption (some captions act as their switch's label).
    void captionClicked(const QString& name);
    // A setting's control was replaced by another (a code editor came in
    // place of its stand-in view); `control` gives the new one.
    void replaced(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* make(Setting& s);
    // Names the control after its setting and gives it the setting's hint.
    static void dress(QWidget* w, const Setting& s);
    CodeEditor* makeEditor(Setting& s);
    void swapInEditor(Setting& s, CodeEditorView* view);
    void show(Setting& s, Change what);
    // The items of the choice lists: one model per distinct list, shared by
    // every choice that shows it (the button choices all show one list),
    // and one model of the colour table with its swatches.
    void showItems(QComboBox* box, const QStringList& items, int index);
    QStringListModel* sharedItems(const QStringList& items);
    void releaseItems(QStringListModel* list);
    QStandardItemModel* colourItems();

    static constexpr int kEditorHeight = 160;

    Store& store_;
    MessageSink& messages_;
    int listener_ = 0;
    std::unordered_map<const Setting*, QWidget*> controls_;
    struct SharedItems {
        QStringListModel* model = nullptr;
        int users = 0;
    };
    std::map<QStringList, SharedItems> sharedItems_;
    QStandardItemModel* colourItems_ = nullptr;
};

// Captions follow the designer's notation, which Qt shares for buttons, tabs
// and group boxes: "&&" shows one ampersand and a single '&' marks a shortcut.
// Plain labels and painted captions need the marks taken out.
QString mnemonicText(const std::string& caption);
QString plainText(const std::string& caption);

// The name of what a button does, for the undo entry: its caption, or for a
// button of one or two letters ("S", "L") its hint.
std::string stepName(const QAbstractButton* button);

} // namespace brackwell::gui
