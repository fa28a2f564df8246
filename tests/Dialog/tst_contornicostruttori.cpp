// The outline each kind gives the three builders that follow a drawn line:
// the lathe's profile, the pipes' section and the 2D-to-3D path. They take
// the same points but for a polygon's, which each takes in its own way.
#include <functional>
#include <memory>

#include <QPainterPath>
#include <QtTest>

#include "Dialog/costruttoresuper2dto3d.h"
#include "Dialog/costruttoresuperpipe.h"
#include "Dialog/costruttoresuperrot.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "documentosenzascena.h"
#include "testenvironment.h"

namespace {

using Crea = std::function<QGraphicsItem*(Documento*)>;
// The points a builder should take of the item, in the item's coordinates.
using Punti = std::function<QPolygonF(QGraphicsItem*)>;

// Builds the four-point polygon used by the polygon rows and by the colour test. It has no parent,
// so the caller owns it; its level of 12 is what the colour test expects back.
CTipoSolSpezRec* poligono(Documento* d, bool closed, bool rounded)
{
    auto* p = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}, {0, 80}}), nullptr);
    p->setMyDocument(d);
    p->setChiuso(closed);
    p->setArrotonda(rounded);
    // Only a rounded polygon gets a smoothed path; curva and curvaAperta read it through path().
    if (rounded)
        p->createSmothedPath();
    p->quota = 12;
    return p;
}

// Sets the geometry first and rebuilds the path last, because arcoDi takes the expected points
// from that path.
CTipoArcoRec* nuovoArco(Documento* d, ArcType kind)
{
    auto* a = new CTipoArcoRec(nullptr, d);
    a->setCenter(QPointF(60, -30));
    a->setRadius(20);
    a->setAngoloIniziale(0);
    a->setAngoloFinale(180);
    a->setTipoArco(kind);
    a->rebuildPath();
    return a;
}

// The casts in these helpers are unchecked, so each helper belongs only in rows whose item has
// that class.
QPolygonF vertici(QGraphicsItem* item)
{
    return static_cast<CTipoSolSpezRec*>(item)->polygon();
}

// Repeats the first vertex at the end, so four vertices give five points.
QPolygonF verticiChiusi(QGraphicsItem* item)
{
    QPolygonF points = vertici(item);
    return points << points.first();
}

// toFillPolygon closes every subpath, so the last point equals the first even when the polygon is
// open.
QPolygonF curva(QGraphicsItem* item)
{
    return static_cast<CTipoSolSpezRec*>(item)->path()->toFillPolygon(QTransform());
}

// Drops the closing point that toFillPolygon adds, which leaves the open run of the curve.
QPolygonF curvaAperta(QGraphicsItem* item)
{
    QPolygonF points = curva(item);
    points.removeLast();
    return points;
}

// The expected points come from the general element conversion and not from the polygon's own
// path, so they need not equal those of curva.
QPolygonF comeConversione(QGraphicsItem* item)
{
    return ConversioniElementi::itemToPolygon(item, 40, false);
}

QPolygonF arcoDi(QGraphicsItem* item)
{
    auto* a = static_cast<CTipoArcoRec*>(item);
    QPolygonF points = a->path().toFillPolygon(QTransform());
    // An open arc loses the closing point, but only if the ends really coincide, so that no true
    // point is lost. A sector keeps it.
    if (a->TipoArco() == arco && points.first() == points.last())
        points.removeLast();
    return points;
}

} // namespace

// QTest carries its table values in QVariant, so these function types must be registered before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Crea)
Q_DECLARE_METATYPE(Punti)

class TestContorniCostruttori : public QObject
{
    Q_OBJECT

private slots:
    void eachBuilderTakesItsPoints_data();
    void eachBuilderTakesItsPoints();
    void colours();
};

