// The drawing-database filler: the tables it makes (layers, line types, the
// text style), the weights of pen widths, the line writer, the element
// dispatch with its entry checks and containers, the plan, print-sheet and
// cadastral walks, and the files they give as an independent reader sees
// them.
#include <QGraphicsRectItem>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "core/myformatter.h"
#include "document/documento.h"
#include "dwgdxf/dbfiller.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/dxfgraphicsitem.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"

#include "ezdxflettura.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"

namespace {
template <class T>
T* apri(OdDbObjectId id)
{
    return T::cast(id.openObject());
}

OdDbBlockTableRecord* modello(OdDbDatabase* db)
{
    return apri<OdDbBlockTableRecord>(db->getModelSpaceId());
}

const OdDbSymbolTable* tabella(OdDbObjectId id)
{
    return apri<OdDbSymbolTable>(id);
}

QList<OdDbLine*> linee(OdDbDatabase* db)
{
    QList<OdDbLine*> out;
    for (const OdDbObjectId& id : modello(db)->entities()) {
        if (auto* l = OdDbLine::cast(id.openObject()))
            out << l;
    }
    return out;
}

int entita(OdDbDatabase* db)
{
    return int(modello(db)->entities().size());
}

OdDbLayerTableRecord* layer(OdDbDatabase* db, const QString& name)
{
    return apri<OdDbLayerTableRecord>(tabella(db->getLayerTableId())->getAt(OdString(name)));
}

OdDbLinetypeTableRecord* tipoLinea(OdDbDatabase* db, const QString& name)
{
    return apri<OdDbLinetypeTableRecord>(tabella(db->getLinetypeTableId())->getAt(OdString(name)));
}

QString nomeDi(OdDbObjectId id)
{
    auto* r = apri<OdDbSymbolTableRecord>(id);
    return r ? r->getName().toQString() : QString();
}

bool vicino(const OdGePoint3d& a, const OdGePoint3d& b)
{
    return qAbs(a.x - b.x) < 1e-9 && qAbs(a.y - b.y) < 1e-9 && qAbs(a.z - b.z) < 1e-9;
}

QString testo(const OdGePoint3d& p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z);
}
} // namespace

class TestDbFiller : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pesi_data();
    void pesi();
    void tipiLinea();
    void tipoLineaSenzaRecord_data();
    void tipoLineaSenzaRecord();
    void coloreLinea_data();
    void coloreLinea();
    void layerEStile();
    void controlliIngresso();
    void trasformazione_data();
    void trasformazione();
    void spessoreFuoriLista_data();
    void spessoreFuoriLista();
    void contenitori();
    void spessoreCatastale();
    void riempimentoPieno_data();
    void riempimentoPieno();
    void tratteggioPieno_data();
    void tratteggioPieno();
    void nomiLayerPianta_data();
    void nomiLayerPianta();
    void nomeUnico();
    void fogliDiStampa();
    void foglioConPianoMancante();
    void percorsoCatastale();
    void inMetri();
    void splitByLines_data();
    void splitByLines();
    void addCurves();
    void fileLettiDaEzdxf();

private:
    CTipoSegRec* segmento(QGraphicsItem* parent, const QLineF& line, const QColor& colour = QColor(10, 20, 30));
    void piano(std::unique_ptr<OdDbDatabase>& db, bool docfa = false);
    Documento* doc() { return m_fixture.document(); }
    // Writes db as DXF 2018 into the test's folder.
    QString scrivi(OdDbDatabase* db, const QString& name);

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    ExHostAppServices m_services;
    OdDbDatabasePtr m_db;
    double m_fattore = 1;
    qreal m_scala = 100;
    QVector<CTipoLinea*> m_tipiLinea;
    QVector<CSpessoreLinee*> m_spessori;
    QTemporaryDir m_dir;
};

void TestDbFiller::init()
{
    m_floor = m_fixture.begin();
    m_fattore = doc()->FormatLunghezza()->fattoreConversione();
    m_scala = doc()->gPOF.scalaNaturale;
    m_tipiLinea = doc()->m_listTipoLinea;
    m_spessori = doc()->m_listSpessorePenne;
    doc()->FormatLunghezza()->setFattoreConversione(1);
    doc()->gPOF.scalaNaturale = 100;
    m_db = m_services.createDatabase(true, OdDb::kEnglish);
}

void TestDbFiller::cleanup()
{
    doc()->FormatLunghezza()->setFattoreConversione(m_fattore);
    doc()->gPOF.scalaNaturale = m_scala;
    doc()->m_listTipoLinea = m_tipiLinea;
    doc()->m_listSpessorePenne = m_spessori;
    m_db.reset();
    m_fixture.end();
}

CTipoSegRec* TestDbFiller::segmento(QGraphicsItem* parent, const QLineF& line, const QColor& colour)
{
    auto* s = new CTipoSegRec(line, parent, doc());
    QPen p = s->pen();
    p.setColor(colour);
    s->setPen(p);
    return s;
}

