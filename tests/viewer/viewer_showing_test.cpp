// Showing the table larger and on paper: the zoom steps of the table window, browsing
// at a zoom, and printing through the desktop's print dialog.

#include "about_window.h"
#include "table/forms/element_file.h"
#include "cell_grid.h"
#include "color_contrast.h"
#include "presentation_layout.h"
#include "presentation_window.h"
#include "screen_check.h"
#include "table_look.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_description_window.h"
#include "viewer_fixtures.h"
#include "viewer_zoom.h"

#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

using namespace fj;
using namespace fj::test;

namespace {

void PointAt(ViewerApp &app, int i)
{
    QTest::mouseMove(app.tableWindow()->clientArea(), app.tableWindow()->cell(i)->geometry().center());
}

void Press(ViewerApp &app, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(app.tableWindow()->clientArea(), Qt::Key(key), modifiers);
}

// The viewer's own windows as the user sees them: name, place and size, shown or not.
QStringList Windows(ViewerApp &app)
{
    QStringList states;
    for (QWidget *window : {static_cast<QWidget *>(app.tableWindow()),
                            static_cast<QWidget *>(app.descriptionWindow()), static_cast<QWidget *>(app.aboutWindow())})
        if (window)
            states << QStringLiteral("%1 %2,%3 %4x%5 %6")
                          .arg(window->objectName())
                          .arg(window->x())
                          .arg(window->y())
                          .arg(window->width())
                          .arg(window->height())
                          .arg(window->isVisible() ? u"shown"_qs : u"hidden"_qs);
    return states;
}

void PointInPresentation(PresentationWindow &window, int i)
{
    // Straight to the presentation's grid: the offscreen platform would give the move
    // to the table window beneath, which stays up, as no window manager stacks them.
    QWidget *table = window.findChild<QWidget *>(QStringLiteral("pctPresentationTable"));
    const QPointF at = CellBox(i, window.tableScale()).center();
    QMouseEvent move(QEvent::MouseMove, at, table->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(table, &move);
}

}  // namespace

class ViewerShowingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void zoomSteps_data();
    void zoomSteps();
    void zoomStopsAtTheScreen();
    void zoomItemsDisabledAtTheirEnds_data();
    void zoomItemsDisabledAtTheirEnds();
    void browsingAtDoubleSize();
    void zoomMakesRoom_data();
    void zoomMakesRoom();
    void descriptionPlacedWhileHidden();
    void openingWhileZoomedPlacesAgain();
    void presentationPutsEveryWindowBack_data();
    void presentationPutsEveryWindowBack();
    void browsingInPresentation();
    void presentationGivesTheTableTheScreen_data();
    void presentationGivesTheTableTheScreen();
    void presentationEntriesWithoutAnEmptyBlock();
    void presentationReadsFromTheBackRow_data();
    void presentationReadsFromTheBackRow();
    void presentationFramesTheCurrentCellThickly();
    void printsTheTableOnOnePage();
    void printThatPrintsNothingChangesNothing_data();
    void printThatPrintsNothingChangesNothing();

private:
    std::unique_ptr<ViewerRig> m_rig;
    ViewerApp *m_app = nullptr;
};

void ViewerShowingTest::init()
{
    m_rig = std::make_unique<ViewerRig>();
    QVERIFY(PlaceFile(m_rig->inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                      MakeDocument(QStringLiteral("Z"))));
    QVERIFY(m_rig->start());
    m_app = &m_rig->app();
    QVERIFY(QTest::qWaitForWindowActive(m_app->tableWindow()));
}

void ViewerShowingTest::cleanup()
{
    QVERIFY(m_rig->desktop.unexpected().isEmpty());
    m_app = nullptr;
    m_rig.reset();
}

void ViewerShowingTest::zoomSteps_data()
{
    // Keys pressed with Ctrl in order, then the zoom, the client area and cell 1's place.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("cell1");
    const int in = Qt::Key_Plus, out = Qt::Key_Minus, actual = Qt::Key_0;
    QTest::newRow("as it always was") << QList<int>{} << 100 << QSize(593, 337) << QRect(552, 40, 33, 25);
    QTest::newRow("one step in") << QList<int>{in} << 125 << QSize(741, 421) << QRect(690, 50, 41, 31);
    QTest::newRow("Ctrl+= as well") << QList<int>{Qt::Key_Equal} << 125 << QSize(741, 421) << QRect(690, 50, 41, 31);
    QTest::newRow("double") << QList<int>{in, in, in} << 200 << QSize(1186, 674) << QRect(1104, 80, 66, 50);
    QTest::newRow("triple") << QList<int>{in, in, in, in, in} << 300 << QSize(1779, 1011) << QRect(1656, 120, 99, 75);
    QTest::newRow("in and out") << QList<int>{in, in, out} << 125 << QSize(741, 421) << QRect(690, 50, 41, 31);
    QTest::newRow("out below 100 stays") << QList<int>{out, out} << 100 << QSize(593, 337) << QRect(552, 40, 33, 25);
    QTest::newRow("back to actual size") << QList<int>{in, in, in, actual} << 100 << QSize(593, 337)
                                         << QRect(552, 40, 33, 25);
}

