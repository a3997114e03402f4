#pragma once
#include <Qsci/qsciscintilla.h>

namespace brackwell::gui {

// A script editor: Vantic colouring, line numbers, a fixed-width font.
class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    QStringList lines() const;
    void setLines(const QStringList& lines);
};

} // namespace brackwell::gui
