// Without the cryptography library (a stand-in without its functions comes first on
// the library path), every password operation tells the user that the library could
// not be loaded, naming it, instead of blaming the password, the file or the system's
// random numbers; nothing is opened or saved. With FJ_CRYPTO_STANDIN=failing the
// stand-in loads but its random source fails, and every new digest says so.

#include "editor_rig.h"

#include "password.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace fj;
using namespace fj::test;

class NoCryptoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void messagesNameTheLibrary_data();
    void messagesNameTheLibrary();
};

static bool RandomSourceFails()
{
    return qEnvironmentVariable("FJ_CRYPTO_STANDIN") == QLatin1String("failing");
}

void NoCryptoTest::initTestCase()
{
    QVERIFY2(CryptoAvailable() == RandomSourceFails(), "the stand-in of the cryptography library was not found first");
}

void NoCryptoTest::messagesNameTheLibrary_data()
{
    QTest::addColumn<QString>("what");
    if (!RandomSourceFails())
        QTest::newRow("opening a protected file") << "protected";
    QTest::newRow("opening a file with a password in the clear") << "clear";
    QTest::newRow("saving with a new password") << "set";
}

void NoCryptoTest::messagesNameTheLibrary()
{
    QFETCH(QString, what);
    EditorRig rig;
    const QString path = rig.path(QStringLiteral("t.fjd"));
    const ElementDocument before = rig.document();
    if (what == QLatin1String("set")) {
        rig.clickCheck(QStringLiteral("chkProtected"));
        rig.replaceText(rig.box(QStringLiteral("txtPassword")), QStringLiteral("secret"));
        rig.desktop.answerFile(path);
        rig.runTask(Task::SaveFileAs);
        QVERIFY(!QFile::exists(path));
        QVERIFY(rig.app().hasChanges());
    } else {
        QVERIFY(PlaceTable(path, QStringLiteral("Pw"),
                           what == QLatin1String("protected") ? QString(PasswordDigestLength, u'a')
                                                              : QStringLiteral("secret"),
                           what == QLatin1String("protected") ? FlagYes : FlagNo));
        rig.desktop.answerFile(path);
        rig.runTask(Task::OpenFile);
        QCOMPARE(rig.document(), before);
        QVERIFY(!rig.app().fileState().hasFileName);
    }
    const QStringList texts = rig.desktop.messageTexts();
    QCOMPARE(texts.size(), 1);
    if (RandomSourceFails()) {
        QVERIFY2(texts[0].contains(QStringLiteral("the system gave no secure random numbers. Please try again.")),
                 qPrintable(texts[0]));
        return;
    }
    QVERIFY2(texts[0].contains(QStringLiteral("the cryptography library libcrypto.so.3")), qPrintable(texts[0]));
    QVERIFY2(texts[0].contains(QStringLiteral("could not be loaded")), qPrintable(texts[0]));
}

QTEST_MAIN(NoCryptoTest)
#include "no_crypto_test.moc"
