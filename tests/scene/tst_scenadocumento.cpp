// The scene as its document hands it to the elements: the document's own
// scene while it has one, a quiet one without, and the steps the scene makes
// for an element are its commands with their labels.
#include <QtTest>

#include <future>
#include <memory>
#include <new>
#include <thread>

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QUndoCommand>
#include <QUndoStack>

#include "document/documento.h"
#include "document/scenadocumento.h"
#include "documentoprova.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/propertycommand.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "testenvironment.h"
#include "testfloor.h"

// Checks how a document and its scene find each other, in both directions: from the document
// through scena, scenaInstallata and scenaGrafica, and from a bare QGraphicsScene pointer through
// the static di and documentoDi. Further tests put a scene's end, and another made at the same
// address, between two lookups, then look at the Escape flag and the undo steps a scene builds.
// The slots share no fixture: each makes its own documents, so they can run in any order.
class TestScenaDocumento : public QObject
{
    Q_OBJECT

private slots:
    void theDocumentHandsOutItsScene();
    void aDocumentWithoutSceneHandsOutAQuietOne();
    void aSceneLeavingTheDocumentGoesWithIt();
    void aSceneGoneIsNoDocumentsScene_data();
    void aSceneGoneIsNoDocumentsScene();
    void aSceneIsFoundAgainForWhatItIs_data();
    void aSceneIsFoundAgainForWhatItIs();
    void escapeReachesTheSceneInstalled();
    void stepsCarryTheCommandsLabels();
    void aWallsMaterialIsOneStepASlot();
};

void TestScenaDocumento::theDocumentHandsOutItsScene()
{
    DocumentoProva doc;
    Scene* scene = doc.scene();
    // The casts give QCOMPARE two operands of one type. They also matter for the value: Scene
    // converts to both ScenaDocumento and QGraphicsScene, and the two base pointers need not hold
    // the same address.
    QCOMPARE(doc.scena(), static_cast<ScenaDocumento*>(scene));
    QCOMPARE(doc.scenaInstallata(), static_cast<ScenaDocumento*>(scene));
    QCOMPARE(doc.scenaGrafica(), static_cast<QGraphicsScene*>(scene));
    QVERIFY(doc.scena()->presente());
    QCOMPARE(ScenaDocumento::di(scene), static_cast<ScenaDocumento*>(scene));
    QCOMPARE(ScenaDocumento::documentoDi(scene), static_cast<Documento*>(&doc));
    // Any other scene is no document's.
    QGraphicsScene plain;
    QVERIFY(!ScenaDocumento::di(&plain));
    QVERIFY(!ScenaDocumento::documentoDi(&plain));
    QVERIFY(!ScenaDocumento::di(nullptr));
}

// scena() gives an object even when no scene is set, so callers can use it without a null check.
// What tells the two cases apart is presente(), or a null from scenaInstallata() and
// scenaGrafica().
void TestScenaDocumento::aDocumentWithoutSceneHandsOutAQuietOne()
{
    Documento doc;
    ScenaDocumento* quiet = doc.scena();
    QVERIFY(quiet);
    QVERIFY(!quiet->presente());
    QVERIFY(!doc.scenaInstallata());
    QVERIFY(!doc.scenaGrafica());
    QVERIFY(!quiet->grafica());
    QVERIFY(!quiet->mainWin());
    QVERIFY(quiet->selectedItems().isEmpty());
    QGraphicsRectItem item;
    QVERIFY(!quiet->passoAggiungi(&item, nullptr, nullptr));
    QVERIFY(!quiet->passoCancella(&item));
    QVERIFY(!quiet->passoLinea(nullptr, QLineF(0, 0, 10, 0)));
    QVERIFY(!quiet->passoMateriale(ScenaDocumento::kMaterialeMuro, &item, 0, nullptr));
    QVERIFY(!quiet->compatta({}));
    QVERIFY(!quiet->ridisegnaTuttoPer(1, [] { return QRectF(); }));
    // No step is no push: the history stays as it was.
    const int before = doc.undoStack ? doc.undoStack->count() : 0;
    // The quiet scene's step is null, so pushUndoCommand has to take a null command and leave the
    // stack's count alone.
    doc.pushUndoCommand(quiet->passoCancella(&item));
    QCOMPARE(doc.undoStack ? doc.undoStack->count() : 0, before);
}

void TestScenaDocumento::aSceneLeavingTheDocumentGoesWithIt()
{
    // The test owns both objects. The scene is declared last and so destroyed first, while the
    // document it was built on still exists.
    auto doc = std::make_unique<Documento>();
    auto scene = std::make_unique<Scene>(doc.get());
    doc->setScene(scene.get());
    QCOMPARE(doc->scena(), static_cast<ScenaDocumento*>(scene.get()));
    // The Scene object is still alive after this call, so the checks below are about its being
    // detached, not about its destruction.
    doc->setScene(nullptr);
    QVERIFY(!doc->scenaInstallata());
    QVERIFY(!doc->scena()->presente());
}

