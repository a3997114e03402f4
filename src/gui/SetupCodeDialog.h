#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace brackwell::gui {

// What a setup code would do, told while it is typed or pasted.
struct SetupCodeReading {
    bool applicable = false;
    QString text;  // what it changes, or why it is refused
};
using SetupCodeReader = std::function<SetupCodeReading(const QString& code)>;

// Asks for a setup code and whether to apply it. The window talks to this
// interface so that tests can answer instead of a dialog.
class SetupCodePrompt {
public:
    virtual ~SetupCodePrompt() = default;
    // Shows a field holding `pasted` and what `read` tells of the text in it
    // as it changes; returns the code the user chose to apply, or an empty
    // text when the user declined.
    virtual QString ask(const QString& pasted, const SetupCodeReader& read) = 0;
};

// The real dialog, owned by a parent window: the field, what the code
// changes under it, and "Apply" while the code can be applied.
class SetupCodeDialog : public SetupCodePrompt {
public:
    explicit SetupCodeDialog(QWidget* parent) : parent_(parent) {}
    QString ask(const QString& pasted, const SetupCodeReader& read) override;

private:
    QWidget* parent_;
};

} // namespace brackwell::gui
