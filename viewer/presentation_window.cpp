#include "presentation_window.h"

#include "cell_grid.h"
#include "grid_cell.h"
#include "line_breaks.h"
#include "presentation_layout.h"
#include "table_look.h"
#include "table_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fj {

// The current element's entries with their topics and the by-line, set as large as
// the panel allows: entry 1 (number and name) as a heading, the other seven as
// "topic: text" lines in one column or two, whichever lets the type be larger, the
// by-line last. Painted here rather than by labels so that the type can be fitted
// to the room line by line.
class PresentationInfo : public QWidget {
public:
    explicit PresentationInfo(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("fraPresentationEntries"));
        // The pointer goes through to the cells beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setTexts(const std::array<QString, EntryCount> &entries, const QString &byLine)
    {
        if (entries == m_entries && byLine == m_byLine)
            return;
        m_entries = entries;
        m_byLine = byLine;
        QStringList spoken;
        for (int k = 1; k <= EntryCount; ++k)
            spoken << EntryTopic(k) + QStringLiteral(": ") + oneLine(k);
        setAccessibleName(spoken.join(u'\n'));
        m_fitted = false;
        update();
    }
    QString entry(int k) const { return m_entries[std::size_t(k - 1)]; }

    // Over the table's cells the panel has a back of its own; in an empty block the
    // table's grey shows through.
    void setOpaque(bool opaque)
    {
        if (opaque == m_opaque)
            return;
        m_opaque = opaque;
        update();
    }

    // The size of the entries' type, in pixels, as last fitted.
    int bodyPixels() const { return m_body; }

protected:
    void resizeEvent(QResizeEvent *) override { m_fitted = false; }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_opaque) {
            painter.fillRect(rect(), Qt::white);
            painter.setPen(QPen(Qt::black, std::max(1, m_pad / 4)));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        if (!m_fitted)
            fit();
        const QRect area = rect().adjusted(m_pad, m_pad, -m_pad, -m_pad);
        painter.setPen(Qt::black);
        int y = area.top();
        painter.setFont(titleFont(m_body));
        painter.drawText(QRect(area.left(), y, area.width(), QFontMetrics(painter.font()).lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         QFontMetrics(painter.font()).elidedText(oneLine(1), Qt::ElideRight, area.width()));
        y += QFontMetrics(titleFont(m_body)).lineSpacing() + m_body / 3;

        const int rows = rowsIn(m_columns);
        const int gap = m_body;
        const int columnWidth = (area.width() - gap * (m_columns - 1)) / m_columns;
        const QFont topicFont = bodyFont(m_body, true);
        const QFont textFont = bodyFont(m_body, false);
        const int spacing = QFontMetrics(textFont).lineSpacing();
        for (int k = 2; k <= EntryCount; ++k) {
            const int column = (k - 2) / rows;
            const int row = (k - 2) % rows;
            const QRect line(area.left() + column * (columnWidth + gap), y + row * spacing, columnWidth, spacing);
            const QString topic = EntryTopic(k) + QStringLiteral(": ");
            painter.setFont(topicFont);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, topic);
            const int topicWidth = QFontMetrics(topicFont).horizontalAdvance(topic);
            painter.setFont(textFont);
            const QRect rest = line.adjusted(topicWidth, 0, 0, 0);
            painter.drawText(rest, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             QFontMetrics(textFont).elidedText(oneLine(k), Qt::ElideRight, rest.width()));
        }
        painter.setFont(footFont(m_body));
        const QFontMetrics foot(painter.font());
        painter.drawText(QRect(area.left(), area.bottom() + 1 - foot.lineSpacing(), area.width(), foot.lineSpacing()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         foot.elidedText(m_byLine, Qt::ElideRight, area.width()));
    }

private:
    static constexpr int MinBody = 9;

    static QFont bodyFont(int pixels, bool bold)
    {
        QFont font = WindowFont();
        font.setPixelSize(std::max(1, pixels));
        font.setBold(bold);
        return font;
    }
    static QFont titleFont(int body) { return bodyFont(int(std::lround(body * 1.6)), true); }
    static QFont footFont(int body) { return bodyFont(std::max(MinBody, int(std::lround(body * 0.8))), false); }
    static int rowsIn(int columns) { return (EntryCount - 1 + columns - 1) / columns; }

    QString oneLine(int k) const
    {
        QString text = m_entries[std::size_t(k - 1)];
        text.replace(u'\n', u' ');
        return text.simplified();
    }

    // Whether the lines fit the panel's height at a body size in so many columns.
    static bool fitsHeight(int body, int columns, const QSize &area)
    {
        const int height = QFontMetrics(titleFont(body)).lineSpacing() + body / 3
                           + rowsIn(columns) * QFontMetrics(bodyFont(body, false)).lineSpacing()
                           + QFontMetrics(footFont(body)).lineSpacing();
        return height <= area.height();
    }

    // How many lines are too wide for their place at a body size in so many columns.
    int tooWide(int body, int columns, const QSize &area) const
    {
        const QFontMetrics topic(bodyFont(body, true));
        const QFontMetrics text(bodyFont(body, false));
        int count = QFontMetrics(titleFont(body)).horizontalAdvance(oneLine(1)) > area.width() ? 1 : 0;
        count += QFontMetrics(footFont(body)).horizontalAdvance(m_byLine) > area.width() ? 1 : 0;
        const int columnWidth = (area.width() - body * (columns - 1)) / columns;
        for (int k = 2; k <= EntryCount; ++k)
            count += topic.horizontalAdvance(EntryTopic(k) + QStringLiteral(": ")) + text.horizontalAdvance(oneLine(k))
                     > columnWidth;
        return count;
    }

    // The type as large as the panel's height allows, in one column or two, made
    // smaller while more than one line would have to be shortened, but never below
    // three quarters of that: from across a room, large type with a few shortened
    // lines reads better than small type with none.
    void fit()
    {
        m_pad = std::max(2, height() / 40);
        const QSize area = rect().adjusted(m_pad, m_pad, -m_pad, -m_pad).size();
        m_body = MinBody;
        m_columns = 1;
        for (const int columns : {1, 2}) {
            int largest = MinBody;
            while (fitsHeight(largest + 1, columns, area))
                ++largest;
            int body = largest;
            while (body > std::max(MinBody, largest * 3 / 4) && tooWide(body, columns, area) > 1)
                --body;
            if (body > m_body) {
                m_body = body;
                m_columns = columns;
            }
        }
        m_fitted = true;
    }

    std::array<QString, EntryCount> m_entries{};
    QString m_byLine;
    bool m_opaque = false;
    bool m_fitted = false;
    int m_body = MinBody;
    int m_columns = 1;
    int m_pad = 2;
};

