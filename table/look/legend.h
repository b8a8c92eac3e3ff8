#pragma once

// The legend a table tells of itself: where every shown cell of one back colour ends
// its quick-info line with the same words after its last comma ("Iron, transition
// metal"), those words name the colour. A colour whose cells disagree, or one of whose
// cells has no such words, is left out: a legend never guesses.

#include "element_document.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace fj {

struct LegendEntry {
    QColor back;
    QString name;
    bool operator==(const LegendEntry &) const = default;
};

// The named colours, in the order their first cells come in reading order as drawn
// (row by row from the top, each row from the left).
QList<LegendEntry> TableLegend(const ElementDocument &document);

// Whether an export carries the legend unless told otherwise: when it names at least
// two colours (one name alone tells nothing a reader needs a key for).
inline bool LegendByDefault(const QList<LegendEntry> &legend) { return legend.size() >= 2; }

// The room the legend takes under a table `width` pixels wide, at scale 1 (the table's
// pixels): rows of entries in columns, a swatch and its name each; 0 x 0 for none.
QSize LegendSize(const QList<LegendEntry> &legend, int width);

// Paints the legend into `area` (in the painter's coordinates, laid out as LegendSize
// says for the area's width): names in black in the windows' font, elided where a
// column is too narrow. Leaves the painter's state as it found it.
void PaintLegend(QPainter &painter, const QRect &area, const QList<LegendEntry> &legend);

}  // namespace fj
