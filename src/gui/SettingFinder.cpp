#include "SettingFinder.h"

#include "description/Description.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QStandardItemModel>

#include <algorithm>

namespace brackwell::gui {

namespace {

constexpr int kNameRole = Qt::UserRole + 1;
constexpr int kListWidth = 560;  // room for a caption and its place

} // namespace

SettingFinder::SettingFinder(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("SettingFinder"));
    setPlaceholderText(QString::fromLatin1(kSearchPlaceholder));
    setAccessibleName(QString::fromLatin1(kSearchName));
    const QString hint = QString::fromLatin1(kSearchHint);
    setToolTip(hint);
    setStatusTip(hint);

    matches_ = new QStandardItemModel(this);
    completer_ = new QCompleter(matches_, this);
    completer_->setWidget(this);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(14);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { choose(index.row()); });
    connect(this, &QLineEdit::textEdited, this, &SettingFinder::list);
    // While the list shows, Enter takes its chosen row (the first unless the
    // arrows moved); with the list closed, Enter takes the first match.
    connect(this, &QLineEdit::returnPressed, this, [this] {
        if (!completer_->popup()->isVisible())
            choose(0);
    });
}

void SettingFinder::list(const QString& text)
{
    matches_->clear();
    if (!search_) {
        // Made at the first search, not at every start: the search's table
        // and the clear button's icon.
        search_.emplace(settingsDescription());
        if (extend_)
            extend_(*search_);
        setClearButtonEnabled(true);
    }
    listed_ = search_->find(text.toStdString());
    if (listed_.empty() && !text.trimmed().isEmpty()) {
        // said where the matches would be, as a row that cannot be chosen
        auto* none = new QStandardItem(QString::fromStdString(nothingFoundText(text.toStdString())));
        none->setFlags(Qt::NoItemFlags);
        matches_->appendRow(none);
    }
    for (const SettingMatch& m : listed_) {
        const std::string kind = m.found == Found::Tab ? " (tab)" : m.found == Found::Button ? " (button)" : "";
        auto* row = new QStandardItem(QString::fromStdString(m.caption + kind + "  -  " + m.place));
        // a tab by its caption: "tab:8 SPECIAL MODS"
        row->setData(QString::fromStdString(m.found == Found::Tab ? "tab:" + m.caption : m.name), kNameRole);
        row->setToolTip(QString::fromStdString(m.hint));
        matches_->appendRow(row);
    }
    if (matches_->rowCount() == 0) {
        completer_->popup()->hide();
        return;
    }
    completer_->complete(listPlace());
    if (!listed_.empty())
        completer_->popup()->setCurrentIndex(matches_->index(0, 0));
}

QRect SettingFinder::listPlace() const
{
    // As wide as a caption and its place need, under the field, and within
    // the window: from the field's left edge, or moved left to the window's
    // right edge.
    const int left = mapFrom(window(), QPoint(0, 0)).x();
    const int right = mapFrom(window(), QPoint(window()->width(), 0)).x();
    const int listWidth = std::min(std::max(width(), kListWidth), right - left);
    const int x = std::max(left, std::min(0, right - listWidth));
    return {x, 0, listWidth, height()};
}

QStringList SettingFinder::listed() const
{
    QStringList names;
    for (int r = 0; r < matches_->rowCount(); ++r)
        if (matches_->item(r)->isEnabled())
            names << matches_->item(r)->data(kNameRole).toString();
    return names;
}

void SettingFinder::choose(int row)
{
    if (row < 0 || row >= static_cast<int>(listed_.size()))
        return;
    completer_->popup()->hide();
    const SettingMatch match = listed_.at(static_cast<size_t>(row));
    if (match.found == Found::Setting)
        emit settingChosen(QString::fromStdString(match.name));
    else
        emit found(match);
}

} // namespace brackwell::gui