QString TestDbFiller::scrivi(OdDbDatabase* db, const QString& name)
{
    const QString path = m_dir.filePath(name);
    OdWrFileBuf buf;
    buf.open(OdString(path));
    odDbSetDWGCODEPAGE(*db, CP_ANSI_1252);
    db->writeFile(&buf, OdDb::kDxf, OdDb::vAC32, true, 16);
    return path;
}

void TestDbFiller::pesi_data()
{
    QTest::addColumn<double>("mm");
    QTest::addColumn<int>("peso");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.05") << 0.05 << 5;
    QTest::newRow("0.13 equals a weight") << 0.13 << 13;
    QTest::newRow("0.131 rounds up") << 0.131 << 15;
    QTest::newRow("0.26 rounds up") << 0.26 << 30;
    QTest::newRow("2.0") << 2.0 << 200;
    QTest::newRow("2.01 past the table") << 2.01 << 211;
    QTest::newRow("5") << 5.0 << 211;
    QTest::newRow("negative") << -1.0 << 0;
}

void TestDbFiller::pesi()
{
    QFETCH(double, mm);
    QFETCH(int, peso);
    OdDbLine line;
    DbFiller::SetSpessoreDwg(&line, mm);
    QCOMPARE(int(line.lineWeight()), peso);
}

void TestDbFiller::tipiLinea()
{
    // The first line type is dashed, the fourth continuous.
    QVector<CTipoLinea*> tipi;
    for (int i = 0; i < 4; ++i)
        tipi << new CTipoLinea(this);
    *tipi[0]->dashPattern() = {0.5, 0.25};
    *tipi[1]->dashPattern() = {1, 0.5, 0.25, 0.5};
    *tipi[2]->dashPattern() = {0.3};
    doc()->m_listTipoLinea = tipi;
    DbFiller::addLinetypes(m_db.get(), doc());

    OdDbLinetypeTableRecord* primo = tipoLinea(m_db.get(), QStringLiteral("Type_Line_0"));
    QVERIFY(primo);
    QCOMPARE(primo->comments().toQString(), QStringLiteral("_ _ _ _ _ _ _"));
    QCOMPARE(primo->numDashes(), 2);
    QCOMPARE(primo->dashLengthAt(0), 50.0);
    QCOMPARE(primo->dashLengthAt(1), -25.0);
    QCOMPARE(primo->patternLength(), 75.0);
    QVERIFY(!primo->isScaledToFit());
    OdDbLinetypeTableRecord* secondo = tipoLinea(m_db.get(), QStringLiteral("Type_Line_1"));
    QVERIFY(secondo);
    QCOMPARE(secondo->numDashes(), 4);
    QCOMPARE(secondo->dashLengthAt(2), 25.0);
    QCOMPARE(secondo->dashLengthAt(3), -50.0);
    QCOMPARE(secondo->patternLength(), 225.0);

    OdDbLinetypeTableRecord* continua = tipoLinea(m_db.get(), QStringLiteral("Continuous_3"));
    QVERIFY(continua);
    QCOMPARE(continua->comments().toQString(), QStringLiteral("Solid Line"));
    QCOMPARE(continua->numDashes(), 0);
    QCOMPARE(tipi[3]->property("name").toString(), QStringLiteral("Continuous_3"));
    QCOMPARE(tipi[1]->property("name").toString(), QStringLiteral("Type_Line_1"));

    const OdDbSymbolTable* lts = tabella(m_db->getLinetypeTableId());
    // Index 0 is continuous even though the first line type is dashed.
    QCOMPARE(nomeDi(DbFiller::LinePulvak2DXF(doc(), lts, 0)).toUpper(), QStringLiteral("CONTINUOUS"));
    QCOMPARE(nomeDi(DbFiller::LinePulvak2DXF(doc(), lts, 1)), QStringLiteral("Type_Line_1"));
    QCOMPARE(nomeDi(DbFiller::LinePulvak2DXF(doc(), lts, 3)), QStringLiteral("Continuous_3"));
}

void TestDbFiller::tipoLineaSenzaRecord_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<bool>("nominato");
    QTest::newRow("not named in this export") << 1 << false;
    QTest::newRow("name of an earlier export") << 1 << true;
    QTest::newRow("past the list") << 7 << false;
    QTest::newRow("negative") << -2 << false;
}

void TestDbFiller::tipoLineaSenzaRecord()
{
    QFETCH(int, indice);
    QFETCH(bool, nominato);
    auto* a = new CTipoLinea(this);
    auto* b = new CTipoLinea(this);
    *b->dashPattern() = {0.5, 0.25};
    if (nominato)
        b->setProperty("name", QStringLiteral("Type_Line_9"));
    doc()->m_listTipoLinea = {a, b};
    // No addLinetypes: the line type has no record here.
    const OdDbObjectId id = DbFiller::LinePulvak2DXF(doc(), tabella(m_db->getLinetypeTableId()), indice);
    QVERIFY(!id.isNull());
    QCOMPARE(nomeDi(id).toUpper(), QStringLiteral("CONTINUOUS"));
}

void TestDbFiller::coloreLinea_data()
{
    QTest::addColumn<QColor>("colore");
    QTest::addColumn<bool>("indice7");
    QTest::newRow("black") << QColor(0, 0, 0) << true;
    QTest::newRow("almost black") << QColor(0, 0, 1) << false;
    QTest::newRow("red") << QColor(255, 0, 0) << false;
}

