/*
 * Draws a table, with its legend when asked, into PNG, SVG or PDF bytes, and can save them to a
 * path. The layout is worked out once at scale 1, and the painter's scale enlarges it for
 * whichever device the type calls for. A separate path lays the table out on a sheet of paper for
 * printing. Drawing goes to a memory buffer, so a failed drawing leaves the disk untouched.
 */
#include "table/forms/table_picture.h"

#include "save_file.h"
#include "table/forms/xml_text.h"
#include "table/look/legend.h"
#include "table/look/table_look.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace fj {

namespace {

// Table pixels per inch at scale 1; the PNG's density and the PDF figure's page size are both
// derived from it.
constexpr double ScreenDpi = 96;

// Where the legend goes at scale 1: under the window's client area, as wide as the
// quick-info line above it.
QRect LegendArea(const QList<LegendEntry> &legend)
{
    const QRect line = QuickInfoPlace.pixels();
    return QRect(QPoint(line.left(), TableSize().height()), LegendSize(legend, line.width()));
}

// The picture at scale 1: the window's client area, and the legend under it.
QSize PictureSize(const QList<LegendEntry> &legend)
{
    const QSize table = TableSize();
    return QSize(table.width(), table.height() + LegendArea(legend).height());
}

QSize Scaled(const QSize &size, double scale)
{
    // Rounded up so that a fraction of a pixel at the right or bottom edge is not cut off: 101
    // pixels at scale 1.5 are 151.5 and give 152.
    return QSize(int(std::ceil(size.width() * scale)), int(std::ceil(size.height() * scale)));
}

// Works in scale 1 coordinates throughout; the device must already have the scaled size. False
// when the painter cannot start on the device or cannot finish.
bool PaintOn(QPaintDevice &device, const ElementDocument &document, double scale, const QList<LegendEntry> &legend)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PaintTable(painter, document);
    if (!legend.isEmpty()) {
        const QRect area = LegendArea(legend);
        // The legend's area starts at the quick-info line's left edge, so the strip is filled over
        // the whole table width first; otherwise the part beside the legend would stay unpainted.
        painter.fillRect(QRect(0, area.top(), TableSize().width(), area.height()), ColorFromBgr(TableBackBgr));
        PaintLegend(painter, area, legend);
    }
    return painter.end();
}

}  // namespace

std::optional<PictureType> PictureTypeOf(const QString &path)
{
    const QString type = QFileInfo(path).suffix().toLower();
    if (type == u"png")
        return PictureType::Png;
    if (type == u"svg")
        return PictureType::Svg;
    if (type == u"pdf")
        return PictureType::Pdf;
    return std::nullopt;
}

std::optional<QByteArray> TablePicture(const ElementDocument &document, PictureType type, const PictureOptions &options)
{
    const QList<LegendEntry> legend = options.legend ? TableLegend(document) : QList<LegendEntry>();
    const double scale = options.scale;
    const QSize size = Scaled(PictureSize(legend), scale);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    bool done = false;
    if (type == PictureType::Png) {
        QImage image(size, QImage::Format_RGB32);
        // The density grows with the scale, so the printed size stays the same: 96 / 0.0254 gives
        // 3780 dots per metre at scale 1 and 7559 at scale 2.
        image.setDotsPerMeterX(int(std::lround(ScreenDpi * scale / 0.0254)));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        done = PaintOn(image, document, scale, legend) && image.save(&file, "PNG");
    } else if (type == PictureType::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(int(ScreenDpi));
        svg.setTitle(QStringLiteral("Periodic table"));
        // The generator writes the description as it is given: escaped here. Drawn
        // texts lose the characters XML cannot hold.
        svg.setDescription(XmlEscaped(ByLine(document.header.authorName, document.header.dateText)));
        QList<LegendEntry> safeLegend = legend;
        for (LegendEntry &entry : safeLegend)
            entry.name = XmlSafe(entry.name);
        done = PaintOn(svg, XmlSafeDocument(document), scale, safeLegend);
    } else {
        QPdfWriter pdf(&file);
        pdf.setResolution(int(ScreenDpi));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        // Pixels become points, 72 to the inch: a picture 400 pixels wide makes a page 300 points
        // wide. ExactMatch keeps Qt from replacing the size with a standard paper close to it.
        pdf.setPageSize(QPageSize(QSizeF(size) * (72 / ScreenDpi), QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setTitle(QStringLiteral("Periodic table"));
        pdf.setCreator(QStringLiteral("fjd"));
        done = PaintOn(pdf, document, scale, legend);
    }
    if (!done)
        return std::nullopt;
    return file.data();
}

std::optional<QByteArray> TablePagePdf(const ElementDocument &document, bool legend, const QPageSize &paper)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&file);
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(paper, QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    pdf.setTitle(QStringLiteral("Periodic table"));
    pdf.setCreator(QStringLiteral("Forjan"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return std::nullopt;
    // The paintable rectangle is offset by the margins, but the painter's origin already lies at
    // their corner. Only its size is used, from (0, 0); adding the offset would apply the margins
    // twice. A4 landscape leaves 277 by 190 mm, about 3271 by 2244 pixels at 300 dpi.
    const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
    PaintTablePage(painter, QRectF(QPointF(0, 0), page.size()), document, legend ? TableLegend(document) : QList<LegendEntry>());
    if (!painter.end())
        return std::nullopt;
    return file.data();
}

QPageSize PaperOf(const QLocale &locale)
{
    // Only the US system gives Letter; the UK's imperial system falls to A4.
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

bool RenderTable(const ElementDocument &document, const QString &path, const PictureOptions &options, QString *error)
{
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const std::optional<PictureType> type = PictureTypeOf(path);
    if (!type)
        return fail(QStringLiteral("%1: the picture type is told by the extension: .png, .svg or .pdf").arg(path));
    // Written as a negated range test so that a NaN scale, for which both comparisons are false,
    // is refused too.
    if (!(options.scale >= MinPictureScale && options.scale <= MaxPictureScale))
        return fail(QStringLiteral("the scale must lie between %1 and %2").arg(MinPictureScale).arg(MaxPictureScale));
    // Drawn in memory, then saved as a table is: the old picture stays until the new
    // one is complete.
    const std::optional<QByteArray> picture = TablePicture(document, *type, options);
    if (!picture)
        return fail(QStringLiteral("%1: the picture could not be drawn").arg(path));
    QString reason;
    if (!SaveFileSafely(path, *picture, &reason))
        return fail(QStringLiteral("%1: %2").arg(path, reason));
    return true;
}

}  // namespace fj
