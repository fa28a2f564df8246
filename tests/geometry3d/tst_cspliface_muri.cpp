// The faces of a wall: its openings' first, then the pieces of its front and
// back between them, its end caps, and its bottom and top when asked for.
// Walls run along the scene's x from (100, 50), 30 thick, 300 high.
#include <algorithm>
#include <cmath>

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/cspliface.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

using A = CTipoAperturaRec;

// Newell's area of a face.
double area(const tipoPolyRec& f)
{
    double n[3] = {0, 0, 0};
    const int k = f.polygon().size();
    for (int i = 0; i < k; ++i) {
        const int j = (i + 1) % k;
        const double xi = f.polygon().at(i).x(), yi = f.polygon().at(i).y(), zi = f.qtVert.at(i);
        const double xj = f.polygon().at(j).x(), yj = f.polygon().at(j).y(), zj = f.qtVert.at(j);
        n[0] += (yi - yj) * (zi + zj);
        n[1] += (zi - zj) * (xi + xj);
        n[2] += (xi - xj) * (yi + yj);
    }
    return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

QStringList parti(const QVector<tipoPolyRec>& faces)
{
    QStringList out;
    for (const tipoPolyRec& f : faces)
        out << f.parte;
    return out;
}

} // namespace

class TestMuri : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void finestraNelMuro();
    void sopraSottoSoloACommando();
    void lunghezzaMinima_data();
    void lunghezzaMinima();
    void altezzeInterpolate();
    void muroSottile_data();
    void muroSottile();
    void sopraSotto_data();
    void sopraSotto();
    void fondoNonPiano();
    void aree_data();
    void aree();
    void coordinateDiTexture();

private:
    CTipoMurRec* muro(double length = 500, double half = 15);
    CTipoAperturaRec* finestra(CTipoMurRec* wall, double dist, double width = 90, int forma = A::kPFnormale);
    static QString vertice(const tipoPolyRec& f, int i);

    FloorFixture m_fix;
    CTipoLucRec* m_floor = nullptr;
};

void TestMuri::init()
{
    m_floor = m_fix.begin();
}

void TestMuri::cleanup()
{
    m_fix.end();
}

CTipoMurRec* TestMuri::muro(double length, double half)
{
    CTipoMurRec* wall = addTestWall(m_floor, m_fix.document(), QLineF(100, 50, 100 + length, 50), half);
    wall->setAltezP(300, 300);
    wall->setQuotaP(0, 0);
    return wall;
}

CTipoAperturaRec* TestMuri::finestra(CTipoMurRec* wall, double dist, double width, int forma)
{
    auto* o = new CTipoAperturaRec(dist, width, m_fix.document()->defaultOpening(), m_fix.document(), wall);
    o->setDist_abs_extr_1(dist);
    o->setDavSoglia(85);
    o->setAltezza(145);
    o->setTipoPF(A::kPFnoMazzette);
    o->setFormaPF(forma);
    o->setTipoVisibilita(0);
    wall->updateOpening();
    return o;
}

QString TestMuri::vertice(const tipoPolyRec& f, int i)
{
    return QStringLiteral("%1 %2 %3").arg(f.polygon().at(i).x()).arg(f.polygon().at(i).y()).arg(f.qtVert.at(i));
}