PresentationWindow::PresentationWindow(const ElementDocument &document)
    : QWidget(nullptr, Qt::Window), m_document(document)
{
    setObjectName(QStringLiteral("frmPresentation"));
    setWindowTitle(tr("Lumora - Periodic Table of Elements"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(TableBackBgr));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    // The table window's grid, showing the document as the viewer does.
    m_grid = new CellGrid(this);
    m_grid->setObjectName(QStringLiteral("pctPresentationTable"));
    m_grid->setAccessibleName(tr("Periodic Table of Elements"));
    m_grid->setCurrentFrame(CurrentFrame::Thick);
    for (int i = 1; i <= CellCount; ++i)
        RefreshGridCell(*m_grid, i, document.record(i), true);
    m_grid->setNameLookup([this](int i) { return m_document.record(i).entry(1); });
    connect(m_grid, &CellGrid::cellHovered, this, &PresentationWindow::cellHovered);
    connect(m_grid, &CellGrid::moveRequested, this, &PresentationWindow::cellKeyMove);
    setFocusProxy(m_grid);
    m_grid->setFocus();

    m_info = new PresentationInfo(this);
    m_info->hide();
}

void PresentationWindow::showState(int currentCell, const QString &quickInfo, bool entriesShown)
{
    m_grid->setCurrentCell(currentCell);
    if (m_grid->quickInfoLabel()->text() != quickInfo)
        m_grid->quickInfoLabel()->setText(quickInfo);
    if (currentCell >= 1 && currentCell <= CellCount) {
        const ElementRecord &record = m_document.record(currentCell);
        std::array<QString, EntryCount> entries;
        for (int k = 1; k <= EntryCount; ++k) {
            entries[std::size_t(k - 1)] = LfLineBreaks(record.entry(k));
        }
        m_info->setTexts(entries, ByLine(m_document.header.authorName, m_document.header.dateText));
    }
    placeEntries();
    m_info->setVisible(entriesShown);
    m_info->raise();
}

double PresentationWindow::tableScale() const
{
    return m_grid->scale();
}

QRect PresentationWindow::tableArea() const
{
    return m_grid->geometry();
}

QWidget *PresentationWindow::entriesPanel() const
{
    return m_info;
}

QString PresentationWindow::entryText(int k) const
{
    return m_info->entry(k);
}

bool PresentationWindow::entriesInBlock() const
{
    return !m_block.isEmpty();
}

void PresentationWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PresentationWindow::arrange()
{
    const PresentationLayout layout = LayOutPresentation(size(), [this](int i) { return m_grid->usable(i); });
    m_grid->setScale(layout.scale);
    m_grid->move(layout.table.topLeft());
    m_block = layout.block;
    m_leftPanel = layout.leftPanel;
    m_rightPanel = layout.rightPanel;
    placeEntries();
}

void PresentationWindow::placeEntries()
{
    if (!m_block.isEmpty()) {
        m_info->setOpaque(false);
        m_info->setGeometry(m_block);
        return;
    }
    // Over the side of the table away from the current cell, which the pointer or the
    // keys just reached.
    const int current = m_grid->currentCell();
    const bool onRight = current != 0 && m_grid->cell(current)->geometry().center().x() > m_grid->width() / 2;
    m_info->setOpaque(true);
    m_info->setGeometry(onRight ? m_leftPanel : m_rightPanel);
}

void PresentationWindow::closeEvent(QCloseEvent *event)
{
    // Closing it is leaving it: the owner puts the windows back and disposes of it.
    event->ignore();
    emit leaveRequested();
}

void PresentationWindow::keyPressEvent(QKeyEvent *event)
{
    // The grid takes the keys it knows; the others come here.
    if (event->key() == Qt::Key_F11 || event->key() == Qt::Key_Escape) {
        emit leaveRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace fj
