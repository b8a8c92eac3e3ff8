// Browsing in the viewer: the pointer over the cells, the description window's rules,
// its entries and by-line, and the About window that suspends browsing.

#include "about_window.h"
#include "viewer_description_window.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace fj;
using namespace fj::test;

namespace {

// Moves the real pointer onto cell i of the viewer's table.
void PointAt(ViewerApp &app, int i)
{
    // The cell's geometry is in the coordinates of its parent, so its centre is passed on
    // unmapped. The move is aimed at the client area and not at the cell, so a cell that is hidden
    // is not addressed directly. mouseMove() also lets events run, so callers check the result at
    // once.
    GridCell *cell = app.tableWindow()->cell(i);
    QTest::mouseMove(app.tableWindow()->clientArea(), cell->geometry().center());
}

bool DescriptionShown(ViewerApp &app)
{
    // There is no window at all after the user has closed it, and that counts as not shown.
    return app.descriptionWindow() && app.descriptionWindow()->isVisible();
}

QString QuickInfo(ViewerApp &app)
{
    return app.tableWindow()->quickInfoLabel()->text();
}

}  // namespace

// init() and cleanup() run around every test and every data row, so each one begins with a newly
// started viewer and no leftovers from the row before.
class ViewerBrowsingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firstPointAtCellOneChangesNothing();
    void hoverFollowsVisibleCells();
    void descriptionVisibility_data();
    void descriptionVisibility();
    void loadHidesWindowUntilNoInfoChange();
    void closedDescriptionComesBack_data();
    void closedDescriptionComesBack();
    void entriesAndByLine_data();
    void entriesAndByLine();
    void entryBoxesNeverTakeFocus();
    void aboutSuspendsBrowsing();
    void aboutKeepsFocus_data();
    void aboutKeepsFocus();
    void aboutClosedIsCreatedAnew();

private:
    std::unique_ptr<ViewerRig> m_rig;
    // Borrowed from m_rig, and valid only between init() and cleanup().
    ViewerApp *m_app = nullptr;
};

void ViewerBrowsingTest::init()
{
    m_rig = std::make_unique<ViewerRig>();
    // The file has to be in place before start(): the tests count on its "T" texts from the first
    // pointer move on.
    QVERIFY(PlaceFile(m_rig->inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                      MakeDocument(QStringLiteral("T"))));
    QVERIFY(m_rig->start());
    m_app = &m_rig->app();
    // Several tests compare the active window, so none may begin before the table has become
    // active.
    QVERIFY(QTest::qWaitForWindowActive(m_app->tableWindow()));
}

void ViewerBrowsingTest::cleanup()
{
    // Asked while the rig still exists. m_app is cleared ahead of the rig, so it never points at a
    // destroyed viewer.
    QVERIFY(m_rig->desktop.unexpected().isEmpty());
    m_app = nullptr;
    m_rig.reset();
}

void ViewerBrowsingTest::firstPointAtCellOneChangesNothing()
{
    PointAt(*m_app, 1);
    // Cell 1 is already the current one after the start, so pointing at it is no change and the
    // quick info stays empty. Going to 2 and back is a change, and only then does the text of 1
    // appear.
    QCOMPARE(QuickInfo(*m_app), QString());
    QCOMPARE(m_app->currentIndex(), 1);
    PointAt(*m_app, 2);
    QCOMPARE(QuickInfo(*m_app), QStringLiteral("T quick 2"));
    PointAt(*m_app, 1);
    QCOMPARE(QuickInfo(*m_app), QStringLiteral("T quick 1"));
}

void ViewerBrowsingTest::hoverFollowsVisibleCells()
{
    PointAt(*m_app, 40);
    QCOMPARE(m_app->currentIndex(), 40);
    // A hidden cell gets no pointer: its place shows nothing new.
    PointAt(*m_app, HiddenCell);
    // Both the index and the text stay with 40, the last cell that was followed.
    QCOMPARE(m_app->currentIndex(), 40);
    QCOMPARE(QuickInfo(*m_app), QStringLiteral("T quick 40"));
    // Cells whose hidden is 1 or -2 are shown and followed.
    PointAt(*m_app, OddHiddenCell);
    QCOMPARE(m_app->currentIndex(), OddHiddenCell);
    PointAt(*m_app, NegHiddenCell);
    QCOMPARE(m_app->currentIndex(), NegHiddenCell);
    // Quick info looking like markup is shown as it is.
    PointAt(*m_app, MarkupCell);
    QCOMPARE(QuickInfo(*m_app), QStringLiteral("<your name>"));
    // A label's default format guesses, and would take text that looks like tags for rich text and
    // not show the angle brackets.
    QCOMPARE(m_app->tableWindow()->quickInfoLabel()->textFormat(), Qt::PlainText);
    // Leaving the cells keeps the last element.
    QTest::mouseMove(m_app->tableWindow()->clientArea(), QPoint(300, 330));
    QCOMPARE(m_app->currentIndex(), MarkupCell);
}

