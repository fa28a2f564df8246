// Drawings the program wrote with one field changed, as the fuzz corpus
// keeps them: each is refused with the message naming what is damaged, or
// read, painted at three zooms and written again with bounded work.
#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "io/cserialize.h"
#include "io/letturadocumento.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "firstelement.h"
#include "messagerecord.h"
#include "recordingdevice.h"
#include "testenvironment.h"

namespace {

QString corpus(const QString& name)
{
    // The source directory is compiled in, so the files are found whatever directory the test is
    // started from.
    return QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/fuzz/corpus/") + name;
}

// Lines asked of the painter at the whole drawing, close on its middle
// and from far away.
int linesPainted(Scene* scene)
{
    // A drawing 5000 wide and 3000 high has side 5000 and is painted from itself, from a square of
    // 10 about its centre (5000 / 1000 is 5, raised to 10) and from a square of 5000000. The lower
    // limit keeps the close view from shrinking to nothing in a tiny or empty drawing.
    const QRectF all = scene->itemsBoundingRect();
    const qreal side = std::max(all.width(), all.height());
    const auto around = [&all](qreal size) {
        return QRectF(all.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
    };
    int lines = 0;
    for (const QRectF& source : {all, around(std::max<qreal>(side / 1000, 10)), around(side * 1000)}) {
        // A new device for each zoom, so that no line is counted twice in the sum.
        RecordingDevice device;
        QPainter painter(&device);
        scene->render(&painter, QRectF(0, 0, 1000, 1000), source);
        painter.end();
        for (const DrawnShape& s : device.engine.shapes)
            lines += s.kind == DrawnShape::Line ? 1 : 0;
    }
    return lines;
}

} // namespace

// Both table tests choose the loader by the floor column: loadLayer for a single floor,
// loadGraphics for a whole document. The loaders report failure differently, so each branch checks
// its own way.
class TestDisegniAlterati : public QObject
{
    Q_OBJECT

private slots:
    void refusedNamingTheDamage_data();
    void refusedNamingTheDamage();
    void readPaintedAndWritten_data();
    void readPaintedAndWritten();
    void ellipseKindBroughtIntoRange();
};

void TestDisegniAlterati::refusedNamingTheDamage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("floor");
    QTest::addColumn<QString>("message");
    // The place marked %1 takes the kind of element. A row that passes * there accepts any name,
    // as refusedNamingTheDamage turns the star into a wildcard.
    const QString element = QStringLiteral(
        "Il documento contiene un elemento «%1» con coordinate o misure non valide: la lettura è stata "
        "interrotta.");
    QTest::newRow("hole stretched to minus infinity")
        << "documento/foro-m22-meno-infinito.vltc" << false << element.arg(QStringLiteral("poligono"));
    QTest::newRow("vertex NaN") << "documento/poligono-vertice-nan.vltc" << false
                                << element.arg(QStringLiteral("poligono"));
    QTest::newRow("pattern base minus infinity")
        << "documento/retino-base-meno-infinito.vltc" << false
        << QStringLiteral(
               "Il documento contiene il riempimento «%1» con misure non valide: la lettura è stata "
               "interrotta.")
               .arg(QStringLiteral("*"));
    // Opening it once divided by zero in the view's scroll bars.
    const QString record =
        QStringLiteral("Il documento contiene misure non valide in «%1»: la lettura è stata interrotta.");
    QTest::newRow("work area as wide as minus infinity")
        << "documento/area-lavoro-larghezza-meno-infinito.vltc" << false
        << record.arg(QStringLiteral("area di lavoro"));
    QTest::newRow("plan view zoomed by NaN")
        << "documento/vista-scala-nan.vltc" << false << record.arg(QStringLiteral("vista"));
    // Past the glyph cache and the wall painting's ints.
    QTest::newRow("text scaled 2^31 times")
        << "documento/testo-scala-2147483648.vltc" << false << element.arg(QStringLiteral("testo"));
    QTest::newRow("wall axis ending 2^31 cm away")
        << "documento/muro-asse-2147483648.vltc" << false << element.arg(QStringLiteral("muro"));
    // Its box, past the int range, once overflowed the save preview.
    QTest::newRow("item box past what a drawing holds")
        << "piano/crash-9c3388a237176be89cb6d7d5426d4795f8962b1d" << true << element.arg(QStringLiteral("*"));
}

