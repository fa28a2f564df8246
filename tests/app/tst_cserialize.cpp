/*
 * Writes drawings with CSerialize, reads them back and checks that the result matches what was
 * saved, or that a damaged or foreign file is turned away with the right words. The helpers come
 * in pairs: nodeOf and readNode carry one node through memory, while planOf and compareTrees judge
 * whole windows by pixels and by records. Tests of whole files build a source window, save it into
 * the shared temporary folder and load it into a second window; tests of single nodes borrow
 * floors from the shared fixture. Source drawings must first be brought to the form that reading
 * gives (pens, thickness indices, material alpha), or equal drawings would compare as different.
 */
#include <algorithm>

#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QPrinter>
#include <QScrollBar>
#include <QUndoStack>
#include <QScopeGuard>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/elementkinds.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "io/cserialize.h"
#include "io/letturadocumento.h"
#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/hiddenlineunit.h"
#include "documentload.h"
#include "messagerecord.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "styles/cmatmetalosp.h"
#include "styles/cspessorelinee.h"
#include "styles/pennastile.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "foreignelement.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "undorecord.h"

namespace {

// Bytes of the item's own record, without its children, so two elements can be compared field by
// field with no list of fields here. The cast gives null for a plain Qt item, so callers pass
// elements only.
QByteArray recordOf(QGraphicsItem* item)
{
    return elementBytes(dynamic_cast<CTipiElementi*>(item));
}

// The item with its whole subtree, as the document writer puts it in a file. The stream version is
// pinned to _DataStream_, the one readNode sets; with different versions Qt types such as pens
// could be laid out differently and the two ends would drift apart.
QByteArray nodeOf(QGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    CSerialize::serializeGraphics(item, out);
    return bytes;
}

// Reads one node back under parent; the stream must end with it.
QGraphicsItem* readNode(const QByteArray& bytes, MainWindow* window, QGraphicsItem* parent)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QGraphicsItem* item = nullptr;
    // The reader hands the new item back through its first argument, which starts as null. With a
    // null parent the item joins the window's scene, and the caller has to take it out and delete
    // it.
    CSerialize::deSerializeGraphics(item, in, window, parent);
    // Leftover bytes count as a failure just like a bad status: they mean that the writer put down
    // more than the reader took, which in a document would shift every record that follows.
    // Callers see null and fail their QVERIFY.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return nullptr;
    return item;
}

// The option records as one block of bytes, so that roundTrip can compare the options of two
// windows in a single step.
QByteArray optionsOf(MainWindow* window)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    CSerialize::serializeParametri(out, window);
    return bytes;
}

// Kind, record and children of every written node, depth first.
void compareTrees(QGraphicsItem* a, QGraphicsItem* b, const QString& where)
{
    // Kind first, then record, then children, so the first failure is the most telling one. A
    // failing QCOMPARE returns only from this call: the callers up the tree go on with their next
    // child, yet the test is already marked as failed.
    QCOMPARE(b->type(), a->type());
    QVERIFY2(recordOf(a) == recordOf(b), qPrintable(where));
    const QList<QGraphicsItem*> ca = CSerialize::childVisibleItems(a);
    const QList<QGraphicsItem*> cb = CSerialize::childVisibleItems(b);
    // The sizes must agree before the loop, which indexes both lists by the same i. The place
    // grows by one index per level: "floor 1/2/0" is the first child of the third element on the
    // second floor.
    QCOMPARE(cb.size(), ca.size());
    for (int i = 0; i < ca.size(); ++i)
        compareTrees(ca.at(i), cb.at(i), where + QStringLiteral("/%1").arg(i));
}

// Only direct children of the overlay count. The overlay is not in mainHdl, so the comparison of
// the floors would not notice a lost point here.
QList<QGraphicsItem*> overlayPoints(MainWindow* window)
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : window->overlayLayer->childItems()) {
        if (child->type() == QGraphicsItem::UserType + TYPE_PUNTO)
            out.append(child);
    }
    return out;
}

// Counts the direct children of the listed floors that the writer would save. Grips, labels and
// deleted elements are left out, and so are the overlay's points.
int elementsOf(MainWindow* window)
{
    int n = 0;
    for (CTipoLucRec* floor : qAsConst(window->mainHdl))
        n += CSerialize::childVisibleItems(floor).size();
    return n;
}

// The plan of the scene over area as it paints, at a fixed size.
QImage planOf(MainWindow* window, const QRectF& area)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // QPainter scales area to fill the image. The areas used here are square, so nothing is left
    // blank: 160 units become 300 pixels, a factor of 1.875, and 300 units map one to one. Source
    // and target images can then be compared pixel by pixel.
    window->scene()->render(&painter, QRectF(image.rect()), area);
    return image;
}

// The height is given by the caller rather than taken from the order of creation, so a test can
// make the two disagree. The call without undo leaves the window's undo stack alone.
CTipoSegRec* stackedSegment(CTipoLucRec* floor, MainWindow* window, QLineF line, qreal z)
{
    auto* seg = new CTipoSegRec(floor, window);
    seg->setP1P2NoUNDO(line.p1(), line.p2());
    seg->setColorItem(Qt::black);
    seg->setZValue(z);
    return seg;
}

// A polygon whose white background hides what lies below it.
CTipoSolSpezRec* opaqueSquare(CTipoLucRec* floor, MainWindow* window, const QRectF& r, qreal z)
{
    auto* polygon = new CTipoSolSpezRec(floor, window);
    polygon->setPolygon(QPolygonF(r));
    polygon->setSfondoOpaco(true);
    polygon->setColorItem(Qt::blue);
    polygon->setZValue(z);
    return polygon;
}

} // namespace

// Tests that load a whole file build their own windows, because a load replaces floors, tables and
// options and would spoil the window shared through m_fixture.
class TestCSerialize : public QObject
{
    Q_OBJECT

