// Export... in both programs and fjd: the same bytes for the same table, every form
// told by its extension, the choices of the dialog, and what happens when the file
// cannot or should not be written. Print Preview... beside Print.

#include "description_window.h"
#include "editor_rig.h"
#include "properties_window.h"
#include "toolbox_window.h"
#include "fjd_app.h"
#include "table/forms/element_file.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_fixtures.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>

using namespace fj;

namespace {

// A file that cannot be opened reads as empty, the same as an empty file, so a comparison of two
// results needs its own check that something was written.
QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the command-line program inside the test, with one buffer for its output and one for its
// errors. A status other than 0 is logged as a warning and does not end the test; the caller
// notices by the bytes it gets back.
QByteArray Fjd(const QStringList &arguments)
{
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    const int status = RunFjd(QStringList{QStringLiteral("fjd")} + arguments, FjdIo{out, err, nullptr});
    if (status != 0)
        qWarning("fjd: %s", err.data().constData());
    return out.data();
}

// A viewer showing a copy of the sample table from its working folder.
struct Viewer {
    // The rig has to stay above the path: members are initialised in the order they are declared,
    // and the path is asked of the rig.
    test::ViewerRig rig;
    QString table = rig.inWorkingFolder(QStringLiteral("sample.fjd"));

    Viewer()
    {
        // The copy comes before the start, because the viewer is started with the name of that
        // file.
        QFile::copy(QStringLiteral(FJ_SAMPLE_TABLE), table);
        rig.start(QStringLiteral("sample.fjd"));
    }
    // Finds a menu item by its object name anywhere below the table window. A name that is not
    // there gives a null pointer, so callers pass names the window is known to have.
    QAction *item(const char *name) { return rig.app().tableWindow()->findChild<QAction *>(QLatin1StringView(name)); }
    // Export... with the dialog answered so.
    void exportAs(const ExportAnswer &answer)
    {
        // The answer is queued before the item is triggered, since the scripted desktop needs it
        // by the time the dialog is asked for.
        rig.desktop.answerExport(answer);
        item("mnuExport")->trigger();
    }
};

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// of its own: it fills the rows for the slot of the same name, which then runs once for each row.
class ExportTest : public QObject {
    Q_OBJECT
private slots:
    void eachProgramAndFjdWriteTheSameBytes();
    void theMenusCarryExportAndPrintPreview();
    void theEditorExportsFromEveryWindow();
    void theDialogOffersEveryFormAndTheLegend();
    void theExtensionTellsTheForm_data();
    void theExtensionTellsTheForm();
    void thePdfIsAPageOfTheLocalesPaper_data();
    void thePdfIsAPageOfTheLocalesPaper();
    void nothingIsWrittenWithoutAGoodNameOrTheUsersWord();
    void printPreviewShowsThePrintedPage();
};

void ExportTest::eachProgramAndFjdWriteTheSameBytes()
{
    // Both programs work from one file: the viewer starts on its copy of the sample, and the
    // editor opens that same copy through its file dialog. Any difference in the output therefore
    // comes from the program and not from the table.
    Viewer viewer;
    const QString sample = viewer.table;
    test::EditorRig editor;
    editor.desktop.answerFile(sample);
    editor.app().runTask(Task::OpenFile);

    // One form asked for in two ways: as answers to the dialog (path, scale, legend) and as
    // arguments for fjd. The name labels a failing check.
    struct Form {
        const char *name;
        ExportAnswer choices;
        QStringList fjd;
    };
    // The paths are left empty because each program writes its own file. The render row ends in -o
    // so that the path of the picture can be appended to it.
    const Form forms[] = {
        {"web page", {QString(), 1, true}, {QStringLiteral("export"), QStringLiteral("--html"), sample}},
        {"web page without legend", {QString(), 1, false},
         {QStringLiteral("export"), QStringLiteral("--html"), QStringLiteral("--no-legend"), sample}},
        {"picture at scale 2", {QString(), 2, true},
         {QStringLiteral("render"), sample, QStringLiteral("--scale"), QStringLiteral("2"), QStringLiteral("-o")}},
    };
    int n = 0;
    for (const Form &form : forms) {
        // The counter keeps the names apart: the files are viewer1.html, viewer2.html and
        // viewer3.png. Without it the second web page would land on the first, and the program
        // would ask whether to replace it.
        const QString extension = QString::number(++n)
                                  + (form.fjd.first() == u"render" ? QStringLiteral(".png") : QStringLiteral(".html"));
        ExportAnswer choices = form.choices;
        choices.path = viewer.rig.inWorkingFolder(QStringLiteral("viewer") + extension);
        viewer.exportAs(choices);
        choices.path = editor.path(QStringLiteral("editor") + extension);
        editor.desktop.answerExport(choices);
        // The editor's item is reached through the actions added to its table window, picked out
        // by object name.
        for (QAction *action : editor.app().tableWindow().actions())
            if (action->objectName() == u"mnuExport")
                action->trigger();
        QByteArray byFjd;
        // Rendering writes its picture to the file named after -o, so the bytes are read back from
        // there; exporting a web page writes to the program's output, which Fjd returns.
        if (form.fjd.first() == u"render") {
            const QString out = editor.path(QStringLiteral("fjd.png"));
            Fjd(form.fjd + QStringList{out});
            byFjd = Read(out);
        } else {
            byFjd = Fjd(form.fjd);
        }
        // This has to come before the two comparisons: if all three outputs failed, empty would
        // equal empty and the test would pass.
        QVERIFY2(!byFjd.isEmpty(), form.name);
        QVERIFY2(Read(viewer.rig.inWorkingFolder(QStringLiteral("viewer") + extension)) == byFjd, form.name);
        QVERIFY2(Read(editor.path(QStringLiteral("editor") + extension)) == byFjd, form.name);
    }
    QVERIFY(viewer.rig.desktop.messages().isEmpty());
    QVERIFY(editor.desktop.messages().isEmpty());
}

void ExportTest::theMenusCarryExportAndPrintPreview()
{
    Viewer viewer;
    QStringList items;
    // Separators are left out, so the positions compared below count real items. Taking the first
    // four leaves the rest of the menu free to change.
    for (QAction *action : viewer.rig.app().tableWindow()->findChild<QMenu *>(QStringLiteral("mnuControls"))->actions())
        if (!action->isSeparator())
            items << action->objectName();
    QCOMPARE(items.mid(0, 4), (QStringList{"mnuControlsItems(1)", "mnuExport", "mnuPrint", "mnuPrintPreview"}));
    QCOMPARE(viewer.item("mnuExport")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
}

void ExportTest::theEditorExportsFromEveryWindow()
{
    // The editor: in the table's context menu, and Ctrl+E in every window, from inside
    // a text box too (whose end of line stays on the End key).
    test::EditorRig editor;
    QWidget *windows[] = {&editor.app().tableWindow(), &editor.app().propertiesWindow(),
                          &editor.app().descriptionWindow(), &editor.app().toolBox()};
    // Hidden windows are skipped, so the number tried is kept: at least three of the four must
    // have been tested, or the loop could pass without pressing a key.
    int tried = 0;
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        ++tried;
        // A cancelled export is queued for each window. It is used up when Ctrl+E really asks for
        // the export dialog, which is what the check after the key press looks at, and no file is
        // written.
        editor.desktop.cancelExport();
        window->activateWindow();
        // Shortcuts go by the active window, so the key has to wait until the window system has
        // made this one active.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget *target = window;
        // Where the window has a usable text box, the key goes to the box, which could otherwise
        // take Ctrl+E for itself. A window without one gets the key directly.
        if (QLineEdit *box = window->findChild<QLineEdit *>(); box && box->isVisible() && box->isEnabled()) {
            box->setFocus();
            target = box;
        }
        QTest::keyClick(target, Qt::Key_E, Qt::ControlModifier);
        QVERIFY2(editor.desktop.scriptUsedUp(), qPrintable(window->objectName()));
    }
    QVERIFY(tried >= 3);
    bool inMenu = false;
    for (QAction *action : editor.app().cellMenu().actions())
        inMenu = inMenu || action->objectName() == u"mnuExport";
    QVERIFY(inMenu);
}

void ExportTest::theDialogOffersEveryFormAndTheLegend()
{
    Viewer viewer;
    // Cancelling is enough here: the desktop records the request before any file is chosen, and
    // the request is what this test reads.
    viewer.rig.desktop.cancelExport();
    viewer.item("mnuExport")->trigger();
    const ScriptedDesktop::Call call = viewer.rig.desktop.calls().constLast();
    QCOMPARE(call.kind, ScriptedDesktop::Call::Export);
    const ExportRequest &request = call.exportRequest;
    QStringList extensions;
    // Folding the scalable mark into the text lets one comparison check the order of the forms,
    // their extensions and that PNG alone takes a scale.
    for (const ExportFormChoice &form : request.forms)
        extensions << form.extension + (form.scalable ? QStringLiteral(" scalable") : QString());
    QCOMPARE(extensions, (QStringList{"html", "png scalable", "svg", "pdf", "csv", "xlsx", "json"}));
    // Beside the table, named after it; the sample's families make a legend.
    QCOMPARE(request.fileName, viewer.rig.inWorkingFolder(QStringLiteral("sample.html")));
    QVERIFY(request.legend && request.legendAvailable);
    QVERIFY(viewer.rig.desktop.messages().isEmpty());

    // A table that names no colour offers no legend.
    test::ViewerRig plain;
    QVERIFY(test::PlaceFile(plain.inWorkingFolder(QStringLiteral("t.fjd")), test::FileKind::Good, test::MakeDocument(QStringLiteral("t"))));
    plain.start(QStringLiteral("t.fjd"));
    plain.desktop.cancelExport();
    plain.app().Export();
    QVERIFY(!plain.desktop.calls().constLast().exportRequest.legendAvailable);
}

// Each row pairs a file name with the first bytes its form must have. CSV begins with the UTF-8
// byte order mark, and a workbook with PK because it is a ZIP archive. The last row has its
// extension in capitals.
void ExportTest::theExtensionTellsTheForm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("web page") << "t.html" << QByteArray("<!DOCTYPE html>");
    QTest::newRow("PNG") << "t.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG") << "t.svg" << QByteArray("<?xml");
    QTest::newRow("PDF") << "t.pdf" << QByteArray("%PDF");
    QTest::newRow("CSV") << "t.csv" << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("workbook") << "t.xlsx" << QByteArray("PK");
    QTest::newRow("JSON, any case") << "t.JSON" << QByteArray("{\"header\"");
}

