// Every kind of element with a 3D body, edited in the real window under X
// as a user edits it, the edit undone and redone: after each step the 3D
// model is what a fresh build of the document makes of it.
#include <QAbstractSlider>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtGui/private/qwindow_p.h>
#include <QtTest>

#include <functional>

#include <OgreEntity.h>
#include <OgreSceneManager.h>

#include "elements/manigliedipinte.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/recthandle.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modello3daudit.h"
#include "planscreen.h"
#include "scene/tabellaproprieta.h"
#include "scene/movecommand.h"
#include "scene/scene.h"
#include "scene/sostituiscimaterialecommand.h"
#include "scenemouse.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testrect.h"
#include "testslab.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

template <typename T>
QList<T*> vivi(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* item : floor->childItems())
        if (auto* e = qgraphicsitem_cast<T*>(item); e && !e->deleted())
            out << e;
    return out;
}

// A material of the document's for one test, its steps and itself gone
// with the test.
class MaterialeDiProva
{
public:
    MaterialeDiProva(MainWindow* window, const QString& name, const QColor& colour)
        : m_w(window)
        , m_materiale(new CTipoMateriale(window))
    {
        m_materiale->nomeMateriale = name;
        m_materiale->coloreMatRGB = colour;
        m_w->materiale.append(m_materiale);
    }
    ~MaterialeDiProva()
    {
        m_w->undoStack->clear();
        m_w->materiale.removeAll(m_materiale);
        delete m_materiale;
    }
    MaterialeDiProva(const MaterialeDiProva&) = delete;
    MaterialeDiProva& operator=(const MaterialeDiProva&) = delete;
    CTipoMateriale* get() const { return m_materiale; }

private:
    MainWindow* m_w;
    CTipoMateriale* m_materiale;
};

} // namespace

class TestModel3DSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void eachStepAndItsUndoShowAsAFreshBuild_data();
    void eachStepAndItsUndoShowAsAFreshBuild();
    void aSlabsFaceMaterialReachesItsFaces_data();
    void aSlabsFaceMaterialReachesItsFaces();
    void aMaterialChangeShowsAsAFreshBuild_data();
    void aMaterialChangeShowsAsAFreshBuild();
    void aMaterialReplacedInSeveralObjectsShowsAsAFreshBuild();
    void aShapesHoleInASlabShowsAsAFreshBuild_data();
    void aShapesHoleInASlabShowsAsAFreshBuild();
    void theComparisonInsideFacesSeesAWrongBody_data();
    void theComparisonInsideFacesSeesAWrongBody();
    void aBoxDraggedByAGripIsWhereItsGripWasLetGo_data();
    void aBoxDraggedByAGripIsWhereItsGripWasLetGo();
    void aWholeFloorDraggedByAGripShowsAsAFreshBuild();
    void aLineDrawnAndUndoneAsksNoFrame();
    void aStepOfThe3DAloneShowsByItself_data();
    void aStepOfThe3DAloneShowsByItself();

private:
    // One element of the kind, on the test's floor.
    QGraphicsItem* crea(const QString& kind);
    void seleziona(QGraphicsItem* item);
    void comeRicostruito(const QString& step);
    // The same, and what the on-screen window shows before the fresh build
    // is what it shows after it.
    void comeRicostruitoAVideo(const QString& step);
    // The same, with what the screen shows as it is: no frame asked for.
    void comeRicostruitoSulloSchermo(const QString& step);
    // The model as a fresh build, and shown the picture of a fresh build.
    void comeRicostruitoDa(const QString& step, const QImage& shown);
    // Whether the 3D window waits for a frame asked of it.
    bool frameChiesto() const;
    void ombre(bool on);

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestModel3DSteps::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    QVERIFY(showPlainPlanView(m_w, 500));
    m_view = m_w->ogre3D();
}

void TestModel3DSteps::cleanupTestCase()
{
    delete m_w;
}

void TestModel3DSteps::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    quietDrawingWindow(*m_w);
    mostraIn3DSolo(m_w, m_floor);
    guardaDaSudOvest(m_w);
}

void TestModel3DSteps::cleanup()
{
    m_w->undoStack->clear();
    if (m_floor)
        removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
    m_w->aggiornaModello3D();
}

