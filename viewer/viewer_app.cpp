#include "viewer_app.h"

#include "about_window.h"
#include "cell_grid.h"
#include "presentation_window.h"
#include "viewer_description_window.h"
#include "desktop.h"
#include "table/forms/element_file.h"
#include "native_path.h"
#include "program_language.h"
#include "screen_check.h"
#include "system_services.h"
#include "table_window.h"
#include "x11_activation.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace fj {

namespace {

const QString DefaultFileName = QStringLiteral("DEFAULT.FJD");

}  // namespace

QString ViewerTitle()
{
    return QStringLiteral("Lumora v1.0");
}

TableSetup ViewerTableSetup()
{
    return {.variant = TableVariant::Viewer,
            .caption = QCoreApplication::translate("fj::TableWindow", "Lumora - Periodic Table of Elements"),
            .keysHelp = QCoreApplication::translate("fj::TableWindow", "The arrow keys, Home and End move between the cells; F6 goes to the description and back."),
            .clientTopLeft = QPoint(3225, 825)};
}

QString PrintModuleFile()
{
    return QStringLiteral("modules/lumeta-print.so");
}

ViewerApp::ViewerApp(Desktop &desktop, StartFolders folders, QString commandLine)
    : m_desktop(desktop), m_folders(std::move(folders)), m_commandLine(std::move(commandLine))
{
    m_places.setWorkArea([this] { return m_desktop.availableArea(); });
    m_handOverTimer.setSingleShot(true);
    m_handOverTimer.setInterval(500);
    connect(&m_handOverTimer, &QTimer::timeout, this, [this] {
        // The window manager did not give the new window the focus while the old one
        // had it: once the old one is gone it has nothing to keep it from.
        QPointer<QWidget> to = m_handOver.to;
        finishHandOver();
        if (to && to->isVisible()) {
            to->raise();
            to->activateWindow();
            ActivateWindowNow(*to);
        }
    });
    // A window the hand-over waits for is asked again, once it is mapped, in the
    // window manager's own time: the first request went out before it was mapped.
    m_activationRetry.setInterval(60);
    connect(&m_activationRetry, &QTimer::timeout, this, [this] {
        if (m_handOver.to && !m_handOver.to->isActiveWindow())
            ActivateWindowNow(*m_handOver.to);
    });
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(1000);
    connect(&m_settleTimer, &QTimer::timeout, this, [this] { m_settled = nullptr; });
    // The description window's place depends on the frames, which a window manager
    // makes known only once the windows are up.
    connect(&m_places, &WindowPlaces::framesChanged, this, [this] {
        if (!m_presentation)
            placeWindows();
    });
}

ViewerApp::~ViewerApp()
{
    delete m_presentation.data();  // a window of its own, not a child of the table window
    delete m_handOver.dispose.data();
}

bool ViewerApp::start()
{
    if (!CheckScreenSize(m_desktop, ViewerTitle())) {
        m_ended = true;
        return false;
    }
    createTable();
    ResetDocument(m_document);
    chooseFile();
    // A table that loaded has filled the windows already; else they show the empty one.
    if (m_currentIndex == 0) {
        RefreshCells(*m_table, m_document);
        ShowElement(1);
    }

    placeWindows();
    description().show();
    m_table->show();
    // Again with the frames the windows got, where they are known by now.
    placeWindows();
    m_table->raise();
    m_table->activateWindow();
    return true;
}

void ViewerApp::createTable()
{
    m_table = std::make_unique<TableWindow>(ViewerTableSetup());
    m_table->installEventFilter(this);
    m_table->setAttribute(Qt::WA_AlwaysShowToolTips);  // also while another window is active
    // Beneath the presentation the table window stays up, out of sight: the pointer
    // there is the presentation's.
    connect(m_table.get(), &TableWindow::cellHovered, this, [this](int index) {
        if (!m_presentation)
            CellMouseMove(index);
    });
    // A key move onto a cell does exactly what the pointer moving onto it does.
    connect(m_table.get(), &TableWindow::cellKeyMove, this, &ViewerApp::CellMouseMove);
    m_table->setCellNames([this](int i) { return m_document.record(i).entry(1); });
    auto *toDescription = new QAction(m_table.get());
    toDescription->setShortcut(Qt::Key_F6);
    connect(toDescription, &QAction::triggered, this, &ViewerApp::readDescription);
    m_table->addAction(toDescription);
    m_table->grid()->shareTypeSearch(m_typeSearch);
    buildMenu();
    // The cells go to their place; the menu bar lies above them.
    m_tableStart = m_table->clientPlace();
    m_places.keep(m_table.get(), m_table->clientArea(), m_tableStart);
}

