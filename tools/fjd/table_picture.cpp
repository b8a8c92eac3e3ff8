/*
 * Draws an element table into a PNG, SVG or PDF file. RenderTable checks the extension and the
 * scale before it opens the output, WritePicture sets up the paint device for that type, and
 * PaintOn runs the same PaintTable on whichever device it gets. Output goes through one QSaveFile,
 * so the old picture is replaced only by the final commit.
 */
#include "table_picture.h"

#include "table_look.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>

namespace fj {

namespace {

constexpr double ScreenDpi = 96;

QSize Scaled(double scale)
{
    return QSize(int(std::ceil(TableSize().width() * scale)), int(std::ceil(TableSize().height() * scale)));
}

bool PaintOn(QPaintDevice &device, const ElementDocument &document, double scale)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    PaintTable(painter, document);
    // Ending the painter completes the device's output, so it must come before the image is saved
    // or the file committed.
    return painter.end();
}

bool WritePicture(const QString &type, QSaveFile &file, const ElementDocument &document, double scale)
{
    const QSize size = Scaled(scale);
    if (type == u"png") {
        QImage image(size, QImage::Format_RGB32);
        // The density grows with the scale, so the printed size stays the same: scale 2 means 192
        // dpi, or 7559 dots per metre.
        image.setDotsPerMeterX(int(std::lround(ScreenDpi * scale / 0.0254)));
        image.setDotsPerMeterY(image.dotsPerMeterX());
        return PaintOn(image, document, scale) && image.save(&file, "PNG");
    }
    if (type == u"svg") {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(int(ScreenDpi));
        svg.setTitle(QStringLiteral("Periodic table"));
        svg.setDescription(ByLine(document.header.authorName, document.header.dateText));
        return PaintOn(svg, document, scale);
    }
    QPdfWriter pdf(&file);
    pdf.setResolution(int(ScreenDpi));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // One pixel is 72/96 = 0.75 point, so 800 pixels make a page 600 points wide. ExactMatch keeps
    // Qt from snapping to a standard paper size.
    pdf.setPageSize(QPageSize(QSizeF(size) * (72 / ScreenDpi), QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setTitle(QStringLiteral("Periodic table"));
    pdf.setCreator(QStringLiteral("fjd"));
    return PaintOn(pdf, document, scale);
}

}  // namespace

bool RenderTable(const ElementDocument &document, const QString &path, double scale, QString *error)
{
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const QString type = QFileInfo(path).suffix().toLower();
    if (type != u"png" && type != u"svg" && type != u"pdf")
        return fail(QStringLiteral("%1: the picture type is told by the extension: .png, .svg or .pdf").arg(path));
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= MinPictureScale && scale <= MaxPictureScale))
        return fail(QStringLiteral("the scale must lie between %1 and %2").arg(MinPictureScale).arg(MaxPictureScale));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    if (!WritePicture(type, file, document, scale)) {
        file.cancelWriting();
        return fail(QStringLiteral("%1: the picture could not be drawn: %2").arg(path, file.errorString()));
    }
    if (!file.commit())
        return fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return true;
}

}  // namespace fj