void TestDbFiller::coloreLinea()
{
    QFETCH(QColor, colore);
    QFETCH(bool, indice7);
    DbFiller filler;
    const OdDbObjectId layerId = DbFiller::addLayer(m_db.get(), OdString("L"), 7, OdString("CONTINUOUS"));
    const OdDbObjectId lt = DbFiller::addLinetype(m_db.get(), OdString("T"), OdString("c"));
    const OdCmColor c(OdCmEntityColor::fromRgb(quint8(colore.red()), quint8(colore.green()), quint8(colore.blue())));
    OdDbLine* line = filler.ScriviLineaDWG(OdGePoint3d(1, 2, 3), OdGePoint3d(4, 5, 6), layerId, c, lt, 0.26,
                                           modello(m_db.get()));
    QCOMPARE(linee(m_db.get()), QList<OdDbLine*>{line});
    QCOMPARE(line->startPoint(), OdGePoint3d(1, 2, 3));
    QCOMPARE(line->endPoint(), OdGePoint3d(4, 5, 6));
    QCOMPARE(line->layer().toQString(), QStringLiteral("L"));
    QCOMPARE(line->linetypeId(), lt);
    QCOMPARE(int(line->lineWeight()), 30);
    if (indice7) {
        QVERIFY(line->color().isByACI());
        QCOMPARE(int(line->colorIndex()), 7);
    } else {
        QVERIFY(line->color().isByColor());
        QCOMPARE(QColor(line->color().red(), line->color().green(), line->color().blue()), colore);
    }
}

void TestDbFiller::layerEStile()
{
    const OdDbObjectId id = DbFiller::addLayer(m_db.get(), OdString("Muri"), 3, OdString("CONTINUOUS"));
    OdDbLayerTableRecord* l = layer(m_db.get(), QStringLiteral("Muri"));
    QCOMPARE(OdDbObjectId(l), id);
    QCOMPARE(int(l->color().colorIndex()), 3);
    QCOMPARE(nomeDi(l->linetypeObjectId()).toUpper(), QStringLiteral("CONTINUOUS"));

    const OdDbObjectId s = DbFiller::addStyle(m_db.get(), OdString("Forma"), 0, 1, 0.2, 0, OdString("x.shx"), true,
                                              OdString(), false, false, 0, 34);
    auto* forma = apri<OdDbTextStyleTableRecord>(s);
    QCOMPARE(forma->priorSize(), 22.45);
    QCOMPARE(forma->flags() & 1, 1);
    const OdDbObjectId t = DbFiller::addStyle(m_db.get(), OdString("Vera"), 2, 0.8, 0.2, 0.1, OdString("v.ttf"),
                                              false, OdString("Verdana"), true, false, 0, 34);
    auto* vera = apri<OdDbTextStyleTableRecord>(t);
    QCOMPARE(vera->textSize(), 2.0);
    QCOMPARE(vera->xScale(), 0.8);
    QCOMPARE(vera->priorSize(), 0.2);
    QCOMPARE(vera->obliquingAngle(), 0.1);
    QCOMPARE(vera->fileName().toQString(), QStringLiteral("v.ttf"));
    OdString face;
    bool bold = false, italic = true;
    int charset = -1, pitch = 0;
    vera->font(face, bold, italic, charset, pitch);
    QCOMPARE(face.toQString(), QStringLiteral("Verdana"));
    QVERIFY(bold);
    QVERIFY(!italic);
    QCOMPARE(pitch, 34);
}

void TestDbFiller::controlliIngresso()
{
    DbFiller filler;
    filler.m_exportLayerId = m_db->getLayerZeroId();
    OdDbBlockTableRecord* ms = modello(m_db.get());
    const auto esporta = [&](QGraphicsItem* item) {
        filler.exportGraphicElement(doc(), m_db.get(), ms, item, QString(), QStringLiteral("jpg"), false, 0);
    };
    esporta(nullptr);
    QGraphicsRectItem estraneo(0, 0, 10, 10, m_floor);
    esporta(&estraneo);
    CTipoSegRec* cancellato = segmento(m_floor, QLineF(0, 0, 10, 0));
    cancellato->setOnlyDeleted(true);
    esporta(cancellato);
    QCOMPARE(entita(m_db.get()), 0);

    CTipoSegRec* nascosto = segmento(m_floor, QLineF(0, 0, 10, 0));
    nascosto->setVisible(false);
    esporta(nascosto);
    QCOMPARE(linee(m_db.get()).size(), 1);
    QCOMPARE(entita(m_db.get()), 1);
}

