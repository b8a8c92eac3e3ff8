// The programs in the desktop's language: which catalogue a desktop gets, each program
// started under a German and an English environment, and every translated text
// measured against the control that shows it, in every language.

#include "about_window.h"
#include "description_window.h"
#include "toolbox_window.h"
#include "viewer_description_window.h"
#include "editor_rig.h"
#include "element_document.h"
#include "table/forms/element_file.h"
#include "program_language.h"
#include "program_style.h"
#include "properties_window.h"
#include "table_window.h"
#include "viewer_app.h"
#include "viewer_fixtures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

using namespace fj;
using namespace fj::test;

namespace {

// What a person sees of a caption with a mnemonic: "&Open..." reads "Open...".
QString Shown(QString text)
{
    // A doubled ampersand stands for a real one, so it is parked as \x01 before the single marks
    // go. "&Save && Exit" becomes "&Save \x01 Exit", then "Save \x01 Exit", then "Save & Exit"; in
    // another order both ampersands of the pair would be lost.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    return text.replace(u'\x01', u'&');
}

// Probe: the first lines a program shows, one a line: its menu titles (the editor's
// are its toolbox buttons), the description window's first caption and, for the
// viewer, a button of Qt's own message box.
QStringList ProbeLines(const QString &program)
{
    QStringList lines;
    if (program == u"viewer") {
        ViewerRig rig;
        PlaceFile(rig.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good, MakeDocument(QStringLiteral("DEF")));
        rig.start();
        for (QAction *title : rig.app().tableWindow()->menuBar()->actions())
            lines << Shown(title->text());
        // The description window's caption is read only after this move over cell 1.
        rig.app().CellMouseMove(1);
        lines << rig.app().descriptionWindow()->findChild<QLabel *>(QStringLiteral("lblDataTopic(1)"))->text();
        // Qt's own buttons, from Qt's catalogue.
        lines << Shown(QCoreApplication::translate("QPlatformTheme", "&Yes"));
    } else {
        EditorRig rig;
        // The buttons are read by index, so the expected lists in the test data must keep this
        // order: the button captions first, the description caption last.
        for (int i = 0; i < TaskCount; ++i)
            lines << Shown(rig.app().toolBox().findChild<QPushButton *>(QStringLiteral("cmdTasks(%1)").arg(i))->text());
        lines << rig.description(QStringLiteral("lblDataTopic(1)"))->property("text").toString();
    }
    return lines;
}

// Runs in the child process that programsStartInTheDesktopsLanguage starts, under the environment
// given to it. The translations go in before ProbeLines builds the windows, so that their texts
// are looked up with the catalogue in place.
int RunProbe(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallTranslations(app);  // as both programs' main() does
    // argv[2] exists here because main() comes this way only with exactly three arguments.
    const QStringList lines = ProbeLines(QString::fromLocal8Bit(argv[2]));
    // Written as UTF-8 whatever the locale, since the parent decodes it as UTF-8 and one of the
    // environments tried is the C locale.
    std::fputs(lines.join(u'\n').toUtf8().append('\n').constData(), stdout);
    return 0;
}

// A control whose text does not fit, for the report.
struct Overflow {
    QString where;
    QString text;
    // Pixels, like the room below: both are widths, except for a word-wrapped label, where both
    // are heights.
    int needed;
    int room;
};

// Asks the style how wide the contents of the button are, once the frame or the check mark has
// taken its share. A check box has another contents rectangle than a push button, so the two are
// told apart; any other button is measured as a push button.
int ButtonRoom(QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    // initFrom() copies the widget's size, font and state but not its text.
    option.text = button->text();
    const bool check = qobject_cast<QCheckBox *>(button) != nullptr;
    return button->style()
        ->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button)
        .width();
}

double Luminance(const QColor &color)
{
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

double Contrast(const QColor &a, const QColor &b)
{
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The information texts of a window (its labels and read-only boxes) against what
// they are drawn on: at least 4.5:1. Appended as an overflow of the contrast, in
// hundredths.
void MeasureContrast(QWidget *window, QList<Overflow> &overflows)
{
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window) || widget->objectName().isEmpty())
            continue;
        // As drawn in an active window and in an inactive one (the description
        // windows mostly are).
        for (const QPalette::ColorGroup shown : {QPalette::Active, QPalette::Inactive}) {
        const QPalette::ColorGroup group = widget->isEnabled() ? shown : QPalette::Disabled;
        const QPalette &palette = widget->palette();
        QColor text;
        QColor back;
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty()) {
            text = palette.color(group, label->foregroundRole());
            QWidget *under = label->autoFillBackground() ? label : label->parentWidget();
            back = under->palette().color(group, under->backgroundRole());
        } else if (auto *box = qobject_cast<QPlainTextEdit *>(widget); box && box->isReadOnly()) {
            text = box->viewport()->palette().color(group, QPalette::Text);
            back = box->viewport()->palette().color(group, box->viewport()->backgroundRole());
        } else if (auto *line = qobject_cast<QLineEdit *>(widget); line && line->isReadOnly()) {
            text = palette.color(group, QPalette::Text);
            back = palette.color(group, QPalette::Base);
        } else {
            continue;
        }
        if (const double ratio = Contrast(text, back); ratio < 4.5)
            overflows.append({window->objectName() + u'.' + widget->objectName() + QStringLiteral(" contrast"),
                              text.name() + QStringLiteral(" on ") + back.name(), int(ratio * 100), 450});
        }
    }
}

