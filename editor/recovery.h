#pragma once

// Keeping the unsaved table safe between saves. Shortly after a change the editor
// writes the table, its file name, the identity of that file as the editing began
// and the time of the change to a recovery file of its own in the user's state folder
// ($XDG_STATE_HOME/forjeta, by default ~/.local/state/forjeta), readable by the user
// alone. A lock beside it says the editor still runs; a recovery file whose lock
// nobody holds was left by an editor that no longer runs (killed, crashed, or the
// power went), and the next editor offers it.
//
// The state folder is made and used through descriptors held open. It, and every
// folder above it up to the user's home, must be the user's own, writable by nobody
// else, and no link: otherwise another user could lead the editor's writes elsewhere,
// and recovery is off, with a notice that says why. Recovery files are read by the
// safe reader: a link, a FIFO or a device in their place is set aside unread.
//
// The recovery file's form is the forms library's (table/forms/recovery_form.h).

#include "table/file_access.h"
#include "table/forms/recovery_form.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace fj {

class Desktop;
class EditHistory;
class EditorModel;
class FileCommands;

// The editor's state folder for an environment: $XDG_STATE_HOME/forjeta when it names
// an absolute path, else $HOME/.local/state/forjeta. Empty when neither is known.
QString RecoveryFolder(const QProcessEnvironment &environment);

// The state folder, made where missing and opened through held descriptors, one
// folder at a time; `home` bounds the folders that must be the user's own (for a state
// folder outside the home, its parent does). An empty descriptor, with the reason in
// *refusal, when the folder may not be used.
HeldDescriptor OpenStateFolder(const QString &folder, const QString &home, QString *refusal);

// A recovery file left by an editor that no longer runs, read, and locked by this
// editor until it is dealt with.
struct LeftRecovery {
    QByteArray name;
    QString path;
    RecoveredTable table;
    HeldDescriptor lock;
};

// The recovery files of one state folder as one editor sees them.
class RecoveryFolderKeeper {
public:
    // Opens the folder; a folder that may not be used keeps nothing (refusal() says why).
    RecoveryFolderKeeper(const QString &folder, const QString &home);
    ~RecoveryFolderKeeper();  // leaves this editor's file, unlocked

    bool usable() const { return bool(m_folder); }
    const QString &refusal() const { return m_refusal; }
    const QString &folder() const { return m_path; }

    struct Survey {
        std::vector<LeftRecovery> left;  // newest first, each now locked by this editor
        struct SetAside {
            QString from;
            QString to;  // empty when it could not be moved
        };
        std::vector<SetAside> setAside;  // the damaged or foreign files
    };
    // The files left by editors that no longer run. A file that does not read back as a
    // table, or is not a regular file of this user's, is moved out of the way unread
    // (name.damaged).
    Survey survey();
    // Removes a left file and its lock.
    void discard(LeftRecovery &left);

    // Writes this editor's recovery file; false with *error when it could not.
    bool write(const RecoveredTable &table, QString *error = nullptr);
    // Removes this editor's recovery file (its lock stays, until the editor ends).
    void remove();
    // This editor's recovery file; empty before the first write.
    const QString &path() const { return m_file; }

private:
    bool claim(QString *error);
    QString setAside(const QByteArray &name);

    QString m_path;
    QString m_refusal;
    HeldDescriptor m_folder;
    QByteArray m_name;
    QString m_file;
    HeldDescriptor m_lock;
};

// Recovery as the editor runs it: the delay after a change, the keeper, the notices
// and the question at the start.
class Recovery : public QObject {
    Q_OBJECT
public:
    // `tell` shows a line to the user (the toolbox's notice, announced to screen readers).
    Recovery(EditorModel &model, EditHistory &history, FileCommands &files, Desktop &desktop,
             const QProcessEnvironment &environment, std::function<void(const QString &)> tell);

    // How long after a change the table is kept (two seconds unless set).
    void setDelay(std::chrono::milliseconds delay) { m_timer.setInterval(delay); }

    // At the editor's start: says that recovery is off and why, or offers the newest
    // table an editor that no longer runs left unsaved. True when one was recovered.
    bool start();
    // A change was made: the table is kept after the delay.
    void noteChange();
    // Keeps the table now, when it holds unsaved changes.
    void keepNow();
    // Nothing unsaved any more (saved, undone, dropped): the file goes.
    void drop();
    // The editor ends; nothing more is kept.
    void end();

    bool on() const { return m_keeper.usable(); }
    const QString &path() const { return m_keeper.path(); }

private:
    void tellSetAside(const RecoveryFolderKeeper::Survey &survey);

    EditorModel &m_model;
    EditHistory &m_history;
    FileCommands &m_files;
    Desktop &m_desktop;
    std::function<void(const QString &)> m_tell;
    RecoveryFolderKeeper m_keeper;
    QTimer m_timer;
    QDateTime m_lastChange;
    bool m_ended = false;
    bool m_failing = false;  // the last write failed, and the user was told
    // The digest a typed password is kept with, made once per password: never the
    // password itself.
    QString m_keptPassword;
    QString m_keptDigest;
};

}  // namespace fj
