/*
 * Makes the widget for a setting by its kind and keeps the two in step. create builds the widget,
 * names it, enters it in controls_ and fills it; after that the user's edits go through guarded
 * into the store, and the listener set in the constructor brings the store's changes back through
 * show. Since show writes to the same widgets that report edits, lists, choices and multi-line
 * texts have their signals blocked while they are filled. A code text starts as a view and gets
 * its editor when first used.
 */
#include "SettingControls.h"

#include "CodeEditor.h"
#include "CodeEditorView.h"
#include "Dialogs.h"
#include "LedSwitch.h"
#include "base/Errors.h"
#include "description/Colours.h"
#include "description/ControlLayout.h"
#include "description/FieldForm.h"
#include "description/SettingLabels.h"

#include <algorithm>

#include <QAbstractScrollArea>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWheelEvent>

namespace brackwell::gui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QStringList toQt(const std::vector<std::string>& items)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& s : items)
        out << qs(s);
    return out;
}

std::vector<std::string> fromQt(const QStringList& items)
{
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(items.size()));
    for (const QString& s : items)
        out.push_back(s.toStdString());
    return out;
}

// An empty edit gives no lines, where split alone would give one empty line. A newline at the end
// does count: "a\n" gives "a" and an empty line.
QStringList plainLines(const QPlainTextEdit* edit)
{
    const QString all = edit->toPlainText();
    return all.isEmpty() ? QStringList() : all.split(QLatin1Char('\n'));
}

QIcon swatch(const char* colour)
{
    QPixmap pm(16, 16);
    pm.fill(QColor(QString::fromLatin1(colour)));
    QPainter p(&pm);
    p.setPen(Qt::black);
    // A rectangle of 15 by 15 drawn with a one-pixel pen covers 16 by 16, so the border lies on
    // the pixmap's outermost pixels.
    p.drawRect(0, 0, 15, 15);
    return QIcon(pm);
}

// Rebuilds the rows only when a text or the count differs, then makes `current` the one selected
// row. The signals are blocked because currentRowChanged would write the row back to the store.
void fillList(QListWidget* list, const QStringList& items, int current)
{
    const QSignalBlocker block(list);
    bool same = list->count() == items.size();
    for (int i = 0; same && i < items.size(); ++i)
        same = list->item(i)->text() == items[i];
    if (!same) {
        list->clear();
        list->addItems(items);
    }
    if (current >= 0 && current < list->count()) {
        list->setCurrentRow(current, QItemSelectionModel::ClearAndSelect);
    } else {
        // Clearing the selection leaves the current row in place, so that is taken away
        // separately. This branch serves -1 as well as an index past the end, such as 3 in a list
        // of 3.
        list->clearSelection();
        list->setCurrentRow(-1);
    }
}

// A choice that the mouse wheel changes only while it has the keyboard
// focus; otherwise the wheel goes on to the page around it, which scrolls.
// The wheel does not give it the focus either.
// Its width does not follow its items: the panel's column gives it room for
// the usual identifiers, as for a text field.
class ChoiceBox : public QComboBox {
public:
    explicit ChoiceBox(bool withIcons) : withIcons_(withIcons) { setFocusPolicy(Qt::StrongFocus); }

    // Worked out here rather than by the box's size policies, which make the
    // box's pop-up list long before it is ever opened.
    QSize sizeHint() const override
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QFontMetrics metrics = fontMetrics();
        // With an X 9 pixels wide the text gets 72; an icon of 16 adds its width and a gap of 4,
        // which makes 92 before the style adds its frame and arrow.
        QSize content(metrics.horizontalAdvance(QLatin1Char('X')) * kShownChars, metrics.height());
        if (withIcons_)
            content = QSize(content.width() + iconSize().width() + 4, std::max(content.height(), iconSize().height()));
        return style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, this);
    }
    // The same as the hint, so that a layout does not squeeze the box below its eight characters.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        if (hasFocus()) {
            QComboBox::wheelEvent(event);
            return;
        }
        for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(up);
            if (!area)
                continue;
            // The position is worked out anew for the viewport, since the event's own is relative
            // to this box; the deltas and the phase go on unchanged.
            const QPointF at = area->viewport()->mapFromGlobal(event->globalPosition());
            QWheelEvent toPage(at, event->globalPosition(), event->pixelDelta(), event->angleDelta(), event->buttons(),
                               event->modifiers(), event->phase(), event->inverted(), event->source());
            // sendEvent delivers before it returns, so the event may live on the stack.
            QCoreApplication::sendEvent(area->viewport(), &toPage);
            break;
        }
        event->accept();  // the page has had it
    }

