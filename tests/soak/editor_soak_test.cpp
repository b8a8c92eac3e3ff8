// The editor under random use through its real widgets: a few thousand actions from
// one printed seed (FJ_SOAK_SEED replays it, FJ_SOAK_ACTIONS sets how many,
// FJ_SOAK_TRACE=1 prints each action), every invariant checked after each of them.

#include "editor_soak.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace fj::soak;

class EditorSoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomUseKeepsTheTableAndItsFiles();
};

void EditorSoakTest::randomUseKeepsTheTableAndItsFiles()
{
    InstallQuietMessageHandler();
    const unsigned seed = SoakSeed("editor soak");
    const int actions = EnvironmentInt("FJ_SOAK_ACTIONS", 5000);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QElapsedTimer timer;
    timer.start();
    // A password digest takes about a second in the sanitizer build: a dozen of them
    // unless told otherwise (tools/soak.sh allows more for longer runs).
    const int digests = EnvironmentInt("FJ_SOAK_DIGESTS", qBound(4, actions / 150, 12));
    EditorSoak soak(seed, folder.path(), digests);
    const bool kept = soak.run(actions);
    const EditorSoakFigures &f = soak.figures();
    std::printf("editor soak: %d actions in %.1f s; saves: %d written and read back equal, %d refused with a message "
                "and every file unchanged (%d too long, %d unencodable, %d bad path), %d cancelled; %d files checked; opens: %d loaded, %d refused, %d password prompts; %d exits "
                "and restarts; %d Qt warnings; %s\n",
                f.actions, double(timer.elapsed()) / 1000.0, f.savesWritten, f.savesRefused, f.refusedTooLong, f.refusedUnencodable, f.refusedPath, f.savesCancelled,
                f.filesChecked, f.opensLoaded, f.opensRefused, f.passwordPrompts, f.restarts, WarningCount(),
                kept ? "0 failures" : "FAILED");
    if (!kept)
        std::printf("%s\nReplay with FJ_SOAK_SEED=%u FJ_SOAK_ACTIONS=%d\n", qPrintable(soak.failure()), seed, f.actions + 1);
    std::fflush(stdout);
    QVERIFY2(kept, "an invariant broke; the failure and the actions before it are printed above");
}

QTEST_MAIN(EditorSoakTest)
#include "editor_soak_test.moc"