void ViewerShowingTest::zoomSteps()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, percent);
    QFETCH(QSize, client);
    QFETCH(QRect, cell1);
    m_rig->desktop.setScreenSize(QSize(3840, 2160));
    TableWindow *table = m_app->tableWindow();
    const QSize chrome = table->size() - table->clientArea()->size();
    for (int key : keys)
        Press(*m_app, key, Qt::ControlModifier);
    QCOMPARE(m_app->zoomPercent(), percent);
    QCOMPARE(table->clientArea()->size(), client);
    QCOMPARE(table->size(), client + chrome);
    QCOMPARE(table->cell(1)->geometry(), cell1);
    QCOMPARE(table->cell(1)->geometry(), CellBox(1, percent / 100.0));
    // The quick-info line keeps its place under the cells.
    QVERIFY(table->quickInfoLabel()->geometry().top() > table->cell(198)->geometry().bottom());
    QVERIFY(table->quickInfoLabel()->geometry().bottom() < client.height());
}

void ViewerShowingTest::zoomStopsAtTheScreen()
{
    // On 1024 x 768 the table fits at 150% (890 x 506) but not at 200% (1186 wide),
    // and the description window at its own size finds room beside it only up to 125%.
    m_rig->desktop.setScreenSize(QSize(1024, 768));
    TableWindow *table = m_app->tableWindow();
    for (int n = 0; n < 6; ++n)
        m_app->Zoom(ZoomCommand::In);
    QCOMPARE(m_app->zoomPercent(), 125);
    const QRect frame = table->frameGeometry();
    QVERIFY2(frame.right() < 1024 && frame.bottom() < 768, "the window stays on the screen");
    // Ctrl with the wheel zooms too, over a cell, delivered as the window system does
    // (a spontaneous event goes up from the grid to the window).
    const auto turn = [&](Qt::KeyboardModifiers modifiers) {
        const QPointF inside = table->cell(100)->geometry().topLeft() + QPointF(5, 5);
        QWheelEvent wheel(inside, table->clientArea()->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(table->clientArea(), &wheel);
    };
    turn(Qt::ControlModifier);
    QCOMPARE(m_app->zoomPercent(), 100);
    turn(Qt::NoModifier);
    QCOMPARE(m_app->zoomPercent(), 100);
}

void ViewerShowingTest::zoomItemsDisabledAtTheirEnds_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QList<int>>("keys");  // pressed with Ctrl, in order
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("in");   // Zoom In enabled after
    QTest::addColumn<bool>("out");  // Zoom Out enabled after
    const int in = Qt::Key_Plus, out = Qt::Key_Minus, actual = Qt::Key_0;
    const QSize large(3840, 2160);
    QTest::newRow("at the start") << large << QList<int>{} << 100 << true << false;
    QTest::newRow("one step in") << large << QList<int>{in} << 125 << true << true;
    QTest::newRow("the largest step") << large << QList<int>(8, in) << 400 << false << true;
    QTest::newRow("back to actual size") << large << QList<int>{in, in, actual} << 100 << true << false;
    // On 1024x768 the description window keeps its own size beside the table up to 125%.
    QTest::newRow("as large as 1024x768 allows") << QSize(1024, 768) << QList<int>(6, in) << 125 << false << true;
    QTest::newRow("and one step back") << QSize(1024, 768) << QList<int>{in, in, out} << 100 << true << false;
}

void ViewerShowingTest::zoomItemsDisabledAtTheirEnds()
{
    QFETCH(QSize, screen);
    QFETCH(QList<int>, keys);
    QFETCH(int, percent);
    QFETCH(bool, in);
    QFETCH(bool, out);
    m_rig->desktop.setScreenSize(screen);
    QAction *zoomIn = m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuZoomIn"));
    QAction *zoomOut = m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuZoomOut"));
    auto *controls = m_app->tableWindow()->findChild<QMenu *>(QStringLiteral("mnuControls"));
    QVERIFY(zoomIn && zoomOut && controls);
    emit controls->aboutToShow();  // the screen changed: the menu looks again as it opens
    for (int key : keys)
        Press(*m_app, key, Qt::ControlModifier);
    QCOMPARE(m_app->zoomPercent(), percent);
    QCOMPARE(zoomIn->isEnabled(), in);
    QCOMPARE(zoomOut->isEnabled(), out);
}

