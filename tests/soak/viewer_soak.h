#pragma once

// A random-action soak of the viewer through its real windows on a scripted desktop:
// pointer moves over the cells (hidden ones and the gaps between them included),
// Open... on good, bad, empty and unreadable files, About with Okay, Enter, Escape or
// its close box, closing and clicking the description window, and Exit followed by a
// new start with another command line or DEFAULT.FJD. Beside the viewer runs a model of
// its browsing rules; after every action the viewer's state, its windows and the
// messages the user saw must match the model.

#include "element_document.h"
#include "scripted_desktop.h"
#include "soak_support.h"
#include "viewer_app.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>

namespace fj::soak {

struct ViewerSoakFigures {
    int actions = 0;
    int hovers = 0;       // pointer moves onto a cell or a gap
    int loads = 0;        // files loaded through Open... or at start-up
    int failedLoads = 0;  // bad, empty, unreadable or missing files: nothing changed
    int restarts = 0;     // Exit, then a new start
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
    void closeDescription();
    void activateDescription();
    void exitAndStart();
    int cellAt(const QPoint &point) const;  // the shown cell the pointer reaches there, or 0
    void parkPointer();
    void movePointer(const QPoint &point);  // in the client area's coordinates                     // moves the pointer to a place between the cells

    // The model's rules.
    void hover(int i);
    void showElement(int i);
    // A load as the viewer makes it: true when the file loaded. Adds the reader's message.
    bool load(const QString &path);
    void defaultStep();

    void check();
    void checkDescription();
    void checkCells();

    Random m_random;
    QString m_folder;
    ActionLog m_log;
    ScriptedDesktop m_desktop;
    std::unique_ptr<ViewerApp> m_app;
    Model m_model;
    QStringList m_expectedMessages;
    QStringList m_goodFiles;  // names in the folder
    ViewerSoakFigures m_figures;
    QString m_failure;
};

}  // namespace fj::soak
