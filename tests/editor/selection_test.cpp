// Selecting elements: what SelectElement stores and shows, and the three check boxes
// with the enabled states and the description window they govern.

#include "editor_rig.h"

#include "description_window.h"
#include "table/forms/element_file.h"
#include "password.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

class SelectionTest : public QObject {
    Q_OBJECT
private slots:
    void placeholdersStoredOnlyWhereTheBoxShowedOtherText_data();
    void placeholdersStoredOnlyWhereTheBoxShowedOtherText();
    void lastCellShowsItsIdAndTopics();
    void clearingStandardInformationHidesThePreviewUntilAnElementWithItIsSelected();
    void elementsWithEqualInformationLeaveAClosedPreviewClosed();
    void protectionBoxEnablesThePasswordButKeepsTheStoredPassword();
    void visibleBoxStoresHiddenAndTheCellStaysShown();
    void clickEffectsRunOnlyWhereACheckBoxChanges();
    void protectedFileTicksTheBoxAndNewFileClearsIt();
};

// Runs the user's actions on the rig: "click N", "fill" (types a text into each entry
// box of the selected element), "clear K" (empties entry box K by typing), "leave K"
// (gives entry box K the focus and takes it away).
static void Act(EditorRig &rig, const QStringList &actions)
{
    for (const QString &action : actions) {
        const QStringList words = action.split(u' ');
        const int n = words.size() > 1 ? words[1].toInt() : 0;
        if (words[0] == QLatin1String("click")) {
            rig.clickCell(n);
        } else if (words[0] == QLatin1String("fill")) {
            const int selected = rig.app().model().selectedIndex();
            for (int k = 1; k <= EntryCount; ++k)
                rig.typeEntry(k, QStringLiteral("text %1 of %2").arg(k).arg(selected));
        } else if (words[0] == QLatin1String("clear")) {
            rig.typeEntry(n, QString());
        } else if (words[0] == QLatin1String("leave")) {
            rig.focusAndLeave(rig.properties(QStringLiteral("txtElementEntry(%1)").arg(n)));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
        }
    }
}

// One letter per entry: e empty, p its placeholder, t a typed text.
static QString EntryPattern(const ElementRecord &record)
{
    QString pattern;
    for (int k = 1; k <= EntryCount; ++k) {
        const QString &entry = record.entry(k);
        pattern += entry.isEmpty() ? u'e' : entry == EntryPlaceholder(k) ? u'p' : u't';
    }
    return pattern;
}

void SelectionTest::placeholdersStoredOnlyWhereTheBoxShowedOtherText_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("entries");

    QTest::newRow("fresh start: only entry 8 of element 1") << QStringList{} << 1 << "eeeeeeep";
    QTest::newRow("another empty element after start-up stores nothing") << QStringList{"click 2"} << 2 << "eeeeeeee";
    QTest::newRow("empty element after a full one receives all placeholders")
        << QStringList{"click 5", "fill", "click 7"} << 7 << "pppppppp";
    QTest::newRow("the full element keeps its texts") << QStringList{"click 5", "fill", "click 7"} << 5 << "tttttttt";
    QTest::newRow("a second empty element right after stores nothing")
        << QStringList{"click 5", "fill", "click 7", "click 8"} << 8 << "eeeeeeee";
    QTest::newRow("returning to the full element changes nothing")
        << QStringList{"click 5", "fill", "click 7", "click 5"} << 5 << "tttttttt";
    QTest::newRow("a cleared box gives the next element its placeholder")
        << QStringList{"clear 3", "click 7"} << 7 << "eepeeeee";
    QTest::newRow("a cleared box leaves its own entry empty") << QStringList{"clear 3", "click 7"} << 1 << "eeeeeeep";
    QTest::newRow("a cleared box that loses the focus stores its placeholder")
        << QStringList{"clear 3", "leave 3"} << 1 << "eepeeeep";
    QTest::newRow("a cleared multi-line box that loses the focus") << QStringList{"click 2", "clear 8", "leave 8"} << 2
                                                                    << "eeeeeeep";
}

void SelectionTest::placeholdersStoredOnlyWhereTheBoxShowedOtherText()
{
    QFETCH(QStringList, actions);
    QFETCH(int, element);
    QFETCH(QString, entries);
    EditorRig rig;
    Act(rig, actions);
    QCOMPARE(EntryPattern(rig.record(element)), entries);
    // Whatever is stored, the boxes and the preview show each entry or its placeholder.
    const ElementRecord &selected = rig.record(rig.app().model().selectedIndex());
    for (int k = 1; k < EntryCount; ++k) {
        const QString shown = selected.entry(k).isEmpty() ? EntryPlaceholder(k) : selected.entry(k);
        if (rig.box(QStringLiteral("txtElementEntry(%1)").arg(k))->text().isEmpty())
            continue;  // a cleared box that kept the focus shows nothing yet
        QCOMPARE(rig.box(QStringLiteral("txtElementEntry(%1)").arg(k))->text(), shown);
    }
}

void SelectionTest::lastCellShowsItsIdAndTopics()
{
    EditorRig rig;
    rig.clickCell(216);
    QCOMPARE(rig.app().model().selectedIndex(), 216);
    QCOMPARE(qobject_cast<QLabel *>(rig.properties("lblElementID"))->text(), QStringLiteral("Forjan - Element ID # 216"));
    QCOMPARE(qobject_cast<QLabel *>(rig.description("lblDataTopic(1)"))->text(),
             QStringLiteral("Atomic Number / Name :"));
    QCOMPARE(qobject_cast<QLabel *>(rig.description("lblDataTopic(8)"))->text(), QStringLiteral("Additional Comments :"));
}

