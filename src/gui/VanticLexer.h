#pragma once
#include <Qsci/qscilexercustom.h>

namespace brackwell::gui {

// Colours Vantic script text in the editors by the classes of VanticTokens.
class VanticLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    explicit VanticLexer(QObject* parent = nullptr);

    const char* language() const override { return "Vantic"; }
    QString description(int style) const override;
    void styleText(int start, int end) override;

    QColor defaultColor(int style) const override;
    QFont defaultFont(int style) const override;
    QColor defaultPaper(int style) const override;
};

} // namespace brackwell::gui
