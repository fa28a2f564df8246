// The drawing export of polygons, rectangles, dimension chains and raster
// pictures: typology outlines, the sheet frame, the chain's markers, ticks
// and labels, and the image files written beside the drawing.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "core/myformatter.h"
#include "document/documento.h"
#include "dwgdxf/dbfiller.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odrxclass.h"

#include "testenvironment.h"
#include "testfloor.h"

namespace {
// Opens the record behind the database's model space id. The exporter writes into this block and
// the tests read from it, so both sides look at the same entities.
OdDbBlockTableRecord* modello(OdDbDatabase* db)
{
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
}

// Collects the model space entities whose cast to T succeeds, in the order they were appended.
// Other kinds give null and are skipped, so p[0] in a test is the first T written, not necessarily
// the first entity.
template <class T>
QList<T*> di(OdDbDatabase* db)
{
    QList<T*> out;
    for (const OdDbObjectId& id : modello(db)->entities()) {
        if (auto* e = T::cast(id.openObject()))
            out << e;
    }
    return out;
}

// Rounds to six decimals, then prints at most ten significant digits, so floating-point noise
// cannot split two equal drawings: 99.9999999997 becomes 100. With large values the ten digits cut
// first: 1234567.123456 prints as 1234567.123.
QString numero(double v)
{
    return QString::number(std::round(v * 1e6) / 1e6, 'g', 10);
}

// Leaves out z, so two points that differ only in height read the same.
QString punto(const OdGePoint3d& p)
{
    return QStringLiteral("(%1 %2)").arg(numero(p.x), numero(p.y));
}

// What a reader sees of an entity, for comparing two databases.
QString descrivi(OdDbEntity* e)
{
    // The class name comes first, so a line and a polyline through the same points stay different.
    // A kind with no branch below yields the name alone. Colour, layer, line weight, thickness and
    // the closed flag are not part of the text; tests that care about them compare them
    // separately.
    QString d = e->isA()->name() + QLatin1Char(' ');
    if (auto* l = OdDbLine::cast(e))
        d += punto(l->startPoint()) + punto(l->endPoint());
    else if (auto* p = OdDbPolyline::cast(e)) {
        // Vertices are listed as stored, so the same shape started at another corner, or run the
        // other way round, gives a different text.
        for (int i = 0; i < p->numVerts(); ++i)
            d += punto(OdGePoint3d(p->getPointAt(i).x, p->getPointAt(i).y, 0));
    } else if (auto* h = OdDbHatch::cast(e)) {
        // The loops run together with no separator; only the sequence of their points is compared.
        for (int i = 0; i < h->numLoops(); ++i)
            for (const OdGePoint2d& v : h->getLoopAt(i).vertices)
                d += punto(OdGePoint3d(v.x, v.y, 0));
    } else if (auto* t = OdDbMText::cast(e)) {
        d += t->contents().toQString() + punto(t->location()) + numero(t->rotation());
    } else if (auto* c = OdDbCircle::cast(e)) {
        d += punto(c->center()) + numero(c->radius());
    }
    return d;
}

// One text per entity in append order. Comparing two of these lists therefore also checks the
// number of entities and the order in which they were written.
QStringList descrivi(OdDbDatabase* db)
{
    QStringList out;
    for (const OdDbObjectId& id : modello(db)->entities())
        out << descrivi(OdDbEntity::cast(id.openObject()));
    return out;
}

} // namespace

// Each test puts items on a fresh floor, sends them through esporta() into m_db and reads the
// model space back. Expected values are either literal or come from a second database filled by
// calling the writers directly.
class TestDbFillerPoligoni : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each test function and again around each data row, so no row
    // sees entities written by another.
    void init();
    void cleanup();

    // Qt Test finds the table of a test by its name: the slot with the suffix _data is run first
    // and supplies the rows. Renaming one slot of a pair without the other breaks the link.
    void poligonoTipologia_data();
    void poligonoTipologia();
    void rettangoloTipologia();
    void tipologiaSulLayer();
    void cornice_data();
    void cornice();
    void poligonoAperto();
    void poligonoConFori();
    void rettangoloPieno();

    void catenaMarker_data();
    void catenaMarker();
    void catenaEtichette();

    void immagineNome();
    void dueImmagini();
    void immagineOrientata_data();
    void immagineOrientata();
    void cartellaNonScrivibile();