QGraphicsItem* TestModel3DSteps::crea(const QString& kind)
{
    if (kind == QLatin1String("wall") || kind == QLatin1String("opening")) {
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0), 15);
        wall->setAltezP(280, 280);
        wall->setSelectableMovable();
        if (kind == QLatin1String("wall"))
            return wall;
        auto* opening = new CTipoAperturaRec(150, 90, m_w->defaultOpening(), m_w, wall);
        opening->setDist_abs_extr_1(200);
        opening->setAltezza(145);
        opening->setDavSoglia(85);
        wall->updateOpening();
        opening->setSelectableMovable();
        return opening;
    }
    if (kind == QLatin1String("slab")) {
        const QPolygonF outline(QVector<QPointF>{{0, 0}, {200, 0}, {200, 150}, {0, 150}});
        CTipoSolSpezRec* slab = addTestSlab(m_floor, m_w, outline);
        slab->setSelectableMovable();
        return slab;
    }
    if (kind == QLatin1String("stair")) {
        auto* s = new CTipoScalaRec(m_floor, m_w);
        s->setRect(QRectF(0, 0, 120, 100));
        s->setLargScal(100);
        s->setNumPedate(4);
        s->setPedata(30);
        s->setAlzata(17);
        s->setDislivello(68);
        s->setScalaQuota(0);
        s->setSelectableMovable();
        return s;
    }
    if (kind == QLatin1String("box")) {
        CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(0, 0, 200, 120));
        box->setTipo3D(prisma);
        box->setAltezza(150);
        return box;
    }
    if (kind == QLatin1String("mesh")) {
        CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kTriMesh);
        mesh->setSelectableMovable();
        return mesh;
    }
    // Two boxes grouped into an object.
    CTipoRetRec* a = addTestRectangle(m_floor, m_w, QRectF(0, 0, 100, 80));
    a->setTipo3D(prisma);
    CTipoRetRec* b = addTestRectangle(m_floor, m_w, QRectF(150, 0, 80, 120));
    b->setTipo3D(prisma);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {a, b}, m_floor, false);
    if (object)
        object->setSelectableMovable();
    return object;
}

void TestModel3DSteps::seleziona(QGraphicsItem* item)
{
    // The arrow: the pointer selects and drags.
    m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia"))->click();
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    item->setSelected(true);
    m_w->selezionaTutto = false;
    m_w->m_statoSelezione = m_w->verificaSelezione(false, false);
    settlePaint();
    QVERIFY(item->isSelected());
}

void TestModel3DSteps::comeRicostruito(const QString& step)
{
    settlePaint();
    const QStringList faults = differenzeDaRicostruzione(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step, faults.join(QStringLiteral("\n")))));
}

void TestModel3DSteps::comeRicostruitoAVideo(const QString& step)
{
    settlePaint();
    comeRicostruitoDa(step, mostratoIn3D(m_w));
}

void TestModel3DSteps::comeRicostruitoSulloSchermo(const QString& step)
{
    comeRicostruitoDa(step, schermoIn3D(m_w));
}

