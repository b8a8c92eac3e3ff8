// Every way of writing a file, tried on every kind of thing a path can name: the
// editor's Save File As and each fjd command that writes. A target that is not a
// regular file, a link the kernel's link protection would not follow, a link to
// nothing and a folder that takes no new file are refused and left as they were;
// anything else is saved, and an existing file keeps its owner, group, permission bits,
// access list and extended attributes. A save cut short (the file-size limit, a kill at
// the first write) leaves the old file and nothing else. Some rows run as another user
// or plant another user's link; they need root and are skipped otherwise.

#include "editor_rig.h"

#include "table/forms/element_file.h"
#include "fjd_app.h"
#include "save_file.h"
#include "system_services.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

#include <acl/libacl.h>
#include <csignal>
#include <cstring>
#include <functional>
#include <grp.h>
#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace fj;
using namespace fj::test;

namespace {

constexpr uid_t Owner = 1001;
constexpr uid_t OtherMember = 1002;
constexpr gid_t SharedGroup = 2000;

enum class Writer { Editor, Import, Export, RenderPng, RenderSvg, RenderPdf, Sample };

struct Identity {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

struct Outcome {
    int status = -1;  // 0 saved, 128 + N killed by signal N, anything else refused
    QString message;
};

// A limit the child saves under.
enum class Limit { None, FileSize, KilledAtFirstWrite };

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

struct stat Lstat(const QString &path)
{
    struct stat info {};
    if (::lstat(Native(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

// The bytes of a regular file (a FIFO would block), else nothing.
QByteArray Contents(const QString &path)
{
    if (!S_ISREG(Lstat(path).st_mode))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Place(const QString &path, uid_t uid, gid_t gid, mode_t mode)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("old") != 3)
        return false;
    file.close();
    return ::chown(Native(path).constData(), uid, gid) == 0 && ::chmod(Native(path).constData(), mode) == 0;
}

// Runs the body in a child process, as the identity when one is given and under the
// limit, and gives its status and the one message it reported.
Outcome InChild(const std::optional<Identity> &as, Limit limit, const std::function<Outcome()> &body)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (as && (::setgroups(as->groups.size(), as->groups.data()) != 0 || ::setresgid(as->gid, as->gid, as->gid) != 0
                   || ::setresuid(as->uid, as->uid, as->uid) != 0))
            ::_exit(98);
        if (limit != Limit::None) {
            // As the programs run: past the limit a write fails; with the signal's
            // default action, the first write ends the saver.
            if (limit == Limit::FileSize)
                TreatFileSizeLimitAsWriteError();
            const struct rlimit size{limit == Limit::FileSize ? 100u : 0u, RLIM_INFINITY};
            if (::setrlimit(RLIMIT_FSIZE, &size) != 0)
                ::_exit(97);
        }
        const Outcome outcome = body();
        const QByteArray message = outcome.message.toUtf8();
        [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], message.constData(), size_t(message.size()));
        ::_exit(outcome.status);
    }
    ::close(pipeEnds[1]);
    QByteArray message;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, got);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {};
    if (WIFSIGNALED(status))
        return {128 + WTERMSIG(status), QString::fromUtf8(message)};
    return {WEXITSTATUS(status), QString::fromUtf8(message)};
}

Outcome RunFjdIn(const QStringList &arguments)
{
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = RunFjd(QStringList{QStringLiteral("fjd")} + arguments, FjdIo{out, err, nullptr});
    return {status, QString::fromUtf8(err.data()).trimmed()};
}

QString Extension(Writer writer)
{
    switch (writer) {
    case Writer::Export: return QStringLiteral(".json");
    case Writer::RenderPng: return QStringLiteral(".png");
    case Writer::RenderSvg: return QStringLiteral(".svg");
    case Writer::RenderPdf: return QStringLiteral(".pdf");
    default: return QStringLiteral(".fjd");
    }
}

// How each writer's output starts.
QByteArray Signature(Writer writer)
{
    switch (writer) {
    case Writer::Export: return "{";
    case Writer::RenderPng: return "\x89PNG";
    case Writer::RenderSvg: return "<?xml";
    case Writer::RenderPdf: return "%PDF";
    default: return QByteArray("\x08\x00\x26\x00", 4);
    }
}

}  // namespace

class SaveTargetsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void targets_data();
    void targets();

private:
    Outcome save(Writer writer, const QString &target, const std::optional<Identity> &as, Limit limit);

    std::unique_ptr<EditorRig> m_rig;
    QTemporaryDir m_inputs;
};

