// Colour editing: the hex boxes' filtering and caret, the web boxes, the swatches, the
// palettes and the "Change" buttons.

#include "editor_rig.h"

#include "color_label.h"
#include "colors.h"
#include "table/forms/element_file.h"
#include "table_window.h"
#include "toolbox_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFrame>
#include <QTest>

using namespace fj;
using namespace fj::test;

// Drives the colour controls with simulated keys and clicks, then compares the places a colour
// shows up: the text boxes, the preview label, the element's record and the table cell. Stored
// colours are blue first (0xBBGGRR) and web colours red first, so several rows use values that
// differ in the two orders. Typing only moves the boxes and the preview; a "Change" button, a
// palette square or Return in a web box writes the record. A slot ending in _data supplies the
// rows for the slot it is named after. Tests that need windows build a fresh EditorRig, so one
// row's edits never reach the next.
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
    void webColorOfAText_data();
    void webColorOfAText();
    void typingAWebColor_data();
    void typingAWebColor();
    void theHexBoxKeepsTheWebBoxInStep();
    void webBoxesAreWholeUnderEveryStyle();
    void hardToReadCellsAreMarkedOnTheTable_data();
    void hardToReadCellsAreMarkedOnTheTable();
};

// Turns a stored value into the QColor that labels and cells report. Red is the low byte:
// Bgr(0x0000FF) is pure red and Bgr(0xFF0000) pure blue.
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
    // Eight hex digits do not fit the box, so the top byte 12 is cut from the text and 345678
    // remains.
    QTest::newRow("top byte set: the low six digits") << qint32(0x12345678) << "345678";
    // As 32 bits, -1 is FFFFFFFF; its low six digits are FFFFFF, with no minus sign.
    QTest::newRow("negative: two's complement") << qint32(-1) << "FFFFFF";
}

void ColorsTest::hexTextOfAColor()
{
    QFETCH(qint32, color);
    QFETCH(QString, hex);
    QCOMPARE(ColorToHex(color), hex);
    // The way back is checked only for values of six digits. Beyond them the text has lost the top
    // byte: "345678" cannot give 0x12345678 again.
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
    // The x stood before the caret, so removing it moves the caret back by one, from 3 to 2.
    QTest::newRow("a letter that is no digit") << "12x" << 3 << "12" << 2;
    // With seven digits the first one goes, not the one just typed: C0C0C0A becomes 0C0C0A, and
    // the caret stays at the end, now 6.
    QTest::newRow("seventh digit at the end") << "C0C0C0A" << 7 << "0C0C0A" << 6;
    // This row and the next give the same text but different carets: an upper-case digit typed in
    // front sends the caret to the end, a lower-case one leaves it at 1. Both are expected
    // results, so a change to FilterHexBox must keep the two cases apart.
    QTest::newRow("seventh upper-case digit in front") << "AC0C0C0" << 1 << "C0C0C0" << 6;
    QTest::newRow("seventh lower-case digit in front") << "aC0C0C0" << 1 << "C0C0C0" << 1;
    // Seven characters but only six digits: the hash is dropped as noise, and no digit is pushed
    // out at the front.
    QTest::newRow("pasted with a hash") << "#1a2b3c" << 7 << "1A2B3C" << 6;
    // The caret stands before the G, so removing the G does not move it.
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
    // A short text is read as a number, so "ff" fills the low byte and previews as red.
    QTest::newRow("ff") << true << "ff" << "FF" << 2 << qint32(0x0000FF);
    QTest::newRow("12x4") << true << "12x4" << "124" << 3 << qint32(0x000124);
    // Typed after the default C0C0C0 and not over it, so the digit A pushes the leading C out.
    QTest::newRow("a seventh digit") << false << "A" << "0C0C0A" << 6 << qint32(0x0C0C0A);
    // An empty box previews as black, and the box stays empty instead of being filled with zeros
    // while the user is still typing.
    QTest::newRow("cleared") << true << "" << "" << 0 << qint32(0);
}