void TestModel3DSteps::comeRicostruitoDa(const QString& step, const QImage& shown)
{
    const QStringList faults = differenzeDaRicostruzione(m_view);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(step, faults.join(QStringLiteral("\n")))));
    const QImage fresh = mostratoIn3D(m_w);
    const QString mismatch = differenzeDentro3D(shown, fresh, QStringLiteral("model3dsteps"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

bool TestModel3DSteps::frameChiesto() const
{
    return QWindowPrivate::get(m_w->mainOgre3D())->updateRequestPending;
}

void TestModel3DSteps::ombre(bool on)
{
    m_w->gPOG.proiettaOmbre3D = on;
    m_view->sceneManager()->setShadowTechnique(on ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    m_view->enableTwoSided(!on);
}

void TestModel3DSteps::eachStepAndItsUndoShowAsAFreshBuild_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("step");
    const QStringList kinds = {"wall", "opening", "slab", "stair", "box", "mesh", "object"};
    const QStringList steps = {"move", "rotate", "mirror", "property", "delete", "add"};
    for (const QString& kind : kinds)
        for (const QString& step : steps) {
            // An opening turns and mirrors with its wall only, and is not
            // pasted alone.
            if (kind == QLatin1String("opening")
                && (step == QLatin1String("rotate") || step == QLatin1String("mirror") || step == QLatin1String("add")))
                continue;
            QTest::newRow(qPrintable(kind + QLatin1Char(' ') + step)) << kind << step;
        }
}

void TestModel3DSteps::eachStepAndItsUndoShowAsAFreshBuild()
{
    QFETCH(QString, kind);
    QFETCH(QString, step);
    QGraphicsItem* item = crea(kind);
    QVERIFY(item);
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    comeRicostruito(QStringLiteral("built"));
    seleziona(item);
    if (QTest::currentTestFailed())
        return;
    const int before = m_w->undoStack->index();
    const QRectF was = item->sceneBoundingRect();
    const QList<QGraphicsItem*> list{item};

    if (step == QLatin1String("move")) {
        // As the plan's drag does it: the macro, the command recording
        // where the selection is, the move, the release closing the macro.
        const QList<CTipiElementi*> selected = m_w->scene()->listSelectedItem(true, true);
        QVERIFY(!selected.isEmpty());
        m_w->undoStack->beginMacro(QStringLiteral("Muovi elementi"));
        m_w->undoStack->push(new MoveCommand(m_w->scene(), selected, nullptr, true));
        // Each body follows its element as the drag's moves carry it.
        for (CTipiElementi* e : selected)
            if (auto* moved = dynamic_cast<QGraphicsItem*>(e)) {
                moved->moveBy(30, -45);
                e->updatePositionChanged();
            }
        m_w->undoStack->endMacro();
    } else if (step == QLatin1String("rotate")) {
        m_w->ui->toolButton_orario->click();
    } else if (step == QLatin1String("mirror")) {
        m_w->ui->toolButton_specchioverticale->click();
    } else if (step == QLatin1String("property")) {
        QUndoCommand* command = nullptr;
        if (kind == QLatin1String("wall"))
            command = new PropertyCommand<qreal>(Proprieta::AltezzaMuro1, list, 350, m_w);
        else if (kind == QLatin1String("opening"))
            command = new PropertyCommand<qreal>(Proprieta::AltezzaApertura, list, 180, m_w);
        else if (kind == QLatin1String("slab"))
            command = new PropertyCommand<qreal>(Proprieta::SpessoreSolaio, list, 45, m_w);
        else if (kind == QLatin1String("stair"))
            command = new PropertyCommand<qreal>(Proprieta::LarghezzaScala, list, 140, m_w);
        else if (kind == QLatin1String("box"))
            command = new PropertyCommand<qreal>(Proprieta::AltezzaRec, list, 260, m_w);
        else if (kind == QLatin1String("mesh"))
            command = new PropertyCommand<qreal>(Proprieta::QuotaMesh, list, 70, m_w);
        else
            command = new PropertyCommand<qreal>(Proprieta::AltezzaOggetto, list, 170, m_w);
        m_w->undoStack->push(command);
    } else if (step == QLatin1String("delete")) {
        QTest::keyClick(m_w->view()->viewport(), Qt::Key_Delete);
    } else {
        m_w->ui->actionCopia->trigger();
        m_w->ui->actionIncolla->trigger();
    }
    settlePaint();
    QVERIFY2(m_w->undoStack->index() > before, "the step left nothing to undo");
    if (step == QLatin1String("move"))
        QVERIFY2(item->sceneBoundingRect().topLeft() != was.topLeft(), "the move moved nothing");
    comeRicostruito(step);
    m_w->undoStack->undo();
    comeRicostruito(step + QStringLiteral(" undone"));
    m_w->undoStack->redo();
    comeRicostruito(step + QStringLiteral(" redone"));
    m_w->undoStack->undo();
    comeRicostruito(step + QStringLiteral(" undone again"));
}

void TestModel3DSteps::aSlabsFaceMaterialReachesItsFaces_data()
{
    QTest::addColumn<bool>("shadows");
    QTest::addColumn<int>("part");
    for (bool shadows : {false, true})
        for (int part = 0; part < 3; ++part)
            QTest::newRow(qPrintable(QStringLiteral("%1, part %2").arg(shadows ? "shadows" : "no shadows").arg(part)))
                << shadows << part;
}

// A face material renames the sub-meshes of its own part, each of them:
// with the cast shadows a part has its back copy too.
void TestModel3DSteps::aSlabsFaceMaterialReachesItsFaces()
{
    QFETCH(bool, shadows);
    QFETCH(int, part);
    const bool before = m_w->gPOG.proiettaOmbre3D;
    m_w->gPOG.proiettaOmbre3D = shadows;
    const auto restore = qScopeGuard([&] { m_w->gPOG.proiettaOmbre3D = before; });
    auto* slab = static_cast<CTipoSolSpezRec*>(crea(QStringLiteral("slab")));
    const MaterialeDiProva prova(m_w, QStringLiteral("faccia prova"), QColor(30, 160, 90));
    CTipoMateriale* material = prova.get();
    m_view->addMaterial3D(material);
    m_w->aggiornaModello3D();
    QVERIFY(slab->get3DOgreModel());
    m_w->undoStack->push(new PropertyCommand<CTipoMateriale*>(
        TabellaProprieta::parte(Proprieta::MaterialeSolaioSopra, part), {slab}, material, m_w));
    QCOMPARE(slab->solaioMat(part), material);
    comeRicostruito(QStringLiteral("the material given"));
    m_w->undoStack->undo();
    comeRicostruito(QStringLiteral("the material undone"));
    m_w->undoStack->redo();
    comeRicostruito(QStringLiteral("the material redone"));
}

void TestModel3DSteps::aMaterialChangeShowsAsAFreshBuild_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("shadows");
    struct Riga
    {
        const char* kind;
        Proprieta first;
        int parts;
    };
    // Every material row of the kinds with a 3D body; the object's is its
    // box's.
    const Riga rows[] = {{"wall", Proprieta::MaterialeMuroEsterno, 5},
                         {"opening", Proprieta::MaterialeAperturaTelaio, 2},
                         {"slab", Proprieta::MaterialeSolaioSopra, 3},
                         {"stair", Proprieta::MaterialeAlzata, 1},
                         {"stair", Proprieta::MaterialeFianchi, 1},
                         {"stair", Proprieta::MaterialeInferiore, 1},
                         {"stair", Proprieta::MaterialePedata, 1},
                         {"box", Proprieta::MaterialeRettangolo, 1},
                         {"mesh", Proprieta::MaterialeMesh, 1},
                         {"smooth mesh", Proprieta::MaterialeMesh, 1},
                         {"object", Proprieta::MaterialeRettangolo, 1}};
    for (bool shadows : {true, false})
        for (const Riga& r : rows)
            for (int part = 0; part < r.parts; ++part) {
                const int row = int(TabellaProprieta::parte(r.first, part));
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3")
                                             .arg(QLatin1String(r.kind))
                                             .arg(row)
                                             .arg(shadows ? "shadows" : "no shadows")))
                    << QString::fromLatin1(r.kind) << row << shadows;
            }
}