void TestDbFiller::trasformazione_data()
{
    QTest::addColumn<QPointF>("origine");
    QTest::addColumn<double>("f");
    QTest::addColumn<QPointF>("sposta"); // the floor's own offset
    QTest::addColumn<QLineF>("linea");
    QTest::addColumn<double>("z1");
    QTest::addColumn<double>("z2");
    QTest::addColumn<QList<double>>("attesi");
    QTest::newRow("origin 0, f 1") << QPointF() << 1.0 << QPointF() << QLineF(10, 20, 30, 40) << 0.0 << 0.0
                                   << QList<double>{10, -20, 0, 30, -40, 0};
    QTest::newRow("heights times f") << QPointF() << 10.0 << QPointF() << QLineF(1, 2, 3, 4) << 5.0 << 7.0
                                     << QList<double>{10, -20, 50, 30, -40, 70};
    QTest::newRow("origin") << QPointF(100, -50) << 0.5 << QPointF() << QLineF(10, 20, 30, 40) << 0.0 << 0.0
                            << QList<double>{55, -35, 0, 65, -45, 0};
    QTest::newRow("through the parents") << QPointF() << 1.0 << QPointF(5, 5) << QLineF(10, 20, 30, 40) << 0.0 << 0.0
                                         << QList<double>{15, -25, 0, 35, -45, 0};
}

void TestDbFiller::trasformazione()
{
    QFETCH(QPointF, origine);
    QFETCH(double, f);
    QFETCH(QPointF, sposta);
    QFETCH(QLineF, linea);
    QFETCH(double, z1);
    QFETCH(double, z2);
    QFETCH(QList<double>, attesi);
    doc()->FormatLunghezza()->setFattoreConversione(f);
    auto* oggetto = new CTipoObjRec(m_floor, doc());
    oggetto->setPos(sposta);
    CTipoSegRec* s = segmento(oggetto, linea);
    s->setZ1(z1);
    s->setZ2(z2);
    DbFiller filler;
    filler.m_exportLayerId = m_db->getLayerZeroId();
    filler.m_exportOriginX = origine.x();
    filler.m_exportOriginY = origine.y();
    filler.exportGraphicElement(doc(), m_db.get(), modello(m_db.get()), oggetto, QString(), QString(), false, 0);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 1);
    QVERIFY2(vicino(l[0]->startPoint(), OdGePoint3d(attesi[0], attesi[1], attesi[2])), qPrintable(testo(l[0]->startPoint())));
    QVERIFY2(vicino(l[0]->endPoint(), OdGePoint3d(attesi[3], attesi[4], attesi[5])), qPrintable(testo(l[0]->endPoint())));
}

void TestDbFiller::spessoreFuoriLista_data()
{
    QTest::addColumn<QList<double>>("lista");
    QTest::addColumn<int>("indice"); // -100: the list's size
    QTest::addColumn<int>("peso");
    QTest::newRow("in the list") << QList<double>{0.05, 0.35, 1.0} << 2 << 100;
    QTest::newRow("-1 takes the second") << QList<double>{0.05, 0.35, 1.0} << -1 << 35;
    QTest::newRow("size takes the second") << QList<double>{0.05, 0.35, 1.0} << -100 << 35;
    QTest::newRow("one entry takes it") << QList<double>{0.5} << 1 << 50;
    QTest::newRow("empty list 0.25") << QList<double>{} << 3 << 25;
}

void TestDbFiller::spessoreFuoriLista()
{
    QFETCH(QList<double>, lista);
    QFETCH(int, indice);
    QFETCH(int, peso);
    QVector<CSpessoreLinee*> spessori;
    for (double mm : lista) {
        spessori << new CSpessoreLinee(this);
        spessori.last()->setHPGL2Spess(mm);
    }
    if (indice == -100)
        indice = lista.size();
    // The thickness list may shrink under an element's index.
    CTipoSegRec* s = segmento(m_floor, QLineF(0, 0, 10, 0));
    if (indice >= 0) {
        QVERIFY(indice < doc()->m_listSpessorePenne.size());
        s->setPenSpessore(indice);
    }
    doc()->m_listSpessorePenne = spessori;
    QCOMPARE(int(DbFiller::pesoDwg(DbFiller::larghezzaReale(doc(), indice))), peso);
    if (indice < 0)
        return; // an element's own index is never below 0
    QCOMPARE(s->spessore(), indice);
    DbFiller filler;
    filler.m_exportLayerId = m_db->getLayerZeroId();
    filler.exportGraphicElement(doc(), m_db.get(), modello(m_db.get()), s, QString(), QString(), true, 200);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 1);
    QCOMPARE(int(l[0]->lineWeight()), peso);
    // The cadastral thickness takes the same entry.
    QCOMPARE(l[0]->thickness(), 200 * peso / 100.0 / 1000.0);
}

