// The thinning of a whole cloud to a spacing and the deletion of its hidden
// points, without the cleaning dialog.
#include "Dialog/dialogdeletepointscloud.h"

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

using Punti = std::vector<float>;

// One cloud of the given parts, fitted to its points, on floor.
CTipoCloudRec* nuvola(Documento* doc, CTipoLucRec* floor, const QVector<Punti>& parts)
{
    // The cloud is built on the floor and the tests do not delete it themselves. Points are flat
    // triples: the first and third numbers give the plan, the second the height.
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    for (const Punti& xyz : parts) {
        auto* part = new RAzEDPointcloud(doc);
        part->setPunti(xyz, {});
        cloud->aggiungiParte(part);
    }
    // Called after the last part is added, so that the rectangle takes in the points of them all.
    cloud->riadatta();
    return cloud;
}

} // namespace

// The dialog's static functions are called on clouds built by hand, with no dialog opened. A new
// document and floor for each test keep flags and clouds from leaking into the next.
class TestDialogDeletePointsCloud : public QObject
{
    Q_OBJECT

    DocumentoProva* m_doc = nullptr;
    CTipoLucRec* m_floor = nullptr;

private slots:
    void init()
    {
        m_doc = new DocumentoProva;
        m_floor = addActiveTestFloor(m_doc);
    }
    void cleanup()
    {
        delete m_doc;
        m_doc = nullptr;
    }

    void thinning_data()
    {
        QTest::addColumn<QVector<Punti>>("parts");
        QTest::addColumn<double>("distance");
        QTest::addColumn<QVector<Punti>>("left");

        // A frame of corners far apart keeps the others inside the region.
        const Punti frame{0, 0, 0, 1000, 0, 1000};
        // Puts the two corners before the points given, so in the expected lists too they come
        // first.
        const auto with = [&frame](Punti more) {
            more.insert(more.begin(), frame.begin(), frame.end());
            return more;
        };
        QTest::newRow("farther than d apart on every axis")
            << QVector<Punti>{with({100, 0, 100, 200, 50, 300, 400, 100, 500})} << 20.0
            << QVector<Punti>{with({100, 0, 100, 200, 50, 300, 400, 100, 500})};
        // Opposite corners of the cube of side 5 from 500: 4 sqrt(3) apart.
        QTest::newRow("two in one cell farther apart than d")
            << QVector<Punti>{with({500.5f, 500.5f, 500.5f, 504.5f, 504.5f, 504.5f})} << 5.0
            << QVector<Punti>{with({500.5f, 500.5f, 500.5f, 504.5f, 504.5f, 504.5f})};
        // The second point is 1 away from the first and the third about 2.2, both under 10, so the
        // first in storage order stands for all three.
        QTest::newRow("near ones in one cell: the first stays")
            << QVector<Punti>{with({501, 501, 501, 502, 501, 501, 503, 502, 501})} << 10.0
            << QVector<Punti>{with({501, 501, 501})};
        // The second part keeps its 501 point although the first part keeps one at the very same
        // place: neighbours are sought within a part.
        QTest::newRow("each part thinned by itself")
            << QVector<Punti>{with({501, 501, 501, 502, 501, 501}), {501, 501, 501, 503, 501, 501}} << 10.0
            << QVector<Punti>{with({501, 501, 501}), {501, 501, 501}};
        // Even two coinciding points both stay, so 0 means no thinning rather than removal of
        // duplicates.
        QTest::newRow("a distance of 0 thins nothing")
            << QVector<Punti>{with({501, 501, 501, 501, 501, 501})} << 0.0
            << QVector<Punti>{with({501, 501, 501, 501, 501, 501})};
        QTest::newRow("a negative distance thins nothing")
            << QVector<Punti>{with({501, 501, 501, 502, 501, 501})} << -3.0
            << QVector<Punti>{with({501, 501, 501, 502, 501, 501})};
    }

    void thinning()
    {
        QFETCH(QVector<Punti>, parts);
        QFETCH(double, distance);
        QFETCH(QVector<Punti>, left);
        // Cleared beforehand, so that the check after the call proves the thinning sets the flag
        // itself.
        m_doc->puliziaPuntiInterni = false;
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, parts);
        // The value returned is the number of points left over all parts, not the number removed.
        const int n = DialogDeletePointsCloud::semplificaCloud(cloud, distance);
        QVERIFY(m_doc->puliziaPuntiInterni);
        qint64 total = 0;
        QCOMPARE(int(cloud->parti().size()), left.size());
        for (int i = 0; i < left.size(); ++i) {
            const RAzEDPointcloud* part = cloud->parti().at(std::size_t(i));
            // The comparison covers the order too: the points left keep the sequence they had.
            QCOMPARE(part->getPointsarray(), left.at(i));
            // Compacted: what is left is all kept.
            for (std::uint64_t k = 0; k < part->size(); ++k)
                QVERIFY(part->tenuto(k));
            // Three floats make one point.
            total += qint64(left.at(i).size() / 3);
        }
        QCOMPARE(qint64(n), total);
        QCOMPARE(qint64(cloud->numeroPunti64()), total);
    }

    // The rectangle follows the points left, and they stay where they were.
    void hiddenPointsDeleted()
    {
        CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {{0, 0, 0, 100, 0, 50, 400, 0, 300}});
        RAzEDPointcloud* part = cloud->parti().front();
        // Hides the farthest point. While it counts, the plan rectangle is 400 by 300; once it is
        // deleted, the two left span 100 by 50.
        part->setTenuto(2, false);
        DialogDeletePointsCloud::aggiornaPuntiCancellati(cloud);
        QCOMPARE(part->getPointsarray(), (Punti{0, 0, 0, 100, 0, 50}));
        // Compared in scene coordinates, so the check holds however the item's own origin and
        // position share the offset.
        QCOMPARE(cloud->mapRectToScene(cloud->rect()), QRectF(0, 0, 100, 50));
    }

    void emptyCloudKeepsItsGeometry()
    {
        auto* cloud = new CTipoCloudRec(m_floor);
        cloud->setMyDocument(m_doc);
        cloud->setRect(QRectF(-5, -5, 10, 10));
        // With no parts there is no extent to fit to, so the call returns 0 and the rectangle set
        // by hand has to survive.
        QCOMPARE(DialogDeletePointsCloud::semplificaCloud(cloud, 2), 0);
        QCOMPARE(cloud->rect(), QRectF(-5, -5, 10, 10));
    }
};

VELTOCAD_TEST_MAIN(TestDialogDeletePointsCloud)
#include "tst_dialogdeletepointscloud.moc"