private:
    Documento* doc() { return m_fixture.document(); }
    DbFiller filler() const;
    // A database with the text style; a filler given gets it and a layer.
    OdDbDatabasePtr nuovoDb(DbFiller* filler = nullptr);
    // Without con a throwaway filler is used. A test passes its own when it needs an extra layer
    // id, a filler shared by several exports, or the count of unwritten images afterwards.
    void esporta(QGraphicsItem* item, bool docfa = false, float scala = 0, const QString& file = QString(),
                 DbFiller* con = nullptr);
    CTipoSolSpezRec* poligono(const QPolygonF& p);
    CTipoQuoteRec* catena(MarkerType kind, double angolo);
    CTipoPixmapRec* immagine(QGraphicsItem* parent = nullptr);

    FloorFixture m_fixture;
    // Parent of the items the tests create, directly or through another item. Being its children,
    // they are owned by it, which is why no test deletes them.
    CTipoLucRec* m_floor = nullptr;
    // Declared before m_db, so it is destroyed after the database it created.
    ExHostAppServices m_services;
    OdDbDatabasePtr m_db;
    // This id and the style id below belong to m_db. A filler writing to another database needs
    // ids made there, see nuovoDb().
    OdDbObjectId m_layer;
    OdDbObjectId m_stile;
    // Conversion factor found by init(), kept so that cleanup() can put it back.
    double m_fattore = 1;
    // One folder for the whole run: files written by one test are still there for the next, so the
    // image tests use different drawing names.
    QTemporaryDir m_dir;
};

void TestDbFillerPoligoni::init()
{
    m_floor = m_fixture.begin();
    // Saved before it is overwritten. With a factor of 1 the lengths in the scene and in the
    // drawing are the same numbers, so the tests can state coordinates directly.
    m_fattore = doc()->FormatLunghezza()->fattoreConversione();
    doc()->FormatLunghezza()->setFattoreConversione(1);
    // Called without a filler, so this also sets m_stile; the layer has to be added here, once the
    // database exists.
    m_db = nuovoDb();
    m_layer = DbFiller::addLayer(m_db.get(), OdString("Piano"), 7, OdString("CONTINUOUS"));
}

void TestDbFillerPoligoni::cleanup()
{
    // Must come before m_fixture.end(), because doc() gets the document from the fixture.
    doc()->FormatLunghezza()->setFattoreConversione(m_fattore);
    m_db.reset();
    m_fixture.end();
}

OdDbDatabasePtr TestDbFillerPoligoni::nuovoDb(DbFiller* filler)
{
    OdDbDatabasePtr db = m_services.createDatabase(true, OdDb::kEnglish);
    const OdDbObjectId stile = DbFiller::addStyle(db.get(), OdString("OdaTtfStyle"), 0, 1, 0.2, 0, OdString("VERDANA.TTF"), false,
                                 OdString("Verdana"), false, false, 0, 34);
    // A filler passed in receives the new ids and m_stile stays as it is. Storing the style of a
    // reference database in m_stile would leave later exports into m_db with an id from the wrong
    // database.
    if (filler) {
        filler->m_textStyleId = stile;
        filler->m_exportLayerId = DbFiller::addLayer(db.get(), OdString("Piano"), 7, OdString("CONTINUOUS"));
    } else {
        m_stile = stile;
    }
    return db;
}

DbFiller TestDbFillerPoligoni::filler() const
{
    // Returned by value, so each caller starts with its own counters and only the two ids are
    // shared. The cadastral layer id is not set here; tipologiaSulLayer() adds it.
    DbFiller f;
    f.m_exportLayerId = m_layer;
    f.m_textStyleId = m_stile;
    return f;
}

void TestDbFillerPoligoni::esporta(QGraphicsItem* item, bool docfa, float scala, const QString& file, DbFiller* con)
{
    DbFiller f = filler();
    DbFiller* usato = con ? con : &f;
    usato->exportGraphicElement(doc(), m_db.get(), modello(m_db.get()), item, file, QStringLiteral("png"), docfa,
                                scala);
}

CTipoSolSpezRec* TestDbFillerPoligoni::poligono(const QPolygonF& p)
{
    auto* poly = new CTipoSolSpezRec(m_floor, doc());
    poly->setPolygon(p);
    poly->setPen(QPen(QColor(200, 10, 10)));
    return poly;
}

