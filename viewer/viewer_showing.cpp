// Showing the table larger or elsewhere: the table window's zoom, the presentation on
// the whole screen, and printing.

#include "viewer_app.h"

#include "about_window.h"
#include "cell_layout.h"
#include "desktop.h"
#include "presentation_window.h"
#include "x11_activation.h"
#include "table_look.h"
#include "table_window.h"
#include "viewer_description_window.h"
#include "system_services.h"
#include "table/forms/export_command.h"

#include <QAction>
#include <QDir>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>

namespace fj {

void ViewerApp::addShowingItems(QMenu &controls, QAction *before)
{
    const auto add = [&](const char *name, const QString &caption, QList<QKeySequence> keys, auto handler) {
        auto *item = new QAction(caption, &controls);
        item->setObjectName(QLatin1StringView(name));
        item->setShortcuts(keys);
        connect(item, &QAction::triggered, this, handler);
        controls.insertAction(before, item);
        return item;
    };
    add("mnuExport", tr("E&xport..."), {QKeySequence(Qt::CTRL | Qt::Key_E)}, [this] { Export(); });
    add("mnuPrint", tr("&Print..."), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { Print(); });
    add("mnuPrintPreview", tr("Print Pre&view..."), {}, [this] { PrintPreview(); });
    controls.insertSeparator(before);
    m_zoomIn = add("mnuZoomIn", tr("Zoom &In"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { Zoom(ZoomCommand::In); });
    m_zoomOut = add("mnuZoomOut", tr("Zoom O&ut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { Zoom(ZoomCommand::Out); });
    add("mnuActualSize", tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
        [this] { Zoom(ZoomCommand::Actual); });
    add("mnuPresentation", tr("P&resentation"), {QKeySequence(Qt::Key_F11)},
        [this] { TogglePresentation(); });
    // The screen may have changed since the last zoom.
    connect(&controls, &QMenu::aboutToShow, this, &ViewerApp::updateZoomItems);
}

int ViewerApp::zoomTarget(ZoomCommand command) const
{
    const QSize chrome = m_table->frameGeometry().size() - m_table->clientArea()->size();
    const int next = ZoomAfter(m_zoom, command, chrome, m_desktop.availableArea().size());
    // A larger step only where the description window still finds room beside the table
    // or over a part of it without cells.
    if (command == ZoomCommand::In && next != m_zoom && !placesAt(next).description.clear)
        return m_zoom;
    return next;
}

void ViewerApp::updateZoomItems()
{
    // At either end its item is disabled, so the menu shows that it would do nothing.
    if (!m_table || !m_zoomIn || !m_zoomOut)
        return;
    m_zoomIn->setEnabled(zoomTarget(ZoomCommand::In) != m_zoom);
    m_zoomOut->setEnabled(zoomTarget(ZoomCommand::Out) != m_zoom);
}

void ViewerApp::Zoom(ZoomCommand command)
{
    m_typeSearch.interrupt();
    if (!m_table)
        return;
    const int next = zoomTarget(command);
    if (next == m_zoom)
        return;
    m_zoom = next;
    m_table->setZoom(next / 100.0);
    m_table->layout()->activate();  // the window takes its new size now
    placeWindows();
}

ViewerApp::Places ViewerApp::placesAt(int percent) const
{
    const double scale = percent / 100.0;
    const QRect area = m_desktop.availableArea();
    // What the table window adds around its cell area: the menu bar, and the window
    // manager's frame once known.
    const QWidget *client = m_table->clientArea();
    const QPoint inside = client->mapTo(m_table.get(), QPoint(0, 0));
    QMargins around(inside.x(), inside.y(), m_table->width() - inside.x() - client->width(),
                    m_table->height() - inside.y() - client->height());
    const QMargins frame = m_places.frameOf(m_table.get()).value_or(QMargins());
    around += frame;

    // The table grows right and down from its start-up place, and moves back as far
    // as it passes the available area.
    QRect cells(m_tableStart.topLeft(), TableSizeAtZoom(percent));
    QRect window = cells.marginsAdded(around);
    const int dx = std::min(0, area.right() - window.right());
    const int dy = std::min(0, area.bottom() - window.bottom());
    window.translate(dx, dy);
    window.translate(std::max(0, area.left() - window.left()), std::max(0, area.top() - window.top()));
    cells = window.marginsRemoved(around);

    CompanionRequest request;
    request.mainFrame = window;
    request.content = cells;
    for (int i = 1; i <= CellCount; ++i)
        if (m_table->cell(i)->isShown())
            request.occupied.append(CellBox(i, scale).translated(cells.topLeft()));
    const QRect line = QuickInfoPlace.pixels();
    const auto at = [scale](int pixels) { return int(std::lround(pixels * scale)); };
    request.occupied.append(QRect(QPoint(at(line.left()), at(line.top())),
                                  QPoint(at(line.left() + line.width()) - 1, at(line.top() + line.height()) - 1))
                                .translated(cells.topLeft()));
    request.client = m_description ? m_description->ownSize() : m_descriptionStart.size();
    request.frame = m_description ? m_places.frameOf(m_description).value_or(frame) : frame;
    request.start = m_descriptionStart.topLeft();
    request.workArea = area;
    request.largest = scale;
    const CompanionPlace description = PlaceCompanion(request);
    return {cells.topLeft() + description.mainShift, description};
}

void ViewerApp::placeWindows()
{
    if (!m_table || m_descriptionStart.isNull())
        return;
    // The menu bar's place in the window decides where the window goes.
    m_table->ensurePolished();
    m_table->layout()->activate();
    const Places places = placesAt(m_zoom);
    m_places.keep(m_table.get(), m_table->clientArea(), QRect(places.tableClient, m_table->clientArea()->size()));
    m_descriptionPlace = places.description;
    if (m_description)
        placeDescription();
    updateZoomItems();
}

void ViewerApp::placeDescription()
{
    const CompanionPlace place = m_descriptionPlace.value_or(CompanionPlace{{}, m_descriptionStart, 1, true});
    m_description->setScale(place.scale);
    m_places.keep(m_description, place.client);
}

bool ViewerApp::zoomByWheel(QEvent *event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto *wheel = static_cast<QWheelEvent *>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    const int delta = wheel->angleDelta().y();
    if (delta != 0)
        Zoom(delta > 0 ? ZoomCommand::In : ZoomCommand::Out);
    return true;
}

void ViewerApp::TogglePresentation()
{
    if (m_presentation)
        leavePresentation();
    else
        enterPresentation();
}

PresentationWindow *ViewerApp::presentationWindow() const
{
    return m_presentation;
}

void ViewerApp::enterPresentation()
{
    // While the About window is up nothing but Okay goes on.
    if (!m_table || m_aboutShown)
        return;
    m_savedWindows.clear();
    for (QWidget *window : {static_cast<QWidget *>(m_table.get()), static_cast<QWidget *>(m_description.data()),
                            static_cast<QWidget *>(m_about.data())})
        if (window)
            m_savedWindows.push_back({window, window->geometry(), window->isVisible()});
    m_descriptionShown = m_description && m_description->isVisible();

    m_typeSearch.interrupt();
    m_presentation = new PresentationWindow(m_document);
    m_presentation->grid()->shareTypeSearch(m_typeSearch);
    m_presentation->installEventFilter(this);
    connect(m_presentation, &PresentationWindow::cellHovered, this, &ViewerApp::CellMouseMove);
    connect(m_presentation, &PresentationWindow::cellKeyMove, this, &ViewerApp::CellMouseMove);
    connect(m_presentation, &PresentationWindow::leaveRequested, this, &ViewerApp::leavePresentation);
    refreshPresentation();
    // The whole screen the table is on, also where no window manager makes it so.
    if (const QScreen *screen = m_table->screen())
        m_presentation->setGeometry(screen->geometry());
    m_presentation->showFullScreen();
    m_presentation->raise();
    m_presentation->activateWindow();
    // The table window stays mapped under the presentation: a window manager gives the
    // focus back to a window it manages at once, where one it must map again is
    // focused (or not) when it decides, and keys typed meanwhile reach no window.
    HandOver next{.to = m_presentation.data(), .hide = {}, .dispose = nullptr};
    for (const SavedWindow &saved : m_savedWindows)
        if (saved.window != m_table.get())
            next.hide.push_back(saved.window);
    handOver(std::move(next));
}

void ViewerApp::handOver(HandOver next)
{
    finishHandOver();  // an earlier one at once
    m_handOver = std::move(next);
    if (!m_handOver.to || m_handOver.to->isActiveWindow() || !QApplication::activeWindow())
        finishHandOver();  // nothing to wait for: the focus is elsewhere already
    else {
        m_handOverTimer.start();
        m_activationRetry.start();
    }
}

void ViewerApp::finishHandOver()
{
    m_handOverTimer.stop();
    m_activationRetry.stop();
    HandOver done = std::exchange(m_handOver, {});
    if (done.to) {
        m_settled = done.to;
        m_settleTimer.start();
    }
    for (const QPointer<QWidget> &window : done.hide)
        if (window)
            window->hide();
    if (done.dispose) {
        done.dispose->hide();
        done.dispose->deleteLater();
    }
}

void ViewerApp::leavePresentation()
{
    if (!m_presentation)
        return;
    m_typeSearch.interrupt();
    // Windows still waiting to go for the presentation stay.
    m_handOverTimer.stop();
    m_activationRetry.stop();
    m_handOver = {};
    for (const SavedWindow &saved : m_savedWindows) {
        if (!saved.window || (saved.visible && saved.window->isVisible()))
            continue;
        saved.window->setGeometry(saved.geometry);
        saved.window->setVisible(saved.visible);
    }
    // The description window as its rules left it, also one made while presenting.
    if (m_description)
        m_description->setVisible(m_descriptionShown);
    m_savedWindows.clear();
    // Asked from inside the window's own key handler: it goes once that returns, and
    // once the table has the focus.
    PresentationWindow *presentation = m_presentation;
    m_presentation = nullptr;
    m_table->raise();
    m_table->activateWindow();
    ActivateWindowNow(*m_table);
    handOver({.to = m_table.get(), .hide = {}, .dispose = presentation});
}

void ViewerApp::refreshPresentation()
{
    if (m_presentation)
        m_presentation->showState(m_currentIndex, m_table->quickInfoLabel()->text(), m_descriptionShown);
}

PrintRequest ViewerApp::printRequest()
{
    PrintRequest request;
    request.title = tr("Print Table");
    // On white, as large as the printable area allows, the by-line under the cells and
    // the legend under that where the table tells one.
    request.paintPage = [this](QPainter &painter, const QRectF &page) {
        const QList<LegendEntry> legend = TableLegend(m_document);
        PaintTablePage(painter, page, m_document, LegendByDefault(legend) ? legend : QList<LegendEntry>());
    };
    return request;
}

void ViewerApp::tellPrintOutcome(const PrintAnswer &answer)
{
    if (answer.outcome == PrintOutcome::Unavailable)
        showMessage(tr("Printing is not available: the print module could not be loaded.\n%1").arg(answer.problem));
    else if (answer.outcome == PrintOutcome::Failed)
        showMessage(tr("The table could not be printed on %1.").arg(answer.problem));
}

void ViewerApp::Print()
{
    // A cancelled dialog prints nothing and changes nothing.
    tellPrintOutcome(m_desktop.printDialog(printRequest()));
}

void ViewerApp::PrintPreview()
{
    tellPrintOutcome(m_desktop.printPreview(printRequest()));
}

void ViewerApp::Export()
{
    // Beside the file shown, named after it, unless that is the sample beside the
    // program: the user's own files are not kept there.
    const bool ownFolder = !m_shownFolder.isEmpty() && QDir(m_shownFolder) != QDir(m_folders.program);
    const QString name = (m_shownName.isEmpty() ? QStringLiteral("table") : m_shownName) + QStringLiteral(".html");
    ExportTable(m_desktop, m_document,
                {ViewerTitle(), QDir(ownFolder ? m_shownFolder : HomeFolder()).filePath(name), m_table.get()});
}

}  // namespace fj