void ViewerBrowsingTest::descriptionVisibility_data()
{
    QTest::addColumn<QList<int>>("cells");  // pointed at in order
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("filledFor");
    // Every row starts with the description window shown, as it is after a start. The rows that
    // begin with NoInfoCell therefore hide it in their first step.
    QTest::newRow("information to information") << QList<int>{20, 21} << true << 21;
    QTest::newRow("no information hides") << QList<int>{20, NoInfoCell} << false << NoInfoCell;
    QTest::newRow("and information shows again") << QList<int>{NoInfoCell, 21} << true << 21;
    QTest::newRow("two without information") << QList<int>{NoInfoCell, OtherNoInfoCell} << false
                                             << OtherNoInfoCell;
    // A noInfo of 1 neither shows nor hides: the window stays as the cell before left it, but its
    // contents still change to the new cell.
    QTest::newRow("noInfo 1 leaves it shown") << QList<int>{20, OddNoInfoCell} << true << OddNoInfoCell;
    QTest::newRow("noInfo 1 leaves it hidden") << QList<int>{NoInfoCell, OddNoInfoCell} << false
                                               << OddNoInfoCell;
    QTest::newRow("after noInfo 1, information shows") << QList<int>{NoInfoCell, OddNoInfoCell, 21} << true
                                                       << 21;
}

void ViewerBrowsingTest::descriptionVisibility()
{
    QFETCH(QList<int>, cells);
    QFETCH(bool, shown);
    QFETCH(int, filledFor);
    for (const int cell : cells)
        PointAt(*m_app, cell);
    // Visibility is checked after the last cell only; the steps before it just lead up to that
    // state.
    QCOMPARE(DescriptionShown(*m_app), shown);
    // Hidden or not, the window holds the current element.
    QCOMPARE(m_app->descriptionWindow()->entryText(1),
             u' ' + m_app->document().record(filledFor).entry(1));
    // Showing or refilling the description must leave the table active, or the keyboard would go
    // to the wrong window.
    QCOMPARE(QApplication::activeWindow(), m_app->tableWindow());
}

void ViewerBrowsingTest::loadHidesWindowUntilNoInfoChange()
{
    // Pointing at 30 first gives the viewer a quick info, so that the empty text after the load
    // proves it was cleared.
    PointAt(*m_app, 30);
    const QString other = m_rig->inProgramFolder(QStringLiteral("other.fjd"));
    QVERIFY(PlaceFile(other, FileKind::Good, MakeDocument(QStringLiteral("U"))));
    QVERIFY(m_app->LoadForViewing(other));
    QVERIFY(!DescriptionShown(*m_app));
    QCOMPARE(QuickInfo(*m_app), QString());

    // Between elements with information it is refilled, never shown.
    PointAt(*m_app, 31);
    // Going from 31 to 32 is a step between two cells with information, so it does not bring the
    // window back. Its text is already that of 32, which shows that filling and showing are
    // separate.
    PointAt(*m_app, 32);
    QVERIFY(!DescriptionShown(*m_app));
    QCOMPARE(m_app->descriptionWindow()->entryText(3), QStringLiteral(" U entry 3 of 32"));
    // Only a change from no information to information brings it back.
    PointAt(*m_app, NoInfoCell);
    // NoInfoCell leaves the window hidden and 33 then makes the change that shows it, now with the
    // new file's text.
    PointAt(*m_app, 33);
    QVERIFY(DescriptionShown(*m_app));
    QCOMPARE(m_app->descriptionWindow()->entryText(3), QStringLiteral(" U entry 3 of 33"));
}

void ViewerBrowsingTest::closedDescriptionComesBack_data()
{
    QTest::addColumn<QList<int>>("cells");  // pointed at after the user closed the window
    // One expected value for each cell in the same position; the two lists must be equally long.
    QTest::addColumn<QList<bool>>("shownAfterEach");
    QTest::newRow("information brings it back at once") << QList<int>{20} << QList<bool>{true};
    QTest::newRow("no information keeps it away until information")
        << QList<int>{NoInfoCell, 20} << QList<bool>{false, true};
}