void TestMuri::finestraNelMuro()
{
    CTipoMurRec* wall = muro();
    finestra(wall, 200);
    CSpliFace builder(0, false);
    builder.splitToFace(wall, false);
    // The window's closures, soffit, sill and reveals, then the wall's own
    // faces; no top nor bottom with the switch as a new document has it.
    const QStringList want{"wall_front",      "wall_back",       "wall_no_texture", "wall_front",
                           "wall_back",       "wall_no_texture", "wall_no_texture", "wall_no_texture",
                           "wall_front",      "wall_front",      "wall_back",       "wall_back",
                           "wall_left",       "wall_right"};
    QCOMPARE(parti(builder.facce()), want);
    // One group for the wall and its window, the counter raised once.
    QCOMPARE(builder.gruppo(), 1);
    for (int i = 0; i < builder.facce().size(); ++i)
        QCOMPARE(builder.facce().at(i).gruppo, i < 8 ? 0 : 1);
    // Each face with its side's material.
    CTipoMateriale m[5];
    for (int i = 0; i < 5; ++i)
        wall->setMuroMat(i, &m[i]);
    CSpliFace again(0, false);
    again.splitToFace(wall, false);
    for (const tipoPolyRec& f : again.facce()) {
        const int slot = f.parte == QLatin1String("wall_front")  ? 2
                         : f.parte == QLatin1String("wall_back") ? 0
                                                                 : 4;
        QCOMPARE(f.mat, &m[slot]);
    }
    // The front pieces run to the window and from it, at the wall's base
    // and top.
    const tipoPolyRec& first = again.facce().at(8);
    QCOMPARE(first.polygon().size(), 4);
    // Its top first: so wound, it faces out of the wall.
    QCOMPARE(first.qtVert, (QVector<double>{300, 300, 0, 0}));
    const double xs[2] = {first.polygon().at(0).x(), first.polygon().at(1).x()};
    QCOMPARE(std::min(xs[0], xs[1]), 100.0);
    QCOMPARE(std::max(xs[0], xs[1]), 300.0);
}

void TestMuri::sopraSottoSoloACommando()
{
    CTipoMurRec* wall = muro();
    Documento* doc = m_fix.document();
    const bool saved = doc->gPOX.SFancheInfSupMuri;
    auto facesOf = [&](bool wanted) {
        doc->gPOX.SFancheInfSupMuri = wanted;
        CSpliFace builder(0, false);
        return parti(builder.splitToFace(wall, false));
    };
    const QStringList without = facesOf(false);
    const QStringList with = facesOf(true);
    doc->gPOX.SFancheInfSupMuri = saved;
    QCOMPARE(without, (QStringList{"wall_front", "wall_back", "wall_left", "wall_right"}));
    QCOMPARE(with, (QStringList{"wall_front", "wall_back", "wall_left", "wall_right", "wall_down", "wall_up"}));
    // The wall's own entry point always makes them.
    CSpliFace builder(0, false);
    QCOMPARE(parti(builder.splitWallToFace(wall, false)), with);
    // And a wall whose top and bottom are hidden has none.
    wall->setVis_up(false);
    wall->setVis_down(false);
    CSpliFace hidden(0, false);
    QCOMPARE(parti(hidden.splitWallToFace(wall, false)), without);
}

void TestMuri::lunghezzaMinima_data()
{
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("faces");
    QTest::newRow("0.1: nothing, not even the window") << 0.1 << 0;
    QTest::newRow("0.11: faces") << 0.11 << 6;
}

void TestMuri::lunghezzaMinima()
{
    QFETCH(double, length);
    QFETCH(int, faces);
    CTipoMurRec* wall = muro(length);
    QVERIFY(std::fabs(wall->outlineLine(CTipoMurRec::kFront).length() - length) < 1e-9);
    CSpliFace builder(0, false);
    builder.splitWallToFace(wall, false);
    QCOMPARE(builder.facce().size(), faces);
    QCOMPARE(builder.gruppo(), faces ? 1 : 0);
}