private:
    static constexpr int kShownChars = 8;
    bool withIcons_;
};

// The width of a field that shows the whole of `text`: the text, the room
// the field keeps either side of it, and its frame.
int widthShowing(QLineEdit* edit, const QString& text)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    // initFrom sets nothing that belongs to frames, so the line width is filled in here for the
    // style to add around the text.
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    constexpr int kTextRoom = 2 * 2 + 2;  // the field's margins either side, and the cursor
    // A text 80 pixels wide asks for 86 here, before the frame.
    const QSize content(edit->fontMetrics().horizontalAdvance(text) + kTextRoom, edit->fontMetrics().height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, edit).width();
}

// An option of a group: every arrow key moves the choice to the option
// before or after it, whether the options stand in a row or in columns.
class OptionButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = event->key() == Qt::Key_Up || event->key() == Qt::Key_Left     ? -1
                         : event->key() == Qt::Key_Down || event->key() == Qt::Key_Right ? 1
                                                                                         : 0;
        // Other keys, and arrows with a modifier, keep the radio button's own handling.
        if (step == 0 || !group() || event->modifiers() != Qt::NoModifier) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        // The ids are the options' places in the list, as make gives them: Down on option 2 asks
        // for 3. Past either end there is no button, and the key is still accepted, so it does not
        // travel on to the parent.
        if (QAbstractButton* next = group()->button(group()->id(this) + step)) {
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            // A click rather than setChecked, because the group's idClicked is what takes the
            // choice to the store.
            next->click();
        }
        event->accept();
    }
};

} // namespace

// Leaves the caption as written, so that an & in it marks the mnemonic in widgets that read one.
QString mnemonicText(const std::string& caption) { return qs(caption); }

QString plainText(const std::string& caption) { return qs(plainCaption(caption)); }

SettingControls::SettingControls(Store& store, MessageSink& messages, QObject* parent)
    : QObject(parent), store_(store), messages_(messages)
{
    listener_ = store_.listen([this](Setting& s, Change what) { show(s, what); });
}

// The listener holds this object's address; left in the store, it would be called on a destroyed
// object at the next change.
SettingControls::~SettingControls() { store_.unlisten(listener_); }

// One model for all colour choices, made for the first of them, so the swatches are drawn once. It
// belongs to this object and is not counted like the lists of sharedItems.
QStandardItemModel* SettingControls::colourItems()
{
    if (!colourItems_) {
        colourItems_ = new QStandardItemModel(this);
        for (const Colour& c : colourTable())
            colourItems_->appendRow(new QStandardItem(swatch(c.swatch), QString::fromLatin1(c.name)));
    }
    return colourItems_;
}

// Boxes with equal items share one model. The lookup makes an entry for a list not met before,
// whose model is then created. Every call counts one user and needs one releaseItems to match it,
// or the model stays as long as this object does.
QStringListModel* SettingControls::sharedItems(const QStringList& items)
{
    SharedItems& shared = sharedItems_[items];
    if (!shared.model)
        shared.model = new QStringListModel(items, this);
    ++shared.users;
    return shared.model;
}

// The strings of the model are the key it was entered under, so a shared model must not be edited
// in place. The count goes down only after the entry proves to hold this very model: with two
// users the first release leaves it standing and the second removes it.
void SettingControls::releaseItems(QStringListModel* list)
{
    auto it = sharedItems_.find(list->stringList());
    if (it != sharedItems_.end() && it->second.model == list && --it->second.users == 0) {
        sharedItems_.erase(it);
        list->deleteLater();  // the box that left it may still be telling its views
    }
}

