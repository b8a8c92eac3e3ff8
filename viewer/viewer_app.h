#pragma once

// The viewer program, Lumora: one document, the browsing state and the three windows
// (the table, the description and the About window), driven through a Desktop. It
// chooses and loads the file to show, answers the menu, follows the pointer over the
// cells and keeps the About window modal in effect. Nothing here is global: a test
// may build as many viewers as it likes.

#include "companion_place.h"
#include "desktop.h"
#include "element_document.h"
#include "system_services.h"
#include "table_window.h"
#include "type_search.h"
#include "viewer_zoom.h"
#include "window_places.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace fj {

class AboutWindow;
class HelpWindow;
class PresentationWindow;
class ViewerDescriptionWindow;
class Desktop;
class TableWindow;

// The title of every message of the viewer.
QString ViewerTitle();
// The viewer's table window: its caption and place.
TableSetup ViewerTableSetup();
// Where the viewer's print module lies, relative to the program's folder.
QString PrintModuleFile();

class ViewerApp : public QObject {
    Q_OBJECT
public:
    // folders: a relative path on the command line is looked up in the working folder,
    // then in the program's folder; DEFAULT.FJD lies in the program's folder.
    // commandLine: the program's arguments joined by single blanks, one path or empty.
    ViewerApp(Desktop &desktop, StartFolders folders, QString commandLine);
    ~ViewerApp() override;

    // The interface's language, as its catalogue is named ("de", "pt_BR"; empty for
    // English): with no file named, the sample in it is shown where there is one.
    void setLanguage(const QString &catalogue) { m_language = catalogue; }

    // Start-up: the screen check, an empty table, the chosen file, then the windows
    // come up. False when the screen check ended the program: then no window was shown.
    bool start();
    // This instance's slot among the program's running ones: a second instance opens
    // its windows one title bar beside the first's.
    void setInstanceSlot(int slot) { m_places.setInstanceSlot(slot); }

    // Loads a file and brings the windows up to date. True when it loaded; on a
    // failure the document and every window are as they were.
    bool LoadForViewing(const QString &path);
    // Open... (Controls, Ctrl+O): a file dialog, then LoadForViewing unless the user
    // cancelled.
    void OpenFromDialog();
    // The About menu item: shows the About window, creating it when needed.
    void ShowAbout();
    // Closes every window and ends the program, asking nothing.
    void Exit();

    // The pointer moved over cell i (a visible, enabled cell), or a key asked to move
    // there: both take this one path.
    void CellMouseMove(int index);
    void ShowQuickInfo(int index);
    // Makes element i current and fills the description window from it.
    void ShowElement(int index);

    // Ctrl+Plus, Ctrl+Minus, Ctrl+0 and Ctrl with the wheel: the table window's zoom,
    // in steps, never past the screen.
    void Zoom(ZoomCommand command);
    int zoomPercent() const { return m_zoom; }
    // Print... (Ctrl+P): the table on one page through the desktop's print dialog.
    void Print();
    // Print Preview...: the same page in the desktop's preview, from which it may be printed.
    void PrintPreview();
    // Export... (Ctrl+E): the table shown as a web page, a picture, a page to print, a
    // spreadsheet or JSON, through the export dialog.
    void Export();
    // F11 or Presentation: the table alone on the whole screen, large, with the entries
    // beside it; again (or Escape) puts every window back as it was.
    void TogglePresentation();
    PresentationWindow *presentationWindow() const;  // null unless presenting

    // F1 or Help on the menu bar (viewer_help.cpp): the help window with every command
    // of the menu bar, its keys, and the mouse gestures.
    void ShowHelp();
    HelpWindow *helpWindow() const;  // null until first shown

    const ElementDocument &document() const { return m_document; }
    int currentIndex() const { return m_currentIndex; }
    // The About window is up and browsing waits for its Okay.
    bool aboutShown() const { return m_aboutShown; }
    // The user closed the description window: the next element with information
    // shows it again.
    bool descriptionUnloaded() const { return m_descriptionUnloaded; }
    bool ended() const { return m_ended; }

