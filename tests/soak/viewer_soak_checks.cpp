// The viewer soak's invariants after every action: the viewer's state, its windows,
// where they lie, the presentation and the messages the user saw are what the model of
// its rules says.

#include "viewer_soak.h"

#include "about_window.h"
#include "cell_grid.h"
#include "presentation_window.h"
#include "table_look.h"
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
        // The pair goes first: were single CRs replaced before it, "\r\n" would become "\n\n" and
        // the expected text would gain an empty line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        text.replace(QChar(QChar::Nbsp), u' ');
    }
    return text;
}

// Names the first place where two documents part, for the failure message. The header is looked at
// before the records, which count from 1 to CellCount; equal documents give "nothing".
QString FirstDifference(const ElementDocument &a, const ElementDocument &b)
{
    if (a.header != b.header)
        return QStringLiteral("the header");
    for (int i = 1; i <= CellCount; ++i)
        if (a.record(i) != b.record(i))
            return QStringLiteral("element %1").arg(i);
    return QStringLiteral("nothing");
}

// A char16_t literal, so that the result goes straight into QString::arg().
const char16_t *YesNo(bool value)
{
    return value ? u"yes" : u"no";
}

}  // namespace

// Compares the real viewer with m_model in one direction: the model is taken as right and nothing
// here changes it. The application's own state comes first, then what the windows show, then the
// four sub-checks, and at the end the dialogs. Once an earlier step has set m_failure it returns
// at once, so a broken run is not compared again.
void ViewerSoak::check()
{
    if (!m_failure.isEmpty())
        return;
    const ViewerApp &app = *m_app;
    // The whole document is compared, not just the current record. The model keeps its old
    // document when a load fails, so a viewer that took over part of a bad file shows up here.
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
    // Three states are told apart: closed (null), hidden and shown. A null window counts as not
    // visible, so a closed window passes when the model has both aboutExists and aboutVisible
    // false.
    expect((about != nullptr) == m_model.aboutExists && (about && about->isVisible()) == m_model.aboutVisible,
           QStringLiteral("the About window is %1, expected %2")
               .arg(about ? (about->isVisible() ? u"shown" : u"hidden") : u"closed")
               .arg(m_model.aboutExists ? (m_model.aboutVisible ? u"shown" : u"hidden") : u"closed"));
    const QString quickInfo = app.tableWindow()->quickInfoLabel()->text();
    expect(quickInfo == m_model.quickInfo,
           QStringLiteral("lblQuickInfo shows \"%1\", expected \"%2\"").arg(quickInfo, m_model.quickInfo));
    expect(app.tableWindow()->isVisible(),
           QStringLiteral("the table window is %1").arg(app.tableWindow()->isVisible() ? u"shown" : u"hidden"));
    expect(app.zoomPercent() == m_model.zoom, QStringLiteral("the zoom is %1%, expected %2%").arg(app.zoomPercent()).arg(m_model.zoom));
    const QSize client = app.tableWindow()->clientArea()->size();
    // The expected size comes from the zoom step alone; which cells the loaded table hides makes
    // no difference to it.
    expect(client == TableSizeAtZoom(m_model.zoom), QStringLiteral("the table is %1x%2 at %3%")
                                                       .arg(client.width()).arg(client.height()).arg(m_model.zoom));
    // The grid keeps its own mark for the current cell, apart from app.currentIndex(). Both are
    // compared with the model, since a move could update one and leave the other behind.
    const int marked = qobject_cast<CellGrid *>(app.tableWindow()->clientArea())->currentCell();
    expect(marked == m_model.current, QStringLiteral("the table marks cell %1 current, expected %2").arg(marked).arg(m_model.current));
    checkDescription();
    checkCells();
    checkPresentation();
    checkPlaces();

    // The lists are compared as wholes, so order and repeats count: a message shown twice where
    // the model expects it once is a failure, and so is one that is missing.
    const QStringList shown = m_desktop.messageTexts();
    expect(shown == m_expectedMessages, QStringLiteral("the user saw [%1], expected [%2]")
                                            .arg(shown.join(QStringLiteral(" | ")), m_expectedMessages.join(QStringLiteral(" | "))));
    expect(m_desktop.unexpected().isEmpty(),
           QStringLiteral("dialogs nobody expected: %1").arg(m_desktop.unexpected().join(QStringLiteral(" | "))));
    // The opposite of the check above: an answer prepared for a dialog but still unused means that
    // the viewer skipped a question it had to ask.
    expect(m_desktop.scriptUsedUp(), QStringLiteral("a scripted answer was never asked for"));
}