// Each row holds a factory, the expected return value, the expected closed flag and one source of
// points for each builder. The sources run on the item the test has built, so the expected points
// follow its real geometry.
void TestContorniCostruttori::eachBuilderTakesItsPoints_data()
{
    QTest::addColumn<Crea>("make");
    QTest::addColumn<bool>("has");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<Punti>("lathe");
    QTest::addColumn<Punti>("pipe");
    QTest::addColumn<Punti>("path");
    // An empty polygon stays empty through mapToScene, so rows without points go through the same
    // comparisons as the others.
    const Punti none = [](QGraphicsItem*) { return QPolygonF(); };
    const Punti ellipse = [](QGraphicsItem* i) { return static_cast<CTipoEllisseRec*>(i)->contorno(40); };
    // The four corners come without a repeat of the first; the closed flag alone tells that the
    // outline returns to its start.
    const Punti rect = [](QGraphicsItem* i) {
        const QRectF r = static_cast<CTipoRetRec*>(i)->rect();
        return QPolygonF(QVector<QPointF>{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
    };
    const Punti line = [](QGraphicsItem* i) {
        const QLineF l = static_cast<CTipoSegRec*>(i)->line();
        return QPolygonF(QVector<QPointF>{l.p1(), l.p2()});
    };
    // The lathe wants the first vertex repeated, five points for four vertices, while the pipe and
    // the path take the four and rely on the closed flag.
    QTest::newRow("closed polygon") << Crea([](Documento* d) { return poligono(d, true, false); }) << true << true
                                    << Punti(verticiChiusi) << Punti(vertici) << Punti(vertici);
    QTest::newRow("open polygon") << Crea([](Documento* d) { return poligono(d, false, false); }) << true << false
                                  << Punti(vertici) << Punti(vertici) << Punti(vertici);
    QTest::newRow("rounded closed polygon") << Crea([](Documento* d) { return poligono(d, true, true); }) << true
                                            << true << Punti(curva) << Punti(curva) << Punti(comeConversione);
    // Lathe and pipe differ here: the lathe goes without the closing point, the pipe keeps it
    // although its closed flag is false.
    QTest::newRow("rounded open polygon") << Crea([](Documento* d) { return poligono(d, false, true); }) << true
                                          << false << Punti(curvaAperta) << Punti(curva)
                                          << Punti(comeConversione);
    QTest::newRow("arc") << Crea([](Documento* d) { return nuovoArco(d, arco); }) << true << false
                         << Punti(arcoDi) << Punti(arcoDi) << Punti(arcoDi);
    QTest::newRow("sector") << Crea([](Documento* d) { return nuovoArco(d, settore); }) << true << true
                            << Punti(arcoDi) << Punti(arcoDi) << Punti(arcoDi);
    QTest::newRow("segment") << Crea([](Documento* d) { return new CTipoSegRec(QLineF(3, 4, 50, 60), nullptr, d); })
                             << true << false << line << line << line;
    // The ends are 0.0005 apart. The builders still return true for such a segment but hand over
    // no points.
    QTest::newRow("segment too short")
        << Crea([](Documento* d) { return new CTipoSegRec(QLineF(3, 4, 3, 4.0005), nullptr, d); }) << true << false
        << none << none << none;
    QTest::newRow("ellipse") << Crea([](Documento* d) {
        auto* e = new CTipoEllisseRec(nullptr, d);
        e->setRect(QRectF(0, 0, 80, 40));
        return e;
    }) << true << true << ellipse << ellipse << ellipse;
    QTest::newRow("rectangle") << Crea([](Documento* d) {
        auto* r = new CTipoRetRec(nullptr, d);
        r->setRect(QRectF(10, 20, 80, 40));
        return r;
    }) << true << true << rect << rect << rect;
    // The only row whose item the builders refuse: they return false, and the points and the
    // closed flag must stay empty and false.
    QTest::newRow("text") << Crea([](Documento* d) { return new CTipoTxtRec(nullptr, d); }) << false << false
                          << none << none << none;
}

// Gives one item to the three builders in turn and compares return value, points and closed flag.
// Each builder writes into a new struct, so nothing is left over from another row.
void TestContorniCostruttori::eachBuilderTakesItsPoints()
{
    QFETCH(Crea, make);
    QFETCH(bool, has);
    QFETCH(bool, closed);
    QFETCH(Punti, lathe);
    QFETCH(Punti, pipe);
    QFETCH(Punti, path);
    DocumentoSenzaScena document;
    // Declared after the document, so the item is destroyed before the document it refers to.
    std::unique_ptr<QGraphicsItem> item(make(&document));
    // The points come in scene coordinates.
    item->setPos(5, 7);

    CostruttoreSuperRot::Profilo profilo;
    QCOMPARE(CostruttoreSuperRot::profiloDi(item.get(), profilo), has);
    // The expected points are in item coordinates and are mapped here: at position (5, 7) the
    // segment from (3, 4) to (50, 60) runs from (8, 11) to (55, 67).
    QCOMPARE(profilo.punti, item->mapToScene(lathe(item.get())));
    QCOMPARE(profilo.chiuso, closed);

    CostruttoreSuperPipe::Sezione sezione;
    QCOMPARE(CostruttoreSuperPipe::sezioneDi(item.get(), sezione), has);
    QCOMPARE(sezione.punti, item->mapToScene(pipe(item.get())));
    QCOMPARE(sezione.chiuso, closed);

    CostruttoreSuper2Dto3D::Percorso percorso;
    QCOMPARE(CostruttoreSuper2Dto3D::percorsoDi(item.get(), percorso), has);
    QCOMPARE(percorso.punti, item->mapToScene(path(item.get())));
    QCOMPARE(percorso.chiuso, closed);
}

// The lathe and the pipes take the area's colour, a segment's pen; the path
// takes the pen, the area, the fill and a polygon's level.
void TestContorniCostruttori::colours()
{
    DocumentoSenzaScena document;
    std::unique_ptr<CTipoSolSpezRec> polygon(poligono(&document, true, false));
    polygon->setPen(QPen(Qt::blue));
    polygon->setColoreArea(Qt::green);
    std::unique_ptr<CTipoSegRec> segment(new CTipoSegRec(QLineF(3, 4, 50, 60), nullptr, &document));
    segment->setPen(QPen(Qt::red));

    // The same three structs serve the polygon and then the segment, so the second half also shows
    // that old values are overwritten: the level goes from 12 to 0.
    CostruttoreSuperRot::Profilo profilo;
    CostruttoreSuperPipe::Sezione sezione;
    CostruttoreSuper2Dto3D::Percorso percorso;
    QVERIFY(CostruttoreSuperRot::profiloDi(polygon.get(), profilo));
    QCOMPARE(profilo.area, QColor(Qt::green));
    QVERIFY(CostruttoreSuperPipe::sezioneDi(polygon.get(), sezione));
    QCOMPARE(sezione.area, QColor(Qt::green));
    QVERIFY(CostruttoreSuper2Dto3D::percorsoDi(polygon.get(), percorso));
    QCOMPARE(percorso.penna, QColor(Qt::blue));
    QCOMPARE(percorso.area, QColor(Qt::green));
    QCOMPARE(percorso.quota, 12.0);
    QCOMPARE(percorso.spessore, polygon->spessore());
    // Compared with the presence of a fill object, not with the area colour set above.
    QCOMPARE(percorso.pieno, polygon->fill() != nullptr);

    QVERIFY(CostruttoreSuperRot::profiloDi(segment.get(), profilo));
    QCOMPARE(profilo.area, QColor(Qt::red));
    QVERIFY(CostruttoreSuperPipe::sezioneDi(segment.get(), sezione));
    QCOMPARE(sezione.area, QColor(Qt::red));
    QVERIFY(CostruttoreSuper2Dto3D::percorsoDi(segment.get(), percorso));
    QCOMPARE(percorso.penna, QColor(Qt::red));
    QCOMPARE(percorso.area, QColor(Qt::red));
    QCOMPARE(percorso.quota, 0.0);
}

VELTOCAD_TEST_MAIN(TestContorniCostruttori)

#include "tst_contornicostruttori.moc"