// A new material reaches the 3D view with the step, its undo and its redo:
// the window shows what a fresh build shows, with cast shadows (one-sided
// bodies drawn alone) and without (bodies drawn by their floor's batch).
void TestModel3DSteps::aMaterialChangeShowsAsAFreshBuild()
{
    QFETCH(QString, kind);
    QFETCH(int, row);
    QFETCH(bool, shadows);
    const bool before = m_w->gPOG.proiettaOmbre3D;
    ombre(shadows);
    const auto restore = qScopeGuard([&] { ombre(before); });
    const bool smooth = kind == QLatin1String("smooth mesh");
    QGraphicsItem* item = crea(smooth ? QStringLiteral("mesh") : kind);
    QVERIFY(item);
    if (smooth)
        static_cast<CTipoMeshRec*>(item)->smussaSuperficie = true;
    // The row's element: the object's first box.
    QGraphicsItem* target = item;
    if (kind == QLatin1String("object"))
        for (QGraphicsItem* child : item->childItems())
            if (qgraphicsitem_cast<CTipoRetRec*>(child) && target == item)
                target = child;
    QVERIFY(target);
    const MaterialeDiProva nuovo(m_w, QStringLiteral("nuovo colore"), QColor(200, 40, 160));
    CTipoMateriale* material = nuovo.get();
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    comeRicostruitoAVideo(QStringLiteral("built"));
    const QImage was = mostratoIn3D(m_w);
    const int steps = m_w->undoStack->index();
    m_w->undoStack->push(new PropertyCommand<CTipoMateriale*>(Proprieta(row), {target}, material, m_w));
    QVERIFY2(m_w->undoStack->index() > steps, "the material left nothing to undo");
    comeRicostruitoAVideo(QStringLiteral("the material given"));
    const QImage given = mostratoIn3D(m_w);
    m_w->undoStack->undo();
    comeRicostruitoAVideo(QStringLiteral("the material undone"));
    QCOMPARE(diversiDentro3D(mostratoIn3D(m_w), was), 0);
    m_w->undoStack->redo();
    comeRicostruitoAVideo(QStringLiteral("the material redone"));
    QCOMPARE(diversiDentro3D(mostratoIn3D(m_w), given), 0);
}