CTipoQuoteRec* TestDbFillerPoligoni::catena(MarkerType kind, double angolo)
{
    // Two segments of different length, 100 and 150, give the chain a first, a middle and a last
    // point, which the marker table treats differently.
    auto* chain = new CTipoQuoteRec(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(250, 0)}), m_floor);
    chain->setMyDocument(doc());
    chain->setPen(QPen(QColor(20, 30, 200)));
    chain->setAngolo(angolo);
    chain->setMarker(kind);
    chain->addMarkers(kind);
    return chain;
}

CTipoPixmapRec* TestDbFillerPoligoni::immagine(QGraphicsItem* parent)
{
    // Width and height differ, so an exchange of the two shows up in the size and orientation
    // checks.
    QPixmap pixmap(40, 20);
    pixmap.fill(Qt::darkGreen);
    return new CTipoPixmapRec(pixmap, parent ? parent : m_floor);
}

void TestDbFillerPoligoni::poligonoTipologia_data()
{
    QTest::addColumn<int>("tipologia");
    // The colour index is not the typology number. 1 stays 1, 2 becomes 8, and from 3 on it is one
    // less: 3 gives 2, 8 gives 7.
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("pieno");
    QTest::newRow("A1") << 1 << 1 << false;
    QTest::newRow("A2") << 2 << 8 << false;
    QTest::newRow("B pieno") << 3 << 2 << true;
    QTest::newRow("C") << 4 << 3 << false;
    QTest::newRow("D") << 5 << 4 << false;
    QTest::newRow("E") << 6 << 5 << false;
    QTest::newRow("F") << 7 << 6 << true;
    QTest::newRow("G") << 8 << 7 << false;
}

// Whatever the fill, a typology writes one thin closed outline and no hatch.
void TestDbFillerPoligoni::poligonoTipologia()
{
    QFETCH(int, tipologia);
    QFETCH(int, indice);
    QFETCH(bool, pieno);
    CTipoSolSpezRec* poly = poligono(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)}));
    poly->tipologia = qint16(tipologia);
    // Makes the fill solid. Without a typology this would produce a hatch, as in
    // rettangoloPieno().
    if (pieno)
        poly->setIndexFill(0, bitmap);
    // Confirms that the exporter's own test for a solid fill agrees with the row; otherwise the
    // missing hatch below would prove nothing for the filled rows.
    QCOMPARE(DbFiller::riempimentoPieno(poly, doc()), pieno);
    esporta(poly);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QCOMPARE(di<OdDbHatch>(m_db.get()).size(), 0);
    QVERIFY(p[0]->isClosed());
    QCOMPARE(int(p[0]->colorIndex()), indice);
    // Typology outlines are thinner than ordinary ones, which get 13 in cornice().
    QCOMPARE(int(p[0]->lineWeight()), 5);
    QCOMPARE(p[0]->numVerts(), 3);
    // The scene's y axis points down and the drawing's points up, so the scene point (100, 50) is
    // written as (100, -50).
    QCOMPARE(p[0]->getPointAt(2).y, -50.0);
    QCOMPARE(p[0]->thickness(), 0.0);
}

void TestDbFillerPoligoni::rettangoloTipologia()
{
    auto* rect = new CTipoRetRec(m_floor, doc());
    rect->setRect(QRectF(10, 20, 300, 100));
    rect->setPen(QPen(QColor(0, 200, 0)));
    rect->setTipologia(8);
    // Cadastral export at scale 200, where an ordinary rectangle gets a thickness (see cornice());
    // a typology must still end with 0.
    esporta(rect, true, 200);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QVERIFY(p[0]->isClosed());
    QCOMPARE(int(p[0]->colorIndex()), 7);
    QCOMPARE(p[0]->numVerts(), 4);
    // Fixes the corner order as well: top left, top right, bottom right, bottom left. The right
    // edge is 10 + 300 = 310 and the lower one -(20 + 100) = -120.
    QCOMPARE(descrivi(p[0]), QStringLiteral("OdDbPolyline (10 -20)(310 -20)(310 -120)(10 -120)"));
    QCOMPARE(p[0]->thickness(), 0.0);
}

