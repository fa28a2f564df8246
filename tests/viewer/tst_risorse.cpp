// Every resource Fandrel's sources and forms name is in the program and
// reads as an image.
#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QtTest>

#include "viewer/mainwindow.h"

class TestRisorse : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Naming a class of the window's library keeps it, and the
        // resources it registers, linked in.
        QCOMPARE(MainWindow::staticMetaObject.className(), "MainWindow");
    }

    void everyNamedResourceLoads_data()
    {
        QTest::addColumn<QString>("path");
        const QRegularExpression path(QStringLiteral("(?<![A-Za-z0-9_:]):/[A-Za-z0-9_./-]+"));
        QDirIterator it(QStringLiteral(FANDREL_SOURCE_DIR), {"*.cpp", "*.h", "*.ui"}, QDir::Files);
        QStringList found;
        while (it.hasNext()) {
            QFile source(it.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            auto match = path.globalMatch(QString::fromUtf8(source.readAll()));
            while (match.hasNext())
                found << match.next().captured(0);
        }
        found.removeDuplicates();
        QVERIFY2(found.size() >= 4, "the arrows' images were not found in the sources");
        for (const QString& f : qAsConst(found))
            QTest::newRow(qPrintable(f)) << f;
    }

    void everyNamedResourceLoads()
    {
        QFETCH(QString, path);
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(32, 32));
    }
};

QTEST_MAIN(TestRisorse)
#include "tst_risorse.moc"