void ViewerShowingTest::browsingAtDoubleSize()
{
    m_rig->desktop.setScreenSize(QSize(3840, 2160));
    m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuZoomIn"))->trigger();
    m_app->Zoom(ZoomCommand::In);
    m_app->Zoom(ZoomCommand::In);
    QCOMPARE(m_app->zoomPercent(), 200);

    PointAt(*m_app, 50);
    QCOMPARE(m_app->currentIndex(), 50);
    QCOMPARE(m_app->tableWindow()->quickInfoLabel()->text(), QStringLiteral("Z quick 50"));
    // Between two cells, on the shared border, and at the cell's far corner.
    const QRect box = CellBox(51, 2);
    QTest::mouseMove(m_app->tableWindow()->clientArea(), box.bottomLeft() + QPoint(2, -2));
    QCOMPARE(m_app->currentIndex(), 51);
    Press(*m_app, Qt::Key_Right);
    QCOMPARE(m_app->currentIndex(), 50);
    Press(*m_app, Qt::Key_Down);
    QCOMPARE(m_app->currentIndex(), 68);
    QVERIFY(m_app->tableWindow()->cellMarkedCurrent(68));
    // The description window's rules hold at any size.
    PointAt(*m_app, NoInfoCell);
    QVERIFY(!m_app->descriptionWindow()->isVisible());
    PointAt(*m_app, 20);
    QVERIFY(m_app->descriptionWindow()->isVisible());
    QCOMPARE(m_app->descriptionWindow()->entryText(1), QStringLiteral(" Z entry 1 of 20"));
}

void ViewerShowingTest::zoomMakesRoom_data()
{
    // A 1920 x 1080 screen at the desktop's scale, in device-independent pixels, with
    // a 32-pixel panel along its top.
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("largest");  // the largest zoom step that leaves room
    // At 300% the table window is taller than the area under the panel.
    // The description window keeps at least its own size: a step that leaves it no
    // room at that size is not taken.
    QTest::newRow("scale 1") << 1.0 << 200;
    QTest::newRow("scale 1.5") << 1.5 << 125;
    QTest::newRow("scale 2") << 2.0 << 100;
}

void ViewerShowingTest::zoomMakesRoom()
{
    QFETCH(double, scale);
    QFETCH(int, largest);
    cleanup();
    m_rig = std::make_unique<ViewerRig>();
    const QSize screen(int(1920 / scale), int(1080 / scale));
    const int panel = int(32 / scale);
    const QRect area(0, panel, screen.width(), screen.height() - panel);
    m_rig->desktop.setScreenSize(screen);
    m_rig->desktop.setAvailableArea(area);
    if (screen.height() < MinimumScreenHeight)
        m_rig->desktop.answerMessage(MessageAnswer::Yes);  // go on, on the small screen
    QVERIFY(m_rig->start());
    m_app = &m_rig->app();
    TableWindow *table = m_app->tableWindow();
    const QStringList start = Windows(*m_app);

    // The description window covers no shown cell, no part of the quick-info line and
    // nothing above the cells (the menu bar); both windows stay in the available area.
    const auto check = [&] {
        ViewerDescriptionWindow *description = m_app->descriptionWindow();
        const QRect over = description->frameGeometry();
        const QWidget *cells = table->clientArea();
        const QRect content(cells->mapToGlobal(QPoint(0, 0)), cells->size());
        const QString at = QStringLiteral(" at %1%").arg(m_app->zoomPercent());
        QVERIFY2(area.contains(table->frameGeometry()), qPrintable(u"table outside the area"_qs + at));
        QVERIFY2(area.contains(over), qPrintable(u"description outside the area"_qs + at));
        QVERIFY2(!over.intersects(QRect(table->frameGeometry().topLeft(), QPoint(table->frameGeometry().right(), content.top() - 1))),
                 qPrintable(u"description over the menu bar"_qs + at));
        for (int i = 1; i <= CellCount; ++i)
            if (table->cell(i)->isShown())
                QVERIFY2(!over.intersects(table->cell(i)->geometry().translated(content.topLeft())),
                         qPrintable(QStringLiteral("description over cell %1").arg(i) + at));
        const QRect line = table->quickInfoLabel()->geometry().translated(content.topLeft());
        QVERIFY2(!over.intersects(line), qPrintable(u"description over the quick-info line"_qs + at));
        // Its text grows with the table, never smaller than its own while the table is
        // larger than its own.
        QVERIFY(description->scale() >= (m_app->zoomPercent() > 100 ? 1.0 : SmallestCompanionScale)
                && description->scale() <= m_app->zoomPercent() / 100.0);
        QCOMPARE(description->font().pointSizeF(), WindowFont().pointSizeF() * description->scale());
    };
    check();
    for (int step = 0; step < int(ZoomSteps.size()); ++step) {
        m_app->Zoom(ZoomCommand::In);
        check();
    }
    QCOMPARE(m_app->zoomPercent(), largest);
    // Ctrl+0 puts both windows back exactly where they started.
    table->findChild<QAction *>(QStringLiteral("mnuActualSize"))->trigger();
    QCOMPARE(m_app->zoomPercent(), 100);
    QCOMPARE(Windows(*m_app), start);
}