void ViewerApp::buildMenu()
{
    QMenuBar *bar = m_table->menuBar();
    QMenu *controls = bar->addMenu(tr("&Controls"));
    connect(controls, &QMenu::aboutToShow, this, [this] { m_typeSearch.interrupt(); });
    controls->setObjectName(QStringLiteral("mnuControls"));
    controls->menuAction()->setObjectName(QStringLiteral("mnuControls"));

    QAction *open = controls->addAction(tr("&Open..."));
    open->setObjectName(QStringLiteral("mnuControlsItems(1)"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &ViewerApp::OpenFromDialog);
    QAction *separator = controls->addSeparator();
    separator->setObjectName(QStringLiteral("mnuControlsItems(2)"));
    QAction *exit = controls->addAction(tr("&Exit"));
    exit->setObjectName(QStringLiteral("mnuControlsItems(3)"));
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exit, &QAction::triggered, this, &ViewerApp::Exit);
    addShowingItems(*controls, separator);

    QAction *about = bar->addAction(tr("&About"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    connect(about, &QAction::triggered, this, &ViewerApp::ShowAbout);
    addHelpAndDrop(*bar);
}

void ViewerApp::showMessage(const QString &text)
{
    m_desktop.messageBox({.text = text, .title = ViewerTitle(), .icon = MessageIcon::Exclamation});
}

void ViewerApp::chooseFile()
{
    if (m_commandLine.isEmpty()) {
        defaultStep();
        return;
    }
    // A relative path is looked up where the viewer was started from, then beside the
    // program; an absolute one is taken as it is. Nothing is trimmed or split.
    for (const QString &folder : {m_folders.working, m_folders.program}) {
        const QString path = QDir(folder).filePath(m_commandLine);
        // Anything at the name is there: what cannot be read (a FIFO, a folder) is
        // told with its reason by the read.
        if (QFileInfo::exists(path)) {
            if (!LoadForViewing(path))
                defaultStep();
            return;
        }
    }
    showMessage(tr("The file %1 was not found!").arg(m_commandLine.toUpper()));
    defaultStep();
}

void ViewerApp::defaultStep()
{
    // The sample in the interface's language first; the English one where there is
    // none, or where it cannot be shown.
    if (!m_language.isEmpty()) {
        const QString own = QDir(m_folders.program).filePath(SampleFileName(m_language));
        if (FileExists(own) && LoadForViewing(own))
            return;
    }
    const QString path = QDir(m_folders.program).filePath(DefaultFileName);
    if (FileExists(path))
        LoadForViewing(path);  // a bad default file leaves only the reader's message
    else
        showMessage(tr("Default Lumora file DEFAULT.FJD not found!"));
}

bool ViewerApp::LoadForViewing(const QString &path)
{
    ReadOutcome outcome = ReadElementFile(path);
    if (outcome.result != ReadResult::Loaded) {
        QString text = ReadMessage(outcome.result);
        // A file that is there but cannot be read says so, instead of nothing.
        if (outcome.result == ReadResult::NotOpened && !outcome.fileFault.missing())
            text = UnreadableFileMessage(path, outcome.fileFault);
        if (!text.isEmpty())
            showMessage(text);
        return false;
    }
    m_document = std::move(outcome.document);
    m_shownFolder = FolderOf(path);
    m_shownName = QFileInfo(path).completeBaseName();
    RefreshCells(*m_table, m_document);
    // Zoomed, the windows' places depend on which cells are shown: the new table's.
    if (m_zoom != 100 && !m_presentation)
        placeWindows();
    description().hide();
    m_table->quickInfoLabel()->clear();
    ShowElement(1);
    return true;
}

void ViewerApp::OpenFromDialog()
{
    m_typeSearch.interrupt();
    // The dialog starts beside the file shown, unless that is the sample beside the
    // program: the user's own files are not kept there.
    const bool ownFolder = !m_shownFolder.isEmpty() && QDir(m_shownFolder) != QDir(m_folders.program);
    const std::optional<QString> path = m_desktop.fileDialog({.kind = FileDialogKind::Open,
                                                              .filter = FjdFileFilter(),
                                                              .folder = ownFolder ? m_shownFolder : HomeFolder(),
                                                              .owner = m_table.get()});
    if (path)
        LoadForViewing(*path);
}

void ViewerApp::Exit()
{
    if (m_exiting)
        return;
    m_exiting = true;
    if (m_presentation)
        m_presentation->hide();
    if (m_about)
        m_about->close();
    if (m_description)
        m_description->close();
    if (m_table)
        m_table->close();
    m_ended = true;
    m_desktop.endProgram();
}

bool ViewerApp::eventFilter(QObject *watched, QEvent *event)
{
    // A letter that reached a window of the viewer but no control there that uses it
    // (the menu bar, the description or About window, a window closing as the focus
    // moves on) finds a cell as if typed on the table.
    // While the presentation takes over, the table window may still have the focus:
    // the keys it does not use (Escape, F11) are the presentation's.
    if (event->type() == QEvent::KeyPress && m_presentation && m_table && watched == m_table.get()) {
        QApplication::sendEvent(m_presentation->grid(), event);
        return true;
    }
    if (event->type() == QEvent::KeyPress && !m_aboutShown && m_table) {
        CellGrid *grid = m_presentation ? m_presentation->grid() : m_table->grid();
        if (watched != grid && grid->findByTyping(*static_cast<QKeyEvent *>(event)))
            return true;
    }
    if (event->type() == QEvent::WindowActivate && m_handOver.to && watched == m_handOver.to) {
        // A window that goes is kept a moment longer: where the window manager moves
        // the focus back to it meanwhile, the keys it gets still reach the table.
        if (m_handOver.dispose)
            m_handOverTimer.start(200);
        else
            finishHandOver();
    }
    if (event->type() == QEvent::WindowDeactivate && watched && (watched == m_settled || watched == m_handOver.to)) {
        QTimer::singleShot(0, this, [this] {
            QWidget *window = m_handOver.to ? m_handOver.to.data() : m_settled.data();
            QWidget *active = QApplication::activeWindow();
            if (window && window->isVisible() && (!active || (active == m_handOver.dispose && active != window))) {
                window->raise();
                window->activateWindow();
                ActivateWindowNow(*window);
            }
        });
    }
    if (m_table && watched == m_table.get()) {
        if (zoomByWheel(event) || takeDroppedFile(event))
            return true;
        if (event->type() == QEvent::WindowActivate && m_aboutShown && m_about)
            giveFocusTo(m_about);
        else if (event->type() == QEvent::Close && !m_exiting)
            Exit();  // closing the table window ends the viewer, asking nothing
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fj