void ViewerBrowsingTest::closedDescriptionComesBack()
{
    QFETCH(QList<int>, cells);
    QFETCH(QList<bool>, shownAfterEach);
    QVERIFY(DescriptionShown(*m_app));
    m_app->descriptionWindow()->close();
    // The viewer lets go of the window as soon as it is closed, though the object itself is
    // deleted later.
    QVERIFY(!m_app->descriptionWindow());
    QVERIFY(m_app->descriptionUnloaded());
    QVERIFY(!m_app->ended());  // closing it does not end the viewer

    for (qsizetype n = 0; n < cells.size(); ++n) {
        // Unlike after a load, a first cell with information is enough here. NoInfoCell also
        // creates a new window and fills it, but leaves it hidden.
        PointAt(*m_app, cells[n]);
        QCOMPARE(DescriptionShown(*m_app), shownAfterEach[n]);
        QVERIFY(m_app->descriptionWindow());  // re-created, shown or not
        QVERIFY(!m_app->descriptionUnloaded());
        QCOMPARE(m_app->descriptionWindow()->entryText(1), u' ' + m_app->document().record(cells[n]).entry(1));
    }
    // The window the user closed is really gone once events have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_app->tableWindow()->findChildren<ViewerDescriptionWindow *>().size(), 1);
}

void ViewerBrowsingTest::entriesAndByLine_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<bool>("emptyHeader");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("byLine");
    QStringList plain;
    // The generated texts end in the cell's number, which is why the row below points at cell 44.
    for (int k = 1; k <= EntryCount; ++k)
        plain.append(QStringLiteral(" T entry %1 of 44").arg(k));
    QTest::newRow("ordinary element") << 44 << false << plain << QStringLiteral("Made by T Maker on 1 May 2024");
    // An empty entry still shows the one space that is put before each entry's text.
    QStringList blanks(EntryCount, QStringLiteral(" "));
    QTest::newRow("empty entries, empty header") << EmptyEntriesCell << true << blanks
                                                 << QStringLiteral("Made by  on ");
    // replaceInStrings() changes the list it is called on, so it works on a copy and `plain` stays
    // as it is.
    QStringList markup = QStringList(plain).replaceInStrings(QStringLiteral("of 44"), QStringLiteral("of 12"));
    // The list counts from 0 and the entries from 1: these two are entries 7 and 8.
    markup[6] = QStringLiteral(" <Isotopes>");
    markup[7] = QStringLiteral(" line one\nline two");
    QTest::newRow("placeholder and two lines") << MarkupCell << false << markup
                                               << QStringLiteral("Made by T Maker on 1 May 2024");
}

void ViewerBrowsingTest::entriesAndByLine()
{
    QFETCH(int, cell);
    QFETCH(bool, emptyHeader);
    QFETCH(QStringList, entries);
    QFETCH(QString, byLine);
    if (emptyHeader) {
        // The file from init() has its header filled in, so the empty one needs a document of its
        // own, loaded over the first.
        ElementDocument document = MakeDocument(QStringLiteral("T"));
        document.header = FileHeaderRecord{};
        const QString path = m_rig->inProgramFolder(QStringLiteral("anonymous.fjd"));
        QVERIFY(PlaceFile(path, FileKind::Good, document));
        QVERIFY(m_app->LoadForViewing(path));
    }
    // The load has hidden the description window, but pointing at a cell fills it all the same, so
    // its texts can be read either way.
    PointAt(*m_app, cell);
    ViewerDescriptionWindow *window = m_app->descriptionWindow();
    for (int k = 1; k <= EntryCount; ++k) {
        QCOMPARE(window->entryText(k), entries[k - 1]);
        QCOMPARE(window->topicLabel(k)->text(), EntryTopic(k) + QStringLiteral(" :"));
    }
    QCOMPARE(window->byLine()->text(), byLine);
    QCOMPARE(window->byLine()->textFormat(), Qt::PlainText);
}

void ViewerBrowsingTest::entryBoxesNeverTakeFocus()
{
    ViewerDescriptionWindow *window = m_app->descriptionWindow();
    for (int k = 1; k <= EntryCount; ++k) {
        QWidget *box = window->entryBox(k);
        QCOMPARE(box->objectName(), QStringLiteral("txtElementEntry(%1)").arg(k));
        // The pointer never gives them the focus (only F6 does, for a screen reader).
        QVERIFY(!(box->focusPolicy() & Qt::ClickFocus));
        // The focus policy is a set of bits, so the check above also catches policies that merely
        // include clicking, such as StrongFocus. The click then tries it for real.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(20, 8));
        QVERIFY(!box->hasFocus());
    }
    // Activating the description window hands the focus to the table.
    window->activateWindow();
    // Focus changes arrive as events, so the check is repeated until the table is active or the
    // time runs out.
    QTRY_COMPARE(QApplication::activeWindow(), m_app->tableWindow());
}