namespace {

// Asks, from its destructor, whose scene it stood in.
struct ItemAskingAtItsEnd : QGraphicsRectItem
{
    // Must be set before the item dies, as the destructor writes through it without a check.
    ScenaDocumento** answer = nullptr;
    // scene() can still be asked here, because the QGraphicsItem base that takes the item out of
    // its scene is destroyed only after this body.
    ~ItemAskingAtItsEnd() override { *answer = ScenaDocumento::di(scene()); }
};

} // namespace

// The elements ask whose scene theirs is by the thousand: a scene gone, and
// another made in its place, is no longer the document's, nor is the one
// being taken down round the items it frees.
void TestScenaDocumento::aSceneGoneIsNoDocumentsScene_data()
{
    QTest::addColumn<bool>("asked");
    // With this row a lookup has already given an answer for the address, which must not be given
    // again once the scene is gone. The other row makes the first lookup during the teardown
    // itself.
    QTest::newRow("asked before it went") << true;
    QTest::newRow("never asked") << false;
}

void TestScenaDocumento::aSceneGoneIsNoDocumentsScene()
{
    QFETCH(bool, asked);
    Documento doc;
    // Room for the larger of the two types, so that both scenes can be built at the very same
    // address instead of leaving that to the allocator.
    alignas(Scene) unsigned char place[sizeof(Scene) > sizeof(QGraphicsScene) ? sizeof(Scene) : sizeof(QGraphicsScene)];
    auto* scene = new (place) Scene(&doc);
    auto* item = new ItemAskingAtItsEnd;
    // Starts out non-null, so a null found after the teardown proves that the item's destructor
    // ran and wrote its answer.
    ScenaDocumento* atItsEnd = scene;
    item->answer = &atItsEnd;
    scene->addItem(item);
    if (asked)
        QCOMPARE(ScenaDocumento::di(scene), static_cast<ScenaDocumento*>(scene));
    // Placement new calls for an explicit destructor call. It frees the item, which the scene has
    // owned since addItem, while the bytes in place stay available.
    scene->~Scene();
    QVERIFY(!atItsEnd);
    auto* plain = new (place) QGraphicsScene;
    // Without the same address the null answers below would prove nothing about reuse.
    QCOMPARE(static_cast<void*>(plain), static_cast<void*>(scene));
    QVERIFY(!ScenaDocumento::di(plain));
    QVERIFY(!ScenaDocumento::documentoDi(plain));
    plain->~QGraphicsScene();
}

void TestScenaDocumento::aSceneIsFoundAgainForWhatItIs_data()
{
    QTest::addColumn<QString>("after");
    QTest::newRow("another document's scene between") << QStringLiteral("altra");
    QTest::newRow("a plain scene between") << QStringLiteral("semplice");
    QTest::newRow("from another thread") << QStringLiteral("thread");
    QTest::newRow("a plain scene where it was") << QStringLiteral("al suo posto");
}

// Asked again and again, by turns and from other threads, a scene is its
// document's or none, even a plain one made where a document scene went.
void TestScenaDocumento::aSceneIsFoundAgainForWhatItIs()
{
    QFETCH(QString, after);
    DocumentoProva doc;
    Scene* scene = doc.scene();
    QCOMPARE(ScenaDocumento::di(scene), static_cast<ScenaDocumento*>(scene));
    if (after == QLatin1String("altra")) {
        // Four lookups by turns: scene, other, scene, other. An answer kept from the lookup just
        // before would be wrong at each change.
        DocumentoProva other;
        QCOMPARE(ScenaDocumento::di(other.scene()), static_cast<ScenaDocumento*>(other.scene()));
        QCOMPARE(ScenaDocumento::di(scene), static_cast<ScenaDocumento*>(scene));
        QCOMPARE(ScenaDocumento::di(other.scene()), static_cast<ScenaDocumento*>(other.scene()));
    } else if (after == QLatin1String("semplice")) {
        QGraphicsScene plain;
        QVERIFY(!ScenaDocumento::di(&plain));
        QCOMPARE(ScenaDocumento::di(scene), static_cast<ScenaDocumento*>(scene));
        QVERIFY(!ScenaDocumento::di(&plain));
    } else if (after == QLatin1String("thread")) {
        ScenaDocumento* there = nullptr;
        // The join ends the thread within this statement, so there is written before it is read
        // below.
        std::thread([&] { there = ScenaDocumento::di(scene); }).join();
        QCOMPARE(there, static_cast<ScenaDocumento*>(scene));
    } else {
        // The same bytes, a document scene first and a plain one after it.
        alignas(Scene) unsigned char place[sizeof(Scene) > sizeof(QGraphicsScene) ? sizeof(Scene)
                                                                                  : sizeof(QGraphicsScene)];
        // Built with no document at all, yet di still has to find it: the answer rests on what the
        // scene is, not on its having a document.
        auto* gone = new (place) Scene(nullptr);
        // One pointer for both lives of the address, so the thread asks exactly the same question
        // twice.
        QGraphicsScene* asked = gone;
        // A thread that asks before and after.
        std::promise<void> goOn;
        std::future<void> go = goOn.get_future();
        std::promise<ScenaDocumento*> before;
        std::promise<ScenaDocumento*> later;
        std::future<ScenaDocumento*> seenBefore = before.get_future();
        std::future<ScenaDocumento*> seenLater = later.get_future();
        // The same thread asks both times, so an answer it kept for itself from the first lookup
        // would show up in the second.
        std::thread asking([&] {
            before.set_value(ScenaDocumento::di(asked));
            go.wait();
            later.set_value(ScenaDocumento::di(asked));
        });
        QCOMPARE(ScenaDocumento::di(gone), static_cast<ScenaDocumento*>(gone));
        // Waits until the thread has made its first lookup, so the scene is not destroyed while
        // being asked about.
        QCOMPARE(seenBefore.get(), static_cast<ScenaDocumento*>(gone));
        gone->~Scene();
        auto* plain = new (place) QGraphicsScene;
        QCOMPARE(static_cast<void*>(plain), static_cast<void*>(asked));
        QVERIFY(!ScenaDocumento::di(plain));
        // Released only once the plain scene stands at the address, so the second lookup meets a
        // live object.
        goOn.set_value();
        const ScenaDocumento* there = seenLater.get();
        asking.join();
        QVERIFY(!there);
        plain->~QGraphicsScene();
    }
}

