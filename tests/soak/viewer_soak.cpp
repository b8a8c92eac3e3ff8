// The viewer soak's files and its actions: pointer moves, keys and typing over the
// table, Open..., the About window, the description window, zoom, the presentation,
// and Exit with a new start.

#include "viewer_soak.h"

#include "about_window.h"
#include "cell_grid.h"
#include "cell_navigation.h"
#include "viewer_description_window.h"
#include "table/forms/element_file.h"
#include "system_services.h"
#include "table_window.h"
#include "presentation_window.h"
#include "viewer_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>

namespace fj::soak {

namespace {

const QString DefaultName = QStringLiteral("DEFAULT.FJD");

// Names and symbols for typing to find: some start alike, some are not ASCII, and
// some symbols are the start of another cell's name.
const QStringList Names{QStringLiteral("Iron"),   QStringLiteral("Iridium"), QStringLiteral("Neon"),
                        QStringLiteral("Nickel"), QStringLiteral("Gold"),    QStringLiteral("Zinc"),
                        QStringLiteral("Ärgon"),  QStringLiteral("Sódio"),   QStringLiteral("Tin")};
const QStringList Symbols{QStringLiteral("Fe"), QStringLiteral("Ir"), QStringLiteral("N"), QStringLiteral("Ni"),
                          QStringLiteral("Au"), QStringLiteral("Ä"),  QStringLiteral("<b>"), QString()};

// A table whose cells are hidden, shown, with and without information at random, so
// that the pointer meets every rule of the description window; a part of them carry
// element names and symbols to be found by typing.
ElementDocument RandomTable(Random &random, const QString &tag)
{
    ElementDocument document = test::MakeDocument(tag);
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        if (random.chance(0.3))
            record.entry(1) = QStringLiteral("%1 / %2").arg(i).arg(random.pick(Names));
        if (random.chance(0.1))
            record.symbol = random.pick(Symbols);
    }
    static const qint16 Hidden[] = {FlagNo, FlagYes, 1, -2};
    static const qint16 NoInfo[] = {FlagNo, FlagYes, 1};
    for (int i = 1; i <= CellCount; ++i) {
        ElementRecord &record = document.record(i);
        record.hidden = Hidden[random.weighted({14, 3, 1, 1})];
        record.noInfo = NoInfo[random.weighted({12, 6, 2})];
        if (random.chance(0.1))
            record.quickInfo.clear();
        if (random.chance(0.05))
            record.entry(EntryCount) = QStringLiteral("two\r\nlines\u00A0and a lone\rbreak");
    }
    if (random.chance(0.3))
        document.header = FileHeaderRecord{};
    document.header.isProtected = random.chance(0.3) ? FlagYes : FlagNo;  // the viewer ignores it
    return document;
}

}  // namespace

ViewerSoak::ViewerSoak(unsigned seed, const QString &folder) : m_random(seed), m_folder(folder)
{
    m_log.trace = EnvironmentInt("FJ_SOAK_TRACE", 0) != 0;
    placeFiles();
    start(QString());
}

ViewerSoak::~ViewerSoak() = default;

void ViewerSoak::placeFiles()
{
    const QDir folder(m_folder);
    for (int n = 1; n <= 4; ++n) {
        const QString name = QStringLiteral("table%1.fjd").arg(n);
        expect(test::PlaceFile(folder.filePath(name), test::FileKind::Good,
                               RandomTable(m_random, QStringLiteral("T%1").arg(n))),
               QStringLiteral("%1 could not be placed").arg(name));
        m_goodFiles << name;
    }
    const ElementDocument sample = test::MakeDocument(QStringLiteral("B"));
    expect(test::PlaceFile(folder.filePath(QStringLiteral("bad-header.fjd")), test::FileKind::NotFjd)
               && test::PlaceFile(folder.filePath(QStringLiteral("bad-format.fjd")), test::FileKind::BadFormat, sample)
               && test::PlaceFile(folder.filePath(QStringLiteral("unreadable.fjd")), test::FileKind::Unreadable),
           QStringLiteral("the bad files could not be placed"));
    QFile empty(folder.filePath(QStringLiteral("empty.fjd")));
    expect(empty.open(QIODevice::WriteOnly), QStringLiteral("empty.fjd could not be placed"));
    folder.mkpath(QStringLiteral("folder.fjd"));
    QFile::copy(folder.filePath(m_goodFiles.first()), folder.filePath(DefaultName));
}

