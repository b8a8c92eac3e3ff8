#pragma once

// Tables and files for the viewer's tests, built in code.

#include "element_document.h"
#include "scripted_desktop.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace fj {
class ViewerApp;
}

namespace fj::test {

// Cells of MakeDocument with something special about them; every other cell i has
// symbol <tag><i>, quick info "<tag> quick <i>", entry k "<tag> entry <k> of <i>", noInfo 0.
inline constexpr int NoInfoCell = 5;       // noInfo -1
inline constexpr int OddNoInfoCell = 6;    // noInfo 1: neither with nor without information
inline constexpr int HiddenCell = 7;       // hidden -1
inline constexpr int OddHiddenCell = 8;    // hidden 1: shown
inline constexpr int NegHiddenCell = 9;    // hidden -2: shown
inline constexpr int EmptyEntriesCell = 11; // all eight entries empty
inline constexpr int MarkupCell = 12;      // texts that look like markup, CR LF in entry 8
inline constexpr int OtherNoInfoCell = 15; // noInfo -1

ElementDocument MakeDocument(const QString &tag);

// What a fixture file holds.
enum class FileKind { None, Good, NotFjd, BadFormat, Unreadable };

// Puts a file of the given kind at the path (Good: the document; NotFjd: text;
// BadFormat: the document cut off inside record 100; Unreadable: a regular file whose
// reading fails). False when the fixture could not be made.
bool PlaceFile(const QString &path, FileKind kind, const ElementDocument &document = {});

// A viewer on a scripted desktop, with its program folder and the folder it was
// started from in temporary folders. Puts the current folder back when it goes.
class ViewerRig {
public:
    ViewerRig();
    ~ViewerRig();

    QString programFolder() const { return m_folder.path(); }
    QString inProgramFolder(const QString &name) const { return m_folder.filePath(name); }
    QString inWorkingFolder(const QString &name) const { return m_working.filePath(name); }

    ScriptedDesktop desktop;
    QString language;  // the interface's catalogue; empty: English
    // Builds the viewer and runs its start-up.
    bool start(const QString &commandLine = QString());
    ViewerApp &app() { return *m_app; }

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_working;
    QString m_savedCurrent;
    std::unique_ptr<ViewerApp> m_app;
};

}  // namespace fj::test