void TestDbFiller::contenitori()
{
    auto* oggetto = new CTipoObjRec(m_floor, doc());
    CTipoSegRec* cancellato = segmento(oggetto, QLineF(0, 0, 1, 0));
    cancellato->setOnlyDeleted(true);
    CTipoSegRec* nascosto = segmento(oggetto, QLineF(0, 0, 2, 0));
    nascosto->setVisible(false);

    auto* blocco = new DXFGraphicsItem(m_floor);
    auto* annidato = new CTipoLucRec(blocco);
    CTipoSegRec* visibile = segmento(annidato, QLineF(0, 0, 3, 0));
    CTipoSegRec* nascostoNelPiano = segmento(annidato, QLineF(0, 0, 4, 0));
    nascostoNelPiano->setVisible(false);
    Q_UNUSED(visibile)

    DbFiller filler;
    filler.m_exportLayerId = DbFiller::addLayer(m_db.get(), OdString("P"), 7, OdString("CONTINUOUS"));
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(oggetto), static_cast<QGraphicsItem*>(blocco)})
        filler.exportGraphicElement(doc(), m_db.get(), modello(m_db.get()), item, QString(), QString(), false, 0);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    QCOMPARE(l[0]->endPoint().x, 2.0);
    QCOMPARE(l[1]->endPoint().x, 3.0);
    // Nested content lands on the filler's layer.
    QCOMPARE(l[1]->layer().toQString(), QStringLiteral("P"));
}

void TestDbFiller::spessoreCatastale()
{
    auto* oggetto = new CTipoObjRec(m_floor, doc());
    CTipoSegRec* dentro = segmento(oggetto, QLineF(0, 0, 1, 0));
    CTipoSegRec* sopra = segmento(m_floor, QLineF(0, 0, 2, 0));
    const double mm = DbFiller::larghezzaReale(doc(), sopra->spessore());
    QVERIFY(mm > 0);
    QCOMPARE(dentro->spessore(), sopra->spessore());
    DbFiller filler;
    filler.m_exportLayerId = m_db->getLayerZeroId();
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(sopra), static_cast<QGraphicsItem*>(oggetto)})
        filler.exportGraphicElement(doc(), m_db.get(), modello(m_db.get()), item, QString(), QString(), true, 500);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    QCOMPARE(l[0]->thickness(), 500 * mm / 1000);
    QCOMPARE(l[1]->thickness(), 0.0);
}

void TestDbFiller::riempimentoPieno_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<bool>("pieno");
    QTest::newRow("first bitmap fill") << 0 << int(bitmap) << true;
    QTest::newRow("second bitmap fill") << 1 << int(bitmap) << false;
    QTest::newRow("first diagonal fill") << 0 << int(diagonali) << false;
    QTest::newRow("no fill") << -1 << int(bitmap) << false;
}

void TestDbFiller::riempimentoPieno()
{
    QFETCH(int, indice);
    QFETCH(int, tipo);
    QFETCH(bool, pieno);
    QVERIFY(doc()->bitmapFill.size() >= 2 && !doc()->diagonaleFill.isEmpty());
    CTipoRetRec* r = addTestRectangle(m_floor, doc(), QRectF(0, 0, 10, 10));
    r->setIndexFill(indice, tipo);
    QCOMPARE(DbFiller::riempimentoPieno(r, doc()), pieno);
    QVERIFY(!DbFiller::riempimentoPieno(nullptr, doc()));
}

void TestDbFiller::tratteggioPieno_data()
{
    QTest::addColumn<QColor>("area");
    QTest::addColumn<bool>("bordo7");
    QTest::newRow("black area") << QColor(Qt::black) << true;
    QTest::newRow("coloured area") << QColor(200, 100, 50) << false;
}

void TestDbFiller::tratteggioPieno()
{
    QFETCH(QColor, area);
    QFETCH(bool, bordo7);
    DbFiller filler;
    filler.m_exportLayerId = DbFiller::addLayer(m_db.get(), OdString("P"), 7, OdString("CONTINUOUS"));
    auto c = OdDbCircle::createObject();
    OdDbCircle* bordo = c.get();
    bordo->setColor(OdCmEntityColor::fromRgb(1, 2, 3));
    modello(m_db.get())->appendOdDbEntity(std::move(c));
    OdCmColor colore(OdCmEntityColor::fromRgb(1, 2, 3));
    OdDbHatch* h = filler.tratteggioPieno(m_db.get(), modello(m_db.get()), bordo, area, colore,
                                          tabella(m_db->getLinetypeTableId())->getAt(OdString("CONTINUOUS")));
    QCOMPARE(entita(m_db.get()), 2);
    QCOMPARE(OdDbHatch::cast(modello(m_db.get())->entities().back().openObject()), h);
    QVERIFY(h->isSolidFill());
    QCOMPARE(h->patternName().toQString(), QStringLiteral("SOLID"));
    QVERIFY(h->associative());
    if (bordo7) {
        QCOMPARE(int(bordo->colorIndex()), 7);
        QCOMPARE(colore, OdCmColor(OdCmEntityColor::fromRgb(1, 2, 3)));
    } else {
        QVERIFY(bordo->color().isByColor());
        QCOMPARE(colore, OdCmColor(OdCmEntityColor::fromRgb(200, 100, 50)));
    }
}

void TestDbFiller::nomiLayerPianta_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("layer");
    QTest::newRow("space") << QStringLiteral("Piano terra") << QStringLiteral("Piano_terra");
    QTest::newRow("signs") << QStringLiteral("++") << QStringLiteral("__");
    QTest::newRow("empty") << QString() << QStringLiteral("layer");
    QTest::newRow("accents stay") << QStringLiteral("Città") << QStringLiteral("Città");
    QTest::newRow("the kit's layer 0") << QStringLiteral("0") << QStringLiteral("0_1");
}

