/*
 * Checks the English catalogue both as installed at run time and as the .ts source on disk. The
 * first two tests pass a pair of translators and a locale to MyApplication::installTranslation,
 * compare the catalogue name it returns, then look texts up through QCoreApplication::translate.
 * The other two read VeltoCad_EN.ts under VELTOCAD_SOURCE_DIR, one as raw bytes and one as XML.
 * The source texts are Italian, so English stands in for the other languages.
 */
#include <QTranslator>
#include <QXmlStreamReader>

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
        // A QTranslator leaves the application when it is destroyed, so local ones carry no
        // catalogue into the next row.
        QTranslator toolkit;
        QTranslator own;
        QCOMPARE(MyApplication::installTranslation(toolkit, own, QLocale(locale)),
                 QStringLiteral("VeltoCad_EN"));
        // translate() hands back the source text when it finds no entry, so a missing catalogue
        // would show here as "Archivio".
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
        // A file without entries would pass the next check too.
        QVERIFY(content.contains("<message>"));
        QVERIFY2(!content.contains("type=\"unfinished\""), "untranslated entries in VeltoCad_EN.ts");
    }

    void oneEnglishForEachText()
    {
        // A text of one context has one entry: of two the catalogue's
        // compiler keeps one, whichever.
        QFile ts(QStringLiteral(VELTOCAD_SOURCE_DIR "/translations/VeltoCad_EN.ts"));
        QVERIFY(ts.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&ts);
        QString context, source, comment;
        QHash<QString, QString> seen;
        QStringList twice;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            // A context name holds for the messages after it. A comment is optional, so it is
            // cleared at each message, or the last one would slip into the next key.
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                comment.clear();
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("comment"))
                comment = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                // "Esci" of MainWindow without a comment gives "MainWindow|Esci|".
                const QString key = context + QLatin1Char('|') + source + QLatin1Char('|') + comment;
                // Plural forms are child elements, which the default mode reports as an error.
                const QString english = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (seen.contains(key))
                    twice << QStringLiteral("%1: %2 / %3").arg(key, seen.value(key), english);
                seen.insert(key, english);
            }
        }
        // atEnd() is true after a parse error as well, so a broken file would otherwise pass as
        // one without duplicates.
        QVERIFY(!xml.hasError());
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
    }
};

VELTOCAD_TEST_MAIN(TestTranslation)
#include "tst_translation.moc"
