// The table's look: the window's cells and fjd's pictures show the same pixels, and
// every border survives at fractional scales.

#include "color_contrast.h"
#include "editor_app.h"
#include "table_look.h"
#include "table/forms/table_picture.h"
#include "table_window.h"
#include "viewer_app.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

using namespace fj;

namespace {

// A widget drawn as a screen of the given device-pixel ratio shows it.
QImage Grab(QWidget *widget, double ratio)
{
    // Rounding up keeps the last, partly covered column or row: a widget 101 wide at 1.25 needs
    // 126.25 pixels and gets 127.
    const QSize size(int(std::ceil(widget->width() * ratio)), int(std::ceil(widget->height() * ratio)));
    QImage image(size, QImage::Format_RGB32);
    // The ratio has to be on the image before render(), which then paints in the widget's own
    // coordinates and enlarges them. It goes back to 1 once painting is over, so callers handle
    // the result as plain device pixels.
    image.setDevicePixelRatio(ratio);
    // A place the widget leaves unpainted keeps a known colour. Magenta has a qGray of 127, so
    // Dark() does not take such a gap for a border.
    image.fill(Qt::magenta);
    widget->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

ElementDocument SampleDocument()
{
    ElementDocument document;
    document.header.authorName = QStringLiteral("T Maker");
    document.record(65).symbol = QStringLiteral("Fe");
    document.record(65).backColor = 0x000080FF;  // orange, as 0x00BBGGRR
    // In the same byte order this is a dark blue: 0x80 in the blue byte, green and red zero.
    document.record(65).foreColor = 0x00800000;
    document.record(66).symbol = QStringLiteral("Wq");
    document.record(66).backColor = 0x00202020;
    document.record(66).foreColor = 0x00FFFFFF;
    document.record(200).symbol = QStringLiteral("Strip");
    document.record(200).backColor = 0x00FFFF80;
    return document;
}

// The first pixel of `image` that differs from `other` inside `box`, as text; empty
// when all agree.
QString FirstDifference(const QImage &image, const QImage &other, const QRect &box)
{
    // `box` is a place in `image`, while `other` holds just that box, from its own (0, 0). The
    // reported position is therefore relative to the box, and `other` must be at least as large as
    // it.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixel(x, y) != other.pixel(x - box.left(), y - box.top()))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x - box.left())
                    .arg(y - box.top())
                    .arg(QColor(image.pixel(x, y)).name(), QColor(other.pixel(x - box.left(), y - box.top())).name());
    return QString();
}

// A border pixel is dark; the cells of the border test are all light grey inside.
bool Dark(const QImage &image, int x, int y)
{
    // qGray runs from 0 for black to 255 for white, so 64 leaves room for a border pixel that
    // smoothing has lightened a little.
    return qGray(image.pixel(x, y)) < 64;
}

}  // namespace

// Qt Test calls each slot ending in _data first, then runs the slot of the same name once for
// every row it added.
class LookTest : public QObject {
    Q_OBJECT
private slots:
    void windowCellsMatchThePicture_data();
    void windowCellsMatchThePicture();
    void bordersSurviveFractionalScales_data();
    void bordersSurviveFractionalScales();
    void marksLeaveTheStoredColours();
    void selectionShowsOnAnyColour_data();
    void selectionShowsOnAnyColour();
};

void LookTest::windowCellsMatchThePicture_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
}

