// Aligned and rotated dimensions of a drawing as dimension chains: the
// order of their points, their direction, the dimension line they are moved
// onto, the default dimension's look, and the dimension tool's sub-mode.
#include <QtTest>

#include <cmath>

#include "document/documento.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dxfcampioni.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/recthandle.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
using Gruppi = DxfCampioni::Gruppi;

ExHostAppServices& servizi()
{
    static ExHostAppServices services;
    return services;
}

QByteArray n(double v)
{
    return QByteArray::number(v, 'g', 17);
}

// A dimension of that kind (70 & 7) with its two measured points, its
// dimension-line point and rotation (degrees).
Gruppi quota(int kind, QPointF p1, QPointF p2, QPointF d, double rotation = 0)
{
    return {{100, "AcDbDimension"}, {2, "*D1"}, {10, n(d.x())}, {20, n(d.y())}, {30, "0"},
            {11, "0"}, {21, "0"}, {70, QByteArray::number(32 | kind)}, {3, "Standard"},
            {100, kind == 1 ? "AcDbAlignedDimension" : "AcDbRotatedDimension"}, {13, n(p1.x())},
            {23, n(p1.y())}, {14, n(p2.x())}, {24, n(p2.y())}, {50, n(rotation)}};
}

bool vicino(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}
} // namespace

class TestLeggiQuotaDxfDwg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void alignedMovesOntoItsLine();
    void rotatedPointOrder_data();
    void rotatedPointOrder();
    void defaultLook();
    void subModeStaysTheUsers();
    void otherKindsMakeNothing_data();
    void otherKindsMakeNothing();

private:
    // Reads the dimension, converts it; the chains on the floor.
    QList<CTipoQuoteRec*> converti(const Gruppi& groups, double factor = 1);

    FloorFixture m_fixture;
    ContestoConversione m_contesto;
    CTipoLucRec* m_floor = nullptr;
    ExProtocolExtension m_registro;
    QVector<OdDbDatabasePtr> m_letti;
};

void TestLeggiQuotaDxfDwg::init()
{
    m_floor = m_fixture.begin();
    m_registro.initialize();
    m_contesto.scala = 1;
    m_contesto.azzeraContestoEreditato();
    m_contesto.zval = 3;
}

void TestLeggiQuotaDxfDwg::cleanup()
{
    m_registro.uninitialize();
    m_fixture.end();
    m_letti.clear();
    m_contesto.scala = 1;
}

QList<CTipoQuoteRec*> TestLeggiQuotaDxfDwg::converti(const Gruppi& groups, double factor)
{
    OdDbDatabasePtr db = servizi().readBuffer(DxfCampioni::ascii(DxfCampioni::conEntita("DIMENSION", groups)));
    OdDbObjectIdArray ids;
    OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject())->getSortentsTable(true)->getFullDrawOrder(ids);
    auto* entity = ids.empty() ? nullptr : OdDbEntity::cast(ids.front().openObject());
    m_contesto.scala = factor;
    if (entity) {
        convertitoreDi(entity)->contesto = &m_contesto;
        convertitoreDi(entity)->dump(entity, 0, m_floor);
    }
    m_letti.append(std::move(db));
    QList<CTipoQuoteRec*> out;
    for (QGraphicsItem* c : m_floor->childItems()) {
        if (auto* q = qgraphicsitem_cast<CTipoQuoteRec*>(c))
            out.append(q);
    }
    return out;
}

void TestLeggiQuotaDxfDwg::alignedMovesOntoItsLine()
{
    const QList<CTipoQuoteRec*> chains = converti(quota(1, {0, 0}, {100, 0}, {50, 20}));
    QCOMPARE(chains.size(), 1);
    CTipoQuoteRec* q = chains.first();
    QCOMPARE(q->polygon().size(), 2);
    // The chain from (0, 0) to (100, 0) moved by (0, -20): its dimension
    // line above the measured points on screen.
    const QPolygonF scene = q->mapToScene(q->polygon());
    QVERIFY(vicino(scene.at(0), QPointF(0, -20)));
    QVERIFY(vicino(scene.at(1), QPointF(100, -20)));
    QVERIFY(std::fabs(q->angolo()) < 1e-9);
    // Imported, it holds no grip item: its grips come when it is picked.
    for (const QGraphicsItem* child : q->childItems())
        QVERIFY(child->type() != RectHandle::Type);
    // At the unit factor, the line point below the chain of an oblique one.
    const QList<CTipoQuoteRec*> more = converti(quota(1, {0, 0}, {30, 40}, {-40, 30}), 2);
    QCOMPARE(more.size(), 2);
    const QPolygonF oblique = more.last()->mapToScene(more.last()->polygon());
    QVERIFY(vicino(oblique.at(0), QPointF(-80, -60)));
    QVERIFY(vicino(oblique.at(1), QPointF(-20, -140)));
}