bool ViewerSoak::run(int actions)
{
    check();
    for (int n = 0; n < actions && m_failure.isEmpty(); ++n) {
        act();
        ++m_figures.actions;
    }
    return m_failure.isEmpty();
}

bool ViewerSoak::expect(bool condition, const QString &what)
{
    if (!condition && m_failure.isEmpty())
        m_failure = what + QStringLiteral("\nThe last actions:\n") + m_log.recent();
    return condition;
}

void ViewerSoak::act()
{
    m_desktop.clear();
    m_expectedMessages.clear();
    if (m_model.presenting) {
        // Only the presentation is on the screen: the pointer, the keys, typing, a zoom
        // key that does nothing there, and the ways out.
        switch (m_random.weighted({40, 8, 10, 10, 3, 6})) {
        case 0:
            pointAtCell();
            break;
        case 1:
            pointAnywhere();
            break;
        case 2:
            pressKey();
            break;
        case 3:
            typeToFind();
            break;
        case 4:
            zoom();
            break;
        default:
            leavePresentation();
            break;
        }
        check();
        return;
    }
    switch (m_random.weighted({60, 8, 8, 4, 4, 2, 3, 2, 2, 8, 10, 3, 10})) {
    case 10:
        zoom();
        break;
    case 11:
        enterPresentation();
        break;
    case 12:
        typeToFind();
        break;
    case 0:
        pointAtCell();
        break;
    case 9:
        pressKey();
        break;
    case 1:
        pointAnywhere();
        break;
    case 2:
        openFile();
        break;
    case 3:
        showAbout();
        break;
    case 4:
        okayAbout();
        break;
    case 5:
        closeAbout();
        break;
    case 6:
        closeDescription();
        break;
    case 7:
        activateDescription();
        break;
    default:
        exitAndStart();
        break;
    }
    check();
}

CellGrid *ViewerSoak::shownGrid() const
{
    if (PresentationWindow *presentation = m_app->presentationWindow())
        return presentation->grid();
    return m_app->tableWindow()->grid();
}

int ViewerSoak::cellAt(const QPoint &point) const
{
    // Neighbouring cells share their border line; the one made later lies on top.
    const CellGrid *grid = shownGrid();
    for (int i = CellCount; i >= 1; --i)
        if (grid->cell(i)->geometry().contains(point) && m_model.document.record(i).hidden != FlagYes)
            return i;
    return 0;
}

void ViewerSoak::movePointer(const QPoint &point)
{
    // The pointer enters the grid's window itself, wherever other windows lie on the
    // screen, as it does on a desktop where that window is in front.
    CellGrid *grid = shownGrid();
    QWidget *window = grid->window();
    QTest::mouseMove(window->windowHandle(), grid->mapTo(window, point));
}

void ViewerSoak::pointAtCell()
{
    const int i = m_random.between(1, CellCount);
    const QRect cell = shownGrid()->cell(i)->geometry();
    const QPoint point = cell.topLeft() + QPoint(m_random.below(cell.width()), m_random.below(cell.height()));
    const int under = cellAt(point);
    m_log.add(QStringLiteral("point at cell %1%2").arg(i).arg(under == i ? QString() : QStringLiteral(" (reaching cell %1)").arg(under)));
    movePointer(point);
    hover(under);
}

void ViewerSoak::pointAnywhere()
{
    const CellGrid *grid = shownGrid();
    const QPoint point(m_random.below(grid->width()), m_random.below(grid->height()));
    const int found = cellAt(point);
    m_log.add(QStringLiteral("point at %1,%2 (cell %3)").arg(point.x()).arg(point.y()).arg(found));
    movePointer(point);
    hover(found);
}

void ViewerSoak::pressKey()
{
    m_typing.text.clear();  // another key or command: typing starts anew
    // The keys move among the shown cells as the pointer does, from the current one.
    static const std::pair<Qt::Key, GridMove> Moves[] = {{Qt::Key_Left, GridMove::Left}, {Qt::Key_Right, GridMove::Right},
                                                         {Qt::Key_Up, GridMove::Up},     {Qt::Key_Down, GridMove::Down},
                                                         {Qt::Key_Home, GridMove::First}, {Qt::Key_End, GridMove::Last}};
    CellGrid *grid = shownGrid();
    if (m_random.chance(0.1)) {
        m_log.add(QStringLiteral("Return in the table"));
        QTest::keyClick(grid, Qt::Key_Return);
        return;
    }
    const auto &[key, move] = Moves[m_random.below(6)];
    const int target = NeighbourCell(m_model.current, move,
                                     [this](int i) { return m_model.document.record(i).hidden != FlagYes; });
    m_log.add(QStringLiteral("key %1 in the table (to cell %2)").arg(QKeySequence(key).toString()).arg(target));
    QTest::keyClick(grid, key);
    hover(target);
}

