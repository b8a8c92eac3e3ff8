// The editor soak's files: the fixtures it opens (good, odd, protected in three ways,
// bad and unreadable ones), the names it saves under, and the snapshots that show
// whether a save touched a file it should not have.

#include "editor_soak.h"
#include "editor_soak_helpers.h"

#include "password.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

namespace fj::soak {

namespace {

// Builds a folder of known files for the editor to work on and tells afterwards whether any of
// them changed. The intended bytes of the fixtures are kept in memory under paths relative to the
// soak folder, and the copies on disk are compared with them and rewritten where they differ.
// Snapshots use the same relative paths, so the state before an action can be compared name by
// name with the state after it. Random choices with fixed weights pick the paths to save to and
// open, mixing ordinary names with ones meant to fail.
const QString FixtureFolder = QStringLiteral("fixtures");
const QString SpecialFolder = QStringLiteral("special");

}  // namespace

void EditorSoak::placeFixtures()
{
    QDir folder(m_folder);
    folder.mkpath(FixtureFolder);
    // Creates the special folder as well, which must exist before the link to the unreadable file
    // is made in it. The innermost folder carries a table's extension, so opening it tests a path
    // that exists but is no file.
    folder.mkpath(SpecialFolder + QStringLiteral("/folder.fjd"));
    folder.mkpath(QStringLiteral("dir.fjd"));  // a save target that is a folder
    // Read-only targets: a folder and a file. Root writes both, anyone else must be
    // refused; the prediction asks the system which applies.
    folder.mkpath(QStringLiteral("ro-folder"));
    QFile::setPermissions(folder.filePath(QStringLiteral("ro-folder")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::ExeGroup);

    // One digest for the protected fixture: each costs a noticeable part of a second.
    const DigestResult digest = PasswordDigest(QStringLiteral("secret"));
    expect(digest.has_value(), QStringLiteral("no digest could be made"));
    // A failed digest does not end the setup: the locked table then gets an empty stored password,
    // and the last insert below replaces "secret" under that same empty key.
    m_lockedDigest = digest.value_or(QString());
    m_passwords.insert(m_lockedDigest, QStringLiteral("secret"));
    m_passwords.insert(QStringLiteral("plain"), QStringLiteral("plain"));
    m_passwords.insert(QString(), QString());

    ElementDocument locked = FixtureTable(QStringLiteral("Locked"));
    locked.header.isProtected = FlagYes;
    locked.header.password = m_lockedDigest;
    ElementDocument plain = FixtureTable(QStringLiteral("Plain"));
    // Nonzero but not FlagYes, so this fixture also covers a protection flag that a check box
    // would not have written.
    plain.header.isProtected = 1;
    plain.header.password = QStringLiteral("plain");  // a file that holds the password itself
    ElementDocument open = FixtureTable(QStringLiteral("Open"));
    open.header.isProtected = FlagYes;  // protected, with no password
    const std::pair<QString, ElementDocument> tables[] = {{QStringLiteral("good.fjd"), FixtureTable(QStringLiteral("Good"))},
                                                          {QStringLiteral("odd.fjd"), OddTable()},
                                                          {QStringLiteral("locked.fjd"), locked},
                                                          {QStringLiteral("locked-plain.fjd"), plain},
                                                          {QStringLiteral("locked-empty.fjd"), open}};
    for (const auto &[name, table] : tables) {
        const std::optional<QByteArray> bytes = EncodeElementFile(table);
        expect(bytes.has_value(), QStringLiteral("fixture %1 does not fit").arg(name));
        // A table that cannot be encoded is entered as empty bytes, so its name still exists on
        // disk after the failure is recorded.
        m_fixtures.insert(FixtureFolder + u'/' + name, bytes.value_or(QByteArray()));
    }
    const QByteArray good = m_fixtures.value(FixtureFolder + QStringLiteral("/good.fjd"));
    m_fixtures.insert(FixtureFolder + QStringLiteral("/bad-header.fjd"), QByteArrayLiteral("just some text\n"));
    // Cuts the file 50 bytes into its hundredth record: 99 whole records remain, followed by a
    // partial one.
    m_fixtures.insert(FixtureFolder + QStringLiteral("/bad-format.fjd"), good.left(99 * RecordLength + 50));
    m_fixtures.insert(FixtureFolder + QStringLiteral("/empty.fjd"), QByteArray());
    // Writes what the map holds at this moment, so every fixture must be inserted before this
    // call.
    restoreFixtures();
    // Kept out of m_fixtures, so restoreFixtures() never rewrites it. Its contents have to be
    // written before the permissions below take writing away.
    const QString readOnly = folder.filePath(QStringLiteral("ro.fjd"));
    if (QFile file(readOnly); file.open(QIODevice::WriteOnly))
        file.write(m_fixtures.value(FixtureFolder + QStringLiteral("/good.fjd")));
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // Reading this fails even for root: it is the memory of the reading process, whose
    // first page is never mapped.
    QFile::link(QStringLiteral("/proc/self/mem"), folder.filePath(SpecialFolder + QStringLiteral("/unreadable.fjd")));
}

void EditorSoak::restoreFixtures()
{
    for (auto it = m_fixtures.cbegin(); it != m_fixtures.cend(); ++it) {
        QFile file(QDir(m_folder).filePath(it.key()));
        if (file.open(QIODevice::ReadOnly) && file.readAll() == it.value())
            continue;
        // The file may still be open for reading after a mismatch, and QFile refuses to open an
        // object that is already open.
        file.close();
        // Removing the name first means a read-only file or a link left there is replaced, not
        // written through.
        QFile::remove(file.fileName());
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            expect(false, QStringLiteral("fixture %1 could not be placed").arg(it.key()));
    }
}

QMap<QString, QByteArray> EditorSoak::snapshot() const
{
    QMap<QString, QByteArray> files = FolderFiles(m_folder);
    const QMap<QString, QByteArray> fixtures = FolderFiles(QDir(m_folder).filePath(FixtureFolder));
    // The prefix keeps a fixture apart from a file of the same name in the soak folder and gives
    // it the key that relativeFilePath() yields in checkFilesUnchanged().
    for (auto it = fixtures.cbegin(); it != fixtures.cend(); ++it)
        files.insert(FixtureFolder + u'/' + it.key(), it.value());
    return files;
}

// Compares in both directions, stopping at the first failure: the first loop finds new and changed
// files, the second finds lost ones. m_filesBefore must hold a snapshot taken before the action
// being checked.
void EditorSoak::checkFilesUnchanged(const QString &except)
{
    // An exception in the fixtures folder becomes a key such as "fixtures/odd.fjd". With no
    // exception the key is empty, which matches no file, so nothing is skipped.
    const QString skip = except.isEmpty() ? QString() : QDir(m_folder).relativeFilePath(except);
    const QMap<QString, QByteArray> now = snapshot();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (it.key() == skip)
            continue;
        const auto before = m_filesBefore.constFind(it.key());
        // Has to come before the comparison of contents, which dereferences the iterator.
        if (!expect(before != m_filesBefore.cend(), QStringLiteral("a file %1 appeared in the folder").arg(it.key())))
            return;
        if (!expect(*before == it.value(), QStringLiteral("the file %1 changed, the save went elsewhere or failed").arg(it.key())))
            return;
    }
    for (auto it = m_filesBefore.cbegin(); it != m_filesBefore.cend(); ++it)
        if (!expect(it.key() == skip || now.contains(it.key()), QStringLiteral("the file %1 went missing").arg(it.key())))
            return;
}

// Decodes each distinct content once and keeps the outcome under its SHA-1. The returned reference
// points into the cache, so don't hold it across another call, which may clear the cache.
const ReadOutcome &EditorSoak::readAccepting(const QByteArray &bytes)
{
    const QByteArray key = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    auto it = m_reads.find(key);
    if (it == m_reads.end()) {
        // Bounds the cache at 65 outcomes: with 65 held, the next new content empties it first.
        // The iterator is then stale, but the insert below assigns it anew.
        if (m_reads.size() > 64)
            m_reads.clear();
        // The callback accepts whatever password is stored, so protected tables are decoded too.
        it = m_reads.insert(key, DecodeElementFile(bytes, [](const QString &) { return true; }));
    }
    return *it;
}

QString EditorSoak::saveTarget()
{
    static const QStringList Names{QStringLiteral("a.fjd"), QStringLiteral("b.fjd"), QStringLiteral("c.fjd"),
                                   QStringLiteral("\u00FCml\u00E4ut n\u00E4me.fjd"), QStringLiteral("no extension"),
                                   QStringLiteral("dir.fjd"), QStringLiteral("missing/x.fjd"),
                                   QStringLiteral("ro.fjd"), QStringLiteral("ro-folder/x.fjd")};
    // Weights pair with Names by position and must stay equal in number. They add up to 38, so
    // a.fjd with 12 comes up in roughly a third of the draws, and repeated saves often overwrite
    // an existing file.
    return QDir(m_folder).filePath(Names.at(m_random.weighted({12, 8, 6, 4, 2, 2, 2, 1, 1})));
}

QString EditorSoak::openTarget()
{
    static const QStringList Saved{QStringLiteral("a.fjd"), QStringLiteral("b.fjd"), QStringLiteral("c.fjd"),
                                   QStringLiteral("\u00FCml\u00E4ut n\u00E4me.fjd"), QStringLiteral("no extension"),
                                   QStringLiteral("ro.fjd"), QStringLiteral("ro-folder/x.fjd")};
    static const QStringList Others{
        QStringLiteral("fixtures/good.fjd"),        QStringLiteral("fixtures/odd.fjd"),
        QStringLiteral("fixtures/locked.fjd"),      QStringLiteral("fixtures/locked-empty.fjd"),
        QStringLiteral("fixtures/locked-plain.fjd"), QStringLiteral("fixtures/bad-header.fjd"),
        QStringLiteral("fixtures/bad-format.fjd"),  QStringLiteral("fixtures/empty.fjd"),
        QStringLiteral("special/unreadable.fjd"),   QStringLiteral("special/folder.fjd"),
        QStringLiteral("special/missing.fjd")};
    // The first weight, 40 of 82, stands for the whole Saved list; the other eleven belong to
    // Others, shifted by one. A choice of 4, for instance, takes Others.at(3), the locked-empty
    // fixture. Adding a name to Others needs a weight at the matching place.
    const int choice = m_random.weighted({40, 8, 8, 4, 3, 1, 5, 5, 2, 2, 2, 2});
    const QString name = choice == 0 ? Saved.at(m_random.below(int(Saved.size()))) : Others.at(choice - 1);
    return QDir(m_folder).filePath(name);
}

}  // namespace fj::soak