void ViewerShowingTest::descriptionPlacedWhileHidden()
{
    // A zoom step places the description window also while it is hidden: it comes up
    // where that step puts it, even when the window system's report of an earlier
    // place arrives after the window went.
    m_rig->desktop.setScreenSize(QSize(3840, 2160));
    m_app->Zoom(ZoomCommand::In);
    m_app->Zoom(ZoomCommand::In);
    QCoreApplication::processEvents();
    const QRect placed = m_app->descriptionWindow()->geometry();  // at 150%, seen shown
    m_app->Zoom(ZoomCommand::Actual);
    PointAt(*m_app, NoInfoCell + 1);
    QVERIFY(m_app->descriptionWindow()->isVisible());

    // One step while shown, a key onto an element without information, one more step;
    // the reports come in with the next pointer move, which shows the window again.
    m_app->Zoom(ZoomCommand::In);
    Press(*m_app, Qt::Key_Right);
    QCOMPARE(m_app->currentIndex(), NoInfoCell);
    QVERIFY(!m_app->descriptionWindow()->isVisible());
    m_app->Zoom(ZoomCommand::In);
    PointAt(*m_app, 20);
    QVERIFY(m_app->descriptionWindow()->isVisible());
    QCOMPARE(m_app->descriptionWindow()->geometry(), placed);
}

void ViewerShowingTest::openingWhileZoomedPlacesAgain()
{
    // Zoomed on a full table, the user opens one with a large block of hidden cells:
    // the windows go where the same zoom step puts them for the new table, as if it
    // had been open from the start.
    cleanup();
    m_rig = std::make_unique<ViewerRig>();
    QVERIFY(PlaceFile(m_rig->inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                      MakeDocument(QStringLiteral("Z"))));
    ElementDocument gappy = MakeDocument(QStringLiteral("G"));
    for (int i = 20; i <= 100; ++i)
        gappy.record(i).hidden = FlagYes;
    const QString other = m_rig->inWorkingFolder(QStringLiteral("gappy.fjd"));
    QVERIFY(PlaceFile(other, FileKind::Good, gappy));
    m_rig->desktop.setScreenSize(QSize(1920, 1080));
    m_rig->desktop.setAvailableArea(QRect(0, 32, 1920, 1048));
    QVERIFY(m_rig->start());
    m_app = &m_rig->app();
    // At 250% the description window no longer fits under or beside the table at its
    // own size: the full table stops at 200%, the gappy one, with room among its
    // cells, goes on to 250%.
    const auto zoomIn = [this](int percent) {
        for (int step = 0; step < 4; ++step)
            m_app->Zoom(ZoomCommand::In);
        QCOMPARE(m_app->zoomPercent(), percent);
    };
    const auto places = [this] {
        return QList<QRect>{m_app->tableWindow()->geometry(), m_app->descriptionWindow()->geometry()};
    };
    zoomIn(200);

    m_rig->desktop.answerFile(other);
    m_app->OpenFromDialog();
    const QList<QRect> opened = places();
    m_app->Zoom(ZoomCommand::Actual);
    for (int step = 0; step < 3; ++step)
        m_app->Zoom(ZoomCommand::In);
    QCOMPARE(m_app->zoomPercent(), 200);
    QCOMPARE(opened, places());
    m_app->Zoom(ZoomCommand::In);
    QCOMPARE(m_app->zoomPercent(), 250);
    QVERIFY(m_app->descriptionWindow()->scale() >= 1.0);
}