void SettingControls::showItems(QComboBox* box, const QStringList& items, int index)
{
    const QSignalBlocker block(box);
    // the box's first model is its own, which it deletes when given another
    auto* shown = qobject_cast<QStringListModel*>(box->model());
    // `shown` is null for a new box, whose own model is no string list; there is then nothing to
    // release.
    if (!shown || shown->stringList() != items) {
        // The new model is set before the old one is released, so the box does not still show a
        // list that is being dropped.
        box->setModel(sharedItems(items));
        if (shown)
            releaseItems(shown);
    }
    // An index past the end shows no choice: 3 with three items becomes -1.
    box->setCurrentIndex(index < items.size() ? index : -1);
}


// Gives the caption without its & and with runs of spaces made one, or the tooltip when two
// characters or fewer are left. "&Add  item" gives "Add item"; a button "+" gives its tooltip.
std::string stepName(const QAbstractButton* button)
{
    const QString caption = QString(button->text()).remove(QLatin1Char('&')).simplified();
    return (caption.size() <= 2 ? button->toolTip().simplified() : caption).toStdString();
}

// Runs a write to the store within one ChangeStep and turns a UserError into a message. The
// store's setters are called through here because Qt does not support exceptions thrown out of a
// slot; errors of another type still pass. The step lasts until the return, so it covers the
// message as well.
void SettingControls::guarded(const std::function<void()>& write, const std::string& what)
{
    const ChangeStep step(store_, what);
    try {
        write();
    } catch (const UserError& e) {
        messages_.error(QString::fromUtf8(e.what()));
    }
}

bool SettingControls::showsOwnCaption(Kind kind)
{
    // make puts the caption into the widget itself for these two kinds; a new kind that does so
    // belongs here too.
    return kind == Kind::Switch || kind == Kind::OptionGroup;
}

bool SettingControls::isLarge(Kind kind)
{
    return kind == Kind::CodeText || kind == Kind::PlainText || kind == Kind::ItemList ||
           kind == Kind::PlainList || kind == Kind::OptionGroup;
}

bool SettingControls::isWide(const Setting& s)
{
    return takesFullWidth(s.kind(), s.items());
}

// Only looks the widget up, so a code text may still be its view; inUse puts the editor in first.
// Null means an unknown name or a setting without a widget.
QWidget* SettingControls::control(std::string_view name) const
{
    const Setting* s = store_.find(name);
    if (!s)
        return nullptr;
    auto it = controls_.find(s);
    return it == controls_.end() ? nullptr : it->second;
}

QWidget* SettingControls::create(Setting& s)
{
    QWidget* w = make(s);
    dress(w, s);
    // Entered before show, which finds the widget here and does nothing for a setting that has
    // none.
    controls_[&s] = w;
    show(s, Change::Items);
    return w;
}

void SettingControls::dress(QWidget* w, const Setting& s)
{
    // eventFilter sends this name out as the setting's own, so it must not be changed later.
    w->setObjectName(qs(s.name()));
    // a caption reads as its text, as it names the controls of its row
    if (s.kind() != Kind::Caption)
        w->setAccessibleName(qs(settingTitle(s.def())));
    const QString hint = qs(s.def().hint);
    if (!hint.isEmpty()) {
        w->setToolTip(hint);
        w->setStatusTip(hint);
    }
}

// Forgets the widget without deleting it, after which show passes the setting over. Call it while
// the widget still lives, since a combo box is asked for its model so that the shared list loses a
// user. A colour choice has a model of another type and gives nothing back.
void SettingControls::release(const Setting& s)
{
    auto it = controls_.find(&s);
    if (it == controls_.end())
        return;
    if (auto* box = qobject_cast<QComboBox*>(it->second))
        if (auto* shared = qobject_cast<QStringListModel*>(box->model()))
            releaseItems(shared);
    controls_.erase(it);
}

QWidget* SettingControls::inUse(std::string_view name)
{
    Setting* s = store_.find(name);
    if (!s)
        return nullptr;
    auto it = controls_.find(s);
    if (it == controls_.end())
        return nullptr;
    if (auto* view = qobject_cast<CodeEditorView*>(it->second))
        swapInEditor(*s, view);
    // swapInEditor writes over the same entry, which leaves the iterator valid, so this is now the
    // editor and no longer the view.
    return it->second;
}

// The order matters: the editor is entered before show, so that show fills it and not the view,
// and it is filled before the view hands over to it. `replaced` goes out last, when control
// already returns the editor.
void SettingControls::swapInEditor(Setting& s, CodeEditorView* view)
{
    CodeEditor* editor = makeEditor(s);
    dress(editor, s);
    controls_[&s] = editor;
    show(s, Change::Items);
    view->handOver(editor);
    emit replaced(QString::fromStdString(s.name()));
}

