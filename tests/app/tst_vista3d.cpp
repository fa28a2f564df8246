// The 3D view as the document hands it out: a quiet one while there is no
// 3D view, so that edits which would renew it change the drawing alone; the
// view installed in the window receives those edits through it.
#include "document/vista3d.h"

#include <QAbstractSlider>
#include <QtTest>

#include "app/mainwindow.h"
#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/recthandle.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// A 3D view that only writes down what it was asked, and about which element.
class VistaRegistrata : public Vista3D
{
public:
    // Runs parallel to elementi: entry i of one belongs to entry i of the other, so both are
    // written in annota() alone.
    QStringList chiamate;
    // Kept for comparing identity, never dereferenced. An address turned into void* from another
    // class of the same object may differ, so what is compared with it must come from the same
    // pointer type as the call's parameter.
    QList<const void*> elementi;

    bool presente() const override { return true; }
    void setCameraPos(cameraItem* c) override { annota("setCameraPos", c); }
    void setNearFar(cameraItem* c) override { annota("setNearFar", c); }
    void setCameraUpdate(cameraItem* c) override { annota("setCameraUpdate", c); }
    void updateCamera() override { annota("updateCamera", nullptr); }
    void addLight(CTipoLuceRec* l) override { annota("addLight", l); }
    void updateLight(CTipoLuceRec* l) override { annota("updateLight", l); }
    void updateAllLights() override { annota("updateAllLights", nullptr); }
    void removeLight(CTipoLuceRec* l) override { annota("removeLight", l); }
    void addMesh(CTipoMeshRec* m) override { annota("addMesh", m); }
    void updateMesh(CTipoMeshRec* m) override { annota("updateMesh", m); }
    // No OGRE object is made, so callers get null for the entity, as with the other calls that
    // return one.
    Ogre::Entity* addWall(CTipoMurRec* w) override { annota("addWall", w); return nullptr; }
    Ogre::Entity* addSlab(CTipoSolSpezRec* s) override { annota("addSlab", s); return nullptr; }
    Ogre::Entity* updateWall(CTipoMurRec* w) override { annota("updateWall", w); return nullptr; }
    Ogre::Entity* updateSlab(CTipoSolSpezRec* s) override { annota("updateSlab", s); return nullptr; }
    Ogre::Entity* addStairs(CTipoScalaRec* s) override { annota("addStairs", s); return nullptr; }
    Ogre::Entity* updateStairse(CTipoScalaRec* s) override { annota("updateStairse", s); return nullptr; }
    Ogre::Entity* addCube(CTipoRetRec* r) override { annota("addCube", r); return nullptr; }
    Ogre::Entity* addPiramide(CTipoRetRec* r) override { annota("addPiramide", r); return nullptr; }
    Ogre::Entity* updateRet(CTipoRetRec* r) override { annota("updateRet", r); return nullptr; }
    Ogre::Entity* addCilinder(CTipoEllisseRec* e) override { annota("addCilinder", e); return nullptr; }
    Ogre::Entity* addCono(CTipoEllisseRec* e) override { annota("addCono", e); return nullptr; }
    Ogre::Entity* updateEllisse(CTipoEllisseRec* e) override { annota("updateEllisse", e); return nullptr; }
    void updateWalls(const QList<QGraphicsItem*>&) override { annota("updateWalls", nullptr); }
    void updateLayer(CTipoLucRec* f) override { annota("updateLayer", f); }
    void removeEntity(CTipiElementi* e) override { annota("removeEntity", e); }

    // The element the first call of that name was about; null if none came.
    const void* primo(const QString& nome) const
    {
        // Gives the first match when a call came more than once: after updateLight(A),
        // addLight(B), addLight(C), asking for "addLight" gives B. Null can also mean that the
        // call came but concerned no single element, as with updateCamera.
        const int i = chiamate.indexOf(nome);
        return i < 0 ? nullptr : elementi.at(i);
    }

private:
    void annota(const char* nome, const void* elemento)
    {
        chiamate.append(QString::fromLatin1(nome));
        elementi.append(elemento);
    }
};

// The last vertex, (200, 0), is the corner that the mesh tests move to (250, 40).
const QPolygonF kQuad({QPointF(0, 0), QPointF(0, 100), QPointF(200, 100), QPointF(200, 0)});

} // namespace

class TestVista3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void quietWithoutAView();
    void elementsOfADocumentWithoutWindow();
    void planEditsReachTheView_data();
    void planEditsReachTheView();