void ViewerSoak::parkPointer()
{
    // A window that appears, goes or uncovers a cell under a resting pointer sends it
    // the pointer as if it had moved there; the user reaches menus and buttons from a
    // place that no cell covers, hidden or shown.
    const CellGrid *grid = shownGrid();
    const QRect area = grid->rect();
    for (int y = area.bottom(); y > 0; y -= 3) {
        for (int x = area.right(); x > 0; x -= 7) {
            bool covered = false;
            for (int i = 1; i <= CellCount && !covered; ++i)
                covered = grid->cell(i)->geometry().contains(QPoint(x, y));
            if (!covered) {
                movePointer(QPoint(x, y));
                return;
            }
        }
    }
}

void ViewerSoak::openFile()
{
    m_typing.text.clear();  // another key or command: typing starts anew
    parkPointer();
    static const QStringList Bad{QStringLiteral("bad-header.fjd"), QStringLiteral("bad-format.fjd"),
                                 QStringLiteral("empty.fjd"), QStringLiteral("unreadable.fjd"),
                                 QStringLiteral("folder.fjd"), QStringLiteral("missing.fjd")};
    const int choice = m_random.weighted({1, 6, 4});
    QAction *open = m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuControlsItems(1)"));
    if (choice == 0) {
        m_log.add(QStringLiteral("Open... cancelled"));
        m_desktop.cancelFile();
        open->trigger();
        return;
    }
    const QString name = choice == 1 ? m_random.pick(m_goodFiles) : m_random.pick(Bad);
    m_log.add(QStringLiteral("Open... %1").arg(name));
    const QString path = QDir(m_folder).filePath(name);
    m_desktop.answerFile(path);
    open->trigger();
    load(path);
}

void ViewerSoak::showAbout()
{
    m_typing.text.clear();  // another key or command: typing starts anew
    parkPointer();
    m_log.add(QStringLiteral("About"));
    m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    // The user goes on once it is in front, with the keys.
    // (Waiting for the window itself: a child window counts as active with its parent.)
    expect(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_app->aboutWindow(); }, 2000),
           QStringLiteral("the About window never became active"));
    m_model.aboutExists = true;
    m_model.aboutVisible = true;
    m_model.aboutShown = true;
}

void ViewerSoak::okayAbout()
{
    AboutWindow *about = m_app->aboutWindow();
    if (!about || !about->isVisible())
        return;
    m_typing.text.clear();
    parkPointer();
    switch (m_random.below(3)) {
    case 0: {
        m_log.add(QStringLiteral("Okay"));
        QPushButton *okay = about->findChild<QPushButton *>(QStringLiteral("cmdOkay"));
        QTest::mouseClick(okay, Qt::LeftButton, {}, okay->rect().center());
        break;
    }
    case 1:
        m_log.add(QStringLiteral("Enter in the About window"));
        QTest::keyClick(about, Qt::Key_Return);
        break;
    default:
        m_log.add(QStringLiteral("Escape in the About window"));
        QTest::keyClick(about, Qt::Key_Escape);
        break;
    }
    m_model.aboutShown = false;
    m_model.aboutVisible = false;
    focusBack();
}

