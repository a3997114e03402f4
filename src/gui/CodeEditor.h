#pragma once
#include <Qsci/qsciscintilla.h>

namespace brackwell::gui {

// A script editor: Vantic colouring, line numbers, a fixed-width font. Tab
// and Shift+Tab move the focus on, as in the rest of the window; Ctrl+] and
// Ctrl+[ indent and unindent the lines of the selection.
class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList& lines);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void indentSelection(bool in);
};

} // namespace brackwell::gui