void ViewerBrowsingTest::aboutSuspendsBrowsing()
{
    PointAt(*m_app, 50);
    m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    AboutWindow *about = m_app->aboutWindow();
    QVERIFY(about && about->isVisible());
    QVERIFY(m_app->aboutShown());

    PointAt(*m_app, 51);
    // Without the suspension this cell would hide the description window, so finding it still
    // shown below proves that the move was ignored, and not only that the index stood still.
    PointAt(*m_app, NoInfoCell);
    QCOMPARE(m_app->currentIndex(), 50);
    QCOMPARE(QuickInfo(*m_app), QStringLiteral("T quick 50"));
    QVERIFY(DescriptionShown(*m_app));

    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOkay")), Qt::LeftButton);
    QVERIFY(!m_app->aboutShown());
    QVERIFY(!about->isVisible());
    // The same object is kept for the next time, in contrast to closing the window, which discards
    // it.
    QCOMPARE(m_app->aboutWindow(), about);  // Okay only hides it

    PointAt(*m_app, 51);
    QCOMPARE(m_app->currentIndex(), 51);
    QCOMPARE(QuickInfo(*m_app), QStringLiteral("T quick 51"));

    // The next About shows the same window again; Enter is Okay.
    m_app->ShowAbout();
    QCOMPARE(m_app->aboutWindow(), about);
    QTRY_COMPARE(QApplication::activeWindow(), about);
    QTest::keyClick(about, Qt::Key_Return);
    QVERIFY(!m_app->aboutShown());
    QVERIFY(!about->isVisible());
}

void ViewerBrowsingTest::aboutKeepsFocus_data()
{
    // Which window asks for the focus while the About window is up, and whether the
    // About window must win it back.
    QTest::addColumn<QString>("taker");
    QTest::addColumn<bool>("aboutWins");
    QTest::newRow("the table window") << QStringLiteral("table") << true;
    QTest::newRow("the description window") << QStringLiteral("description") << true;
    QTest::newRow("another window of the viewer") << QStringLiteral("other") << true;
    QTest::newRow("another program") << QStringLiteral("outside") << false;
}

void ViewerBrowsingTest::aboutKeepsFocus()
{
    QFETCH(QString, taker);
    QFETCH(bool, aboutWins);
    // A tool window that belongs to the table. It lives on the stack and is destroyed before
    // cleanup() takes the table down.
    QWidget other(m_app->tableWindow(), Qt::Tool);
    other.setGeometry(700, 100, 100, 60);
    other.show();
    m_app->ShowAbout();
    AboutWindow *about = m_app->aboutWindow();
    QTRY_COMPARE(QApplication::activeWindow(), about);

    // Set up only once the About window is active, so it records just the loss that this row
    // causes.
    QSignalSpy lost(about, &AboutWindow::deactivated);
    if (taker == u"table")
        m_app->tableWindow()->activateWindow();
    else if (taker == u"description")
        m_app->descriptionWindow()->activateWindow();
    else if (taker == u"other")
        other.activateWindow();
    else
        QApplication::setActiveWindow(nullptr);  // what the viewer sees when another program is activated
    // The loss has to be seen first. Otherwise the check below could pass at once, with the About
    // window still active from before.
    QTRY_VERIFY(!lost.isEmpty());
    if (aboutWins) {
        QTRY_COMPARE(QApplication::activeWindow(), about);
    } else {
        // Whatever the deactivation set going is queued by now: handled, it leaves
        // every window of the viewer inactive.
        QCoreApplication::processEvents();
        // Handling one event may queue another, so the queue is run through repeatedly before the
        // result counts as final.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::activeWindow(), nullptr);
    }

    QTest::keyClick(about, Qt::Key_Escape);  // Escape is Okay too
    QVERIFY(!m_app->aboutShown());
    // With the About window hidden nothing may pull the focus back to it: the table keeps what it
    // is given, and the description window hands it on to the table.
    m_app->tableWindow()->activateWindow();
    m_app->descriptionWindow()->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), m_app->tableWindow());
}

void ViewerBrowsingTest::aboutClosedIsCreatedAnew()
{
    m_app->ShowAbout();
    // A QPointer turns null when its object is deleted, so it can still be tested after the window
    // is gone.
    QPointer<AboutWindow> first = m_app->aboutWindow();
    QCOMPARE(first->windowTitle(), QStringLiteral("Lumora - About"));
    QCOMPARE(first->size(), QSize(326, 179));
    first->close();
    QVERIFY(!m_app->aboutShown());
    // The viewer forgets a closed About window at once, and browsing is free again; the object
    // goes only with the deferred delete below.
    QVERIFY(!m_app->aboutWindow());
    QVERIFY(!m_app->ended());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    // Pointing works again between the two About windows, so closing ends the suspension just as
    // Okay does.
    PointAt(*m_app, 60);
    QCOMPARE(m_app->currentIndex(), 60);
    m_app->ShowAbout();
    QVERIFY(m_app->aboutWindow() && m_app->aboutWindow()->isVisible());
    QVERIFY(m_app->aboutShown());
}

QTEST_MAIN(ViewerBrowsingTest)
#include "viewer_browsing_test.moc"