void ExportTest::theExtensionTellsTheForm()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    Viewer viewer;
    const QString path = viewer.rig.inWorkingFolder(name);
    // Scale and legend are given for every form, including those that take no scale; they must not
    // get in the way.
    viewer.exportAs({path, 1, true});
    QVERIFY2(viewer.rig.desktop.messages().isEmpty(), qPrintable(viewer.rig.desktop.messageTexts().join(u'\n')));
    const QByteArray bytes = Read(path);
    QVERIFY2(bytes.startsWith(start), bytes.left(20).constData());
}

void ExportTest::thePdfIsAPageOfTheLocalesPaper_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("mediaBox");  // landscape, in points
    // A4 is 297 mm on its long side: 297 / 25.4 * 72 is 841.9 points, written as 842. Letter is 11
    // inches, 11 * 72 = 792. The text stops after the width, so the height is not compared.
    QTest::newRow("Germany: A4") << "de_DE" << QByteArray("/MediaBox [0 0 842.0");
    QTest::newRow("United States: Letter") << "en_US" << QByteArray("/MediaBox [0 0 792.0");
}

void ExportTest::thePdfIsAPageOfTheLocalesPaper()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, mediaBox);
    // A default-constructed QLocale holds the current default, which is put back before the first
    // check. A failing QVERIFY2 leaves the function at once and would otherwise leave later tests
    // in the wrong locale.
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));
    Viewer viewer;
    const QString path = viewer.rig.inWorkingFolder(QStringLiteral("t.pdf"));
    viewer.exportAs({path, 1, true});
    QLocale::setDefault(saved);
    const QByteArray pdf = Read(path);
    QVERIFY2(pdf.contains(mediaBox), pdf.mid(pdf.indexOf("/MediaBox"), 40).constData());
    // The character after /Page matters: without it the count would also take in /Type /Pages, the
    // node that holds the list of pages.
    QCOMPARE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 1);
}

