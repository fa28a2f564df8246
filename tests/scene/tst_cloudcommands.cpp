// The undo commands of point clouds: rotations, reference level, section
// colours, thickness and height, and the transform command.
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QUndoStack>
#include <QtTest>

#include <functional>
#include <memory>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "scene/changecolorepianta.h"
#include "scene/changecoloresezionecloud.h"
#include "scene/changequotasezionecloud.h"
#include "scene/changespessoresezionecloud.h"
#include "scene/changetransform.h"
#include "scene/quotacloudcommand.h"
#include "scene/ruotacloudcommand.h"
#include "testenvironment.h"
#include "testfloor.h"

// The tests build clouds on a fixture floor, push a command on the document's undo stack and
// compare the clouds, the floor or the document's settings before and after undo.
// QUndoStack::push() runs redo() at once, so a command must have its value set before it is
// pushed. init() and cleanup() open and close the fixture around each test, so the floor and
// document pointers hold for one test only.
Q_DECLARE_METATYPE(std::function<QUndoCommand*(Documento*, CTipoCloudRec*)>)

namespace {

using Fabbrica = std::function<QUndoCommand*(Documento*, CTipoCloudRec*)>;

// Builds a cloud of one part on the floor from a flat list of coordinates, three to a point; six
// numbers give two points and two colours, so the list must hold whole triples. The total is read
// from the cloud after the part is added, or it would not count its points.
CTipoCloudRec* nuvola(Documento* doc, CTipoLucRec* floor, std::vector<float> xyz)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    auto* part = new RAzEDPointcloud(doc);
    part->setPunti(xyz, std::vector<quint32>(xyz.size() / 3, 0xff0000ffu));
    cloud->aggiungiParte(part);
    cloud->setTotalePunti(cloud->numeroPunti64());
    cloud->riadatta();
    cloud->setSelectableMovable();
    return cloud;
}

// How many slice points the plan draws now.
int puntiDisegnati(CTipoCloudRec* cloud)
{
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // Raising the flag before painting asks for a new slice, so the count is not one left by an
    // earlier paint. The image is only there to paint on; nothing reads it.
    cloud->ricalcolaPianta = true;
    cloud->paint(&painter, &option, nullptr);
    return cloud->puntiInCache();
}

} // namespace

class TestCloudCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rotationGivesEachItsAngle();
    void rotationRedoSetsTheAngleAgain();
    void referenceLevel();
    void sectionHeightOnTheKeptFloor();
    void thicknessReachesEveryCloud();
    void colours();
    void everyCommandMarksModified_data();
    void everyCommandMarksModified();
    void transformMovesAndComesBack();
    void transformSkipsNull();

private:
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    Documento* m_doc = nullptr;
};

void TestCloudCommands::init()
{
    m_floor = m_fixture.begin();
    m_doc = m_fixture.document();
    m_floor->setQuotaLuc(0);
    m_floor->setVediSezioneCloud(true);
    // Comes last, so that setting up the floor leaves no raised flag behind for a test to read.
    m_doc->finestra()->setModificato(false);
}

void TestCloudCommands::cleanup()
{
    m_fixture.end();
}

void TestCloudCommands::rotationGivesEachItsAngle()
{
    CTipoCloudRec* a = nuvola(m_doc, m_floor, {100, 0, 0, 200, 0, 0});
    CTipoCloudRec* b = nuvola(m_doc, m_floor, {0, 0, 100, 0, 0, 300});
    const Ogre::Vector3 centre(0, 0, 0);
    // With 10 and 40 as starting angles, an undo that kept one angle for all the clouds would fail
    // on one of them. The command's 90 is the angle to reach, not a turn to add: both end at 90,
    // not at 100 and 130.
    a->ruotaAsse(2, centre, 10, false);
    b->ruotaAsse(2, centre, 40, false);
    // punto() counts from zero: this is the second point, already turned by the starting angle.
    // Turning there and back is done in floating point, hence the tolerance below.
    const Ogre::Vector3 aBefore = a->parti().at(0)->punto(1);
    const Ogre::Vector3 bBefore = b->parti().at(0)->punto(1);
    m_doc->getUndoStack()->push(new RuotaCloudCommand(centre, {a, b}, 90, 2, m_doc));
    QCOMPARE(a->rotazioneZ(), 90.0);
    QCOMPARE(b->rotazioneZ(), 90.0);
    QCOMPARE(m_doc->getUndoStack()->undoText(), QStringLiteral("Ruota cloud Z"));
    m_doc->getUndoStack()->undo();
    QCOMPARE(a->rotazioneZ(), 10.0);
    QCOMPARE(b->rotazioneZ(), 40.0);
    QVERIFY(a->parti().at(0)->punto(1).positionEquals(aBefore, 1e-3f));
    QVERIFY(b->parti().at(0)->punto(1).positionEquals(bBefore, 1e-3f));
}

