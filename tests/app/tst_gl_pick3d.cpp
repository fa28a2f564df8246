// Picking in the real window under X: a click projected through "myCam"
// onto the 3D window selects the wall under it in the plan, makes its floor
// current, chooses the wall tool and shows the wall's box; Control keeps the
// earlier selection; the sky picks nothing. The plan's selection shows back
// on the walls' and slabs' nodes.
#include <QSignalSpy>
#include <QLoggingCategory>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

#include <algorithm>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreSceneNode.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>

#include "core/globaliunit.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/ogreray.h"
#include "styles/ctipomateriale.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// The program's trace lines meanwhile (silent otherwise).
class Tracce
{
public:
    Tracce()
    {
        raccolte().clear();
        m_precedente = qInstallMessageHandler(raccogli);
        QLoggingCategory::setFilterRules(QStringLiteral("veltocad.trace.debug=true"));
    }
    ~Tracce() { fine(); }
    QStringList righe()
    {
        fine();
        return raccolte();
    }

private:
    static QStringList& raccolte()
    {
        static QStringList lines;
        return lines;
    }
    static void raccogli(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (QByteArray(context.category) == "veltocad.trace")
            raccolte().append(text);
    }
    void fine()
    {
        if (!m_attivo)
            return;
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(m_precedente);
        m_attivo = false;
    }
    QtMessageHandler m_precedente = nullptr;
    bool m_attivo = true;
};

bool traccia(const QStringList& lines, const QString& start)
{
    return std::any_of(lines.cbegin(), lines.cend(), [&start](const QString& l) { return l.startsWith(start); });
}

// Its body: an entity, or the record of one its floor's batch draws.
Ogre::MovableObject* entita(CTipiElementi* element)
{
    return element->get3DOgreModel();
}

// Selected in the plan, whatever the palette's filter.
void seleziona(QGraphicsItem* item)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    Documento* w = element ? element->myDocument() : nullptr;
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    if (w)
        w->selezionaTutto = true;
    item->setSelected(true);
    if (w)
        w->selezionaTutto = false;
}

bool scatola(CTipiElementi* element)
{
    Ogre::MovableObject* e = entita(element);
    return e && e->getParentSceneNode() && e->getParentSceneNode()->getShowBoundingBox();
}

} // namespace

class TestPick3D : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void clickSelectsTheWall();
    void controlKeepsTheSelection();
    void controlOnAnotherFloorKeepsTheSelection();
    void aHiddenBodyIsNotPicked();
    void skyPicksNothing_data();
    void skyPicksNothing();
    void offWithout3DSelection();
    void planSelectionShowsTheBox();
    void viewNotStartedShowsNothing();
    void resizedViewPicksWhatItShows();
    void aClickOnAnEdgePixelPicksWhatItShows();

private:
    // The window point (logical pixels) where the 3D camera shows world.
    QPoint proietta(const Ogre::Vector3& world) const;
    QPoint centro(CTipiElementi* element) const;
    void clic(QPoint at);

    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_active = nullptr;
    CTipoLucRec* m_other = nullptr;
    CTipoMurRec* m_near = nullptr;
    CTipoMurRec* m_aside = nullptr;
};

void TestPick3D::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
}

void TestPick3D::cleanupTestCase()
{
    delete m_w;
}

void TestPick3D::init()
{
    m_other = addActiveTestFloor(m_w);
    m_active = addPointerTestFloor(m_w);
    for (CTipoLucRec* floor : qAsConst(m_w->mainHdl))
        floor->setLcVis3D(floor == m_active || floor == m_other);
    // Straight ahead, 5 m away, on the floor that is not the active one;
    // another one to the side on the active floor.
    m_near = addTestWall(m_other, m_w, QLineF(-300, -500, 300, -500));
    m_aside = addTestWall(m_active, m_w, QLineF(800, -900, 1200, -900));
    QSignalSpy orbit(m_w->ui->radioButton_Orbital, &QAbstractButton::clicked);
    m_w->aggiornaModello3D();
    // The rebuild's delayed click of "Orbitale", delivered now.
    QVERIFY(orbit.wait());
    cameraItem* cam = m_w->mycamera;
    cam->setLine(QLineF(cam->mapFromScene(QPointF(0, 0)), cam->mapFromScene(QPointF(0, -1000))));
    cam->setAltezzaCamera(150);
    cam->setAltezzaOsservato(150);
    cam->setDistanzaMinima(5);
    cam->setDistanzaMassima(20000);
    cam->setAngoloCampo(60);
    cam->setTipoProiezione(0);
    m_view->setCameraUpdate(cam);
    m_w->ui->toolButton_seleziona3D->setCheckable(true);
    m_w->ui->toolButton_seleziona3D->setChecked(true);
    m_w->on_toolButton_seleziona3D_clicked(true);
    QVERIFY(m_w->selezione3D());
    QVERIFY(entita(m_near) && entita(m_aside));
}