void ViewerShowingTest::presentationPutsEveryWindowBack_data()
{
    QTest::addColumn<QString>("before");  // what the user did before pressing F11
    QTest::newRow("windows as they start") << QString();
    QTest::newRow("table zoomed and moved, About seen") << u"zoom move about"_qs;
    QTest::newRow("description window closed") << u"close"_qs;
    QTest::newRow("description hidden by an element without information") << u"noinfo"_qs;
}

void ViewerShowingTest::presentationPutsEveryWindowBack()
{
    QFETCH(QString, before);
    m_rig->desktop.setScreenSize(QSize(3840, 2160));
    TableWindow *table = m_app->tableWindow();
    if (before.contains(u"zoom"))
        m_app->Zoom(ZoomCommand::In);
    if (before.contains(u"move"))
        table->move(40, 30);
    if (before.contains(u"about")) {
        m_app->ShowAbout();
        QTest::mouseClick(m_app->aboutWindow()->findChild<QPushButton *>(u"cmdOkay"_qs), Qt::LeftButton);
    }
    if (before.contains(u"close"))
        m_app->descriptionWindow()->close();
    if (before.contains(u"noinfo")) {
        PointAt(*m_app, NoInfoCell);
        // and off the cells again, to the screen's far corner, where the presentation
        // keeps no cell either
        QTest::mouseMove(table->clientArea(), table->clientArea()->mapFromGlobal(QPoint(3830, 2150)));
    }
    const QStringList windows = Windows(*m_app);
    const bool descriptionWasShown = m_app->descriptionWindow() && m_app->descriptionWindow()->isVisible();
    const int current = m_app->currentIndex();

    QTest::keyClick(table, Qt::Key_F11);
    PresentationWindow *presentation = m_app->presentationWindow();
    QVERIFY(presentation);
    QVERIFY(presentation->isVisible() && presentation->isFullScreen());
    // The other windows go once the presentation has the focus; the table window stays
    // up beneath it, where the focus can come back at once.
    const auto othersHidden = [this] {
        const QStringList states = Windows(*m_app);
        return states.first().endsWith(u"shown") && std::all_of(states.begin() + 1, states.end(), [](const QString &state) {
                   return state.endsWith(u"hidden");
               });
    };
    QTRY_VERIFY2(othersHidden(), qPrintable(Windows(*m_app).join(u", ")));
    // The entries panel shows when the description window would.
    QCOMPARE(presentation->entriesPanel()->isVisibleTo(presentation), descriptionWasShown);
    QCOMPARE(m_app->currentIndex(), current);

    QTest::keyClick(presentation, Qt::Key_Escape);
    QVERIFY(!m_app->presentationWindow());
    QCOMPARE(Windows(*m_app), windows);
    QCOMPARE(m_app->zoomPercent(), before.contains(u"zoom") ? 125 : 100);
    // F11 again goes there and back the same way.
    m_app->tableWindow()->findChild<QAction *>(u"mnuPresentation"_qs)->trigger();
    QVERIFY(m_app->presentationWindow());
    QTest::keyClick(m_app->presentationWindow(), Qt::Key_F11);
    QVERIFY(!m_app->presentationWindow());
    QCOMPARE(Windows(*m_app), windows);
}

void ViewerShowingTest::browsingInPresentation()
{
    m_app->TogglePresentation();
    PresentationWindow *presentation = m_app->presentationWindow();
    QVERIFY(presentation);
    QTRY_COMPARE(presentation->geometry(), presentation->screen()->geometry());
    QVERIFY(QTest::qWaitForWindowExposed(presentation));
    QCoreApplication::processEvents();  // the last resize lays the window out
    // The table as large as the screen allows beside the panel, its proportions kept.
    const QRect area = presentation->tableArea();
    QVERIFY(presentation->rect().contains(area));
    QVERIFY(area.width() > presentation->width() / 2 || area.height() > presentation->height() / 2);
    QCOMPARE(area.size(), TableSize(presentation->tableScale()));

    PointInPresentation(*presentation, 20);
    QCOMPARE(m_app->currentIndex(), 20);
    QCOMPARE(m_app->tableWindow()->quickInfoLabel()->text(), u"Z quick 20"_qs);
    QCOMPARE(presentation->entryText(1), u"Z entry 1 of 20"_qs);
    QVERIFY(presentation->entriesPanel()->isVisibleTo(presentation));
    // The description window's rules decide over the panel; the window itself stays away.
    PointInPresentation(*presentation, NoInfoCell);
    QVERIFY(!presentation->entriesPanel()->isVisibleTo(presentation));
    PointInPresentation(*presentation, HiddenCell);  // hidden cells take no part
    QCOMPARE(m_app->currentIndex(), NoInfoCell);
    QTest::keyClick(presentation->grid(), Qt::Key_Left);
    QCOMPARE(m_app->currentIndex(), 6);
    QTest::keyClick(presentation->grid(), Qt::Key_Left);
    QCOMPARE(m_app->currentIndex(), 8);  // past hidden 7
    QVERIFY(presentation->grid()->cell(8)->isCurrent());
    // Typing finds as in the table window, by caption or by name.
    QTest::keyClicks(presentation->grid(), u"z30"_qs);
    QCOMPARE(m_app->currentIndex(), 30);
    QCOMPARE(presentation->grid()->quickInfoLabel()->text(), u"Z quick 30"_qs);
    QVERIFY(presentation->entriesPanel()->isVisibleTo(presentation));
    QVERIFY(!m_app->descriptionWindow()->isVisible());

    m_app->TogglePresentation();
    // Back in the windows, the description window shows what the panel showed.
    QVERIFY(m_app->descriptionWindow()->isVisible());
    QCOMPARE(m_app->descriptionWindow()->entryText(1), u" Z entry 1 of 30"_qs);
    QVERIFY(m_app->tableWindow()->cellMarkedCurrent(30));
}

