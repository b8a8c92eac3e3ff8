// The cost of the editor's busiest paths on a table whose records are full: selecting
// an element (the model alone, and through the windows with and without painting),
// and one keystroke in each text box of the properties window.

#include "editor_rig.h"

#include "editor_model.h"
#include "table/forms/element_file.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

using namespace fj;
using namespace fj::test;

// Every record with a symbol, a quick info and eight entries, near the 185 bytes a
// record can hold.
ElementDocument FullDocument()
{
    ElementDocument document;
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        record.symbol = QStringLiteral("E%1").arg(i);
        record.quickInfo = QStringLiteral("Quick info of %1").arg(i);
        record.backColor = 0x102030 * (i % 7);
        for (int k = 1; k <= EntryCount; ++k)
            record.entry(k) = QStringLiteral("Entry %1 of %2").arg(k).arg(i);
        record.noInfo = i % 2 == 0 ? FlagNo : FlagYes;
    }
    return document;
}

// An editor showing the full table, loaded through Open File.
bool LoadFull(EditorRig &rig)
{
    const QString path = rig.path(QStringLiteral("full.fjd"));
    if (!WriteElementFile(path, FullDocument()))
        return false;
    rig.desktop.answerMessage(MessageAnswer::No);
    rig.desktop.answerFile(path);
    rig.runTask(Task::OpenFile);
    QApplication::processEvents();
    return rig.record(1).symbol == QLatin1String("E1");
}

void BM_SelectElementModel(benchmark::State &state)
{
    EditorModel model;
    model.InstallDocument(FullDocument());
    int next = 20;
    for (auto _ : state) {
        model.SelectElement(next);
        benchmark::DoNotOptimize(model.properties());
        next = next == 20 ? 22 : 20;
    }
}

void SelectThroughWindows(benchmark::State &state, bool paint)
{
    EditorRig rig;
    if (!rig.started() || !LoadFull(rig)) {
        state.SkipWithError("the editor did not load its table");
        return;
    }
    // Elements 20 and 22 both have standard information; the preview stays up.
    const QPoint cells[2] = {rig.cell(20)->geometry().topLeft() + QPoint(5, 5),
                             rig.cell(22)->geometry().topLeft() + QPoint(5, 5)};
    QWidget *grid = rig.app().tableWindow().clientArea();
    int next = 0;
    for (auto _ : state) {
        QTest::mouseClick(grid, Qt::LeftButton, {}, cells[next]);
        next ^= 1;
        if (paint)
            QApplication::processEvents();
    }
}

void BM_SelectElementThroughWindows(benchmark::State &state) { SelectThroughWindows(state, false); }
void BM_SelectElementAndPaint(benchmark::State &state) { SelectThroughWindows(state, true); }

// One keystroke in the named box, alternately a character and a Backspace so that
// the text keeps its length.
void Keystroke(benchmark::State &state, const QString &name)
{
    EditorRig rig;
    if (!rig.started() || !LoadFull(rig)) {
        state.SkipWithError("the editor did not load its table");
        return;
    }
    rig.clickCell(20);
    rig.clickCheck(QStringLiteral("chkProtected"));  // the password box takes keys only when enabled
    QWidget *box = rig.properties(name);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->end(false);
    else if (auto *multi = qobject_cast<QPlainTextEdit *>(box))
        multi->moveCursor(QTextCursor::End);
    bool type = true;
    for (auto _ : state) {
        if (type)
            QTest::keyClick(box, 'a');
        else
            QTest::keyClick(box, Qt::Key_Backspace);
        type = !type;
    }
}

BENCHMARK(BM_SelectElementModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectElementThroughWindows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectElementAndPaint)->Unit(benchmark::kMicrosecond);

const bool g_keystrokes = [] {
    for (const char *name : {"txtSymbol", "txtQuickInfo", "txtName", "txtDate", "txtPassword", "txtElementEntry(1)",
                             "txtElementEntry(8)", "txtBackground", "txtForeground"}) {
        benchmark::RegisterBenchmark((std::string("BM_Keystroke/") + name).c_str(),
                                     [name](benchmark::State &state) { Keystroke(state, QString::fromLatin1(name)); })
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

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
