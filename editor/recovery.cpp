/*
 * Turns the editor's table into a flat run of bytes and back, and manages the files that hold such
 * bytes, one per running editor, each paired with a lock file. On the first write a keeper claims
 * a free numbered path together with its lock; later writes go to that same path. On the other
 * side, leftBehind() hands out files whose lock it could take, and a caller ends each with
 * discard(), or with setAside() if its bytes do not decode. The bytes carry no field names or
 * counts, so EncodeRecovery and DecodeRecovery must go through the same fields in the same order
 * and widths.
 */
#include "recovery.h"

#include "save_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace fj {

namespace {

// The first bytes of every recovery file; the digit is the layout's version.
constexpr QByteArrayView Magic("forjeta recovery 1\n");
// Matches whole names only, so the ".lock" files and those renamed to ".damaged" are not listed as
// recovery files.
const QString Pattern = QStringLiteral("table-*.recovery");

class Writer {
public:
    template <typename T>
    void number(T value)
    {
        const T big = qToBigEndian(value);
        m_bytes.append(reinterpret_cast<const char *>(&big), sizeof big);
    }
    void text(const QString &value)
    {
        // The length counts UTF-8 bytes, not characters: "é" is stored as 00 00 00 02 C3 A9.
        const QByteArray utf8 = value.toUtf8();
        number(quint32(utf8.size()));
        m_bytes.append(utf8);
    }
    QByteArray &bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads what Writer wrote; any shortfall or a length beyond the end spoils the rest.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : m_bytes(bytes) {}

