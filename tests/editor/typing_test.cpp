// Typing into the properties window's boxes: what each keystroke stores in the
// document, and where it shows at once.

#include "editor_rig.h"

#include "properties_window.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

// The tests type into boxes of the properties window and then read three places: the stored record
// or header, the window that mirrors it, and the box itself. A data table drives the general case,
// with Stored and Shown turning its short names into the right lookups. Separate tests follow
// single keystrokes, a cleared entry before and after it loses the focus, and a window closed and
// shown again. Clearing a name or date restores its default at once, while a cleared entry waits
// for the focus to leave.
class TypingTest : public QObject {
    Q_OBJECT
private slots:
    void typedTextIsStoredAndShown_data();
    void typedTextIsStoredAndShown();
    void everyKeystrokeReachesCellAndPreview();
    void clearedEntryKeepsThePreviewUntilItLosesTheFocus();
    void closedPropertiesWindowComesBackWithItsElement();
};

// What a row reads back after typing.
static QString Stored(EditorRig &rig, const QString &field)
{
    // The record is looked up through the current selection, so the helper follows whichever cell
    // a test has clicked.
    const ElementRecord &record = rig.record(rig.app().model().selectedIndex());
    if (field == QLatin1String("symbol"))
        return record.symbol;
    if (field == QLatin1String("quickInfo"))
        return record.quickInfo;
    // The digits after the five letters of "entry" are the number: "entry7" gives 7.
    if (field.startsWith(QLatin1String("entry")))
        return record.entry(field.mid(5).toInt());
    if (field == QLatin1String("authorName"))
        return rig.header().authorName;
    // Any other field name ends here, so a misspelt one in a row would read the date.
    return rig.header().dateText;
}

// Finds the text on display for a row's "where" name. "preview8" gives 8 after its seven letters,
// and a name that matches nothing reads the by-line.
static QString Shown(EditorRig &rig, const QString &where)
{
    if (where == QLatin1String("cell"))
        return rig.cell(rig.app().model().selectedIndex())->text();
    if (where == QLatin1String("quickInfoLine"))
        return rig.quickInfoLine();
    if (where.startsWith(QLatin1String("preview")))
        return rig.previewText(where.mid(7).toInt());
    return rig.byLine();
}

void TypingTest::typedTextIsStoredAndShown_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");     // CR LF: Return in the multi-line box
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("boxAfter");  // what the box shows afterwards
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("shown");

    QTest::newRow("symbol") << "txtSymbol" << "Fe" << "symbol" << "Fe" << "Fe" << "cell" << "Fe";
    // Angle brackets must stay plain characters: a label that took "<b>" for rich text would show
    // an empty cell.
    QTest::newRow("symbol that looks like markup")
        << "txtSymbol" << "<b>" << "symbol" << "<b>" << "<b>" << "cell" << "<b>";
    QTest::newRow("quick info") << "txtQuickInfo" << "Iron & steel" << "quickInfo" << "Iron & steel"
                                << "Iron & steel" << "quickInfoLine" << "Iron & steel";
    QTest::newRow("entry 1") << "txtElementEntry(1)" << "26 / Iron" << "entry1" << "26 / Iron" << "26 / Iron"
                             << "preview1" << "26 / Iron";
    QTest::newRow("entry 7") << "txtElementEntry(7)" << "<56Fe>" << "entry7" << "<56Fe>" << "<56Fe>" << "preview7"
                             << "<56Fe>";
    // The document keeps a line break as CR LF, and the preview shows it in the same form.
    QTest::newRow("entry 8 over two lines") << "txtElementEntry(8)" << "Line one\r\nLine two" << "entry8"
                                            << "Line one\r\nLine two" << "Line one\r\nLine two" << "preview8"
                                            << "Line one\r\nLine two";
    QTest::newRow("name shown literally") << "txtName" << "<your name>" << "authorName" << "<your name>"
                                          << "<your name>" << "byLine" << "Made by <your name> on date";
    QTest::newRow("date") << "txtDate" << "1 May 1869" << "dateText" << "1 May 1869" << "1 May 1869" << "byLine"
                          << "Made by Your name on 1 May 1869";
    // Nothing is typed, yet the default is stored and shown in the box and by-line. An empty name
    // is never left standing in the header.
    QTest::newRow("cleared name comes back") << "txtName" << "" << "authorName" << "Your name" << "Your name"
                                             << "byLine" << "Made by Your name on date";
    QTest::newRow("cleared date comes back") << "txtDate" << "" << "dateText" << "date" << "date" << "byLine"
                                             << "Made by Your name on date";
}