void TestMuri::altezzeInterpolate()
{
    // h0 = 300, h1 = 200 over 500; two windows clear of each other and of
    // the ends: three pieces on each face, the middle one from 100 to 400.
    CTipoMurRec* wall = muro();
    wall->setAltezP(300, 200);
    finestra(wall, 50, 50);
    finestra(wall, 400, 50);
    for (short mode : {0, 2}) {
        CSpliFace builder(mode, false);
        builder.splitToFace(wall, false);
        QVector<tipoPolyRec> front, back;
        for (const tipoPolyRec& f : builder.facce()) {
            if (f.gruppo != builder.gruppo())
                continue;
            if (f.parte == QLatin1String("wall_front"))
                front.append(f);
            else if (f.parte == QLatin1String("wall_back"))
                back.append(f);
        }
        const int perPiece = mode == 2 ? 2 : 1;
        QCOMPARE(front.size(), 3 * perPiece);
        QCOMPARE(back.size(), 3 * perPiece);
        for (const QVector<tipoPolyRec>* side : {&front, &back}) {
            // The top over each point falls by 100 over the 500.
            for (const tipoPolyRec& f : *side) {
                for (int i = 0; i < f.polygon().size(); ++i) {
                    const double d = f.polygon().at(i).x() - 100;
                    const double z = f.qtVert.at(i);
                    QVERIFY2(std::fabs(z) < 1e-4 || std::fabs(z - (300 - d / 5)) < 1e-4,
                             qPrintable(vertice(f, i)));
                }
            }
            // The middle piece's tops are 280 at 100 and 220 at 400.
            QVector<double> tops;
            for (int k = perPiece; k < 2 * perPiece; ++k) {
                const tipoPolyRec& f = side->at(k);
                for (int i = 0; i < f.polygon().size(); ++i) {
                    if (f.qtVert.at(i) > 1)
                        tops.append(f.qtVert.at(i));
                }
            }
            QVERIFY(!tops.isEmpty());
            QVERIFY(std::fabs(*std::max_element(tops.begin(), tops.end()) - 280) < 1e-4);
            QVERIFY(std::fabs(*std::min_element(tops.begin(), tops.end()) - 220) < 1e-4);
        }
    }
}

void TestMuri::muroSottile_data()
{
    QTest::addColumn<double>("half");
    QTest::newRow("no thickness") << 0.0;
    QTest::newRow("negative half-thicknesses") << -4.0;
}

void TestMuri::muroSottile()
{
    QFETCH(double, half);
    CTipoMurRec* wall = muro(500, 15);
    wall->setSpessP(half, half);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    finestra(wall, 200);
    wall->setVis_Front(false);
    const double stored[2] = {wall->spessP(0), wall->spessP(1)};
    for (short mode : {0, 2}) {
        CSpliFace builder(mode, true);
        builder.splitWallToFace(wall, false);
        // Its window's faces and its front, shown though set hidden; no
        // back, no caps, no top or bottom.
        int own = 0;
        for (const tipoPolyRec& f : builder.facce()) {
            if (f.gruppo == builder.gruppo()) {
                ++own;
                QCOMPARE(f.parte, QStringLiteral("wall_front"));
            }
        }
        QCOMPARE(own, mode == 2 ? 4 : 2);
        QVERIFY(builder.facce().size() > own);
    }
    // Building leaves the saved wall as it was.
    QCOMPARE(wall->spessP(0), stored[0]);
    QCOMPARE(wall->spessP(1), stored[1]);
}

void TestMuri::sopraSotto_data()
{
    QTest::addColumn<short>("mode");
    QTest::newRow("polygons") << short(0);
    QTest::newRow("polygons, uneven slabs in triangles") << short(1);
    QTest::newRow("triangles") << short(2);
}

void TestMuri::sopraSotto()
{
    QFETCH(short, mode);
    CTipoMurRec* wall = muro();
    CSpliFace builder(mode, false);
    builder.splitWallToFace(wall, false);
    QVector<tipoPolyRec> down, up;
    for (const tipoPolyRec& f : builder.facce()) {
        if (f.parte == QLatin1String("wall_down"))
            down.append(f);
        if (f.parte == QLatin1String("wall_up"))
            up.append(f);
    }
    const QLineF F = wall->lineScene(CTipoMurRec::kFront), B = wall->lineScene(CTipoMurRec::kBack);
    if (mode == 2) {
        QCOMPARE(down.size(), 2);
        QCOMPARE(up.size(), 2);
        double total = 0;
        for (const tipoPolyRec& f : down + up) {
            QCOMPARE(f.polygon().size(), 3);
            total += area(f);
        }
        QVERIFY(std::fabs(total - 2 * 500 * 30) < 1e-6);
        return;
    }
    QCOMPARE(down.size(), 1);
    QCOMPARE(up.size(), 1);
    // The bottom: first-end back, second-end back, second-end front,
    // first-end front; the top: first-end front, second-end front,
    // second-end back, first-end back.
    QCOMPARE(down.first().polygon(), (QVector<QPointF>{B.p1(), B.p2(), F.p1(), F.p2()}));
    QCOMPARE(down.first().qtVert, (QVector<double>{0, 0, 0, 0}));
    QCOMPARE(up.first().polygon(), (QVector<QPointF>{F.p2(), F.p1(), B.p2(), B.p1()}));
    QCOMPARE(up.first().qtVert, (QVector<double>{300, 300, 300, 300}));
}