void ColorsTest::typingIntoTheBackgroundBox()
{
    QFETCH(bool, replace);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, caret);
    QFETCH(qint32, swatch);
    // No cell is clicked, so the typing concerns element 1, which is selected from the start; that
    // is why record 1 and cell 1 are checked below.
    EditorRig rig;
    QLineEdit *box = rig.box("txtBackground");
    if (replace) {
        rig.replaceText(box, typed);
    } else {
        // Moves the caret behind the last digit without selecting, so the typed key adds to the
        // text and does not replace it.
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
    // Reads the text back first: where the platform does not keep it, the paste below would test
    // nothing, so the test is skipped and not failed.
    if (QGuiApplication::clipboard()->text() != QLatin1String("#1a2b3c"))
        QSKIP("this platform has no clipboard");
    // With everything selected the paste replaces the default digits; otherwise old and new digits
    // would be mixed and cut to six.
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), QStringLiteral("1A2B3C"));
    // The pasted digits are read blue first, although a hash came with them: the preview has blue
    // 1A, green 2B and red 3C.
    QCOMPARE(rig.colorLabel("lblAnotherTestColor")->color(), Bgr(0x1A2B3C));
}

void ColorsTest::changeAppliesTheSwatch_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    // Both stored colours are expected in every row, so a button that wrote the wrong one of the
    // two would be noticed.
    QTest::addColumn<qint32>("back");
    QTest::addColumn<qint32>("fore");
    QTest::addColumn<QString>("shown");
    // The last column is the box after the button: the typed "ff" comes back as the full six
    // digits, 0000FF.
    QTest::newRow("background ff is red") << "txtBackground" << "cmdChangeBack" << "ff" << qint32(0xFF) << qint32(8)
                                          << "0000FF";
    // Unlike the typing test, where a cleared box stays empty, applying it stores 0 and the box is
    // written anew as 000000.
    QTest::newRow("cleared background is black") << "txtBackground" << "cmdChangeBack" << "" << qint32(0) << qint32(8)
                                                 << "000000";
    QTest::newRow("text colour") << "txtForeground" << "cmdAnotherChangeBack" << "ff0000" << DefaultBackColor
                                 << qint32(0xFF0000) << "FF0000";
    // Typing the colour the element already has and applying it must leave record, cell and box as
    // they were.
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
    // Selects an element other than the initial one, so that the checks on element 1 at the end
    // can tell whether the change reached too far.
    rig.clickCell(40);
    rig.replaceText(rig.box(box), typed);
    rig.click(rig.properties(button));
    QCOMPARE(rig.record(40).backColor, back);
    QCOMPARE(rig.record(40).foreColor, fore);
    // The cell is compared as well as the record, since the table must be repainted with the new
    // colour without a further step.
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
    // No "Change" button follows: the click on the square alone has to reach the record, the cell,
    // the hex box and the preview.
    rig.click(rig.colorLabel("lblQbColors(12)"));
    QCOMPARE(rig.record(7).backColor, qint32(0x0000FF));
    QCOMPARE(rig.app().tableWindow().cellBackColor(7), QColor(Qt::red));
    QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("0000FF"));
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), QColor(Qt::red));

    rig.click(rig.colorLabel("lblQbColorsFore(1)"));
    // 0x800000 has its 80 in the blue byte, hence the dark blue QColor(0, 0, 0x80) on the cell and
    // not a dark red.
    QCOMPARE(rig.record(7).foreColor, qint32(0x800000));
    QCOMPARE(rig.app().tableWindow().cellForeColor(7), QColor(0, 0, 0x80));
    QCOMPARE(rig.box("txtForeground")->text(), QStringLiteral("800000"));
}

void ColorsTest::typedColorLastsUntilTheNextSelection()
{
    EditorRig rig;
    QLineEdit *box = rig.box("txtBackground");
    // Three digits on purpose: a refresh always writes six, so "ABC" still standing in the box
    // shows that no refresh has taken place.
    rig.replaceText(box, QStringLiteral("ABC"));
    rig.replaceText(rig.box("txtSymbol"), QStringLiteral("H"));
    rig.clickCheck("chkVisible");
    QCOMPARE(box->text(), QStringLiteral("ABC"));  // symbol and check boxes leave it alone

    // Editing the name does refresh the boxes, and with that the colour that was typed but never
    // applied is gone.
    rig.replaceText(rig.box("txtName"), QStringLiteral("Ada"));
    QCOMPARE(box->text(), QStringLiteral("C0C0C0"));  // any refresh writes the stored colour back
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), Bgr(DefaultBackColor));
}

