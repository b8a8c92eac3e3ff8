#include "program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QIconEngine>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace fj {

namespace {

constexpr double ViewSide = 64;  // the picture's own square, as the installed SVG has it

// Draws the snowflake at every size asked for. Nothing is loaded: the picture is a
// circle, six arms of five strokes each and a small circle over their meeting point.
class SnowflakeEngine : public QIconEngine {
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        DrawSnowflake(*painter, rect);
    }

    // Each size is drawn once: every window of the program shares the icon, and the
    // window system asks each of them for the same sizes.
    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        for (const QPixmap &drawn : m_drawn)
            if (drawn.size() == size)
                return drawn;
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        DrawSnowflake(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        m_drawn.push_back(picture);
        return picture;
    }

    QIconEngine *clone() const override { return new SnowflakeEngine; }
    QString key() const override { return QStringLiteral("fj-snowflake"); }

private:
    std::vector<QPixmap> m_drawn;
};

}  // namespace

void DrawSnowflake(QPainter &painter, const QRectF &box)
{
    const QColor ink(0x1d, 0x5a, 0x94);
    const double side = std::min(box.width(), box.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.center());
    painter.scale(side / ViewSide, side / ViewSide);

    painter.setPen(QPen(QColor(0x2f, 0x6f, 0xa8), 1.5));
    painter.setBrush(QColor(0xdc, 0xee, 0xfc));
    painter.drawEllipse(QPointF(0, 0), 31, 31);

    // Each arm reaches 26 from the centre, with two pairs of twigs at 45 degrees:
    // 9 long at 12 from the centre, 6 long at 19.
    painter.setPen(QPen(ink, 3.2, Qt::SolidLine, Qt::RoundCap));
    constexpr struct {
        double from, reach;
    } twigs[] = {{12, 9}, {19, 6}};
    for (int arm = 0; arm < 6; ++arm) {
        painter.save();
        painter.rotate(60.0 * arm);
        painter.drawLine(QPointF(0, 0), QPointF(0, -26));
        for (const auto &twig : twigs) {
            const double d = twig.reach / std::numbers::sqrt2;
            painter.drawLine(QPointF(0, -twig.from), QPointF(-d, -twig.from - d));
            painter.drawLine(QPointF(0, -twig.from), QPointF(d, -twig.from - d));
        }
        painter.restore();
    }

    painter.setPen(QPen(ink, 2));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), 4, 4);
    painter.restore();
}

QPixmap ProgramPixmap(int side)
{
    const double ratio = qApp->devicePixelRatio();
    const int pixels = int(std::lround(side * ratio));
    QPixmap picture(pixels, pixels);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    DrawSnowflake(painter, QRectF(0, 0, side, side));
    return picture;
}

QIcon ProgramIcon()
{
    return QIcon(new SnowflakeEngine);
}

namespace {

// Sets the icon a moment after the first window has painted: drawing the snowflake at
// the sizes the window system asks for costs about half a frame, and the start-up
// windows, which map and paint one after another, come first.
class IconAfterFirstPaint : public QObject {
public:
    explicit IconAfterFirstPaint(QObject *application) : QObject(application) { application->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Its job is done here: no later event of the program passes through it.
            qApp->removeEventFilter(this);
            QTimer::singleShot(IconDelayMs, this, [this] {
                QApplication::setWindowIcon(ProgramIcon());
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Longer than any start-up takes from its first frame to its last, too short to see.
    static constexpr int IconDelayMs = 200;
};

}  // namespace

void SetProgramIconSoon()
{
    new IconAfterFirstPaint(qApp);  // the application owns it until it has done its job
}

}  // namespace fj
