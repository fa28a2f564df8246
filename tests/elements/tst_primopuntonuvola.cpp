// The first point stored within a square window about a node, against the
// scan of every point in storage order.
#include "elements/primopuntonuvola.h"

#include <QRandomGenerator>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "documentosenzascena.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The first point of the parts, in order, within t of node.
bool scansione(const CTipoCloudRec* cloud, QPointF node, double t, Ogre::Vector3& found)
{
    for (const RAzEDPointcloud* part : cloud->parti()) {
        const std::vector<float>& p = part->getPointsarray();
        for (std::uint64_t i = 0; i < part->size(); ++i) {
            if (std::fabs(node.x() - double(p[3 * i])) <= t && std::fabs(node.y() - double(p[3 * i + 2])) <= t) {
                found = Ogre::Vector3(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
                return true;
            }
        }
    }
    return false;
}

} // namespace

class TestPrimoPuntoNuvola : public QObject
{
    Q_OBJECT

private slots:
    void asTheScan_data()
    {
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<int>("points");
        QTest::newRow("window of a few nodes") << 20.0 << 4000;
        QTest::newRow("window below the spacing") << 0.7 << 4000;
        // Cells of the tolerance would outnumber the points many times.
        QTest::newRow("tiny window, coarser cells") << 0.01 << 300;
        QTest::newRow("window over everything") << 5000.0 << 500;
    }

    void asTheScan()
    {
        QFETCH(double, tolerance);
        QFETCH(int, points);
        DocumentoSenzaScena doc;
        CTipoLucRec* floor = addActiveTestFloor(&doc);
        auto* cloud = new CTipoCloudRec(floor);
        cloud->setMyDocument(&doc);
        QRandomGenerator random(3);
        // Two parts, the second hidden: both are searched, the first first.
        for (int k = 0; k < 2; ++k) {
            std::vector<float> xyz;
            for (int i = 0; i < points; ++i)
                xyz.insert(xyz.end(), {float(random.bounded(10000)) / 10.f, float(i),
                                       float(random.bounded(6000)) / 10.f});
            // Points on whole centimetres meet window edges exactly.
            xyz.insert(xyz.end(), {100.f, -1.f, 100.f, 120.f, -2.f, 100.f});
            auto* part = new RAzEDPointcloud(&doc);
            part->setPunti(std::move(xyz), {});
            if (k == 1)
                part->setVisibilePianta(false);
            cloud->aggiungiParte(part);
        }
        const QRectF nodes(QPointF(0, 0), QPointF(1000, 600));
        const PrimoPuntoNuvola search(cloud, nodes, tolerance);
        QVERIFY(search.celle() <= std::size_t(2 * std::max(4096, 2 * 2 * (points + 2))));
        int found = 0;
        for (int i = 0; i <= 40; ++i) {
            for (int j = 0; j <= 24; ++j) {
                const QPointF node(i * 25.0 + (i % 3) * 0.3, j * 25.0);
                Ogre::Vector3 a, b;
                const bool inScan = scansione(cloud, node, tolerance, a);
                QCOMPARE(search.cerca(node, b), inScan);
                if (inScan) {
                    QCOMPARE(b, a);
                    ++found;
                }
            }
        }
        // The edge points: 120 is exactly 20 from the node at 100.
        Ogre::Vector3 edge;
        QCOMPARE(search.cerca(QPointF(140, 100), edge), scansione(cloud, QPointF(140, 100), tolerance, edge));
        // A node on a stored point always finds one.
        QVERIFY(search.cerca(QPointF(100, 100), edge));
        Q_UNUSED(found)
    }

    void emptyCloudFindsNothing()
    {
        DocumentoSenzaScena doc;
        CTipoLucRec* floor = addActiveTestFloor(&doc);
        auto* cloud = new CTipoCloudRec(floor);
        cloud->setMyDocument(&doc);
        const PrimoPuntoNuvola search(cloud, QRectF(0, 0, 10, 10), 5);
        Ogre::Vector3 v;
        QVERIFY(!search.cerca(QPointF(5, 5), v));
    }
};

VELTOCAD_TEST_MAIN(TestPrimoPuntoNuvola)
#include "tst_primopuntonuvola.moc"