void ColorsTest::colorAboveSixDigitsShowsItsLowDigitsAndIsKept()
{
    EditorRig rig;
    ElementDocument document;
    // A file may hold a value wider than the six digits the box can show, so the document is built
    // directly and not through the controls.
    document.record(1).backColor = 0x12345678;
    QVERIFY(WriteElementFile(rig.path("wide.fjd"), document));
    // The answer to the file dialog is queued before the task runs, because the task asks for the
    // name while it is running.
    rig.desktop.answerFile(rig.path("wide.fjd"));
    rig.runTask(Task::OpenFile);
    QCOMPARE(rig.box("txtBackground")->text(), QStringLiteral("345678"));
    QCOMPARE(rig.colorLabel("lblTestColor")->color(), Bgr(0x345678));
    // Opening and showing the colour must not trim it: the record still has its top byte 12.
    QCOMPARE(rig.record(1).backColor, qint32(0x12345678));
    rig.click(rig.properties("cmdChangeBack"));
    // "Change" stores what the box and the preview show, so from here on the top byte is lost:
    // 0x12345678 becomes 0x345678.
    QCOMPARE(rig.record(1).backColor, qint32(0x345678));
}

void ColorsTest::webColorOfAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint32>("color");  // as stored, blue first; -1: no web colour
    // Red FF, green 80 and blue 00 are stored the other way round: 00 on top, then 80, then FF,
    // which is 0x0080FF.
    QTest::newRow("with #") << "#FF8000" << qint32(0x0080FF);
    QTest::newRow("without #, lower case") << "ff8000" << qint32(0x0080FF);
    // Blanks and tabs at either end are ignored, while the row with a blank between the digits
    // must be refused.
    QTest::newRow("blanks around, as pasted") << " #1a2B3c\t" << qint32(0x3C2B1A);
    // The short form known from style sheets, where F80 would mean FF8000, is not accepted: six
    // digits are needed.
    QTest::newRow("three digits") << "#F80" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("only #") << "#" << -1;
    QTest::newRow("four digits") << "FF80" << -1;
    QTest::newRow("seven digits") << "FF80000" << -1;
    QTest::newRow("no hex digit") << "#GG8000" << -1;
    QTest::newRow("a blank inside") << "FF 8000" << -1;
    QTest::newRow("two #") << "##FF8000" << -1;
    QTest::newRow("a colour's name") << "orange" << -1;
}

void ColorsTest::webColorOfAText()
{
    QFETCH(QString, text);
    QFETCH(qint32, color);
    // -1 can mark "no web colour" because a six-digit colour is never negative, the highest being
    // 0xFFFFFF.
    QCOMPARE(ParseWebColor(text), color < 0 ? std::nullopt : std::optional(color));
}

void ColorsTest::typingAWebColor_data()
{
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byReturn");  // applied with Return in the box, else with "Change"
    QTest::addColumn<QString>("hex");    // the blue-first box while typed
    QTest::addColumn<qint32>("applied"); // the cell's colour after; -1: refused
    // The same digits typed into the blue-first box would store 0xFF8000, a blue; typed here they
    // must arrive as orange, 0x0080FF.
    QTest::newRow("orange, the halogens' trap") << "txtBackColorWeb" << "FF8000" << false << "0080FF" << qint32(0x0080FF);
    QTest::newRow("with # by Return") << "txtBackColorWeb" << "#ff8000" << true << "0080FF" << qint32(0x0080FF);
    QTest::newRow("text colour") << "txtForeColorWeb" << "#0033fF" << false << "FF3300" << qint32(0xFF3300);
    // While the text is no whole web colour, the hex box goes on showing the stored colour, here
    // the default C0C0C0.
    QTest::newRow("four digits refused") << "txtBackColorWeb" << "FF80" << false << "C0C0C0" << -1;
    QTest::newRow("a word refused by Return") << "txtForeColorWeb" << "red" << true << "000008" << -1;
    QTest::newRow("empty refused") << "txtBackColorWeb" << "" << false << "C0C0C0" << -1;
}