// The rows that need root run as a test of their own (FJ_ROWS=root), which reports
// itself skipped when not run as root.
static bool RootRows()
{
    return qEnvironmentVariable("FJ_ROWS") == QLatin1String("root");
}

static bool NeedsRoot(const char *target)
{
    for (const char *rootOnly : {"character device", "read-only folder", "group-shared file",
                                 "another user's link in a shared folder", "another user's link, a third user saving",
                                 "the shared folder's owner's link", "another user's dangling link"})
        if (std::strcmp(target, rootOnly) == 0)
            return true;
    return false;
}

void SaveTargetsTest::initTestCase()
{
    if (RootRows() && ::geteuid() != 0)
        QSKIP("these rows need root");
    m_rig = std::make_unique<EditorRig>();
    QVERIFY(m_rig->started());
    ::chmod(Native(m_inputs.path()).constData(), 0755);
    QVERIFY(PlaceTable(m_inputs.filePath(QStringLiteral("table.fjd")), QStringLiteral("Fe")));
    const Outcome exported = RunFjdIn({QStringLiteral("export"), m_inputs.filePath(QStringLiteral("table.fjd")),
                                       QStringLiteral("-o"), m_inputs.filePath(QStringLiteral("table.json"))});
    QCOMPARE(exported.status, 0);
    for (const char *name : {"table.fjd", "table.json"})
        ::chmod(Native(m_inputs.filePath(QString::fromUtf8(name))).constData(), 0644);
}

Outcome SaveTargetsTest::save(Writer writer, const QString &target, const std::optional<Identity> &as, Limit limit)
{
    const QString table = m_inputs.filePath(QStringLiteral("table.fjd"));
    const QString json = m_inputs.filePath(QStringLiteral("table.json"));
    const QString o = QStringLiteral("-o");
    return InChild(as, limit, [&]() -> Outcome {
        switch (writer) {
        case Writer::Editor: {
            EditorRig &rig = *m_rig;
            rig.desktop.clear();
            rig.replaceText(rig.box(QStringLiteral("txtSymbol")), QStringLiteral("Zz"));
            rig.desktop.answerFile(target);
            if (FileExists(target))
                rig.desktop.answerMessage(MessageAnswer::Yes);  // "Overwrite existing file?"
            const bool saved = rig.app().SaveFileAs() == SaveResult::Saved;
            const QList<MessageRequest> messages = rig.desktop.messages();
            if (saved)
                return {rig.app().hasChanges() ? 3 : 0, QString()};
            // Not saved: the table stays open with its change, still to be saved.
            if (!rig.app().hasChanges() || rig.record(1).symbol != QStringLiteral("Zz"))
                return {4, QStringLiteral("the failed save lost the table's change")};
            return {1, messages.isEmpty() ? QString() : messages.constLast().text};
        }
        case Writer::Import: return RunFjdIn({QStringLiteral("import"), json, o, target});
        case Writer::Export: return RunFjdIn({QStringLiteral("export"), table, o, target});
        case Writer::RenderPng:
        case Writer::RenderSvg:
        case Writer::RenderPdf: return RunFjdIn({QStringLiteral("render"), table, o, target});
        case Writer::Sample:
            return RunFjdIn({QStringLiteral("sample"), o, target, QStringLiteral("--data"), QStringLiteral(FJ_BODR_DIR)});
        }
        return {};
    });
}

void SaveTargetsTest::targets_data()
{
    QTest::addColumn<int>("writer");
    QTest::addColumn<QString>("target");
    const std::pair<Writer, const char *> writers[] = {
        {Writer::Editor, "editor"},       {Writer::Import, "import"},       {Writer::Export, "export"},
        {Writer::RenderPng, "render png"}, {Writer::RenderSvg, "render svg"}, {Writer::RenderPdf, "render pdf"},
        {Writer::Sample, "sample"}};
    const char *targets[] = {"regular file", "link to another folder", "dangling link", "FIFO", "character device",
                             "socket", "folder", "read-only folder", "group-shared file",
                             "another user's link in a shared folder", "another user's link, a third user saving",
                             "the shared folder's owner's link", "another user's dangling link",
                             "access list and attributes", "file-size limit", "killed at the first write"};
    for (const auto &[writer, writerName] : writers)
        for (const char *target : targets)
            if (NeedsRoot(target) == RootRows())
                QTest::addRow("%s: %s", writerName, target) << int(writer) << QString::fromUtf8(target);
}