// Every fixed control of the window and its children that shows a text: labels,
// buttons, check boxes and frame titles.
void MeasureWindow(QWidget *window, QList<Overflow> &overflows)
{
    MeasureContrast(window, overflows);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        const QFontMetrics metrics(widget->font());
        const QString where = window->objectName() + u'.' + widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty() || label->objectName().isEmpty())
                continue;
            QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                        -label->margin());
            // Only what lies inside the window shows: the viewer's topic labels start
            // left of it.
            if (QWidget *parent = label->parentWidget())
                room &= QRect(label->mapFrom(parent, QPoint(0, 0)), parent->size());
            if (label->wordWrap()) {
                const int height = metrics.boundingRect(room, Qt::TextWordWrap, label->text()).height();
                if (height > room.height())
                    overflows.append({where, label->text(), height, room.height()});
            } else if (const int width = metrics.horizontalAdvance(Shown(label->text())); width > room.width()) {
                overflows.append({where, label->text(), width, room.width()});
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            const int width = metrics.horizontalAdvance(Shown(button->text()));
            if (!button->text().isEmpty() && width > ButtonRoom(button))
                overflows.append({where, button->text(), width, ButtonRoom(button)});
        } else if (auto *frame = qobject_cast<QGroupBox *>(widget)) {
            // The title sits in the frame's line, with a little room at either end.
            const int width = metrics.horizontalAdvance(Shown(frame->title())) + 2 * metrics.averageCharWidth();
            if (width > frame->width())
                overflows.append({where, frame->title(), width, frame->width()});
        } else if (auto *edit = qobject_cast<QPlainTextEdit *>(widget);
                   edit && edit->isReadOnly() && edit->viewport()->height() < 2 * metrics.lineSpacing()) {
            // A read-only box of one line (the editor's by-line) would wrap what is wider.
            const int room = edit->viewport()->width() - 2 * int(std::ceil(edit->document()->documentMargin()));
            for (const QString &line : edit->toPlainText().split(u'\n'))
                if (const int width = metrics.horizontalAdvance(line); width > room)
                    overflows.append({where, line, width, room});
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            if (bar->sizeHint().width() > window->width())
                overflows.append({where, QStringLiteral("menu bar"), bar->sizeHint().width(), window->width()});
        }
    }
}

// The longest lines the editor's room labels show, as the window writes them: a few
// bytes over, as typing shows it, and a character that cannot be stored, as wide as
// "W", in a text box and in the password box. The whole line is the label's
// accessible name (the label itself may show a shorter one where the whole is too long).
void MeasureRoomLines(PropertiesWindow &window, QList<Overflow> &overflows)
{
    const auto measure = [&] {
        for (const char *name : {"lblElementRoom", "lblHeaderRoom"}) {
            auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
            const QString line = label->accessibleName();
            if (line.isEmpty())
                overflows.append({window.objectName() + u'.' + label->objectName(), QStringLiteral("(no line)"), 0, 0});
            const int needed = QFontMetrics(label->font()).horizontalAdvance(line);
            if (needed > label->contentsRect().width())
                overflows.append({window.objectName() + u'.' + label->objectName(), line, needed,
                                  label->contentsRect().width()});
        }
    };
    window.showRoom({ElementTextBytes + 9, ElementTextBytes}, {HeaderTextBytes + 9, HeaderTextBytes});
    measure();
    const QString unstorable = QStringLiteral("\u0174");  // Ŵ: no character of code page 1252
    window.findChild<QLineEdit *>(QStringLiteral("txtSymbol"))->setText(unstorable);
    window.findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(unstorable);
    window.showRoom({1, ElementTextBytes}, {1, HeaderTextBytes});
    measure();
}

}  // namespace

// QTest runs each slot ending in _data first and then the slot of the same name once for each row
// it made. The class is declared in a .cpp file, so the .moc include at the end is needed for
// Q_OBJECT.
class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueForTheDesktop_data();
    void catalogueForTheDesktop();
    void programsStartInTheDesktopsLanguage_data();
    void programsStartInTheDesktopsLanguage();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
};

