#include "presentation_layout.h"

#include "cell_layout.h"
#include "table_look.h"

#include <algorithm>
#include <cmath>

namespace fj {

namespace {

constexpr int GridRows = MainGridCells / CellsPerRow;

// Main-grid cell at a row (0 at the top) and a column (0 on the left).
int CellAt(int row, int column)
{
    return row * CellsPerRow + (CellsPerRow - 1 - column) + 1;
}

struct Block {
    int top = 0, left = 0, rows = 0, columns = 0;
    int area() const { return rows * columns; }
};

// The largest rectangle of main-grid cells that are not shown, at least
// BlockMinRows by BlockMinColumns; rows * columns 0 when there is none. On a tie the
// one nearer the top left wins.
Block LargestEmptyBlock(const std::function<bool(int)> &shown)
{
    Block best;
    for (int top = 0; top < GridRows; ++top)
        for (int left = 0; left < CellsPerRow; ++left)
            for (int bottom = top; bottom < GridRows; ++bottom)
                for (int right = left; right < CellsPerRow; ++right) {
                    bool empty = true;
                    for (int r = top; r <= bottom && empty; ++r)
                        for (int c = left; c <= right && empty; ++c)
                            empty = !shown(CellAt(r, c));
                    if (!empty)
                        break;  // wider from the same corner holds the same shown cell
                    const Block block{top, left, bottom - top + 1, right - left + 1};
                    if (block.rows >= BlockMinRows && block.columns >= BlockMinColumns && block.area() > best.area())
                        best = block;
                }
    return best;
}

}  // namespace

PresentationLayout LayOutPresentation(QSize screen, const std::function<bool(int)> &shown)
{
    PresentationLayout layout;
    const QSize own = TableSize();
    // In thousandths, so that rounding never makes the table a pixel larger than the screen.
    const double fit = std::min(double(screen.width()) / own.width(), double(screen.height()) / own.height());
    layout.scale = std::max(0.5, std::floor(fit * 1000) / 1000);
    const QSize size = TableSize(layout.scale);
    layout.table = QRect(QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size);
    const QPoint origin = layout.table.topLeft();
    const int gap = int(std::lround(4 * layout.scale));  // clear of the cells' borders

    const auto box = [&](int row, int column) { return CellBox(CellAt(row, column), layout.scale).translated(origin); };
    if (const Block block = LargestEmptyBlock(shown); block.area() > 0) {
        const QRect first = box(block.top, block.left);
        const QRect last = box(block.top + block.rows - 1, block.left + block.columns - 1);
        layout.block = first.united(last).adjusted(gap, gap, -gap, -gap);
        // A block on the main grid's top row also takes the margin above it, up to
        // the strip.
        if (block.top == 0)
            layout.block.setTop(CellBox(MainGridCells + 1, layout.scale).translated(origin).bottom() + 1 + gap);
    }
    return layout;
}

}  // namespace fj

#include "line_breaks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <memory>

namespace fj {

namespace {

// An entry as one paragraph: a line break in it stays a line break.
QString Paragraph(QString text)
{
    text = LfLineBreaks(text).trimmed();
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

// The text's paragraphs laid out `width` wide at a body size, each from y 0.
struct SetText {
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    std::vector<double> heights;
    double gap = 0;  // between paragraphs
};

SetText Set(const PresentationText &text, int pixels, double width)
{
    SetText set;
    set.gap = pixels / 3.0;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const auto add = [&](const QString &body, const QFont &font, int boldLength) {
        auto layout = std::make_unique<QTextLayout>(body, font);
        layout->setTextOption(option);
        if (boldLength > 0) {
            QTextLayout::FormatRange bold;
            bold.start = 0;
            bold.length = boldLength;
            bold.format.setFontWeight(QFont::Bold);
            layout->setFormats({bold});
        }
        double y = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        set.heights.push_back(y);
        set.paragraphs.push_back(std::move(layout));
    };
    add(text.heading, InfoFont(int(std::lround(pixels * 1.25)), true), 0);
    for (const auto &[topic, body] : text.entries) {
        const QString head = topic + QStringLiteral(": ");
        add(head + body, InfoFont(pixels, false), int(head.size()));
    }
    add(text.byLine, InfoFont(pixels, false), 0);
    return set;
}

// Where each paragraph goes in a room of so many columns: its column and its top;
// empty when they do not all fit.
std::vector<std::pair<int, double>> Flow(const SetText &set, int columns, double height)
{
    std::vector<std::pair<int, double>> places;
    int column = 0;
    double y = 0;
    for (const double h : set.heights) {
        if (y > 0 && y + h > height && column + 1 < columns) {
            ++column;
            y = 0;
        }
        if (y + h > height)
            return {};
        places.emplace_back(column, y);
        y += h + set.gap;
    }
    return places;
}

double ColumnWidth(int width, int columns, int pixels)
{
    return (width - (columns - 1) * pixels) / double(columns);
}

bool Fits(const PresentationText &text, QSize room, int pixels, int columns)
{
    const double width = ColumnWidth(room.width(), columns, pixels);
    if (width < pixels * 4)
        return false;
    return !Flow(Set(text, pixels, width), columns, room.height()).empty();
}

}  // namespace

PresentationText ElementText(const ElementDocument &document, int i)
{
    PresentationText text;
    const ElementRecord &record = document.record(i);
    text.heading = Paragraph(record.entry(1));
    for (int k = 2; k <= EntryCount; ++k)
        text.entries.emplace_back(EntryTopic(k), Paragraph(record.entry(k)));
    text.byLine = ByLine(document.header.authorName, document.header.dateText);
    return text;
}

PresentationText LongestText(const ElementDocument &document, const std::function<bool(int)> &shown)
{
    PresentationText longest = ElementText(document, 1);
    longest.heading.clear();
    for (auto &entry : longest.entries)
        entry.second.clear();
    for (int i = 1; i <= CellCount; ++i) {
        if (!shown(i))
            continue;
        const PresentationText text = ElementText(document, i);
        if (text.heading.size() > longest.heading.size())
            longest.heading = text.heading;
        for (std::size_t k = 0; k < text.entries.size(); ++k)
            if (text.entries[k].second.size() > longest.entries[k].second.size())
                longest.entries[k].second = text.entries[k].second;
    }
    return longest;
}

QFont InfoFont(int pixels, bool bold)
{
    QFont font = WindowFont();
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

double SymbolCapHeight(double scale)
{
    QFont font = SerifFont();
    font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * 96 / 72 * scale))));
    return QFontMetricsF(font).capHeight();
}

