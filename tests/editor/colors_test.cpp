// Colour editing: the hex boxes' filtering and caret, the swatches, the palettes and
// the "Change" buttons.

#include "editor_rig.h"

#include "color_label.h"
#include "colors.h"
#include "table/forms/element_file.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

class ColorsTest : public QObject {
    Q_OBJECT
private slots:
    void hexTextOfAColor_data();
    void hexTextOfAColor();
    void filteringAnEdit_data();
    void filteringAnEdit();
    void typingIntoTheBackgroundBox_data();
    void typingIntoTheBackgroundBox();
    void pastingKeepsOnlyTheDigits();
    void changeAppliesTheSwatch_data();
    void changeAppliesTheSwatch();
    void paletteSquaresApplyAtOnce();
    void typedColorLastsUntilTheNextSelection();
    void colorAboveSixDigitsShowsItsLowDigitsAndIsKept();
};

static QColor Bgr(qint32 value)
{
    return ColorFromBgr(value);
}

void ColorsTest::hexTextOfAColor_data()
{
    QTest::addColumn<qint32>("color");
    QTest::addColumn<QString>("hex");
    QTest::newRow("default background") << qint32(0x00C0C0C0) << "C0C0C0";
    QTest::newRow("default text colour") << qint32(8) << "000008";
    QTest::newRow("zero") << qint32(0) << "000000";
    QTest::newRow("red is the low byte") << qint32(0x000000FF) << "0000FF";
    QTest::newRow("top byte set: the low six digits") << qint32(0x12345678) << "345678";
    QTest::newRow("negative: two's complement") << qint32(-1) << "FFFFFF";
}

void ColorsTest::hexTextOfAColor()
{
    QFETCH(qint32, color);
    QFETCH(QString, hex);
    QCOMPARE(ColorToHex(color), hex);
    if (color >= 0 && color <= 0xFFFFFF)
        QCOMPARE(HexToColor(hex), color);
}

void ColorsTest::filteringAnEdit_data()
{
    QTest::addColumn<QString>("text");  // the box's text after the user's edit
    QTest::addColumn<int>("caret");     // and its caret
    QTest::addColumn<QString>("filtered");
    QTest::addColumn<int>("caretAfter");
    QTest::newRow("lower case digits") << "ff" << 2 << "FF" << 2;
    QTest::newRow("a letter that is no digit") << "12x" << 3 << "12" << 2;
    QTest::newRow("seventh digit at the end") << "C0C0C0A" << 7 << "0C0C0A" << 6;
    QTest::newRow("seventh upper-case digit in front") << "AC0C0C0" << 1 << "C0C0C0" << 6;
    QTest::newRow("seventh lower-case digit in front") << "aC0C0C0" << 1 << "C0C0C0" << 1;
    QTest::newRow("pasted with a hash") << "#1a2b3c" << 7 << "1A2B3C" << 6;
    QTest::newRow("caret inside kept") << "12G34" << 2 << "1234" << 2;
    QTest::newRow("empty") << "" << 0 << "" << 0;
    QTest::newRow("nothing but noise") << "xyz!" << 4 << "" << 0;
}

void ColorsTest::filteringAnEdit()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, filtered);
    QFETCH(int, caretAfter);
    const HexBoxText result = FilterHexBox(text, caret);
    QCOMPARE(result.text, filtered);
    QCOMPARE(result.caret, caretAfter);
}

void ColorsTest::typingIntoTheBackgroundBox_data()
{
    QTest::addColumn<bool>("replace");  // select the whole text first, else type at the end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caret");
    QTest::addColumn<qint32>("swatch");
    QTest::newRow("ff") << true << "ff" << "FF" << 2 << qint32(0x0000FF);
    QTest::newRow("12x4") << true << "12x4" << "124" << 3 << qint32(0x000124);
    QTest::newRow("a seventh digit") << false << "A" << "0C0C0A" << 6 << qint32(0x0C0C0A);
    QTest::newRow("cleared") << true << "" << "" << 0 << qint32(0);
}

void ColorsTest::typingIntoTheBackgroundBox()
{
    QFETCH(bool, replace);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    QFETCH(qint32, swatch);
    EditorRig rig;
    QLineEdit *box = rig.box("txtBackground");
    if (replace) {
        rig.replaceText(box, typed);
    } else {
        box->end(false);
        QTest::keyClicks(box, typed);
    }
    QCOMPARE(box->text(), shown);
    QCOMPARE(box->cursorPosition(), caret);
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), Bgr(swatch));
    // Only previewed: the record and the cell keep their colour.
    QCOMPARE(rig.record(1).backColor, DefaultBackColor);
    QCOMPARE(rig.app().tableWindow().cellBackColor(1), Bgr(DefaultBackColor));
}

