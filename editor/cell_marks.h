#pragma once

// The editor's marks on the table's cells, drawn over them without touching their
// colours: a frame around every selected cell, and hatching over every cell whose
// record is hidden (the editor shows hidden cells, and the viewer leaves them out).
// It lies over the cells and lets every pointer event through to them.

#include "element_document.h"

#include <QWidget>

#include <bitset>

namespace fj {

class TableWindow;

class CellMarks : public QWidget {
    Q_OBJECT
public:
    explicit CellMarks(TableWindow &table);

    using Cells = std::bitset<CellCount>;  // bit i - 1: cell i
    void setSelected(const Cells &cells);
    void setHidden(const Cells &cells);
    const Cells &selected() const { return m_selected; }
    const Cells &hidden() const { return m_hidden; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // Follows the grid's place and size.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TableWindow &m_table;
    Cells m_selected;
    Cells m_hidden;
};

}  // namespace fj