int InfoPixelsFor(double scale, double share)
{
    const double cap = SymbolCapHeight(scale) * share;
    int pixels = 1;
    while (pixels < 400 && QFontMetricsF(InfoFont(pixels, false)).capHeight() < cap)
        ++pixels;
    return pixels;
}

InfoSetting FitInfo(const PresentationText &text, QSize room, int largest)
{
    InfoSetting best{InfoMinPixels, 1, false};
    for (const int columns : {1, 2}) {
        // Fitting is not strictly monotonic in the size (wrapping jumps), so a
        // search from the top down, in halving steps, then one by one.
        int low = InfoMinPixels - 1, high = largest;  // low: known to fit (or the floor)
        if (!Fits(text, room, InfoMinPixels, columns))
            continue;
        low = InfoMinPixels;
        while (high > low) {
            const int middle = (low + high + 1) / 2;
            if (Fits(text, room, middle, columns))
                low = middle;
            else
                high = middle - 1;
        }
        if (!best.fits || low > best.pixels)
            best = {low, columns, true};
    }
    return best;
}

void PaintInfo(QPainter &painter, const QRect &room, const PresentationText &text, const InfoSetting &setting)
{
    const double width = ColumnWidth(room.width(), setting.columns, setting.pixels);
    const SetText set = Set(text, setting.pixels, width);
    std::vector<std::pair<int, double>> places = Flow(set, setting.columns, room.height());
    if (places.empty()) {
        // Does not fit even at the smallest size: one column from the top, cut at the
        // room's bottom rather than drawn over the cells.
        double y = 0;
        for (const double h : set.heights) {
            places.emplace_back(0, y);
            y += h + set.gap;
        }
    }
    painter.save();
    painter.setClipRect(room);
    for (std::size_t p = 0; p < set.paragraphs.size(); ++p) {
        const QPointF at(room.left() + places[p].first * (width + setting.pixels), room.top() + places[p].second);
        set.paragraphs[p]->draw(&painter, at);
    }
    painter.restore();
}

PresentationPlan PlanPresentation(QSize screen, const std::function<bool(int)> &shown,
                                  const PresentationText &longest)
{
    PresentationPlan plan;
    plan.layout = LayOutPresentation(screen, shown);
    const double full = plan.layout.scale;
    if (!plan.layout.block.isEmpty()) {
        plan.info = plan.layout.block;
        plan.inBlock = true;
        plan.setting = FitInfo(longest, plan.info.size(), InfoPixelsFor(full, InfoMostShare));
        if (plan.setting.fits && plan.setting.pixels >= InfoPixelsFor(full, InfoLeastShare))
            return plan;
    }
    // A smaller table with the information beside it or under it, the table as large
    // as lets the information reach its least share; failing that, the smallest
    // table tried with the arrangement that sets the information largest.
    PresentationPlan fallback = plan;
    for (double scale = full; scale >= std::max(0.5, full * 0.5); scale *= 0.98) {
        const double s = std::floor(scale * 1000) / 1000;
        const QSize size = TableSize(s);
        const int pad = std::max(4, int(std::lround(8 * s)));
        const int least = InfoPixelsFor(s, InfoLeastShare);
        const int most = InfoPixelsFor(s, InfoMostShare);
        const std::pair<QRect, QRect> arrangements[] = {
            {QRect(QPoint(0, (screen.height() - size.height()) / 2), size),
             QRect(size.width() + pad, pad, screen.width() - size.width() - 2 * pad, screen.height() - 2 * pad)},
            {QRect(QPoint((screen.width() - size.width()) / 2, 0), size),
             QRect(pad, size.height() + pad, screen.width() - 2 * pad, screen.height() - size.height() - 2 * pad)},
        };
        for (const auto &[table, room] : arrangements) {
            if (room.width() < least * 4 || room.height() < least * 2)
                continue;
            PresentationPlan candidate;
            candidate.layout.scale = s;
            candidate.layout.table = table;
            candidate.info = room;
            candidate.setting = FitInfo(longest, room.size(), most);
            if (candidate.setting.fits && candidate.setting.pixels >= least)
                return candidate;
            if (!fallback.setting.fits || (candidate.setting.fits && candidate.setting.pixels > fallback.setting.pixels))
                fallback = candidate;
        }
    }
    return fallback;
}

}  // namespace fj