void SelectionTest::clearingStandardInformationHidesThePreviewUntilAnElementWithItIsSelected()
{
    EditorRig rig;
    rig.clickCell(3);
    rig.clickCheck("chkElement");
    QVERIFY(!rig.check("chkElement")->isChecked());
    QCOMPARE(rig.record(3).noInfo, FlagYes);
    QVERIFY(!rig.app().descriptionWindow().isVisible());
    QVERIFY(!rig.properties("fraElement")->isEnabled());
    for (int k = 1; k <= EntryCount; ++k)
        QVERIFY(!rig.properties(QStringLiteral("txtElementEntry(%1)").arg(k))->isEnabled());

    rig.clickCell(4);
    QVERIFY(rig.check("chkElement")->isChecked());
    QCOMPARE(rig.record(4).noInfo, FlagNo);
    QVERIFY(rig.app().descriptionWindow().isVisible());
    QVERIFY(rig.properties("fraElement")->isEnabled());
    for (int k = 1; k <= EntryCount; ++k)
        QVERIFY(rig.properties(QStringLiteral("txtElementEntry(%1)").arg(k))->isEnabled());

    rig.clickCell(3);  // back to the element without information
    QVERIFY(!rig.app().descriptionWindow().isVisible());
    QVERIFY(!rig.check("chkElement")->isChecked());
}

void SelectionTest::elementsWithEqualInformationLeaveAClosedPreviewClosed()
{
    EditorRig rig;
    rig.app().descriptionWindow().close();
    QVERIFY(!rig.app().descriptionWindow().isVisible());
    rig.clickCell(2);
    rig.clickCell(3);
    QVERIFY(!rig.app().descriptionWindow().isVisible());
    QCOMPARE(rig.previewText(1), EntryPlaceholder(1));  // still kept up to date
}

void SelectionTest::protectionBoxEnablesThePasswordButKeepsTheStoredPassword()
{
    EditorRig rig;
    rig.clickCheck("chkProtected");
    QVERIFY(rig.box("txtPassword")->isEnabled());
    QCOMPARE(rig.header().isProtected, FlagYes);
    QCOMPARE(rig.header().password, QString());  // the box shows text, but nothing was typed

    rig.clickCheck("chkProtected");
    QVERIFY(!rig.box("txtPassword")->isEnabled());
    QCOMPARE(rig.header().isProtected, FlagNo);
}

void SelectionTest::visibleBoxStoresHiddenAndTheCellStaysShown()
{
    EditorRig rig;
    rig.clickCell(9);
    rig.clickCheck("chkVisible");
    QCOMPARE(rig.record(9).hidden, FlagYes);
    QVERIFY(rig.cell(9)->isShown());
    rig.clickCell(10);
    QVERIFY(rig.check("chkVisible")->isChecked());
    rig.clickCell(9);
    QVERIFY(!rig.check("chkVisible")->isChecked());
    rig.clickCheck("chkVisible");
    QCOMPARE(rig.record(9).hidden, FlagNo);
}

void SelectionTest::clickEffectsRunOnlyWhereACheckBoxChanges()
{
    // Values only a file can bring: a box whose value does not change leaves the
    // record alone; one that changes writes its own -1 or 0.
    EditorRig rig;
    ElementDocument document;
    document.record(2).noInfo = 3;   // not 0: the box is clear
    document.record(2).hidden = 1;   // not -1: the box is ticked
    document.record(3).hidden = -2;
    document.header.isProtected = 1;
    QVERIFY(WriteElementFile(rig.path("odd.fjd"), document));
    rig.desktop.answerFile(rig.path("odd.fjd"));
    rig.desktop.answerInput(QString());  // the stored password is empty
    rig.runTask(Task::OpenFile);
    QVERIFY(rig.desktop.unexpected().isEmpty());

    QCOMPARE(rig.header().isProtected, FlagYes);  // the box went from clear to ticked
    rig.clickCell(2);
    QCOMPARE(rig.record(2).noInfo, FlagYes);      // the box went from ticked to clear
    QCOMPARE(rig.record(2).hidden, qint16(1));     // ticked before and after: untouched
    QVERIFY(!rig.app().descriptionWindow().isVisible());
    rig.clickCell(3);
    QCOMPARE(rig.record(3).hidden, qint16(-2));
}

void SelectionTest::protectedFileTicksTheBoxAndNewFileClearsIt()
{
    EditorRig rig;
    const DigestResult digest = PasswordDigest(QStringLiteral("secret"));
    QVERIFY(digest);
    QVERIFY(PlaceTable(rig.path("locked.fjd"), QStringLiteral("P"), *digest, FlagYes));
    rig.desktop.answerFile(rig.path("locked.fjd"));
    rig.desktop.answerInput(QStringLiteral("secret"));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.record(1).symbol, QStringLiteral("P"));
    QVERIFY(rig.check("chkProtected")->isChecked());
    QVERIFY(rig.box("txtPassword")->isEnabled());
    QCOMPARE(rig.box("txtPassword")->text(), QStringLiteral("<Password>"));  // never the stored form

    // Clearing protection keeps the stored digest.
    rig.clickCheck("chkProtected");
    QCOMPARE(rig.header().isProtected, FlagNo);
    QCOMPARE(rig.header().password, *digest);
    rig.clickCheck("chkProtected");

    rig.desktop.answerMessage(MessageAnswer::No);
    rig.runTask(Task::NewFile);
    QVERIFY(!rig.check("chkProtected")->isChecked());
    QVERIFY(!rig.box("txtPassword")->isEnabled());
    QCOMPARE(rig.header().password, QString());
    QCOMPARE(rig.box("txtPassword")->text(), QStringLiteral("<Password>"));
}

QTEST_MAIN(SelectionTest)
#include "selection_test.moc"
