#include <QTranslator>

#include "myapplication.h"
#include "testenvironment.h"

class TestTranslation : public QObject
{
    Q_OBJECT

private slots:
    void englishOnOtherLanguages_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << QStringLiteral("en_US");
        QTest::newRow("German") << QStringLiteral("de_DE");
    }

    void englishOnOtherLanguages()
    {
        QFETCH(QString, locale);
        QTranslator toolkit;
        QTranslator own;
        QCOMPARE(MyApplication::installTranslation(toolkit, own, QLocale(locale)),
                 QStringLiteral("VeltoCad_EN"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Archivio"), QStringLiteral("File"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Esci"), QStringLiteral("Quit"));
    }

    void toolkitCatalogueOnItalian()
    {
        QTranslator toolkit;
        QTranslator own;
        QCOMPARE(MyApplication::installTranslation(toolkit, own, QLocale(QStringLiteral("it_IT"))),
                 QStringLiteral("qt_it_IT"));
        // Our texts stay Italian, the toolkit's own buttons speak Italian.
        QCOMPARE(QCoreApplication::translate("MainWindow", "Esci"), QStringLiteral("Esci"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
    }

    void everyTextHasItsEnglish()
    {
        // The catalogue must cover the interface: no entry left unfinished.
        QFile ts(QStringLiteral(VELTOCAD_SOURCE_DIR "/translations/VeltoCad_EN.ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        const QByteArray content = ts.readAll();
        QVERIFY(content.contains("<message>"));
        QVERIFY2(!content.contains("type=\"unfinished\""), "untranslated entries in VeltoCad_EN.ts");
    }
};

VELTOCAD_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