void ExportTest::nothingIsWrittenWithoutAGoodNameOrTheUsersWord()
{
    Viewer viewer;
    ScriptedDesktop &desktop = viewer.rig.desktop;
    const QString old = viewer.rig.inWorkingFolder(QStringLiteral("old.html"));
    QFile file(old);
    // Eight is the length of the text, so a short write fails here. The file is then closed, so
    // that the text is on disk before an export looks at it.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old page") == 8);
    file.close();
    // A folder and a link to nothing where the page would go: the checked save refuses both.
    const QString folder = viewer.rig.inWorkingFolder(QStringLiteral("folder.html"));
    const QString dangling = viewer.rig.inWorkingFolder(QStringLiteral("dangling.html"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::link(viewer.rig.inWorkingFolder(QStringLiteral("nowhere.html")), dangling));

    struct Case {
        const char *what;
        QString path;
        std::optional<MessageAnswer> replace;  // the answer to "Replace it?"
        const char *message;                   // the start of the one message shown, or none
        QByteArray oldAfter;
    };
    // The order matters: the last row replaces old.html, and the rows before it expect its first
    // text to be still there.
    const Case cases[] = {
        {"cancelled", QString(), std::nullopt, nullptr, "old page"},
        {"no form has the extension", viewer.rig.inWorkingFolder(QStringLiteral("t.gif")), std::nullopt,
         "The table was not exported: the form is told by the file name's extension", "old page"},
        {"replacing declined", old, MessageAnswer::No, nullptr, "old page"},
        {"no such folder", viewer.rig.inWorkingFolder(QStringLiteral("none/t.html")), std::nullopt,
         "The table was not exported to", "old page"},
        {"a folder", folder, std::nullopt, "The table was not exported to", "old page"},
        {"a link to nothing", dangling, std::nullopt, "The table was not exported to", "old page"},
        {"replacing accepted", old, MessageAnswer::Yes, nullptr, "<!DOCTYPE html>"},
    };
    for (const Case &c : cases) {
        // Forgets the calls and answers of the row before, so the messages and the used-up check
        // below belong to this row alone.
        desktop.clear();
        if (c.path.isEmpty())
            desktop.cancelExport();
        else
            desktop.answerExport({c.path, 1, true});
        // Queued after the dialog's answer because the question follows from the chosen path: it
        // is asked once the file is found to exist.
        if (c.replace)
            desktop.answerMessage(*c.replace);
        viewer.rig.app().Export();
        // The question about replacing is a message too. It is taken off the front first, so that
        // what remains is the report on the export: one message or none.
        QStringList shown = desktop.messageTexts();
        if (c.replace)
            QVERIFY2(shown.size() >= 1 && shown.takeFirst().contains(QStringLiteral("Replace it?")), c.what);
        QCOMPARE(shown.size(), c.message ? 1 : 0);
        if (c.message)
            QVERIFY2(shown.first().startsWith(QString::fromUtf8(c.message)), qPrintable(shown.first()));
        QVERIFY2(Read(old).startsWith(c.oldAfter), c.what);
        // An answer still waiting means that a question was not asked, for example when a file was
        // replaced without a word.
        QVERIFY2(desktop.scriptUsedUp(), c.what);
    }
    QVERIFY(!QFile::exists(viewer.rig.inWorkingFolder(QStringLiteral("t.gif"))));
    // A refusal must also leave things as they were: the folder is still an empty folder, and
    // nothing was written through the link to the place it points at.
    QVERIFY(QFileInfo(folder).isDir() && QDir(folder).isEmpty());
    QVERIFY(!QFileInfo::exists(viewer.rig.inWorkingFolder(QStringLiteral("nowhere.html"))));
}

void ExportTest::printPreviewShowsThePrintedPage()
{
    struct Case {
        const char *what;
        PrintAnswer answer;
        int previewed;
        int printed;
        const char *message;
    };
    const Case cases[] = {
        {"closed", {PrintOutcome::Cancelled}, 1, 0, nullptr},
        {"printed from the preview", {PrintOutcome::Printed}, 1, 1, nullptr},
        {"no print module", {PrintOutcome::Unavailable, QStringLiteral("no module")}, 0, 0, "Printing is not available"},
    };
    for (const Case &c : cases) {
        // A new viewer for each row starts the counts of previewed, printed and reported pages
        // from zero.
        Viewer viewer;
        viewer.rig.desktop.answerPrintPreview(c.answer);
        viewer.item("mnuPrintPreview")->trigger();
        QCOMPARE(viewer.rig.desktop.previewedPages().size(), c.previewed);
        QCOMPARE(viewer.rig.desktop.printedPages().size(), c.printed);
        QCOMPARE(viewer.rig.desktop.messages().size(), c.message ? 1 : 0);
        // With no page previewed there is nothing to compare, and constFirst() needs a list that
        // is not empty.
        if (c.previewed == 0)
            continue;
        // The page Print prints: the same painting.
        viewer.rig.desktop.answerPrint(true);
        viewer.item("mnuPrint")->trigger();
        // After printing from the preview, the list holds that page and then the one from Print,
        // so the last is the one wanted.
        QCOMPARE(viewer.rig.desktop.printedPages().constLast(), viewer.rig.desktop.previewedPages().constFirst());
    }
}

QTEST_MAIN(ExportTest)
#include "export_test.moc"