namespace {

// The standard layout's shape: the main grid's rows 1 to 3 between groups 2 and 13
// empty (row 1 also between 1 and 18), rows 8 and 11 empty, and the strip shown.
bool StandardShape(int i)
{
    if (i > MainGridCells)
        return true;
    const int row = (i - 1) / CellsPerRow + 1;
    const int column = CellsPerRow - (i - 1) % CellsPerRow;
    if (row == 1)
        return column == 1 || column == 18;
    if (row <= 3)
        return column <= 2 || column >= 13;
    return row != 8 && row != 11;
}

}  // namespace

void ViewerShowingTest::presentationGivesTheTableTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
    QTest::newRow("portrait 1080x1920") << QSize(1080, 1920);
    QTest::newRow("scale 1.5 on 1920x1080") << QSize(1280, 720);
}

void ViewerShowingTest::presentationGivesTheTableTheScreen()
{
    QFETCH(QSize, screen);
    const PresentationLayout layout = LayOutPresentation(screen, StandardShape);
    QVERIFY(QRect(QPoint(0, 0), screen).contains(layout.table));
    QVERIFY2(layout.table.width() >= 0.88 * screen.width() || layout.table.height() >= 0.88 * screen.height(),
             qPrintable(QStringLiteral("%1x%2").arg(layout.table.width()).arg(layout.table.height())));
    // The entries go into the block above the transition metals: columns 3 to 12 of
    // rows 1 to 3 and the margin above them, clear of every shown cell.
    const auto place = [&](int i) { return CellBox(i, layout.scale).translated(layout.table.topLeft()); };
    QVERIFY(!layout.block.isEmpty());
    const QRect block = place(CellsPerRow - 3 + 1).united(place(2 * CellsPerRow + CellsPerRow - 12 + 1));
    QVERIFY(layout.block.left() > block.left() && layout.block.right() < block.right());
    QVERIFY(layout.block.top() < block.top() && layout.block.bottom() < block.bottom());
    for (int i = 1; i <= CellCount; ++i)
        QVERIFY2(!StandardShape(i) || !place(i).intersects(layout.block), qPrintable(QString::number(i)));

    // The window lays itself out by the same rule, with the sample's shape.
    ElementDocument document;
    for (int i = 1; i <= CellCount; ++i)
        document.record(i).hidden = StandardShape(i) ? FlagNo : FlagYes;
    PresentationWindow window(document);
    window.resize(screen);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.tableArea(), layout.table);
    QCOMPARE(window.tableScale(), layout.scale);
    window.showState(30, u"quick"_qs, true);
    QVERIFY(window.entriesInBlock());
    QCOMPARE(window.entriesPanel()->geometry(), layout.block);
}

void ViewerShowingTest::presentationEntriesWithoutAnEmptyBlock()
{
    // Every cell shown: the entries go beside or under a smaller table, over no cell,
    // and stay there whichever cell is current.
    PresentationWindow window(m_app->document());
    window.resize(1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.tableScale() > 2);
    for (const int current : {18, 1}) {
        window.showState(current, u"quick"_qs, true);
        QVERIFY(!window.entriesInBlock());
        QVERIFY(window.entriesPanel()->isVisible());
        QVERIFY(!window.entriesPanel()->geometry().intersects(window.tableArea()));
        QVERIFY(window.rect().contains(window.entriesPanel()->geometry()));
    }
    window.showState(1, u"quick"_qs, false);
    QVERIFY(!window.entriesPanel()->isVisible());
}