void TestDbFiller::nomiLayerPianta()
{
    QFETCH(QString, nome);
    QFETCH(QString, layer);
    m_floor->setNomeLuc(nome);
    segmento(m_floor, QLineF(0, 0, 10, 0));
    DbFiller filler;
    filler.fillDatabase(m_db.get(), nullptr, doc(), QString(), false, nullptr, QStringLiteral("jpg"));
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 1);
    QCOMPARE(l[0]->layer().toQString(), layer);
    QVERIFY(::layer(m_db.get(), layer));
    QCOMPARE(int(::layer(m_db.get(), layer)->color().colorIndex()), 7);
    QCOMPARE(nomeDi(filler.m_textStyleId), QStringLiteral("OdaTtfStyle"));
}

void TestDbFiller::nomeUnico()
{
    DbFiller::addLayer(m_db.get(), OdString("Piano"), 7, OdString("CONTINUOUS"));
    const OdDbSymbolTable* layers = tabella(m_db->getLayerTableId());
    QCOMPARE(DbFiller::getUniqueLayerName(QStringLiteral("Piano"), layers).toQString(), QStringLiteral("Piano_1"));
    DbFiller::addLayer(m_db.get(), OdString("Piano_1"), 7, OdString("CONTINUOUS"));
    QCOMPARE(DbFiller::getUniqueLayerName(QStringLiteral("Piano"), layers).toQString(), QStringLiteral("Piano_2"));
    QCOMPARE(DbFiller::getUniqueLayerName(QStringLiteral("Altro"), layers).toQString(), QStringLiteral("Altro"));
}

void TestDbFiller::fogliDiStampa()
{
    CTipoLucRec* primo = m_floor;
    primo->setNomeLuc(QStringLiteral("A+B"));
    segmento(primo, QLineF(10, 20, 30, 20));
    CTipoLucRec* secondo = m_fixture.addFloor();
    secondo->setNomeLuc(QString());
    segmento(secondo, QLineF(0, 0, 10, 0));
    CTipoLucRec* terzo = m_fixture.addFloor();
    terzo->setNomeLuc(QStringLiteral("A-B"));
    CTipoSegRec* cancellato = segmento(terzo, QLineF(0, 0, 5, 0));
    cancellato->setOnlyDeleted(true);
    segmento(terzo, QLineF(0, 0, 6, 0));

    doc()->FormatLunghezza()->setFattoreConversione(10);
    QVector<layoutLayer> fogli(3);
    fogli[0].indexLayer = doc()->mainHdl.indexOf(primo);
    fogli[0].position = QPointF(100, 200);
    fogli[0].scale = 0.5;
    fogli[1].indexLayer = doc()->mainHdl.indexOf(secondo);
    fogli[1].scale = 2;
    fogli[2].indexLayer = doc()->mainHdl.indexOf(terzo);
    DbFiller filler;
    filler.fillDatabase(m_db.get(), &fogli, doc(), QString(), false, nullptr, QStringLiteral("jpg"));

    // The user's unit is as it was.
    QCOMPARE(doc()->FormatLunghezza()->fattoreConversione(), 10.0);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 3);
    QCOMPARE(l[0]->layer().toQString(), QStringLiteral("A_B"));
    QVERIFY2(vicino(l[0]->startPoint(), OdGePoint3d(55, -110, 0)), qPrintable(testo(l[0]->startPoint())));
    QCOMPARE(l[1]->layer().toQString(), QStringLiteral("layer_2"));
    QVERIFY2(vicino(l[1]->endPoint(), OdGePoint3d(20, 0, 0)), qPrintable(testo(l[1]->endPoint())));
    // Two names cleaning to one get two layers.
    QCOMPARE(l[2]->layer().toQString(), QStringLiteral("A_B_1"));
    QCOMPARE(l[2]->endPoint().x, 6.0);
    // The extents of the work area, in the unit.
    const QRectF area = doc()->gPOG.areaLavoro;
    QVERIFY(vicino(m_db->getEXTMIN(), OdGePoint3d(area.left() * 10, -area.bottom() * 10, 0)));
    QVERIFY(vicino(m_db->getEXTMAX(), OdGePoint3d(area.right() * 10, -area.top() * 10, 0)));
}

void TestDbFiller::foglioConPianoMancante()
{
    segmento(m_floor, QLineF(0, 0, 10, 0));
    doc()->FormatLunghezza()->setFattoreConversione(10);
    doc()->gPOF.scalaNaturale = 50;
    QVector<layoutLayer> fogli(2);
    fogli[0].indexLayer = doc()->mainHdl.indexOf(m_floor);
    fogli[0].scale = 0.5;
    fogli[1].indexLayer = doc()->mainHdl.size() + 3;
    DbFiller filler;
    bool errore = false;
    try {
        filler.fillDatabase(m_db.get(), &fogli, doc(), QString(), false, nullptr, QStringLiteral("jpg"));
    } catch (const OdError& e) {
        errore = e.code() == eInvalidIndex;
    }
    QVERIFY(errore);
    // The walk stopped at the second floor, after the first changed the factor.
    QCOMPARE(linee(m_db.get()).size(), 1);
    QCOMPARE(doc()->FormatLunghezza()->fattoreConversione(), 10.0);
    QCOMPARE(doc()->gPOF.scalaNaturale, 50.0);
}

