// A table made through the editor's windows, saved, shown by a real viewer in the same
// process, and opened again in a second editor behind the password prompt.

#include "editor_rig.h"

#include "color_label.h"
#include "table/forms/element_file.h"
#include "password.h"
#include "table_window.h"
#include "toolbox_window.h"
#include "viewer_app.h"
#include "viewer_description_window.h"
#include "viewer_fixtures.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

// One long scenario in which each stage depends on the file or document left by the stage before
// it.
class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void tableMadeInTheEditorReadsBackAsTyped();
};

// The same values are checked in several places: in the viewer's widgets, in the document the
// viewer loaded, and in a second editor. A failure therefore hints at whether writing, reading or
// display went wrong.
void EndToEndTest::tableMadeInTheEditorReadsBackAsTyped()
{
    EditorRig rig;
    rig.replaceText(rig.box("txtName"), QStringLiteral("Marie <Curie>"));
    rig.replaceText(rig.box("txtDate"), QStringLiteral("1911"));

    // The click selects the element that the following boxes edit, so it has to come before the
    // typing. The name and date above belong to the table and need no selection.
    rig.clickCell(1);
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("H"));
    rig.replaceText(rig.box("txtQuickInfo"), QStringLiteral("Hydrogen, the lightest"));
    rig.typeEntry(1, QStringLiteral("1 / Hydrogen"));
    rig.typeEntry(2, QStringLiteral("1.008"));
    rig.typeEntry(8, QStringLiteral("Burns in air\r\nwith a pale flame"));
    rig.click(rig.colorLabel("lblQbColors(14)"));     // yellow
    rig.click(rig.colorLabel("lblQbColorsFore(4)"));  // dark red

    rig.clickCell(6);
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("C"));
    // Typing the hex value is not the whole action; the button click after it applies the colour
    // to the selected element.
    rig.replaceText(rig.box("txtBackground"), QStringLiteral("4080c0"));
    rig.click(rig.properties("cmdChangeBack"));
    // Clicking turns visibility off, which the record keeps the other way round, as hidden set to
    // yes. The chkElement click further down likewise ends up as noInfo.
    rig.clickCheck("chkVisible");

    rig.clickCell(216);
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("Og"));
    rig.clickCheck("chkElement");

    rig.clickCheck("chkProtected");
    rig.replaceText(rig.box("txtPassword"), QStringLiteral("pa55 word"));

    const QString path = rig.path("made.fjd");
    // Queued before the task runs, because the save asks for the file name while the button click
    // is being handled.
    rig.desktop.answerFile(path);
    rig.runTask(Task::SaveFileAs);
    QVERIFY(rig.desktop.unexpected().isEmpty());
    QCOMPARE(rig.app().fileState().currentFileName, path);

    // The viewer shows it without asking anything: protection guards editing only.
    ViewerRig viewer;
    QVERIFY(viewer.start(path));
    QVERIFY(viewer.desktop.calls().isEmpty());
    const ElementDocument &table = viewer.app().document();
    // Comparing whole documents covers the fields not checked one by one, and carries the later
    // checks on table over to the first editor's document as well.
    QCOMPARE(table, rig.document());
    TableWindow *shown = viewer.app().tableWindow();
    QCOMPARE(shown->cell(1)->text(), QStringLiteral("H"));
    QCOMPARE(shown->cellBackColor(1), QColor(Qt::yellow));
    QCOMPARE(shown->cellForeColor(1), QColor(0x80, 0, 0));
    QVERIFY(!shown->cell(6)->isShown());  // made invisible in the editor
    QCOMPARE(shown->cell(216)->text(), QStringLiteral("Og"));
    ViewerDescriptionWindow *description = viewer.app().descriptionWindow();
    QVERIFY(description && description->isVisible());
    // The viewer puts one space before an entry. In entry 8 it stands before the first line only,
    // and the stored CR LF is shown as a plain line feed.
    QCOMPARE(description->entryText(1), QStringLiteral(" 1 / Hydrogen"));
    QCOMPARE(description->entryText(8), QStringLiteral(" Burns in air\nwith a pale flame"));
    QCOMPARE(description->byLine()->text(), QStringLiteral("Made by Marie <Curie> on 1911"));
    viewer.app().CellMouseMove(216);  // no information: the description window goes
    QCOMPARE(shown->quickInfoLabel()->text(), QString());
    QVERIFY(!description->isVisible());

    QCOMPARE(table.header.authorName, QStringLiteral("Marie <Curie>"));
    QCOMPARE(table.header.dateText, QStringLiteral("1911"));
    QCOMPARE(table.header.isProtected, FlagYes);
    // The header holds a stored form of the password, so it is checked through CheckPassword()
    // rather than compared with the typed text.
    QVERIFY(CheckPassword(QStringLiteral("pa55 word"), table.header.password));
    const ElementRecord &hydrogen = table.record(1);
    QCOMPARE(hydrogen.symbol, QStringLiteral("H"));
    QCOMPARE(hydrogen.quickInfo, QStringLiteral("Hydrogen, the lightest"));
    QCOMPARE(hydrogen.entry(1), QStringLiteral("1 / Hydrogen"));
    QCOMPARE(hydrogen.entry(2), QStringLiteral("1.008"));
    QCOMPARE(hydrogen.entry(3), QString());
    QCOMPARE(hydrogen.entry(8), QStringLiteral("Burns in air\r\nwith a pale flame"));
    // Colours are stored with red in the lowest byte: yellow (red FF, green FF, blue 00) is
    // 0x0000FFFF, and dark red (red 80) is 0x00000080. The typed 4080c0 is kept as that same
    // number, so its red part is C0.
    QCOMPARE(hydrogen.backColor, qint32(0x0000FFFF));
    QCOMPARE(hydrogen.foreColor, qint32(0x00000080));
    const ElementRecord &carbon = table.record(6);
    QCOMPARE(carbon.symbol, QStringLiteral("C"));
    QCOMPARE(carbon.backColor, qint32(0x004080C0));
    QCOMPARE(carbon.hidden, FlagYes);
    // Element 6 was selected while element 1's texts filled boxes 1, 2 and 8.
    QCOMPARE(carbon.entry(1), EntryPlaceholder(1));
    // Box 3 was empty for element 1, so element 6 gets no placeholder there.
    QCOMPARE(carbon.entry(3), QString());
    QCOMPARE(table.record(216).symbol, QStringLiteral("Og"));
    QCOMPARE(table.record(216).noInfo, FlagYes);

    // A second editor opens it behind the password prompt.
    EditorRig other;
    // The answers are queued in the order the dialogs appear, the file first and then the
    // password. These are the two calls counted below.
    other.desktop.answerFile(path);
    other.desktop.answerInput(QStringLiteral("pa55 word"));
    other.runTask(Task::OpenFile);
    QVERIFY(other.desktop.unexpected().isEmpty());
    QCOMPARE(other.desktop.calls().size(), 2);  // nothing to save: no question first
    // The reference still points into the viewer's document, so the viewer has to outlive this
    // comparison.
    QCOMPARE(other.document(), table);
    QCOMPARE(other.cell(1)->text(), QStringLiteral("H"));
    QCOMPARE(other.app().tableWindow().cellBackColor(1), QColor(Qt::yellow));
    QCOMPARE(other.cell(216)->text(), QStringLiteral("Og"));
    QCOMPARE(other.byLine(), QStringLiteral("Made by Marie <Curie> on 1911"));
    QCOMPARE(other.app().fileState().currentFileName, path);
    QVERIFY(other.app().fileState().hasFileName);
}

// Supplies a main() that creates the QApplication the widgets need and runs the private slots as
// tests.
QTEST_MAIN(EndToEndTest)
#include "end_to_end_test.moc"