void ColorsTest::typingAWebColor()
{
    QFETCH(QString, web);
    QFETCH(QString, typed);
    QFETCH(bool, byReturn);
    QFETCH(QString, hex);
    QFETCH(qint32, applied);
    const bool back = web == u"txtBackColorWeb";
    EditorRig rig;
    rig.clickCell(40);
    // A copy of the whole record, so the comparisons below notice a change in any compared field
    // and not only in the two colours.
    const ElementRecord before = rig.record(40);
    QLineEdit *box = rig.box(web);
    rig.replaceText(box, typed);
    QCOMPARE(rig.box(back ? "txtBackground" : "txtForeground")->text(), hex);
    // The preview has to agree with the blue-first box, also when the web text is unfinished and
    // both still show the stored colour.
    QCOMPARE(rig.colorLabel(back ? "lblTestColor" : "lblAnotherTestColor")->color(), Bgr(HexToColor(hex)));
    QCOMPARE(box->text(), typed);  // as typed until applied
    QCOMPARE(rig.record(40), before);  // only previewed
    if (byReturn)
        QTest::keyClick(box, Qt::Key_Return);
    else
        rig.click(rig.properties(back ? "cmdChangeBack" : "cmdAnotherChangeBack"));
    if (applied < 0) {
        QCOMPARE(rig.record(40), before);
        // Holds because the refused colour is the only edit made in this rig: a refusal must not
        // leave the file marked as changed.
        QVERIFY(!rig.app().hasChanges());
        QVERIFY2(rig.app().toolBox().notice().contains(u"web colour"), qPrintable(rig.app().toolBox().notice()));
        QCOMPARE(box->text(), typed);  // left for the user to mend
        return;
    }
    QCOMPARE(back ? rig.record(40).backColor : rig.record(40).foreColor, applied);
    QCOMPARE(back ? rig.app().tableWindow().cellBackColor(40) : rig.app().tableWindow().cellForeColor(40), Bgr(applied));
    // Once applied, the box is rewritten in the full form with hash and capitals: "ff8000" turns
    // into "#FF8000".
    QCOMPARE(box->text(), WebColor(applied));
    QCOMPARE(rig.record(1).backColor, DefaultBackColor);  // only the selected element
    QCOMPARE(rig.record(1).foreColor, DefaultForeColor);
}

void ColorsTest::theHexBoxKeepsTheWebBoxInStep()
{
    EditorRig rig;
    QCOMPARE(rig.box("txtBackColorWeb")->text(), QStringLiteral("#C0C0C0"));
    // The default text colour is 8, in hex 000008; the 08 is red, so the web form starts with it.
    QCOMPARE(rig.box("txtForeColorWeb")->text(), QStringLiteral("#080000"));
    rig.replaceText(rig.box("txtBackground"), QStringLiteral("0080ff"));
    QCOMPARE(rig.box("txtBackColorWeb")->text(), QStringLiteral("#FF8000"));
    // A web colour being typed goes with the next refresh, as a typed hex value does.
    rig.replaceText(rig.box("txtForeColorWeb"), QStringLiteral("12"));
    // The square changes the background only, yet the refresh it causes rewrites the text colour's
    // box too, and the unfinished "12" is dropped.
    rig.click(rig.colorLabel("lblQbColors(12)"));
    QCOMPARE(rig.box("txtForeColorWeb")->text(), QStringLiteral("#080000"));
    QCOMPARE(rig.box("txtBackColorWeb")->text(), QStringLiteral("#FF0000"));
}