CodeEditor* SettingControls::makeEditor(Setting& s)
{
    Setting* setting = &s;
    auto* editor = new CodeEditor;
    editor->setMinimumHeight(kEditorHeight);
    editor->installEventFilter(this);
    connect(editor, &CodeEditor::textChanged, this, [this, setting, editor] {
        // Told before each write, so that the changes typed during one stay in the editor belong
        // together until eventFilter calls editDone on FocusOut.
        store_.editing(*setting);
        guarded([&] { store_.setItems(*setting, fromQt(editor->lines())); });
    });
    return editor;
}

QWidget* SettingControls::make(Setting& s)
{
    // The handlers below keep this address, and controls_ uses it as its key, so the setting must
    // not move while its widget is in use.
    Setting* setting = &s;
    switch (s.kind()) {
    case Kind::Switch: {
        auto* led = new LedSwitch(plainText(s.def().caption));
        // The click carries no new state: the store works it out, and show then sets the switch
        // from it.
        connect(led, &LedSwitch::clicked, this, [this, setting] { guarded([&] { store_.click(*setting); }); });
        return led;
    }
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField: {
        auto* edit = new QLineEdit;
        edit->installEventFilter(this);
        if (s.kind() == Kind::NameField)
            edit->setMinimumWidth(widthShowing(edit, qs(s.def().text)));  // a role symbol shows whole
        // textEdited comes from the user's typing and not from setText, so show can fill the field
        // without its text returning as an edit.
        connect(edit, &QLineEdit::textEdited, this, [this, setting](const QString& text) {
            store_.editing(*setting);
            guarded([&] { store_.setText(*setting, text.toStdString()); });
        });
        return edit;
    }
    case Kind::ChoiceList:
    case Kind::PlainChoice:
    case Kind::ColourChoice: {
        auto* box = new ChoiceBox(s.kind() == Kind::ColourChoice);
        if (s.kind() == Kind::ColourChoice)
            box->setModel(colourItems());
        // activated comes from the user's pick alone, while currentIndexChanged would also answer
        // to changes made by code.
        connect(box, &QComboBox::activated, this, [this, setting](int index) {
            const ChangeStep step(store_);  // with what follows the choice
            guarded([&] { store_.setIndex(*setting, index); });
            // Sent even when guarded has caught an error, so a receiver should take the index in
            // force from the store.
            emit indexChosen(QString::fromStdString(setting->name()));
        });
        return box;
    }
    case Kind::OptionGroup: {
        auto* group = new QGroupBox(mnemonicText(s.def().caption));
        auto* layout = new QGridLayout(group);
        layout->setContentsMargins(6, 2, 6, 2);
        // A child of the box, which is how show finds it again with findChild.
        auto* buttons = new QButtonGroup(group);
        // The buttons are made from the items as they stand now; show moves the choice among them
        // but does not rebuild them.
        const int count = static_cast<int>(s.items().size());
        const int rows = optionRows(s.items());
        const bool oneRow = rows == 1;
        for (int n = 0; n < count; ++n) {
            auto* radio = new OptionButton(mnemonicText(s.items()[static_cast<size_t>(n)]));
            // The id is the item's index; the store's index, show and the arrow keys of
            // OptionButton all rely on that.
            buttons->addButton(radio, n);
            // Options fill column after column: with 2 rows, option 3 goes to row 1 of column 1,
            // below option 2.
            layout->addWidget(radio, oneRow ? 0 : n % rows, oneRow ? n : n / rows);
        }
        connect(buttons, &QButtonGroup::idClicked, this, [this, setting](int index) {
            const ChangeStep step(store_);
            guarded([&] { store_.setIndex(*setting, index); });
            emit indexChosen(QString::fromStdString(setting->name()));
        });
        return group;
    }
    case Kind::CodeText: {
        // the editor itself comes when the player first uses it
        auto* view = new CodeEditorView;
        view->setMinimumHeight(kEditorHeight);
        // The swap starts here when the view asks for it, or from inUse when code wants the widget
        // to work with.
        connect(view, &CodeEditorView::wanted, this, [this, setting, view] { swapInEditor(*setting, view); });
        return view;
    }
    case Kind::PlainText: {
        auto* edit = new QPlainTextEdit;
        edit->setTabChangesFocus(true);  // Tab moves on, as everywhere in the window
        edit->setMinimumHeight(120);
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setFont(QFont(QStringLiteral("Monospace")));
        edit->installEventFilter(this);
        // Unlike a line edit's textEdited, this also fires when the text is set by code, which is
        // why show blocks the signals around setPlainText.
        connect(edit, &QPlainTextEdit::textChanged, this, [this, setting, edit] {
            store_.editing(*setting);
            guarded([&] { store_.setItems(*setting, fromQt(plainLines(edit))); });
        });
        return edit;
    }
    case Kind::ItemList:
    case Kind::PlainList: {
        auto* list = new QListWidget;
        list->setMinimumHeight(60);
        if (s.kind() == Kind::PlainList)
            list->setMaximumHeight(120);  // tables to look at, not to work in
        list->setSelectionMode(s.kind() == Kind::ItemList ? QAbstractItemView::ExtendedSelection
                                                          : QAbstractItemView::SingleSelection);
        // Fires for changes made by code as well, hence the block in fillList. A list left without
        // a current row reports -1, which is passed on as it is.
        connect(list, &QListWidget::currentRowChanged, this, [this, setting](int row) {
            const ChangeStep step(store_);
            guarded([&] { store_.setIndex(*setting, row); });
            emit indexChosen(QString::fromStdString(setting->name()));
        });
        return list;
    }
    case Kind::Caption: {
        auto* label = new QLabel;
        // A label has no signal for a plain click; the filter makes captionClicked from the mouse
        // release.
        label->installEventFilter(this);
        return label;
    }
    }
    // Reached by a kind without a case above, so that create still has a widget to name and enter.
    return new QWidget;
}

