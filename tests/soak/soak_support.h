#pragma once

// What the random-use soaks share: the seed and the number of actions from the
// environment, a seeded random source, the texts a user types or pastes, a log of the
// last actions for the report of a failure, and a snapshot of a folder's files.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <deque>
#include <initializer_list>
#include <random>

namespace fj::soak {

// An integer from the environment, or the fallback when the variable is not set.
int EnvironmentInt(const char *name, int fallback);

// The seed of one soak: FJ_SOAK_SEED when set, else a fresh one. Always printed, with
// the way to replay it.
unsigned SoakSeed(const char *soakName);

class Random {
public:
    explicit Random(unsigned seed) : m_engine(seed) {}

    int below(int n);              // 0..n-1
    int between(int low, int high); // low..high
    bool chance(double p);
    // An index chosen by weight: weighted({5, 1}) gives 0 five times as often as 1.
    int weighted(std::initializer_list<int> weights);
    template <typename List>
    const auto &pick(const List &list)
    {
        return list[below(int(list.size()))];
    }

private:
    std::mt19937 m_engine;
};

// Texts a user types or pastes: mostly short and plain, often with the Western
// letters and signs an FJD file stores, sometimes with characters it cannot store
// (Greek, CJK, an emoji), sometimes longer than a record holds, sometimes empty.
// Typed texts hold no control characters: those only come by pasting.
QString TypedText(Random &random);
QString PastedText(Random &random);
// What a user types or pastes into a colour box: hex digits in either case, with now
// and then a '#', a blank or a letter that is no digit.
QString HexText(Random &random);

// The last actions of a soak, printed when an invariant breaks.
class ActionLog {
public:
    void add(const QString &action);
    QString recent() const;  // the last ones, oldest first, one a line
    bool trace = false;      // FJ_SOAK_TRACE: print every action as it runs

private:
    std::deque<QString> m_recent;
    long m_count = 0;
};

// The bytes of every regular file in a folder, by name (not recursive).
QMap<QString, QByteArray> FolderFiles(const QString &folder);

// Drops the offscreen platform's notes that it cannot raise windows; counts every other
// warning, which the soaks report.
void InstallQuietMessageHandler();
int WarningCount();

}  // namespace fj::soak