void LookTest::windowCellsMatchThePicture()
{
    QFETCH(double, scale);
    const ElementDocument document = SampleDocument();
    // The window is never shown: render() paints a hidden widget too, so the screen's own ratio
    // plays no part.
    TableWindow window(ViewerTableSetup());
    RefreshCells(window, document);

    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("t.png"));
    QString error;
    // The picture takes the whole way through a file, so the check covers what is written as PNG.
    // The temporary folder goes away with `folder` at the end of the row.
    QVERIFY2(RenderTable(document, png, scale, &error), qPrintable(error));
    // This is the format Grab() uses. Both sides then return opaque pixels, and comparing two
    // pixel values compares colours alone.
    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);

    const QImage grid = Grab(window.clientArea(), scale);
    // 65, 66 and 200 are cells the sample colours itself; 1 and 120 keep the defaults of an
    // untouched record.
    for (const int i : {1, 65, 66, 120, 200}) {
        const QRect box = CellBox(i, scale);
        // `box` is in device pixels, as the grabbed image is. Where a box reached past the image,
        // copy() would fill in black pixels, which then show up as a difference.
        const QImage cell = grid.copy(box);
        QCOMPARE(cell.size(), box.size());
        const QString difference = FirstDifference(picture, cell, box);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("cell %1 at %2").arg(i).arg(difference)));
    }
}

void LookTest::bordersSurviveFractionalScales_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("surface");
    // These names are local to this function; the test itself compares with the bare numbers 0 and
    // 1 and treats the rest as ScaledLayout. Keep the order in step with it.
    enum { Window, ScaledPainter, ScaledLayout };
    for (const double scale : {1.25, 1.5, 1.75}) {
        const QByteArray at = QByteArray::number(scale);
        QTest::newRow("window at " + at) << scale << int(Window);
        QTest::newRow("picture, painter scaled, at " + at) << scale << int(ScaledPainter);
        QTest::newRow("picture, layout scaled, at " + at) << scale << int(ScaledLayout);
    }
}

void LookTest::bordersSurviveFractionalScales()
{
    QFETCH(double, scale);
    QFETCH(int, surface);
    const ElementDocument document;  // every cell blank on the grey
    TableWindow window(EditorTableSetup());
    RefreshCells(window, document);
    QImage image;
    if (surface == 0) {
        image = Grab(window.clientArea(), scale);
    } else {
        image = QImage(TableSize(scale), QImage::Format_RGB32);
        QPainter painter(&image);
        TablePaintOptions options;
        // Only one of the two scales is set in a row. With both, 1.5 would be applied twice and
        // the table drawn 2.25 times as large.
        if (surface == 1)
            painter.scale(scale, scale);
        else
            options.scale = scale;
        PaintTable(painter, document, options);
    }
    // Border pixels that rounding puts outside the image are skipped below instead of being read.
    const QRect inside = image.rect();
    for (int i = 1; i <= CellCount; ++i) {
        // Where the borders should be: the cell's edges in the table's pixels, each
        // scaled and rounded on its own.
        const QRect place = CellPlaces[std::size_t(i - 1)].pixels();
        // Neighbours share a rounded edge this way, though equal cells may differ by a pixel.
        // Edges at 0, 25 and 50 scaled by 1.5 land on 0, 38 and 75, giving widths of 38 and 37.
        const auto at = [scale](int pixels) { return int(std::lround(pixels * scale)); };
        const int left = at(place.left());
        const int top = at(place.top());
        // The outer edge is rounded first and then one pixel taken off. Left 0 and width 25 at 1.5
        // give 38 - 1 = 37; scaling the last pixel, 24, would give 36 and miss the border.
        const int right = at(place.left() + place.width()) - 1;
        const int bottom = at(place.top() + place.height()) - 1;
        for (int y = top; y <= bottom; ++y)
            for (const int x : {left, right})
                QVERIFY2(!inside.contains(x, y) || Dark(image, x, y),
                         qPrintable(QStringLiteral("cell %1: no border at (%2, %3)").arg(i).arg(x).arg(y)));
        for (int x = left; x <= right; ++x)
            for (const int y : {top, bottom})
                QVERIFY2(!inside.contains(x, y) || Dark(image, x, y),
                         qPrintable(QStringLiteral("cell %1: no border at (%2, %3)").arg(i).arg(x).arg(y)));
        // And nothing dark bleeds into the cell beside the border.
        const int line = std::max(1, int(std::lround(scale)));
        // `line` is 1 at 1.25 and 2 at 1.5 and 1.75. The probe, halfway across the cell, skips one
        // more row after the line, so at 1.5 it reads top + 3.
        QVERIFY2(!Dark(image, (left + right) / 2, top + line + 1), qPrintable(QStringLiteral("cell %1").arg(i)));
    }
}

