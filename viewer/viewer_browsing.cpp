// Browsing: following the pointer over the cells, the description window's show and
// hide rules, and the About window that suspends browsing while it is up.

#include "viewer_app.h"

#include "about_window.h"
#include "presentation_window.h"
#include "viewer_description_window.h"
#include "table_window.h"
#include "x11_activation.h"

#include <QApplication>
#include <QLabel>

namespace fj {

void ViewerApp::CellMouseMove(int index)
{
    // The stream of moves inside one cell costs nothing after the first.
    if (index == m_currentIndex || m_aboutShown)
        return;
    ShowQuickInfo(index);
    ShowElement(index);
    // The table window stays up under the presentation: the focus stays over it.
    if (m_presentation)
        giveFocusTo(m_presentation);
    else
        giveFocusTo(m_table.get());
}

void ViewerApp::ShowQuickInfo(int index)
{
    m_table->quickInfoLabel()->setText(m_document.record(index).quickInfo);
    refreshPresentation();
}

void ViewerApp::ShowElement(int index)
{
    const int previous = m_currentIndex;
    m_currentIndex = index;
    m_table->setCurrentCell(index);  // the keys move on from here

    // The window is shown only on a change from an element without information to one
    // with it, or after the user closed it; between two elements with information it
    // is only refilled, so a window that a load hid stays hidden.
    const qint16 noInfo = m_document.record(index).noInfo;
    const qint16 previousNoInfo = previous == 0 ? FlagNo : m_document.record(previous).noInfo;
    const bool hide = noInfo == FlagYes;
    const bool show = noInfo == FlagNo && (previousNoInfo != FlagNo || m_descriptionUnloaded);

    // Filled whatever is decided, so a hidden window is up to date when it comes back.
    ViewerDescriptionWindow &window = description();
    window.showRecord(m_document.record(index), m_document.header);
    if (hide || show)
        showDescription(show);
    refreshPresentation();
}

void ViewerApp::showDescription(bool shown)
{
    if (m_presentation)
        m_descriptionShown = shown;  // shown when the windows come back; the panel follows now
    else
        description().setVisible(shown);
}

ViewerDescriptionWindow *ViewerApp::descriptionWindow() const
{
    return m_description;
}

AboutWindow *ViewerApp::aboutWindow() const
{
    return m_about;
}

ViewerDescriptionWindow &ViewerApp::description()
{
    if (!m_description) {
        m_description = new ViewerDescriptionWindow(m_table.get());
        m_description->installEventFilter(this);
        m_description->setAttribute(Qt::WA_AlwaysShowToolTips);
        if (m_descriptionStart.isNull())
            m_descriptionStart = m_description->geometry();
        placeDescription();
        m_descriptionUnloaded = false;
        connect(m_description, &ViewerDescriptionWindow::activated, this, &ViewerApp::descriptionActivated);
        connect(m_description, &ViewerDescriptionWindow::leaveRequested, this, &ViewerApp::leaveDescription);
        // The closed window deletes itself later; from now on it is gone for the viewer.
        connect(m_description, &ViewerDescriptionWindow::closed, this, [this] {
            m_descriptionUnloaded = true;
            m_description = nullptr;
            m_readingDescription = false;
        });
    }
    return *m_description;
}

void ViewerApp::descriptionActivated()
{
    // The description window keeps the focus only when the keyboard took it there.
    if (m_readingDescription && !m_aboutShown)
        return;
    m_readingDescription = false;
    if (m_aboutShown && m_about)
        giveFocusTo(m_about);
    else
        giveFocusTo(m_table.get());
}

void ViewerApp::readDescription()
{
    if (m_aboutShown || m_presentation)
        return;
    m_readingDescription = true;
    description().takeReaderFocus();
}

void ViewerApp::leaveDescription()
{
    m_readingDescription = false;
    giveFocusTo(m_table.get());
}

void ViewerApp::giveFocusTo(QWidget *window)
{
    // Only moves the focus among the viewer's own windows: a pointer passing over the
    // table must not take the focus from another program.
    QWidget *active = QApplication::activeWindow();
    if (!window || !active || active == window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
    ActivateWindowNow(*window);
}

void ViewerApp::ShowAbout()
{
    if (!m_about) {
        m_about = new AboutWindow(m_table.get());
        m_about->installEventFilter(this);
        m_about->setAttribute(Qt::WA_AlwaysShowToolTips);
        m_places.keep(m_about, m_about->geometry());
        // An activation that arrives late, after Okay hid the window, must not suspend browsing.
        connect(m_about, &AboutWindow::activated, this, [this] {
            if (m_about && m_about->isVisible())
                m_aboutShown = true;
        });
        // While it is up it takes the focus back from any other window of the viewer;
        // giveFocusTo leaves it alone when another program took the focus.
        connect(m_about, &AboutWindow::deactivated, this, [this] {
            if (m_aboutShown && m_about && m_about->isVisible())
                giveFocusTo(m_about);
        });
        connect(m_about, &AboutWindow::okayed, this, &ViewerApp::okayAbout);
        connect(m_about, &AboutWindow::closed, this, [this] {
            m_typeSearch.interrupt();
            m_aboutShown = false;
            m_about = nullptr;
        });
    }
    m_typeSearch.interrupt();
    m_aboutShown = true;
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void ViewerApp::okayAbout()
{
    m_aboutShown = false;
    m_typeSearch.interrupt();
    // The table takes the focus before the window goes, so that no key typed meanwhile
    // falls between them; the keys the About window still gets pass on to the table.
    if (m_table && m_about && m_about->isActiveWindow()) {
        m_table->activateWindow();
        ActivateWindowNow(*m_table);
        m_table->grid()->setFocus();
    }
    if (m_about)
        m_about->hide();
}

}  // namespace fj
