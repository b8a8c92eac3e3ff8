/*
 * Derives a colour key from the document's own cells, then measures and paints it. TableLegend
 * collects the entries; LegendSize and PaintLegend lay them out with the same column rule and
 * constants, so the painting area should have the width that was measured.
 */
#include "legend.h"

#include "cell_layout.h"
#include "table_look.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace fj {

namespace {

constexpr int ColumnWidth = 140;  // four columns under the table
constexpr int RowHeight = 16;
constexpr int Swatch = 12;
constexpr int TopGap = 4;

// At least one column, however narrow the width, since callers divide by the result.
int ColumnsFor(int width) { return std::max(1, width / ColumnWidth); }

// The words after the last comma, or nothing when there is no comma or no words.
QString NameIn(const QString &quickInfo)
{
    const qsizetype comma = quickInfo.lastIndexOf(u',');
    if (comma < 0)
        return QString();
    return quickInfo.mid(comma + 1).trimmed();
}

}  // namespace

QList<LegendEntry> TableLegend(const ElementDocument &document)
{
    std::array<int, CellCount> order;
    std::iota(order.begin(), order.end(), 1);
    // Cell numbers do not follow reading order: the strip, 199..216, is drawn on top, and each
    // main row is numbered from the right, so cell 18 comes before cell 17.
    std::stable_sort(order.begin(), order.end(), [](int a, int b) {
        const CellPlace &p = CellPlaces[std::size_t(a - 1)];
        const CellPlace &q = CellPlaces[std::size_t(b - 1)];
        return p.top != q.top ? p.top < q.top : p.left < q.left;
    });
    // One back colour met so far, with the name its first shown cell gave. Once agreed is false it
    // stays false.
    struct Colour {
        qint32 bgr;
        QString name;
        bool agreed;
    };
    QList<Colour> colours;
    for (const int i : order) {
        const ElementRecord &record = document.record(i);
        // A hidden cell neither names a colour nor spoils its name.
        if (record.isHidden())
            continue;
        const QString name = NameIn(record.quickInfo);
        // Only the low 24 bits are compared, the ones ColorFromBgr reads, so values that differ
        // just in the top byte count as one colour.
        const auto same = std::find_if(colours.begin(), colours.end(),
                                       [&](const Colour &c) { return c.bgr == (record.backColor & 0xFFFFFF); });
        // A colour whose first cell has no name is still stored, as not agreed; otherwise a later
        // cell with a name would start it afresh and the legend would show it.
        if (same == colours.end())
            colours.append({record.backColor & 0xFFFFFF, name, !name.isEmpty()});
        else if (same->name != name)
            same->agreed = false;
    }
    QList<LegendEntry> legend;
    for (const Colour &c : colours)
        if (c.agreed)
            legend.append({ColorFromBgr(c.bgr), c.name});
    return legend;
}

QSize LegendSize(const QList<LegendEntry> &legend, int width)
{
    if (legend.isEmpty())
        return QSize(0, 0);
    const int columns = ColumnsFor(width);
    // Rounds up to whole rows: 5 entries in 4 columns give (5 + 3) / 4 = 2 rows, and a height of 4
    // + 2 * 16 = 36.
    const int rows = int((legend.size() + columns - 1) / columns);
    return QSize(width, TopGap + rows * RowHeight);
}

void PaintLegend(QPainter &painter, const QRect &area, const QList<LegendEntry> &legend)
{
    if (legend.isEmpty())
        return;
    painter.save();
    QFont font = WindowFont();
    font.setPixelSize(11);  // 8 points at 96 dots per inch, as the by-line
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const int columns = ColumnsFor(area.width());
    // The columns share the full width, so they can be wider than ColumnWidth: 577 pixels make 4
    // columns of 144.
    const int width = area.width() / columns;
    for (qsizetype n = 0; n < legend.size(); ++n) {
        const int left = area.left() + int(n % columns) * width;
        const int top = area.top() + TopGap + int(n / columns) * RowHeight;
        const QRect swatch(left, top + (RowHeight - Swatch) / 2, Swatch, Swatch);
        painter.fillRect(swatch, legend[n].back);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen also covers the pixels right of and below its path, so the outline is
        // drawn one pixel smaller to stay on the swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        // In a column of 144 the text starts 16 pixels in and is 123 wide, which leaves 5 pixels
        // before the next swatch.
        const QRectF text(swatch.right() + 5, top, width - Swatch - 9, RowHeight);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(legend[n].name, Qt::ElideRight, text.width()));
    }
    painter.restore();
}

}  // namespace fj