void TestDbFiller::percorsoCatastale()
{
    auto* tipo = new CTipoLinea(this);
    *tipo->dashPattern() = {0.5, 0.25};
    doc()->m_listTipoLinea = {tipo, tipo};
    m_floor->setData(0, 500.0f);
    CTipoSegRec* s = segmento(m_floor, QLineF(0, 0, 100, 0));
    s->setTipoLineaIndex(1);
    doc()->gPOF.scalaNaturale = 100;
    const OdGePoint3d min0 = m_db->getEXTMIN(), max0 = m_db->getEXTMAX();

    DbFiller filler;
    filler.fillDatabase(m_db.get(), nullptr, doc(), QString(), true, m_floor, QStringLiteral("jpg"));

    OdDbLayerTableRecord* l1 = layer(m_db.get(), QStringLiteral("LAYER1"));
    OdDbLayerTableRecord* docfa = layer(m_db.get(), QStringLiteral("DOCFA_POLIGONI"));
    QVERIFY(l1 && docfa);
    QVERIFY(!l1->isOff());
    QVERIFY(docfa->isOff());
    QCOMPARE(int(l1->color().colorIndex()), 7);
    QCOMPARE(filler.m_exportLayerId, OdDbObjectId(l1));
    QCOMPARE(filler.m_docfaLayerId, OdDbObjectId(docfa));
    QCOMPARE(m_db->getLTSCALE(), 0.01);
    QCOMPARE(m_db->getEXTMIN(), min0);
    QCOMPARE(m_db->getEXTMAX(), max0);
    // Line types are made at the document's own scale; the scale comes back.
    QCOMPARE(tipoLinea(m_db.get(), QStringLiteral("Type_Line_1"))->dashLengthAt(0), 50.0);
    QCOMPARE(doc()->gPOF.scalaNaturale, 100.0);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 1);
    QCOMPARE(l[0]->layer().toQString(), QStringLiteral("LAYER1"));
    QCOMPARE(nomeDi(l[0]->linetypeId()), QStringLiteral("Type_Line_1"));
    QCOMPARE(l[0]->thickness(), 500 * DbFiller::larghezzaReale(doc(), s->spessore()) / 1000);
}

void TestDbFiller::inMetri()
{
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    segmento(m_floor, QLineF(0, 0, 100, 0));
    segmento(m_floor, QLineF(0, -300, 200, 50));
    DbFiller filler;
    filler.fillDatabase(m_db.get(), nullptr, doc(), QString(), false, nullptr, QStringLiteral("jpg"));
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    QVERIFY(vicino(l[0]->startPoint(), OdGePoint3d(0, 0, 0)));
    QVERIFY(vicino(l[0]->endPoint(), OdGePoint3d(1, 0, 0)));
    // The extents hold the lines, in metres; the pens' halo makes them a
    // little larger than the lines.
    const OdGePoint3d lo = m_db->getEXTMIN(), hi = m_db->getEXTMAX();
    QVERIFY2(lo.x <= 0 && lo.x > -0.05 && lo.y <= -0.5 && lo.y > -0.55, qPrintable(testo(lo)));
    QVERIFY2(hi.x >= 2 && hi.x < 2.05 && hi.y >= 3 && hi.y < 3.05, qPrintable(testo(hi)));
}

void TestDbFiller::splitByLines_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("righe");
    QTest::newRow("one paragraph in three lines") << QStringLiteral("aaaa bbbb cccc") << 3;
    QTest::newRow("an empty paragraph") << QString() << 1;
    QTest::newRow("two paragraphs, one empty") << QStringLiteral("aaaa\n") << 2;
}

void TestDbFiller::splitByLines()
{
    QFETCH(QString, testo);
    QFETCH(int, righe);
    QTextDocument d;
    d.setDocumentMargin(0);
    d.setPlainText(testo);
    // Wide enough for one word only.
    d.setTextWidth(QFontMetricsF(d.defaultFont()).horizontalAdvance(QStringLiteral("aaaa ")) + 1);
    d.size(); // lays it out
    const QStringList out = ::splitByLines(&d);
    QCOMPARE(out.size(), righe);
    QCOMPARE(out.join(QString()).remove(QLatin1Char(' ')), QString(testo).remove(QLatin1Char(' ')).remove(QLatin1Char('\n')));
    for (const QString& riga : out)
        QVERIFY(!riga.contains(QChar::ParagraphSeparator) && !riga.contains(QLatin1Char('\n')));
    QVERIFY(::splitByLines(nullptr).isEmpty());
}

void TestDbFiller::addCurves()
{
    DbFiller::addCurves(m_db->getModelSpaceId(), 1, 2, OdDbObjectId(), OdDbObjectId());
    QCOMPARE(entita(m_db.get()), 1);
    auto* c = OdDbCircle::cast(modello(m_db.get())->entities().front().openObject());
    QVERIFY(c);
    QCOMPARE(c->center(), OdGePoint3d(-21.25, 10, 0));
    QCOMPARE(c->radius(), 12.5);
    QCOMPARE(c->layer().toQString(), QStringLiteral("0"));
}