void TestDisegniAlterati::refusedNamingTheDamage()
{
    QFETCH(QString, file);
    QFETCH(bool, floor);
    QFETCH(QString, message);
    MessageRecord told;
    DocumentoProva document;
    QString why;
    if (floor) {
        // Here the reason comes back through the last argument; loadGraphics hands it to the
        // fallita callback instead.
        QVERIFY(!CSerialize::loadLayer(corpus(file), document.scene(), &why));
    } else {
        LetturaDocumento lettura;
        // The callback holds why by reference, so why is declared outside this block and outlives
        // lettura.
        lettura.fallita = [&why](const QString& text) { why = text; };
        // Starts as true, so a loader that left it untouched would fail the test.
        bool ok = true;
        CSerialize::loadGraphics(corpus(file), document.scene(), &ok, &lettura);
        QVERIFY(!ok);
    }
    // The names a file gives its fills and kinds are its own.
    const QRegularExpression expected(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(message).replace(QLatin1String("\\*"), QLatin1String(".+"))));
    QVERIFY2(expected.match(why).hasMatch(), qPrintable(why));
    // The reason is handed to the caller, so a refusal must not raise a dialog as well.
    QCOMPARE(told.dialogs(), 0);
    // Even after a refused load the document must keep at least one entry in mainHdl.
    QVERIFY(document.mainHdl.size() >= 1);
}

void TestDisegniAlterati::readPaintedAndWritten_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("floor");
    QTest::newRow("stratum hatched 2147483648 apart")
        << "documento/stratigrafia-passo-2147483648.vltc" << false;
    QTest::newRow("mesh point a thousand million cm away") << "documento/mesh-vertice-enorme.vltc" << false;
    QTest::newRow("ellipse of solid kind 65536") << "documento/ellisse-solido-65536.vltc" << false;
    // The program wrote it: the point, no shape, goes.
    QTest::newRow("slab of one point") << "documento/solaio-un-punto.vltc" << false;
}

void TestDisegniAlterati::readPaintedAndWritten()
{
    QFETCH(QString, file);
    QFETCH(bool, floor);
    MessageRecord told;
    DocumentoProva document;
    if (floor) {
        QVERIFY(CSerialize::loadLayer(corpus(file), document.scene()));
    } else {
        bool ok = false;
        CSerialize::loadGraphics(corpus(file), document.scene(), &ok);
        QVERIFY(ok);
    }
    // A drawing that is accepted must be accepted in silence, with no message at all.
    QCOMPARE(told.texts(), QStringList());
    // Hatches stop at their caps, long before this.
    QVERIFY(linesPainted(document.scene()) < 500000);
    // The directory and the file in it go when dir is destroyed, so dir must live until the second
    // load is over.
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("scritto.vltc"));
    QVERIFY(CSerialize::saveGraphics(written, &document));
    // A second, fresh document, so that what is loaded comes from the written file alone. It shows
    // that the program can read back what it saved after taking in the odd value.
    DocumentoProva again;
    bool ok = false;
    CSerialize::loadGraphics(written, again.scene(), &ok);
    QVERIFY(ok);
    // Rows without a mesh give null and skip this check. For the mesh with the far point the clip
    // region must stay a single rectangle or empty, not grow with the distance.
    if (CTipoMeshRec* mesh = firstElementOf<CTipoMeshRec>(document))
        QVERIFY(mesh->getClipRegion().rectCount() <= 1);
}

// readPaintedAndWritten shows that this file loads; here the value it ends with is checked. The
// kind 65536 is not refused but brought to dueDim.
void TestDisegniAlterati::ellipseKindBroughtIntoRange()
{
    DocumentoProva document;
    bool ok = false;
    CSerialize::loadGraphics(corpus(QStringLiteral("documento/ellisse-solido-65536.vltc")), document.scene(),
                             &ok);
    QVERIFY(ok);
    CTipoEllisseRec* ellipse = firstElementOf<CTipoEllisseRec>(document);
    // Leaves the test before the pointer is used if the load gave no ellipse.
    QVERIFY(ellipse);
    QCOMPARE(int(ellipse->tipoSolidoCorrente()), int(dueDim));
}

VELTOCAD_TEST_MAIN(TestDisegniAlterati)
#include "tst_disegnialterati.moc"