    TableWindow *tableWindow() const { return m_table.get(); }      // null before start()
    ViewerDescriptionWindow *descriptionWindow() const;  // null while closed
    AboutWindow *aboutWindow() const;              // null while closed

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createTable();
    // Where the table window and the description window go at a zoom step: the table
    // grows from its start-up place, back as far as it passes the available area, and
    // the description window goes where it covers no cell (PlaceCompanion).
    struct Places {
        QPoint tableClient;  // the cell area's top-left
        CompanionPlace description;
    };
    Places placesAt(int percent) const;
    // Puts both windows where placesAt(m_zoom) says, and keeps them there.
    void placeWindows();
    void placeDescription();
    void addShowingItems(QMenu &controls, QAction *before);
    PrintRequest printRequest();
    void tellPrintOutcome(const PrintAnswer &answer);
    bool zoomByWheel(QEvent *event);
    // The step a zoom command would go to now; m_zoom where it would do nothing.
    int zoomTarget(ZoomCommand command) const;
    // Zoom In and Zoom Out enabled where they would change the step.
    void updateZoomItems();
    void enterPresentation();
    void leavePresentation();
    void refreshPresentation();
    void showDescription(bool shown);
    void buildMenu();
    // Help on the menu bar; FJD files dropped on the table window.
    void addHelpAndDrop(QMenuBar &bar);
    // A drag over the table window bringing one file, or its drop: the file opens as
    // Open... opens one. True when the event was the drag's.
    bool takeDroppedFile(QEvent *event);
    void chooseFile();
    void defaultStep();
    void showMessage(const QString &text);
    ViewerDescriptionWindow &description();
    void descriptionActivated();
    // F6: the keyboard's focus goes to the description window and, from there, back.
    void readDescription();
    void leaveDescription();
    void okayAbout();
    void giveFocusTo(QWidget *window);

    Desktop &m_desktop;
    StartFolders m_folders;
    QString m_shownFolder;  // the folder of the file shown, where Open... starts
    QString m_shownName;    // its name without the extension, which Export... proposes
    QString m_commandLine;
    QString m_language;
    ElementDocument m_document;

    // Browsing state.
    int m_currentIndex = 0;  // 0 before the first element is shown
    bool m_aboutShown = false;
    bool m_descriptionUnloaded = false;

    WindowPlaces m_places;  // declared before the windows it keeps
    // What is being typed to find a cell, one text for all the viewer's windows, which
    // pass on the letters they do not use: a word typed while the focus passes from
    // one window to another stays one word. Declared before the grids that add to it.
    TypeSearch m_typeSearch;
    std::unique_ptr<TableWindow> m_table;
    QPointer<ViewerDescriptionWindow> m_description;  // a child of the table window
    QPointer<AboutWindow> m_about;              // a child of the table window
    QPointer<HelpWindow> m_help;                // a child of the table window
    int m_zoom = 100;  // percent, one of ZoomSteps
    QAction *m_zoomIn = nullptr;   // mnuZoomIn, in the Controls menu
    QAction *m_zoomOut = nullptr;  // mnuZoomOut
    QRect m_tableStart;        // the cell area at start-up, screen pixels
    QRect m_descriptionStart;  // the description window's client area at start-up
    std::optional<CompanionPlace> m_descriptionPlace;  // where it goes now

    // While presenting: the windows as they were, and whether the description window
    // is to be shown (its rules keep deciding; the entries panel follows them).
    struct SavedWindow {
        QPointer<QWidget> window;
        QRect geometry;
        bool visible = false;
    };
    QPointer<PresentationWindow> m_presentation;
    std::vector<SavedWindow> m_savedWindows;
    // Windows that go once the window taking over from them is active (or a moment
    // later, where it never becomes so): a window hidden while it has the focus would
    // leave the keys typed meanwhile to no window at all.
    struct HandOver {
        QPointer<QWidget> to;
        std::vector<QPointer<QWidget>> hide;
        QPointer<QWidget> dispose;  // hidden, then deleted
    };
    void handOver(HandOver next);
    void finishHandOver();
    HandOver m_handOver;
    QTimer m_handOverTimer;
    QTimer m_activationRetry;
    // For a moment after a hand-over, the window that took over gets the focus back
    // where it slipped to no window at all (a window manager's late focus change).
    QPointer<QWidget> m_settled;
    QTimer m_settleTimer;
    bool m_descriptionShown = false;
    bool m_readingDescription = false;  // F6 took the focus into the description window
    bool m_exiting = false;
    bool m_ended = false;
};

}  // namespace fj
