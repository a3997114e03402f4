#pragma once
#include <QLayout>
#include <QList>

namespace brackwell::gui {

// Lays panels out in as many columns as the width allows, but no more than
// there are panels, each panel going to the shortest column so the page stays
// compact. A wide panel spans all columns below everything before it; a wide
// panel that comes last also takes the height left over, so a lone editor
// fills its page.
class PanelFlowLayout : public QLayout {
public:
    explicit PanelFlowLayout(QWidget* parent = nullptr);
    ~PanelFlowLayout() override;

    void addPanel(QWidget* panel, bool wide);

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void invalidate() override;

private:
    // A panel with the sizes measured of it since the panels last changed:
    // a panel's item measures its panel afresh each time it is asked.
    struct Entry {
        Entry(QLayoutItem* panel, bool wideAcross) : item(panel), wide(wideAcross) {}

        QLayoutItem* item;
        bool wide;
        mutable QSize hint;   // invalid until measured
        mutable QSize least;  // invalid until measured
        mutable int heightWidth = -1;
        mutable int height = 0;

        QSize sizeHint() const;
        QSize minimumSize() const;
        // Its height at `width`, never below its least.
        int heightAt(int width) const;
        void forget() const;
    };
    int columnWidth() const;
    int arrange(const QRect& rect, bool apply) const;

    QList<Entry> items_;
    // Qt asks for the same sizes many times while it lays a page out; they
    // hold until the panels change, which invalidates them, as Qt's own
    // layouts keep theirs.
    mutable int columnWidth_ = -1;
    mutable int heightWidth_ = -1;
    mutable int height_ = 0;
};

} // namespace brackwell::gui
