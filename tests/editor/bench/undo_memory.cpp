// What an undo step costs in memory: the resident memory the editor grows by over
// 400 palette clicks, and over 400 typing steps, through the real windows, per step
// and against the floor of 4 KiB a step. Prints one line each and exits 1 when a
// figure is above its floor.
//   undo_memory

#include "editor_rig.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

using namespace fj;
using namespace fj::test;

namespace {

constexpr int Steps = 400;
constexpr double FloorKiB = 4.0;

// The resident memory of this process, in KiB.
long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The growth per step of `step` done Steps times, after a few to warm up.
template <typename Step>
double GrowthPerStep(EditorRig &rig, Step step)
{
    for (int i = 0; i < 10; ++i)
        step(i);
    QApplication::processEvents();
    const long before = ResidentKiB();
    for (int i = 10; i < 10 + Steps; ++i)
        step(i);
    QApplication::processEvents();
    const long after = ResidentKiB();
    std::printf("  (%ld KiB before, %ld KiB after, %lld steps to undo)\n", before, after,
                static_cast<long long>(rig.app().history().stack().count()));
    return double(after - before) / Steps;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    bool within = true;
    {
        // Two palette squares in turn on one cell: every click changes the table.
        EditorRig rig;
        QWidget *squares[] = {rig.properties(QStringLiteral("lblQbColors(12)")),
                              rig.properties(QStringLiteral("lblQbColors(9)"))};
        const double perClick = GrowthPerStep(rig, [&](int i) { rig.click(squares[i % 2]); });
        std::printf("palette click: %.2f KiB a step, %.2f of the floor of %.0f KiB\n", perClick, perClick / FloorKiB,
                    FloorKiB);
        within = within && perClick <= FloorKiB;
    }
    {
        // A letter typed into the symbol box, and the focus taken away: one step each.
        EditorRig rig;
        QLineEdit *symbol = rig.box(QStringLiteral("txtSymbol"));
        // The focus moves only within the active window.
        symbol->window()->activateWindow();
        if (!QTest::qWaitForWindowActive(symbol->window()))
            return 2;
        const double perTyping = GrowthPerStep(rig, [&](int i) {
            symbol->setFocus();
            symbol->selectAll();
            QTest::keyClick(symbol, char('a' + i % 26));
            symbol->clearFocus();
        });
        std::printf("typing step: %.2f KiB a step, %.2f of the floor of %.0f KiB\n", perTyping, perTyping / FloorKiB,
                    FloorKiB);
        within = within && perTyping <= FloorKiB;
    }
    return within ? 0 : 1;
}
