// Updater's English catalogue, where the program finds it: every text of
// its sources and of its form has an entry.
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {

// The class whose context a source file's tr() texts take.
const QMap<QString, QString> kContesti = {{QStringLiteral("mainwindow.cpp"), QStringLiteral("MainWindow")},
                                          {QStringLiteral("filedownloader.cpp"), QStringLiteral("FileDownloader")},
                                          {QStringLiteral("firmaarchivio.cpp"), QStringLiteral("FirmaArchivio")},
                                          {QStringLiteral("installazione.cpp"), QStringLiteral("Installazione")}};

QString testoC(QString s)
{
    return s.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

QString leggi(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

class TestCatalogo : public QObject
{
    Q_OBJECT

private slots:
    void testi_data();
    void testi();
};

void TestCatalogo::testi_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    const QString dir = QStringLiteral(UPDATER_SOURCE_DIR);
    // "…" over several lines is joined first, as the compiler does.
    static const QRegularExpression joined(QStringLiteral("\"\\s*\\n\\s*\""));
    static const QRegularExpression trCall(QStringLiteral("\\btr\\(\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    static const QRegularExpression translateCall(
        QStringLiteral("translate\\(\\s*\"(\\w+)\",\\s*\"((?:[^\"\\\\]|\\\\.)*)\""));
    int found = 0;
    for (auto it = kContesti.cbegin(); it != kContesti.cend(); ++it) {
        const QString text = leggi(dir + QLatin1Char('/') + it.key()).replace(joined, QString());
        for (auto m = trCall.globalMatch(text); m.hasNext(); ++found) {
            const QString source = testoC(m.next().captured(1));
            QTest::addRow("%s: %s", qPrintable(it.value()), qPrintable(source)) << it.value() << source;
        }
        for (auto m = translateCall.globalMatch(text); m.hasNext(); ++found) {
            const auto match = m.next();
            const QString source = testoC(match.captured(2));
            QTest::addRow("%s: %s", qPrintable(match.captured(1)), qPrintable(source)) << match.captured(1) << source;
        }
    }
    static const QRegularExpression uiString(QStringLiteral("<string>([^<]+)</string>"));
    for (auto m = uiString.globalMatch(leggi(dir + QStringLiteral("/updatermainwindow.ui"))); m.hasNext(); ++found) {
        const QString source = m.next().captured(1);
        QTest::addRow("form: %s", qPrintable(source)) << QStringLiteral("MainWindow") << source;
    }
    QVERIFY(found > 30);
}

void TestCatalogo::testi()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    static QTranslator translator;
    static const bool loaded = translator.load(QStringLiteral(UPDATER_CATALOGUE));
    QVERIFY(loaded);
    QVERIFY2(!translator.translate(context.toLatin1().constData(), source.toUtf8().constData()).isEmpty(),
             "no English entry");
}

QTEST_GUILESS_MAIN(TestCatalogo)
#include "tst_catalogo.moc"
