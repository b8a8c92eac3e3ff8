/*
 * Turns a record's two colours into a contrast ratio and shows or hides a painted warning marker
 * by it. CheckContrast is the single test behind both the marker and CaptionHardToRead, so the two
 * share one limit. showFor remembers the last colours and result, and works anew only when a
 * colour changes.
 */
#include "contrast_hint.h"

#include "cell_layout.h"
#include "color_contrast.h"
#include "element_document.h"
#include "table_window.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace fj {

ContrastCheck CheckContrast(qint32 foreColor, qint32 backColor)
{
    const double ratio = ContrastRatio(ColorFromBgr(foreColor), ColorFromBgr(backColor));
    // The limit itself passes: only a ratio strictly below MinimumContrast is low.
    return {ratio, ratio < MinimumContrast};
}

bool CaptionHardToRead(const ElementRecord &record)
{
    // A symbol of blanks alone shows nothing to read, so it never counts; showFor has no such test
    // and judges the colours alone.
    return !record.symbol.trimmed().isEmpty() && CheckContrast(record.foreColor, record.backColor).low;
}

ContrastHint::ContrastHint(QWidget *propertiesWindow) : QWidget(propertiesWindow)
{
    setObjectName(QStringLiteral("lblContrastHint"));
    // Right of lblAnotherTestColor (which ends at 3015), left of the element frame
    // (which starts at 3240), on the text colour's row.
    setGeometry(TwipsRect(3045, 2280, 180, 255));
    setAccessibleName(tr("Low contrast"));
    hide();
}

void ContrastHint::showFor(const ElementRecord &record)
{
    // Called on every edit: the colours rarely change.
    if (m_shownFor && record.foreColor == m_fore && record.backColor == m_back)
        return;
    // Without this flag a first record in black on black (0 and 0) would match the initial m_fore
    // and m_back, and its marker would stay hidden.
    m_shownFor = true;
    m_fore = record.foreColor;
    m_back = record.backColor;
    const ContrastCheck check = CheckContrast(record.foreColor, record.backColor);
    // The first low result always gets its text, since m_check starts at 21.0.
    if (check.low && check.ratio != m_check.ratio) {
        const QString text = ContrastHintText(check.ratio);
        setToolTip(text);
        setAccessibleDescription(text);
    }
    m_check = check;
    setVisible(check.low);
}

void ContrastHint::paintEvent(QPaintEvent *)
{
    // A small amber triangle with an exclamation mark, the usual sign for "look here".
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5);
    QPainterPath triangle;
    triangle.moveTo(box.center().x(), box.top());
    triangle.lineTo(box.right(), box.bottom());
    triangle.lineTo(box.left(), box.bottom());
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0x60, 0x40, 0x00), 1));
    painter.setBrush(QColor(0xF5, 0xB4, 0x00));
    painter.drawPath(triangle);
    painter.setPen(QPen(Qt::black, 1.5));
    const double x = box.center().x();
    painter.drawLine(QPointF(x, box.top() + 4), QPointF(x, box.bottom() - 4));
    painter.drawPoint(QPointF(x, box.bottom() - 2));
}

}  // namespace fj
