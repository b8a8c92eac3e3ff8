// The cost of one pointer move onto a new cell: the cell's event, the viewer's hover
// rule, the quick-info line and the eight entries of the description window. The
// second case also paints what changed, on the offscreen platform; the third does so
// with the table window zoomed to 300%.

#include "cell_grid.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_fixtures.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

using namespace fj;
using namespace fj::test;

void MoveOnto(GridCell *cell)
{
    const QPointF inside = cell->geometry().topLeft() + QPointF(5, 5);
    QMouseEvent move(QEvent::MouseMove, inside, cell->grid()->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(cell->grid(), &move);
}

void PointerOntoNewCell(benchmark::State &state, bool paint, int zoomPercent = 100)
{
    ViewerRig rig;
    if (!PlaceFile(rig.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                   MakeDocument(QStringLiteral("B"))) || !rig.start()) {
        state.SkipWithError("the viewer did not start");
        return;
    }
    rig.desktop.setScreenSize(QSize(3840, 2160));
    while (rig.app().zoomPercent() < zoomPercent)
        rig.app().Zoom(ZoomCommand::In);
    if (rig.app().zoomPercent() != zoomPercent) {
        state.SkipWithError("the table window did not zoom");
        return;
    }
    QApplication::processEvents();
    // Two neighbours that both have information: the description window is refilled.
    GridCell *cells[2] = {rig.app().tableWindow()->cell(20), rig.app().tableWindow()->cell(21)};
    int next = 0;
    for (auto _ : state) {
        MoveOnto(cells[next]);
        next ^= 1;
        if (paint)
            QApplication::processEvents();
    }
    if (rig.app().currentIndex() != 20 && rig.app().currentIndex() != 21)
        state.SkipWithError("the pointer moves were not followed");
}

void BM_PointerOntoNewCell(benchmark::State &state) { PointerOntoNewCell(state, false); }
void BM_PointerOntoNewCellAndPaint(benchmark::State &state) { PointerOntoNewCell(state, true); }
void BM_PointerOntoNewCellAndPaintAt300(benchmark::State &state) { PointerOntoNewCell(state, true, 300); }

BENCHMARK(BM_PointerOntoNewCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerOntoNewCellAndPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PointerOntoNewCellAndPaintAt300)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char *argv[])
{
    // A benchmark of widgets needs no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