void TypingTest::typedTextIsStoredAndShown()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, stored);
    QFETCH(QString, boxAfter);
    QFETCH(QString, where);
    QFETCH(QString, shown);
    EditorRig rig;
    // Element 6 is not the one selected at start-up, so text stored in a fixed first record would
    // be noticed.
    rig.clickCell(6);
    // Entry boxes go through typeEntry because number 8 is a multi-line box and not a QLineEdit.
    // The prefix "txtElementEntry(" has 16 characters, so position 16 is the digit; one digit is
    // enough for 1 to 8.
    if (box.startsWith(QLatin1String("txtElementEntry")))
        rig.typeEntry(box.mid(16, 1).toInt(), typed);
    else
        rig.replaceText(rig.box(box), typed);
    QCOMPARE(Stored(rig, field), stored);
    QCOMPARE(Shown(rig, where), shown);
    // QPlainTextEdit returns its line breaks as a lone LF, so the expected CR LF is reduced first.
    // The replacement works on a copy, since replace() changes the string it is called on.
    if (box == QLatin1String("txtElementEntry(8)"))
        QCOMPARE(rig.entry8()->toPlainText(), QString(boxAfter).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    else
        QCOMPARE(rig.box(box)->text(), boxAfter);
    QVERIFY(rig.desktop.calls().isEmpty());
}

void TypingTest::everyKeystrokeReachesCellAndPreview()
{
    EditorRig rig;
    rig.clickCell(26);
    QLineEdit *symbol = rig.box("txtSymbol");
    QLineEdit *entry = rig.box("txtElementEntry(2)");
    // The first key replaces the selected text; otherwise it would be added to what the box
    // already shows.
    entry->selectAll();
    const QString mass = QStringLiteral("55.8");
    // After each key the store and preview must hold exactly the prefix typed so far: "5", "55",
    // "55." and "55.8". The half-finished number "55." is therefore stored as it stands.
    for (qsizetype i = 0; i < mass.size(); ++i) {
        QTest::keyClick(entry, mass[i].toLatin1());
        QCOMPARE(rig.record(26).entry(2), mass.left(i + 1));
        QCOMPARE(rig.previewText(2), mass.left(i + 1));
    }
    QTest::keyClick(symbol, 'F');
    QCOMPARE(rig.cell(26)->text(), QStringLiteral("F"));
    QTest::keyClick(symbol, 'e');
    QCOMPARE(rig.cell(26)->text(), QStringLiteral("Fe"));
    // Four characters were typed, so the caret stands at 4. The cast is there because QCOMPARE
    // wants both sides of one type.
    QCOMPARE(entry->cursorPosition(), int(mass.size()));  // the typing caret was never moved
}

void TypingTest::clearedEntryKeepsThePreviewUntilItLosesTheFocus()
{
    EditorRig rig;
    rig.typeEntry(2, QStringLiteral("55.8"));
    // Clearing empties the record at once, but the preview keeps the last text that was not empty.
    rig.typeEntry(2, QString());
    QCOMPARE(rig.record(1).entry(2), QString());
    QCOMPARE(rig.previewText(2), QStringLiteral("55.8"));
    // Leaving the box is what puts the placeholder back, and it goes to the record, the preview
    // and the box together.
    rig.focusAndLeave(rig.box("txtElementEntry(2)"));
    QCOMPARE(rig.record(1).entry(2), EntryPlaceholder(2));
    QCOMPARE(rig.previewText(2), EntryPlaceholder(2));
    QCOMPARE(rig.box("txtElementEntry(2)")->text(), EntryPlaceholder(2));
}

void TypingTest::closedPropertiesWindowComesBackWithItsElement()
{
    // Closing the properties window while element 12 is selected, then View All.
    EditorRig rig;
    rig.clickCell(12);
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("Mg"));
    // Closing only hides this window. Its object lives on, so the checks below may go on using it.
    rig.app().propertiesWindow().close();
    QVERIFY(!rig.app().propertiesWindow().isVisible());
    rig.runTask(Task::ViewAll);
    QVERIFY(rig.app().propertiesWindow().isVisible());
    QCOMPARE(qobject_cast<QLabel *>(rig.properties("lblElementID"))->text(), QStringLiteral("Forjan - Element ID # 12"));
    QCOMPARE(rig.box("txtSymbol")->text(), QStringLiteral("Mg"));
}

QTEST_MAIN(TypingTest)
#include "typing_test.moc"