    // The tests of single nodes share one window and take fresh floors of it.
    FloorFixture m_fixture{true};

private slots:
    // QtTest calls this after every data row, also when the row failed half way, so the next row
    // starts with no floors left over from this one.
    void cleanup() { m_fixture.end(); }
    void roundTrip_data();
    void roundTrip();
    void refusedOrDamaged_data();
    void refusedOrDamaged();
    void unknownKindStops();
    void missingFile_data();
    void missingFile();
    void activeFloorAmongWrittenOnes();
    void deletedAndHelperItemsNotWritten();
    void segmentEndMarksNotDoubled();
    void readDrawingHasIndexAndNoGrips();
    void readFloorsTakeInputAsUpdated_data();
    void previewShowsTheView_data();
    void previewShowsTheView();
    void readFloorsTakeInputAsUpdated();
    void plainItemsKeepStreamAligned();
    void pointWithoutParentJoinsScene();
    void thinThicknessReadsAsZero();
    void thicknessIndicesFromPens();
    void replacedFloorsLeaveNoUndo();
    void seriesGates_data();
    void seriesGates();
    void saveFailureKeepsModifiedMark_data();
    void saveFailureKeepsModifiedMark();
    void repeatedOpensKeepTheFillsBounded();
    void reopenedPlanPaintsAsSaved_data();
    void reopenedPlanPaintsAsSaved();

private:
    void fillDocument(MainWindow* w);
    // Files stay in the folder until the test object goes, so rows and tests share them: a later
    // row may overwrite a name, and a test must not rely on a name being free.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// Fills a new window with something in each part of the document, with values unlike the defaults
// so that a field that is not read shows up. The last steps put the drawing in the form a read
// leaves it in; a new kind of element added here may need the same care.
void TestCSerialize::fillDocument(MainWindow* w)
{
    auto* dashed = new CTipoLinea(w);
    dashed->setNome(QStringLiteral("prova"));
    *dashed->dashPattern() << 0.5 << 0.25 << 0.001 << 0.25;
    w->m_listTipoLinea.append(dashed);
    w->coloriPreferiti = {QColor(10, 20, 30), QColor(200, 100, 50, 128)};
    w->nomiColoriPreferiti = {QStringLiteral("blu notte"), QStringLiteral("arancio")};

    auto* metal = new CTipoMateriale(w);
    metal->nomeMateriale = QStringLiteral("Ottone");
    metal->coloreMatRGB = QColor(180, 150, 20);
    metal->coloreTrasparenzaRGB = Qt::white;
    metal->matOsp = METAL;
    // A set of metal parameters, which series 123 keeps and series 122 does not. roundTrip finds
    // this material as the second from the end, so metal and wood must stay the last two, in this
    // order.
    auto* set = new CMatMetalOsp(METAL, metal);
    set->tipoMetal = ORO;
    set->roughness = 0.25f;
    metal->matOSP = set;
    auto* wood = new CTipoMateriale(w);
    wood->nomeMateriale = QStringLiteral("Legno");
    wood->coloreTrasparenzaRGB = QColor(128, 128, 128);
    wood->textureDiffuse = new CtipoTexture(102, wood);
    wood->textureDiffuse->nomeTexture = QStringLiteral("rovere");
    wood->textureDiffuse->offsetX = 12.5;
    wood->textureDiffuse->hBitDiffuse = new QImage(4, 4, QImage::Format_ARGB32);
    wood->textureDiffuse->hBitDiffuse->fill(Qt::darkYellow);
    wood->textureAttiva = true;
    // Slot 0 of the materials is a null place holder, and real materials start at 1. Loops over
    // the table have to skip it or begin at 1.
    if (w->materiale.isEmpty())
        w->materiale.append(nullptr);
    w->materiale << metal << wood;
    w->numMateriali = w->materiale.size();
    // What reading does to every material: the transparency level is the
    // base colour's alpha.
    for (CTipoMateriale* m : qAsConst(w->materiale)) {
        if (!m)
            continue;
        // The red channel gives the level. For the wood, 128 makes the base colour's alpha 128 and
        // the transparency colour (128, 128, 128); for the metal, white gives 255. Without this
        // step the saved materials would differ from those read back.
        const int alpha = m->coloreTrasparenzaRGB.red();
        m->coloreMatRGB.setAlpha(alpha);
        m->coloreTrasparenzaRGB = QColor(alpha, alpha, alpha);
    }
    auto* thick = new CSpessoreLinee(w);
    thick->setNome(QStringLiteral("grosso"));
    thick->setSpesorePixel(7);
    thick->setHPGL2Spess(1.4);
    w->m_listSpessorePenne.append(thick);

    // Flipped rather than set, so the value differs from a new window's whatever its default is. A
    // load that skipped this option would then leave target and source with different records.
    w->gPOG.grigliaVisibile = !w->gPOG.grigliaVisibile;
    w->gPOF.numPorzioni = 7;
    w->gPOE.hMaxMurBassi = 123.5;

    // Three floors of a new window, each given four segments, a text, a mark and a point. The
    // names matter as well: refusedOrDamaged looks for "Livello 1" in the file's bytes, and
    // roundTrip expects "Livello 2" to be the active floor.
    for (int f = 0; f < 3; ++f) {
        CTipoLucRec* floor = w->mainHdl.at(f);
        floor->setNomeLuc(QStringLiteral("Livello %1").arg(f));
        for (int i = 0; i < 4; ++i) {
            auto* seg = new CTipoSegRec(floor, w);
            seg->setP1P2NoUNDO(QPointF(i, f), QPointF(100 + i, 50 * f));
            seg->setColorItem(QColor(i * 40, 10, 200));
            seg->setTipoLineaIndex(i % 2);
            seg->setZ1(i);
            seg->setZ2(2 * i);
            // One segment in four carries end marks, which addMarkers adds as its children. They
            // test that the marks are neither lost nor doubled when the segment is read.
            if (i == 1) {
                seg->setTerminatore1(freccie);
                seg->setTerminatore2(cerchio);
                seg->addMarkers();
            }
            // Grips are put on before saving so that the comparison also shows that they stay out
            // of the file.
            seg->addHandles();
        }
        auto* text = new CTipoTxtRec(floor, w);
        text->setPlainText(QStringLiteral("Soggiorno %1 àèì").arg(f));
        text->setPos(30, 40 + f);
        auto* mark = new MyMarkerGraphicItem(0, croce, QPointF(5, 6 + f), floor);
        mark->setMyDocument(w);
        auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(-7, 8), floor);
        point->setMyDocument(w);
        point->setQuotaELemento(250 + f);
    }
    auto* topPoint = new MyPuntoGraphicItem(0, cerchio, QPointF(1, 2), w->overlayLayer);
    topPoint->setMyDocument(w);
    topPoint->setQuotaELemento(99);
    // Marks keep cosmetic pens and floors the stacking that reading gives.
    for (QGraphicsItem* item : w->scene()->items()) {
        auto* marker = dynamic_cast<MyMarkerGraphicItem*>(item);
        // A segment's end marks are its own, rebuilt from its record.
        if (marker && marker->parentItem()->type() != QGraphicsItem::UserType + TYPE_SEGMENTI) {
            QPen pen = marker->pen();
            pen.setCosmetic(true);
            marker->setPen(pen);
        }
    }
    // Pens as the window gives them from their thicknesses: the reader
    // takes every thickness index again from its element's pen.
    w->ricalcolaIndiciSpessori();
    // The last of the three filled floors becomes the active one, not the first, so an active
    // floor left at 0 by the reader is noticed. The index is set before the update of the floors,
    // so that the update works with it.
    w->pnAtt = 2;
    w->aggiornaPiani(true);
}

// The same document goes through both series that the program writes. The older one drops what it
// has no room for, so the material checks in the test expect different results in the two rows.
void TestCSerialize::roundTrip_data()
{
    QTest::addColumn<bool>("version25");
    QTest::newRow("series 123") << false;
    QTest::newRow("Salva versione 25 (122)") << true;
}

