// The viewer soak's invariants after every action: the viewer's state, its windows and
// the messages the user saw are what the model of its rules says.

#include "viewer_soak.h"

#include "about_window.h"
#include "cell_grid.h"
#include "viewer_description_window.h"
#include "table_window.h"

#include <QLabel>

namespace fj::soak {

namespace {

// How the description window shows an entry: after one blank, with LF line breaks,
// and a non-breaking space as a blank in the multi-line box.
QString Displayed(const QString &entry, bool multiLine)
{
    QString text = u' ' + entry;
    if (multiLine) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        text.replace(QChar(QChar::Nbsp), u' ');
    }
    return text;
}

QString FirstDifference(const ElementDocument &a, const ElementDocument &b)
{
    if (a.header != b.header)
        return QStringLiteral("the header");
    for (int i = 1; i <= CellCount; ++i)
        if (a.record(i) != b.record(i))
            return QStringLiteral("element %1").arg(i);
    return QStringLiteral("nothing");
}

const char16_t *YesNo(bool value)
{
    return value ? u"yes" : u"no";
}

}  // namespace

void ViewerSoak::check()
{
    if (!m_failure.isEmpty())
        return;
    const ViewerApp &app = *m_app;
    expect(app.document() == m_model.document,
           QStringLiteral("the viewer's table differs from the last one loaded: %1")
               .arg(FirstDifference(app.document(), m_model.document)));
    expect(app.currentIndex() == m_model.current,
           QStringLiteral("current element %1, expected %2").arg(app.currentIndex()).arg(m_model.current));
    expect(app.aboutShown() == m_model.aboutShown,
           QStringLiteral("aboutShown %1, expected %2").arg(YesNo(app.aboutShown()), YesNo(m_model.aboutShown)));
    expect(app.descriptionUnloaded() == m_model.descriptionUnloaded,
           QStringLiteral("descriptionUnloaded %1, expected %2")
               .arg(YesNo(app.descriptionUnloaded()), YesNo(m_model.descriptionUnloaded)));
    AboutWindow *about = app.aboutWindow();
    expect((about != nullptr) == m_model.aboutExists && (about && about->isVisible()) == m_model.aboutVisible,
           QStringLiteral("the About window is %1, expected %2")
               .arg(about ? (about->isVisible() ? u"shown" : u"hidden") : u"closed")
               .arg(m_model.aboutExists ? (m_model.aboutVisible ? u"shown" : u"hidden") : u"closed"));
    const QString quickInfo = app.tableWindow()->quickInfoLabel()->text();
    expect(quickInfo == m_model.quickInfo,
           QStringLiteral("lblQuickInfo shows \"%1\", expected \"%2\"").arg(quickInfo, m_model.quickInfo));
    expect(app.tableWindow()->isVisible(), QStringLiteral("the table window is not shown"));
    const int marked = qobject_cast<CellGrid *>(app.tableWindow()->clientArea())->currentCell();
    expect(marked == m_model.current, QStringLiteral("the table marks cell %1 current, expected %2").arg(marked).arg(m_model.current));
    checkDescription();
    checkCells();

    const QStringList shown = m_desktop.messageTexts();
    expect(shown == m_expectedMessages, QStringLiteral("the user saw [%1], expected [%2]")
                                            .arg(shown.join(QStringLiteral(" | ")), m_expectedMessages.join(QStringLiteral(" | "))));
    expect(m_desktop.unexpected().isEmpty(),
           QStringLiteral("dialogs nobody expected: %1").arg(m_desktop.unexpected().join(QStringLiteral(" | "))));
    expect(m_desktop.scriptUsedUp(), QStringLiteral("a scripted answer was never asked for"));
}

void ViewerSoak::checkDescription()
{
    ViewerDescriptionWindow *window = m_app->descriptionWindow();
    expect((window != nullptr) == m_model.descriptionExists,
           QStringLiteral("the description window %1").arg(window ? u"exists" : u"is closed"));
    if (!window)
        return;
    expect(window->isVisible() == m_model.descriptionVisible,
           QStringLiteral("the description window is %1").arg(window->isVisible() ? u"shown" : u"hidden"));
    if (m_model.current == 0)
        return;
    const ElementRecord &record = m_model.document.record(m_model.current);
    for (int k = 1; k <= EntryCount; ++k) {
        const QString expected = Displayed(record.entry(k), k == EntryCount);
        expect(window->entryText(k) == expected, QStringLiteral("entry %1 shows \"%2\", expected \"%3\"")
                                                     .arg(k)
                                                     .arg(window->entryText(k), expected));
        expect(window->topicLabel(k)->text() == EntryTopic(k) + QStringLiteral(" :"),
               QStringLiteral("lblDataTopic(%1) reads \"%2\"").arg(k).arg(window->topicLabel(k)->text()));
    }
    const FileHeaderRecord &header = m_model.document.header;
    const QString byLine = QStringLiteral("Made by ") + header.authorName + QStringLiteral(" on ") + header.dateText;
    expect(window->byLine()->text() == byLine, QStringLiteral("the by-line reads \"%1\"").arg(window->byLine()->text()));
}

void ViewerSoak::checkCells()
{
    TableWindow *table = m_app->tableWindow();
    for (int i = 1; i <= CellCount && m_failure.isEmpty(); ++i) {
        const ElementRecord &record = m_model.document.record(i);
        GridCell *cell = table->cell(i);
        const bool shown = record.hidden != FlagYes;
        expect(cell->isShown() == shown,
               QStringLiteral("cell %1 is %2 with hidden %3").arg(i).arg(cell->isShown() ? u"shown" : u"hidden").arg(record.hidden));
        expect(cell->text() == record.symbol, QStringLiteral("cell %1 shows \"%2\"").arg(i).arg(cell->text()));
        expect(table->cellBackColor(i) == ColorFromBgr(record.backColor) && table->cellForeColor(i) == ColorFromBgr(record.foreColor),
               QStringLiteral("cell %1 does not show its colours").arg(i));
    }
}

}  // namespace fj::soak