private:
    CTipoMeshRec* mesh();
    // The edit a user makes in the plan; the element it is about.
    const void* edit(const QString& action);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestVista3D::initTestCase()
{
    m_w = new MainWindow;
    // If this fails, QTest runs none of the tests that depend on the window.
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestVista3D::cleanupTestCase()
{
    delete m_w;
    m_w = nullptr;
}

void TestVista3D::init()
{
    // Runs before each data row too, so every row starts with a floor of its own.
    m_floor = addPointerTestFloor(m_w);
}

void TestVista3D::cleanup()
{
    // A failed check leaves the test before its own reset, and the recording view, a local there,
    // no longer exists by now. The pointer is dropped first so that removing the floor cannot
    // reach it.
    m_w->setVista3D(nullptr);
    m_w->setMovingPhase(false);
    m_w->listaMeshModificate.clear();
    removePointerTestFloor(m_w, m_floor);
}

void TestVista3D::quietWithoutAView()
{
    Documento document;
    Vista3D* quiet = document.vista3D();
    QVERIFY(quiet);
    QVERIFY(!quiet->presente());
    // One quiet view for every document that has none, and for no document.
    QCOMPARE(m_w->vista3D(), quiet);
    QCOMPARE(Documento::vista3DDi(nullptr), quiet);

    VistaRegistrata view;
    // The window borrows the view without owning it, so the view must be uninstalled before it
    // goes out of scope.
    m_w->setVista3D(&view);
    // QCOMPARE wants the same type on both sides, hence the cast to the base class.
    QCOMPARE(m_w->vista3D(), static_cast<Vista3D*>(&view));
    QCOMPARE(m_w->scene()->vista3D(), static_cast<Vista3D*>(&view));
    // Another document keeps its own: none.
    QCOMPARE(document.vista3D(), quiet);
    m_w->setVista3D(nullptr);
    QCOMPARE(m_w->vista3D(), quiet);
}

// Elements of a document with neither window nor 3D view: what would renew
// the 3D view changes the element alone.
void TestVista3D::elementsOfADocumentWithoutWindow()
{
    Documento document;
    // With interactive 3D on, the edits below have a reason to address the 3D view, which is the
    // case to be tested.
    document.gPOG.elaborazioneInterattiva3D = true;
    // Declared after the document and so destroyed before it: the elements on this floor point to
    // the document and must not outlive it.
    CTipoLucRec floor;
    floor.setMyDocument(&document);

    auto* light = new CTipoLuceRec(kPointLight, &floor);
    light->setMyDocument(&document);
    // Qt tells an item of its position changes only with this flag set, so without it setPos()
    // would bypass the code that reacts to a move.
    light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    QVERIFY(!light->vista3D()->presente());
    light->add3D();
    light->setPos(30, 40);
    QCOMPARE(light->scenePos(), QPointF(30, 40));
    light->setDeleted(true);
    QVERIFY(light->deleted());
    light->setDeleted(false);
    QVERIFY(!light->deleted());
    QCOMPARE(light->getLightOgre3d(), static_cast<Ogre::Light*>(nullptr));

    CTipoMeshRec prototype(nullptr, &document, kGridMesh);
    prototype.m_tipoMesh = kGridMesh;
    // Two parts each way make three points per line, nine in all, numbered 0 to 8.
    prototype.setNumPartiX(2);
    prototype.setNumPartiY(2);
    auto* m = new CTipoMeshRec(kQuad, &prototype, &floor);
    m->setMyDocument(&document);
    m->createSelectionPolygon();
    QVERIFY(!m->add3D());
    m->addHandles();
    RectHandle* grip = nullptr;
    for (QGraphicsItem* child : m->childItems()) {
        auto* h = qgraphicsitem_cast<RectHandle*>(child);
        if (h && h->index() == 8)
            grip = h;
    }
    QVERIFY(grip);
    grip->setCanMove(false);
    // The new position is handed over directly, without mouse or view. The point is then compared
    // in scene coordinates, through mapToScene.
    m->handlePositionChange(QPointF(), QPointF(250, 40), grip);
    QCOMPARE(m->mapToScene(m->m_rigaGrid.at(2)->poly.at(2)), QPointF(250, 40));
    m->update3D();
    QCOMPARE(m->get3DOgreModel(), static_cast<Ogre::MovableObject*>(nullptr));
}

CTipoMeshRec* TestVista3D::mesh()
{
    // The prototype lends its kind and number of parts to the constructor and ends with this
    // function; the mesh returned lives on the test's floor.
    CTipoMeshRec prototype(nullptr, m_w, kGridMesh);
    prototype.m_tipoMesh = kGridMesh;
    prototype.setNumPartiX(2);
    prototype.setNumPartiY(2);
    auto* m = new CTipoMeshRec(kQuad, &prototype, m_floor);
    m->setSelectableMovable();
    m->setZValue(5);
    m->createSelectionPolygon();
    return m;
}

const void* TestVista3D::edit(const QString& action)
{
    Scene* scene = m_w->scene();
    if (action == "light placed") {
        m_w->modoDisegno = true;
        scene->setMode(kDrawLight);
        // The click returns no element, so the new light is found as the one in the scene that was
        // not there before.
        const QList<QGraphicsItem*> before = scene->items();
        // Press and release at one point make a click, without a drag between them.
        viewPressAt(m_w, QPointF(60, 60));
        viewReleaseAt(m_w, QPointF(60, 60));
        for (QGraphicsItem* item : scene->items()) {
            if (!before.contains(item) && qgraphicsitem_cast<CTipoLuceRec*>(item))
                return static_cast<CTipoLuceRec*>(item);
        }
        return nullptr;
    }
    if (action == "light turned") {
        auto* light = new CTipoLuceRec(kSpotLight, m_floor);
        light->setMyDocument(m_w);
        light->setPos(40, 60);
        light->setFlag(QGraphicsItem::ItemIsSelectable, true);
        light->setSelected(true);
        auto* dial = m_w->findChild<QAbstractSlider*>(QStringLiteral("dial_direzioneLuceorizzontale_3"));
        if (!dial)
            return nullptr;
        // A third of the way along the dial's range. A slider set to the value it already has
        // emits no valueChanged, so then the next value is taken: on a range of 0 to 360 that is
        // 120, or 121 if the dial already stood at 120.
        const int turned = dial->minimum() + (dial->maximum() - dial->minimum()) / 3;
        dial->setValue(dial->value() == turned ? turned + 1 : turned);
        // The light counts as edited only if its angle followed the dial; otherwise null makes the
        // test fail.
        return light->angoloOrizzontale() == dial->value() ? light : nullptr;
    }
    if (action == "mesh point dragged") {
        CTipoMeshRec* m = mesh();
        m->setSelected(true);
        // Takes hold of the corner (200, 0) and moves in two steps, so that the drag passes
        // through an intermediate position before its end at (250, 40).
        viewPressAt(m_w, QPointF(200, 0));
        viewDragTo(m_w, QPointF(220, 20));
        viewDragTo(m_w, QPointF(250, 40));
        viewReleaseAt(m_w, QPointF(250, 40));
        return m->mapToScene(m->m_rigaGrid.at(2)->poly.at(2)) == QPointF(250, 40) ? m : nullptr;
    }
    // An action name not handled above ends here, and the null fails the row instead of letting it
    // pass unnoticed.
    return nullptr;
}

void TestVista3D::planEditsReachTheView_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("withView");
    QTest::addColumn<QString>("call");
    const struct
    {
        const char* action;
        const char* call;
    } rows[] = {
        {"light placed", "addLight"},
        {"light turned", "updateLight"},
        {"mesh point dragged", "updateMesh"},
    };
    // Each edit gives two rows, without and with a view, six in all. newRow copies its name, so
    // the temporary string may vanish after the call.
    for (const auto& r : rows) {
        QTest::newRow(qPrintable(QStringLiteral("%1, no 3D view").arg(r.action)))
            << QString::fromLatin1(r.action) << false << QString::fromLatin1(r.call);
        QTest::newRow(qPrintable(QStringLiteral("%1, 3D view").arg(r.action)))
            << QString::fromLatin1(r.action) << true << QString::fromLatin1(r.call);
    }
}

// The edit is made in the plan as a user makes it; the drawing changes alike
// with or without a 3D view, and an installed view hears of it.
void TestVista3D::planEditsReachTheView()
{
    QFETCH(QString, action);
    QFETCH(bool, withView);
    QFETCH(QString, call);
    VistaRegistrata view;
    if (withView)
        m_w->setVista3D(&view);
    // Without an installed view the quiet one answers, and its presente() is false; the pointer is
    // never null.
    QCOMPARE(m_w->vista3D()->presente(), withView);

    const void* element = edit(action);
    // Checked in both kinds of row: the drawing has to change even when no 3D view is there to
    // hear of it.
    QVERIFY2(element, "the edit did not change the drawing");
    if (withView) {
        QVERIFY2(view.chiamate.contains(call), qPrintable(view.chiamate.join(' ')));
        // Other calls may come before or after; what counts is that the first one of this name
        // concerned the element edited.
        QCOMPARE(view.primo(call), element);
    }
    m_w->setVista3D(nullptr);
}

VELTOCAD_TEST_MAIN(TestVista3D)
#include "tst_vista3d.moc"