void ColorsTest::pastingKeepsOnlyTheDigits()
{
    EditorRig rig;
    QLineEdit *box = rig.box("txtForeground");
    QGuiApplication::clipboard()->setText(QStringLiteral("#1a2b3c"));
    if (QGuiApplication::clipboard()->text() != QLatin1String("#1a2b3c"))
        QSKIP("this platform has no clipboard");
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QStringLiteral("1A2B3C"));
    QCOMPARE(rig.colorLabel("lblAnotherTestColor")->color(), Bgr(0x1A2B3C));
}

void ColorsTest::changeAppliesTheSwatch_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint32>("back");
    QTest::addColumn<qint32>("fore");
    QTest::addColumn<QString>("shown");
    QTest::newRow("background ff is red") << "txtBackground" << "cmdChangeBack" << "ff" << qint32(0xFF) << qint32(8)
                                          << "0000FF";
    QTest::newRow("cleared background is black") << "txtBackground" << "cmdChangeBack" << "" << qint32(0) << qint32(8)
                                                 << "000000";
    QTest::newRow("text colour") << "txtForeground" << "cmdAnotherChangeBack" << "ff0000" << DefaultBackColor
                                 << qint32(0xFF0000) << "FF0000";
    QTest::newRow("nothing typed: the stored colour again")
        << "txtBackground" << "cmdChangeBack" << "C0C0C0" << DefaultBackColor << qint32(8) << "C0C0C0";
}

void ColorsTest::changeAppliesTheSwatch()
{
    QFETCH(QString, box);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(qint32, back);
    QFETCH(qint32, fore);
    QFETCH(QString, shown);
    EditorRig rig;
    rig.clickCell(40);
    rig.replaceText(rig.box(box), typed);
    rig.click(rig.properties(button));
    QCOMPARE(rig.record(40).backColor, back);
    QCOMPARE(rig.record(40).foreColor, fore);
    QCOMPARE(rig.app().tableWindow().cellBackColor(40), Bgr(back));
    QCOMPARE(rig.app().tableWindow().cellForeColor(40), Bgr(fore));
    QCOMPARE(rig.box(box)->text(), shown);
    QCOMPARE(rig.record(1).backColor, DefaultBackColor);  // only the selected element
    QCOMPARE(rig.record(1).foreColor, DefaultForeColor);
}

void ColorsTest::paletteSquaresApplyAtOnce()
{
    EditorRig rig;
    rig.clickCell(7);
    rig.click(rig.colorLabel("lblQbColors(12)"));
    QCOMPARE(rig.record(7).backColor, qint32(0x0000FF));
    QCOMPARE(rig.app().tableWindow().cellBackColor(7), QColor(Qt::red));
    QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("0000FF"));
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), QColor(Qt::red));

    rig.click(rig.colorLabel("lblQbColorsFore(1)"));
    QCOMPARE(rig.record(7).foreColor, qint32(0x800000));
    QCOMPARE(rig.app().tableWindow().cellForeColor(7), QColor(0, 0, 0x80));
    QCOMPARE(rig.box("txtForeground")->text(), QStringLiteral("800000"));
}

void ColorsTest::typedColorLastsUntilTheNextSelection()
{
    EditorRig rig;
    QLineEdit *box = rig.box("txtBackground");
    rig.replaceText(box, QStringLiteral("ABC"));
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("H"));
    rig.clickCheck("chkVisible");
    QCOMPARE(box->text(), QStringLiteral("ABC"));  // symbol and check boxes leave it alone

    rig.replaceText(rig.box("txtName"), QStringLiteral("Ada"));
    QCOMPARE(box->text(), QStringLiteral("C0C0C0"));  // any refresh writes the stored colour back
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), Bgr(DefaultBackColor));
}

void ColorsTest::colorAboveSixDigitsShowsItsLowDigitsAndIsKept()
{
    EditorRig rig;
    ElementDocument document;
    document.record(1).backColor = 0x12345678;
    QVERIFY(WriteElementFile(rig.path("wide.fjd"), document));
    rig.desktop.answerFile(rig.path("wide.fjd"));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("345678"));
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), Bgr(0x345678));
    QCOMPARE(rig.record(1).backColor, qint32(0x12345678));
    rig.click(rig.properties("cmdChangeBack"));
    QCOMPARE(rig.record(1).backColor, qint32(0x345678));
}

QTEST_MAIN(ColorsTest)
#include "colors_test.moc"
