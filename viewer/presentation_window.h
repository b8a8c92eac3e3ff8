#pragma once

// frmPresentation: the table for a room, on the whole screen. It is the table
// window's own grid (cell_grid.h) at a larger scale, so the pointer, the keys and
// finding by typing work as they do there; the current cell carries a thick frame.
// The current element's entries and the by-line, in large type, go where the table
// leaves room (presentation_layout.h). The window reports what the grid asks; the
// owner decides and tells it what to show. F11 and Escape ask to leave.

#include "element_document.h"
#include "presentation_layout.h"

#include <QWidget>

#include <array>

namespace fj {

class CellGrid;
class PresentationInfo;

class PresentationWindow : public QWidget {
    Q_OBJECT
public:
    explicit PresentationWindow(const ElementDocument &document);

    // What to show: the current cell (framed), the quick-info line, and the entries,
    // filled from the current record, shown or hidden as the description window
    // would be.
    void showState(int currentCell, const QString &quickInfo, bool entriesShown);

    CellGrid *grid() const { return m_grid; }  // pctPresentationTable
    double tableScale() const;
    QRect tableArea() const;  // where the table sits, in this window's coordinates
    QWidget *entriesPanel() const;  // fraPresentationEntries
    QString entryText(int k) const;
    // Whether the entries sit in an empty block of the table rather than over a side.
    bool entriesInBlock() const;
    // The entries' body type in pixels, and whether the current element's text fits
    // whole at it.
    int entriesPixels() const;
    bool entriesWhole() const;

signals:
    void cellHovered(int index);
    void cellKeyMove(int index);
    void leaveRequested();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void arrange();
    void placeEntries();

    const ElementDocument &m_document;
    CellGrid *m_grid = nullptr;
    PresentationInfo *m_info = nullptr;
    PresentationPlan m_plan;
};

}  // namespace fj