void TestDbFiller::fileLettiDaEzdxf()
{
    QVERIFY(m_dir.isValid());
    QStringList paths;
    auto* tipo = new CTipoLinea(this);
    *tipo->dashPattern() = {0.5, 0.25};
    doc()->m_listTipoLinea = {new CTipoLinea(this), tipo};
    m_floor->setNomeLuc(QStringLiteral("Piano terra"));
    CTipoSegRec* s = segmento(m_floor, QLineF(0, 0, 100, 0), QColor(Qt::black));
    s->setTipoLineaIndex(1);
    segmento(new CTipoObjRec(m_floor, doc()), QLineF(0, 0, 0, 100), QColor(0, 0, 1));

    // Plan in metres.
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    DbFiller().fillDatabase(m_db.get(), nullptr, doc(), QString(), false, nullptr, QStringLiteral("jpg"));
    paths << scrivi(m_db.get(), QStringLiteral("pianta.dxf"));
    // Print sheet: two floors of names that clean to one.
    CTipoLucRec* altro = m_fixture.addFloor();
    altro->setNomeLuc(QStringLiteral("Piano-terra"));
    segmento(altro, QLineF(0, 0, 10, 10));
    QVector<layoutLayer> fogli(2);
    fogli[0].indexLayer = doc()->mainHdl.indexOf(m_floor);
    fogli[1].indexLayer = doc()->mainHdl.indexOf(altro);
    fogli[1].scale = 2;
    OdDbDatabasePtr foglio = m_services.createDatabase(true, OdDb::kEnglish);
    DbFiller().fillDatabase(foglio.get(), &fogli, doc(), QString(), false, nullptr, QStringLiteral("jpg"));
    paths << scrivi(foglio.get(), QStringLiteral("foglio.dxf"));
    // Cadastral sheet.
    m_floor->setData(0, 200.0f);
    OdDbDatabasePtr catasto = m_services.createDatabase(true, OdDb::kEnglish);
    DbFiller().fillDatabase(catasto.get(), nullptr, doc(), QString(), true, m_floor, QStringLiteral("jpg"));
    paths << scrivi(catasto.get(), QStringLiteral("catasto.dxf"));

    const EzdxfLettura lettura = leggiConEzdxf(paths);
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    QCOMPARE(lettura.files.size(), 3);
    for (const QJsonValue& v : lettura.files)
        QCOMPARE(v.toObject().value(QStringLiteral("errors")).toInt(), 0);

    const QJsonObject pianta = lettura.files.at(0).toObject();
    const QJsonArray ent = pianta.value(QStringLiteral("entities")).toArray();
    QCOMPARE(ent.size(), 2);
    const QJsonObject prima = ent.at(0).toObject();
    QCOMPARE(prima.value(QStringLiteral("type")).toString(), QStringLiteral("LINE"));
    QCOMPARE(prima.value(QStringLiteral("layer")).toString(), QStringLiteral("Piano_terra"));
    QCOMPARE(prima.value(QStringLiteral("end")).toArray(), (QJsonArray{1.0, 0.0, 0.0}));
    QCOMPARE(prima.value(QStringLiteral("color")).toInt(), 7);
    const QJsonObject seconda = ent.at(1).toObject();
    QVERIFY(!seconda.value(QStringLiteral("trueColor")).isNull());
    QCOMPARE(seconda.value(QStringLiteral("trueColor")).toInt(), 1);
    const QJsonObject lt = pianta.value(QStringLiteral("linetypes")).toObject().value(QStringLiteral("Type_Line_1")).toObject();
    QCOMPARE(lt.value(QStringLiteral("dashes")).toArray(), (QJsonArray{0.5, -0.25}));
    QVERIFY(pianta.value(QStringLiteral("styles")).toObject().contains(QStringLiteral("OdaTtfStyle")));

    const QJsonObject layersFoglio = lettura.files.at(1).toObject().value(QStringLiteral("layers")).toObject();
    QVERIFY(layersFoglio.contains(QStringLiteral("Piano_terra")));
    QVERIFY(layersFoglio.contains(QStringLiteral("Piano_terra_1")));

    const QJsonObject layersCatasto = lettura.files.at(2).toObject().value(QStringLiteral("layers")).toObject();
    QCOMPARE(layersCatasto.value(QStringLiteral("DOCFA_POLIGONI")).toObject().value(QStringLiteral("off")).toBool(), true);
    QCOMPARE(layersCatasto.value(QStringLiteral("LAYER1")).toObject().value(QStringLiteral("off")).toBool(), false);

    // Our own reader reads them back too.
    for (const QString& p : paths) {
        OdDbDatabasePtr letto = m_services.readFile(OdString(p));
        QVERIFY(letto);
        QCOMPARE(linee(letto.get()).size(), p.endsWith(QLatin1String("foglio.dxf")) ? 3 : 2);
    }
}

VELTOCAD_TEST_MAIN(TestDbFiller)
#include "tst_dbfiller.moc"
