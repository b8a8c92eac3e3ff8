// The editor soak's invariants after every action: the properties window shows the
// selected record as the document holds it, the table shows every record, the
// description window previews the selection, and the user saw exactly the questions
// and messages the action calls for.

#include "editor_soak.h"

#include "color_label.h"
#include "colors.h"
#include "description_window.h"
#include "multi_line_text.h"
#include "properties_window.h"
#include "table_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>

namespace fj::soak {

namespace {

// A text with every kind of line break made one line feed: a multi-line box shows a
// lone CR or LF of a record as a break like CR LF.
QString Breaks(QString text)
{
    // CR LF has to go first. If the single characters were replaced before it, "a\r\nb" would
    // become "a\n\nb", two breaks where the box shows one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QChar c : {QChar(u'\r'), QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        text.replace(c, u'\n');
    return text;
}

// Returns what the user reads in a box, whichever of the two Qt edit classes it is. A null pointer
// or another kind of widget gives "(no box)", because qobject_cast yields null for both, so
// callers may pass a findChild result directly.
QString ShownText(const QWidget *box)
{
    if (auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    // The raw text keeps no-break spaces, which toPlainText would turn into ordinary ones and so
    // report as a difference from the record. It also keeps Qt's paragraph separators, hence the
    // pass through Breaks.
    if (auto *multi = qobject_cast<const QPlainTextEdit *>(box))
        return Breaks(multi->document()->toRawText());
    return QStringLiteral("(no box)");
}

// Quotes a text for a failure message. Up to 60 characters stay whole; a text of 61 is cut to its
// first 50 plus "...".
QString Shown(const QString &text)
{
    return u'"' + (text.size() > 60 ? text.left(50) + QStringLiteral("...") : text) + u'"';
}

}  // namespace

// Does nothing once a failure is recorded. checkProperties goes first because it compares the
// model's selection with the user's choice; the other two take the selection from the model
// without questioning it.
void EditorSoak::checkWindows()
{
    if (!m_failure.isEmpty())
        return;
    checkProperties();
    checkEntries();
    checkTableAndDescription();
}

// Three views of the selection must agree before the fields mean anything: the model's index, the
// one the soak tracked in m_selected, and the table's current cell. The boxes are then compared
// with that record and with the header.
void EditorSoak::checkProperties()
{
    PropertiesWindow &window = m_app->propertiesWindow();
    const auto line = [&](const char *name) { return window.findChild<QLineEdit *>(QLatin1StringView(name)); };
    const auto check = [&](const char *name) { return window.findChild<QCheckBox *>(QLatin1StringView(name)); };
    const int k = m_app->model().selectedIndex();
    expect(k == m_selected, QStringLiteral("element %1 is selected, the user chose %2").arg(k).arg(m_selected));
    const int marked = m_app->tableWindow().currentCell();
    expect(marked == k, QStringLiteral("the table marks cell %1 current, element %2 is selected").arg(marked).arg(k));
    const ElementRecord &record = document().record(k);
    const FileHeaderRecord &header = document().header;

    const QString id = window.findChild<QLabel *>(QStringLiteral("lblElementID"))->text();
    expect(id == QStringLiteral("Forjan - Element ID # %1").arg(k), QStringLiteral("lblElementID reads %1").arg(Shown(id)));
    // The two flags are read differently: any hidden value other than FlagYes ticks chkVisible,
    // while only exactly FlagNo ticks chkElement. A stored value that is neither flag therefore
    // leaves the first ticked and the second clear.
    expect(check("chkVisible")->isChecked() == (record.hidden != FlagYes),
           QStringLiteral("chkVisible does not show hidden %1").arg(record.hidden));
    expect(check("chkElement")->isChecked() == (record.noInfo == FlagNo),
           QStringLiteral("chkElement does not show noInfo %1").arg(record.noInfo));
    expect(check("chkProtected")->isChecked() == (header.isProtected != 0),
           QStringLiteral("chkProtected does not show isProtected %1").arg(header.isProtected));
    QLineEdit *password = line("txtPassword");
    expect(password->isEnabled() == check("chkProtected")->isChecked(), QStringLiteral("txtPassword enabled is not chkProtected"));
    // The box is compared with the soak's own copy of what was entered, not with anything in the
    // document.
    expect(password->text() == m_passwordBox, QStringLiteral("txtPassword changed by itself"));
    // The first two texts belong to the selected record, the last two to the header, so those two
    // must stay the same when the selection moves.
    const std::pair<const char *, const QString *> texts[] = {{"txtSymbol", &record.symbol},
                                                              {"txtQuickInfo", &record.quickInfo},
                                                              {"txtName", &header.authorName},
                                                              {"txtDate", &header.dateText}};
    for (const auto &[name, stored] : texts) {
        const QString shown = line(name)->text();
        expect(shown == *stored, QStringLiteral("%1 shows %2, the document holds %3")
                                     .arg(QLatin1StringView(name), Shown(shown), Shown(*stored)));
    }
    checkHexBox(QStringLiteral("txtBackground"), QStringLiteral("lblTestColor"), record.backColor, m_hex[0]);
    checkHexBox(QStringLiteral("txtForeground"), QStringLiteral("lblAnotherTestColor"), record.foreColor, m_hex[1]);
}

// Checks one colour box and its swatch. The form of the text and the match between swatch and box
// are required whatever the expectation; only the comparison with the record or the typed text
// depends on its kind.
void EditorSoak::checkHexBox(const QString &boxName, const QString &swatchName, qint32 stored,
                             const HexExpectation &expectation)
{
    PropertiesWindow &window = m_app->propertiesWindow();
    const QString text = window.findChild<QLineEdit *>(boxName)->text();
    // An empty or partly typed box is valid, so "" and "0AF" pass, while "0af" and seven digits
    // fail.
    static const QRegularExpression SixDigits(QStringLiteral("^[0-9A-F]{0,6}$"));
    expect(SixDigits.match(text).hasMatch(), QStringLiteral("%1 holds %2").arg(boxName, Shown(text)));
    const QColor swatch = window.findChild<ColorLabel *>(swatchName)->color();
    // The swatch is measured against the box's text rather than the stored colour, since the two
    // may differ while typed digits are not yet in the record.
    expect(swatch == ColorFromBgr(HexToColor(text)),
           QStringLiteral("%1 shows %2, its box %3").arg(swatchName, swatch.name(), Shown(text)));
    // The Unknown kind matches neither branch, leaving the text free to be the stored or the typed
    // one.
    if (expectation.kind == HexExpectation::Stored)
        expect(text == ColorToHex(stored), QStringLiteral("%1 shows %2, the record holds %3")
                                               .arg(boxName, Shown(text), ColorToHex(stored)));
    else if (expectation.kind == HexExpectation::Typed)
        expect(text == expectation.text, QStringLiteral("%1 lost the typed %2, shows %3")
                                             .arg(boxName, Shown(expectation.text), Shown(text)));
}

void EditorSoak::checkEntries()
{
    PropertiesWindow &window = m_app->propertiesWindow();
    const ElementRecord &record = document().record(m_app->model().selectedIndex());
    const bool standard = window.findChild<QCheckBox *>(QStringLiteral("chkElement"))->isChecked();
    // A disabled frame makes its children report disabled too, so the loop's own test of each box
    // mainly catches one left disabled inside an enabled frame.
    expect(window.findChild<QWidget *>(QStringLiteral("fraElement"))->isEnabled() == standard,
           QStringLiteral("fraElement enabled is not chkElement"));
    for (int k = 1; k <= EntryCount; ++k) {
        const QString name = QStringLiteral("txtElementEntry(%1)").arg(k);
        QWidget *box = window.findChild<QWidget *>(name);
        expect(box->isEnabled() == standard, QStringLiteral("%1 enabled is not chkElement").arg(name));
        const QString shown = ShownText(box);
        // Only the last entry has its breaks unified, to match what ShownText does for a
        // multi-line box. The others are compared exactly as stored.
        const QString stored = k == EntryCount ? Breaks(record.entry(k)) : record.entry(k);
        // An empty entry shows its placeholder, or nothing while the user has just emptied its box.
        const bool right = stored.isEmpty() ? shown.isEmpty() || shown == EntryPlaceholder(k) : shown == stored;
        expect(right, QStringLiteral("%1 shows %2, the record holds %3").arg(name, Shown(shown), Shown(stored)));
    }
}

void EditorSoak::checkTableAndDescription()
{
    const ElementDocument &table = document();
    const ElementRecord &record = table.record(m_app->model().selectedIndex());
    TableWindow &window = m_app->tableWindow();
    const QString quickInfo = window.quickInfoLabel()->text();
    // After a save, the line tells where the table went until the next change.
    expect(quickInfo == record.quickInfo || quickInfo.startsWith(QLatin1String("Saved to ")), QStringLiteral("lblQuickInfo shows %1, the record holds %2")
                                              .arg(Shown(quickInfo), Shown(record.quickInfo)));
    // A failure already recorded, even by the checks above, ends the loop before the next cell.
    for (int i = 1; i <= CellCount && m_failure.isEmpty(); ++i) {
        const ElementRecord &r = table.record(i);
        GridCell *cell = window.cell(i);
        expect(cell->text() == r.symbol, QStringLiteral("cell %1 shows %2, its record %3").arg(i).arg(Shown(cell->text()), Shown(r.symbol)));
        expect(window.cellBackColor(i) == ColorFromBgr(r.backColor) && window.cellForeColor(i) == ColorFromBgr(r.foreColor),
               QStringLiteral("cell %1 does not show its record's colours").arg(i));
        // This holds for records marked hidden as well: the flag must not remove a cell from the
        // editor's table.
        expect(cell->isShown(), QStringLiteral("the editor hid cell %1").arg(i));
    }

    DescriptionWindow &description = m_app->descriptionWindow();
    // The contents below are checked even when the window is closed, so it has to be kept up to
    // date while hidden.
    expect(description.isVisible() == m_descriptionShown,
           QStringLiteral("the description window is %1").arg(description.isVisible() ? u"shown" : u"hidden"));
    const FileHeaderRecord &header = table.header;
    const QString byLine = ShownText(description.findChild<QWidget *>(QStringLiteral("txtByLine")));
    const QString expected = Breaks(QStringLiteral("Made by ") + header.authorName + QStringLiteral(" on ") + header.dateText);
    expect(byLine == expected, QStringLiteral("the by-line reads %1, not %2").arg(Shown(byLine), Shown(expected)));
    PropertiesWindow &properties = m_app->propertiesWindow();
    for (int k = 1; k <= EntryCount; ++k) {
        const QString name = QStringLiteral("txtElementEntry(%1)").arg(k);
        const QString topic = description.findChild<QLabel *>(QStringLiteral("lblDataTopic(%1)").arg(k))->text();
        expect(topic == EntryTopic(k) + QStringLiteral(" :"), QStringLiteral("lblDataTopic(%1) reads %2").arg(k).arg(Shown(topic)));
        // An emptied box leaves the preview as it was until the box loses the focus.
        const QString box = ShownText(properties.findChild<QWidget *>(name));
        // Box and preview share an object name in different windows. The preview is compared with
        // the box, not the record, so a placeholder shown in the box must appear here too.
        const QString preview = ShownText(description.findChild<QWidget *>(name));
        expect(box.isEmpty() || preview == box,
               QStringLiteral("the preview of entry %1 shows %2, its box %3").arg(k).arg(Shown(preview), Shown(box)));
    }
}

// Compares the messages shown with the expected ones in number and order, but each text only by
// its beginning, so an expected "Saved" accepts "Saved to x".
void EditorSoak::checkMessages()
{
    const QStringList shown = m_desktop.messageTexts();
    bool same = shown.size() == m_expectedMessages.size();
    // Unequal sizes make the condition false at the start, which keeps the index within both
    // lists.
    for (qsizetype i = 0; same && i < shown.size(); ++i)
        same = shown.at(i).startsWith(m_expectedMessages.at(i));
    expect(same, QStringLiteral("the user saw [%1], expected [%2]")
                     .arg(shown.join(QStringLiteral(" | ")), m_expectedMessages.join(QStringLiteral(" | "))));
    expect(m_desktop.unexpected().isEmpty(),
           QStringLiteral("dialogs nobody expected: %1").arg(m_desktop.unexpected().join(QStringLiteral(" | "))));
    // The reverse of the check above: a command that skipped a question leaves its scripted answer
    // unused.
    expect(m_desktop.scriptUsedUp(), QStringLiteral("a scripted answer was never asked for"));
}

}  // namespace fj::soak