void ColorsTest::webBoxesAreWholeUnderEveryStyle()
{
    // Each style the desktop may choose lays the boxes out with its own padding: the
    // widest web colour shows whole, and the box leaves the caption's text clear.
    const QString original = qApp->style()->name();
    const QStringList styles = QStyleFactory::keys();
    qInfo("styles: %s", qPrintable(styles.join(QStringLiteral(", "))));
    for (const QString &key : styles) {
        // Set before the rig is built, so that its windows are laid out under this style from the
        // start.
        QApplication::setStyle(key);
        EditorRig rig;
        for (const auto &[web, caption] : {std::pair{"txtBackColorWeb", "lblBackground"}, {"txtForeColorWeb", "lblForeground"}}) {
            auto *box = rig.box(web);
            const QString where = key + u' ' + QLatin1String(web);
            QStyleOptionFrame option;
            option.initFrom(box);
            // Asks the style for the room inside the frame, then takes off the box's text margins
            // and the two pixels a QLineEdit keeps free on either side. What remains is the width
            // the text really has.
            option.rect = box->contentsRect();
            const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                                       .marginsRemoved(box->textMargins())
                                       .adjusted(2, 0, -2, 0);
            // D is taken as the widest digit, so six of them behind a hash need the most room.
            QVERIFY2(contents.width() >= box->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDD")),
                     qPrintable(where));
            QVERIFY2(contents.height() >= box->fontMetrics().capHeight(), qPrintable(where));
            auto *label = static_cast<QLabel *>(rig.properties(caption));
            // Measured to the end of the caption's text, not to the label's right edge: the label
            // may be wider than its text and reach under the box.
            QVERIFY2(box->x() >= label->x() + label->fontMetrics().horizontalAdvance(label->text()), qPrintable(where));
        }
    }
    // The style belongs to the whole application; left as it is, the tests that follow would run
    // under the last one tried.
    QApplication::setStyle(original);
}

void ColorsTest::hardToReadCellsAreMarkedOnTheTable_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<int>("back");  // palette squares
    QTest::addColumn<int>("fore");
    QTest::addColumn<bool>("marked");
    QTest::newRow("black on dark blue") << "Na" << 1 << 0 << true;
    QTest::newRow("yellow on white") << "Na" << 15 << 14 << true;
    // A case close to the readable side: the contrast is above 1:1 but still too low, so the mark
    // must show.
    QTest::newRow("dark grey on dark red, 2.2:1") << "Na" << 4 << 8 << true;
    QTest::newRow("white on black") << "Na" << 0 << 15 << false;
    QTest::newRow("black on light grey") << "Na" << 7 << 0 << false;
    // Black on black would be the worst contrast of all, but without text there is nothing to
    // mark.
    QTest::newRow("no caption: nothing to read") << "" << 0 << 0 << false;
    QTest::newRow("a blank caption") << " " << 0 << 0 << false;
}

void ColorsTest::hardToReadCellsAreMarkedOnTheTable()
{
    QFETCH(QString, symbol);
    QFETCH(int, back);
    QFETCH(int, fore);
    QFETCH(bool, marked);
    EditorRig rig;
    rig.clickCell(30);
    // The symbol is set before the colours, and the mark has to follow from all three, whichever
    // edit came last.
    rig.replaceText(rig.box("txtSymbol"), symbol);
    rig.click(rig.colorLabel(QStringLiteral("lblQbColors(%1)").arg(back)));
    rig.click(rig.colorLabel(QStringLiteral("lblQbColorsFore(%1)").arg(fore)));
    rig.clickCell(31);  // the mark stays on a cell that is not selected
    TableWindow &table = rig.app().tableWindow();
    QCOMPARE(table.cellMarkedLowContrast(30), marked);
    // Cell 31 has the default colours and serves as the counter-check that the mark belongs to one
    // cell and not to the table.
    QVERIFY(!table.cellMarkedLowContrast(31));
    // Drawn crisp at any zoom: the corner's pixels are the mark's amber, or the cell's own.
    for (const double zoom : {1.0, 1.5, 2.0}) {
        table.setZoom(zoom);
        const QImage picture = table.clientArea()->grab().toImage();
        // Read again for each zoom, since the cell's place and size change with it.
        const QRect box = rig.cell(30)->geometry();
        // The sampled point moves with the zoom so that it stays on the same part of the mark: 2
        // pixels in from the corner at 1.0, 3 at 1.5 and 4 at 2.0.
        const QColor corner = picture.pixelColor(box.right() - 2 * zoom, box.top() + 2 * zoom);
        // Without a mark the corner shows the background picked above: square and PaletteColors
        // share the same index.
        QCOMPARE(corner, marked ? QColor(0xF5, 0xB4, 0x00) : Bgr(PaletteColors[std::size_t(back)]));
    }
}

// Supplies main(), which creates the application object and runs the slots. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ColorsTest)
#include "colors_test.moc"