void TestPick3D::cleanup()
{
    m_w->on_toolButton_seleziona3D_clicked(false);
    m_w->selezionaTutto = false;
    m_w->undoStack->clear();
    removePointerTestFloor(m_w, m_active);
    removeTestFloor(m_w, m_other);
    mostraIn3DTutti(m_w);
}

// The picture follows the window's size, and a click where an element
// shows picks it.
void TestPick3D::resizedViewPicksWhatItShows()
{
    QWindow* window = m_w->mainOgre3D();
    const QSize before = window->size();
    window->resize(before - QSize(90, 40));
    const qreal r = window->devicePixelRatio();
    const Ogre::Viewport* viewport = m_view->camera()->getViewport();
    QTRY_COMPARE(viewport->getActualWidth(), qRound(window->width() * r));
    QCOMPARE(viewport->getActualHeight(), qRound(window->height() * r));
    clic(centro(m_near));
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{m_near});
    window->resize(before);
    QTRY_COMPARE(viewport->getActualWidth(), qRound(before.width() * r));
}

// A wall in front whose left edge falls a tenth of a pixel into a column of
// the window: that column shows the wall, and a click there picks it, not
// the wall behind that the pixel's left edge still looks at.
void TestPick3D::aClickOnAnEdgePixelPicksWhatItShows()
{
    cameraItem* cam = m_w->mycamera;
    cam->setTipoProiezione(1);
    cam->setAmpiezzaCampo(1500);
    m_view->setCameraUpdate(cam);
    m_view->applicaProiezione(cam);
    // In axonometry the edge shows where it is, whatever its depth.
    const auto colonna = [&](double x) { return double((m_view->camera()->getProjectionMatrix()
                                                        * (m_view->camera()->getViewMatrix()
                                                           * Ogre::Vector3(Ogre::Real(x), 140, -300)))
                                                           .x
                                                       + 1)
                                                / 2 * m_w->mainOgre3D()->width(); };
    const double slope = colonna(101) - colonna(100);
    QVERIFY(slope > 0);
    const int column = int(std::floor(colonna(100))) + 1;
    const double left = 100 + (column + 0.1 - colonna(100)) / slope;
    auto* green = new CTipoMateriale(m_w);
    green->nomeMateriale = QStringLiteral("davanti");
    green->coloreMatRGB = QColor(40, 200, 40);
    m_w->materiale.append(green);
    CTipoMurRec* front = addTestWall(m_active, m_w, QLineF(left, -300, left + 150, -300));
    for (int face = 0; face < 5; ++face)
        front->setMuroMat(face, green);
    const auto forget = qScopeGuard([&] {
        for (int face = 0; face < 5; ++face)
            front->setMuroMat(face, nullptr);
        m_w->materiale.removeAll(green);
        delete green;
        m_w->aggiornaModello3D();
    });
    QSignalSpy orbit(m_w->ui->radioButton_Orbital, &QAbstractButton::clicked);
    m_w->aggiornaModello3D();
    QVERIFY(orbit.wait());
    m_view->setCameraUpdate(cam);
    m_view->applicaProiezione(cam);
    QVERIFY(entita(front));
    QVERIFY(std::abs(colonna(left) - (column + 0.1)) < 0.01);
    const int row = proietta(Ogre::Vector3(Ogre::Real(left + 75), 140, -300)).y();
    const QImage shown = mostratoIn3D(m_w);
    const auto verde = [&](int x) {
        const QColor c = shown.pixelColor(x, row);
        return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
    };
    QVERIFY2(verde(column) && !verde(column - 1), "the edge is not where it was put");
    // The ray of that pixel, then a click on it.
    const Ogre::Ray ray = m_view->raggioDa(column, row);
    OgreRay picker(m_view->sceneManager());
    Ogre::Vector3 hit;
    QCOMPARE(picker.corpoColpito(ray.getOrigin(), ray.getDirection(), hit), entita(front));
    clic(QPoint(column, row));
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{front});
}

