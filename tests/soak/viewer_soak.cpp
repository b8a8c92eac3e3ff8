// The viewer soak's files and its actions: pointer moves and keys over the table,
// Open..., the About window, the description window, and Exit with a new start.

#include "viewer_soak.h"

#include "about_window.h"
#include "cell_grid.h"
#include "cell_navigation.h"
#include "viewer_description_window.h"
#include "element_file.h"
#include "system_services.h"
#include "table_window.h"
#include "viewer_fixtures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace fj::soak {

namespace {

const QString DefaultName = QStringLiteral("DEFAULT.FJD");

// A table whose cells are hidden, shown, with and without information at random, so
// that the pointer meets every rule of the description window.
ElementDocument RandomTable(Random &random, const QString &tag)
{
    ElementDocument document = test::MakeDocument(tag);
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
    switch (m_random.weighted({60, 8, 8, 4, 4, 2, 3, 2, 2, 8})) {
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

int ViewerSoak::cellAt(const QPoint &point) const
{
    // Neighbouring cells share their border line; the one made later lies on top.
    TableWindow *table = m_app->tableWindow();
    for (int i = CellCount; i >= 1; --i)
        if (table->cell(i)->geometry().contains(point) && m_model.document.record(i).hidden != FlagYes)
            return i;
    return 0;
}

void ViewerSoak::movePointer(const QPoint &point)
{
    // The pointer enters the table window itself, wherever other windows lie on the
    // screen, as it does on a desktop where the table is in front.
    TableWindow *table = m_app->tableWindow();
    QTest::mouseMove(table->windowHandle(), table->clientArea()->mapTo(table, point));
}

void ViewerSoak::pointAtCell()
{
    const int i = m_random.between(1, CellCount);
    TableWindow *table = m_app->tableWindow();
    const QRect cell = table->cell(i)->geometry();
    const QPoint point = cell.topLeft() + QPoint(m_random.below(cell.width()), m_random.below(cell.height()));
    const int under = cellAt(point);
    m_log.add(QStringLiteral("point at cell %1%2").arg(i).arg(under == i ? QString() : QStringLiteral(" (reaching cell %1)").arg(under)));
    movePointer(point);
    hover(under);
}

void ViewerSoak::pointAnywhere()
{
    TableWindow *table = m_app->tableWindow();
    const QPoint point(m_random.below(table->clientArea()->width()), m_random.below(table->clientArea()->height()));
    const int found = cellAt(point);
    m_log.add(QStringLiteral("point at %1,%2 (cell %3)").arg(point.x()).arg(point.y()).arg(found));
    movePointer(point);
    hover(found);
}

void ViewerSoak::pressKey()
{
    // The keys move among the shown cells as the pointer does, from the current one.
    static const std::pair<Qt::Key, GridMove> Moves[] = {{Qt::Key_Left, GridMove::Left}, {Qt::Key_Right, GridMove::Right},
                                                         {Qt::Key_Up, GridMove::Up},     {Qt::Key_Down, GridMove::Down},
                                                         {Qt::Key_Home, GridMove::First}, {Qt::Key_End, GridMove::Last}};
    auto *grid = qobject_cast<CellGrid *>(m_app->tableWindow()->clientArea());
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
    TableWindow *table = m_app->tableWindow();
    const QRect area = table->clientArea()->rect();
    for (int y = area.bottom(); y > 0; y -= 3) {
        for (int x = area.right(); x > 0; x -= 7) {
            bool covered = false;
            for (int i = 1; i <= CellCount && !covered; ++i)
                covered = table->cell(i)->geometry().contains(QPoint(x, y));
            if (!covered) {
                movePointer(QPoint(x, y));
                return;
            }
        }
    }
}

void ViewerSoak::openFile()
{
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
    parkPointer();
    m_log.add(QStringLiteral("About"));
    m_app->tableWindow()->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    m_model.aboutExists = true;
    m_model.aboutVisible = true;
    m_model.aboutShown = true;
}

void ViewerSoak::okayAbout()
{
    AboutWindow *about = m_app->aboutWindow();
    if (!about || !about->isVisible())
        return;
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
}

void ViewerSoak::closeAbout()
{
    AboutWindow *about = m_app->aboutWindow();
    if (!about || !about->isVisible())
        return;
    parkPointer();
    m_log.add(QStringLiteral("close the About window"));
    about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_model.aboutShown = false;
    m_model.aboutVisible = false;
    m_model.aboutExists = false;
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

}  // namespace fj::soak