// Outside the cadastral export the outline lands on the floor's layer, in
// it on the typology layer.
void TestDbFillerPoligoni::tipologiaSulLayer()
{
    CTipoSolSpezRec* poly = poligono(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)}));
    poly->tipologia = 1;
    esporta(poly);
    DbFiller catastale = filler();
    // Added to a copy of the usual filler, so the floor's layer stays available and the second
    // export has both to choose from.
    catastale.m_docfaLayerId = DbFiller::addLayer(m_db.get(), OdString("DOCFA_POLIGONI"), 7, OdString("CONTINUOUS"));
    esporta(poly, true, 200, QString(), &catastale);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    // The same polygon was exported twice into one database: p[0] comes from the plain export,
    // p[1] from the cadastral one.
    QCOMPARE(p.size(), 2);
    QCOMPARE(p[0]->layerId(), m_layer);
    QCOMPARE(p[0]->layer().toQString(), QStringLiteral("Piano"));
    QCOMPARE(p[1]->layer().toQString(), QStringLiteral("DOCFA_POLIGONI"));
}

void TestDbFillerPoligoni::cornice_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("cornice");
    QTest::newRow("cornice") << "Docfa_Ret" << true;
    // The name is compared with its case, so this one is exported as an ordinary rectangle.
    QTest::newRow("minuscole") << "docfa_ret" << false;
    QTest::newRow("senza nome") << "" << false;
}

void TestDbFillerPoligoni::cornice()
{
    QFETCH(QString, nome);
    QFETCH(bool, cornice);
    auto* rect = new CTipoRetRec(m_floor, doc());
    rect->setRect(QRectF(0, 0, 3900, 4700));
    rect->setPen(QPen(QColor(200, 0, 0)));
    rect->setObjectName(nome);
    esporta(rect, true, 200);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QVERIFY(p[0]->isClosed());
    QCOMPARE(int(p[0]->lineWeight()), 13);
    QCOMPARE(p[0]->layer().toQString(), QStringLiteral("Piano"));
    // The frame ignores the red pen and takes colour index 7 with no thickness. Any other
    // rectangle keeps its pen colour and gets a thickness.
    if (cornice) {
        QCOMPARE(int(p[0]->colorIndex()), 7);
        QCOMPARE(p[0]->thickness(), 0.0);
    } else {
        QCOMPARE(QColor(p[0]->color().red(), p[0]->color().green(), p[0]->color().blue()), QColor(200, 0, 0));
        QVERIFY(p[0]->thickness() > 0);
        // The expected value comes from the filler's own helpers, so this checks that scale and
        // real width reach them, not the formula itself.
        QCOMPARE(p[0]->thickness(), DbFiller::spessoreCatastale(200, DbFiller::larghezzaReale(doc(), rect->spessore())));
    }
}

void TestDbFillerPoligoni::poligonoAperto()
{
    CTipoSolSpezRec* poly = poligono(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 50)}));
    poly->setChiuso(false);
    // Open and solid together: the outline must stay open while the fill is still written.
    poly->setIndexFill(0, bitmap);
    esporta(poly, true, 100);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QVERIFY(!p[0]->isClosed());
    QCOMPARE(p[0]->numVerts(), 3);
    QCOMPARE(p[0]->layer().toQString(), QStringLiteral("Piano"));
    QVERIFY(p[0]->thickness() > 0);
    // A solid fill still covers its points.
    const QList<OdDbHatch*> h = di<OdDbHatch>(m_db.get());
    QCOMPARE(h.size(), 1);
    // The loop holds the three corners once; the first is not repeated at the end.
    QCOMPARE(int(h[0]->getLoopAt(0).vertices.size()), 3);
}

void TestDbFillerPoligoni::poligonoConFori()
{
    CTipoSolSpezRec* poly =
        poligono(QPolygonF({QPointF(0, 0), QPointF(400, 0), QPointF(400, 400), QPointF(0, 400)}));
    // Two triangles inside the square, as children of the polygon rather than of the floor. The
    // second is shifted by 200: its corners are (250, 50), (350, 50) and (300, 150).
    for (int i = 0; i < 2; ++i) {
        auto* foro = new CTipoSolSpezRec(poly, doc());
        foro->setPolygon(QPolygonF({QPointF(50 + 200 * i, 50), QPointF(150 + 200 * i, 50), QPointF(100 + 200 * i, 150)}));
    }
    esporta(poly);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QCOMPARE(descrivi(p[0]), QStringLiteral("OdDbPolyline (0 0)(400 0)(400 -400)(0 -400)"));
    // Counts entities of every kind, so a hole written as lines or as a hatch would fail here too.
    QCOMPARE(int(modello(m_db.get())->entities().size()), 1);
}

