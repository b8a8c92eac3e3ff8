// Showing the table larger or elsewhere: the table window's zoom, the presentation on
// the whole screen, and printing.

#include "viewer_app.h"

#include "about_window.h"
#include "desktop.h"
#include "presentation_window.h"
#include "table_look.h"
#include "table_window.h"
#include "viewer_description_window.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

namespace fj {

void ViewerApp::addShowingItems(QMenu &controls, QAction *before)
{
    const auto add = [&](const char *name, const QString &caption, QList<QKeySequence> keys, auto handler) {
        auto *item = new QAction(caption, &controls);
        item->setObjectName(QLatin1StringView(name));
        item->setShortcuts(keys);
        connect(item, &QAction::triggered, this, handler);
        controls.insertAction(before, item);
    };
    add("mnuPrint", tr("&Print..."), {QKeySequence(Qt::CTRL | Qt::Key_P)}, [this] { Print(); });
    controls.insertSeparator(before);
    add("mnuZoomIn", tr("Zoom &In"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { Zoom(ZoomCommand::In); });
    add("mnuZoomOut", tr("Zoom O&ut"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        [this] { Zoom(ZoomCommand::Out); });
    add("mnuActualSize", tr("&Actual Size"), {QKeySequence(Qt::CTRL | Qt::Key_0)},
        [this] { Zoom(ZoomCommand::Actual); });
    add("mnuPresentation", tr("P&resentation"), {QKeySequence(Qt::Key_F11)},
        [this] { TogglePresentation(); });
}

void ViewerApp::Zoom(ZoomCommand command)
{
    if (!m_table)
        return;
    const QSize chrome = m_table->frameGeometry().size() - m_table->clientArea()->size();
    const QSize screen = m_desktop.screenSize();
    const int next = ZoomAfter(m_zoom, command, chrome, screen);
    if (next == m_zoom)
        return;
    m_zoom = next;
    m_table->setZoom(next / 100.0);
    m_table->layout()->activate();  // the window takes its new size now

    // The whole window stays on the screen: it moves back as far as it grew past an edge.
    const QRect frame = m_table->frameGeometry();
    const QPoint past(std::max(0, frame.right() + 1 - screen.width()), std::max(0, frame.bottom() + 1 - screen.height()));
    if (!past.isNull())
        m_table->move(std::max(0, frame.left() - past.x()), std::max(0, frame.top() - past.y()));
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

    m_presentation = new PresentationWindow(m_document);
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
    for (const SavedWindow &saved : m_savedWindows)
        saved.window->hide();
}

void ViewerApp::leavePresentation()
{
    if (!m_presentation)
        return;
    for (const SavedWindow &saved : m_savedWindows) {
        if (!saved.window)
            continue;
        saved.window->setGeometry(saved.geometry);
        saved.window->setVisible(saved.visible);
    }
    // The description window as its rules left it, also one made while presenting.
    if (m_description)
        m_description->setVisible(m_descriptionShown);
    m_savedWindows.clear();
    // Asked from inside the window's own key handler: it goes once that returns.
    m_presentation->hide();
    m_presentation->deleteLater();
    m_presentation = nullptr;
    m_table->raise();
    m_table->activateWindow();
}

void ViewerApp::refreshPresentation()
{
    if (m_presentation)
        m_presentation->showState(m_currentIndex, m_table->quickInfoLabel()->text(), m_descriptionShown);
}

void ViewerApp::Print()
{
    PrintRequest request;
    request.title = ViewerTitle();
    request.paintPage = [this](QPainter &painter, const QRectF &page) {
        // As fjd renders it: the table scaled as a whole, its by-line on the line under
        // the cells; as large as the page allows, centred across it.
        const QSizeF table = TableSize();
        const double scale = std::min(page.width() / table.width(), page.height() / table.height());
        painter.save();
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.translate(page.left() + (page.width() - table.width() * scale) / 2, page.top());
        painter.scale(scale, scale);
        PaintTable(painter, m_document);
        painter.restore();
    };
    m_desktop.printDialog(request);  // a cancelled dialog prints nothing and changes nothing
}

}  // namespace fj
