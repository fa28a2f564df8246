// A step of a grip's drag by the kind of its element: an arc's grip is
// chosen as it goes, an opening's flip grip and a print sheet's floor take
// no step, the others step as they are.
#include "elements/recthandle.h"

#include <functional>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/manigliedipinte.h"
#include "print/picturegraphicsitem.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "testrect.h"

namespace {

RectHandle* gripOf(const QGraphicsItem* item, int index)
{
    for (QGraphicsItem* child : item->childItems()) {
        if (auto* grip = qgraphicsitem_cast<RectHandle*>(child); grip && grip->index() == index)
            return grip;
    }
    return nullptr;
}

// The grip of an element made on the floor.
using CreaManiglia = std::function<RectHandle*(CTipoLucRec* floor, Documento* w)>;

} // namespace

Q_DECLARE_METATYPE(CreaManiglia)

class TestPassiManiglia : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aStepByTheKindOfTheElement_data();
    void aStepByTheKindOfTheElement();

private:
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
};

void TestPassiManiglia::init()
{
    m_floor = m_fixture.begin();
    // Every element answers the pointer.
    m_fixture.document()->selezionaTutto = true;
}

void TestPassiManiglia::cleanup()
{
    m_fixture.document()->selezionaTutto = false;
    m_fixture.end();
}

void TestPassiManiglia::aStepByTheKindOfTheElement_data()
{
    QTest::addColumn<CreaManiglia>("make");
    QTest::addColumn<bool>("steps");
    QTest::addColumn<bool>("chosen");

    QTest::newRow("arc") << CreaManiglia([](CTipoLucRec* floor, Documento* w) {
        auto* arc = new CTipoArcoRec(floor, w);
        arc->setRadius(100);
        arc->setAngoloIniziale(0);
        arc->setAngoloFinale(90);
        arc->rebuildPath();
        arc->setSelectableMovable();
        arc->addHandles();
        return gripOf(arc, 1);
    }) << true << true;
    const auto opening = [](int index) {
        return CreaManiglia([index](CTipoLucRec* floor, Documento* w) {
            CTipoMurRec* wall = addTestWall(floor, w, QLineF(0, 0, 400, 0));
            CTipoAperturaRec* made = wall->addOpeningNew(100, 90, w->defaultOpening());
            made->setSelectableMovable();
            made->addHandles();
            return gripOf(made, index);
        });
    };
    QTest::newRow("opening's end") << opening(0) << true << false;
    QTest::newRow("opening's flip") << opening(2) << false << false;
    QTest::newRow("floor of a print sheet") << CreaManiglia([](CTipoLucRec* floor, Documento* w) {
        auto* picture = new PictureGraphicsItem(floor);
        picture->setMyDocument(w);
        return new RectHandle(0, QPointF(), picture);
    }) << false << false;
    QTest::newRow("rectangle") << CreaManiglia([](CTipoLucRec* floor, Documento* w) {
        CTipoRetRec* rect = addTestRectangle(floor, w, QRectF(0, 0, 200, 100));
        ManiglieDipinte::rifai(rect);
        return gripOf(rect, 1);
    }) << true << false;
}

void TestPassiManiglia::aStepByTheKindOfTheElement()
{
    QFETCH(CreaManiglia, make);
    QFETCH(bool, steps);
    QFETCH(bool, chosen);
    Documento* w = m_fixture.document();
    RectHandle* grip = make(m_floor, w);
    QVERIFY(grip);
    QVERIFY(grip->scene());
    QVERIFY(!grip->isSelected());
    auto* element = dynamic_cast<CTipiElementi*>(grip->parentItem());
    QVERIFY(element);
    element->setIsTracing(false);
    // Not movable, the toolkit's own part of the step neither moves nor
    // chooses the grip: what the step does by the element's kind shows.
    grip->setFlag(QGraphicsItem::ItemIsMovable, false);
    grip->setCanMove(true);
    const QPointF at = grip->scenePos();
    QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
    move.setButtons(Qt::LeftButton);
    move.setButtonDownScenePos(Qt::LeftButton, at);
    move.setButtonDownPos(Qt::LeftButton, QPointF());
    move.setLastScenePos(at);
    move.setScenePos(at + QPointF(10, 10));
    move.setPos(grip->mapFromScene(move.scenePos()));
    w->scene()->sendEvent(grip, &move);
    // A step taken marks its element as traced.
    QCOMPARE(element->isTracing(), steps);
    QCOMPARE(grip->isSelected(), chosen);
}

VELTOCAD_TEST_MAIN(TestPassiManiglia)

#include "tst_passimaniglia.moc"