void TestDbFillerPoligoni::rettangoloPieno()
{
    auto* rect = new CTipoRetRec(m_floor, doc());
    rect->setRect(QRectF(0, 0, 100, 50));
    rect->setIndexFill(0, bitmap);
    rect->setColoreArea(QColor(0, 0, 180));
    esporta(rect);
    // The outline is expected before the hatch, and both run through the same corners.
    QCOMPARE(descrivi(m_db.get()), QStringList({"OdDbPolyline (0 0)(100 0)(100 -50)(0 -50)",
                                                 "OdDbHatch (0 0)(100 0)(100 -50)(0 -50)"}));
    const QList<OdDbHatch*> h = di<OdDbHatch>(m_db.get());
    // The hatch takes the area colour, which is set apart from the pen.
    QCOMPARE(QColor(h[0]->color().red(), h[0]->color().green(), h[0]->color().blue()), QColor(0, 0, 180));
}

void TestDbFillerPoligoni::catenaMarker_data()
{
    QTest::addColumn<int>("tipo");
    // Per point: markers at a, at a + 180, and the ticks at a + 180.
    QTest::addColumn<QString>("atteso");
    // With the chain at 20 degrees: the first point has a marker at 200 and a tick, the middle one
    // markers at 20 and 200 and a tick, the last one a marker at 20 and a tick.
    QTest::newRow("frecce") << int(freccie) << "0 1 1 | 1 1 1 | 1 0 1";
    QTest::newRow("frecce piene") << int(frecciepiene) << "0 1 1 | 1 1 1 | 1 0 1";
    QTest::newRow("croci") << int(croce) << "0 1 0 | 1 0 0 | 1 1 0";
    QTest::newRow("quadrati") << int(quadrato) << "0 1 0 | 1 0 1 | 1 1 0";
    QTest::newRow("cerchi") << int(cerchio) << "0 1 0 | 1 0 1 | 1 1 0";
    QTest::newRow("trattini") << int(trattino) << "0 1 1 | 1 0 1 | 1 1 1";
}

// The chain against the same writers called by hand as the table asks.
void TestDbFillerPoligoni::catenaMarker()
{
    QFETCH(int, tipo);
    QFETCH(QString, atteso);
    const double a = 20;
    CTipoQuoteRec* chain = catena(MarkerType(tipo), a);
    esporta(chain);
    const QStringList scritto = descrivi(m_db.get());

    DbFiller f;
    // The ids stored in f belong to this reference database, so f must not write into m_db.
    OdDbDatabasePtr ref = nuovoDb(&f);
    OdDbBlockTableRecord* block = modello(ref.get());
    // The chain's own line goes in first because the exporter writes it first, and the lists are
    // compared in order.
    auto polyline = OdDbPolyline::createObject();
    for (int i = 0; i < 3; ++i) {
        const QPointF p = chain->mapToScene(chain->polygon().at(i));
        // Scene coordinates with y turned over, as the exporter writes them.
        polyline->addVertexAt(i, OdGePoint2d(p.x(), -p.y()));
    }
    block->appendOdDbEntity(std::move(polyline));
    const QStringList punti = atteso.split(QStringLiteral(" | "));
    const OdCmColor colore(OdCmEntityColor::fromRgb(20, 30, 200));
    const double w = DbFiller::larghezzaReale(doc(), chain->spessore());
    int markers = 0;
    for (QGraphicsItem* child : chain->childItems()) {
        auto* m = qgraphicsitem_cast<MyMarkerGraphicItem*>(child);
        // The chain may have children that are not markers; they have no entry in the table.
        if (!m)
            continue;
        ++markers;
        // The marker's index picks the group of its point, and k then holds the three flags of
        // that group.
        const QStringList k = punti.at(m->index()).split(QLatin1Char(' '));
        const QPointF s = m->scenePos();
        // The sequence marker at a, marker at a + 180, tick is part of the expectation; swapping
        // these calls changes the list even if the drawing looks the same.
        if (k[0] == QLatin1String("1"))
            f.ScriviMarkerDWG(doc(), ref.get(), block, m, s.x(), s.y(), 0, a, colore, w);
        if (k[1] == QLatin1String("1"))
            f.ScriviMarkerDWG(doc(), ref.get(), block, m, s.x(), s.y(), 0, a + 180, colore, w);
        if (k[2] == QLatin1String("1"))
            f.ScriviTrattinoQuoteDWG(doc(), ref.get(), block, m, s.x(), s.y(), 0, a + 180, colore, w);
    }
    // One marker for each of the three points. Without this check a chain lacking markers would
    // shorten both lists alike and could pass.
    QCOMPARE(markers, 3);
    const QStringList voluto = descrivi(ref.get());
    // Makes sure the reference holds more than the bare line before the two are compared.
    QVERIFY(voluto.size() > 3);
    QCOMPARE(scritto, voluto);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QVERIFY(!p[0]->isClosed());
    QCOMPARE(int(p[0]->lineWeight()), 13);
    QCOMPARE(p[0]->thickness(), 0.0);
}