void ViewerShowingTest::presentationReadsFromTheBackRow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("sample");
    for (const QSize screen : {QSize(1920, 1080), QSize(1280, 720), QSize(1024, 768)})
        for (const char *sample : {"DEFAULT.FJD", "DEFAULT.de.FJD", "DEFAULT.es.FJD", "DEFAULT.fr.FJD",
                                   "DEFAULT.it.FJD", "DEFAULT.pt_BR.FJD"})
            QTest::addRow("%dx%d %s", screen.width(), screen.height(), sample) << screen << QString::fromLatin1(sample);
}

void ViewerShowingTest::presentationReadsFromTheBackRow()
{
    // The samples' information, wrapped in the room the table leaves: capitals at
    // least 60% of the symbols' for every element, each whole (nothing shortened),
    // and the room over no shown cell.
    QFETCH(QSize, screen);
    QFETCH(QString, sample);
    const ReadOutcome read = ReadElementFile(QStringLiteral(FJ_VIEWER_FOLDER "/") + sample);
    QCOMPARE(read.result, ReadResult::Loaded);
    const ElementDocument &document = read.document;
    const auto shown = [&](int i) { return !document.record(i).isHidden(); };
    const PresentationPlan plan = PlanPresentation(screen, shown, LongestText(document, shown));

    const QRect whole(QPoint(0, 0), screen);
    QVERIFY(whole.contains(plan.layout.table) && whole.contains(plan.info));
    QCOMPARE(plan.layout.table.size(), TableSize(plan.layout.scale));
    for (int i = 1; i <= CellCount; ++i)
        QVERIFY2(!shown(i) || !CellBox(i, plan.layout.scale).translated(plan.layout.table.topLeft()).intersects(plan.info),
                 qPrintable(QString::number(i)));
    const double symbols = SymbolCapHeight(plan.layout.scale);
    const double least = InfoLeastShare * symbols;
    QVERIFY2(plan.setting.fits, qPrintable(QString::number(plan.setting.pixels)));
    for (int i = 1; i <= CellCount; ++i) {
        if (!shown(i) || document.record(i).entry(1).isEmpty())
            continue;
        const InfoSetting setting = FitInfo(ElementText(document, i), plan.info.size(), plan.setting.pixels);
        const double cap = QFontMetricsF(InfoFont(setting.pixels, false)).capHeight();
        QVERIFY2(setting.fits && cap >= least,
                 qPrintable(QStringLiteral("cell %1: %2 px capitals against %3 px symbols, whole: %4")
                                .arg(i).arg(cap).arg(symbols).arg(setting.fits)));
    }
    qInfo("table %dx%d, symbols %.1f px, information %d px (capitals %.1f px) in %dx%d%s, %d column(s)",
          plan.layout.table.width(), plan.layout.table.height(), symbols, plan.setting.pixels,
          QFontMetricsF(InfoFont(plan.setting.pixels, false)).capHeight(), plan.info.width(), plan.info.height(),
          plan.inBlock ? " in the empty block" : "", plan.setting.columns);
}

void ViewerShowingTest::presentationFramesTheCurrentCellThickly()
{
    // A blue, a white and a black cell: the frame contrasts with each, and is thick.
    ElementDocument document;
    const std::pair<int, qint32> cells[] = {{40, 0x00CC6633}, {41, 0x00FFFFFF}, {42, 0x00000000}};
    for (const auto &[i, back] : cells)
        document.record(i).backColor = back;
    PresentationWindow window(document);
    window.resize(1920, 1080);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.tableScale() > 2.5);
    for (const auto &[i, back] : cells) {
        window.showState(i, QString(), false);
        const QImage picture = window.grid()->grab().toImage();
        const QRect box = CellBox(i, window.tableScale());
        const QColor cellColor = ColorFromBgr(back);
        // A band of at least a tenth of the cell's height inside the border.
        const int border = int(std::lround(window.tableScale()));
        const int thick = box.height() / 10;
        for (int y = box.top() + border; y < box.top() + border + thick; ++y) {
            const QColor frame = picture.pixelColor(box.center().x(), y);
            QVERIFY2(ContrastRatio(frame, cellColor) >= 4.5, qPrintable(QStringLiteral("cell %1 row %2").arg(i).arg(y)));
        }
    }
}

