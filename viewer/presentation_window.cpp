#include "presentation_window.h"

#include "cell_layout.h"
#include "cell_navigation.h"
#include "line_breaks.h"
#include "table_look.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace fj {

// The table as painted by the look at a scale, with the pointer turned into the cell
// under it. Hidden cells are left out, as in the table window.
class PresentationTable : public QWidget {
public:
    PresentationTable(const ElementDocument &document, QWidget *parent) : QWidget(parent), m_document(document)
    {
        setObjectName(QStringLiteral("pctPresentationTable"));
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    void setScale(double scale)
    {
        m_scale = scale;
        setFixedSize(TableSize(scale));
        update();
    }
    double scale() const { return m_scale; }
    int current() const { return m_current; }

    void setState(int currentCell, const QString &quickInfo)
    {
        if (currentCell == m_current && quickInfo == m_quickInfo)
            return;
        // Only what changed is painted again: the two framed cells and the line.
        for (int cell : {m_current, currentCell})
            if (cell >= 1 && cell <= CellCount)
                update(CellBox(cell, m_scale));
        if (quickInfo != m_quickInfo)
            update(lineBox());
        m_current = currentCell;
        m_quickInfo = quickInfo;
    }

    // The shown cell under a point, 0 for none.
    int cellAt(QPoint point) const
    {
        for (int i = 1; i <= CellCount; ++i)
            if (!m_document.record(i).isHidden() && CellBox(i, m_scale).contains(point))
                return i;
        return 0;
    }

    std::function<void(int)> hovered;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        TablePaintOptions options;
        options.currentCell = m_current;
        options.byLine = false;  // the quick-info line takes its place
        options.scale = m_scale;
        PaintTable(painter, m_document, options);
        QFont font = WindowFont();
        font.setPointSizeF(font.pointSizeF() * m_scale);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(lineBox(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_quickInfo);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (const int cell = cellAt(event->position().toPoint()); cell != 0 && hovered)
            hovered(cell);
    }

private:
    QRect lineBox() const
    {
        const QRect line = QuickInfoPlace.pixels();
        const auto at = [this](int pixels) { return int(std::lround(pixels * m_scale)); };
        return QRect(QPoint(at(line.left()), at(line.top())),
                     QPoint(at(line.left() + line.width()) - 1, at(line.top() + line.height()) - 1));
    }

    const ElementDocument &m_document;
    double m_scale = 1;
    int m_current = 0;
    QString m_quickInfo;
};

namespace {

// Share of the screen the entries panel takes beside (or under) the table.
constexpr double PanelShare = 0.28;

}  // namespace

PresentationWindow::PresentationWindow(const ElementDocument &document)
    : QWidget(nullptr, Qt::Window), m_document(document)
{
    setObjectName(QStringLiteral("frmPresentation"));
    setWindowTitle(tr("Lumora - Periodic Table of Elements"));
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, ColorFromBgr(TableBackBgr));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);

    m_table = new PresentationTable(document, this);
    m_table->hovered = [this](int cell) { emit cellHovered(cell); };

    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("fraPresentationEntries"));
    auto *column = new QVBoxLayout(m_panel);
    column->setContentsMargins(0, 0, 0, 0);
    for (int k = 1; k <= EntryCount; ++k) {
        auto *topic = new QLabel(EntryTopic(k), m_panel);
        topic->setObjectName(QStringLiteral("lblPresentationTopic(%1)").arg(k));
        topic->setTextFormat(Qt::PlainText);
        auto *entry = new QLabel(m_panel);
        entry->setObjectName(QStringLiteral("lblPresentationEntry(%1)").arg(k));
        entry->setTextFormat(Qt::PlainText);
        entry->setWordWrap(true);
        column->addWidget(topic);
        column->addWidget(entry);
        m_topics[std::size_t(k - 1)] = topic;
        m_entries[std::size_t(k - 1)] = entry;
    }
    column->addStretch(1);
    m_byLine = new QLabel(m_panel);
    m_byLine->setObjectName(QStringLiteral("lblPresentationByLine"));
    m_byLine->setTextFormat(Qt::PlainText);
    m_byLine->setWordWrap(true);
    column->addWidget(m_byLine);
}

