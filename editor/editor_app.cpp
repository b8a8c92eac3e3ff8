#include "editor_app.h"

#include "contrast_hint.h"
#include "description_window.h"
#include "keyboard_access.h"
#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>

namespace fj {

EditorApp::EditorApp(Desktop &desktop)
    : m_desktop(desktop),
      m_files(m_model, desktop),
      m_table(std::make_unique<TableWindow>(TableVariant::Editor)),
      m_description(std::make_unique<DescriptionWindow>()),
      m_properties(std::make_unique<PropertiesWindow>()),
      m_toolBox(std::make_unique<ToolBoxWindow>())
{
    for (QWidget *window : windowsToShow())
        window->installEventFilter(this);
    m_places.keep(m_table.get(), m_table->clientArea(), m_table->clientPlace());
    for (QWidget *window : {static_cast<QWidget *>(m_description.get()), static_cast<QWidget *>(m_properties.get()),
                            static_cast<QWidget *>(m_toolBox.get())})
        m_places.keep(window, window->geometry());
    m_files.setDialogOwner(m_toolBox.get());
    // A key move selects exactly as a click does; Return goes on to the symbol box.
    const auto selectCell = [this](int k) { edit([&] { m_model.SelectElement(k); }); };
    connect(m_table.get(), &TableWindow::cellClicked, this, selectCell);
    connect(m_table.get(), &TableWindow::cellKeyMove, this, selectCell);
    connect(m_table.get(), &TableWindow::cellEnter, this, [this] { FocusSymbolBox(*m_properties); });
    m_contrastHint = new ContrastHint(m_properties.get());
    NameEditorControls(*m_properties);
    connect(m_toolBox.get(), &ToolBoxWindow::taskClicked, this, &EditorApp::runTask);
    connectProperties();
}

EditorApp::~EditorApp() = default;

std::array<QWidget *, 4> EditorApp::windowsToShow() const
{
    return {m_table.get(), m_description.get(), m_properties.get(), m_toolBox.get()};
}

std::array<QWidget *, 4> EditorApp::windowsToClose() const
{
    return {m_table.get(), m_toolBox.get(), m_description.get(), m_properties.get()};
}

void EditorApp::connectProperties()
{
    // Each edit goes to the model, then every window is brought up to date.
    PropertiesWindow *p = m_properties.get();
    connect(p, &PropertiesWindow::entryEdited, this,
            [this](int k, const QString &text) { edit([&] { m_model.entryEdited(k, text); }); });
    connect(p, &PropertiesWindow::entryFocusLost, this, [this](int k) { edit([&] { m_model.entryFocusLost(k); }); });
    connect(p, &PropertiesWindow::symbolEdited, this,
            [this](const QString &text) { edit([&] { m_model.symbolEdited(text); }); });
    connect(p, &PropertiesWindow::quickInfoEdited, this,
            [this](const QString &text) { edit([&] { m_model.quickInfoEdited(text); }); });
    connect(p, &PropertiesWindow::nameEdited, this,
            [this](const QString &text) { edit([&] { m_model.nameEdited(text); }); });
    connect(p, &PropertiesWindow::dateEdited, this,
            [this](const QString &text) { edit([&] { m_model.dateEdited(text); }); });
    connect(p, &PropertiesWindow::passwordEdited, this,
            [this](const QString &text) { edit([&] { m_model.passwordEdited(text); }); });
    connect(p, &PropertiesWindow::visibleClicked, this, [this](bool on) { edit([&] { m_model.visibleClicked(on); }); });
    connect(p, &PropertiesWindow::protectedClicked, this,
            [this](bool on) { edit([&] { m_model.protectedClicked(on); }); });
    connect(p, &PropertiesWindow::standardInfoClicked, this,
            [this](bool on) { edit([&] { m_model.standardInfoClicked(on); }); });
    connect(p, &PropertiesWindow::paletteClicked, this,
            [this](HexBoxRole role, int i) { edit([&] { m_model.paletteClicked(role, i); }); });
    connect(p, &PropertiesWindow::changeClicked, this,
            [this](HexBoxRole role) { edit([&] { m_model.changeClicked(role); }); });
    connect(p, &PropertiesWindow::hexEdited, this, [this](HexBoxRole role, const QString &text, int caret) {
        edit([&] { m_model.hexEdited(role, text, caret); });
        const PropertiesState &state = m_model.properties();
        m_properties->placeHexCaret(role,
                                    role == HexBoxRole::Background ? state.backgroundCaret : state.foregroundCaret);
    });
}

bool EditorApp::start()
{
    if (!CheckScreenSize(m_desktop, QStringLiteral("Forjan"))) {
        m_ended = true;
        return false;
    }
    edit([&] { m_model.ResetAndRedisplay(); });
    m_description->show();
    m_properties->show();
    m_toolBox->show();
    m_table->show();
    m_table->raise();
    m_table->activateWindow();
    return true;
}

void EditorApp::OpenGivenFile(const QString &argument, const QString &workingFolder)
{
    m_files.OpenGivenFile(QDir(workingFolder).filePath(argument));
    sync();
}

void EditorApp::sync()
{
    const WindowEffects effects = m_model.takeEffects();
    const ElementDocument &document = m_model.document();
    if (effects.allCells) {
        RefreshCells(*m_table, document);
    } else {
        for (int i = 1; i <= CellCount; ++i)
            if (effects.cells.test(std::size_t(i - 1)))
                RefreshCell(*m_table, i, document.record(i));
    }
    // The selected cell also after a quick-info edit, which repaints nothing but renames
    // the cell for screen readers; the keys move on from it.
    const int selected = m_model.selectedIndex();
    RefreshCell(*m_table, selected, document.record(selected));
    m_table->setCurrentCell(selected);
    m_contrastHint->showFor(document.record(selected));
    QLabel *quickInfo = m_table->quickInfoLabel();
    if (quickInfo->text() != m_model.quickInfoLine())
        quickInfo->setText(m_model.quickInfoLine());
    m_properties->mirror(m_model.properties());
    m_description->mirror(m_model.description());
    if (effects.descriptionShown)
        m_description->setVisible(*effects.descriptionShown);
}

void EditorApp::runTask(int task)
{
    switch (task) {
    case TaskNewFile:
        m_files.NewFile();
        break;
    case TaskOpenFile:
        m_files.OpenFile();
        break;
    case TaskSaveFile:
        SaveFile();  // a failure has told the user; nothing else follows from it
        return;
    case TaskSaveFileAs:
        SaveFileAs();
        return;
    case TaskViewAll:
        ShowAllWindows();
        break;
    case TaskExit:
        ExitEditor();
        return;
    default:
        return;
    }
    sync();
}

SaveResult EditorApp::SaveFile()
{
    const SaveResult result = m_files.SaveFile();
    sync();
    return result;
}

SaveResult EditorApp::SaveFileAs()
{
    const SaveResult result = m_files.SaveFileAs();
    sync();
    return result;
}

void EditorApp::ShowAllWindows()
{
    // Showing and raising the windows may hand the focus back to the toolbox, which
    // would start this again.
    if (m_showingAll || m_ended)
        return;
    m_showingAll = true;
    for (QWidget *window : windowsToShow()) {
        window->show();
        window->raise();
    }
    m_toolBox->activateWindow();
    m_showingAll = false;
}

bool EditorApp::ExitEditor()
{
    if (m_exitInProgress || m_ended)
        return false;
    const MessageAnswer answer = m_files.askSaveChanges();
    if (answer == MessageAnswer::Yes || answer == MessageAnswer::No) {
        m_exitInProgress = true;
        if (answer == MessageAnswer::No || m_files.SaveFile() == Saved) {
            m_ended = true;
            for (QWidget *window : windowsToClose())
                window->hide();
            m_desktop.endProgram();
            return true;
        }
        // The user asked for the edits to be saved and they were not: ending now would
        // lose them. The exit is abandoned; a later Exit asks again.
        m_exitInProgress = false;
        sync();
    }
    m_toolBox->show();
    return false;
}

bool EditorApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Close && !m_ended) {
        event->ignore();
        if (watched == m_toolBox.get())
            ExitEditor();
        else
            static_cast<QWidget *>(watched)->hide();
        return true;
    }
    if (event->type() == QEvent::FocusIn && watched == m_toolBox.get()
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        ShowAllWindows();
    return QObject::eventFilter(watched, event);
}

}  // namespace fj
