#pragma once

// A random-action soak of the editor through its real widgets on a scripted desktop:
// cell clicks, typing and pasting in every box, palette squares, hex boxes, "Change",
// the three check boxes, closing windows, and the six toolbox commands with every
// answer to their questions and dialogs. After every action it checks that the
// properties window shows the selected record as the document holds it, that a save
// either wrote a file that reads back as the editor's table or told the user and left
// every file byte for byte as it was, and that a failed open changed nothing.

#include "editor_app.h"
#include "table/forms/element_file.h"
#include "element_document.h"
#include "scripted_desktop.h"
#include "soak_support.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace fj::soak {

struct EditorSoakFigures {
    int actions = 0;
    int savesWritten = 0;    // wrote a file that read back equal to the editor's table
    int savesRefused = 0;    // failed, told the user, left the old file as it was
    int refusedTooLong = 0;      // of those: texts longer than a record holds
    int refusedUnencodable = 0;  // a character an FJD file cannot store
    int refusedPath = 0;         // a folder that does not exist, or a folder as the target
    int savesCancelled = 0;  // the save dialog was cancelled: nothing written, nothing said
    int filesChecked = 0;    // files read back or compared byte for byte
    int opensLoaded = 0;
    int opensRefused = 0;    // bad files, wrong passwords, missing paths: nothing changed
    int restarts = 0;        // the editor ended through Exit and was started again
    int passwordPrompts = 0; // protected files opened: right, wrong and cancelled answers
};

class EditorSoak {
public:
    // folder: an empty folder the soak saves into and keeps its fixture files in.
    // digests: how many password digests the soak may cost (each takes about a second
    // in the sanitizer build); past them it neither types passwords nor opens files
    // protected by one.
    EditorSoak(unsigned seed, const QString &folder, int digests);
    ~EditorSoak();

    // Runs the actions; false at the first broken invariant.
    bool run(int actions);
    const EditorSoakFigures &figures() const { return m_figures; }
    // What broke, with the last actions that led to it.
    QString failure() const { return m_failure; }

private:
    // What a hex box must show: the stored colour, what the user typed, or (after an
    // edit that may or may not have refreshed the window) either.
    struct HexExpectation {
        enum Kind { Stored, Typed, Unknown } kind = Stored;
        QString text;
    };
    // The dialogs a save will meet, as scripted: where it writes, or that it is cancelled.
    struct SavePlan {
        bool asked = false;       // a save runs in this command
        bool cancelled = false;   // its dialog is cancelled
        bool viaDialog = false;   // Save File As chose the target
        bool willWrite = false;   // the table fits the file and the target can take it
        int refusal = 0;          // why not: 1 too long, 2 unencodable, 3 the path
        QString target;
    };
    // What an open will find.
    enum class OpenEnd { Cancelled, Loaded, NoHeader, BadFormat, Refused, NotOpened };

    void startEditor();
    void placeFixtures();
    void act();
    bool expect(bool condition, const QString &what);
    const ElementDocument &document() const { return m_app->model().document(); }

    // Editing (editor_soak.cpp).
    void clickCell();
    void pressTableKey();
    void editTextBox(bool paste);
    void editHexBox();
    void clickPalette();
    void clickChange();
    void clickCheckBox();
    void leaveBox();
    void pickColor();
    void useHistory();
    // Takes what undo or redo brought back as what the windows must show.
    void followHistory();
    void closeWindow();
    void focusBox(QWidget *box);
    // Sends one key and notes whether it edited the box and refreshed the windows.
    void sendKey(QWidget *box, int key, Qt::KeyboardModifiers modifiers, const QString &text, bool edits);
    void typeText(QWidget *box, const QString &text);
    void selectRan();
    void noteEditedBox(QWidget *box, const QString &before, bool edits);

    // File commands (editor_soak_files.cpp).
    void fileCommand(Task task);
    SavePlan scriptSaveChanges(MessageAnswer answer);
    SavePlan scriptSave();
    SavePlan scriptSaveAs();
    OpenEnd scriptOpen(QString *path, const SavePlan &save);
    int openCost(const QString &path, const SavePlan &save) const;  // digests an open costs
    bool answerGate(const std::optional<QString> &right, bool storedEmpty);
    void finishSavePlan(SavePlan &plan);
    int predictRefusal(const QString &target) const;  // 0 when the write will work
    void checkSave(const SavePlan &plan, const ElementDocument &before, bool pending, bool stayed);
    void checkOpen(OpenEnd end, const QString &path, const ElementDocument &before, bool committed);
    void checkNewDocument();
    void expectSameTable(const ElementDocument &before, bool committed, const QString &when);
    QMap<QString, QByteArray> snapshot() const;
    void checkFilesUnchanged(const QString &except);
    void restoreFixtures();
    QString saveTarget();
    QString openTarget();
    const ReadOutcome &readAccepting(const QByteArray &bytes);

    // Invariants after every action (editor_soak_checks.cpp).
    void checkWindows();
    void checkProperties();
    void checkHexBox(const QString &box, const QString &swatch, qint32 stored, const HexExpectation &expectation);
    void checkEntries();
    void checkTableAndDescription();
    void checkMessages();

    Random m_random;
    QString m_folder;
    int m_starts = 0;
    ActionLog m_log;
    ScriptedDesktop m_desktop;
    std::unique_ptr<EditorApp> m_app;
    EditorSoakFigures m_figures;
    QString m_failure;

    // What the windows must show, kept beside the editor.
    int m_selected = 1;
    std::array<HexExpectation, 2> m_hex;  // background, foreground
    QString m_passwordBox;                // what the masked box holds
    bool m_descriptionShown = true;
    QString m_dialogName;                 // the name the file dialog proposes
    QStringList m_expectedMessages;       // texts (or their beginnings) the action shows, in order
    bool m_selectRan = false;             // the action refreshed the windows from the document
    bool m_maybeRefreshed = false;        // it may have, through an edit that changed no text
    QPointer<QWidget> m_emptyFocusedEntry;  // an empty entry box that had the focus before the action
    QMap<QString, QByteArray> m_filesBefore;  // by path relative to the folder
    QMap<QString, QByteArray> m_fixtures;     // the fixture files as placed
    FileState m_fileState;                    // what the editor's file state must be
    QStringList m_notes;                      // how the dialogs of a command were answered
    QString m_openAnswer;                     // the password given to the gate, when asked
    bool m_gateAsked = false;
    QHash<QByteArray, ReadOutcome> m_reads;   // files read with the gate accepting, by hash

    QHash<QString, QString> m_passwords;  // stored form -> the password it was made from
    QString m_lockedDigest;               // of the fixture's password
    int m_digestsLeft = 0;
};

}  // namespace fj::soak