void LookTest::marksLeaveTheStoredColours()
{
    // Every mark draws on top of the cell: its back colour still fills the middle, and
    // the border stays black, whichever marks are on.
    const CellLook look{QString(), QColor(255, 255, 0), Qt::black};
    const QRect box(0, 0, 40, 30);
    struct Case {
        const char *name;
        std::function<void(CellPaintOptions &)> set;
    };
    // Each function is applied to freshly made options, so a case carries no mark over from the
    // one before.
    const Case cases[] = {
        {"current", [](CellPaintOptions &o) { o.current = true; }},
        {"selected", [](CellPaintOptions &o) { o.selected = true; }},
        {"hidden", [](CellPaintOptions &o) { o.hiddenMark = true; }},
        {"all three", [](CellPaintOptions &o) { o.current = o.selected = o.hiddenMark = true; }},
    };
    QImage plain(box.size(), QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&plain);
        PaintCell(painter, box, SerifFont(), look);
    }
    for (const Case &c : cases) {
        CellPaintOptions options;
        c.set(options);
        QImage marked(box.size(), QImage::Format_RGB32);
        {
            QPainter painter(&marked);
            PaintCell(painter, box, SerifFont(), look, options);
        }
        // Without this a mark that drew nothing at all would pass the checks below.
        QVERIFY2(marked != plain, c.name);
        QCOMPARE(QColor(marked.pixel(0, 0)), QColor(Qt::black));
        QCOMPARE(QColor(marked.pixel(39, 29)), QColor(Qt::black));
        // With the hidden mark on, the middle pixel is not compared; those two cases check the
        // change and the corners only.
        if (!options.hiddenMark)
            QCOMPARE(QColor(marked.pixel(20, 15)), look.back);
    }
}

void LookTest::selectionShowsOnAnyColour_data()
{
    QTest::addColumn<QColor>("back");
    QTest::newRow("the blue of a selection-like cell") << QColor(0x33, 0x66, 0xCC);
    QTest::newRow("the selection's own blue") << QColor(0, 120, 215);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("yellow") << QColor(Qt::yellow);
    // The tightest background for a light or dark mark: by the usual contrast formula this grey
    // has about 4.5:1 against white and 4.7:1 against black.
    QTest::newRow("mid grey") << QColor(0x77, 0x77, 0x77);
}

void LookTest::selectionShowsOnAnyColour()
{
    // Along a line into the cell from its border, the selection's mark has a pixel
    // that stands out from the cell's colour by 3:1 at least, at scale 1 and 2.
    QFETCH(QColor, back);
    for (const double scale : {1.0, 2.0}) {
        // Moved to the origin, the box keeps the size it has in the table at this scale, and the
        // image needs to hold just this cell.
        const QRect box = CellBox(100, scale).translated(-CellBox(100, scale).topLeft());
        QImage image(box.size(), QImage::Format_RGB32);
        CellPaintOptions options;
        options.selected = true;
        options.scale = scale;
        {
            QPainter painter(&image);
            PaintCell(painter, box, SerifFont(), {QString(), back, Qt::black}, options);
        }
        const int line = int(std::lround(scale));
        double best = 1;
        // The scan starts just inside the border line and covers three line widths: rows 1 to 3 at
        // scale 1, rows 2 to 7 at scale 2. `best` starts at 1, the ratio of two equal colours.
        for (int y = line; y < 4 * line; ++y)
            best = std::max(best, ContrastRatio(image.pixelColor(box.center().x(), y), back));
        QVERIFY2(best >= 3, qPrintable(QStringLiteral("scale %1: %2").arg(scale).arg(best)));
    }
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
