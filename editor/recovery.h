#pragma once

// Keeping the unsaved table safe between saves. Within two seconds of a change the
// editor writes the table, its file name and the time of the change to a recovery file
// of its own in the user's state folder ($XDG_STATE_HOME/forjeta, by default
// ~/.local/state/forjeta), readable by the user alone. A lock file beside it says the
// editor still runs; a recovery file whose lock nobody holds was left by an editor that
// no longer runs (killed, crashed, or the power went), and the next editor offers it.
//
// The recovery file is not an FJD file: it holds the table exactly as the editor had
// it, also texts a save would refuse, so nothing the user typed is lost.

#include "element_document.h"

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace fj {

// What a recovery file holds.
struct RecoveredTable {
    ElementDocument document;
    QString fileName;          // where Save File writes while hasFileName is set
    bool hasFileName = false;
    QDateTime changed;         // when the last change was made

    bool operator==(const RecoveredTable &) const = default;
};

QByteArray EncodeRecovery(const RecoveredTable &table);
// Nothing when the bytes are not a whole recovery file.
std::optional<RecoveredTable> DecodeRecovery(QByteArrayView bytes);

// The editor's state folder for an environment: $XDG_STATE_HOME/forjeta when it names
// an absolute path, else $HOME/.local/state/forjeta. Empty when neither is known.
QString RecoveryFolder(const QProcessEnvironment &environment);

// A recovery file left by an editor that no longer runs, locked by this editor until
// it is dealt with.
struct LeftRecovery {
    QString path;
    std::unique_ptr<QLockFile> lock;
};

// The recovery files of one state folder as one editor sees them.
class RecoveryFolderKeeper {
public:
    explicit RecoveryFolderKeeper(QString folder);  // an empty folder keeps nothing
    ~RecoveryFolderKeeper();                        // leaves this editor's file, unlocked

    // The files left by editors that no longer run, newest first, each now locked by
    // this editor.
    std::vector<LeftRecovery> leftBehind() const;
    // Moves a file that does not read back out of the way: its new path, or empty
    // when it could not be moved.
    static QString setAside(const QString &path);
    // Removes a left file and its lock.
    static void discard(LeftRecovery &left);

    // Writes this editor's recovery file; false with *error when it could not.
    bool write(const RecoveredTable &table, QString *error = nullptr);
    // Removes this editor's recovery file (its lock stays, until the editor ends).
    void remove();
    // This editor's recovery file; empty before the first write.
    const QString &path() const { return m_path; }

private:
    bool claim(QString *error);

    QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace fj