// A material replaced in several objects at once reaches the meshes of
// every one of them, in the 3D view as in a fresh build, and goes back
// with the undo.
void TestModel3DSteps::aMaterialReplacedInSeveralObjectsShowsAsAFreshBuild()
{
    const MaterialeDiProva vecchio(m_w, QStringLiteral("vecchio colore"), QColor(40, 160, 60));
    const MaterialeDiProva nuovo(m_w, QStringLiteral("nuovo colore"), QColor(200, 40, 160));
    CTipoMateriale* from = vecchio.get();
    CTipoMateriale* to = nuovo.get();
    QList<CTipoObjRec*> objects;
    QList<CTipoMeshRec*> meshes;
    for (int i = 0; i < 2; ++i) {
        CTipoMeshRec* mesh = addTestMesh(m_floor, m_w, kTriMesh);
        mesh->setPos(250 * i, 0);
        mesh->setMateriale(from);
        CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {mesh}, m_floor, false);
        QVERIFY(object);
        object->setSelectableMovable();
        objects << object;
        meshes << mesh;
    }
    // As the object page leaves them: the list of the one it shows.
    objects.first()->clearMaterialList();
    objects.first()->creaListaMateriali(objects.first());
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    comeRicostruitoAVideo(QStringLiteral("built"));
    const QImage was = mostratoIn3D(m_w);
    m_w->undoStack->push(new SostituisciMaterialeCommand(objects, from, to, m_w));
    for (CTipoMeshRec* mesh : qAsConst(meshes))
        QCOMPARE(mesh->materiale(), to);
    comeRicostruitoAVideo(QStringLiteral("replaced"));
    m_w->undoStack->undo();
    for (CTipoMeshRec* mesh : qAsConst(meshes))
        QCOMPARE(mesh->materiale(), from);
    comeRicostruitoAVideo(QStringLiteral("replacement undone"));
    QCOMPARE(diversiDentro3D(mostratoIn3D(m_w), was), 0);
}

void TestModel3DSteps::aShapesHoleInASlabShowsAsAFreshBuild_data()
{
    QTest::addColumn<bool>("circle");
    QTest::newRow("circle") << true;
    QTest::newRow("rectangle") << false;
}

// A circle or a rectangle made a hole of a slab: the slab shows the hole
// in the 3D view as a fresh build does, and loses it with the undo.
void TestModel3DSteps::aShapesHoleInASlabShowsAsAFreshBuild()
{
    QFETCH(bool, circle);
    auto* slab = static_cast<CTipoSolSpezRec*>(crea(QStringLiteral("slab")));
    QGraphicsItem* shape = nullptr;
    if (circle) {
        auto* ellipse = new CTipoEllisseRec(QRectF(-30, -30, 60, 60), m_floor);
        ellipse->setMyDocument(m_w);
        ellipse->setRadius(30);
        ellipse->setRadius2(30);
        ellipse->setPos(100, 75);
        shape = ellipse;
    } else {
        shape = addTestRectangle(m_floor, m_w, QRectF(60, 40, 80, 60));
    }
    dynamic_cast<CTipiElementi*>(shape)->setSelectableMovable();
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    comeRicostruitoAVideo(QStringLiteral("built"));
    const QImage was = mostratoIn3D(m_w);
    seleziona(shape);
    m_w->scene()->setForatura();
    m_w->scene()->foraPoligono(slab);
    QCOMPARE(slab->holes().size(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Fori"));
    comeRicostruitoAVideo(QStringLiteral("pierced"));
    const QImage pierced = mostratoIn3D(m_w);
    QVERIFY(diversiDentro3D(pierced, was) > 0);
    m_w->undoStack->undo();
    QVERIFY(slab->holes().isEmpty());
    comeRicostruitoAVideo(QStringLiteral("hole undone"));
    QCOMPARE(diversiDentro3D(mostratoIn3D(m_w), was), 0);
    m_w->undoStack->redo();
    comeRicostruitoAVideo(QStringLiteral("hole redone"));
    QCOMPARE(diversiDentro3D(mostratoIn3D(m_w), pierced), 0);
}

void TestModel3DSteps::theComparisonInsideFacesSeesAWrongBody_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("shadows");
    for (bool shadows : {true, false})
        for (const char* fault : {"none", "missing", "moved", "material"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(fault), shadows ? "shadows" : "no shadows")))
                << QString::fromLatin1(fault) << shadows;
}