    template <typename T>
    T number()
    {
        T big{};
        if (!take(sizeof big))
            return T{};
        // take() has already moved m_at past the number, so its bytes start sizeof big before it.
        // Copying them avoids reading a number from an unaligned address.
        std::memcpy(&big, m_bytes.data() + m_at - sizeof big, sizeof big);
        return qFromBigEndian(big);
    }
    QString text()
    {
        const auto size = number<quint32>();
        // The length is checked against what is left before anything is sliced: a length of 10
        // with 4 bytes left gives an empty text and marks the whole input bad.
        if (!m_good || size > quint32(m_bytes.size() - m_at) || !take(size))
            return (m_good = false, QString());
        return QString::fromUtf8(m_bytes.sliced(m_at - size, size));
    }
    bool wholeAndGood() const { return m_good && m_at == m_bytes.size(); }

private:
    bool take(qsizetype count)
    {
        // Once m_good is false it stays false, so every later read gives zero or an empty text.
        // m_at never passes the end.
        if (!m_good || count > m_bytes.size() - m_at)
            return (m_good = false);
        m_at += count;
        return true;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_good = true;
};

std::unique_ptr<QLockFile> LockOf(const QString &path)
{
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // A lock is stale only when the editor that took it no longer runs, however old.
    lock->setStaleLockTime(0);
    return lock;
}

}  // namespace

QByteArray EncodeRecovery(const RecoveredTable &table)
{
    Writer out;
    out.bytes().append(Magic.data(), Magic.size());
    out.number(qint64(table.changed.toMSecsSinceEpoch()));
    out.number(quint8(table.hasFileName));
    out.text(table.fileName);
    const FileHeaderRecord &header = table.document.header;
    out.text(header.authorName);
    out.text(header.dateText);
    // Written at the width of the field's own type, while DecodeRecovery reads a qint16; the two
    // must stay equal, as for the other record numbers.
    out.number(header.isProtected);
    out.text(header.password);
    // No count is written: the decoder fills as many records and entries as a fresh document has.
    for (const ElementRecord &record : table.document.records) {
        out.number(record.hidden);
        out.text(record.symbol);
        out.number(record.foreColor);
        out.number(record.backColor);
        out.text(record.quickInfo);
        out.number(record.noInfo);
        for (const QString &entry : record.entries)
            out.text(entry);
    }
    return std::move(out.bytes());
}

std::optional<RecoveredTable> DecodeRecovery(QByteArrayView bytes)
{
    if (!bytes.startsWith(Magic))
        return std::nullopt;
    Reader in(bytes.sliced(Magic.size()));
    RecoveredTable table;
    table.changed = QDateTime::fromMSecsSinceEpoch(in.number<qint64>());
    const auto named = in.number<quint8>();
    table.hasFileName = named == 1;
    table.fileName = in.text();
    FileHeaderRecord &header = table.document.header;
    header.authorName = in.text();
    header.dateText = in.text();
    header.isProtected = in.number<qint16>();
    header.password = in.text();
    for (ElementRecord &record : table.document.records) {
        record.hidden = in.number<qint16>();
        record.symbol = in.text();
        record.foreColor = in.number<qint32>();
        record.backColor = in.number<qint32>();
        record.quickInfo = in.text();
        record.noInfo = in.number<qint16>();
        for (QString &entry : record.entries)
            entry = in.text();
    }
    // The reads above run on after a shortfall, so this one check must come before the table is
    // used. It also refuses bytes left over after the last entry, and a flag other than 0 or 1.
    if (!in.wholeAndGood() || named > 1 || !table.changed.isValid())
        return std::nullopt;
    return table;
}

QString RecoveryFolder(const QProcessEnvironment &environment)
{
    // An unset variable gives an empty text, which is not absolute, so it falls through to HOME
    // just as a relative path does.
    const QString state = environment.value(QStringLiteral("XDG_STATE_HOME"));
    if (QDir::isAbsolutePath(state))
        return QDir(state).filePath(QStringLiteral("forjeta"));
    const QString home = environment.value(QStringLiteral("HOME"));
    if (QDir::isAbsolutePath(home))
        return QDir(home).filePath(QStringLiteral(".local/state/forjeta"));
    return QString();
}

RecoveryFolderKeeper::RecoveryFolderKeeper(QString folder) : m_folder(std::move(folder)) {}

RecoveryFolderKeeper::~RecoveryFolderKeeper() = default;

std::vector<LeftRecovery> RecoveryFolderKeeper::leftBehind() const
{
    std::vector<LeftRecovery> left;
    if (m_folder.isEmpty())
        return left;
    const QFileInfoList files = QDir(m_folder).entryInfoList({Pattern}, QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo &file : files) {
        if (file.absoluteFilePath() == m_path)
            continue;
        std::unique_ptr<QLockFile> lock = LockOf(file.absoluteFilePath());
        // A file whose lock is held belongs to an editor that still runs.
        if (lock->tryLock(0))
            left.push_back({file.absoluteFilePath(), std::move(lock)});
    }
    return left;
}

QString RecoveryFolderKeeper::setAside(const QString &path)
{
    for (int n = 1; n < 1000; ++n) {
        // Tries ".damaged", then ".damaged-2" up to ".damaged-999". The first free name decides:
        // if that rename fails, no further name is tried.
        const QString aside = path + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        if (QFileInfo::exists(aside))
            continue;
        return QFile::rename(path, aside) ? aside : QString();
    }
    return QString();
}

void RecoveryFolderKeeper::discard(LeftRecovery &left)
{
    // The file goes while the lock is still held; unlocked first, it could be picked up by another
    // editor's leftBehind().
    QFile::remove(left.path);
    left.lock.reset();  // unlocks, which removes the lock file
}

bool RecoveryFolderKeeper::claim(QString *error)
{
    if (!QDir().mkpath(m_folder)
        || !QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        if (error)
            *error = QStringLiteral("the folder %1 could not be made").arg(m_folder);
        return false;
    }
    // Takes the lowest number with neither a file nor a held lock: with table-1 left behind and
    // table-2 locked by a running editor, this one gets table-3. The second look for the file
    // catches one made between the first look and the lock.
    for (int n = 1; n <= 1000; ++n) {
        const QString path = QDir(m_folder).filePath(QStringLiteral("table-%1.recovery").arg(n));
        std::unique_ptr<QLockFile> lock = LockOf(path);
        // The lock first: a file that appears after it is this editor's to write.
        if (QFileInfo::exists(path) || !lock->tryLock(0) || QFileInfo::exists(path))
            continue;
        // Path and lock are set together, so a held m_lock means m_path is valid; after a failure
        // both stay empty and the next write tries again.
        m_path = path;
        m_lock = std::move(lock);
        return true;
    }
    if (error)
        *error = QStringLiteral("the folder %1 holds too many recovery files").arg(m_folder);
    return false;
}

bool RecoveryFolderKeeper::write(const RecoveredTable &table, QString *error)
{
    if (m_folder.isEmpty()) {
        if (error)
            *error = QStringLiteral("there is no state folder");
        return false;
    }
    if (!m_lock && !claim(error))
        return false;
    // Made readable by the user alone before anything is in it; the save keeps that.
    if (!QFileInfo::exists(m_path)) {
        // Also reached after remove(), which deletes the file but keeps the claim.
        QFile file(m_path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner)) {
            if (error)
                *error = file.errorString();
            return false;
        }
    }
    return SaveFileSafely(m_path, EncodeRecovery(table), error);
}

void RecoveryFolderKeeper::remove()
{
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

}  // namespace fj
