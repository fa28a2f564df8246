// The hip roof over an outline: the pitches it finds, the elements it makes
// of them with their heights, its undo step that also takes the outline
// away and gives it back, the file round trip and the faces of the pitches.
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"
#include "io/cserialize.h"
#include "scene/tgenerapadiglione.h"
#include "documentload.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "puntivicini.h"

// Makes the type known to QVariant, as the "wanted" column needs for addColumn and QFETCH. The
// macro must stand outside any namespace.
Q_DECLARE_METATYPE(QVector<QPolygonF>)

namespace {

// The first vertex is not repeated at the end; the closing edge is implied.
QPolygonF poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QVector<QPointF>(points));
}

QString text(const QPolygonF& p)
{
    QStringList out;
    for (const QPointF& q : p)
        out << QStringLiteral("(%1,%2)").arg(q.x()).arg(q.y());
    return out.join(QLatin1Char(' '));
}

const QPolygonF kRettangolo = poly({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}});

// With equal slopes the hips run at 45 degrees, so the ridge lies half the short side in, 600 / 2
// = 300, and goes from (300,300) to (700,300). The long eaves get trapezoids, the short ones
// triangles. Each polygon starts with its eave, in the order of the outline's edges.
QVector<QPolygonF> faldeRettangolo()
{
    return {poly({{0, 0}, {1000, 0}, {700, 300}, {300, 300}}), poly({{1000, 0}, {1000, 600}, {700, 300}}),
            poly({{1000, 600}, {0, 600}, {300, 300}, {700, 300}}), poly({{0, 600}, {0, 0}, {300, 300}})};
}

// The live pitches under the floor, in the order they were made.
QList<CTipoSolSpezRec*> faldeSu(CTipoLucRec* floor)
{
    QList<CTipoSolSpezRec*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(child);
        // The outline is a CTipoSolSpezRec as well, but it is not of kind tetto, so it is never
        // counted as a pitch, even while it is live.
        if (p && !p->deleted() && p->tipo3D() == tetto)
            out.append(p);
    }
    return out;
}

// Shoelace formula on plan coordinates, heights ignored. For the 1000 by 600 rectangle the terms
// are 0, 600000, 600000 and 0, and half their sum is 600000. The absolute value makes the
// direction of the vertices irrelevant.
double areaPiana(const QVector<QPointF>& p)
{
    double a = 0;
    for (int i = 0; i < p.size(); ++i)
        a += p.at(i).x() * p.at((i + 1) % p.size()).y() - p.at((i + 1) % p.size()).x() * p.at(i).y();
    return std::fabs(a) / 2;
}

} // namespace

class TestTGeneraPadiglione : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pitches_data();
    void pitches();
    void degenerateOutlineMakesNothing_data();
    void degenerateOutlineMakesNothing();
    void roofIsOneUndoStepWithTheOutline();
    void roofSurvivesTheFile();
    void facesArePlanarAndCoverTheOutline();

private:
    // An outline drawn on the floor as the polygon tool leaves it.
    CTipoSolSpezRec* contorno(const QPolygonF& points);

    // m_floor and m_doc are borrowed from the fixture: init() takes them after begin(), and they
    // are not to be used after end().
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    Documento* m_doc = nullptr;
};

void TestTGeneraPadiglione::init()
{
    m_floor = m_fixture.begin();
    m_doc = m_fixture.document();
    // The roof test takes its slope from here, so this value and the 30 degrees it computes with
    // must change together.
    m_doc->defaultPolygon()->pendenzaSol = 30;
}

void TestTGeneraPadiglione::cleanup()
{
    m_fixture.end();
}

CTipoSolSpezRec* TestTGeneraPadiglione::contorno(const QPolygonF& points)
{
    auto* outline = new CTipoSolSpezRec(m_doc->defaultPolygon(), m_floor);
    outline->setMyDocument(m_doc);
    outline->setPolygon(points);
    // One height per vertex: the size has to follow the number of points.
    outline->mz = QVector<qreal>(points.size(), 0);
    // This level and the thickness below are looked for again in the pitches, which shows that
    // they are taken over from the outline.
    outline->quota = 270;
    outline->spessoreSolaio = 12;
    outline->setSelectableMovable();
    outline->updateSelectionPolygon();
    return outline;
}