// The comparison the step tests make, inside a fresh build's faces, passes
// a body that only left its floor's batch and fails one that is missing,
// misplaced or in another material.
void TestModel3DSteps::theComparisonInsideFacesSeesAWrongBody()
{
    QFETCH(QString, fault);
    QFETCH(bool, shadows);
    const bool before = m_w->gPOG.proiettaOmbre3D;
    ombre(shadows);
    const auto restore = qScopeGuard([&] { ombre(before); });
    crea(QStringLiteral("wall"));
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(100, 60, 150, 100));
    box->setTipo3D(prisma);
    box->setAltezza(150);
    const MaterialeDiProva altro(m_w, QStringLiteral("altro colore"), QColor(200, 40, 160));
    CTipoMateriale* material = altro.get();
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    const QImage fresh = mostratoIn3D(m_w);
    m_view->staccaDalLotto(box);
    if (fault == QLatin1String("missing")) {
        m_view->removeEntity(box);
    } else if (fault == QLatin1String("moved")) {
        box->get3DOgreModel()->getParentSceneNode()->translate(60, 0, 0);
    } else if (fault == QLatin1String("material")) {
        auto* entity = dynamic_cast<Ogre::Entity*>(box->get3DOgreModel());
        QVERIFY2(entity, "the box left its batch with no entity of its own");
        m_view->addMaterial3D(material);
        entity->setMaterialName(Ogre3DWin::nomeMateriale3D(material));
    }
    const QImage shown = mostratoIn3D(m_w);
    int all = 0;
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            all += shown.pixel(x, y) != fresh.pixel(x, y);
    const int inside = diversiDentro3D(shown, fresh);
    if (fault == QLatin1String("none")) {
        QCOMPARE(inside, 0);
        return;
    }
    // Most of what differs lies inside faces, not on their edges.
    QVERIFY2(inside > 0 && 2 * inside > all,
             qPrintable(QStringLiteral("%1 pixels differ, %2 inside faces").arg(all).arg(inside)));
}

// The 3D body follows the grip's last move and the release, not the move
// before it.
void TestModel3DSteps::aBoxDraggedByAGripIsWhereItsGripWasLetGo_data()
{
    QTest::addColumn<int>("steps");
    QTest::newRow("two steps") << 2;
    QTest::newRow("ten steps") << 10;
}

void TestModel3DSteps::aBoxDraggedByAGripIsWhereItsGripWasLetGo()
{
    QFETCH(int, steps);
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(360, 0, 200, 100));
    box->setTipo3D(prisma);
    box->setAltezza(120);
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    m_w->view()->centerOn(QPointF(510, 50));
    // Picked by a click on its side, away from the grips.
    m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia"))->click();
    settlePaint();
    viewPressAt(m_w, QPointF(410, 0));
    viewReleaseAt(m_w, QPointF(410, 0));
    QVERIFY(box->isSelected());
    // Its grips are drawn; the press makes the item of the one it meets.
    QVector<DescrizioneManiglia> grips;
    ManiglieDipinte::daDisegnare(box, grips);
    const bool right = std::any_of(grips.cbegin(), grips.cend(), [box](const DescrizioneManiglia& d) {
        return QLineF(box->mapToScene(d.pos), QPointF(560, 50)).length() < 1;
    });
    QVERIFY2(right, "no grip at the middle of the right side");
    QList<QPointF> path{QPointF(560, 50)};
    for (int i = 1; i <= steps; ++i)
        path << QPointF(560 + 100.0 * i / steps, 50);
    viewDragPath(m_w, path);
    settlePaint();
    const QRectF plan = box->mapRectToScene(box->rect());
    QVERIFY2(std::abs(plan.right() - 660) < 1 && std::abs(plan.left() - 360) < 1,
             qPrintable(QStringLiteral("plan %1..%2").arg(plan.left()).arg(plan.right())));
    auto* entity = dynamic_cast<Ogre::Entity*>(box->get3DOgreModel());
    QVERIFY(entity);
    const Ogre::AxisAlignedBox shown = entity->getWorldBoundingBox(true);
    QVERIFY2(std::abs(shown.getMinimum().x - 360) < 1 && std::abs(shown.getMaximum().x - 660) < 1,
             qPrintable(QStringLiteral("3D %1..%2").arg(double(shown.getMinimum().x)).arg(double(shown.getMaximum().x))));
    comeRicostruito(QStringLiteral("the grip dragged"));
    m_w->undoStack->undo();
    comeRicostruito(QStringLiteral("the grip's drag undone"));
}

