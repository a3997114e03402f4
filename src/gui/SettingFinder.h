#pragma once
#include "model/SettingSearch.h"

#include <QLineEdit>
#include <QStringList>

#include <optional>

class QCompleter;
class QStandardItemModel;

namespace brackwell::gui {

// The search field above the tabs: typing part of a caption, a mod's name or
// number, or a setting's name lists the settings that match, each with its
// place; choosing one (a click, or Enter for the highlighted one, at first
// the best) asks the window to show that setting.
class SettingFinder : public QLineEdit {
    Q_OBJECT
public:
    explicit SettingFinder(QWidget* parent = nullptr);

    // The names of the settings listed for the text in the field, in order.
    QStringList listed() const;
    QCompleter* completer() const { return completer_; }
    // Chooses the listed setting at that row, as a click on it does.
    void choose(int row);

signals:
    void settingChosen(const QString& name);

private:
    void list(const QString& text);

    std::optional<SettingSearch> search_;  // made at the first search
    QStandardItemModel* matches_ = nullptr;
    QCompleter* completer_ = nullptr;
};

} // namespace brackwell::gui
