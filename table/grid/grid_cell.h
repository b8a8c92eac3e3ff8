#pragma once

// One cell of the table window, Elements(i): what it shows (its caption as plain
// text, back and fore colour, the marks) and whether it is shown at all. A cell is no
// widget: the grid it belongs to paints every cell through the table's look and turns
// the pointer into requests (cell_grid.h). It is an object of its own so that it can
// be found by its name and read by assistive technology (grid_accessibility.h).

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

namespace fj {

class CellGrid;

class GridCell : public QObject {
    Q_OBJECT
public:
    GridCell(int index, CellGrid *grid);

    int index() const { return m_index; }
    CellGrid *grid() const;

    QString text() const { return m_text; }
    void setText(const QString &text);

    void setColors(const QColor &back, const QColor &fore);
    QColor backColor() const { return m_back; }
    QColor foreColor() const { return m_fore; }

    // The current cell (the one the keyboard moves from) also shows a dotted frame
    // inside its border, in black or white, whichever stands out on its back colour.
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    // The editor's marks, drawn by the table's look over the stored colours: one of
    // several selected cells, and a cell whose record is hidden.
    void setMarks(bool selected, bool hiddenMark);
    bool isMarkedSelected() const { return m_selected; }
    bool isMarkedHidden() const { return m_hiddenMark; }
    // The editor's warning that the caption is hard to read on the back colour.
    void setLowContrastMark(bool marked);
    bool isMarkedLowContrast() const { return m_lowContrast; }

    // A cell that is not shown is not drawn (the table's back colour shows through),
    // answers neither the pointer nor the keys, and is not in the accessible tree.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    // The cell's box in the grid, at the grid's present scale.
    QRect geometry() const;

    // What assistive technology reads for the cell; it hears of real changes only.
    // namedByPlace: the name is the cell's place (an empty cell), which its
    // description then does not repeat.
    void setAccessibleName(const QString &name, bool namedByPlace = false);
    QString accessibleName() const { return m_accessibleName; }
    bool namedByPlace() const { return m_namedByPlace; }
    // What is read after the cell's place (grid_accessibility.h).
    void setAccessibleDescription(const QString &notes);
    QString accessibleDescription() const { return m_notes; }

private:
    void repaint();

    int m_index;
    QString m_text;
    QColor m_back;
    QColor m_fore;
    QString m_accessibleName;
    QString m_notes;
    bool m_namedByPlace = false;
    bool m_current = false;
    bool m_selected = false;
    bool m_hiddenMark = false;
    bool m_lowContrast = false;
    bool m_shown = true;
};

}  // namespace fj