// The whole floor, placed as a generator or an import places it (shapes in
// floor coordinates, at the floor's origin), selected with Ctrl+A and
// dragged by a segment's end: the release sets every element on its own
// first point, and the drag, its undo, its redo and the undo again each show
// as a fresh build.
void TestModel3DSteps::aWholeFloorDraggedByAGripShowsAsAFreshBuild()
{
    const QLineF line(300, 200, 360, 230);
    auto* seg = new CTipoSegRec(line, m_floor, m_w);
    seg->setSelectableMovable();
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(360, 0, 200, 100));
    box->setTipo3D(prisma);
    box->setAltezza(120);
    CTipoSolSpezRec* slab = addTestSlab(m_floor, m_w, QPolygonF({{0, 0}, {200, 0}, {200, 150}, {0, 150}}));
    slab->setSelectableMovable();
    auto* wall = new CTipoMurRec(m_floor, m_w);
    wall->setAxe(QPointF(0, 250), QPointF(400, 250));
    wall->setSpessP(15, 15);
    wall->setAltezP(280, 280);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    comeRicostruito(QStringLiteral("built"));
    const QRectF boxWas = box->mapRectToScene(box->rect());
    const QPolygonF slabWas = slab->mapToScene(slab->polygon());

    m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Freccia"))->click();
    m_w->view()->centerOn(QPointF(300, 150));
    settlePaint();
    m_w->ui->actionSeleziona_piano_attivo->trigger();
    settlePaint();
    for (QGraphicsItem* item : QList<QGraphicsItem*>{seg, box, slab, wall})
        QVERIFY(item->isSelected());
    const QPointF by(70, 40);
    viewMoveTo(m_w, line.p1());
    viewDragPath(m_w, {line.p1(), line.p1() + by / 2, line.p1() + by});
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Muovi elementi"));
    QCOMPARE(box->mapRectToScene(box->rect()), boxWas.translated(by));
    comeRicostruitoAVideo(QStringLiteral("the floor dragged"));
    m_w->undoStack->undo();
    QCOMPARE(box->mapRectToScene(box->rect()), boxWas);
    QCOMPARE(slab->mapToScene(slab->polygon()), slabWas);
    QCOMPARE(seg->getP1Scene(), line.p1());
    comeRicostruitoAVideo(QStringLiteral("the drag undone"));
    m_w->undoStack->redo();
    QCOMPARE(box->mapRectToScene(box->rect()), boxWas.translated(by));
    comeRicostruitoAVideo(QStringLiteral("the drag redone"));
    m_w->undoStack->undo();
    QCOMPARE(slab->mapToScene(slab->polygon()), slabWas);
    comeRicostruitoAVideo(QStringLiteral("the drag undone again"));
}

// A line has no body in 3D: its drawing, its undo and redo, its delete
// and the delete's undo leave the 3D window's picture as it is, and no
// frame is drawn for them; the screen still shows what a fresh build shows.
void TestModel3DSteps::aLineDrawnAndUndoneAsksNoFrame()
{
    QVERIFY(crea(QStringLiteral("box")));
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    comeRicostruitoSulloSchermo(QStringLiteral("built"));
    // The build clicks the orbit button a moment later, and that click sets
    // the camera again: it comes before the steps.
    QTRY_VERIFY(!m_w->ui->radioButton_Orbital->isDown());
    settlePaint();
    QTRY_VERIFY(!frameChiesto());
    QVERIFY2(!m_view->daMostrare(), "the frame drawn left something to show");
    m_w->findChild<QToolButton*>(QStringLiteral("toolButton_Linea"))->click();
    QCOMPARE(m_w->scene()->sceneMode, kDrawLine);
    settlePaint();
    QTRY_VERIFY(!frameChiesto());
    const int steps = m_w->undoStack->index();
    int frames = m_view->framesRendered();
    viewMoveTo(m_w, QPointF(300, 200));
    viewPressAt(m_w, QPointF(300, 200));
    for (int k = 1; k <= 4; ++k) {
        viewDragTo(m_w, QPointF(300 + 25 * k, 200 + 10 * k));
        settlePaint();
        QVERIFY2(!frameChiesto(), "a move asked for a frame");
    }
    QCOMPARE(m_view->framesRendered(), frames);
    viewReleaseAt(m_w, QPointF(400, 240));
    settlePaint();
    QVERIFY2(m_w->undoStack->index() > steps, "no line drawn");
    QVERIFY2(!frameChiesto(), "the release asked for a frame");
    QCOMPARE(m_view->framesRendered(), frames);
    comeRicostruitoSulloSchermo(QStringLiteral("the line drawn"));
    const QList<CTipoSegRec*> lines = vivi<CTipoSegRec>(m_floor);
    QCOMPARE(lines.size(), 1);
    QUndoStack* stack = m_w->undoStack;
    const struct
    {
        const char* step;
        std::function<void()> take;
    } takes[] = {{"the line undone", [stack] { stack->undo(); }},
                 {"the line redone", [stack] { stack->redo(); }},
                 {"the line deleted",
                  [this, &lines] {
                      seleziona(lines.first());
                      QTest::keyClick(m_w->view()->viewport(), Qt::Key_Delete);
                  }},
                 {"the delete undone", [stack] { stack->undo(); }}};
    for (const auto& take : takes) {
        // The fresh build's own frame, drawn first.
        settlePaint();
        QTRY_VERIFY(!frameChiesto());
        frames = m_view->framesRendered();
        const int before = stack->index();
        take.take();
        settlePaint();
        QVERIFY2(stack->index() != before, take.step);
        QVERIFY2(!frameChiesto() && m_view->framesRendered() == frames, take.step);
        comeRicostruitoSulloSchermo(QLatin1String(take.step));
    }
    QVERIFY(!lines.first()->deleted());
}

