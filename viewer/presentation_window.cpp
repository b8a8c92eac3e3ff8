#include "presentation_window.h"

#include "cell_grid.h"
#include "grid_cell.h"
#include "line_breaks.h"
#include "presentation_layout.h"
#include "table_look.h"
#include "table_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fj {

// The current element's entries with their topics and the by-line, in the room the
// plan left for them: entry 1 as a heading, each other entry a paragraph, wrapped,
// at the plan's size, smaller only when this element's text would not fit at it.
class PresentationInfo : public QWidget {
public:
    explicit PresentationInfo(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("fraPresentationEntries"));
        // The pointer goes through to the cells beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    void setText(const PresentationText &text, const std::array<QString, EntryCount> &entries)
    {
        if (entries == m_entries && text.byLine == m_text.byLine)
            return;
        m_entries = entries;
        m_text = text;
        QStringList spoken{EntryTopic(1) + QStringLiteral(": ") + text.heading};
        for (const auto &[topic, body] : text.entries)
            spoken << topic + QStringLiteral(": ") + body;
        spoken << text.byLine;
        setAccessibleName(spoken.join(u'\n'));
        m_fitted = false;
        update();
    }
    QString entry(int k) const { return m_entries[std::size_t(k - 1)]; }

    void setLargest(int pixels)
    {
        if (pixels == m_largest)
            return;
        m_largest = pixels;
        m_fitted = false;
        update();
    }

    // The size of the entries' type, in pixels, as last fitted.
    int bodyPixels()
    {
        fit();
        return m_setting.pixels;
    }
    bool fitsWhole()
    {
        fit();
        return m_setting.fits;
    }

protected:
    void resizeEvent(QResizeEvent *) override { m_fitted = false; }

    void paintEvent(QPaintEvent *) override
    {
        fit();
        QPainter painter(this);
        painter.setPen(Qt::black);
        PaintInfo(painter, rect(), m_text, m_setting);
    }

private:
    void fit()
    {
        if (m_fitted)
            return;
        m_setting = FitInfo(m_text, size(), std::max(InfoMinPixels, m_largest));
        m_fitted = true;
    }

    std::array<QString, EntryCount> m_entries{};
    PresentationText m_text;
    InfoSetting m_setting;
    int m_largest = InfoMinPixels;
    bool m_fitted = false;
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
        m_info->setText(ElementText(m_document, currentCell), entries);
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
    return m_plan.inBlock;
}

int PresentationWindow::entriesPixels() const
{
    return m_info->bodyPixels();
}

bool PresentationWindow::entriesWhole() const
{
    return m_info->fitsWhole();
}

void PresentationWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrange();
}

void PresentationWindow::arrange()
{
    const auto usable = [this](int i) { return m_grid->usable(i); };
    m_plan = PlanPresentation(size(), usable, LongestText(m_document, usable));
    m_grid->setScale(m_plan.layout.scale);
    m_grid->move(m_plan.layout.table.topLeft());
    placeEntries();
}

void PresentationWindow::placeEntries()
{
    // The room covers no shown cell, so it stays where the plan put it.
    m_info->setGeometry(m_plan.info);
    m_info->setLargest(m_plan.setting.pixels);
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
