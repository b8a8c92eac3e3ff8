#pragma once

// One cell of the table window, Elements(i): a label that paints its own back and
// fore colour inside a single one-pixel border, shows its caption as plain text,
// and reports the pointer as semantic signals carrying its index. The current cell
// (the one the keyboard moves from) also shows a dotted frame inside its border, in
// black or white, whichever stands out on its back colour; its colours stay as set.

#include <QColor>
#include <QLabel>

namespace fj {

class CellLabel : public QLabel {
    Q_OBJECT
public:
    CellLabel(int index, QWidget *parent);

    int index() const { return m_index; }

    void setColors(const QColor &back, const QColor &fore);
    QColor backColor() const { return m_back; }
    QColor foreColor() const { return m_fore; }

    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    // The scale the cell's box is laid out at: caption, border and frame grow with it.
    void setScale(double scale);
    // The editor's marks, drawn by the table's look over the stored colours: one of
    // several selected cells, and a cell whose record is hidden.
    void setMarks(bool selected, bool hiddenMark);
    bool isMarkedSelected() const { return m_selected; }
    bool isMarkedHidden() const { return m_hiddenMark; }

signals:
    // The pointer entered or moved over the cell while it is visible and enabled.
    void hovered(int index);
    // The left button was pressed and released over the cell.
    void clicked(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void reportHover();

    int m_index;
    QColor m_back;
    QColor m_fore;
    bool m_pressed = false;
    bool m_current = false;
    double m_scale = 1;
    bool m_selected = false;
    bool m_hiddenMark = false;
};

}  // namespace fj