void LanguageTest::catalogueForTheDesktop_data()
{
    // The column names and types must match the QFETCH lines of the test, which look them up by
    // name at run time.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("catalogue");
    // Splits at spaces and drops empty parts; the order is the order of preference.
    const auto list = [](const char *text) { return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts); };
    QTest::newRow("German") << list("de-DE de") << "de_DE.UTF-8" << "de";
    QTest::newRow("Swiss German") << list("de-CH") << "de_CH.UTF-8" << "de";
    QTest::newRow("Brazil") << list("pt-BR") << "pt_BR.UTF-8" << "pt_BR";
    // There is no catalogue for pt-PT itself, so the one for the same language is taken.
    QTest::newRow("Portugal reads Brazilian") << list("pt-PT") << "pt_PT.UTF-8" << "pt_BR";
    QTest::newRow("Spanish of Mexico") << list("es-MX") << "es_MX.UTF-8" << "es";
    // Dutch has no catalogue, so the search goes on to French and ends there; Italian is not
    // reached.
    QTest::newRow("first with a catalogue") << list("nl-NL fr-FR it") << "nl_NL.UTF-8" << "fr";
    // English needs no catalogue but still counts as a match: the search ends at en-GB with an
    // empty name, and German after it is not taken.
    QTest::newRow("English before it wins") << list("en-GB de-DE") << "en_GB.UTF-8" << "";
    QTest::newRow("none of ours") << list("ja-JP nl") << "ja_JP.UTF-8" << "";
    // The next three rows have a language with a catalogue, and the messages locale overrules it.
    QTest::newRow("C locale stays English") << list("de") << "C" << "";
    QTest::newRow("C.UTF-8 stays English") << list("fr") << "C.UTF-8" << "";
    QTest::newRow("POSIX stays English") << list("it") << "POSIX" << "";
    // An empty messages locale is not taken for C: the language list decides.
    QTest::newRow("no messages locale") << list("it-IT") << "" << "it";
}

void LanguageTest::catalogueForTheDesktop()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, messages);
    QFETCH(QString, catalogue);
    // An empty catalogue name means that the texts stay in English, the language of the sources.
    QCOMPARE(ChooseCatalogue(uiLanguages, messages), catalogue);
}

void LanguageTest::programsStartInTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("lines");
    const QStringList viewerGerman{QStringLiteral("Steuerung"), QStringLiteral("Über"), QStringLiteral("Hilfe"),
                                   QStringLiteral("Ordnungszahl / Name :"), QStringLiteral("Ja")};
    const QStringList viewerEnglish{QStringLiteral("Controls"), QStringLiteral("About"), QStringLiteral("Help"),
                                    QStringLiteral("Atomic Number / Name :"), QStringLiteral("Yes")};
    const QStringList editorGerman{QStringLiteral("Neu"),         QStringLiteral("Öffnen"),  QStringLiteral("Speichern"),
                                   QStringLiteral("Speichern unter"), QStringLiteral("Alle zeigen"), QStringLiteral("Beenden"),
                                   QStringLiteral("Ordnungszahl / Name :")};
    const QStringList editorEnglish{QStringLiteral("New File"), QStringLiteral("Open File"), QStringLiteral("Save File"),
                                    QStringLiteral("Save File As"), QStringLiteral("View All"), QStringLiteral("Exit"),
                                    QStringLiteral("Atomic Number / Name :")};
    QTest::newRow("viewer, German") << "viewer" << "de" << "de_DE.UTF-8" << viewerGerman;
    QTest::newRow("viewer, C") << "viewer" << "" << "C" << viewerEnglish;
    QTest::newRow("viewer, C beats LANGUAGE") << "viewer" << "de" << "C" << viewerEnglish;
    QTest::newRow("editor, German") << "editor" << "de" << "de_DE.UTF-8" << editorGerman;
    QTest::newRow("editor, C") << "editor" << "" << "C" << editorEnglish;
}

void LanguageTest::programsStartInTheDesktopsLanguage()
{
    QFETCH(QString, program);
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QStringList, lines);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL goes before LC_MESSAGES, and that before LANG, so a value left over from the tester's
    // own desktop would overrule the row's.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    if (!language.isEmpty())
        environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("LANG"), lang);
    // The offscreen platform lets the child open its windows without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess probe;
    probe.setProcessEnvironment(environment);
    // The test starts its own executable again; main() sees --probe and prints the lines instead
    // of running tests. A fresh process is needed because the environment has to be in place from
    // the start.
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), program});
    // False after a minute without an end, and also when the child did not start.
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    // Skipping empty parts drops the one after the last newline. A caption that came out empty
    // vanishes as well, and the shorter list then fails the comparison.
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), lines);
}