void TestMuri::fondoNonPiano()
{
    // Base heights 0 and 50. Square ends: the bottom is a plane; the first
    // end's front corner drawn 20 further along, as a join trims it: not.
    CTipoMurRec* wall = muro();
    wall->setQuotaP(0, 50);
    auto bottoms = [&](short mode) {
        CSpliFace builder(mode, false);
        int n = 0;
        for (const tipoPolyRec& f : builder.splitWallToFace(wall, false))
            n += f.parte == QLatin1String("wall_down") ? 1 : 0;
        return n;
    };
    QCOMPARE(bottoms(0), 1);
    QCOMPARE(bottoms(1), 1);
    QCOMPARE(bottoms(2), 2);
    const QLineF front = wall->outlineLine(CTipoMurRec::kFront);
    const QPointF corner = front.p2() + QPointF(20, 0);
    wall->setOutlineLine(CTipoMurRec::kFront, front.p1(), corner);
    wall->setOutlineLine(CTipoMurRec::kRight, corner, wall->outlineLine(CTipoMurRec::kRight).p2());
    for (short mode : {0, 1, 2})
        QVERIFY2(bottoms(mode) >= 2, qPrintable(QString::number(mode)));
}

void TestMuri::aree_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<short>("mode");
    QTest::newRow("no openings") << false << short(0);
    QTest::newRow("no openings, triangles") << false << short(2);
    QTest::newRow("a window") << true << short(0);
    QTest::newRow("a window, triangles") << true << short(2);
}

void TestMuri::aree()
{
    QFETCH(bool, window);
    QFETCH(short, mode);
    CTipoMurRec* wall = muro();
    if (window)
        finestra(wall, 200);
    CSpliFace builder(mode, false);
    builder.splitToFace(wall, false);
    double front = 0, back = 0;
    for (const tipoPolyRec& f : builder.facce()) {
        if (f.parte == QLatin1String("wall_front"))
            front += area(f);
        else if (f.parte == QLatin1String("wall_back"))
            back += area(f);
    }
    const double want = 500 * 300 - (window ? 90 * 145 : 0);
    QVERIFY2(std::fabs(front - want) < 1e-6, qPrintable(QString::number(front, 'g', 12)));
    QVERIFY2(std::fabs(back - want) < 1e-6, qPrintable(QString::number(back, 'g', 12)));
}

void TestMuri::coordinateDiTexture()
{
    // u runs along the axis on the front, the other way on the back, one
    // per texture width, from the face line's second point.
    CTipoMurRec* wall = muro();
    CTipoMateriale front, back;
    front.textureDiffuse = new CtipoTexture(serieDocumento, &front);
    front.textureDiffuse->larghezza = 50;
    back.textureDiffuse = new CtipoTexture(serieDocumento, &back);
    back.textureDiffuse->larghezza = 80;
    wall->setMuroMat(2, &front);
    wall->setMuroMat(0, &back);
    CSpliFace builder(2, true);
    builder.splitWallToFace(wall, false);
    int checked = 0;
    for (const tipoPolyRec& f : builder.facce()) {
        const bool onFront = f.parte == QLatin1String("wall_front");
        if (!onFront && f.parte != QLatin1String("wall_back"))
            continue;
        const QLineF line =
            onFront ? wall->lineScene(CTipoMurRec::kFront) : wall->lineScene(CTipoMurRec::kBack);
        const double sign = onFront ? 1 : -1;
        const double width = onFront ? 50 : 80;
        QCOMPARE(f.uv.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const double u = sign * (f.polygon().at(i).x() - line.x2()) / width;
            QVERIFY2(std::fabs(f.uv.at(i).x() - u) < 1e-4,
                     qPrintable(QStringLiteral("%1: %2, %3 wanted").arg(f.parte).arg(f.uv.at(i).x()).arg(u)));
        }
        ++checked;
    }
    QCOMPARE(checked, 4);
}

VELTOCAD_TEST_MAIN(TestMuri)
#include "tst_cspliface_muri.moc"