void ViewerShowingTest::printsTheTableOnOnePage()
{
    m_rig->desktop.answerPrint(true);
    QTest::keyClick(m_app->tableWindow(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_rig->desktop.printedPages().size(), 1);
    QCOMPARE(m_rig->desktop.calls().back().printTitle, u"Print Table"_qs);
    const QImage page = m_rig->desktop.printedPages().front();
    const QRect printable = ScriptedDesktop::printableArea();

    // What is not white on the page: the table and its by-line, inside the printable
    // area, spanning it in the direction that binds.
    QRect inked;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixelColor(x, y) != QColor(Qt::white))
                inked |= QRect(x, y, 1, 1);
    QVERIFY(printable.contains(inked));
    QVERIFY2(inked.width() >= printable.width() - 2 || inked.height() >= printable.height() - 2,
             qPrintable(QStringLiteral("%1x%2 of %3x%4").arg(inked.width()).arg(inked.height())
                            .arg(printable.width()).arg(printable.height())));

    // The cells in their colours, scaled from the cells' corner; the window's grey is
    // nowhere, not even where a hidden cell leaves a gap.
    const QRect cells = CellsBounds();
    const QRect line = QuickInfoPlace.pixels();
    const double scale = std::min(double(printable.width()) / cells.width(),
                                  double(printable.height()) / (line.bottom() + 1 - cells.top()));
    const QPointF origin(printable.center().x() - cells.width() * scale / 2,
                         printable.center().y() - (line.bottom() + 1 - cells.top()) * scale / 2);
    const auto at = [&](QPoint table) {
        return page.pixelColor((origin + QPointF(table - cells.topLeft()) * scale).toPoint());
    };
    const ElementDocument &document = m_app->document();
    for (int i : {1, 20, 100, 199, 216})  // beside the caption
        QCOMPARE(at(CellBox(i).topLeft() + QPoint(4, 4)), ColorFromBgr(document.record(i).backColor));
    QCOMPARE(at(CellBox(HiddenCell).center()), QColor(Qt::white));
    // Every border, at any scale: black within a pixel of where cell 100's corner falls.
    const QPoint corner = (origin + QPointF(CellBox(100).topLeft() - cells.topLeft()) * scale).toPoint();
    bool border = false;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            border = border || page.pixelColor(corner + QPoint(dx, dy)) == QColor(Qt::black);
    QVERIFY(border);
    // The by-line under the cells.
    int ink = 0;
    const int top = int((line.top() - cells.top()) * scale + origin.y());
    for (int y = top; y < inked.bottom(); ++y)
        for (int x = inked.left(); x < inked.center().x(); ++x)
            ink += page.pixelColor(x, y).lightness() < 100;
    QVERIFY2(ink > 50, "the by-line shows");
}

void ViewerShowingTest::printThatPrintsNothingChangesNothing_data()
{
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("message");  // empty: the user cancelled, nothing to say
    QTest::newRow("cancelled") << int(PrintOutcome::Cancelled) << QString() << QString();
    QTest::newRow("no print module")
        << int(PrintOutcome::Unavailable) << u"Cannot load library /x/lumeta-print.so"_qs
        << u"Printing is not available: the print module could not be loaded.\nCannot load library /x/lumeta-print.so"_qs;
    QTest::newRow("printer refused") << int(PrintOutcome::Failed) << u"/ro/table.pdf"_qs
                                     << u"The table could not be printed on /ro/table.pdf."_qs;
}

void ViewerShowingTest::printThatPrintsNothingChangesNothing()
{
    QFETCH(int, outcome);
    QFETCH(QString, problem);
    QFETCH(QString, message);
    PointAt(*m_app, 30);
    const ElementDocument before = m_app->document();
    m_rig->desktop.clear();
    m_rig->desktop.answerPrint(PrintAnswer{PrintOutcome(outcome), problem});
    m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuPrint"))->trigger();
    QVERIFY(m_rig->desktop.printedPages().isEmpty());
    const QList<ScriptedDesktop::Call> &calls = m_rig->desktop.calls();
    if (message.isEmpty()) {
        QCOMPARE(calls.size(), 1);
    } else {
        // One message, saying why.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.back().kind, ScriptedDesktop::Call::Message);
        QCOMPARE(calls.back().message.text, message);
        QCOMPARE(calls.back().message.icon, MessageIcon::Exclamation);
    }
    QCOMPARE(m_app->document(), before);
    QCOMPARE(m_app->currentIndex(), 30);
}

QTEST_MAIN(ViewerShowingTest)
#include "viewer_showing_test.moc"