void LanguageTest::everyTextFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    // The empty name loads no catalogue, so the English source texts are measured.
    QTest::newRow("English") << QString();
    for (const QString &language : CatalogueLanguages())
        QTest::newRow(language.toLatin1().constData()) << language;
}

void LanguageTest::everyTextFitsItsControl()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    if (!language.isEmpty()) {
        QVERIFY(catalogue.load(QStringLiteral(":/i18n/forjeta_") + language));
        QCoreApplication::installTranslator(&catalogue);
    }
    QList<Overflow> overflows;
    {
        ViewerRig viewer;
        PlaceFile(viewer.inProgramFolder(QStringLiteral("DEFAULT.FJD")), FileKind::Good,
                  MakeDocument(QStringLiteral("DEF")));
        QVERIFY(viewer.start());
        viewer.app().CellMouseMove(1);
        viewer.app().ShowAbout();
        for (QWidget *window : {static_cast<QWidget *>(viewer.app().tableWindow()),
                                static_cast<QWidget *>(viewer.app().descriptionWindow()),
                                static_cast<QWidget *>(viewer.app().aboutWindow())})
            MeasureWindow(window, overflows);
    }
    {
        EditorRig editor;
        QVERIFY(editor.started());
        editor.clickCell(CellCount);  // the longest element number in the caption
        EditorApp &app = editor.app();
        for (QWidget *window : {static_cast<QWidget *>(&app.tableWindow()), static_cast<QWidget *>(&app.propertiesWindow()),
                                static_cast<QWidget *>(&app.descriptionWindow()), static_cast<QWidget *>(&app.toolBox())})
            MeasureWindow(window, overflows);
        MeasureRoomLines(app.propertiesWindow(), overflows);
    }
    // The texts the tables bring: the sample in this language, every element's
    // entries and the by-line, in the viewer and in the editor.
    const QString sample = QDir(QStringLiteral(FJ_SAMPLE_FOLDER)).filePath(SampleFileName(language));
    {
        ViewerRig viewer;
        QVERIFY(QFile::copy(sample, viewer.inProgramFolder(QStringLiteral("DEFAULT.FJD"))));
        QVERIFY(viewer.start());
        QVERIFY(viewer.desktop.messageTexts().isEmpty());
        for (int i = 1; i <= CellCount; ++i) {
            viewer.app().CellMouseMove(i);
            if (viewer.app().currentIndex() == i && viewer.app().descriptionWindow()->isVisible())
                MeasureWindow(viewer.app().descriptionWindow(), overflows);
        }
    }
    {
        EditorRig editor;
        QVERIFY(editor.started());
        editor.app().OpenGivenFile(sample, QDir::currentPath());
        for (int i = 1; i <= CellCount; ++i) {
            editor.clickCell(i);
            MeasureWindow(&editor.app().descriptionWindow(), overflows);
        }
    }
    // One line for each text that does not fit, wherever it does not.
    std::sort(overflows.begin(), overflows.end(), [](const Overflow &a, const Overflow &b) {
        return std::tie(a.where, a.text) < std::tie(b.where, b.text);
    });
    overflows.erase(std::unique(overflows.begin(), overflows.end(),
                                [](const Overflow &a, const Overflow &b) { return a.where == b.where && a.text == b.text; }),
                    overflows.end());
    QCoreApplication::removeTranslator(&catalogue);
    for (const Overflow &overflow : overflows)
        qWarning().noquote() << overflow.where << QStringLiteral("\"%1\"").arg(overflow.text) << overflow.needed
                             << QStringLiteral("px in") << overflow.room;
    QCOMPARE(overflows.size(), 0);
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--probe") == 0)
        return RunProbe(argc, argv);
    QApplication app(argc, argv);
    // A style asked for that is not installed leaves Fusion, which the plain run tests already.
    if (const QString asked = qEnvironmentVariable("QT_STYLE_OVERRIDE");
        !asked.isEmpty() && QApplication::style()->name().compare(asked, Qt::CaseInsensitive) != 0) {
        qCritical("The style %s did not load (is its package installed?)", qPrintable(asked));
        return 1;
    }
    KeepLaidOutStyle(app);  // as the programs do, whatever style the desktop set
    // Run for a dark desktop: a light palette here would test the light case twice.
    if (qEnvironmentVariableIntValue("FJ_EXPECT_DARK_PALETTE") == 1) {
        const QPalette palette = QApplication::palette();
        if (palette.color(QPalette::Window).lightness() >= palette.color(QPalette::WindowText).lightness()) {
            qCritical("The desktop's palette is not dark (window %s, text %s): its theme did not load",
                      qPrintable(palette.color(QPalette::Window).name()), qPrintable(palette.color(QPalette::WindowText).name()));
            return 1;
        }
    }
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "language_test.moc"
