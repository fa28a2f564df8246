#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>

#include "mainwindow.h"
#include "testenvironment.h"

namespace {

// Every resource path our sources name (":/..."), with the first file that
// names it. The form names its icons the same way.
QMap<QString, QString> namedResources()
{
    const QDir root(QStringLiteral(VELTOCAD_SOURCE_DIR));
    const QRegularExpression path(QStringLiteral("(?<![A-Za-z0-9_:]):/[A-Za-z0-9_./%-]+"));
    QMap<QString, QString> found;
    QDirIterator it(root.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = root.relativeFilePath(file);
        // Build trees and the tests' own fixtures are not the program, nor
        // are Fandrel and Updater, whose resources their own tests check.
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/"))
            || relative.startsWith(QLatin1String("viewer/")) || relative.startsWith(QLatin1String("updater/"))
            || relative.startsWith(QLatin1Char('.')))
            continue;
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        auto match = path.globalMatch(text);
        while (match.hasNext()) {
            const QString name = match.next().captured(0);
            if (!found.contains(name))
                found.insert(name, relative);
        }
    }
    return found;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The resources live in the program's library; naming one of its
        // classes keeps it linked in, which registers them.
        QCOMPARE(MainWindow::staticMetaObject.className(), "MainWindow");
    }

    void everyNamedResourceLoads_data()
    {
        QTest::addColumn<QString>("path");
        const QMap<QString, QString> named = namedResources();
        QVERIFY2(named.size() > 100, "the sources were not found");
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            QTest::addRow("%s (%s)", qPrintable(it.key()), qPrintable(it.value())) << it.key();
    }

    void everyNamedResourceLoads()
    {
        QFETCH(QString, path);
        if (path.contains(QLatin1Char('%'))) {
            // A name built at run time: its folder must hold resources.
            const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
            QVERIFY2(!QDir(folder).entryList(QDir::Files).isEmpty(), qPrintable(folder));
            return;
        }
        QVERIFY2(QFile::exists(path), "no resource holds it");
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(image.width() > 0 && image.height() > 0);
    }
};

VELTOCAD_TEST_MAIN(TestResources)
#include "tst_resources.moc"
