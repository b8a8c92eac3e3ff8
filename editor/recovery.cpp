/*
 * Writes the unsaved table to a recovery file a short while after a change, and at the start finds
 * the files that ended editors left and offers them back. A change runs from noteChange through
 * the timer to keepNow, which hands a snapshot to the keeper's write; the first write claims a
 * numbered name and its lock, and later ones reuse both. At the start, survey locks and decodes
 * what was left, and the user's answer either installs a table or discards it. The keeper works
 * through one folder descriptor opened at construction, so start and keepNow first ask whether it
 * is usable.
 */
#include "recovery.h"

#include "desktop.h"
#include "edit_history.h"
#include "editor_model.h"
#include "file_commands.h"
#include "native_path.h"
#include "password.h"
#include "save_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fj {

namespace {

// Far larger than any table: a file this big is not one of ours.
constexpr qint64 Largest = 64 << 20;

bool IsRecoveryName(const QByteArray &name)
{
    // The prefix and the ending take 6 + 9 = 15 bytes, so more than 15 means something stands
    // between them: table-1.recovery passes and table-.recovery does not. Names ending in .lock or
    // .damaged fail too, so files already set aside are not surveyed again.
    return name.startsWith("table-") && name.endsWith(".recovery") && name.size() > 15;
}

QString Shown(const QString &path) { return QDir::toNativeSeparators(path); }

// Takes the lock of a recovery file: name.lock, held with flock, which the system
// lets go when the editor ends however it ends. Empty when another editor holds it.
HeldDescriptor Lock(int folder, const QByteArray &name)
{
    const QByteArray lockName = name + ".lock";
    // Another round is needed only when the lock was won on a file that has lost its name
    // meanwhile. Ten rounds bound the wait if other editors keep coming and going.
    for (int attempt = 0; attempt < 10; ++attempt) {
        // O_NONBLOCK keeps a FIFO under this name from hanging the open, and O_NOFOLLOW makes a
        // link fail. The checks after it then accept nothing but a regular file of this user's.
        HeldDescriptor lock(::openat(folder, lockName.constData(),
                                     O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600));
        struct stat held {};
        if (!lock || ::fstat(lock.get(), &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != ::geteuid())
            return {};
        if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
            return {};
        // An editor that let the lock go removes its file: a lock taken on a file
        // that no longer has the name locks nothing.
        struct stat named {};
        // Inode numbers are unique only within one file system, so the device is compared as well.
        if (::fstatat(folder, lockName.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_ino == held.st_ino
            && named.st_dev == held.st_dev)
            return lock;
    }
    return {};
}

// Lets a lock go and removes its file, in that order for the others' check above.
void Unlock(int folder, const QByteArray &name, HeldDescriptor &lock)
{
    // The name is removed while the lock is still held. Were the lock let go first, another editor
    // could take it, and the removal would then delete the name of a lock in use.
    if (!lock)
        return;
    ::unlinkat(folder, (name + ".lock").constData(), 0);
    lock.reset();
}

}  // namespace

QString RecoveryFolder(const QProcessEnvironment &environment)
{
    const QString state = environment.value(QStringLiteral("XDG_STATE_HOME"));
    // A relative or empty XDG_STATE_HOME is passed over as if it were not set, and HOME is tried
    // next under the same rule.
    if (QDir::isAbsolutePath(state))
        return QDir::cleanPath(QDir(state).filePath(QStringLiteral("forjeta")));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(QDir(home).filePath(QStringLiteral(".local/state/forjeta")));
    return QString();
}

// Walks from the root one name at a time, each opened relative to the descriptor of the folder
// before it, so a folder already checked cannot be swapped for another by renaming. The first
// folder that fails a check ends the walk with its reason.
HeldDescriptor OpenStateFolder(const QString &folder, const QString &home, QString *refusal)
{
    const auto refuse = [refusal](const QString &reason) {
        if (refusal)
            *refusal = reason;
        return HeldDescriptor();
    };
    // The empty path that RecoveryFolder gives when it knows no folder ends here too, since it is
    // not absolute.
    if (!QDir::isAbsolutePath(folder))
        return refuse(QCoreApplication::translate("fj::Recovery", "no state folder is known (neither XDG_STATE_HOME nor HOME names one)"));
    const QString clean = QDir::cleanPath(folder);
    const QString cleanHome = home.isEmpty() ? QString() : QDir::cleanPath(home);
    // The folders from here down must be the user's own.
    const QString ownFrom = !cleanHome.isEmpty() && clean.startsWith(cleanHome + u'/') ? cleanHome
                                                                                          : QDir::cleanPath(clean + QStringLiteral("/.."));
    const QStringList names = clean.split(u'/', Qt::SkipEmptyParts);
    // For /home/u/.local/state/forjeta with home /home/u, ownFrom has two names and above is 1:
    // "home" is only passed through, and the checks begin at "u". For /srv/x/forjeta outside the
    // home, ownFrom is /srv/x, so "srv" is passed through and "x" and "forjeta" are checked.
    const qsizetype above = ownFrom.split(u'/', Qt::SkipEmptyParts).size() - 1;  // names followed as the system does
    // O_PATH gives a descriptor that serves only as a starting point, so folders that may be
    // entered but not listed do not stop the walk.
    HeldDescriptor at(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    QString path;
    for (qsizetype i = 0; i < names.size() && at; ++i) {
        const QByteArray name = EncodePath(names[i]);
        path += u'/' + names[i];
        if (i < above) {
            at = HeldDescriptor(::openat(at.get(), name.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!at)
                return refuse(QCoreApplication::translate("fj::Recovery", "%1 cannot be entered: %2").arg(Shown(path), SystemReason(errno)));
            continue;
        }
        const bool last = i == names.size() - 1;
        // The last folder needs a real read descriptor: survey lists it and fchmod changes its
        // mode, and neither works on one opened with O_PATH.
        const int flags = (last ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        HeldDescriptor next(::openat(at.get(), name.constData(), flags));
        if (!next && errno == ENOENT) {
            // EEXIST is no failure: another editor may have made the folder since the open above.
            // Either way it is opened again with the same flags and goes through the same checks.
            if (::mkdirat(at.get(), name.constData(), 0700) != 0 && errno != EEXIST)
                return refuse(QCoreApplication::translate("fj::Recovery", "%1 could not be made: %2").arg(Shown(path), SystemReason(errno)));
            next = HeldDescriptor(::openat(at.get(), name.constData(), flags));
        }
        struct stat info {};
        if (!next) {
            // The reason is saved first, because fstatat may overwrite errno. The link is asked
            // about before ENOTDIR, since opening a link with O_DIRECTORY and O_NOFOLLOW can fail
            // with that same error and would be reported as "not a folder".
            const int reason = errno;
            if (::fstatat(at.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode))
                return refuse(QCoreApplication::translate("fj::Recovery", "%1 is a link, which is not followed").arg(Shown(path)));
            if (reason == ENOTDIR)
                return refuse(QCoreApplication::translate("fj::Recovery", "%1 is not a folder").arg(Shown(path)));
            return refuse(QCoreApplication::translate("fj::Recovery", "%1 cannot be opened: %2").arg(Shown(path), SystemReason(reason)));
        }
        if (::fstat(next.get(), &info) != 0)
            return refuse(QCoreApplication::translate("fj::Recovery", "%1 cannot be opened: %2").arg(Shown(path), SystemReason(errno)));
        if (info.st_uid != ::geteuid())
            return refuse(QCoreApplication::translate("fj::Recovery", "%1 belongs to another user").arg(Shown(path)));
        // This holds for the last folder as well: mode 0775 is refused, while 0755, which others
        // can only read, goes on to be narrowed to 0700 below.
        if (info.st_mode & (S_IWGRP | S_IWOTH))
            return refuse(QCoreApplication::translate("fj::Recovery", "other users may write to %1").arg(Shown(path)));
        // The editor's own folder is the user's alone; it is changed through the
        // descriptor, so nothing put at its name meanwhile is touched.
        if (last && (info.st_mode & 077) && ::fchmod(next.get(), 0700) != 0)
            return refuse(QCoreApplication::translate("fj::Recovery", "%1 cannot be made private: %2").arg(Shown(path), SystemReason(errno)));
        // Only a folder that passed the checks becomes the starting point for the next name.
        at = std::move(next);
    }
    // Failures inside the loop return there, so this is reached without a descriptor only when the
    // root itself could not be opened.
    if (!at)
        return refuse(QCoreApplication::translate("fj::Recovery", "%1 cannot be opened: %2").arg(Shown(clean), SystemReason(errno)));
    return at;
}

// m_refusal has to stay declared before m_folder in the class: members are initialised in that
// order, and opening the folder writes the reason into m_refusal.
RecoveryFolderKeeper::RecoveryFolderKeeper(const QString &folder, const QString &home)
    : m_path(folder), m_folder(OpenStateFolder(folder, home, &m_refusal))
{
}

RecoveryFolderKeeper::~RecoveryFolderKeeper()
{
    // A keeper that never wrote holds no lock, and Unlock then does nothing.
    if (m_folder)
        Unlock(m_folder.get(), m_name, m_lock);
}

QString RecoveryFolderKeeper::setAside(const QByteArray &name)
{
    // table-3.recovery becomes table-3.recovery.damaged, or .damaged-2 up to .damaged-999 when
    // earlier names are taken. RENAME_NOREPLACE reports a taken name as EEXIST instead of
    // overwriting it; another error would not go away with a new number, so the loop stops and the
    // result is empty.
    for (int n = 1; n < 1000; ++n) {
        const QByteArray aside = name + (n == 1 ? QByteArray(".damaged") : ".damaged-" + QByteArray::number(n));
        // The name itself moves, whatever it is: a link is not followed, a FIFO not opened.
        if (::renameat2(m_folder.get(), name.constData(), m_folder.get(), aside.constData(), RENAME_NOREPLACE) == 0)
            return QDir(m_path).filePath(DecodePath(aside));
        if (errno != EEXIST)
            break;
    }
    return QString();
}

RecoveryFolderKeeper::Survey RecoveryFolderKeeper::survey()
{
    Survey survey;
    if (!m_folder)
        return survey;
    QList<QByteArray> names;
    // closedir closes the descriptor it was given, so the listing gets a duplicate and m_folder
    // stays open. A duplicate shares its read position with the original, hence the rewind:
    // without it a second survey would start where the first one stopped.
    if (DIR *listing = ::fdopendir(::fcntl(m_folder.get(), F_DUPFD_CLOEXEC, 0))) {
        ::rewinddir(listing);
        while (const dirent *entry = ::readdir(listing)) {
            // The names are gathered before anything is touched, as the loop below renames files
            // and makes lock files in the very folder being listed.
            const QByteArray name(entry->d_name);
            if (IsRecoveryName(name) && name != m_name)
                names.append(name);
        }
        ::closedir(listing);
    }
    std::vector<std::pair<qint64, LeftRecovery>> found;
    const auto putAside = [&](const QByteArray &name) {
        survey.setAside.push_back({QDir(m_path).filePath(DecodePath(name)), setAside(name)});
    };
    for (const QByteArray &name : std::as_const(names)) {
        struct stat info {};
        if (::fstatat(m_folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;  // gone meanwhile
        // Only a regular file of this user's is one of ours: anything else is set
        // aside before it is opened.
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            putAside(name);
            continue;
        }
        // The lock is taken before the read, so a file that a running editor may still be writing
        // is neither decoded nor set aside.
        HeldDescriptor lock = Lock(m_folder.get(), name);
        if (!lock)
            continue;  // an editor that still runs
        const FileRead read = ReadRegularFileAt(m_folder.get(), name, {.bound = Largest, .links = LinkUse::Refuse});
        // A file that could not be read and one that does not decode both give no table, and both
        // are set aside. The move happens while the lock is held.
        std::optional<RecoveredTable> table = read.bytes ? DecodeRecovery(*read.bytes) : std::nullopt;
        if (!table) {
            putAside(name);
            Unlock(m_folder.get(), name, lock);
            continue;
        }
        found.emplace_back(read.modified,
                           LeftRecovery{name, QDir(m_path).filePath(DecodePath(name)), std::move(*table), std::move(lock)});
    }
    // Newest first, so that start offers the latest work before older tables; files with equal
    // times keep the order of the listing.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (auto &[modified, left] : found)
        survey.left.push_back(std::move(left));
    // Sorted by path so the message does not depend on the folder's own order. The comparison is
    // by characters, which puts table-10 before table-2.
    std::sort(survey.setAside.begin(), survey.setAside.end(),
              [](const auto &a, const auto &b) { return a.from < b.from; });
    return survey;
}

void RecoveryFolderKeeper::discard(LeftRecovery &left)
{
    if (!m_folder)
        return;
    ::unlinkat(m_folder.get(), left.name.constData(), 0);
    // The lock goes last: were it free while the file was still there, another editor could pick
    // the file up and offer it too.
    Unlock(m_folder.get(), left.name, left.lock);
}

// Takes the lowest number with neither a file nor a held lock. With table-1.recovery left over and
// table-2 locked by an editor that has no file at the moment, this one gets table-3. The folder
// must be usable, which write checks before calling.
bool RecoveryFolderKeeper::claim(QString *error)
{
    for (int n = 1; n <= 1000; ++n) {
        const QByteArray name = "table-" + QByteArray::number(n) + ".recovery";
        struct stat info {};
        // Looking before locking avoids making a lock file for a name that is plainly taken.
        if (::fstatat(m_folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        HeldDescriptor lock = Lock(m_folder.get(), name);
        // The lock first: a file that appears after it is this editor's to write.
        if (!lock)
            continue;
        if (::fstatat(m_folder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
            continue;  // left by another editor after all; its lock stays for the next look
        m_name = name;
        m_file = QDir(m_path).filePath(DecodePath(name));
        m_lock = std::move(lock);
        return true;
    }
    if (error)
        *error = QCoreApplication::translate("fj::Recovery", "the folder %1 holds too many recovery files").arg(Shown(m_path));
    return false;
}

bool RecoveryFolderKeeper::write(const RecoveredTable &table, QString *error)
{
    if (!m_folder) {
        if (error)
            *error = m_refusal;
        return false;
    }
    // The name is claimed at the first write, so an editor that never has changes to keep leaves
    // nothing in the folder.
    if (!m_lock && !claim(error))
        return false;
    // Readable by the user alone from the start; the save keeps that.
    return SaveFileIn(m_folder.get(), m_name, EncodeRecovery(table), 0600, error);
}

void RecoveryFolderKeeper::remove()
{
    // m_name and m_lock stay as they are, so the next write goes to the same file without claiming
    // again.
    if (m_folder && !m_name.isEmpty())
        ::unlinkat(m_folder.get(), m_name.constData(), 0);
}

Recovery::Recovery(EditorModel &model, EditHistory &history, FileCommands &files, Desktop &desktop,
                   const QProcessEnvironment &environment, std::function<void(const QString &)> tell)
    : m_model(model),
      m_history(history),
      m_files(files),
      m_desktop(desktop),
      m_tell(std::move(tell)),
      m_keeper(RecoveryFolder(environment), environment.value(QStringLiteral("HOME")))
{
    // One shot per start: after it fires, the timer rests until noteChange starts it again.
    m_timer.setSingleShot(true);
    m_timer.setInterval(std::chrono::seconds(2));
    connect(&m_timer, &QTimer::timeout, this, &Recovery::keepNow);
}

void Recovery::noteChange()
{
    if (!m_history.hasChanges() || m_ended)
        return;
    m_lastChange = QDateTime::currentDateTime();
    // A running timer is not restarted, or steady typing would put the write off without end. With
    // the two second delay, changes at 0, 1 and 1.9 seconds are written together at 2 seconds,
    // with the time of the last one.
    if (!m_timer.isActive())
        m_timer.start();
}

void Recovery::keepNow()
{
    if (!m_history.hasChanges() || m_ended || !m_keeper.usable())
        return;
    const FileState &state = m_files.state();
    RecoveredTable table{m_model.document(), state.currentFileName, state.hasFileName, m_files.identity(), m_lastChange};
    // The digest replaces the password only in this snapshot; the model is left as it is. It is
    // made anew when the password differs from the one last digested, or when no digest could be
    // made before.
    if (m_model.passwordPending()) {
        // A typed password is kept as the digest a save would store.
        if (m_keptPassword != m_model.properties().password || m_keptDigest.isEmpty()) {
            m_keptPassword = m_model.properties().password;
            m_keptDigest = PasswordDigest(m_keptPassword).value_or(QString());
        }
        if (!m_keptDigest.isEmpty())
            table.document.header.password = m_keptDigest;
    }
    QString error;
    const bool kept = m_keeper.write(table, &error);
    // Told once when the keeping stops, and once when it works again.
    if (!kept && !m_failing) {
        m_failing = true;
        m_tell(QCoreApplication::translate("fj::Recovery", "Your changes are not being kept for recovery: %1").arg(error));
    } else if (kept && m_failing) {
        m_failing = false;
        m_tell(QCoreApplication::translate("fj::Recovery", "Your changes are kept for recovery again."));
    }
}

void Recovery::drop()
{
    // Stopped before the removal, so that a write already due does not bring the file back.
    m_timer.stop();
    m_keeper.remove();
}

void Recovery::end()
{
    // Set first and never cleared: from here noteChange and keepNow return at once, even if the
    // history still has changes.
    m_ended = true;
    drop();
}

void Recovery::tellSetAside(const RecoveryFolderKeeper::Survey &survey)
{
    if (survey.setAside.empty())
        return;
    QString text;
    if (survey.setAside.size() == 1) {
        // One file: as it always was told.
        const auto &[from, to] = survey.setAside.front();
        text = to.isEmpty()
            ? QCoreApplication::translate("fj::EditorApp",
                                          "The recovery file %1 does not read back as a table and was not loaded.")
                  .arg(Shown(from))
            : QCoreApplication::translate("fj::EditorApp",
                                          "The recovery file %1 does not read back as a table and was set aside as %2.")
                  .arg(Shown(from), Shown(to));
    } else {
        // Many: one message, the folder named once and the files listed by name.
        constexpr int Listed = 12;
        const int all = int(survey.setAside.size());
        QStringList names;
        for (int i = 0; i < std::min(all, Listed); ++i)
            names.append(QFileInfo(survey.setAside[std::size_t(i)].from).fileName());
        // With 15 files the first 12 are named and "and 3 more" follows; with exactly 12 nothing
        // is added.
        if (all > Listed)
            names.append(QCoreApplication::translate("fj::Recovery", "and %n more", nullptr, all - Listed));
        text = QCoreApplication::translate("fj::Recovery",
                                           "%n recovery files in %1 do not read back as tables and were not loaded: %2.",
                                           nullptr, all)
                   .arg(Shown(m_keeper.folder()), names.join(QStringLiteral(", ")));
        if (std::any_of(survey.setAside.begin(), survey.setAside.end(), [](const auto &file) { return !file.to.isEmpty(); }))
            text += u' ' + QCoreApplication::translate("fj::Recovery", "They were set aside with the ending .damaged.");
    }
    m_desktop.messageBox({.text = text, .title = QStringLiteral("Forjan"), .icon = MessageIcon::Exclamation});
}

bool Recovery::start()
{
    if (!m_keeper.usable()) {
        m_tell(QCoreApplication::translate("fj::Recovery", "Recovery is off: %1. Unsaved changes are not kept if Forjan ends unexpectedly.")
                   .arg(m_keeper.refusal()));
        return false;
    }
    RecoveryFolderKeeper::Survey survey = m_keeper.survey();
    tellSetAside(survey);
    // Tables are offered one at a time until one is accepted. A refused one is deleted and the
    // next older one is offered.
    for (LeftRecovery &left : survey.left) {
        RecoveredTable &table = left.table;
        const QString name = table.hasFileName ? Shown(table.fileName) : QCoreApplication::translate("fj::Recovery", "a new table");
        const QString when = QLocale().toString(table.changed, QLocale::ShortFormat);
        // The file as it is now, against the file as the editing began: a file saved
        // since by someone else is not written over without the user's word.
        bool changedSince = false;
        // Without a known identity there is nothing to compare, and the file counts as unchanged.
        // A file that no longer exists counts as unchanged too, since saving would overwrite
        // nobody's work. One that exists but whose identity cannot be had counts as changed.
        if (table.hasFileName && table.fileIdentity.known()) {
            const std::optional<FileIdentity> now = IdentityOf(table.fileName);
            const bool gone = !now && !QFileInfo(table.fileName).exists();
            changedSince = !gone && (!now || *now != table.fileIdentity);
        }
        const QString question = changedSince
            ? QCoreApplication::translate("fj::Recovery", "Forjan ended without saving the changes to %1, last made %2.\n\nThe file has changed since: another "
                 "program or person saved it. The recovered table gets no file name, so Save File asks where to save "
                 "it.\n\nRecover the unsaved changes?")
                  .arg(name, when)
            : QCoreApplication::translate("fj::EditorApp",
                                          "Forjan ended without saving the changes to %1, last made %2.\n\nRecover the "
                                          "unsaved changes?")
                  .arg(name, when);
        const MessageAnswer answer = m_desktop.messageBox({.text = question,
                                                           .title = QStringLiteral("Forjan"),
                                                           .icon = MessageIcon::Exclamation,
                                                           .buttons = MessageButtons::YesNo,
                                                           .defaultButton = 1});
        // Any answer but Yes deletes the left file for good.
        if (answer != MessageAnswer::Yes) {
            m_keeper.discard(left);
            continue;
        }
        // The table as it was, with unsaved changes, saved where the user meant.
        m_model.InstallDocument(std::move(table.document));
        m_history.clear();
        // keepNow below returns at once while the history reports no changes, so the mark has to
        // come before it.
        m_history.markModified();
        // After a change by others the table gets neither the name nor the old identity, so a save
        // cannot go straight over the newer file.
        m_files.adopt(table.fileName, table.hasFileName && !changedSince,
                      changedSince ? FileIdentity() : table.fileIdentity);
        // The time of the original change is carried over, so if this editor also ends
        // unexpectedly, the next question still shows when the work was really done.
        m_lastChange = table.changed;
        // The table goes into this editor's own recovery file before the left one is deleted. The
        // other order would leave a moment in which it is in no recovery file at all.
        keepNow();
        m_keeper.discard(left);
        return true;  // any others are offered at the next start
    }
    return false;
}

}  // namespace fj