// Existence, visibility and contents are checked in that order. A hidden window still has its
// texts compared; just a closed window, or a table without a current element, ends the check
// early.
void ViewerSoak::checkDescription()
{
    ViewerDescriptionWindow *window = m_app->descriptionWindow();
    expect((window != nullptr) == m_model.descriptionExists,
           QStringLiteral("the description window %1").arg(window ? u"exists" : u"is closed"));
    if (!window)
        return;
    // During a presentation the window has to be hidden although descriptionVisible may stay true.
    // The flag then says whether the presentation shows its entries, which checkPresentation()
    // compares.
    expect(window->isVisible() == (m_model.descriptionVisible && !m_model.presenting),
           QStringLiteral("the description window is %1").arg(window->isVisible() ? u"shown" : u"hidden"));
    // 0 stands for no current element. Records count from 1, so there is no record to take the
    // expected entries from.
    if (m_model.current == 0)
        return;
    const ElementRecord &record = m_model.document.record(m_model.current);
    for (int k = 1; k <= EntryCount; ++k) {
        // The last entry is the one in the multi-line box, so it alone has its line breaks and
        // non-breaking spaces converted. An entry "Iron" is expected as " Iron".
        const QString expected = Displayed(record.entry(k), k == EntryCount);
        expect(window->entryText(k) == expected, QStringLiteral("entry %1 shows \"%2\", expected \"%3\"")
                                                     .arg(k)
                                                     .arg(window->entryText(k), expected));
        expect(window->topicLabel(k)->text() == EntryTopic(k) + QStringLiteral(" :"),
               QStringLiteral("lblDataTopic(%1) reads \"%2\"").arg(k).arg(window->topicLabel(k)->text()));
    }
    // The by-line belongs to the table, not to the element. The fixed words stay when the header
    // texts are empty.
    const FileHeaderRecord &header = m_model.document.header;
    const QString byLine = QStringLiteral("Made by ") + header.authorName + QStringLiteral(" on ") + header.dateText;
    expect(window->byLine()->text() == byLine, QStringLiteral("the by-line reads \"%1\"").arg(window->byLine()->text()));
}

void ViewerSoak::checkCells()
{
    TableWindow *table = m_app->tableWindow();
    const double scale = m_model.zoom / 100.0;
    // m_failure in the condition ends the loop after the first bad cell; otherwise one wrong zoom
    // could be reported for every cell.
    for (int i = 1; i <= CellCount && m_failure.isEmpty(); ++i) {
        const ElementRecord &record = m_model.document.record(i);
        GridCell *cell = table->cell(i);
        // Just FlagYes hides a cell. A stored value that is neither yes nor no counts as shown,
        // which is why the message prints the raw number.
        const bool shown = record.hidden != FlagYes;
        expect(cell->isShown() == shown,
               QStringLiteral("cell %1 is %2 with hidden %3").arg(i).arg(cell->isShown() ? u"shown" : u"hidden").arg(record.hidden));
        expect(cell->text() == record.symbol, QStringLiteral("cell %1 shows \"%2\"").arg(i).arg(cell->text()));
        expect(table->cellBackColor(i) == ColorFromBgr(record.backColor) && table->cellForeColor(i) == ColorFromBgr(record.foreColor),
               QStringLiteral("cell %1 does not show its colours").arg(i));
        // Hidden cells are compared too: text, colours and place have to be right even where the
        // user does not see them. At 100% the scale is 1.0.
        expect(cell->geometry() == CellBox(i, scale), QStringLiteral("cell %1 is not in its place at %2%").arg(i).arg(m_model.zoom));
    }
}