void TestDbFillerPoligoni::catenaEtichette()
{
    // No markers, but an angle other than zero, so that the rotation handed to the labels can be
    // seen in the result.
    CTipoQuoteRec* chain = catena(nessuno, 30);
    chain->addLabels();
    const QList<LabelGraphics*> etichette = chain->misure();
    QVERIFY(!etichette.isEmpty());
    esporta(chain);
    const QList<OdDbMText*> scritti = di<OdDbMText>(m_db.get());
    QCOMPARE(scritti.size(), etichette.size());

    DbFiller f;
    OdDbDatabasePtr ref = nuovoDb(&f);
    QTransform verso;
    // The opposite sign of the chain's 30 degrees: this is the transform the exporter is expected
    // to pass with each label.
    verso.rotate(-30, Qt::ZAxis);
    for (LabelGraphics* l : qAsConst(etichette))
        f.ScriviTestoDWG(doc(), ref.get(), modello(ref.get()), l, verso, false);
    const QList<OdDbMText*> attesi = di<OdDbMText>(ref.get());
    QCOMPARE(attesi.size(), scritti.size());
    for (int i = 0; i < attesi.size(); ++i)
        QCOMPARE(descrivi(scritti[i]), descrivi(attesi[i]));
    // Not the text's own turn alone.
    DbFiller g;
    // A third database with the first label written under an identity transform. It has to differ
    // from the expected text; if it did not, the comparison above would hold even with the chain's
    // angle ignored.
    OdDbDatabasePtr diritto = nuovoDb(&g);
    g.ScriviTestoDWG(doc(), diritto.get(), modello(diritto.get()), etichette.first(), QTransform(), false);
    QVERIFY(descrivi(di<OdDbMText>(diritto.get()).first()) != descrivi(attesi.first()));
}

void TestDbFillerPoligoni::immagineNome()
{
    // Two dots on purpose: the image name keeps only what precedes the first, so plan.old.dxf
    // gives plan.
    const QString file = m_dir.filePath(QStringLiteral("plan.old.dxf"));
    immagine();
    DbFiller f = filler();
    // The picture just created is the floor's last child.
    esporta(m_floor->childItems().last(), false, 0, file, &f);
    const QString nome = QStringLiteral("plan_VLTC_0x0000000000000001.png");
    QVERIFY(QFileInfo::exists(m_dir.filePath(nome)));
    QCOMPARE(QPixmap(m_dir.filePath(nome)).size(), QSize(40, 20));
    QCOMPARE(f.immaginiNonScritte(), 0);
    auto* dict = OdDbDictionary::cast(OdDbRasterImageDef::imageDictionary(m_db.get()).openObject());
    QVERIFY(dict);
    QCOMPARE(dict->numEntries(), 1);
    // The dictionary key and the source name are both relative to the drawing, so the drawing and
    // its images can be moved together.
    QCOMPARE(dict->entries().front().first.toQString(), "./" + nome);
    auto* def = OdDbRasterImageDef::cast(dict->entries().front().second.openObject());
    QCOMPARE(def->sourceFileName().toQString(), "./" + nome);
    QCOMPARE(def->size().x, 40.0);
    const QList<OdDbRasterImage*> im = di<OdDbRasterImage>(m_db.get());
    QCOMPARE(im.size(), 1);
    QCOMPARE(im[0]->imageDefId(), dict->entries().front().second);
    QCOMPARE(im[0]->displayOptions(), OdDbRasterImage::kShow | OdDbRasterImage::kShowUnAligned | OdDbRasterImage::kClip);
}

