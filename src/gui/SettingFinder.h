#pragma once
#include "store/SettingSearch.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QCompleter;
class QStandardItemModel;

namespace brackwell::gui {

// The search field above the tabs: typing part of a caption, a mod's name or
// number, a setting's name, a tab or a button lists what matches, each with
// its place, or says that nothing does; choosing one (a click, or Enter for
// the highlighted one, at first the best) asks the window to show it.
class SettingFinder : public QLineEdit {
    Q_OBJECT
public:
    explicit SettingFinder(QWidget* parent = nullptr);

    // The names of the settings and buttons listed for the text in the field,
    // in order; a tab as "tab:" and its caption.
    QStringList listed() const;
    QCompleter* completer() const { return completer_; }
    // Chooses the listed setting at that row, as a click on it does.
    void choose(int row);
    // Adds to the search what the window alone knows (its tabs, its own
    // buttons), when the search is made.
    void setExtension(std::function<void(SettingSearch&)> extend) { extend_ = std::move(extend); }

signals:
    void settingChosen(const QString& name);
    // A tab or a button was chosen.
    void found(const SettingMatch& match);

private:
    void list(const QString& text);
    // Where the list shows, in the field's coordinates.
    QRect listPlace() const;

    std::function<void(SettingSearch&)> extend_;
    std::optional<SettingSearch> search_;  // made at the first search
    std::vector<SettingMatch> listed_;     // the matches in the list
    QStandardItemModel* matches_ = nullptr;
    QCompleter* completer_ = nullptr;
};

} // namespace brackwell::gui