namespace {

// A field whose text the script could not use gets a red frame and a hint
// that says what it needs; the text stays as the user typed it.
void markFieldForm(QLineEdit* edit, const Setting& s)
{
    const std::string problem = fieldFormProblem(s.def(), s.text());
    // A property never set reads as false, so a new field counts as unmarked.
    const bool marked = edit->property("formProblem").toBool();
    // True when the mark already agrees with the text, either no problem and no mark or both
    // present; the style sheet is then not set again at every key typed.
    if (problem.empty() == !marked)
        return;
    const QString hint = qs(s.def().hint);
    edit->setProperty("formProblem", !problem.empty());
    if (problem.empty()) {
        edit->setStyleSheet({});
        edit->setToolTip(hint);
        return;
    }
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d03030; }"));
    const QString need = qs("The script needs " + problem + " here.");
    edit->setToolTip(hint.isEmpty() ? need : need + QLatin1Char('\n') + hint);
}

} // namespace

// Brings one widget in line with its setting, for the store's listener and for the first fill in
// create and swapInEditor. The static casts rest on make having chosen the widget by the same
// kind, so the two switches have to change together.
void SettingControls::show(Setting& s, Change what)
{
    auto it = controls_.find(&s);
    if (it == controls_.end())
        return;
    QWidget* w = it->second;
    switch (s.kind()) {
    case Kind::Switch:
        static_cast<LedSwitch*>(w)->setOn(s.on());
        break;
    case Kind::TextField:
    case Kind::PlainField:
    case Kind::NameField: {
        auto* edit = static_cast<QLineEdit*>(w);
        // A text just typed comes back here through the listener; setting it again would move the
        // cursor to the end in the middle of typing.
        if (edit->text() != qs(s.text()))
            edit->setText(qs(s.text()));
        markFieldForm(edit, s);
        break;
    }
    case Kind::ChoiceList:
    case Kind::PlainChoice: {
        auto* box = static_cast<QComboBox*>(w);
        // A change of index alone keeps the items, unless their number differs from the box's, in
        // which case the index would not fit the list shown.
        if (what == Change::Items || box->count() != static_cast<int>(s.items().size()))
            showItems(box, toQt(s.items()), s.index());
        else {
            const QSignalBlocker block(box);
            box->setCurrentIndex(s.index() < box->count() ? s.index() : -1);
        }
        break;
    }
    case Kind::ColourChoice: {
        auto* box = static_cast<QComboBox*>(w);
        const QSignalBlocker block(box);
        box->setCurrentIndex(s.index() < box->count() ? s.index() : -1);
        break;
    }
    case Kind::OptionGroup: {
        auto* buttons = w->findChild<QButtonGroup*>();
        if (!buttons)
            break;
        // one radio button may be on, or none
        buttons->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so an index of -1 could
        // not be shown. setChecked raises no idClicked, so nothing goes back to the store.
        for (QAbstractButton* b : buttons->buttons())
            b->setChecked(buttons->id(b) == s.index());
        buttons->setExclusive(true);
        // Tab enters the group at the chosen option (the first when none
        // is), where the arrows move the choice; Space on another one would
        // change it unasked.
        const int entry = s.index() >= 0 && buttons->button(s.index()) ? s.index() : 0;
        // With index 2, Tab stops at button 2 alone; the others still take a click, and the arrow
        // keys reach them through setFocus, which needs no policy.
        for (QAbstractButton* b : buttons->buttons())
            b->setFocusPolicy(buttons->id(b) == entry ? Qt::StrongFocus : Qt::ClickFocus);
        break;
    }
    case Kind::CodeText: {
        const QStringList lines = toQt(s.lines());
        // This kind has two widgets in turn, so the type is asked first; what is not a view is the
        // editor that swapInEditor entered, which the cast below relies on.
        if (auto* view = qobject_cast<CodeEditorView*>(w)) {
            view->setLines(lines);
            break;
        }
        auto* editor = static_cast<CodeEditor*>(w);
        if (editor->lines() != lines) {
            const QSignalBlocker block(editor);
            editor->setLines(lines);
        }
        break;
    }
    case Kind::PlainText: {
        auto* edit = static_cast<QPlainTextEdit*>(w);
        const QStringList lines = toQt(s.lines());
        // Equal lines are left alone, because setPlainText puts the cursor back at the start and
        // drops the edit's undo history.
        if (plainLines(edit) != lines) {
            const QSignalBlocker block(edit);
            edit->setPlainText(lines.join(QLatin1Char('\n')));
        }
        break;
    }
    case Kind::ItemList:
    case Kind::PlainList:
        fillList(static_cast<QListWidget*>(w), toQt(s.items()), s.index());
        break;
    case Kind::Caption: {
        QString text = plainText(s.text());
        // The unit needs a text to follow: "12" with the unit "ms" reads "12 ms", while an empty
        // text stays empty.
        if (!text.isEmpty() && !s.def().unit.empty())
            text += QLatin1Char(' ') + qs(s.def().unit);
        static_cast<QLabel*>(w)->setText(text);
        break;
    }
    }
}