QPoint TestPick3D::proietta(const Ogre::Vector3& world) const
{
    const Ogre::Camera* cam = m_view->camera();
    const Ogre::Vector3 p = cam->getProjectionMatrix() * (cam->getViewMatrix() * world);
    // Where the user sees it: the picture fills the window.
    const QWindow* window = m_w->mainOgre3D();
    return QPoint(qRound((p.x + 1) / 2 * window->width()), qRound((1 - p.y) / 2 * window->height()));
}

QPoint TestPick3D::centro(CTipiElementi* element) const
{
    return proietta(entita(element)->getWorldBoundingBox(true).getCenter());
}

void TestPick3D::clic(QPoint at)
{
    QWindow* window = m_w->mainOgre3D();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseRelease(window, Qt::LeftButton, {}, at);
}

void TestPick3D::clickSelectsTheWall()
{
    seleziona(m_aside);
    QVERIFY(m_w->m_list_currentSelection.contains(m_aside));
    QVERIFY(scatola(m_aside));
    const int before = m_w->pnAtt;
    QCOMPARE(m_w->mainHdl.at(before), m_active);

    QSignalSpy wallTool(m_w->ui->toolButton_Muri, &QAbstractButton::clicked);
    Tracce out;
    clic(centro(m_near));
    QVERIFY(traccia(out.righe(), QStringLiteral("Your mouse is over the position ")));
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{m_near});
    QVERIFY(m_near->isSelected());
    QVERIFY(!m_aside->isSelected());
    QCOMPARE(m_w->mainHdl.at(m_w->pnAtt), m_other);
    QVERIFY(scatola(m_near));
    QVERIFY(!scatola(m_aside));
    QVERIFY(wallTool.count() == 1 || wallTool.wait());
    QCOMPARE(wallTool.count(), 1);
    QCOMPARE(m_w->currentPanel, int(kMuroPanel));
    // The tool's click keeps what the pick selected.
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{m_near});
    QVERIFY(m_near->isSelected());
}

// On the floor already current: making another floor current deselects
// what the floor before had selected.
void TestPick3D::controlKeepsTheSelection()
{
    CTipoMurRec* beside = addTestWall(m_other, m_w, QLineF(-1200, -900, -800, -900));
    m_view->addWall(beside);
    QVERIFY(entita(beside));
    m_w->pnAtt = m_w->mainHdl.indexOf(m_other);
    seleziona(beside);
    QWindow* window = m_w->mainOgre3D();
    QTest::keyPress(window, Qt::Key_Control);
    clic(centro(m_near));
    QTest::keyRelease(window, Qt::Key_Control);
    QVERIFY(m_near->isSelected());
    QVERIFY(beside->isSelected());
    QVERIFY(m_w->m_list_currentSelection.contains(m_near));
    QVERIFY(m_w->m_list_currentSelection.contains(beside));
    QVERIFY(scatola(m_near) && scatola(beside));
    // The key's release ends the modifier: the next click starts afresh.
    clic(centro(m_near));
    QVERIFY(!beside->isSelected());
    QVERIFY(m_near->isSelected());
    QVERIFY(!scatola(beside));
}

// A selection lives on one floor: with the modifier held, a pick on another
// floor keeps the selection and the floor, and the status bar says why.
void TestPick3D::controlOnAnotherFloorKeepsTheSelection()
{
    QCOMPARE(m_w->mainHdl.value(m_w->pnAtt), m_active);
    QVERIFY(!m_w->gPOG.selezionasuTuttiPiani);
    seleziona(m_aside);
    QVERIFY(m_w->m_list_currentSelection.contains(m_aside));
    QWindow* window = m_w->mainOgre3D();
    QTest::keyPress(window, Qt::Key_Control);
    clic(centro(m_near));
    QTest::keyRelease(window, Qt::Key_Control);
    QCOMPARE(m_w->mainHdl.value(m_w->pnAtt), m_active);
    QVERIFY(m_aside->isSelected());
    QVERIFY(!m_near->isSelected());
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{m_aside});
    QVERIFY(scatola(m_aside));
    QCOMPARE(m_w->ui->statusBar->currentMessage(),
             QStringLiteral("Con Ctrl o Maiuscole si aggiungono alla selezione solo elementi del piano attivo"));
    // Without the modifier the pick takes the selection to the other floor.
    clic(centro(m_near));
    QCOMPARE(m_w->mainHdl.value(m_w->pnAtt), m_other);
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{m_near});
}

