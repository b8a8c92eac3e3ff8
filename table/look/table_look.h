#pragma once

// How a table looks, in one place for every surface that shows one: the table
// window's cells, fjd's pictures, and any later view that zooms, prints or fills a
// screen. Everything here needs only Qt Gui (a QGuiApplication for the fonts) and
// paints into whatever QPainter it is given.
//
// Sizes are in the table's pixels: 15 twips each, the window's own unit
// (cell_layout.h). A surface shows the table larger either by scaling its painter
// (a window at a device-pixel ratio, fjd's --scale) or by laying the cells out
// itself at a scale and saying so in the options' `scale`; either way, borders and
// frames land on whole device pixels, so that at a ratio such as 1.5 no border is
// lost between two cells and none is drawn blurred.

#include "cell_layout.h"
#include "element_document.h"
#include "legend.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <bitset>

class QPainter;

namespace fj {

// A colour as the document holds it, 0x00BBGGRR (red in the low byte). The top byte
// is ignored.
QColor ColorFromBgr(qint32 value);

// The window's grey behind the cells, also the back colour of a cell no record has
// coloured yet. As stored: 0x00BBGGRR.
inline constexpr qint32 TableBackBgr = 0x00C0C0C0;

// The font the windows' labels and boxes use unless they name another: Liberation
// Sans 8 point, which has the metrics the layout was designed with. The strip of
// cells above the main grid and the by-line use it too.
QFont WindowFont();
// The serif face the main grid's captions are set in: Liberation Serif 12 point
// (it has the metrics of the face the table was designed with).
QFont SerifFont();
// The font cell i (1..216) shows its caption in: SerifFont in the main grid,
// WindowFont in the strip.
QFont CellFont(int i);

// The line under the cells and in the description windows: "Made by <author> on
// <date>", the two texts as they are (plain text, never markup).
QString ByLine(const QString &author, const QString &date);

// What a cell shows: its caption and colours.
struct CellLook {
    QString caption;
    QColor back;
    QColor fore;
};

// The look of a cell as record `record` stores it.
CellLook LookOfRecord(const ElementRecord &record);

// How the current cell is framed.
enum class CurrentFrame {
    Dotted,  // a one-line dotted frame, as the windows show it
    Thick,   // a solid band a tenth of the cell's height wide, to be seen across a room
};
// Where a drag of cells would drop them: on cells that take them, or refused (it
// would run past the table's edge).
enum class DropMark { None, Fits, Refused };

// Marks a surface adds on top of a cell's stored look. None of them changes the
// cell's colours; each surface sets only the fields it knows, so a new mark is a new
// field here with its default off.
struct CellPaintOptions {
    // The current cell (the one the keys move from): a frame inside the border (and
    // inside the selection's mark), in black or white, whichever stands out on the
    // back colour.
    bool current = false;
    CurrentFrame currentFrame = CurrentFrame::Dotted;
    // One of several chosen cells: just inside the border a line in black or white,
    // whichever stands out on the back colour, then a band of `selectionColor`, so
    // the mark shows on a cell of any colour, the selection's own included.
    bool selected = false;
    QColor selectionColor = QColor(0, 120, 215);
    // A cell whose record is hidden, shown anyway (the editor shows every cell):
    // thin diagonal hatching over the back colour, under the caption.
    bool hiddenMark = false;
    // A cell whose caption is hard to read on its back colour (the editor warns of
    // it): an amber corner in the top right, edged in black so that it shows on any
    // back colour, over the other marks.
    bool lowContrast = false;
    // A cell under the cells being dragged: a thick band inside the border, black
    // (or red where the drop is refused) with a white line inside it.
    DropMark dropTarget = DropMark::None;
    // The cell's box is already laid out at this scale: the caption's font, the
    // border and the frames grow by it too. A surface that scales its painter
    // instead leaves it at 1.
    double scale = 1;
};

// Paints one cell into `box` (in the painter's coordinates): the back colour, the
// caption centred on one line in `font` (its point size is taken at 96 dots per
// inch, so every device shows the size a screen does), a one-pixel black border on
// the box's outer pixels (neighbouring cells overlap by that pixel and share it),
// then the marks the options ask for. Leaves the painter's state as it found it.
void PaintCell(QPainter &painter, const QRect &box, const QFont &font, const CellLook &look,
               const CellPaintOptions &options = {});

// How the cells that are hidden (hidden == -1) show in a whole-table picture.
enum class HiddenCells {
    Leave,  // not drawn: the window's grey shows through, as in the viewer
    Mark,   // drawn with the hidden mark, as in the editor
};

struct TablePaintOptions {
    HiddenCells hidden = HiddenCells::Leave;
    int currentCell = 0;          // 1..216: drawn with the current-cell frame; 0: none
    std::bitset<CellCount> selected;  // bit i - 1 for cell i
    bool byLine = true;           // the by-line on the quick-info line under the cells
    bool windowBack = true;       // the window's grey behind the cells; else nothing is painted there
    double scale = 1;             // the layout's scale (see CellPaintOptions::scale)
};

// The table window's client area in pixels at the given scale (593 x 337 at 1).
QSize TableSize(double scale = 1);

// Where cell i (1..216) sits at the given scale, in pixels from the top-left corner
// of the table: edges are rounded one by one, so neighbours still share their
// border pixel at any scale.
QRect CellBox(int i, double scale = 1);

// Paints the whole table from the top-left corner: the grey, the cells in their
// places, and the by-line in black on the quick-info line.
void PaintTable(QPainter &painter, const ElementDocument &document, const TablePaintOptions &options = {});

// The smallest rectangle that holds every cell, at scale 1.
QRect CellsBounds();

// A printed page: the cells on white, as large as `page` (the printable area, in the
// painter's coordinates) allows in the direction that binds, centred in the other,
// with the by-line on a line of its own under them and the legend, when given, under
// that. Hidden cells are left out.
void PaintTablePage(QPainter &painter, const QRectF &page, const ElementDocument &document,
                    const QList<LegendEntry> &legend = {});

}  // namespace fj
