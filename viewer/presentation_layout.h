#pragma once

// Where the presentation puts the table and the element's information on a screen,
// and how large it sets the information: LayOutPresentation gives the table as large
// as the screen allows with its proportions kept, centred, and the largest empty
// block of its main grid (on the usual layout, the block above the transition
// metals); PlanPresentation puts the information there when the longest entries fit
// it wrapped at a readable size, else beside or under a table made only as much
// smaller as they need. Arithmetic on the cell layout and the fonts' metrics, so it
// runs without a screen.

#include <QRect>
#include <QSize>

#include "element_document.h"

#include <QFont>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QPainter;

namespace fj {

struct PresentationLayout {
    double scale = 1;    // of the table's own size
    QRect table;         // the table (cells, margins and the quick-info line) on the screen
    QRect block;         // the empty block for the information, on the screen; empty: none
};

// A block must be this many rows and columns of cells at least to hold the text.
inline constexpr int BlockMinRows = 2;
inline constexpr int BlockMinColumns = 5;

// `shown(i)` tells whether cell i (1..216) is drawn; the block is made of cells that
// are not.
PresentationLayout LayOutPresentation(QSize screen, const std::function<bool(int)> &shown);



// The element's information as the presentation sets it: a heading (entry 1), a
// paragraph per further entry (its topic in bold, then its text), and the by-line.
struct PresentationText {
    QString heading;
    std::vector<std::pair<QString, QString>> entries;  // topic, text
    QString byLine;
};

// Cell i's information; and, for the room the table must leave, each entry's longest
// text among the cells the presentation can show (its heading the longest entry 1).
PresentationText ElementText(const ElementDocument &document, int i);
PresentationText LongestText(const ElementDocument &document, const std::function<bool(int)> &shown);

// How the information is set in a room: the body type's size in pixels (the heading
// is a quarter larger), in one column or two, and whether all of it fits wrapped.
struct InfoSetting {
    int pixels = 0;
    int columns = 1;
    bool fits = false;
};

inline constexpr int InfoMinPixels = 8;
// The information's capitals against the cells' symbols: at least this share where
// the room allows it, and at most the larger share.
inline constexpr double InfoLeastShare = 0.6;
inline constexpr double InfoMostShare = 0.8;

QFont InfoFont(int pixels, bool bold);
// The cap height of the main grid's captions at a scale of the table.
double SymbolCapHeight(double scale);
// The smallest body size whose capitals reach `share` of the symbols' at a scale.
int InfoPixelsFor(double scale, double share);

// The largest body size up to `largest` at which the text fits the room wrapped,
// in one column or two; InfoMinPixels with fits false when even that does not.
InfoSetting FitInfo(const PresentationText &text, QSize room, int largest);
// Paints the text in the room as FitInfo measured it; wrapped, never shortened.
void PaintInfo(QPainter &painter, const QRect &room, const PresentationText &text, const InfoSetting &setting);

// The whole plan: the table as large as leaves the information (the longest texts)
// room at InfoLeastShare or more, in the empty block if that holds it, else beside
// or under a smaller table; the room covers no shown cell.
struct PresentationPlan {
    PresentationLayout layout;
    QRect info;
    InfoSetting setting;
    bool inBlock = false;
};
PresentationPlan PlanPresentation(QSize screen, const std::function<bool(int)> &shown,
                                  const PresentationText &longest);

}  // namespace fj
