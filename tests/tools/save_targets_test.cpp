// Every way of writing a file, tried on every kind of thing a path can name: the
// editor's Save File As and each fjd command that writes. A target that is not a
// regular file is refused and left as it was; anything else is saved, and an existing
// file keeps its owner, group and permission bits. Some rows run as another user: a
// writable file in a read-only folder, and a group-shared file saved by another member
// of the group (these and the device need root; they are skipped otherwise).

#include "editor_rig.h"

#include "element_file.h"
#include "fjd_app.h"
#include "system_services.h"

#include <QBuffer>
#include <QDir>
#include <QTest>

#include <cstring>
#include <functional>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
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
    int status = -1;  // 0 saved, anything else refused
    QString message;
};

QByteArray Native(const QString &path) { return QFile::encodeName(path); }

struct stat Lstat(const QString &path)
{
    struct stat info {};
    if (::lstat(Native(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

QByteArray Contents(const QString &path)
{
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

// Runs the body in a child process, as the identity when one is given, and gives its
// status and the one message it reported.
Outcome InChild(const std::optional<Identity> &as, const std::function<Outcome()> &body)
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
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return {};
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
    Outcome save(Writer writer, const QString &target, const std::optional<Identity> &as);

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
    return std::strcmp(target, "character device") == 0 || std::strcmp(target, "read-only folder") == 0
           || std::strcmp(target, "group-shared file") == 0;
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

Outcome SaveTargetsTest::save(Writer writer, const QString &target, const std::optional<Identity> &as)
{
    const QString table = m_inputs.filePath(QStringLiteral("table.fjd"));
    const QString json = m_inputs.filePath(QStringLiteral("table.json"));
    const QString o = QStringLiteral("-o");
    return InChild(as, [&]() -> Outcome {
        switch (writer) {
        case Writer::Editor: {
            EditorRig &rig = *m_rig;
            rig.desktop.clear();
            rig.desktop.answerFile(target);
            if (FileExists(target))
                rig.desktop.answerMessage(MessageAnswer::Yes);  // "Overwrite existing file?"
            const bool saved = rig.app().SaveFileAs() == SaveResult::Saved;
            const QList<MessageRequest> messages = rig.desktop.messages();
            return {saved ? 0 : 1, saved || messages.isEmpty() ? QString() : messages.constLast().text};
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
                             "socket", "folder", "read-only folder", "group-shared file"};
    for (const auto &[writer, writerName] : writers)
        for (const char *target : targets)
            if (NeedsRoot(target) == RootRows())
                QTest::addRow("%s: %s", writerName, target) << int(writer) << QString::fromUtf8(target);
}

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

    std::optional<Identity> as;
    QString refusedAs;  // what the message must call the path when it is refused
    QString saved = path;  // the file that must hold the new content
    struct stat before {};
    bool keepsInode = false;
    if (target == u"regular file") {
        QVERIFY(Place(path, root ? Owner : ::geteuid(), root ? SharedGroup : ::getegid(), 0640));
    } else if (target == u"link to another folder") {
        QVERIFY(Place(real, root ? Owner : ::geteuid(), root ? SharedGroup : ::getegid(), 0640));
        QVERIFY(QFile::link(real, path));
        saved = real;
    } else if (target == u"dangling link") {
        QVERIFY(QFile::link(real, path));
        saved = real;
    } else if (target == u"FIFO") {
        QCOMPARE(::mkfifo(Native(path).constData(), 0644), 0);
        refusedAs = QStringLiteral("a FIFO (named pipe)");
    } else if (target == u"character device") {
        if (!root || ::mknod(Native(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("making a device node needs root");
        refusedAs = QStringLiteral("a character device");
    } else if (target == u"socket") {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = Native(path);
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
        refusedAs = QStringLiteral("a socket");
    } else if (target == u"folder") {
        QVERIFY(dir.mkdir(QFileInfo(path).fileName()));
        refusedAs = QStringLiteral("a folder");
    } else if (target == u"read-only folder") {
        if (!root)
            QSKIP("running as another user needs root");
        // The owner saves a writable file in a folder that takes no new file.
        QVERIFY(Place(path, Owner, Owner, 0644));
        QCOMPARE(::chown(Native(dir.path()).constData(), Owner, Owner), 0);
        QCOMPARE(::chmod(Native(dir.path()).constData(), 0555), 0);
        as = Identity{Owner, Owner, {Owner}};
        keepsInode = true;
    } else if (target == u"group-shared file") {
        if (!root)
            QSKIP("running as another user needs root");
        // Another member of the group saves the owner's file in their shared folder.
        QVERIFY(Place(path, Owner, SharedGroup, 0664));
        QCOMPARE(::chown(Native(dir.path()).constData(), Owner, SharedGroup), 0);
        QCOMPARE(::chmod(Native(dir.path()).constData(), 0775), 0);
        as = Identity{OtherMember, OtherMember, {OtherMember, SharedGroup}};
    }
    const struct stat pathBefore = Lstat(path);
    before = Lstat(saved);

    const Outcome outcome = save(kind, path, as);
    ::chmod(Native(dir.path()).constData(), 0755);

    // No temporary file is left behind, wherever the save went.
    for (const QString &folder : {dir.path(), dir.filePath(QStringLiteral("other"))})
        QVERIFY2(QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::System).filter(QRegularExpression(
                                                                                       QStringLiteral("^\\."))).isEmpty(),
                 qPrintable(folder));

    const struct stat pathAfter = Lstat(path);
    QCOMPARE(pathAfter.st_mode & S_IFMT, pathBefore.st_mode & S_IFMT);  // a link stays a link, a FIFO a FIFO
    if (!refusedAs.isEmpty()) {
        QCOMPARE(outcome.status == 0, false);
        QVERIFY2(outcome.message.contains(refusedAs + QStringLiteral(", not a regular file")),
                 qPrintable(outcome.message));
        QVERIFY2(!outcome.message.contains(u'\n') || kind == Writer::Editor, qPrintable(outcome.message));
        QCOMPARE(pathAfter.st_ino, pathBefore.st_ino);
        if (target == u"folder")
            QVERIFY(QDir(path).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
        return;
    }
    QVERIFY2(outcome.status == 0, qPrintable(outcome.message));
    if (S_ISLNK(pathBefore.st_mode))
        QCOMPARE(QFile::symLinkTarget(path), real);
    QVERIFY(Contents(saved).startsWith(Signature(kind)));
    const struct stat after = Lstat(saved);
    QVERIFY(S_ISREG(after.st_mode));
    if (before.st_mode != 0) {  // an existing file keeps owner, group and mode
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        QCOMPARE(after.st_mode, before.st_mode);
    }
    if (keepsInode)
        QCOMPARE(after.st_ino, before.st_ino);  // written in place
}

QTEST_MAIN(SaveTargetsTest)
#include "save_targets_test.moc"
