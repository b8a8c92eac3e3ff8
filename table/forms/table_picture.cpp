#include "table/forms/table_picture.h"

#include "save_file.h"
#include "table_look.h"
#include "table/forms/xml_text.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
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
    return painter.end();
}

bool WritePicture(const QString &type, QBuffer &file, const ElementDocument &document, double scale)
{
    const QSize size = Scaled(scale);
    if (type == u"png") {
        QImage image(size, QImage::Format_RGB32);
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
        // The generator writes the description as it is given: escaped here. Drawn
        // texts lose the characters XML cannot hold.
        svg.setDescription(XmlEscaped(ByLine(document.header.authorName, document.header.dateText)));
        return PaintOn(svg, XmlSafeDocument(document), scale);
    }
    QPdfWriter pdf(&file);
    pdf.setResolution(int(ScreenDpi));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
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
    if (!(scale >= MinPictureScale && scale <= MaxPictureScale))
        return fail(QStringLiteral("the scale must lie between %1 and %2").arg(MinPictureScale).arg(MaxPictureScale));
    // Drawn in memory, then saved as a table is: the old picture stays until the new
    // one is complete.
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    if (!WritePicture(type, picture, document, scale))
        return fail(QStringLiteral("%1: the picture could not be drawn").arg(path));
    QString reason;
    if (!SaveFileSafely(path, picture.data(), &reason))
        return fail(QStringLiteral("%1: %2").arg(path, reason));
    return true;
}

}  // namespace fj