namespace {

// The platform's undo and redo keys may be others, so three fixed ones are tested beside them:
// Ctrl+Y counts even where the platform's redo is Ctrl+Shift+Z.
bool isUndoKey(const QKeyEvent* key)
{
    const QKeySequence pressed(key->keyCombination());
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Z) || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

} // namespace

bool SettingControls::eventFilter(QObject* watched, QEvent* event)
{
    // A field's undo keys go to the window's undo, which takes back the
    // field's whole edit; a code editor keeps them for its own.
    const bool field = qobject_cast<QLineEdit*>(watched) || qobject_cast<QPlainTextEdit*>(watched);
    // Qt offers a key to the focused widget as ShortcutOverride before it looks for a shortcut,
    // and a text field would claim undo for itself. Returning true keeps the event from the field,
    // and ignoring it leaves the key to the shortcut.
    if (field && event->type() == QEvent::ShortcutOverride && isUndoKey(static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    // Leaving a field or an editor ends the step of its typing.
    if (event->type() == QEvent::FocusOut)
        store_.editDone();
    if (event->type() == QEvent::FocusIn && (qobject_cast<QLineEdit*>(watched) || qobject_cast<QLabel*>(watched)))
        emit fieldEntered(watched->objectName());
    if (event->type() == QEvent::MouseButtonRelease && qobject_cast<QLabel*>(watched))
        emit captionClicked(watched->objectName());
    // The focus and mouse events above are only watched; they go on to the widget as usual.
    return QObject::eventFilter(watched, event);
}

} // namespace brackwell::gui