void TestCSerialize::roundTrip()
{
    QFETCH(bool, version25);
    const QString file = path(version25 ? QStringLiteral("v25.vltc") : QStringLiteral("doc.vltc"));

    MainWindow source;
    fillDocument(&source);
    // The flag on the window picks the series that is written. It is set back after the save, so
    // that both windows stand alike when their options and records are compared.
    source.salvaVersione25 = version25;
    source.setWindowModified(true);
    const QRectF area(-20, -20, 160, 160);
    // Painted before the save, so the image shows the drawing that was meant to be stored and
    // would reveal a save that changed it.
    const QImage painted = planOf(&source, area);
    QVERIFY(CSerialize::saveGraphics(file, &source));
    QVERIFY(!source.isWindowModified());
    source.salvaVersione25 = false;

    {
        // Reads only the header straight from the file, to see which series was really written:
        // after a load, the window's fileVersion gives the current series for either file. The
        // block closes the file before the load opens it.
        QFile raw(file);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QDataStream in(&raw);
        qint32 series = 0;
        QString error;
        QVERIFY(CSerialize::readHeader(in, series, error));
        QCOMPARE(series, version25 ? 122 : 123);
    }

    MainWindow target;
    bool ok = false;
    LetturaDocumento lettura;
    QGraphicsItem* last = CSerialize::loadGraphics(file, target.scene(), &ok, &lettura);
    QVERIFY(ok);
    // The window always ends at the current series, whatever it read. The series of the file
    // itself comes back in lettura, and each floor read carries it too, under data key 256.
    QCOMPARE(target.fileVersion(), int(serieDocumento));
    QCOMPARE(lettura.serie, version25 ? 122 : 123);
    QVERIFY(target.m_apertoFile);
    QVERIFY(!target.isWindowModified());

    // Style tables.
    QCOMPARE(target.m_listTipoLinea.size(), source.m_listTipoLinea.size());
    for (int i = 0; i < source.m_listTipoLinea.size(); ++i)
        QVERIFY(*target.m_listTipoLinea.at(i) == *source.m_listTipoLinea.at(i));
    QCOMPARE(target.coloriPreferiti, source.coloriPreferiti);
    QCOMPARE(target.nomiColoriPreferiti, source.nomiColoriPreferiti);
    QCOMPARE(target.materiale.size(), source.materiale.size());
    QCOMPARE(target.numMateriali, source.materiale.size());
    QVERIFY(!target.materiale.at(0));
    // Starts at 1 because slot 0 is null in both windows and must not be dereferenced. Series 122
    // has no room for the surface kind, so there every material is expected to come back as OBJ,
    // and the metal without its parameter set.
    for (int i = 1; i < source.materiale.size(); ++i) {
        CTipoMateriale* back = target.materiale.at(i);
        QVERIFY(*back == *source.materiale.at(i));
        QCOMPARE(back->matOsp, version25 ? OBJ : source.materiale.at(i)->matOsp);
    }
    CTipoMateriale* metal = target.materiale.at(target.materiale.size() - 2);
    if (!version25) {
        auto* set = dynamic_cast<CMatMetalOsp*>(metal->matOSP);
        QVERIFY(set);
        QCOMPARE(set->tipoMetal, ORO);
        QCOMPARE(set->roughness, 0.25f);
    } else {
        QVERIFY(!metal->matOSP);
    }
    QCOMPARE(target.materiale.last()->textureDiffuse->offsetX, 12.5);
    QCOMPARE(target.m_listSpessorePenne.size(), source.m_listSpessorePenne.size());
    for (int i = 0; i < source.m_listSpessorePenne.size(); ++i) {
        QCOMPARE(target.m_listSpessorePenne.at(i)->nome(), source.m_listSpessorePenne.at(i)->nome());
        QCOMPARE(target.m_listSpessorePenne.at(i)->spessorePixel(),
                 source.m_listSpessorePenne.at(i)->spessorePixel());
        QCOMPARE(target.m_listSpessorePenne.at(i)->HPGL2Spess(),
                 source.m_listSpessorePenne.at(i)->HPGL2Spess());
    }

    // Option records.
    QCOMPARE(optionsOf(&target), optionsOf(&source));

    // Every floor and every element, field by field through their records.
    QCOMPARE(target.mainHdl.size(), source.mainHdl.size());
    // Each floor is followed down to its last child. Floors must also be in the target's scene: a
    // floor that sits in mainHdl alone would pass the comparison of the records and never be
    // painted.
    for (int f = 0; f < source.mainHdl.size(); ++f) {
        compareTrees(source.mainHdl.at(f), target.mainHdl.at(f), QStringLiteral("floor %1").arg(f));
        QCOMPARE(target.mainHdl.at(f)->scene(), target.scene());
        QCOMPARE(target.mainHdl.at(f)->data(256).toInt(), version25 ? 122 : 123);
    }
    QCOMPARE(last, static_cast<QGraphicsItem*>(target.mainHdl.last()));
    // fillDocument ended with the same update, so both images are painted from floors in the same
    // state.
    target.aggiornaPiani(true);
    const QString mismatch = pixelMismatch(planOf(&target, area), painted, QStringLiteral("cserialize-documento"),
                                           QStringLiteral("reopened"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    QCOMPARE(target.pnAtt, 2);
    QCOMPARE(target.currentLayer()->getNomeLuc(), QStringLiteral("Livello 2"));

    // The overlay's points.
    const QList<QGraphicsItem*> pointsA = overlayPoints(&source);
    const QList<QGraphicsItem*> pointsB = overlayPoints(&target);
    QCOMPARE(pointsB.size(), pointsA.size());
    for (int i = 0; i < pointsA.size(); ++i)
        QCOMPARE(recordOf(pointsB.at(i)), recordOf(pointsA.at(i)));

    // Saving what was read gives the same document again.
    const QString again = path(QStringLiteral("again.vltc"));
    // Written again in the series it came from, so this second pass compares like with like.
    // Something lost or doubled only when a read drawing is saved would show as a different count
    // in the third window.
    target.salvaVersione25 = version25;
    QVERIFY(CSerialize::saveGraphics(again, &target));
    MainWindow third;
    QVERIFY(CSerialize::loadGraphics(again, third.scene(), &ok));
    QVERIFY(ok);
    QCOMPARE(elementsOf(&third), elementsOf(&source));
}

// The refused column separates two outcomes. A bad header is noticed before anything is replaced,
// so the window's own drawing must survive; damage further on is met when reading has begun, so
// the half-read drawing has to be cleared away. A cut above zero is a share of the bytes after the
// header, one below zero a number of bytes from the end.
void TestCSerialize::refusedOrDamaged_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("refused");
    QTest::newRow("wrong magic") << "magic"
                                 << "Non è un file di Velto.Cad!" << true;
    QTest::newRow("series 124") << "series124"
                                << "versione successiva" << true;
    QTest::newRow("random bytes") << "random"
                                  << "Non è un file di Velto.Cad!" << true;
    QTest::newRow("empty file") << "empty"
                                << "Non è un file di Velto.Cad!" << true;
    QTest::newRow("truncated in the tables") << "cut:0.02"
                                             << "danneggiato" << false;
    QTest::newRow("truncated in the fills") << "cut:0.6"
                                            << "danneggiato" << false;
    QTest::newRow("truncated inside a floor") << "floor"
                                              << "danneggiato" << false;
    QTest::newRow("truncated at the end") << "cut:-4"
                                          << "danneggiato" << false;
    QTest::newRow("impossible floor count") << "floorcount"
                                            << "danneggiato" << false;
}

void TestCSerialize::refusedOrDamaged()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    QFETCH(bool, refused);

    const QString good = path(QStringLiteral("good.vltc"));
    MainWindow source;
    fillDocument(&source);
    QVERIFY(CSerialize::saveGraphics(good, &source));
    QFile in(good);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    in.close();

    // Where the header ends: after the preview flag, the image and the magic.
    int headerEnd = 0;
    {
        QDataStream s(bytes);
        qint32 series = 0;
        QString error;
        QVERIFY(CSerialize::readHeader(s, series, error));
        headerEnd = int(s.device()->pos());
    }
    if (damage == QLatin1String("magic")) {
        // The header ends with the four bytes of the series, so the fifth byte from its end is the
        // last one of the magic.
        bytes[headerEnd - 5] = char(0x00);
    } else if (damage == QLatin1String("series124")) {
        // The number goes through a stream so that it has the same byte order as in the file,
        // big-endian, whatever the machine. 124 is one above the series the program writes.
        QByteArray series;
        QDataStream(&series, QIODevice::WriteOnly) << qint32(124);
        bytes.replace(headerEnd - 4, 4, series);
    } else if (damage == QLatin1String("random")) {
        // The seed is fixed, so every run tries the same bytes and a failure can be repeated.
        QRandomGenerator random(4242);
        for (char& c : bytes)
            c = char(random.bounded(256));
    } else if (damage == QLatin1String("empty")) {
        bytes.clear();
    } else if (damage.startsWith(QLatin1String("cut:"))) {
        const double at = damage.mid(4).toDouble();
        // With a header of 1,000 bytes and a file of 51,000, cut:0.02 keeps 1,000 + 50,000 * 0.02
        // = 2,000 bytes, and cut:-4 keeps 50,996. The header is always whole in the first form, so
        // the reader gets past it and fails in the body.
        const int keep = at < 0 ? bytes.size() + int(at) : headerEnd + int((bytes.size() - headerEnd) * at);
        bytes.truncate(keep);
    } else if (damage == QLatin1String("floor")) {
        // Just after the second floor's name: its elements are cut off.
        const QString name = QStringLiteral("Livello 1");
        // QDataStream writes a QString as UTF-16 with the high byte first, so the letter L is 0x00
        // 0x4C. The name is spelled out that way to be found in the raw bytes.
        QByteArray utf16;
        for (QChar c : name)
            utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        const int at = bytes.indexOf(utf16);
        // indexOf gives -1 when the name is not there, which fails here instead of cutting the
        // file at a place that means nothing.
        QVERIFY(at > headerEnd);
        bytes.truncate(at + utf16.size() + 600);
    } else if (damage == QLatin1String("floorcount")) {
        // A document whose floor count no file could hold.
        QByteArray forged;
        QDataStream out(&forged, QIODevice::WriteOnly);
        CSerialize::writeHeader(out, QImage(), serieDocumento);
        // The version is set only after the header has been written. The tests read headers in the
        // same way, from a stream whose version they have not set; the body is what needs
        // _DataStream_.
        out.setVersion(_DataStream_);
        out << qint32(0) << qint32(0) << qint32(0) << qint32(0);
        source.serializeDefault(out);
        source.fillsSerialize(out);
        source.saveStratigrafie(out);
        // The last number is the floor count, 2,147,483,647, with no floor after it. The reader
        // must report damage and not try to make room for that many.
        out << qint32(0) << qint32(0x7fffffff);
        bytes = forged;
    }
    const QString bad = path(QStringLiteral("bad.vltc"));
    QFile outFile(bad);
    QVERIFY(outFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    outFile.write(bytes);
    outFile.close();

    MainWindow target;
    // One segment of the window's own tells the two outcomes apart: it must still be on its floor
    // after a refusal, while after a damaged read at most one element may remain.
    auto* mine = new CTipoSegRec(target.mainHdl.at(0), &target);
    mine->setP1P2NoUNDO(QPointF(0, 0), QPointF(1, 1));
    const int lineTypes = target.m_listTipoLinea.size();
    const int floors = target.mainHdl.size();

    // Starts as true, so the check below proves that the failed read itself set it to false.
    bool ok = true;
    const QString why = readFailure(bad, &target, &ok);
    QVERIFY(!ok);
    QVERIFY2(why.contains(message), qPrintable(why));

    // A failed load leaves tables and floors in the numbers the window had before, in both
    // outcomes, so the user can go on working in it.
    QCOMPARE(target.m_listTipoLinea.size(), lineTypes);
    QCOMPARE(target.mainHdl.size(), floors);
    QCOMPARE(target.fileVersion(), int(serieDocumento));
    if (refused) {
        // Untouched: the window's own drawing is still there.
        QCOMPARE(mine->parentItem(), static_cast<QGraphicsItem*>(target.mainHdl.at(0)));
        QCOMPARE(elementsOf(&target), 1);
        QVERIFY(!target.m_apertoFile);
    } else {
        // Nothing of the half-read drawing is left, in the floors or
        // anywhere else in the scene.
        QVERIFY(elementsOf(&target) <= 1);
        // Counts the sheets that stand at the top of the scene, apart from the overlay. One more
        // than mainHdl holds would be a half-read floor still painted but out of the program's
        // reach.
        int sheets = 0;
        for (QGraphicsItem* item : target.scene()->items()) {
            if (item->type() == QGraphicsItem::UserType + TYPE_PIANI && !item->parentItem()
                && item != target.overlayLayer)
                ++sheets;
        }
        QCOMPARE(sheets, target.mainHdl.size());
        for (CTipoLucRec* floor : qAsConst(target.mainHdl))
            QCOMPARE(floor->scene(), target.scene());
    }
    QVERIFY(target.pnAtt >= 0 && target.pnAtt < target.mainHdl.size());
}

void TestCSerialize::unknownKindStops()
{
    // The cloud stands for a kind this build cannot read.
    const int code = QGraphicsItem::UserType + TYPE_CLOUD;
    // The table of readers is shared by the whole process, so the reader taken out has to be put
    // back. The scope guard does that on every way out, also when a failing check returns early;
    // otherwise later tests could not read this kind.
    const ElementKinds::Reader reader = ElementKinds::replaceReader(code, nullptr);
    const auto readerBack = qScopeGuard([&] { ElementKinds::replaceReader(code, reader); });
    MainWindow source;
    auto* foreign = new ForeignElement(TYPE_CLOUD, source.mainHdl.at(0));
    foreign->setMyDocument(&source);
    // An element the program can read follows the unknown one. A node of unknown kind has no
    // length to skip by, so reading stops there, and neither this segment nor anything before it
    // may stay in the target.
    auto* after = new CTipoSegRec(source.mainHdl.at(0), &source);
    after->setP1P2NoUNDO(QPointF(1, 1), QPointF(2, 2));
    const QString file = path(QStringLiteral("foreign.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    MainWindow target;
    bool ok = true;
    const QString why = readFailure(file, &target, &ok);
    QVERIFY(!ok);
    QVERIFY2(why.contains(QStringLiteral("tipo 30")), qPrintable(why));
    QVERIFY(why.contains(QStringLiteral("interrotta")));
    QCOMPARE(elementsOf(&target), 0);
}

void TestCSerialize::missingFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("no such file") << QStringLiteral("nowhere.vltc") << QStringLiteral("il file non esiste");
    QTest::newRow("a folder") << QStringLiteral("cartella.vltc")
                              << QStringLiteral("è una cartella, non un file");
}

// The user is told, in Italian, which file and why.
void TestCSerialize::missingFile()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    const QString file = path(name);
    // Only the folder's row creates something at that path. mkpath also succeeds when the folder
    // is already there.
    if (name.startsWith(QLatin1String("cartella")))
        QVERIFY(QDir().mkpath(file));
    MainWindow target;
    bool ok = true;
    QCOMPARE(readFailure(file, &target, &ok),
             QStringLiteral("Impossibile aprire il file \"%1\": %2").arg(file, why));
    QVERIFY(!ok);
    QVERIFY(!target.m_apertoFile);
}

// The second floor is deleted and so is not written, which moves the later ones down: floor 4 of
// the source is the fourth written, index 3 in the target. Storing the raw index 4 would point
// past it, so the floor is checked by name.
void TestCSerialize::activeFloorAmongWrittenOnes()
{
    MainWindow source;
    source.mainHdl.at(1)->setDeleted(true);
    source.mainHdl.at(4)->setNomeLuc(QStringLiteral("attivo"));
    source.pnAtt = 4;
    const QString file = path(QStringLiteral("active.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    MainWindow target;
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    QCOMPARE(target.mainHdl.size(), source.mainHdl.size() - 1);
    QCOMPARE(target.currentLayer()->getNomeLuc(), QStringLiteral("attivo"));
}

void TestCSerialize::deletedAndHelperItemsNotWritten()
{
    MainWindow& w = *m_fixture.window();
    CTipoLucRec* floor = m_fixture.begin();
    auto* kept = new CTipoSegRec(floor, &w);
    kept->setP1P2NoUNDO(QPointF(0, 0), QPointF(5, 0));
    // Grips and the label are helpers that hang on the segment as children. The writer goes by
    // childVisibleItems, so that is what must leave them out, along with the second segment,
    // marked as deleted.
    kept->addHandles();
    auto* label = new LabelGraphics(kept);
    label->setPlainText(QStringLiteral("5 cm"));
    auto* gone = new CTipoSegRec(floor, &w);
    gone->setOnlyDeleted(true);

    const QList<QGraphicsItem*> children = CSerialize::childVisibleItems(floor);
    QCOMPARE(children.size(), 1);
    QCOMPARE(children.first(), static_cast<QGraphicsItem*>(kept));
    QVERIFY(CSerialize::childVisibleItems(kept).isEmpty());

    QGraphicsItem* item = readNode(nodeOf(floor), &w, nullptr);
    QVERIFY(item);
    QCOMPARE(CSerialize::childVisibleItems(item).size(), 1);
    // Read with no parent, the floor is unknown to the fixture, which will not remove it. It has
    // to leave the scene before it is deleted here.
    w.scene()->removeItem(item);
    delete item;
}

void TestCSerialize::segmentEndMarksNotDoubled()
{
    MainWindow& w = *m_fixture.window();
    auto* seg = new CTipoSegRec(m_fixture.begin(), &w);
    seg->setP1P2NoUNDO(QPointF(0, 0), QPointF(10, 0));
    seg->setTerminatore1(freccie);
    seg->setTerminatore2(freccie);
    seg->addMarkers();
    // The marks count as visible children, and the segment's record holds its end marks as well.
    // If the reader kept the written children and the segment also made its own, there would be
    // four instead of two.
    QCOMPARE(CSerialize::childVisibleItems(seg).size(), 2);

    QGraphicsItem* parent = m_fixture.addFloor();
    QGraphicsItem* item = readNode(nodeOf(seg), &w, parent);
    QVERIFY(item);
    QCOMPARE(item->parentItem(), parent);
    // The two end marks the segment makes itself, not two more per read.
    QCOMPARE(CSerialize::childVisibleItems(item).size(), 2);
}

// The read leaves the scene's index as it found it and makes no grips:
// they come with the selection.
void TestCSerialize::readDrawingHasIndexAndNoGrips()
{
    MainWindow source;
    for (int i = 0; i < 30; ++i) {
        // The segments go round the floors in turn and lie in a row along x, each 15 long and
        // starting 20 after the one before: number i runs from 20 * i to 20 * i + 15.
        auto* seg = new CTipoSegRec(source.mainHdl.at(i % source.mainHdl.size()), &source);
        seg->setP1P2NoUNDO(QPointF(i * 20, 0), QPointF(i * 20 + 15, 10));
    }
    const QString file = path(QStringLiteral("indice.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    MainWindow target;
    // The read leaves the scene's index as it found it (a drawing scene has
    // none: its floors paint their elements themselves).
    const QGraphicsScene::ItemIndexMethod method = target.scene()->itemIndexMethod();
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    QCOMPARE(target.scene()->itemIndexMethod(), method);
    int segments = 0;
    int grips = 0;
    for (QGraphicsItem* item : target.scene()->items()) {
        segments += item->type() == QGraphicsItem::UserType + TYPE_SEGMENTI;
        grips += item->type() == QGraphicsItem::UserType + TYPE_HANDLE;
    }
    QCOMPARE(segments, 30);
    QCOMPARE(grips, 0);
    // The rectangle covers x from 100 to 125. The query goes by bounding rectangles and also
    // returns floors and other items, which is why only segments are counted below.
    const QList<QGraphicsItem*> found =
        target.scene()->items(QRectF(100, -1, 25, 2), Qt::IntersectsItemBoundingRect);
    int inRect = 0;
    for (QGraphicsItem* item : found)
        inRect += item->type() == QGraphicsItem::UserType + TYPE_SEGMENTI;
    // Segments 5 and 6 reach into the rectangle; 4 ends 5 cm short of it.
    QCOMPARE(inRect, 2);
}

void TestCSerialize::readFloorsTakeInputAsUpdated_data()
{
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("allFloors");
    QTest::newRow("first floor active") << 0 << false;
    QTest::newRow("third floor active") << 2 << false;
    QTest::newRow("selection on every floor") << 1 << true;
}

// After a read, the elements of the floors take input exactly as the floors'
// update leaves them, the elements having been made so while read; the texts
// wait for their first use to build their documents.
void TestCSerialize::readFloorsTakeInputAsUpdated()
{
    QFETCH(int, active);
    QFETCH(bool, allFloors);
    MainWindow source;
    // Every fourth element is a text: 3, 7 and 11, which fall on floors 0, 1 and 2, one each. The
    // locked segment is number 4, on floor 1, which only the last data row enables; that row
    // therefore tests an element that can be selected but not moved.
    for (int i = 0; i < 12; ++i) {
        CTipoLucRec* floor = source.mainHdl.at(i % 3);
        if (i % 4 == 3) {
            auto* text = new CTipoTxtRec(floor, &source);
            text->setPlainText(QStringLiteral("T%1").arg(i));
        } else {
            auto* seg = new CTipoSegRec(floor, &source);
            seg->setP1P2NoUNDO(QPointF(i * 20, 0), QPointF(i * 20 + 15, 10));
            if (i == 4)
                seg->setBloccato(true);
        }
    }
    source.pnAtt = active;
    // The option travels with the document.
    source.gPOG.selezionasuTuttiPiani = allFloors;
    const QString file = path(QStringLiteral("ingresso.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    MainWindow target;
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    QCOMPARE(target.pnAtt, active);
    int texts = 0;
    for (int f = 0; f < 3; ++f) {
        CTipoLucRec* floor = target.mainHdl.at(f);
        QCOMPARE(floor->isEnabled(), allFloors || f == active);
        for (QGraphicsItem* child : floor->childItems()) {
            const bool takes = floor->isEnabled();
            auto* element = dynamic_cast<CTipiElementi*>(child);
            QVERIFY(element);
            QCOMPARE(bool(child->flags() & QGraphicsItem::ItemIsSelectable), takes);
            // Selecting and clicking depend on the floor alone, moving also on the element's own
            // lock.
            QCOMPARE(bool(child->flags() & QGraphicsItem::ItemIsMovable), takes && !element->bloccato());
            QCOMPARE(child->acceptedMouseButtons() != Qt::NoButton, takes);
            if (auto* text = dynamic_cast<CTipoTxtRec*>(child)) {
                // Asked before anything uses the text, since the first use builds its document.
                // Building them all during the read would make large drawings slow to open.
                QVERIFY(!text->documentoCostruito());
                ++texts;
            }
        }
    }
    // Makes sure the loop did meet the three texts; with none found, the check inside it would
    // have passed without testing anything.
    QCOMPARE(texts, 3);
    // The update the floors get later changes nothing.
    QList<QGraphicsItem::GraphicsItemFlags> before;
    for (CTipoLucRec* floor : qAsConst(target.mainHdl))
        for (QGraphicsItem* child : floor->childItems())
            before << child->flags();
    // The flags set during the read must equal those of a full update. If they differed, elements
    // would change their behaviour at the first change of floor or option.
    target.aggiornaPiani(false);
    QList<QGraphicsItem::GraphicsItemFlags> after;
    for (CTipoLucRec* floor : qAsConst(target.mainHdl))
        for (QGraphicsItem* child : floor->childItems())
            after << child->flags();
    QCOMPARE(after, before);
}

void TestCSerialize::previewShowsTheView_data()
{
    QTest::addColumn<bool>("floorFile");
    QTest::newRow("document") << false;
    QTest::newRow("floor file") << true;
}

// The preview a save stores is the view's visible area at its own size: the
// sheet, the lines where the view shows them, a dimmed floor dimmed, and no
// text document built for it.
void TestCSerialize::previewShowsTheView()
{
    QFETCH(bool, floorFile);
    MainWindow source;
    source.resize(900, 700);
    source.show();
    // The preview takes the size and the view of the real viewport, which are settled only once
    // the window is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&source));
    GraphicsView* view = source.view();
    // Identity and centre at the origin make one scene unit one pixel. The red line lies along y =
    // 0 and the blue one along x = 37, so (50, 0) meets only red, (37, 23) only blue and (61, 23)
    // neither of them.
    view->setTransform(QTransform());
    view->centerOn(0, 0);
    CTipoLucRec* active = source.mainHdl.at(0);
    CTipoLucRec* other = source.mainHdl.at(1);
    auto* line = new CTipoSegRec(QLineF(-100, 0, 100, 0), active, &source);
    QPen pen(Qt::red, 3);
    pen.setCosmetic(true);
    line->setPen(pen);
    auto* dimmed = new CTipoSegRec(QLineF(37, -100, 37, 100), other, &source);
    pen.setColor(Qt::blue);
    dimmed->setPen(pen);
    other->setOpacity(0.3);
    other->setVisible(true);
    const QString file =
        path(floorFile ? QStringLiteral("anteprima.vltl") : QStringLiteral("anteprima.vltc"));
    // The file of floor 0 alone must still show the whole view, the dimmed second floor included:
    // the checks below are the same for both rows.
    if (floorFile)
        QVERIFY(CSerialize::saveLayer(file, 0, &source));
    else
        QVERIFY(CSerialize::saveGraphics(file, &source));

    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QDataStream in(&raw);
    qint32 series = 0;
    QString error;
    QImage preview;
    QVERIFY(CSerialize::readHeader(in, series, error, &preview));
    const QSize viewport = view->viewport()->size();
    // The viewport is enlarged or reduced to fit a square of 1000 with its proportions kept. One
    // of 800 by 500 gives 1000 by 625, and k is then 1.25, the factor from viewport to preview
    // pixels.
    QCOMPARE(preview.size(), viewport.scaled(1000, 1000, Qt::KeepAspectRatio));
    const qreal k = qreal(preview.width()) / viewport.width();
    const auto at = [&](QPointF scenePoint) {
        const QPoint p = view->mapFromScene(scenePoint);
        return QColor(preview.pixel(qRound(p.x() * k), qRound(p.y() * k)));
    };
    QCOMPARE(at(QPointF(50, 0)), QColor(Qt::red));
    const QColor sheet = QColor::fromRgb(source.gPOG.coloreSfondoRGB);
    // Away from the axes and the grid.
    QCOMPARE(at(QPointF(61, 23)), sheet);
    // Blue laid over the sheet at the floor's opacity.
    const QColor blue = at(QPointF(37, 23));
    // Over a white sheet the blue at 0.3 gives red 0.7 * 255 = 178.5 and blue 255. The margin of 4
    // allows for rounding in the blend.
    QVERIFY2(qAbs(blue.blue() - (0.3 * 255 + 0.7 * sheet.blue())) < 4
                 && qAbs(blue.red() - 0.7 * sheet.red()) < 4,
             qPrintable(blue.name() + QLatin1Char(' ') + sheet.name()));
}

void TestCSerialize::plainItemsKeepStreamAligned()
{
    MainWindow& w = *m_fixture.window();
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The node is put together by hand in the layout that the reader expects: kind, record,
        // number of children, then the children. The sheet is only a source of bytes and never
        // enters a scene.
        CTipoLucRec sheet;
        sheet.setMyDocument(&w);
        out << qint32(sheet.type());
        sheet.serialize(out);
        out << qint32(2);
        // A line item of an older document, with no children of its own.
        out << qint32(6) << QLineF(0, 0, 3, 4) << QPointF(1, 1) << QPen(Qt::red) << QTransform() << qint32(0);
        CTipoSegRec seg(nullptr, &w);
        seg.setP1P2NoUNDO(QPointF(2, 2), QPointF(8, 8));
        out << qint32(seg.type());
        seg.serialize(out);
        out << qint32(0);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QGraphicsItem* item = nullptr;
    QGraphicsItem* noParent = nullptr;
    CSerialize::deSerializeGraphics(item, in, &w, noParent);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    const QList<QGraphicsItem*> children = item->childItems();
    int segments = 0;
    for (QGraphicsItem* child : children) {
        // The old line item must be read to its last byte yet not kept. Too few or too many bytes
        // taken for it would garble the segment behind it, whose line is checked, or leave the
        // stream short of its end.
        QVERIFY(child->type() >= QGraphicsItem::UserType);
        if (child->type() == QGraphicsItem::UserType + TYPE_SEGMENTI) {
            ++segments;
            QCOMPARE(static_cast<CTipoSegRec*>(child)->line(), QLineF(2, 2, 8, 8));
        }
    }
    QCOMPARE(segments, 1);
    w.scene()->removeItem(item);
    delete item;
}

void TestCSerialize::pointWithoutParentJoinsScene()
{
    MainWindow& w = *m_fixture.window();
    MyPuntoGraphicItem point(0, cerchio, QPointF(3, 4), nullptr);
    point.setMyDocument(&w);
    QGraphicsItem* item = readNode(nodeOf(&point), &w, nullptr);
    QVERIFY(item);
    QCOMPARE(item->type(), QGraphicsItem::UserType + TYPE_PUNTO);
    QVERIFY(!item->parentItem());
    // With neither parent nor floor, the scene is the only place that can hold the point; left out
    // of it, the point would be lost to the drawing.
    QCOMPARE(item->scene(), static_cast<QGraphicsScene*>(w.scene()));
    QCOMPARE(item->pos(), QPointF(3, 4));
    w.scene()->removeItem(item);
    delete item;
}

void TestCSerialize::thinThicknessReadsAsZero()
{
    MainWindow source;
    // The default entries are removed so that the table holds just the two values that lie on
    // either side of the limit: 0.04 comes back as 0 and 0.05 as itself.
    qDeleteAll(source.m_listSpessorePenne);
    source.m_listSpessorePenne.clear();
    for (qreal real : {0.04, 0.05}) {
        auto* t = new CSpessoreLinee(&source);
        t->setHPGL2Spess(real);
        source.m_listSpessorePenne.append(t);
    }
    qDeleteAll(source.materiale);
    source.materiale.clear();
    const QString file = path(QStringLiteral("thin.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    MainWindow target;
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    QCOMPARE(target.m_listSpessorePenne.size(), 2);
    QCOMPARE(target.m_listSpessorePenne.at(0)->HPGL2Spess(), 0.0);
    QCOMPARE(target.m_listSpessorePenne.at(1)->HPGL2Spess(), 0.05);
    // A material count of 0 still gives the empty slot 0.
    QCOMPARE(target.materiale.size(), 1);
    QCOMPARE(target.numMateriali, 1);
}

void TestCSerialize::thicknessIndicesFromPens()
{
    // Segments on two floors whose pens have the widths of other entries
    // than their indices, or of none: the read, which takes each index from
    // its pen with the floor out of the scene, gives what the whole
    // document's recompute gives.
    MainWindow source;
    QVERIFY(source.m_listSpessorePenne.size() >= 4);
    QVector<CTipoSegRec*> segments;
    const QVector<QGraphicsItem*> parents = {source.mainHdl.at(0), source.mainHdl.at(1)};
    for (int p = 0; p < parents.size(); ++p) {
        // The entries 3 and 1 give the pen the width of that place in the table, and -1 gives
        // 123.25, a width that is meant to match none. Entry and floor together also make each
        // line unique, which is how the segments are found again below.
        for (int entry : {3, 1, -1}) {
            auto* seg = new CTipoSegRec(QLineF(10 * p, entry, 10 * p + 5, entry + 5), parents.at(p), &source);
            int index = entry;
            QPen pen = seg->pen();
            pen.setWidthF(entry < 0 ? 123.25 : PennaStile::larghezzaSpessore(&source, index));
            seg->setPen(pen);
            segments.append(seg);
        }
    }
    const QString file = path(QStringLiteral("spessori.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    // Recomputed only after the save, so the file keeps the old indices. The reader has to work
    // out the right ones by itself, and the source now holds the values to expect.
    source.ricalcolaIndiciSpessori();

    MainWindow target;
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    QVector<CTipoSegRec*> read;
    for (CTipoLucRec* floor : {target.mainHdl.at(0), target.mainHdl.at(1)}) {
        for (QGraphicsItem* child : floor->childItems()) {
            if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child))
                read.append(seg);
        }
    }
    QCOMPARE(read.size(), segments.size());
    for (const CTipoSegRec* saved : qAsConst(segments)) {
        // Matched by their lines and not by position, so the test does not depend on the order in
        // which a floor lists its children.
        const auto same = [saved](const CTipoSegRec* r) { return r->line() == saved->line(); };
        const auto it = std::find_if(read.cbegin(), read.cend(), same);
        QVERIFY(it != read.cend());
        QCOMPARE((*it)->spessore(), saved->spessore());
        QVERIFY((*it)->pen() == saved->pen());
    }
    // Saved with index 0, they are given the one of their widths.
    QVERIFY(segments.at(0)->spessore() != 0);
    QVERIFY(segments.at(4)->spessore() != 0);
}

void TestCSerialize::replacedFloorsLeaveNoUndo()
{
    MainWindow source;
    const QString file = path(QStringLiteral("undo.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    // An element drawn and undone: no element shows, but the stack still
    // holds the command that points at it.
    MainWindow target;
    auto* seg = new CTipoSegRec(target.mainHdl.at(0), &target);
    seg->setP1P2NoUNDO(QPointF(0, 0), QPointF(9, 9));
    // Pushing runs the command at once, and the undo takes the element out again. A redo left on
    // the stack after the load would bring back an element whose floor has been replaced.
    target.undoStack->push(new AddCommand(seg, target.scene(), target.mainHdl.at(0)));
    target.undoStack->undo();
    QVERIFY(target.undoStack->canRedo());

    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    QCOMPARE(target.undoStack->count(), 0);
    QVERIFY(!target.undoStack->canRedo());
}

// The series stand on either side of the points where a block joined the format, so each row shows
// that the reader takes exactly the blocks its series has. One block too many or too few would
// misread all that follows.
void TestCSerialize::seriesGates_data()
{
    QTest::addColumn<int>("series");
    QTest::addColumn<bool>("flat");
    QTest::newRow("106: ends after the vector view") << 106 << false;
    QTest::newRow("108: views, no scroll values") << 108 << false;
    QTest::newRow("110: scroll values, no printer") << 110 << false;
    QTest::newRow("114: no stratigraphies") << 114 << false;
    QTest::newRow("115: everything") << 115 << false;
    QTest::newRow("a flat plan view becomes the identity") << 123 << true;
}

void TestCSerialize::seriesGates()
{
    QFETCH(int, series);
    QFETCH(bool, flat);
    // An older document, without floors so that no element record depends
    // on the series: each block only where that series has it.
    MainWindow source;
    QTransform plan;
    // The flat plan has a determinant of 0.25 * 1e-13 = 2.5e-14, under the 1e-12 that Qt's fuzzy
    // test takes as zero. Such a view cannot be turned back from screen to drawing, so the load is
    // expected to set the identity.
    plan.scale(0.25, flat ? 1e-13 : 0.25);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        CSerialize::writeHeader(out, QImage(), series);
        out.setVersion(_DataStream_);
        out << qint32(0) << qint32(0) << qint32(0) << qint32(0);
        source.serializeDefault(out);
        for (int i = 0; i < (series >= 108 ? 6 : 5); ++i)
            out << qint32(0);
        if (series >= 115)
            source.saveStratigrafie(out);
        // The second number is the floor count, as in the forged document of refusedOrDamaged; at
        // zero, no floor records follow.
        out << qint32(0) << qint32(0);
        CSerialize::serializeLayouts(out, &source);
        HiddenLineUnit::di(&source).saveVR(&source, out);
        // From here on the blocks add up with the series: 106 ends before this one, 108 has the
        // transforms, 110 also the two numbers after them, and 114 and 115 the printer as well.
        if (series >= 107)
            out << plan << QTransform() << qint32(0);
        if (series >= 109)
            out << qint32(0) << qint32(0);
        if (series >= 111) {
            QPrinter p;
            source.printerSerialize(out, p);
        }
    }
    const QString file = path(QStringLiteral("old%1.vltc").arg(series));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write(bytes);
    raw.close();

    MainWindow target;
    QTransform before;
    // A scale of 3 is neither the identity nor the stored plan, so after a series 106 file, which
    // has no view, the check can tell a view left alone from one that was reset.
    before.scale(3, 3);
    target.view()->setTransform(before);
    QPrinter* printer = target.printer;
    bool ok = false;
    LetturaDocumento lettura;
    CSerialize::loadGraphics(file, target.scene(), &ok, &lettura);
    QVERIFY(ok);
    QCOMPARE(lettura.serie, series);
    QCOMPARE(target.fileVersion(), int(serieDocumento));
    QVERIFY(target.mainHdl.isEmpty());
    QCOMPARE(target.pnAtt, 0);
    QCOMPARE(target.view()->transform(), flat ? QTransform() : series >= 107 ? plan : before);
    // A file without a printer block must leave the window its own printer object. From 111 on it
    // may be another one, so all rows together check only that there is one.
    if (series < 111)
        QCOMPARE(target.printer, printer);
    QVERIFY(target.printer);
}

void TestCSerialize::saveFailureKeepsModifiedMark_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("missing folder") << "missing/folder/doc.vltc";
    QTest::newRow("a folder in the way") << "blocked.vltc";
}

void TestCSerialize::saveFailureKeepsModifiedMark()
{
    QFETCH(QString, target);
    // The folder bears the name of the document to be saved, so the file cannot be put in its
    // place. It is made for both rows, which lets the last check hold for each.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("blocked.vltc")));
    MainWindow w;
    w.setWindowModified(true);
    // The writer tells its caller why, and the user nothing.
    MessageRecord record;
    QString why;
    QVERIFY(!CSerialize::saveGraphics(path(target), &w, &why));
    QVERIFY(record.messages.isEmpty());
    // Only the start of the text is compared, since the reason after the colon may come from the
    // system and differ from one machine to another.
    QVERIFY2(why.startsWith(QStringLiteral("Impossibile salvare il documento \"%1\": ").arg(path(target))),
             qPrintable(why));
    QVERIFY(w.isWindowModified());
    QVERIFY(QFileInfo(path(QStringLiteral("blocked.vltc"))).isDir());
}

// Every open replaces the fill lists; the fills it drops must go once
// nothing of the new drawing points to them.
void TestCSerialize::repeatedOpensKeepTheFillsBounded()
{
    const QString file = path(QStringLiteral("riempimenti.vltc"));
    {
        MainWindow source;
        // Three pictures of different colours. The polygon takes number 2 and the prototype number
        // 1, so a reader that fell back to the first picture, or gave both the same one, would be
        // noticed.
        for (int i = 0; i < 3; ++i) {
            QImage pixels(8, 8, QImage::Format_ARGB32);
            pixels.fill(QColor(40 * i, 100, 200));
            auto* picture = new CTipoFillImage(source.oggetto());
            picture->setNomeFill(QStringLiteral("immagine %1").arg(i));
            picture->setFillBrush(QBrush(pixels));
            source.bitmapImage.append(picture);
        }
        auto* polygon = new CTipoSolSpezRec(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}),
                                            source.currentLayer());
        polygon->setMyDocument(&source);
        polygon->setIndexFill(2, image);
        source.defaultPolygon()->setIndexFill(1, image);
        QVERIFY(CSerialize::saveGraphics(file, &source));
    }
    MainWindow w;
    int fillsAfterTwo = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
        bool ok = false;
        CSerialize::loadGraphics(file, w.scene(), &ok);
        QVERIFY(ok);
        // The first open still clears away the fills of a new window, so the count is taken after
        // the second. From then on each open must drop as many fills as it brings; findChildren
        // also counts those that are in no list any more.
        if (cycle == 1)
            fillsAfterTwo = w.findChildren<CTipoFill*>().size();
    }
    QCOMPARE(w.findChildren<CTipoFill*>().size(), fillsAfterTwo);
    QCOMPARE(w.bitmapImage.size(), 3);
    // The drawing and the prototype hold the document's own fills.
    CTipoSolSpezRec* read = nullptr;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* polygon = dynamic_cast<CTipoSolSpezRec*>(item))
            read = polygon;
    }
    QVERIFY(read);
    // The pointers are compared, not the looks: a polygon that kept a fill of an earlier open
    // would paint the same but hold on to an object that the lists have dropped.
    QCOMPARE(read->fill(), static_cast<CTipoFill*>(w.bitmapImage.at(2)));
    QCOMPARE(w.defaultPolygon()->fill(), static_cast<CTipoFill*>(w.bitmapImage.at(1)));
}

void TestCSerialize::reopenedPlanPaintsAsSaved_data()
{
    QTest::addColumn<QString>("drawing");
    QTest::newRow("opaque polygon over a segment") << "polygon over segment";
    QTest::newRow("segment over an opaque polygon") << "segment over polygon";
    QTest::newRow("object's children 2, 4, 7") << "object";
    QTest::newRow("picture over walls and a segment") << "picture over walls";
    QTest::newRow("polygon sent to the back") << "sent back";
}

// What hides what is stored with the drawing: reopened, the plan paints
// as it did when saved, and what is drawn next still comes on top.
void TestCSerialize::reopenedPlanPaintsAsSaved()
{
    QFETCH(QString, drawing);
    MainWindow source;
    CTipoLucRec* floor = source.currentLayer();
    const QRectF area(-60, -60, 300, 300);
    const QLineF across(-40, 90, 220, 90);
    // The highest and lowest heights used in the drawing. At the end the scene's own limits must
    // reach at least as far, or an element drawn next would be put below one that was read.
    qreal top = 0;
    qreal bottom = 0;
    if (drawing == QLatin1String("polygon over segment")) {
        stackedSegment(floor, &source, across, 1);
        opaqueSquare(floor, &source, QRectF(0, 0, 180, 180), 2);
        top = 2;
    } else if (drawing == QLatin1String("segment over polygon")) {
        // Read in the other order: the segment was drawn first.
        stackedSegment(floor, &source, across, 2);
        opaqueSquare(floor, &source, QRectF(0, 0, 180, 180), 1);
        top = 2;
    } else if (drawing == QLatin1String("object")) {
        QList<QGraphicsItem*> parts;
        parts << stackedSegment(floor, &source, across, 2);
        parts << opaqueSquare(floor, &source, QRectF(0, 0, 180, 180), 4);
        parts << stackedSegment(floor, &source, QLineF(90, -40, 90, 220), 7);
        CTipoObjRec* object = CTipoObjRec::createObjFromList(&source, parts, floor, true);
        QVERIFY(object);
        QList<qreal> heights;
        for (CTipiElementi* child : object->listItem())
            heights << dynamic_cast<QGraphicsItem*>(child)->zValue();
        // Sorted because the object may list its parts in any order. What counts is that grouping
        // kept the heights 2, 4 and 7 and did not level them.
        std::sort(heights.begin(), heights.end());
        QCOMPARE(heights, (QList<qreal>{2, 4, 7}));
        top = 7;
    } else if (drawing == QLatin1String("picture over walls")) {
        // Read in the other order: the picture was put in first.
        QImage image(100, 100, QImage::Format_ARGB32);
        image.fill(Qt::red);
        auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
        picture->setMyDocument(&source);
        picture->setPos(20, 20);
        picture->setZValue(3);
        // The walls lie at 1 and 2 and the segment between them at 1.5, all under the picture at
        // 3, though the picture was added first. Heights that are not whole numbers must survive
        // the file as well.
        addTestWall(floor, &source, across)->setZValue(1);
        addTestWall(floor, &source, QLineF(90, -40, 90, 220))->setZValue(2);
        stackedSegment(floor, &source, QLineF(-40, 60, 220, 60), 1.5);
        top = 3;
    } else {
        stackedSegment(floor, &source, across, 0.3);
        opaqueSquare(floor, &source, QRectF(0, 0, 180, 180), -0.2);
        // Sending to the back gives a height below zero, so this is the one row that tests the
        // scene's lower limit with something other than 0.
        top = 0.3;
        bottom = -0.2;
    }
    // Pens as the window gives them from their thicknesses, as reading does.
    source.ricalcolaIndiciSpessori();
    source.aggiornaPiani(true);
    const QImage saved = planOf(&source, area);
    const QString file = path(QStringLiteral("pila.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    MainWindow target;
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    QVERIFY(ok);
    const QString mismatch =
        pixelMismatch(planOf(&target, area), saved, QStringLiteral("cserialize-pila"), drawing);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // At least and at most, not equal: the scene may hold other items beyond the heights of this
    // drawing.
    QVERIFY(target.scene()->zValueMassimo() >= top);
    QVERIFY(target.scene()->zValueMinimo() <= bottom);
}

// The class with Q_OBJECT is declared in this source and not in a header, so the output of moc has
// to be included at the end, after the class is complete.
VELTOCAD_TEST_MAIN(TestCSerialize)
#include "tst_cserialize.moc"