void TestModel3DSteps::aStepOfThe3DAloneShowsByItself_data()
{
    QTest::addColumn<QString>("step");
    for (const char* step : {"mirror", "material", "height", "light slider"})
        QTest::newRow(step) << QString::fromLatin1(step);
}

// A step that changes what the 3D window shows and nothing of the plan's
// picture, and its undo and redo, reach the screen with nobody asking for
// a frame: the 3D model tells of its own changes.
void TestModel3DSteps::aStepOfThe3DAloneShowsByItself()
{
    QFETCH(QString, step);
    // The mirror turns an object of two unequal boxes, which it changes.
    QGraphicsItem* item = crea(step == QLatin1String("mirror") ? QStringLiteral("object") : QStringLiteral("box"));
    QVERIFY(item);
    auto* box = qgraphicsitem_cast<CTipoRetRec*>(item);
    if (box)
        box->setSelectableMovable();
    const MaterialeDiProva material(m_w, QStringLiteral("solo in 3D"), QColor(200, 40, 160));
    CTipoLuceRec* light = nullptr;
    if (step == QLatin1String("light slider")) {
        light = new CTipoLuceRec(kPointLight, m_floor);
        light->setMyDocument(m_w);
        light->setPos(-150, 300);
        light->setSelectableMovable();
    }
    m_w->aggiornaModello3D();
    m_view->setCameraUpdate(m_w->mycamera);
    comeRicostruitoSulloSchermo(QStringLiteral("built"));
    seleziona(light ? static_cast<QGraphicsItem*>(light) : item);
    if (QTest::currentTestFailed())
        return;
    const QImage was = mostratoIn3D(m_w);
    const int steps = m_w->undoStack->index();
    if (step == QLatin1String("mirror")) {
        m_w->ui->toolButton_specchioverticale->click();
    } else if (step == QLatin1String("material")) {
        m_w->undoStack->push(new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialeRettangolo, {item}, material.get(), m_w));
    } else if (step == QLatin1String("height")) {
        m_w->undoStack->push(new PropertyCommand<qreal>(Proprieta::AltezzaRec, {item}, 260, m_w));
    } else {
        // A tenth of the light it gives, in hundredths.
        QAbstractSlider* slider = m_w->ui->horizontalSliderLuce_4;
        slider->setValue(slider->value() == 10 ? 11 : 10);
        QVERIFY(light->intensity() < 0.2);
    }
    // What the step asked of the 3D window, drawn; nothing else asks.
    const auto shown = [this] {
        settlePaint();
        QTRY_VERIFY(!frameChiesto());
    };
    shown();
    QVERIFY2(m_w->undoStack->index() > steps, "the step left nothing to undo");
    QVERIFY2(diversiDentro3D(schermoIn3D(m_w), was) > 0, "the step changed nothing on the screen");
    comeRicostruitoSulloSchermo(step);
    m_w->undoStack->undo();
    shown();
    comeRicostruitoSulloSchermo(step + QStringLiteral(" undone"));
    QCOMPARE(diversiDentro3D(schermoIn3D(m_w), was), 0);
    m_w->undoStack->redo();
    shown();
    comeRicostruitoSulloSchermo(step + QStringLiteral(" redone"));
}

QTEST_MAIN(TestModel3DSteps)
#include "tst_gl_model3dsteps.moc"