void TestTGeneraPadiglione::pitches_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::addColumn<int>("count");
    // Pitches that must be among those made, eave edge first.
    QTest::addColumn<QVector<QPolygonF>>("wanted");

    QTest::newRow("rectangle") << kRettangolo << 4 << faldeRettangolo();
    // The same roof with the vertices reversed: the pitches follow the outline's own order and
    // direction, so the first eave is now (0,0) to (0,600).
    QTest::newRow("rectangle the other way round")
        << poly({{0, 0}, {0, 600}, {1000, 600}, {1000, 0}}) << 4
        << QVector<QPolygonF>{poly({{0, 0}, {0, 600}, {300, 300}}),
                              poly({{0, 600}, {1000, 600}, {700, 300}, {300, 300}}),
                              poly({{1000, 600}, {1000, 0}, {700, 300}}),
                              poly({{1000, 0}, {0, 0}, {300, 300}, {700, 300}})};
    // With equal sides the ridge shrinks to the single point (200,200), and all four pitches are
    // triangles.
    QTest::newRow("square") << poly({{0, 0}, {400, 0}, {400, 400}, {0, 400}}) << 4
                            << QVector<QPolygonF>{poly({{0, 0}, {400, 0}, {200, 200}}),
                                                  poly({{400, 0}, {400, 400}, {200, 200}}),
                                                  poly({{400, 400}, {0, 400}, {200, 200}}),
                                                  poly({{0, 400}, {0, 0}, {200, 200}})};
    // Both arms are 400 wide, so the ridges lie 200 in. The pitch checked has the valley from the
    // inner corner (400,400) to (200,200) on one side and the hip from (1000,400) to (800,200) on
    // the other; the remaining five are covered by the count only.
    QTest::newRow("L with its valley")
        << poly({{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}}) << 6
        << QVector<QPolygonF>{poly({{1000, 400}, {400, 400}, {200, 200}, {800, 200}})};
    // The repeated point would be an edge of no length; five points must still give four pitches.
    QTest::newRow("repeated vertex")
        << poly({{0, 0}, {1000, 0}, {1000, 0}, {1000, 600}, {0, 600}}) << 4 << faldeRettangolo();
    QTest::newRow("last vertex repeats the first")
        << poly({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}}) << 4 << faldeRettangolo();
}

void TestTGeneraPadiglione::pitches()
{
    QFETCH(QPolygonF, outline);
    QFETCH(int, count);
    QFETCH(QVector<QPolygonF>, wanted);
    TGeneraPadiglione generatore(m_doc);
    const QVector<QPolygonF> got = generatore.falde(outline);
    QStringList all;
    for (const QPolygonF& p : got)
        all << text(p);
    QVERIFY2(got.size() == count, qPrintable(all.join(QStringLiteral(" | "))));
    // Wanted pitches may stand anywhere among those made; the order is checked separately below.
    for (const QPolygonF& w : wanted) {
        bool found = false;
        for (const QPolygonF& p : got)
            found = found || puntiVicini(p, w);
        QVERIFY2(found, qPrintable(text(w) + QStringLiteral(" not among ") + all.join(QStringLiteral(" | "))));
    }
    // Each pitch begins with its own eave, in the outline's order.
    const QPolygonF clean = TGeneraPadiglione::contornoPulito(outline);
    // Compared with the cleaned outline, since a repeated vertex would shift the indices. If the
    // numbers differ the loop does not run; the count has already been checked above.
    for (int i = 0; i < got.size() && got.size() == clean.size(); ++i) {
        QCOMPARE(got.at(i).at(0), clean.at(i));
        // The modulo closes the ring: the rectangle's last pitch has the eave from (0,600) back to
        // (0,0).
        QCOMPARE(got.at(i).at(1), clean.at((i + 1) % clean.size()));
    }
}

void TestTGeneraPadiglione::degenerateOutlineMakesNothing_data()
{
    QTest::addColumn<QPolygonF>("outline");
    QTest::newRow("two vertices") << poly({{0, 0}, {500, 0}});
    // Four points, but only two different ones, so counting the vertices as given would not be
    // enough to turn it away.
    QTest::newRow("two vertices, one repeated") << poly({{0, 0}, {500, 0}, {500, 0}, {0, 0}});
}

void TestTGeneraPadiglione::degenerateOutlineMakesNothing()
{
    QFETCH(QPolygonF, outline);
    CTipoSolSpezRec* drawn = contorno(outline);
    QUndoStack* stack = m_doc->getUndoStack();
    const int before = stack->count();
    TGeneraPadiglione generatore(m_doc);
    // A refusal must leave no trace: no command on the stack, no pitches, and the outline still
    // there.
    QVERIFY(!generatore.Main(drawn, 0.3));
    QCOMPARE(stack->count(), before);
    QVERIFY(faldeSu(m_floor).isEmpty());
    QVERIFY(!drawn->deleted());
}

