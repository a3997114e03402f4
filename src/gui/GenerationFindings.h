#pragma once
#include "generator/ScriptFindings.h"

#include <vector>

class QWidget;

namespace brackwell::gui {

// What the user decides about a script the check refuses.
struct FindingsAnswer {
    enum Action { Close, GoTo, CopyAnyway };
    Action action = Close;
    int finding = -1;  // with GoTo: the finding to go to
};

// Shows the findings of a generated script and asks what to do. The window
// talks to this interface so that tests can answer instead of a dialog.
class FindingsPrompt {
public:
    virtual ~FindingsPrompt() = default;
    virtual FindingsAnswer ask(const std::vector<Finding>& findings) = 0;
};

// The real dialog: the findings in a list, "Go to" (or a double click) for
// the selected one, "Copy anyway" and "Close".
class FindingsDialog : public FindingsPrompt {
public:
    explicit FindingsDialog(QWidget* parent) : parent_(parent) {}
    FindingsAnswer ask(const std::vector<Finding>& findings) override;

private:
    QWidget* parent_;
};

// Puts the cursor of a code editor or text box at a line and column (from 1)
// and scrolls it there; other controls are left as they are.
void showLine(QWidget* control, int line, int column);

} // namespace brackwell::gui