// A body the view does not show is not picked: the click goes through to
// what shows behind it.
void TestPick3D::aHiddenBodyIsNotPicked()
{
    CTipoMurRec* behind = addTestWall(m_other, m_w, QLineF(-600, -900, 600, -900));
    m_view->addWall(behind);
    QVERIFY(entita(behind));
    const QPoint at = centro(m_near);
    entita(m_near)->getParentSceneNode()->setVisible(false, true);
    clic(at);
    QVERIFY(!m_near->isSelected());
    QVERIFY(behind->isSelected());
    QCOMPARE(m_w->m_list_currentSelection, QList<CTipiElementi*>{behind});
    entita(m_near)->getParentSceneNode()->setVisible(true, true);
}

void TestPick3D::skyPicksNothing_data()
{
    QTest::addColumn<bool>("control");
    // Held, nothing changes; without it the press has emptied the selection.
    QTest::newRow("control") << true;
    QTest::newRow("no modifier") << false;
}

void TestPick3D::skyPicksNothing()
{
    QFETCH(bool, control);
    seleziona(m_aside);
    const int floor = m_w->pnAtt;
    const int panel = m_w->currentPanel;
    QWindow* window = m_w->mainOgre3D();
    QSignalSpy wallTool(m_w->ui->toolButton_Muri, &QAbstractButton::clicked);
    if (control)
        QTest::keyPress(window, Qt::Key_Control);
    Tracce out;
    // High above the horizon.
    clic(QPoint(window->width() / 2, 1));
    const QStringList text = out.righe();
    if (control)
        QTest::keyRelease(window, Qt::Key_Control);
    QVERIFY(traccia(text, QStringLiteral("No mouse collision")));
    QVERIFY(!traccia(text, QStringLiteral("Your mouse is over")));
    QCOMPARE(m_aside->isSelected(), control);
    QVERIFY(!m_near->isSelected());
    QCOMPARE(m_w->pnAtt, floor);
    QCOMPARE(m_w->currentPanel, panel);
    QCOMPARE(wallTool.count(), 0);
    QCOMPARE(scatola(m_aside), control);
}

void TestPick3D::offWithout3DSelection()
{
    m_w->on_toolButton_seleziona3D_clicked(false);
    Tracce out;
    clic(centro(m_near));
    const QStringList lines = out.righe();
    QVERIFY(!traccia(lines, QStringLiteral("No mouse collision")) && !traccia(lines, QStringLiteral("Your mouse")));
    QVERIFY(!m_near->isSelected());
    QVERIFY(!scatola(m_near));
}

void TestPick3D::planSelectionShowsTheBox()
{
    auto* slab = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{-200, -800}, {200, -800}, {200, -700}}), m_active);
    slab->setMyDocument(m_w);
    slab->setTipo3D(solaio);
    slab->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_view->addSlab(slab);
    QVERIFY(entita(slab));
    for (CTipiElementi* element : QList<CTipiElementi*>{m_near, slab}) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        seleziona(item);
        QVERIFY(scatola(element));
        m_w->selezionaTutto = true;
        item->setSelected(false);
        m_w->selezionaTutto = false;
        QVERIFY(!scatola(element));
    }
    // A body built again for a selected element shows its box.
    seleziona(m_near);
    m_view->updateWall(m_near);
    QVERIFY(scatola(m_near));
    m_w->selezionaTutto = true;
    m_near->setSelected(false);
    m_w->selezionaTutto = false;
    QVERIFY(!scatola(m_near));
    // A floor hidden in 3D: its elements' boxes are left alone.
    m_other->setLcVis3D(false);
    seleziona(m_near);
    QVERIFY(m_near->isSelected());
    QVERIFY(!scatola(m_near));
}

void TestPick3D::viewNotStartedShowsNothing()
{
    // A view that never started has built no model.
    Ogre3DWin idle(nullptr);
    idle.setSelectionEntity3D(entita(m_near), true);
    QVERIFY(!scatola(m_near));
    idle.setSelectionEntity3D(nullptr, true);
    m_view->setSelectionEntity3D(entita(m_near), true);
    QVERIFY(scatola(m_near));
    m_view->setSelectionEntity3D(entita(m_near), false);
}

QTEST_MAIN(TestPick3D)
#include "tst_gl_pick3d.moc"