void TestTGeneraPadiglione::roofIsOneUndoStepWithTheOutline()
{
    CTipoSolSpezRec* drawn = contorno(kRettangolo);
    QUndoStack* stack = m_doc->getUndoStack();
    const int before = stack->count();
    TGeneraPadiglione generatore(m_doc);
    QVERIFY(generatore.Main(drawn, m_doc->defaultPolygon()->pendenzaSol / 100));
    // The four pitches and the removal of the outline share one command, so a single undo() takes
    // back both.
    QCOMPARE(stack->count(), before + 1);
    QCOMPARE(stack->undoText(), QStringLiteral("Tetto a padiglione"));

    const QVector<QPolygonF> wanted = faldeRettangolo();
    QList<CTipoSolSpezRec*> pitches = faldeSu(m_floor);
    QCOMPARE(pitches.size(), 4);
    // Main() gets 30 / 100 = 0.3, and the heights expected are those of 30 degrees: 300 x tan 30°
    // is about 173.2.
    const double tanSlope = std::tan(qDegreesToRadians(30.0));
    for (int i = 0; i < 4; ++i) {
        CTipoSolSpezRec* p = pitches.at(i);
        QVERIFY2(puntiVicini(p->getScenePolygon(), wanted.at(i)), qPrintable(text(p->getScenePolygon())));
        QVERIFY(p->chiuso());
        QVERIFY(!p->isSelected());
        QCOMPARE(p->quota, 270.0);
        QCOMPARE(p->spessoreSolaio, 12.0);
        QCOMPARE(p->mz.size(), wanted.at(i).size());
        // Eave at 0, ridge and hip ends 300 cm in from the eave.
        QCOMPARE(p->mz.at(0), 0.0);
        QCOMPARE(p->mz.at(1), 0.0);
        // Vertices 0 and 1 are the eave, so from index 2 on each one is a ridge end.
        for (int k = 2; k < p->mz.size(); ++k)
            QVERIFY2(std::fabs(p->mz.at(k) - 300 * tanSlope) < 1e-6, qPrintable(QString::number(p->mz.at(k))));
    }
    QVERIFY(drawn->deleted());
    QVERIFY(!drawn->isVisible());

    stack->undo();
    QVERIFY(faldeSu(m_floor).isEmpty());
    QVERIFY(!drawn->deleted());
    QVERIFY(drawn->isVisible());
    QVERIFY(puntiVicini(drawn->getScenePolygon(), kRettangolo));

    stack->redo();
    // The list is fetched again, because the pitches must be live children of the floor after
    // redo(), and in the same order as before.
    pitches = faldeSu(m_floor);
    QCOMPARE(pitches.size(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY(puntiVicini(pitches.at(i)->getScenePolygon(), wanted.at(i)));
    QVERIFY(drawn->deleted());
}

void TestTGeneraPadiglione::roofSurvivesTheFile()
{
    // Two documents of its own, one written and one read into, so nothing found in the target can
    // stem from the source.
    DocumentoProva source;
    CTipoLucRec* floor = source.currentLayer();
    QVERIFY(floor);
    auto* drawn = new CTipoSolSpezRec(source.defaultPolygon(), floor);
    drawn->setMyDocument(&source);
    drawn->setPolygon(kRettangolo);
    drawn->mz = QVector<qreal>(4, 0);
    drawn->setSelectableMovable();
    TGeneraPadiglione generatore(&source);
    QVERIFY(generatore.Main(drawn, 0.3));
    const QList<CTipoSolSpezRec*> made = faldeSu(floor);
    QCOMPARE(made.size(), 4);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("padiglione.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    DocumentoProva target;
    QVERIFY(readsInto(file, &target));
    QList<CTipoSolSpezRec*> read;
    for (CTipoLucRec* f : target.mainHdl)
        read += faldeSu(f);
    QCOMPARE(read.size(), 4);
    for (int i = 0; i < 4; ++i) {
        QVERIFY(puntiVicini(read.at(i)->getScenePolygon(), made.at(i)->getScenePolygon()));
        QCOMPARE(read.at(i)->mz, made.at(i)->mz);
    }
    // The outline was deleted: it is not written.
    int polygons = 0;
    // Counts each polygon without the filters of faldeSu(): an outline written by mistake would
    // make five.
    for (CTipoLucRec* f : target.mainHdl) {
        for (QGraphicsItem* child : f->childItems())
            polygons += qgraphicsitem_cast<CTipoSolSpezRec*>(child) ? 1 : 0;
    }
    QCOMPARE(polygons, 4);
}

void TestTGeneraPadiglione::facesArePlanarAndCoverTheOutline()
{
    // The L is used because its inner corner gives a valley, which a rectangle has not.
    const QPolygonF outline = poly({{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}});
    CTipoSolSpezRec* drawn = contorno(outline);
    TGeneraPadiglione generatore(m_doc);
    QVERIFY(generatore.Main(drawn, 0.3));
    const QList<CTipoSolSpezRec*> pitches = faldeSu(m_floor);
    QCOMPARE(pitches.size(), 6);
    double top = 0;
    for (CTipoSolSpezRec* p : pitches) {
        QVERIFY(CSpliFace::isSolPlanar(p));
        CSpliFace builder(1, false);
        const QVector<tipoPolyRec> faces = builder.splitSlabToFace(p);
        QVERIFY(!faces.isEmpty());
        for (const tipoPolyRec& f : faces) {
            QVERIFY2(CSpliFace::isPolygon3DPlanar(QPolygonF(f.polygon()), f.getQtVert()), qPrintable(f.parte));
            // Only the upper faces are summed; bottom and side faces would add area that is not
            // part of the plan.
            if (f.parte == QLatin1String("slab_top"))
                top += areaPiana(f.polygon());
        }
    }
    // Seen in plan the pitches must fill the outline, 1000 x 400 + 400 x 600 = 640000: a gap would
    // make the sum smaller, an overlap larger.
    QVERIFY2(std::fabs(top - areaPiana(outline)) < 1e-3, qPrintable(QString::number(top)));
}

VELTOCAD_TEST_MAIN(TestTGeneraPadiglione)
#include "tst_tgenerapadiglione.moc"
