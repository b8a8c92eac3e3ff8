/*
 * Feeds random soaks with repeatable input and keeps the evidence for their reports. One seed
 * starts a Random, and the text makers draw from it, so their output depends on the order of the
 * calls as well as on the seed. ActionLog and FolderFiles record what was done and what lies on
 * disk, while a Qt message handler counts warnings in a global shared by the whole process.
 */
#include "soak_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace fj::soak {

// An empty variable counts as not set. Text that doesn't start with a number gives 0, not the
// fallback.
int EnvironmentInt(const char *name, int fallback)
{
    const char *value = std::getenv(name);
    if (!value || !*value)
        return fallback;
    return int(std::strtol(value, nullptr, 10));
}

unsigned SoakSeed(const char *soakName)
{
    const char *value = std::getenv("FJ_SOAK_SEED");
    // Parsed as unsigned long rather than through EnvironmentInt, because a printed seed such as
    // 4000000000 doesn't fit an int.
    const unsigned seed = value && *value ? unsigned(std::strtoul(value, nullptr, 10)) : std::random_device{}();
    std::printf("%s: seed %u (FJ_SOAK_SEED=%u replays it)\n", soakName, seed, seed);
    // Flushed at once, so the seed is on record even if the soak crashes later.
    std::fflush(stdout);
    return seed;
}

int Random::below(int n)
{
    // For n of 1 or less the answer is 0 and the engine isn't advanced; a distribution from 0 to
    // -1 would be undefined.
    return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

int Random::between(int low, int high)
{
    // low must not be greater than high.
    return std::uniform_int_distribution<int>(low, high)(m_engine);
}

bool Random::chance(double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine) < p;
}

// Walks the weights, taking each from the roll until the rest falls inside one. With {5, 1} the
// total is 6: a roll of 4 gives 0, and a roll of 5 leaves 0, which is below 1 and gives 1. A
// weight of 0 is never hit while another is positive.
int Random::weighted(std::initializer_list<int> weights)
{
    int total = 0;
    for (const int w : weights)
        total += w;
    int roll = below(total);
    int index = 0;
    for (const int w : weights) {
        if (roll < w)
            return index;
        roll -= w;
        ++index;
    }
    // Reached when the weights add up to 0: the last index, or -1 for an empty list.
    return index - 1;
}

namespace {

const QString Plain = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,;:-_/()<>&'\"!?#%*+=");
// Characters beyond ASCII that code page 1252 holds.
const QString Western = QStringLiteral("\u00E9\u00FC\u00DF\u00C6\u00F1\u00B0\u00B5\u00BD\u00A0\u20AC\u2122\u2014\u201C"
                                       "\u201D\u0152\u017E\u0178\u2026\u00FF");
// Characters no FJD file can store.
const QStringList Foreign{QStringLiteral("\u03A9"), QStringLiteral("\u65E5"), QStringLiteral("\U0001F600"),
                          QStringLiteral("\u010D"), QStringLiteral("\u0416")};
// Only pasting brings these.
const QStringList Controls{QStringLiteral("\n"), QStringLiteral("\r\n"), QStringLiteral("\t"), QStringLiteral("\r"),
                           QStringLiteral("\u0081"), QStringLiteral("\u2028"), QString(QChar(u'\0'))};

// Picks single UTF-16 units, so a pool must not be empty or hold surrogate pairs; the emoji
// therefore sits in Foreign, a list of whole strings.
QString Run(Random &random, const QString &pool, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += pool.at(random.below(int(pool.size())));
    return text;
}

QString Text(Random &random, bool pasted)
{
    // Weight 0 rules out control characters for typed texts without shifting the other case
    // numbers.
    switch (random.weighted({55, 18, 4, pasted ? 6 : 0, 4, 8})) {
    case 0:
        return Run(random, Plain, random.between(1, 12));
    case 1:
        return Run(random, Plain, random.between(0, 6)) + Run(random, Western, random.between(1, 4));
    case 2: {
        QString text = Run(random, Plain, random.between(0, 8));
        // The + 1 allows the place after the last character, and position 0 in an empty text.
        text.insert(random.below(int(text.size()) + 1), random.pick(Foreign));
        return text;
    }
    case 3: {
        QString text = Run(random, Plain, random.between(1, 8));
        text.insert(random.below(int(text.size()) + 1), random.pick(Controls));
        return text;
    }
    case 4:  // longer than an element record holds, or nearly
        return Run(random, Plain + Western, random.between(120, 260));
    default:
        return QString();
    }
}

}  // namespace

QString TypedText(Random &random)
{
    return Text(random, false);
}

QString PastedText(Random &random)
{
    return Text(random, true);
}

QString HexText(Random &random)
{
    static const QString Digits = QStringLiteral("0123456789abcdefABCDEF");
    static const QString Others = QStringLiteral("#xZ g-");
    QString text;
    const int length = random.between(0, 9);
    for (int i = 0; i < length; ++i)
        text += random.chance(0.85) ? Digits.at(random.below(int(Digits.size())))
                                    : Others.at(random.below(int(Others.size())));
    return text;
}

void ActionLog::add(const QString &action)
{
    ++m_count;
    const QString line = QStringLiteral("#%1 %2").arg(m_count).arg(action);
    if (trace) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    }
    m_recent.push_back(line);
    // Numbers go on counting while old lines drop out: after 41 actions the log holds #2 to #41.
    if (m_recent.size() > 40)
        m_recent.pop_front();
}

QString ActionLog::recent() const
{
    QStringList lines(m_recent.begin(), m_recent.end());
    return lines.join(u'\n');
}

QMap<QString, QByteArray> FolderFiles(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.filePath());
        // A file that can't be opened still gets an entry, so its name isn't missing when two
        // snapshots are compared.
        files.insert(entry.fileName(), file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)"));
    }
    return files;
}

namespace {

QtMessageHandler g_previous = nullptr;
int g_warnings = 0;

void QuietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    // Debug and info messages are passed on but not counted.
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_warnings;
    if (g_previous)
        g_previous(type, context, message);
}

}  // namespace

void InstallQuietMessageHandler()
{
    // Call this once: a second call would store QuietHandler as its own predecessor, and it would
    // then call itself without end.
    g_previous = qInstallMessageHandler(QuietHandler);
}

int WarningCount()
{
    return g_warnings;
}

}  // namespace fj::soak