void TestLeggiQuotaDxfDwg::rotatedPointOrder_data()
{
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<double>("angle");
    QTest::newRow("0, first on the right") << 0.0 << QPointF(100, 0) << QPointF(0, 0) << QPointF(0, 0) << 0.0;
    QTest::newRow("0, first on the left") << 0.0 << QPointF(0, 5) << QPointF(100, 0) << QPointF(0, -5) << 0.0;
    QTest::newRow("90, lower first") << 90.0 << QPointF(0, 100) << QPointF(10, 0) << QPointF(10, 0) << -M_PI / 2;
    // 45 degrees turn into 315, which counts as vertical; 44 into 316, horizontal.
    QTest::newRow("45 vertical") << 45.0 << QPointF(0, 100) << QPointF(100, 0) << QPointF(100, 0) << -M_PI / 4;
    QTest::newRow("44 horizontal") << 44.0 << QPointF(100, 0) << QPointF(0, 100) << QPointF(0, -100)
                                   << -44 * M_PI / 180;
    QTest::newRow("180 horizontal") << 180.0 << QPointF(50, 0) << QPointF(-50, 0) << QPointF(-50, 0) << -M_PI;
}

void TestLeggiQuotaDxfDwg::rotatedPointOrder()
{
    QFETCH(double, rotation);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, first);
    QFETCH(double, angle);
    // The dimension line through the first point chosen, so that the chain stays.
    const QList<CTipoQuoteRec*> chains = converti(quota(0, p1, p2, QPointF(first.x(), -first.y()), rotation));
    QCOMPARE(chains.size(), 1);
    CTipoQuoteRec* q = chains.first();
    const QPolygonF scene = q->mapToScene(q->polygon());
    QVERIFY2(vicino(scene.first(), first), qPrintable(QStringLiteral("%1 %2").arg(scene.first().x()).arg(scene.first().y())));
    // Measured along the direction the rotation gives.
    const QPointF along = scene.last() - scene.first();
    QVERIFY(std::fabs(along.x() * std::sin(angle) - along.y() * std::cos(angle)) < 1e-6);
    // The chain keeps the direction it was made along: the angle given,
    // as the screen shows it, in degrees.
    QVERIFY(std::fabs(std::remainder(q->angolo() + angle * 180 / M_PI, 360)) < 1e-9);
}

void TestLeggiQuotaDxfDwg::defaultLook()
{
    Documento* d = m_fixture.document();
    CTipoQuoteRec* def = d->defaultDimension();
    def->setFont(QFont(QStringLiteral("Courier New"), 17));
    def->setDistanzaTesto(13);
    def->setTrattini(7);
    def->setMarker(triangolo);
    def->setSfondoOpaco(true);
    Gruppi red = quota(1, {0, 0}, {100, 0}, {50, 20});
    red.push_back({62, "1"});
    const QList<CTipoQuoteRec*> chains = converti(red);
    QCOMPARE(chains.size(), 1);
    CTipoQuoteRec* q = chains.first();
    QCOMPARE(q->font(), def->font());
    QCOMPARE(q->distanzaTesto(), 13.0);
    QCOMPARE(q->trattini(), 7.0);
    QCOMPARE(q->marker(), triangolo);
    QVERIFY(q->sfondoOpaco());
    QCOMPARE(q->spessore(), def->spessore());
    QCOMPARE(q->pen().color(), QColor(Qt::red));
    QCOMPARE(q->zValue(), 3.0);
    QCOMPARE(q->myDocument(), d);
    def->setFont(QFont(QStringLiteral("Arial"), 9));
    def->setDistanzaTesto(5);
    def->setTrattini(20);
    def->setMarker(trattino);
    def->setSfondoOpaco(false);
}

void TestLeggiQuotaDxfDwg::subModeStaysTheUsers()
{
    Documento* d = m_fixture.document();
    const tipoModoOperativo before = d->modoOperativoQuote;
    converti(quota(0, {0, 0}, {100, 0}, {50, 20}));
    converti(quota(1, {0, 0}, {100, 0}, {50, 20}));
    QCOMPARE(d->modoOperativoQuote, before);
}

void TestLeggiQuotaDxfDwg::otherKindsMakeNothing_data()
{
    QTest::addColumn<int>("kind");
    for (int k : {2, 3, 4, 5, 6})
        QTest::newRow(qPrintable(QString::number(k))) << k;
}

void TestLeggiQuotaDxfDwg::otherKindsMakeNothing()
{
    QFETCH(int, kind);
    QVERIFY(converti(quota(kind, {0, 0}, {100, 0}, {50, 20})).isEmpty());
    QVERIFY(m_floor->childItems().isEmpty());
}

VELTOCAD_TEST_MAIN(TestLeggiQuotaDxfDwg)
#include "tst_leggiquotadxfdwg.moc"
