// A PDF page rendered in memory: the page asked for (page 1 past the last),
// its pixels as the reference renderer gives them, its dots per metre, and
// the files it refuses with their reason.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/utility.h"
#include "exchange/convertpdftoraster.h"
#include "pdfpage.h"
#include "pdfprova.h"
#include "testenvironment.h"

namespace {

QPoint centro(const QImage& image, QRectF fraction)
{
    const QPointF c = fraction.center();
    return QPoint(int(c.x() * image.width()), int(c.y() * image.height()));
}

} // namespace

class TestConvertPdfToRaster : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(scriviPdfDiProva(path("tre.pdf"), 3));
    }

    void pages_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("rendered");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("dotsPerMetre");
        QTest::newRow("page 1 at 150 dpi") << 1 << 1 << 150 << 5906;
        QTest::newRow("page 2 at 72 dpi") << 2 << 2 << 72 << 2835;
        QTest::newRow("last page at 300 dpi") << 3 << 3 << 300 << 11811;
        QTest::newRow("page 5 of three") << 5 << 1 << 150 << 5906;
        QTest::newRow("page 0") << 0 << 1 << 150 << 5906;
    }
    void pages()
    {
        QFETCH(int, asked);
        QFETCH(int, rendered);
        QFETCH(int, dpi);
        QFETCH(int, dotsPerMetre);
        QString why = QStringLiteral("left over");
        const QImage image = convertPdfToRaster(path("tre.pdf"), quint16(asked), quint16(dpi), &why);
        QVERIFY(!image.isNull());
        QVERIFY(why.isEmpty());
        QCOMPARE(image.dotsPerMeterX(), dotsPerMetre);
        QCOMPARE(image.dotsPerMeterY(), dotsPerMetre);
        // 50 x 40 mm, to the pixel the page box rounds to.
        QVERIFY2(qAbs(image.width() - 50 / 25.4 * dpi) < 1.5 && qAbs(image.height() - 40 / 25.4 * dpi) < 1.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(image.width()).arg(image.height())));
        for (int page = 1; page <= 3; ++page)
            QCOMPARE(image.pixelColor(centro(image, quadratoNero(page))) == QColor(Qt::black), page == rendered);
        // Opaque white paper around the squares.
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), QColor(Qt::white));
        if (rendered == 1) {
            const QImage reference = renderPdfPage(path("tre.pdf"), dpi);
            QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), reference.convertToFormat(QImage::Format_ARGB32));
        }
    }

    void refused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("why"); // how the reason starts, %1 the path
        QTest::newRow("protected") << pdfProtetto() << 150 << "Il PDF %1 è protetto da password";
        QTest::newRow("not a PDF") << QByteArray("not a pdf at all") << 150 << QString();
        QTest::newRow("empty file") << QByteArray() << 150 << QString();
        QTest::newRow("0 dpi") << pdfDiProva(1) << 0 << QString();
        // A0 at 600 dpi would take about 2.2 GB: refused before rendering.
        QTest::newRow("A0 at 600 dpi") << pdfDiProva(1, QSizeF(841, 1189)) << 600
                                       << "La pagina 1 a 600 dpi sarebbe di ";
    }
    void refused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, dpi);
        QFETCH(QString, why);
        const QString file = path(QStringLiteral("rifiutato.pdf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        QString got;
        QVERIFY(convertPdfToRaster(file, 1, quint16(dpi), &got).isNull());
        if (why.contains(QLatin1String("%1")))
            why = why.arg(file);
        // The size named by the reason depends on the writer's page box.
        if (why.endsWith(QLatin1String("sarebbe di ")))
            QVERIFY2(got.startsWith(why) && got.endsWith(QLatin1String(" pixel: troppo grande")), qPrintable(got));
        else
            QCOMPARE(got, why);
        // The reason is optional.
        QVERIFY(convertPdfToRaster(file, 1, quint16(dpi)).isNull());
    }

    void missingFile() { QVERIFY(convertPdfToRaster(path("nessuno.pdf"), 1, 150).isNull()); }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

VELTOCAD_TEST_MAIN(TestConvertPdfToRaster)
#include "tst_convertpdftoraster.moc"
