// The room left for texts while typing: the counters against the bytes the writer
// stores, "over" exactly when a save fails, and a character the file cannot hold
// flagged in its box at once.

#include "editor_rig.h"

#include "toolbox_window.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QtEndian>

using namespace fj;
using namespace fj::test;

class RoomTest : public QObject {
    Q_OBJECT
private slots:
    void countersMatchTheWriter_data();
    void countersMatchTheWriter();
    void unstorableCharacterIsNamedInItsBox();
};

// The text bytes a record of the file holds: the counts in front of its texts.
// Element record: hidden, symbol tag, symbol, two colours, quick info, noInfo, the
// eight entries. Header: name, date, protection flag, password.
static int TextBytesInFile(const QByteArray &file, int record, bool header)
{
    const char *at = file.constData() + (record - 1) * 219;
    int offset = 0;
    int total = 0;
    const auto text = [&] {
        const int count = qFromLittleEndian<quint16>(at + offset);
        total += count;
        offset += 2 + count;
    };
    if (header) {
        text();
        text();
        offset += 2;
        text();
        return total;
    }
    offset += 4;  // hidden, tag
    text();
    offset += 8;  // colours
    text();
    offset += 2;  // noInfo
    for (int k = 0; k < 8; ++k)
        text();
    return total;
}

// The bytes used, from the whole line screen readers get.
static int Figure(QLabel *label)
{
    return QRegularExpression(QStringLiteral("(\\d+) of")).match(label->accessibleName()).captured(1).toInt();
}

void RoomTest::countersMatchTheWriter_data()
{
    QTest::addColumn<int>("symbol");     // characters typed into each box
    QTest::addColumn<int>("quickInfo");
    QTest::addColumn<int>("entries");    // into each of the eight entry boxes
    QTest::addColumn<int>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("element");    // the counters' figures
    QTest::addColumn<int>("header");

    // A typed password counts as the 96 characters of its digest.
    QTest::newRow("short texts") << 2 << 4 << 1 << 3 << "" << 14 << 3 + 4;
    QTest::newRow("element exactly full") << 5 << 20 << 20 << 3 << "" << 185 << 7;
    QTest::newRow("element one byte over") << 6 << 20 << 20 << 3 << "" << 186 << 7;
    QTest::newRow("password typed") << 1 << 1 << 1 << 3 << "pw" << 10 << 7 + 96;
    QTest::newRow("header exactly full") << 1 << 1 << 1 << 111 << "pw" << 10 << 211;
    QTest::newRow("header over") << 1 << 1 << 1 << 112 << "pw" << 10 << 212;
}

void RoomTest::countersMatchTheWriter()
{
    QFETCH(int, symbol);
    QFETCH(int, quickInfo);
    QFETCH(int, entries);
    QFETCH(int, name);
    QFETCH(QString, password);
    QFETCH(int, element);
    QFETCH(int, header);
    EditorRig rig;
    rig.replaceText(rig.box("txtSymbol"), QString(symbol, u's'));
    rig.replaceText(rig.box("txtQuickInfo"), QString(quickInfo, u'q'));
    for (int k = 1; k <= EntryCount; ++k)
        rig.typeEntry(k, QString(entries, u'e'));
    rig.replaceText(rig.box("txtName"), QString(name, u'n'));
    rig.replaceText(rig.box("txtDate"), QStringLiteral("2024"));
    if (!password.isEmpty()) {
        rig.clickCheck("chkProtected");
        rig.replaceText(rig.box("txtPassword"), password);
    }
    auto *elementRoom = qobject_cast<QLabel *>(rig.properties("lblElementRoom"));
    auto *headerRoom = qobject_cast<QLabel *>(rig.properties("lblHeaderRoom"));
    QVERIFY2(Figure(elementRoom) == element, qPrintable(elementRoom->text()));
    QCOMPARE(Figure(headerRoom), header);
    const bool over = element > 185 || header > 211;
    QCOMPARE(elementRoom->text().contains(QLatin1String("over")), element > 185);
    QCOMPARE(headerRoom->text().contains(QLatin1String("over")), header > 211);
    // What the line shows fits it.
    for (QLabel *room : {elementRoom, headerRoom})
        QVERIFY2(QFontMetrics(room->font()).horizontalAdvance(room->text()) <= room->contentsRect().width(),
                 qPrintable(room->text()));
    if (element > 185)
        QVERIFY2(elementRoom->text().contains(QString::number(element - 185)), qPrintable(elementRoom->text()));

    rig.desktop.answerFile(rig.path("room.fjd"));
    rig.runTask(Task::SaveFileAs);
    QFile file(rig.path("room.fjd"));
    QCOMPARE(file.exists(), !over);
    if (over) {
        const QString message = rig.desktop.messageTexts().value(0);
        QVERIFY2(message.contains(QString::number(element > 185 ? element : header)), qPrintable(message));
        if (element > 185)
            QVERIFY2(message.contains(QLatin1String("element 1 (ssssss)")), qPrintable(message));
        return;
    }
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(TextBytesInFile(bytes, 4, false), element);
    QCOMPARE(TextBytesInFile(bytes, 2, true), header);
}

void RoomTest::unstorableCharacterIsNamedInItsBox()
{
    EditorRig rig;
    QLineEdit *symbol = rig.box("txtSymbol");
    rig.replaceText(symbol, QStringLiteral("\u03A9m"));  // Greek capital omega: not in the code page
    QVERIFY2(symbol->toolTip().contains(QStringLiteral("\u201C\u03A9\u201D")), qPrintable(symbol->toolTip()));
    auto *elementRoom = qobject_cast<QLabel *>(rig.properties("lblElementRoom"));
    QCOMPARE(elementRoom->text(), QStringLiteral("\u201C\u03A9\u201D cannot be stored"));
    QVERIFY(rig.box("txtQuickInfo")->toolTip().isEmpty());
    // Mended, the box is plain again and the counter is back.
    rig.replaceText(symbol, QStringLiteral("Om"));
    QVERIFY(symbol->toolTip().isEmpty());
    QVERIFY(elementRoom->text().startsWith(QLatin1String("Element texts: ")));
}

QTEST_MAIN(RoomTest)
#include "room_test.moc"