void TestCloudCommands::rotationRedoSetsTheAngleAgain()
{
    CTipoCloudRec* a = nuvola(m_doc, m_floor, {100, 0, 0, 200, 0, 50});
    QUndoStack* stack = m_doc->getUndoStack();
    stack->push(new RuotaCloudCommand(Ogre::Vector3::ZERO, {a}, 30, 0, m_doc));
    const Ogre::Vector3 turned = a->parti().at(0)->punto(1);
    m_doc->daAggiornare3D = false;
    stack->undo();
    QVERIFY(m_doc->daAggiornare3D);
    m_doc->daAggiornare3D = false;
    stack->redo();
    // Redo asks for the 3D refresh as undo does, and turns to the same place.
    QVERIFY(m_doc->daAggiornare3D);
    QCOMPARE(a->rotazioneX(), 30.0);
    QVERIFY(a->parti().at(0)->punto(1).positionEquals(turned, 1e-3f));
}

void TestCloudCommands::referenceLevel()
{
    m_floor->setQuotaLuc(300);
    CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {0, 0, 0, 100, 0, 100});
    // A slice at 350 cuts the points only once they stand at 350.
    cloud->setZSez(350);
    // Floor level 300 plus reference level 0 puts both points at 300, outside the slice; with a
    // reference level of 50 they stand at 350 and both are drawn.
    QCOMPARE(puntiDisegnati(cloud), 0);
    m_doc->getUndoStack()->push(new QuotaCloudCommand({cloud}, 50, m_doc));
    QCOMPARE(cloud->quotaRIferimento(), 50.0);
    QCOMPARE(puntiDisegnati(cloud), 2);
    m_doc->getUndoStack()->undo();
    QCOMPARE(cloud->quotaRIferimento(), 0.0);
    QCOMPARE(puntiDisegnati(cloud), 0);
}

void TestCloudCommands::sectionHeightOnTheKeptFloor()
{
    m_floor->setQuotaLuc(300);
    m_floor->setQuotaSezioneCloud(100);
    CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {0, 0, 0, 100, 0, 100});
    // The command is made while m_floor is the active floor and has to stay with it, although the
    // active floor changes before the height is set and the command pushed.
    auto* command = new ChangeQuotaSezioneCloud(m_doc);
    // Another floor, at another level, becomes the active one meanwhile.
    CTipoLucRec* other = m_fixture.addFloor();
    other->setQuotaLuc(0);
    const qreal otherOffset = other->quotaSezioneCLoud();
    m_doc->pnAtt = m_doc->mainHdl.indexOf(other);
    command->setQuota(450);
    m_doc->getUndoStack()->push(command);
    // The command takes an absolute height and the floor keeps an offset from its own level: 450 -
    // 300 = 150. Reckoned from the other floor's level 0 it would be 450. Undo brings back 100,
    // and the cloud's slice to 300 + 100 = 400.
    QCOMPARE(m_floor->quotaSezioneCLoud(), 150.0);
    QCOMPARE(cloud->zSez(), 450.0);
    m_doc->getUndoStack()->undo();
    QCOMPARE(m_floor->quotaSezioneCLoud(), 100.0);
    QCOMPARE(cloud->zSez(), 400.0);
    // The floor active now keeps its own offset throughout.
    QCOMPARE(other->quotaSezioneCLoud(), otherOffset);
}

void TestCloudCommands::thicknessReachesEveryCloud()
{
    CTipoCloudRec* a = nuvola(m_doc, m_floor, {0, 0, 0, 10, 0, 10});
    CTipoCloudRec* b = nuvola(m_doc, m_floor, {0, 0, 0, 10, 0, 10});
    const qreal before = m_doc->gPOE.spessoreSezione;
    auto* command = new ChangeSpessoreSezioneCloud(m_doc);
    command->setSpessore(12);
    m_doc->getUndoStack()->push(command);
    QCOMPARE(m_doc->gPOE.spessoreSezione, 12.0);
    QCOMPARE(a->deltaZSez(), 12.0);
    QCOMPARE(b->deltaZSez(), 12.0);
    m_doc->getUndoStack()->undo();
    QCOMPARE(m_doc->gPOE.spessoreSezione, before);
    QCOMPARE(a->deltaZSez(), before);
}

