#include "platform_choice.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace fj {

namespace {

// The guard's state, for Qt's message handler, which is a plain function: set only
// while a guard stands, at the program's start, before any other thread runs.
struct HeldStart {
    QByteArray program;
    QByteArray tried;
    QtMessageHandler previous = nullptr;
    QList<std::pair<QtMsgType, QString>> held;
};
HeldStart *g_start = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        g_start->held.append({type, qFormatLogMessage(type, context, message)});
        return;
    }
    // Qt gives up here: no platform it was asked for could start. One line, and an
    // ordinary end instead of the abort that would follow.
    const bool display = message.contains(QLatin1String("platform plugin"));
    if (display)
        std::fprintf(stderr, "%s: no usable display: tried %s; start it in a desktop session or set DISPLAY or WAYLAND_DISPLAY\n",
                     g_start->program.constData(), g_start->tried.constData());
    else
        std::fprintf(stderr, "%s: %s\n", g_start->program.constData(), qPrintable(message.section(u'\n', 0, 0)));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

QString TriedDisplays(const QProcessEnvironment &environment, const QString &platform)
{
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    const QString wayland = environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    const QString x11 = display.isEmpty() ? QStringLiteral("X11 with no DISPLAY set") : QStringLiteral("X11 at DISPLAY=") + display;
    const QString onWayland = QStringLiteral("Wayland at WAYLAND_DISPLAY=") + wayland;
    const QString chosen = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    QStringList tried;
    for (const QString &name : (platform.isEmpty() ? chosen : platform).split(u';', Qt::SkipEmptyParts)) {
        const QString base = name.section(u':', 0, 0);
        tried.append(base == u"xcb" ? x11 : base.startsWith(QLatin1String("wayland")) ? onWayland : QStringLiteral("the platform ") + name);
    }
    if (tried.isEmpty()) {
        // Qt's own choice: Wayland in a Wayland session, else X11.
        const bool waylandSession = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
            || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
        tried.append(waylandSession ? onWayland : x11);
    }
    return tried.join(QStringLiteral(", then "));
}

DisplayStartGuard::DisplayStartGuard(const QString &program, const QString &tried)
{
    g_start = new HeldStart{program.toLocal8Bit(), tried.toLocal8Bit(), nullptr, {}};
    g_start->previous = qInstallMessageHandler(HoldMessage);
}

DisplayStartGuard::~DisplayStartGuard() { release(); }

void DisplayStartGuard::release()
{
    if (!g_start)
        return;
    qInstallMessageHandler(g_start->previous);
    HeldStart *start = g_start;
    g_start = nullptr;
    // As Qt prints them without a handler of the program's own.
    for (const auto &[type, text] : std::as_const(start->held))
        std::fprintf(stderr, "%s\n", qPrintable(text));
    delete start;
}

QString ChoosePlatform(const QProcessEnvironment &environment)
{
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return QString();
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
                         || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    const bool x11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    // A list: Qt tries X11 first and Wayland next, so a DISPLAY that names no X server
    // (left over from another session) still gives a program on Wayland.
    return wayland && x11 ? QStringLiteral("xcb;wayland") : QString();
}

PlatformArguments::PlatformArguments(int argc, char **argv, const QString &platform)
{
    for (int i = 0; i < argc; ++i) {
        m_texts.emplace_back(argv[i]);
        if (i == 0 && !platform.isEmpty()) {
            m_texts.emplace_back("-platform");
            m_texts.push_back(platform.toLocal8Bit());
        }
    }
    for (QByteArray &text : m_texts)
        m_pointers.push_back(text.data());
    m_argc = int(m_texts.size());
    m_pointers.push_back(nullptr);  // argv[argc] is null, as the system's
}

}  // namespace fj
