// The viewer under random use through its real windows: a few thousand actions from
// one printed seed (FJ_SOAK_SEED replays it, FJ_SOAK_ACTIONS sets how many,
// FJ_SOAK_TRACE=1 prints each action), checked against a model of its rules.

#include "viewer_soak.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace fj::soak;

class ViewerSoakTest : public QObject {
    Q_OBJECT
private slots:
    void randomUseFollowsTheBrowsingRules();
};

void ViewerSoakTest::randomUseFollowsTheBrowsingRules()
{
    InstallQuietMessageHandler();
    const unsigned seed = SoakSeed("viewer soak");
    const int actions = EnvironmentInt("FJ_SOAK_ACTIONS", 6000);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QElapsedTimer timer;
    timer.start();
    bool kept = false;
    ViewerSoakFigures f;
    QString failure;
    {
        ViewerSoak soak(seed, folder.path());
        kept = soak.run(actions);
        f = soak.figures();
        failure = soak.failure();
    }
    std::printf("viewer soak: %d actions in %.1f s; %d pointer moves; %d keys typed to find, %d of them found a cell; "
                "%d zoom steps, %d refused for room; %d presentations; %d files loaded, %d failed loads left the "
                "table as it was; %d exits and starts; %d Qt warnings; %s\n",
                f.actions, double(timer.elapsed()) / 1000.0, f.hovers, f.typed, f.typedFinds, f.zooms, f.zoomsRefused,
                f.presentations, f.loads, f.failedLoads, f.restarts, WarningCount(), kept ? "0 failures" : "FAILED");
    if (!kept)
        std::printf("%s\nReplay with FJ_SOAK_SEED=%u FJ_SOAK_ACTIONS=%d\n", qPrintable(failure), seed, f.actions + 1);
    std::fflush(stdout);
    QVERIFY2(kept, "an invariant broke; the failure and the actions before it are printed above");
}

QTEST_MAIN(ViewerSoakTest)
#include "viewer_soak_test.moc"