void PresentationWindow::showState(int currentCell, const QString &quickInfo, bool entriesShown)
{
    m_table->setState(currentCell, quickInfo);
    if (currentCell >= 1 && currentCell <= CellCount)
        fillEntries(currentCell);
    m_panel->setVisible(entriesShown);
}

void PresentationWindow::fillEntries(int cell)
{
    const ElementRecord &record = m_document.record(cell);
    for (int k = 1; k <= EntryCount; ++k) {
        m_entries[std::size_t(k - 1)]->setText(LfLineBreaks(record.entry(k)));
    }
    m_byLine->setText(ByLine(m_document.header.authorName, m_document.header.dateText));
}

double PresentationWindow::tableScale() const
{
    return m_table->scale();
}

QRect PresentationWindow::tableArea() const
{
    return m_table->geometry();
}

QString PresentationWindow::entryText(int k) const
{
    return m_entries[std::size_t(k - 1)]->text();
}

void PresentationWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PresentationWindow::arrange()
{
    // The panel beside the table or under it, whichever leaves the table larger.
    const QSize table = TableSize();
    const double w = width(), h = height();
    const double beside = std::min(w * (1 - PanelShare) / table.width(), h / table.height());
    const double under = std::min(w / table.width(), h * (1 - PanelShare) / table.height());
    const double scale = std::max(0.5, std::floor(std::max(beside, under) * 20) / 20);  // in twentieths: crisp
    m_table->setScale(scale);
    const QSize shown = m_table->size();
    const int margin = int(std::lround(8 * scale));
    QRect panel;
    if (beside >= under) {
        m_table->move(0, (height() - shown.height()) / 2);
        panel = QRect(shown.width() + margin, margin, width() - shown.width() - 2 * margin, height() - 2 * margin);
    } else {
        m_table->move((width() - shown.width()) / 2, 0);
        panel = QRect(margin, shown.height() + margin, width() - 2 * margin, height() - shown.height() - 2 * margin);
    }
    m_panel->setGeometry(panel);

    // Large enough to read from the back of a room: the entries at twice the size of
    // the table's own text, the topics a little smaller.
    QFont entryFont = WindowFont();
    entryFont.setPointSizeF(entryFont.pointSizeF() * scale * 1.6);
    QFont topicFont = entryFont;
    topicFont.setPointSizeF(entryFont.pointSizeF() * 0.7);
    topicFont.setBold(true);
    for (int k = 0; k < EntryCount; ++k) {
        m_topics[std::size_t(k)]->setFont(topicFont);
        m_entries[std::size_t(k)]->setFont(entryFont);
    }
    m_byLine->setFont(topicFont);
}

void PresentationWindow::closeEvent(QCloseEvent *event)
{
    // Closing it is leaving it: the owner puts the windows back and disposes of it.
    event->ignore();
    emit leaveRequested();
}

void PresentationWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F11 || event->key() == Qt::Key_Escape) {
        emit leaveRequested();
        return;
    }
    const auto usable = [this](int i) { return i >= 1 && i <= CellCount && !m_document.record(i).isHidden(); };
    static const std::pair<int, GridMove> Moves[] = {{Qt::Key_Left, GridMove::Left},  {Qt::Key_Right, GridMove::Right},
                                                     {Qt::Key_Up, GridMove::Up},      {Qt::Key_Down, GridMove::Down},
                                                     {Qt::Key_Home, GridMove::First}, {Qt::Key_End, GridMove::Last}};
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    for (const auto &[key, move] : Moves)
        if (plain && event->key() == key) {
            if (const int cell = NeighbourCell(m_table->current(), move, usable))
                emit cellKeyMove(cell);
            return;
        }
    const QString text = event->text();
    if (plain && !text.isEmpty() && text.front().isPrint() && !text.front().isSpace()) {
        if (!m_typingClock.isValid())
            m_typingClock.start();
        const QString typed = m_typeSearch.type(text, m_typingClock.elapsed());
        const CellTexts cells{usable, [this](int i) { return m_document.record(i).symbol; },
                              [this](int i) { return m_document.record(i).entry(1); }};
        if (const int cell = FindCellByTyping(typed, cells))
            emit cellKeyMove(cell);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace fj
