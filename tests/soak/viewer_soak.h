#pragma once

// A random-action soak of the viewer through its real windows on a scripted desktop:
// pointer moves over the cells (hidden ones and the gaps between them included), the
// keys and typing to find a cell, Open... on good, bad, empty and unreadable files,
// About with Okay, Enter, Escape or its close box, closing and clicking the description
// window, zooming in and out and back to the actual size by key, menu and wheel, the
// presentation (entered with F11, browsed, left with Escape, F11 or its close box), and
// Exit followed by a new start with another command line or DEFAULT.FJD, on screens of
// a few sizes. Beside the viewer runs a model of its browsing rules; after every action
// the viewer's state, its windows, where they lie and the messages the user saw must
// match the model.

#include "element_document.h"
#include "scripted_desktop.h"
#include "soak_support.h"
#include "viewer_app.h"
#include "viewer_zoom.h"

#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fj {
class CellGrid;
}

namespace fj::soak {

struct ViewerSoakFigures {
    int actions = 0;
    int hovers = 0;       // pointer moves onto a cell or a gap
    int loads = 0;        // files loaded through Open... or at start-up
    int failedLoads = 0;  // bad, empty, unreadable or missing files: nothing changed
    int restarts = 0;     // Exit, then a new start
    int zooms = 0;        // zoom commands that changed the zoom
    int zoomsRefused = 0; // Zoom In at the largest step that fits
    int presentations = 0;  // entered and left again
    int typed = 0;        // keys typed to find a cell
    int typedFinds = 0;   // of those, keys whose text found a cell
};

class ViewerSoak {
public:
    // folder: an empty folder, the viewer's program folder.
    ViewerSoak(unsigned seed, const QString &folder);
    ~ViewerSoak();

    bool run(int actions);  // false at the first broken invariant
    const ViewerSoakFigures &figures() const { return m_figures; }
    QString failure() const { return m_failure; }

private:
    // The viewer as its rules say it must be.
    struct Model {
        ElementDocument document;
        int current = 0;
        bool aboutShown = false;
        bool aboutExists = false;
        bool aboutVisible = false;
        bool descriptionExists = false;
        bool descriptionVisible = false;
        bool descriptionUnloaded = false;
        QString quickInfo;
        int zoom = 100;
        // The largest zoom step the table and the description window find room at,
        // once Zoom In has stopped there; it holds until another table is loaded.
        std::optional<int> zoomCeiling;
        bool presenting = false;
    };
    // What has been typed to find a cell so far (one text for all the viewer's
    // windows), and when its last key came: a pause of a second or more, or any other
    // key or command, starts a new text.
    struct Typing {
        QString text;
        qint64 last = 0;
    };
    // The viewer's windows as the user sees them: where they lie, and whether shown.
    struct WindowState {
        QRect geometry;
        bool visible = false;
        bool operator==(const WindowState &) const = default;
    };

    void placeFiles();
    void start(const QString &commandLine);
    void act();
    bool expect(bool condition, const QString &what);

    void pointAtCell();
    void pointAnywhere();
    void pressKey();
    void openFile();
    void showAbout();
    void okayAbout();
    void closeAbout();
    void focusBack();
    void closeDescription();
    void activateDescription();
    void exitAndStart();
    void zoom();
    void enterPresentation();
    void leavePresentation();
    void typeToFind();
    // The grid the user sees: the table window's, or the presentation's.
    CellGrid *shownGrid() const;
    int cellAt(const QPoint &point) const;  // the shown cell the pointer reaches there, or 0
    void parkPointer();                     // moves the pointer to a place between the cells
    void movePointer(const QPoint &point);  // in the shown grid's coordinates
    // One key typed into a widget at a moment of the soak's own typing clock.
    void typeKey(QWidget *target, QChar character, qint64 at);

    // The model's rules.
    void hover(int i);
    void showElement(int i);
    // The cell a typed text finds: the first shown one in reading order whose caption
    // starts with it, else the first whose name (entry 1, or a part of it between
    // slashes) does; 0 when none.
    int findByTyping(const QString &typed) const;
    // The zoom a command leads to, as far as the model knows it; nullopt for a Zoom In
    // the viewer may take or refuse (the room it finds is its own to measure).
    std::optional<int> zoomAfter(ZoomCommand command) const;
    // A load as the viewer makes it: true when the file loaded. Adds the reader's message.
    bool load(const QString &path);
    void defaultStep();

    void check();
    void checkDescription();
    void checkCells();
    void checkPresentation();
    void checkPlaces();
    WindowState stateOf(const QWidget *window) const;

    Random m_random;
    QString m_folder;
    ActionLog m_log;
    ScriptedDesktop m_desktop;
    std::unique_ptr<ViewerApp> m_app;
    Model m_model;
    QStringList m_expectedMessages;
    QStringList m_goodFiles;  // names in the folder
    Typing m_typing;
    qint64 m_clock = 10000;  // the typing clock, milliseconds
    // Where the table and the description window lie at each zoom step, as first seen
    // since the start or the last load; the places depend on the zoom and the table's
    // shown cells alone. Fresh after a load until a zoom step places the windows anew.
    QMap<int, QRect> m_tablePlaces;
    QMap<int, QRect> m_descriptionPlaces;
    bool m_placesStale = false;
    // The windows as they were when the presentation began.
    std::vector<std::pair<QPointer<QWidget>, WindowState>> m_beforePresentation;
    ViewerSoakFigures m_figures;
    QString m_failure;
};

}  // namespace fj::soak