namespace {

QString AccessListText(const QString &path)
{
    acl_t list = ::acl_get_file(Native(path).constData(), ACL_TYPE_ACCESS);
    if (!list)
        return QString();
    char *text = ::acl_to_any_text(list, nullptr, ',', 0);
    const QString result = QString::fromUtf8(text);
    ::acl_free(text);
    ::acl_free(list);
    return result;
}

QByteArray Attribute(const QString &path, const char *name)
{
    char value[256];
    const ssize_t size = ::lgetxattr(Native(path).constData(), name, value, sizeof value);
    return size < 0 ? QByteArray() : QByteArray(value, size);
}

}  // namespace

void SaveTargetsTest::targets()
{
    QFETCH(int, writer);
    QFETCH(QString, target);
    const bool root = ::geteuid() == 0;
    const Writer kind = Writer(writer);
    if (kind == Writer::Sample && !QFile::exists(QStringLiteral(FJ_BODR_DIR "/elements.xml")))
        QSKIP("the element data for fjd sample is not installed");

    QTemporaryDir scratch;
    ::chmod(Native(scratch.path()).constData(), 0755);
    const QDir dir(scratch.path());
    const QString path = dir.filePath(QStringLiteral("t") + Extension(kind));
    const QString real = dir.filePath(QStringLiteral("other/real") + Extension(kind));
    QVERIFY(dir.mkdir(QStringLiteral("other")));
    const uid_t me = ::geteuid();
    const auto placeOld = [&](const QString &at) {
        return Place(at, root ? Owner : me, root ? SharedGroup : ::getegid(), 0640);
    };
    // A link that another user made in a sticky folder anyone may write to, as /tmp.
    const auto plantLink = [&](uid_t folderOwner, uid_t linkOwner) {
        return ::chown(Native(dir.path()).constData(), folderOwner, folderOwner) == 0
            && ::chmod(Native(dir.path()).constData(), 01777) == 0 && QFile::link(real, path)
            && ::lchown(Native(path).constData(), linkOwner, linkOwner) == 0;
    };

    std::optional<Identity> as;
    Limit limit = Limit::None;
    QString refusal;  // part of the message when the save must be refused
    int refusedStatus = 1;
    QString saved = path;  // the file that must hold the new content, or keep the old
    std::optional<uid_t> newOwner;  // when the saver, not the old owner, owns the saved file
    QString accessList;
    if (target == u"regular file") {
        QVERIFY(placeOld(path));
    } else if (target == u"link to another folder") {
        QVERIFY(placeOld(real));
        QVERIFY(QFile::link(real, path));
        saved = real;
    } else if (target == u"dangling link") {
        QVERIFY(QFile::link(real, path));
        saved = real;
        refusal = QStringLiteral("which does not exist; no file is made through a link");
    } else if (target == u"FIFO") {
        QCOMPARE(::mkfifo(Native(path).constData(), 0644), 0);
        refusal = QStringLiteral("a FIFO (named pipe), not a regular file");
    } else if (target == u"character device") {
        if (!root || ::mknod(Native(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        refusal = QStringLiteral("a character device, not a regular file");
    } else if (target == u"socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = Native(path);
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
        refusal = QStringLiteral("a socket, not a regular file");
    } else if (target == u"folder") {
        QVERIFY(dir.mkdir(QFileInfo(path).fileName()));
        refusal = QStringLiteral("a folder, not a regular file");
    } else if (target == u"read-only folder") {
        // A writable file in a folder that takes no new file (root ignores the
        // folder's mode, so its owner saves). No save in place: refused, unchanged.
        const uid_t saver = root ? Owner : me;
        QVERIFY(Place(path, saver, root ? Owner : ::getegid(), 0644));
        QCOMPARE(::chown(Native(dir.path()).constData(), saver, root ? Owner : ::getegid()), 0);
        QCOMPARE(::chmod(Native(dir.path()).constData(), 0555), 0);
        if (root)
            as = Identity{Owner, Owner, {Owner}};
        refusal = QStringLiteral("the folder %1 does not allow a new file; save elsewhere").arg(dir.path());
    } else if (target == u"group-shared file") {
        if (!root)
            QSKIP("running as another user needs root");
        // Another member of the group saves the owner's file in their shared folder:
        // replaced all the same, and the saver owns it, with the group and mode kept.
        QVERIFY(Place(path, Owner, SharedGroup, 0664));
        QCOMPARE(::chown(Native(dir.path()).constData(), Owner, SharedGroup), 0);
        QCOMPARE(::chmod(Native(dir.path()).constData(), 0775), 0);
        as = Identity{OtherMember, OtherMember, {OtherMember, SharedGroup}};
        newOwner = OtherMember;
    } else if (target == u"another user's link in a shared folder") {
        if (!root)
            QSKIP("planting another user's link needs root");
        QVERIFY(Place(real, 0, 0, 0600));  // a file only root may read, as /root/secret.conf
        QVERIFY(plantLink(0, Owner));
        saved = real;
        refusal = QStringLiteral("is a link that another user made in the shared folder %1; it is not followed")
                      .arg(dir.path());
    } else if (target == u"another user's link, a third user saving") {
        if (!root)
            QSKIP("running as another user needs root");
        QVERIFY(Place(real, OtherMember, OtherMember, 0644));
        QCOMPARE(::chown(Native(dir.filePath(QStringLiteral("other"))).constData(), OtherMember, OtherMember), 0);
        QVERIFY(plantLink(0, Owner));
        as = Identity{OtherMember, OtherMember, {OtherMember}};
        saved = real;
        refusal = QStringLiteral("is a link that another user made in the shared folder");
    } else if (target == u"the shared folder's owner's link") {
        if (!root)
            QSKIP("planting another user's link needs root");
        QVERIFY(placeOld(real));
        QVERIFY(plantLink(Owner, Owner));
        saved = real;
    } else if (target == u"another user's dangling link") {
        if (!root)
            QSKIP("planting another user's link needs root");
        QVERIFY(plantLink(0, Owner));
        saved = real;
        refusal = QStringLiteral("is a link that another user made in the shared folder");
    } else if (target == u"access list and attributes") {
        QVERIFY(placeOld(path));
        acl_t list = ::acl_from_text("u::rw-,u:nobody:rw-,g::r--,m::rw-,o::---");
        QVERIFY(list);
        const int set = ::acl_set_file(Native(path).constData(), ACL_TYPE_ACCESS, list);
        ::acl_free(list);
        if (set != 0 || ::lsetxattr(Native(path).constData(), "user.note", "kept", 4, 0) != 0)
            QSKIP("this file system keeps no access lists or user attributes");
        accessList = AccessListText(path);
        QVERIFY(accessList.contains(QStringLiteral("user:nobody:rw-")));
    } else if (target == u"file-size limit") {
        QVERIFY(placeOld(path));
        limit = Limit::FileSize;
        refusal = QStringLiteral("File too large");
    } else if (target == u"killed at the first write") {
        QVERIFY(placeOld(path));
        limit = Limit::KilledAtFirstWrite;
        refusedStatus = 128 + SIGXFSZ;
    }
    const struct stat pathBefore = Lstat(path);
    const struct stat before = Lstat(saved);
    const QByteArray contentBefore = Contents(saved);

    const Outcome outcome = save(kind, path, as, limit);
    ::chmod(Native(dir.path()).constData(), 0755);

    // No temporary file is left behind, wherever the save went.
    for (const QString &folder : {dir.path(), dir.filePath(QStringLiteral("other"))})
        QVERIFY2(QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::System).filter(QRegularExpression(
                                                                                       QStringLiteral("^\\."))).isEmpty(),
                 qPrintable(folder));

    const struct stat pathAfter = Lstat(path);
    QCOMPARE(pathAfter.st_mode & S_IFMT, pathBefore.st_mode & S_IFMT);  // a link stays a link, a FIFO a FIFO
    if (S_ISLNK(pathBefore.st_mode))
        QCOMPARE(QFile::symLinkTarget(path), real);
    const struct stat after = Lstat(saved);
    if (!refusal.isEmpty() || refusedStatus != 1) {
        QCOMPARE(outcome.status, refusedStatus);
        QVERIFY2(outcome.message.contains(refusal), qPrintable(outcome.message));
        QVERIFY2(!outcome.message.contains(u'\n') || kind == Writer::Editor, qPrintable(outcome.message));
        // Left exactly as it was: the same file with the same bytes, or still nothing.
        QCOMPARE(pathAfter.st_ino, pathBefore.st_ino);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(Contents(saved), contentBefore);
        if (target == u"folder")
            QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        return;
    }
    QVERIFY2(outcome.status == 0, qPrintable(QStringLiteral("%1: %2").arg(outcome.status).arg(outcome.message)));
    QVERIFY(Contents(saved).startsWith(Signature(kind)));
    QVERIFY(S_ISREG(after.st_mode));
    if (before.st_mode != 0) {  // an existing file keeps owner, group and mode
        QCOMPARE(after.st_uid, newOwner.value_or(before.st_uid));
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
        QVERIFY(after.st_ino != before.st_ino);  // replaced, never written in place
    }
    if (!accessList.isEmpty()) {
        QCOMPARE(AccessListText(saved), accessList);
        QCOMPARE(Attribute(saved, "user.note"), QByteArray("kept"));
    }
}

QTEST_MAIN(SaveTargetsTest)
#include "save_targets_test.moc"