void TestScenaDocumento::escapeReachesTheSceneInstalled()
{
    // The document's Escape hides the scene's measure and puts its pointer
    // back to selecting, as the drawing mode of the document says.
    DocumentoProva doc;
    Scene* scene = doc.scene();
    // Label shown and insertion phase on: both are the opposite of what is expected after Escape,
    // so the checks below see a real change.
    scene->createLabelMeasure();
    scene->label_Measure()->show();
    scene->setFaseInserimento(true);
    // Set before Escape, since the pointer's state afterwards follows this flag.
    doc.modoDisegno = false;
    doc.setIsEscapePressed(true);
    QVERIFY(doc.isEscapePressed());
    QVERIFY(!scene->label_Measure()->isVisible());
    QVERIFY(!scene->faseInserimento());
    // Without a scene there is only the flag.
    Documento alone;
    alone.setIsEscapePressed(true);
    QVERIFY(alone.isEscapePressed());
    alone.setIsEscapePressed(false);
    QVERIFY(!alone.isEscapePressed());
}

void TestScenaDocumento::stepsCarryTheCommandsLabels()
{
    DocumentoProva doc;
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    auto* seg = new CTipoSegRec(floor, &doc);
    ScenaDocumento* s = doc.scena();
    // The steps are held here and never pushed, so the test owns them and the document's history
    // is not involved.
    std::unique_ptr<QUndoCommand> add(s->passoAggiungi(seg, doc.scene(), floor, false));
    // Built directly for comparison, so the expected label comes from the command class and not
    // from a text repeated here.
    AddCommand addOwn(seg, doc.scene(), floor, false);
    QVERIFY(add);
    QCOMPARE(add->text(), addOwn.text());
    QVERIFY(dynamic_cast<AddCommand*>(add.get()));
    std::unique_ptr<QUndoCommand> del(s->passoCancella(seg));
    DeleteCommand delOwn(seg);
    QVERIFY(del);
    QCOMPARE(del->text(), delOwn.text());
    QVERIFY(dynamic_cast<DeleteCommand*>(del.get()));
    removeTestFloor(&doc, floor);
}

void TestScenaDocumento::aWallsMaterialIsOneStepASlot()
{
    DocumentoProva doc;
    QVERIFY(doc.undoStack);
    QVERIFY(!doc.materiale.isEmpty());
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    auto* wall = new CTipoMurRec(floor, &doc);
    wall->setAxe(QPointF(0, 0), QPointF(500, 0));
    // The last material, the same one that index size() - 1 picks below: with three materials,
    // index 2.
    CTipoMateriale* material = doc.materiale.constLast();
    // Never pushed; it only supplies the label that each step should carry.
    PropertyCommand<CTipoMateriale*> own(Proprieta::MaterialeMuroEsterno, {wall}, material, &doc);
    const int before = doc.undoStack->count();
    wall->modificaMateriali(doc.materiale.size() - 1);
    // One step for each of the five slots: with 4 steps before, the count becomes 9 and the new
    // ones are at 4 to 8.
    QCOMPARE(doc.undoStack->count(), before + 5);
    for (int i = before; i < before + 5; ++i) {
        QCOMPARE(doc.undoStack->command(i)->text(), own.text());
        QVERIFY(dynamic_cast<const PropertyCommand<CTipoMateriale*>*>(doc.undoStack->command(i)));
    }
    for (int slot = 0; slot < 5; ++slot)
        QCOMPARE(wall->muroMat(slot), material);
    // The steps were made for this wall, so they are dropped while it still exists, before its
    // floor is removed.
    doc.undoStack->clear();
    removeTestFloor(&doc, floor);
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output is included below. QtTest finds
// the slots through that meta-object and pairs each with its _data function by name.
VELTOCAD_TEST_MAIN(TestScenaDocumento)
#include "tst_scenadocumento.moc"