void TestCloudCommands::colours()
{
    const QColor plan = m_doc->gPOE.coloreSezionePianta;
    const QColor plane = m_doc->gPOE.colorePianoSezione;
    QUndoStack* stack = m_doc->getUndoStack();
    stack->push(new ChangeColorePianta(QColor(1, 2, 3), m_doc));
    stack->push(new ChangeColoreSezioneCloud(QColor(4, 5, 6), m_doc));
    QCOMPARE(m_doc->gPOE.coloreSezionePianta, QColor(1, 2, 3));
    QCOMPARE(m_doc->gPOE.colorePianoSezione, QColor(4, 5, 6));
    QCOMPARE(stack->undoText(), QStringLiteral("Colore sezione"));
    stack->undo();
    stack->undo();
    QCOMPARE(m_doc->gPOE.coloreSezionePianta, plan);
    QCOMPARE(m_doc->gPOE.colorePianoSezione, plane);
}

void TestCloudCommands::everyCommandMarksModified_data()
{
    // The rows hold functions that make the command, not commands: the data function runs before
    // init(), when the floor, the document and the cloud of the test do not exist yet.
    QTest::addColumn<Fabbrica>("make");
    QTest::newRow("rotation") << Fabbrica([](Documento* d, CTipoCloudRec* c) -> QUndoCommand* {
        return new RuotaCloudCommand(Ogre::Vector3::ZERO, {c}, 15, 2, d);
    });
    QTest::newRow("reference level") << Fabbrica(
        [](Documento* d, CTipoCloudRec* c) -> QUndoCommand* { return new QuotaCloudCommand({c}, 20, d); });
    QTest::newRow("plan colour") << Fabbrica(
        [](Documento* d, CTipoCloudRec*) -> QUndoCommand* { return new ChangeColorePianta(Qt::green, d); });
    QTest::newRow("plane colour") << Fabbrica([](Documento* d, CTipoCloudRec*) -> QUndoCommand* {
        return new ChangeColoreSezioneCloud(Qt::green, d);
    });
    QTest::newRow("thickness") << Fabbrica([](Documento* d, CTipoCloudRec*) -> QUndoCommand* {
        auto* command = new ChangeSpessoreSezioneCloud(d);
        command->setSpessore(9);
        return command;
    });
    QTest::newRow("height") << Fabbrica([](Documento* d, CTipoCloudRec*) -> QUndoCommand* {
        auto* command = new ChangeQuotaSezioneCloud(d);
        command->setQuota(77);
        return command;
    });
}

void TestCloudCommands::everyCommandMarksModified()
{
    QFETCH(Fabbrica, make);
    CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {0, 0, 0, 10, 0, 10});
    QUndoStack* stack = m_doc->getUndoStack();
    stack->push(make(m_doc, cloud));
    QVERIFY(m_doc->finestra()->modificato());
    // Lowered again before each step, since a flag still up from the push would hide an undo or
    // redo that marks nothing.
    m_doc->finestra()->setModificato(false);
    stack->undo();
    QVERIFY(m_doc->finestra()->modificato());
    m_doc->finestra()->setModificato(false);
    stack->redo();
    QVERIFY(m_doc->finestra()->modificato());
}

void TestCloudCommands::transformMovesAndComesBack()
{
    CTipoCloudRec* cloud = nuvola(m_doc, m_floor, {0, 0, 0, 100, 5, 40});
    const QPointF place = cloud->scenePos();
    // The transform given to the command ends up in the item's position; the item's own transform
    // has to stay as it was.
    const QTransform own = cloud->transform();
    auto* command = new ChangeTransform(cloud, QStringLiteral("Trasla cloud"));
    command->setTransform(QTransform::fromTranslate(100, 0));
    QUndoStack* stack = m_doc->getUndoStack();
    stack->push(command);
    QCOMPARE(stack->undoText(), QStringLiteral("Trasla cloud"));
    QCOMPARE(cloud->scenePos(), place + QPointF(100, 0));
    QCOMPARE(cloud->transform(), own);
    // The points go with the rectangle.
    QCOMPARE(cloud->parti().at(0)->punto(1), Ogre::Vector3(200, 5, 40));
    stack->undo();
    QCOMPARE(cloud->scenePos(), place);
    // A second round shows an error that adds up, such as a redo that moves too far or an undo
    // that takes back too little.
    stack->redo();
    stack->undo();
    QCOMPARE(cloud->scenePos(), place);
    QCOMPARE(cloud->parti().at(0)->punto(1), Ogre::Vector3(100, 5, 40));
    QCOMPARE(cloud->transform(), own);
}

void TestCloudCommands::transformSkipsNull()
{
    // No stack owns this command: it is a local object, and redo() and undo() are called by hand.
    // With no item to move, both have to return without doing anything, and the text stays.
    ChangeTransform command(nullptr, QStringLiteral("Trasla cloud"));
    command.setTransform(QTransform::fromTranslate(5, 5));
    command.redo();
    command.undo();
    QCOMPARE(command.text(), QStringLiteral("Trasla cloud"));
}

VELTOCAD_TEST_MAIN(TestCloudCommands)
#include "tst_cloudcommands.moc"
