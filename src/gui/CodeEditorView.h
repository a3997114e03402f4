#pragma once
#include <QFrame>
#include <QStringList>

class QPainter;

namespace brackwell::gui {

// What a code editor shows until the player first uses it: its lines and
// line numbers drawn in the editor's font, with nothing of an editor behind
// them. A page holds many editors that are mostly looked at, and a full
// editor is heavy, so each one stands here until it is wanted: focused,
// clicked, or wheeled over text longer than it shows. It then asks for the
// editor (`wanted`) and hands it the event that wanted it.
class CodeEditorView : public QFrame {
    Q_OBJECT
public:
    explicit CodeEditorView(QWidget* parent = nullptr);

    const QStringList& lines() const { return lines_; }
    void setLines(const QStringList& lines);

    // Puts the editor in this view's place: in its layout, at its place in
    // the order of Tab, shown as it was; the view hides and leaves soon
    // after (it may be handling the event that wanted the editor).
    void handOver(QWidget* editor);

    QSize sizeHint() const override { return {256, 192}; }  // an editor's, so that pages keep their look

signals:
    void wanted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Asks for the editor; the editor's viewport, or null when none came.
    QWidget* want();
    int marginWidth() const;
    void drawLine(QPainter& painter, const QRect& row, const QString& line, bool& inComment) const;

    QStringList lines_;
    QWidget* editor_ = nullptr;
};

} // namespace brackwell::gui