void ViewerSoak::checkPresentation()
{
    PresentationWindow *presentation = m_app->presentationWindow();
    expect((presentation != nullptr) == m_model.presenting,
           QStringLiteral("the presentation is %1").arg(presentation ? u"on" : u"off"));
    // If one side says on and the other off, the line above has reported it, and there is no pair
    // left to compare.
    if (!presentation || !m_model.presenting)
        return;
    expect(presentation->isVisible(), QStringLiteral("the presentation is not shown"));
    // Both windows may be null here, which counts as not shown; the message guards the name for
    // the same reason.
    for (const QWidget *window : {static_cast<QWidget *>(m_app->descriptionWindow()), static_cast<QWidget *>(m_app->aboutWindow())})
        expect(!window || !window->isVisible(), QStringLiteral("%1 shows over the presentation").arg(window ? window->objectName() : QString()));
    const CellGrid *grid = presentation->grid();
    expect(grid->currentCell() == m_model.current,
           QStringLiteral("the presentation marks cell %1 current, expected %2").arg(grid->currentCell()).arg(m_model.current));
    const QString quickInfo = grid->quickInfoLabel()->text();
    expect(quickInfo == m_model.quickInfo,
           QStringLiteral("the presentation's quick-info line reads \"%1\", expected \"%2\"").arg(quickInfo, m_model.quickInfo));
    // isVisibleTo() asks whether the panel would show if the presentation did, so this result does
    // not depend on the presentation itself being on screen.
    const bool entriesShown = presentation->entriesPanel()->isVisibleTo(presentation);
    expect(entriesShown == m_model.descriptionVisible,
           QStringLiteral("the presentation's entries are %1").arg(entriesShown ? u"shown" : u"hidden"));
    if (m_model.current != 0) {
        const ElementRecord &record = m_model.document.record(m_model.current);
        for (int k = 1; k <= EntryCount; ++k) {
            // Unlike the description window, the presentation puts no blank in front, keeps
            // non-breaking spaces, and has the line breaks of every entry converted, not just
            // those of the last.
            QString expected = record.entry(k);
            expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            expected.replace(u'\r', u'\n');
            expect(presentation->entryText(k) == expected,
                   QStringLiteral("the presentation's entry %1 reads \"%2\", expected \"%3\"").arg(k).arg(presentation->entryText(k), expected));
        }
    }
    for (int i = 1; i <= CellCount && m_failure.isEmpty(); ++i) {
        const ElementRecord &record = m_model.document.record(i);
        const GridCell *cell = grid->cell(i);
        expect(cell->isShown() == (record.hidden != FlagYes) && cell->text() == record.symbol,
               QStringLiteral("the presentation's cell %1 does not show its record").arg(i));
    }
}

// geometry() leaves out the window frame, so two states are equal when the client area and the
// visibility are.
ViewerSoak::WindowState ViewerSoak::stateOf(const QWidget *window) const
{
    return {window->geometry(), window->isVisible()};
}

void ViewerSoak::checkPlaces()
{
    // After a load the windows still lie where the previous table put them, so their places say
    // nothing about the new table until m_placesStale is cleared.
    if (m_model.presenting || m_placesStale)
        return;
    // Each zoom step has its one place for each window: Ctrl+0 puts them back where
    // they started, a step out where they were at that step, whatever came between.
    const auto same = [this](QMap<int, QRect> &places, const QWidget *window) {
        const QRect now = window->geometry();
        const auto known = places.constFind(m_model.zoom);
        // The first visit to a zoom step records the place and checks nothing; later visits have
        // to match it exactly. A table window at 200,100 at 100% must be there again after a step
        // in and back.
        if (known == places.cend()) {
            places.insert(m_model.zoom, now);
            return;
        }
        expect(now == *known, QStringLiteral("%1 lies at %2,%3 %4x%5 at %6%, before at %7,%8 %9x%10")
                                  .arg(window->objectName())
                                  .arg(now.x()).arg(now.y()).arg(now.width()).arg(now.height())
                                  .arg(m_model.zoom)
                                  .arg(known->x()).arg(known->y()).arg(known->width()).arg(known->height()));
    };
    TableWindow *table = m_app->tableWindow();
    same(m_tablePlaces, table);
    const QRect area = m_desktop.availableArea();
    // frameGeometry() counts the title bar and borders, so these have to fit on the screen too.
    expect(area.contains(table->frameGeometry()), QStringLiteral("the table window passes the screen at %1%").arg(m_model.zoom));
    // The description window where the user sees it; while hidden it has no place to
    // keep, only one to come back to.
    ViewerDescriptionWindow *description = m_app->descriptionWindow();
    if (!description || !description->isVisible())
        return;
    same(m_descriptionPlaces, description);
    if (m_model.zoom == 100)
        return;  // where it always was
    // A larger step leaves the description window room beside the table or over a part
    // without cells.
    const QRect over = description->frameGeometry();
    // Cell boxes are relative to the client area, the frame is in screen coordinates. With the
    // client area's corner at 200,100, a cell at 10,20 is compared at 210,120.
    const QPoint cells = table->clientArea()->mapToGlobal(QPoint(0, 0));
    for (int i = 1; i <= CellCount && m_failure.isEmpty(); ++i)
        if (m_model.document.record(i).hidden != FlagYes)
            expect(!over.intersects(table->cell(i)->geometry().translated(cells)),
                   QStringLiteral("the description window covers cell %1 at %2%").arg(i).arg(m_model.zoom));
}

}  // namespace fj::soak
