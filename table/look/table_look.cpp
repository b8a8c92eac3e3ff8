#include "table_look.h"

#include "color_contrast.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygonF>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace fj {

namespace {

// The dots per inch of the screen the table was laid out for: 15 twips a pixel.
constexpr double LayoutDpi = 96;

int Round(double value) { return int(std::lround(value)); }

QRect ScaledRect(const QRect &pixels, double scale)
{
    const int left = Round(pixels.left() * scale);
    const int top = Round(pixels.top() * scale);
    const int right = Round((pixels.left() + pixels.width()) * scale);
    const int bottom = Round((pixels.top() + pixels.height()) * scale);
    return QRect(left, top, right - left, bottom - top);
}

// A font in pixels at LayoutDpi times the scale, so that an image, an SVG, a PDF
// and a window show the same size whatever resolution the device claims.
QFont InPixels(QFont font, double scale)
{
    if (font.pointSizeF() > 0)
        font.setPixelSize(std::max(1, Round(font.pointSizeF() * LayoutDpi / 72 * scale)));
    return font;
}

// Drawing in whole device pixels. While one of these lives, the painter's
// coordinates are the device's pixels; `box` is the cell's box snapped to them and
// `line` the width of a one-pixel line at the painter's and the layout's scale
// together. Where the painter turns or shears, nothing can be snapped: the box and
// the line stay as given.
class DeviceSpace {
public:
    DeviceSpace(QPainter &painter, const QRect &logical, double layoutScale) : m_painter(painter)
    {
        m_painter.save();
        const QTransform toDevice = painter.deviceTransform();
        if (toDevice.type() > QTransform::TxScale || !toDevice.isInvertible()) {
            box = logical;
            line = std::max(1, Round(layoutScale));
            return;
        }
        const QRectF mapped = toDevice.mapRect(QRectF(logical));
        const int left = Round(mapped.left());
        const int top = Round(mapped.top());
        box = QRect(left, top, Round(mapped.right()) - left, Round(mapped.bottom()) - top);
        line = std::max(1, Round(std::abs(toDevice.m11()) * layoutScale));
        // World transform W' with W' * (the rest of the device transform) = identity.
        m_painter.setWorldTransform(toDevice.inverted() * painter.worldTransform());
    }
    ~DeviceSpace() { m_painter.restore(); }
    DeviceSpace(const DeviceSpace &) = delete;
    DeviceSpace &operator=(const DeviceSpace &) = delete;

    // A frame `width` thick whose outer edge lies `inset` inside the box.
    void fillFrame(int inset, int width, const QColor &color) const
    {
        const QRect outer = box.adjusted(inset, inset, -inset, -inset);
        if (outer.width() <= 0 || outer.height() <= 0)
            return;
        const int across = std::min(width, outer.width());
        const int down = std::min(width, outer.height());
        m_painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), down), color);
        m_painter.fillRect(QRect(outer.left(), outer.bottom() + 1 - down, outer.width(), down), color);
        m_painter.fillRect(QRect(outer.left(), outer.top(), across, outer.height()), color);
        m_painter.fillRect(QRect(outer.right() + 1 - across, outer.top(), across, outer.height()), color);
    }

    QRect box;
    int line = 1;

private:
    QPainter &m_painter;
};

void PaintHatching(QPainter &painter, const DeviceSpace &device, const QColor &back)
{
    QColor ink = ContrastingInk(back);
    ink.setAlpha(110);
    QBrush hatch(ink, Qt::BDiagPattern);
    hatch.setTransform(QTransform::fromScale(device.line, device.line));
    painter.fillRect(device.box.adjusted(device.line, device.line, -device.line, -device.line), hatch);
}