void ViewerSoak::focusBack()
{
    // The window manager hands the focus back to the window the About window belongs
    // to. The offscreen screen has none, and leaves the table's window focused for the
    // platform but no window active for the widgets: the soak does what the window
    // manager would.
    if (const QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return;
    QApplication::setActiveWindow(m_app->tableWindow());
    expect(QApplication::activeWindow() == m_app->tableWindow(), QStringLiteral("the table window never became active"));
}

void ViewerSoak::closeAbout()
{
    AboutWindow *about = m_app->aboutWindow();
    if (!about || !about->isVisible())
        return;
    m_typing.text.clear();
    parkPointer();
    m_log.add(QStringLiteral("close the About window"));
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_model.aboutShown = false;
    m_model.aboutVisible = false;
    m_model.aboutExists = false;
    focusBack();
}

void ViewerSoak::closeDescription()
{
    ViewerDescriptionWindow *description = m_app->descriptionWindow();
    if (!description || !description->isVisible())
        return;
    parkPointer();
    m_log.add(QStringLiteral("close the description window"));
    description->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_model.descriptionExists = false;
    m_model.descriptionVisible = false;
    m_model.descriptionUnloaded = true;
}

void ViewerSoak::activateDescription()
{
    ViewerDescriptionWindow *description = m_app->descriptionWindow();
    if (!description || !description->isVisible())
        return;
    parkPointer();
    m_log.add(QStringLiteral("click on the description window"));
    description->activateWindow();
    // The description window never keeps the focus: the table, or the About window while it is up, takes it.
    QWidget *owner = m_model.aboutShown && m_app->aboutWindow() ? static_cast<QWidget *>(m_app->aboutWindow())
                                                                 : m_app->tableWindow();
    expect(QTest::qWaitFor([&] { return QApplication::activeWindow() == owner; }, 2000),
           QStringLiteral("the description window kept the focus from %1").arg(owner->objectName()));
}

void ViewerSoak::exitAndStart()
{
    parkPointer();
    const bool viaMenu = m_random.chance(0.6);
    m_log.add(viaMenu ? QStringLiteral("Exit") : QStringLiteral("close the table window"));
    if (viaMenu)
        m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuControlsItems(3)"))->trigger();
    else
        m_app->tableWindow()->close();
    expect(m_app->ended() && m_desktop.ended(), QStringLiteral("Exit did not end the viewer"));
    expect(!m_app->tableWindow()->isVisible(), QStringLiteral("Exit left the table window open"));
    expect(m_desktop.messageTexts().isEmpty(), QStringLiteral("Exit asked something"));

    // The next start: DEFAULT.FJD good, bad or missing, and some command line.
    const QDir folder(m_folder);
    QFile::remove(folder.filePath(DefaultName));
    const int defaultKind = m_random.weighted({6, 1, 1, 2});
    if (defaultKind < 3) {
        const QString source = defaultKind == 0   ? m_random.pick(m_goodFiles)
                               : defaultKind == 1 ? QStringLiteral("bad-header.fjd")
                                                  : QStringLiteral("bad-format.fjd");
        QFile::copy(folder.filePath(source), folder.filePath(DefaultName));
    }
    static const QStringList Others{QStringLiteral("bad-header.fjd"), QStringLiteral("unreadable.fjd"),
                                    QStringLiteral("folder.fjd"), QStringLiteral("no such file.fjd")};
    const int lineKind = m_random.weighted({4, 4, 3});
    const QString commandLine = lineKind == 0 ? QString() : lineKind == 1 ? m_random.pick(m_goodFiles) : m_random.pick(Others);
    m_log.add(QStringLiteral("start with \"%1\", DEFAULT.FJD %2")
                  .arg(commandLine, defaultKind == 0 ? u"good" : defaultKind == 3 ? u"missing" : u"bad"));
    ++m_figures.restarts;
    start(commandLine);
}

namespace {

struct ZoomWay {
    ZoomCommand command;
    Qt::Key key;
    const char *item;
    const char16_t *name;
};

const ZoomWay ZoomWays[] = {{ZoomCommand::In, Qt::Key_Plus, "mnuZoomIn", u"Zoom In"},
                            {ZoomCommand::In, Qt::Key_Equal, "mnuZoomIn", u"Zoom In"},
                            {ZoomCommand::Out, Qt::Key_Minus, "mnuZoomOut", u"Zoom Out"},
                            {ZoomCommand::Actual, Qt::Key_0, "mnuActualSize", u"Actual Size"}};

}  // namespace

void ViewerSoak::zoom()
{
    m_typing.text.clear();  // another key or command: typing starts anew
    const ZoomWay &way = ZoomWays[m_random.weighted({4, 2, 3, 1})];
    const QString key = QKeySequence(Qt::CTRL | way.key).toString();
    if (m_model.presenting) {
        // The zoom belongs to the table window, which is away: the keys do nothing.
        m_log.add(QStringLiteral("%1 in the presentation").arg(key));
        QTest::keyClick(shownGrid(), way.key, Qt::ControlModifier);
        return;
    }
    CellGrid *grid = m_app->tableWindow()->grid();
    bool effective = true;
    switch (m_random.weighted({4, 3, way.command == ZoomCommand::Actual ? 0 : 2})) {
    case 0:
        // A shortcut of the table window. The keys go where the focus is: while the
        // About window is up it has them, and they do nothing there.
        m_log.add(QStringLiteral("%1 in the %2").arg(key, m_model.aboutShown ? u"About window" : u"table"));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : grid, way.key, Qt::ControlModifier);
        if (m_model.aboutShown)
            effective = false;
        break;
    case 1:
        parkPointer();
        m_log.add(QStringLiteral("Controls, %1").arg(way.name));
        m_app->tableWindow()->findChild<QAction *>(QLatin1StringView(way.item))->trigger();
        break;
    default: {
        // Ctrl with the wheel over the table, as the window system delivers it.
        const QPointF inside(m_random.below(grid->width()), m_random.below(grid->height()));
        const bool up = way.command == ZoomCommand::In;
        m_log.add(QStringLiteral("Ctrl+wheel %1 at %2,%3").arg(up ? u"up" : u"down").arg(inside.x()).arg(inside.y()));
        QWheelEvent wheel(inside, grid->mapToGlobal(inside), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(grid, &wheel);
        break;
    }
    }
    const int now = m_app->zoomPercent();
    if (!effective) {
        expect(now == m_model.zoom, QStringLiteral("%1 in the About window zoomed to %2%").arg(key).arg(now));
        return;
    }
    if (const std::optional<int> expected = zoomAfter(way.command)) {
        expect(now == *expected, QStringLiteral("%1 led to %2%, expected %3%").arg(way.name).arg(now).arg(*expected));
        if (now != *expected)
            return;
    } else {
        // Zoom In the first time at this step: one step up, or none where the table or
        // the description window would find no room. Once refused, always refused.
        const auto above = std::find_if(ZoomSteps.begin(), ZoomSteps.end(), [&](int step) { return step > m_model.zoom; });
        expect(now == m_model.zoom || now == *above,
               QStringLiteral("Zoom In from %1% led to %2%").arg(m_model.zoom).arg(now));
        if (now == m_model.zoom)
            m_model.zoomCeiling = now;
    }
    if (now != m_model.zoom) {
        ++m_figures.zooms;
        m_placesStale = false;  // both windows were placed for this table now
    } else if (way.command == ZoomCommand::In) {
        ++m_figures.zoomsRefused;
    }
    m_model.zoom = now;
}

void ViewerSoak::enterPresentation()
{
    m_typing.text.clear();  // another key or command: typing starts anew
    parkPointer();
    const bool viaMenu = m_random.chance(0.4);
    m_log.add(viaMenu ? QStringLiteral("Controls, Presentation") : QStringLiteral("F11 in the table"));
    m_beforePresentation.clear();
    for (QWidget *window : {static_cast<QWidget *>(m_app->tableWindow()),
                            static_cast<QWidget *>(m_app->descriptionWindow()), static_cast<QWidget *>(m_app->aboutWindow())})
        if (window)
            m_beforePresentation.emplace_back(window, stateOf(window));
    if (viaMenu)
        m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuPresentation"))->trigger();
    else
        QTest::keyClick(m_app->tableWindow()->grid(), Qt::Key_F11);
    // While the About window is up nothing but its Okay goes on.
    m_model.presenting = !m_model.aboutShown;
    if (PresentationWindow *presentation = m_app->presentationWindow())
        expect(QTest::qWaitForWindowActive(presentation, 2000), QStringLiteral("the presentation never became active"));
}

void ViewerSoak::leavePresentation()
{
    PresentationWindow *presentation = m_app->presentationWindow();
    if (!presentation)
        return;
    m_typing.text.clear();
    parkPointer();
    const int way = m_random.weighted({4, 3, 1});
    m_log.add(way == 0 ? QStringLiteral("Escape in the presentation")
              : way == 1 ? QStringLiteral("F11 in the presentation")
                         : QStringLiteral("close the presentation"));
    if (way == 2)
        presentation->close();
    else
        QTest::keyClick(presentation->grid(), way == 0 ? Qt::Key_Escape : Qt::Key_F11);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_model.presenting = false;
    ++m_figures.presentations;

    // Every window as it was.
    for (const auto &[window, before] : m_beforePresentation) {
        if (!window)
            continue;
        const WindowState now = stateOf(window);
        // The description window shown as its rules decided meanwhile; where it was
        // hidden, it comes back where the zoom puts it (the places check sees to that).
        if (window == m_app->descriptionWindow() && !(before.visible && now.visible))
            continue;
        expect(now == before,
               QStringLiteral("%1 came back %2,%3 %4x%5 %6, it was %7,%8 %9x%10 %11")
                   .arg(window->objectName())
                   .arg(now.geometry.x()).arg(now.geometry.y()).arg(now.geometry.width()).arg(now.geometry.height())
                   .arg(now.visible ? u"shown" : u"hidden")
                   .arg(before.geometry.x()).arg(before.geometry.y()).arg(before.geometry.width()).arg(before.geometry.height())
                   .arg(before.visible ? u"shown" : u"hidden"));
    }
    m_beforePresentation.clear();
    expect(QTest::qWaitForWindowActive(m_app->tableWindow(), 2000),
           QStringLiteral("the table window did not take the focus back from the presentation"));
}

void ViewerSoak::typeToFind()
{
    CellGrid *grid = shownGrid();
    Typing &typing = m_typing;
    // The keys go to the cells of the window in front, unless the About window has them.
    QWidget *focus = QApplication::focusWidget();
    if (!m_model.aboutShown)
        expect(focus == grid, QStringLiteral("typing would go to %1, not to the cells")
                                  .arg(focus ? focus->objectName() : QStringLiteral("nothing")));
    // The start of a symbol or of a name part, now and then something nothing starts with.
    const ElementRecord &record = m_model.document.record(m_random.between(1, CellCount));
    static const QStringList Other{QStringLiteral("q"), QStringLiteral("zz"), QStringLiteral("7"),
                                   QStringLiteral("é"), QStringLiteral("<"),  QStringLiteral("ä")};
    QString source;
    switch (m_random.weighted({6, 3, 1})) {
    case 0:
        source = record.symbol;
        break;
    case 1:
        source = m_random.pick(record.entry(1).split(u'/')).trimmed();
        break;
    default:
        source = m_random.pick(Other);
        break;
    }
    QString text;
    for (const QChar c : source) {
        if (!c.isPrint() || c.isSpace() || text.size() == 4)
            break;
        text += m_random.chance(0.3) ? (c.isUpper() ? c.toLower() : c.toUpper()) : c;
    }
    text = text.left(m_random.between(1, 4));
    if (text.isEmpty())
        text = QStringLiteral("x");

    if (m_model.aboutShown) {
        // Letters in the About window do nothing; the table's typing hears none of them.
        m_log.add(QStringLiteral("type \"%1\" in the About window").arg(text));
        for (const QChar c : text)
            typeKey(focus ? focus : m_app->aboutWindow(), c, m_clock += 100);
        return;
    }

    // Mostly after a pause that starts a new text, sometimes going on with the last.
    const qint64 pause = m_random.chance(0.85) ? (m_random.chance(0.1) ? TypeSearch::PauseMs : m_random.between(1000, 3000))
                                              : m_random.between(0, 999);
    m_clock += pause;
    for (int n = 0; n < text.size(); ++n) {
        if (n > 0)
            m_clock += m_random.between(0, 200);
        typeKey(grid, text.at(n), m_clock);
        if (typing.text.isEmpty() || m_clock - typing.last >= TypeSearch::PauseMs)
            typing.text.clear();
        typing.text += text.at(n);
        typing.last = m_clock;
        const int found = findByTyping(typing.text);
        ++m_figures.typed;
        if (found != 0) {
            ++m_figures.typedFinds;
            hover(found);
        }
    }
    m_log.add(QStringLiteral("type \"%1\" %2 after %3 ms: \"%4\" finds cell %5")
                  .arg(text, m_model.presenting ? u"in the presentation" : u"in the table")
                  .arg(pause)
                  .arg(typing.text)
                  .arg(findByTyping(typing.text)));
}

void ViewerSoak::typeKey(QWidget *target, QChar character, qint64 at)
{
    // As the window system delivers a key, with the moment it was typed.
    const Qt::KeyboardModifiers held = character.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    const int key = character.toUpper().unicode();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, held, QString(character));
        event.setTimestamp(quint64(at));
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(target, &event);
    }
}

}  // namespace fj::soak
