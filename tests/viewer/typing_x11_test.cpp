// Finding a cell by typing, with real key events from the X server: xdotool types
// with no delay right after a start, a menu, the About window, F11 or Escape, and
// every word must land on its cell. Runs on an X display (tests/viewer/typing_x11.sh
// brings up a virtual screen); FJ_TYPING_TRIES sets the tries of each kind (50).

#include "about_window.h"
#include "menu_bar_style.h"
#include "presentation_window.h"
#include "qt_desktop.h"
#include "system_services.h"
#include "table_window.h"
#include "viewer_app.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace fj;

namespace {

// Words and the cell caption each must find in the sample: by symbol, by name, and
// ones whose first letter alone finds another cell.
struct Word {
    const char *typed;
    const char *symbol;
};
constexpr Word Words[] = {{"iron", "Fe"}, {"ba", "Ba"}, {"cl", "Cl"}, {"gold", "Au"}, {"sn", "Sn"}};

int Tries()
{
    return qEnvironmentVariableIntValue("FJ_TYPING_TRIES") > 0 ? qEnvironmentVariableIntValue("FJ_TYPING_TRIES")
                                                                : 50;
}

// Runs xdotool with these arguments, the event loop turning meanwhile.
bool Xdotool(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000))
        return false;
    while (xdotool.state() != QProcess::NotRunning)
        QTest::qWait(1);
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

QStringList TypeWord(const char *word)
{
    return {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("0"), QString::fromLatin1(word)};
}

QString CurrentSymbol(ViewerApp &app)
{
    return app.currentIndex() ? app.document().record(app.currentIndex()).symbol : QString();
}

}  // namespace

class TypingX11Test : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fromAFreshStart();
    void afterEachAction_data();
    void afterEachAction();

private:
    std::unique_ptr<ViewerApp> startViewer();
    QtDesktop m_desktop;
};

void TypingX11Test::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    SetUpViewerApplication();
    // The pointer off every cell, also of the presentation on the whole screen: a cell
    // it comes to lie over when a window appears is shown as well.
    QVERIFY(Xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("1079")}));
}

std::unique_ptr<ViewerApp> TypingX11Test::startViewer()
{
    auto app = std::make_unique<ViewerApp>(m_desktop, StartFolders{QStringLiteral(FJ_VIEWER_FOLDER), QDir::tempPath()},
                                           QString());
    if (!app->start())
        return nullptr;
    if (!QTest::qWaitForWindowActive(app->tableWindow()))
        return nullptr;
    return app;
}

void TypingX11Test::fromAFreshStart()
{
    for (int n = 0; n < Tries(); ++n) {
        std::unique_ptr<ViewerApp> app = startViewer();
        QVERIFY(app);
        const Word &word = Words[n % std::size(Words)];
        // Typed at once, while the windows may still be settling.
        QVERIFY(Xdotool(TypeWord(word.typed)));
        QTRY_COMPARE_WITH_TIMEOUT(CurrentSymbol(*app), QString::fromLatin1(word.symbol), 3000);
        app.reset();
    }
}

void TypingX11Test::afterEachAction_data()
{
    // Keys given to xdotool first, the window that then comes up (waited for, as a
    // user waits to see it), and the keys given in the same run as the word.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("action");
    const QStringList none;
    QTest::newRow("Escape") << none << QString() << QStringList{"key", "Escape"};
    QTest::newRow("a menu opened and closed") << none << QString()
                                              << QStringList{"key", "alt+c", "key", "Escape", "key", "Escape"};
    QTest::newRow("About, closed with Escape") << QStringList{"key", "alt+a"} << "about" << QStringList{"key", "Escape"};
    QTest::newRow("F11 into the presentation") << none << QString() << QStringList{"key", "F11"};
    QTest::newRow("F11 and Escape back") << QStringList{"key", "F11"} << "presentation" << QStringList{"key", "Escape"};
}

void TypingX11Test::afterEachAction()
{
    QFETCH(QStringList, first);
    QFETCH(QString, shown);
    QFETCH(QStringList, action);
    std::unique_ptr<ViewerApp> app = startViewer();
    QVERIFY(app);
    for (int n = 0; n < Tries(); ++n) {
        if (!first.isEmpty()) {
            QVERIFY(Xdotool(first));
            if (shown == u"about")
                QTRY_VERIFY(app->aboutWindow() && app->aboutWindow()->isActiveWindow());
            else
                QTRY_VERIFY2(app->presentationWindow() && app->presentationWindow()->isActiveWindow(),
                             qPrintable(QStringLiteral("try %1: the active window is %2, the table %3").arg(n).arg(
                                 QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                              : "none").arg(app->tableWindow()->isVisible())));
        }
        const Word &word = Words[n % std::size(Words)];
        QVERIFY(Xdotool(action + TypeWord(word.typed)));
        QTRY_COMPARE_WITH_TIMEOUT(CurrentSymbol(*app), QString::fromLatin1(word.symbol), 3000);
        // Out of the presentation for the next try, and at the table again.
        if (QPointer<PresentationWindow> presentation = app->presentationWindow()) {
            QVERIFY(Xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
            QTRY_VERIFY(!presentation);  // gone once the table has the focus
            // The next F11 a moment later, as a person's: right after the table is
            // reported active the window manager may still be moving the keyboard there.
            QTest::qWait(150);
        }
        QTRY_VERIFY(!app->aboutWindow() || !app->aboutWindow()->isVisible());
        QTRY_VERIFY2(QApplication::activeWindow() == app->tableWindow(),
                     qPrintable(QStringLiteral("try %1: the active window is %2").arg(n).arg(
                         QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                                      : "none")));
    }
}

QTEST_MAIN(TypingX11Test)
#include "typing_x11_test.moc"