void PaintCurrentFrame(QPainter &painter, const DeviceSpace &device, int inset, const QColor &back)
{
    const int line = device.line;
    QPen dots(ContrastingInk(back), line, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(dots);
    painter.setBrush(Qt::NoBrush);
    const QRect outer = device.box.adjusted(inset, inset, -inset, -inset);
    if (line == 1) {
        // A one-pixel pen covers the pixels right and below its path.
        painter.drawRect(outer.adjusted(0, 0, -1, -1));
        return;
    }
    const double half = line / 2.0;
    painter.drawRect(QRectF(outer).adjusted(half, half, -half, -half));
}

// The caption centred on one line, cut off at the box's edges as a window cuts a
// label. An SVG generator drops the painter's clip, so there a caption too wide for
// its box is drawn as its outline cut to the box, which every SVG viewer shows alike.
void PaintCaption(QPainter &painter, const QRectF &box, const CellLook &look)
{
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const QPaintEngine *engine = painter.paintEngine();
    const QFontMetricsF metrics(painter.font());
    if (!engine || engine->type() != QPaintEngine::SVG || metrics.horizontalAdvance(look.caption) <= box.width()) {
        painter.drawText(box, flags, look.caption);
        return;
    }
    const QRectF bounds = metrics.boundingRect(box, flags, look.caption);
    QPainterPath text;
    text.addText(QPointF(bounds.left(), bounds.top() + metrics.ascent()), painter.font(), look.caption);
    QPainterPath inside;
    inside.addRect(box);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(text.intersected(inside), look.fore);
    painter.restore();
}

// A tenth of the cell's height, at least two lines: from the back of a room a thin
// frame is lost.
int ThickFrameWidth(const DeviceSpace &device)
{
    return std::max(2 * device.line, Round(device.box.height() / 10.0));
}

// The low-contrast mark: a right triangle in the top right corner inside the border,
// a quarter of the cell's height on each leg, its long side edged in black.
void PaintLowContrastCorner(QPainter &painter, const DeviceSpace &device)
{
    const int line = device.line;
    const int leg = std::max(4 * line, Round(device.box.height() / 4.0));
    const QPointF corner(device.box.right() + 1 - line, device.box.top() + line);
    const QPolygonF triangle{corner, corner - QPointF(leg, 0), corner + QPointF(0, leg)};
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF5, 0xB4, 0x00));
    painter.drawPolygon(triangle);
    painter.setPen(QPen(Qt::black, line, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(triangle[1], triangle[2]);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

}  // namespace

QColor ColorFromBgr(qint32 value)
{
    const auto bits = static_cast<quint32>(value);
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

QFont WindowFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont SerifFont()
{
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(12);
    font.setStyleHint(QFont::Serif);
    return font;
}

QFont CellFont(int i)
{
    return CellPlaces[std::size_t(i - 1)].inMainGrid ? SerifFont() : WindowFont();
}

QString ByLine(const QString &author, const QString &date)
{
    return QCoreApplication::translate("fj::TableLook", "Made by %1 on %2").arg(author, date);
}

CellLook LookOfRecord(const ElementRecord &record)
{
    return {record.symbol, ColorFromBgr(record.backColor), ColorFromBgr(record.foreColor)};
}

void PaintCell(QPainter &painter, const QRect &box, const QFont &font, const CellLook &look,
               const CellPaintOptions &options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    {
        const DeviceSpace device(painter, box, options.scale);
        painter.fillRect(device.box, look.back);
        if (options.hiddenMark)
            PaintHatching(painter, device, look.back);
    }
    // The caption in the painter's own coordinates, so that it scales with them.
    const double s = options.scale;
    painter.setPen(look.fore);
    painter.setFont(InPixels(font, s));
    PaintCaption(painter, QRectF(box).adjusted(s, s, -s, -s), look);
    {
        const DeviceSpace device(painter, box, options.scale);
        const int line = device.line;
        device.fillFrame(0, line, Qt::black);
        const QColor ink = ContrastingInk(look.back);
        int frameInset = 2 * line;
        if (options.selected) {
            device.fillFrame(line, line, ink);
            device.fillFrame(2 * line, 2 * line, options.selectionColor);
            frameInset = 4 * line;
        }
        if (options.current && options.currentFrame == CurrentFrame::Thick)
            device.fillFrame(options.selected ? frameInset : line, ThickFrameWidth(device), ink);
        else if (options.current)
            PaintCurrentFrame(painter, device, frameInset, look.back);
        if (options.lowContrast)
            PaintLowContrastCorner(painter, device);
        // Over every other mark while a drag lasts: a band in the drop's colour with
        // white inside it, which shows on any back colour.
        if (options.dropTarget != DropMark::None) {
            device.fillFrame(line, 2 * line, options.dropTarget == DropMark::Fits ? Qt::black : QColor(210, 0, 0));
            device.fillFrame(3 * line, line, Qt::white);
        }
    }
    painter.restore();
}

QSize TableSize(double scale)
{
    return ScaledRect(QRect(0, 0, Pixels(TableClientWidth), Pixels(TableClientHeight)), scale).size();
}

QRect CellBox(int i, double scale)
{
    return ScaledRect(CellPlaces[std::size_t(i - 1)].pixels(), scale);
}

void PaintTable(QPainter &painter, const ElementDocument &document, const TablePaintOptions &options)
{
    const double scale = options.scale;
    if (options.windowBack)
        painter.fillRect(QRect(QPoint(0, 0), TableSize(scale)), ColorFromBgr(TableBackBgr));
    const QFont serif = SerifFont();
    const QFont window = WindowFont();
    for (int i = 1; i <= CellCount; ++i) {
        const ElementRecord &record = document.record(i);
        if (record.isHidden() && options.hidden == HiddenCells::Leave)
            continue;
        CellPaintOptions cell;
        cell.current = i == options.currentCell;
        cell.selected = options.selected.test(std::size_t(i - 1));
        cell.hiddenMark = record.isHidden();
        cell.scale = scale;
        PaintCell(painter, CellBox(i, scale), CellPlaces[std::size_t(i - 1)].inMainGrid ? serif : window,
                  LookOfRecord(record), cell);
    }
    if (!options.byLine)
        return;
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(InPixels(window, scale));
    painter.drawText(ScaledRect(QuickInfoPlace.pixels(), scale), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ByLine(document.header.authorName, document.header.dateText));
    painter.restore();
}

QRect CellsBounds()
{
    QRect bounds;
    for (int i = 1; i <= CellCount; ++i)
        bounds |= CellBox(i);
    return bounds;
}

void PaintTablePage(QPainter &painter, const QRectF &page, const ElementDocument &document,
                    const QList<LegendEntry> &legend)
{
    // The cells and, under them, the by-line on the quick-info line, which spans the
    // cells' width, then the legend; nothing of the window's grey or its margins.
    const QRect cells = CellsBounds();
    const QRect line = QuickInfoPlace.pixels();
    const QRect key(QPoint(cells.left(), line.bottom() + 1), LegendSize(legend, cells.width()));
    const QRect content(cells.topLeft(), QPoint(cells.right(), legend.isEmpty() ? line.bottom() : key.bottom()));
    const double scale = std::min(page.width() / content.width(), page.height() / content.height());
    painter.save();
    painter.fillRect(page, Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(page.left() + (page.width() - content.width() * scale) / 2,
                      page.top() + (page.height() - content.height() * scale) / 2);
    painter.scale(scale, scale);
    painter.translate(-content.topLeft());
    TablePaintOptions options;
    options.windowBack = false;
    PaintTable(painter, document, options);
    PaintLegend(painter, key, legend);
    painter.restore();
}

}  // namespace fj