void TestDbFillerPoligoni::dueImmagini()
{
    const QString file = m_dir.filePath(QStringLiteral("due.dxf"));
    immagine();
    CTipoPixmapRec* seconda = immagine();
    seconda->setPos(500, 0);
    // One filler serves both exports and the file numbers run on from 1 to 2.
    DbFiller f = filler();
    for (QGraphicsItem* child : m_floor->childItems())
        esporta(child, false, 0, file, &f);
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("due_VLTC_0x0000000000000001.png"))));
    QVERIFY(QFileInfo::exists(m_dir.filePath(QStringLiteral("due_VLTC_0x0000000000000002.png"))));
    auto* dict = OdDbDictionary::cast(OdDbRasterImageDef::imageDictionary(m_db.get()).openObject());
    QCOMPARE(dict->numEntries(), 2);
    // The two pictures have equal size and colour, yet each needs its own definition because each
    // has its own file.
    QVERIFY(dict->entries().at(0).second != dict->entries().at(1).second);
    QCOMPARE(di<OdDbRasterImage>(m_db.get()).size(), 2);
}

void TestDbFillerPoligoni::immagineOrientata_data()
{
    QTest::addColumn<double>("angolo");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<QPointF>("u");
    QTest::addColumn<QPointF>("v");
    // 40 × 20 pixels; y points up in the drawing.
    QTest::newRow("diritta") << 0.0 << 1.0 << 1.0 << QPointF(40, 0) << QPointF(0, 20);
    // Turned by 90 degrees, the width runs down the scene, (0, 40), which is (0, -40) in the
    // drawing; the upward height of 20 then points to the right.
    QTest::newRow("girata") << 90.0 << 1.0 << 1.0 << QPointF(0, -40) << QPointF(20, 0);
    QTest::newRow("scala diversa") << 0.0 << 2.0 << 3.0 << QPointF(80, 0) << QPointF(0, 60);
}

void TestDbFillerPoligoni::immagineOrientata()
{
    QFETCH(double, angolo);
    QFETCH(double, sx);
    QFETCH(double, sy);
    QFETCH(QPointF, u);
    QFETCH(QPointF, v);
    CTipoPixmapRec* pic = immagine();
    QTransform t;
    // Qt applies the later call first, so the picture is scaled along its own axes and then
    // turned.
    t.rotate(angolo);
    t.scale(sx, sy);
    pic->setTransform(t);
    esporta(pic, false, 0, m_dir.filePath(QStringLiteral("o.dxf")));
    const QList<OdDbRasterImage*> im = di<OdDbRasterImage>(m_db.get());
    QCOMPARE(im.size(), 1);
    OdGePoint3d o;
    OdGeVector3d du, dv;
    im[0]->getOrientation(o, du, dv);
    QVERIFY2(std::fabs(du.x - u.x()) < 1e-6 && std::fabs(du.y - u.y()) < 1e-6,
             qPrintable(QStringLiteral("u %1 %2").arg(du.x).arg(du.y)));
    QVERIFY2(std::fabs(dv.x - v.x()) < 1e-6 && std::fabs(dv.y - v.y()) < 1e-6,
             qPrintable(QStringLiteral("v %1 %2").arg(dv.x).arg(dv.y)));
    // The origin of a raster image is its lower left corner, found here through the item's
    // transform. The sum with o.y must vanish because the drawing's y is the negated scene y.
    const QPointF basso = pic->mapToScene(pic->boundingRect().bottomLeft());
    QVERIFY(std::fabs(o.x - basso.x()) < 1e-6 && std::fabs(o.y + basso.y()) < 1e-6);
}

// No definition names a file that is not there; the count tells the caller.
void TestDbFillerPoligoni::cartellaNonScrivibile()
{
    immagine();
    // The folder manca is never created, so the image cannot be saved.
    const QString file = m_dir.filePath(QStringLiteral("manca/plan.dxf"));
    DbFiller f = filler();
    esporta(m_floor->childItems().last(), false, 0, file, &f);
    QCOMPARE(f.immaginiNonScritte(), 1);
    // Either no dictionary at all or an empty one is accepted. The null test comes first so that a
    // missing dictionary is never opened.
    QVERIFY(OdDbRasterImageDef::imageDictionary(m_db.get()).isNull()
            || OdDbDictionary::cast(OdDbRasterImageDef::imageDictionary(m_db.get()).openObject())->numEntries() == 0);
    QCOMPARE(di<OdDbRasterImage>(m_db.get()).size(), 0);
    // The exporter must not create the folder on its own either.
    QVERIFY(!QDir(m_dir.filePath(QStringLiteral("manca"))).exists());
}

VELTOCAD_TEST_MAIN(TestDbFillerPoligoni)
#include "tst_dbfillerpoligoni.moc"
