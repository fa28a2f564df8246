// The cleaning dialog seen in the 3D view under X: the preview of an Apply
// and the model built again after OK show the points left, where they were.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QWindow>
#include <vector>
#include <QtTest>

#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "Dialog/dialogdeletepointscloud.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "Dialog/dialognomegruppocloud.h"
#include "messaggimostrati.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// Far from what the window starts with.
constexpr float kX = 5000, kZ = 5000;

// A dense square of points of side 60 from (x0, z0), at height 0.
std::vector<float> quadratoPunti(float x0, float z0)
{
    std::vector<float> xyz;
    // Both ends are included, so a side has 31 points (0, 2, ... 60) and the square 31 * 31 = 961
    // points, or 2883 floats. The count checked after OK rests on this.
    for (int i = 0; i <= 60; i += 2)
        for (int j = 0; j <= 60; j += 2)
            xyz.insert(xyz.end(), {kX + x0 + float(i), 0.f, kZ + z0 + float(j)});
    return xyz;
}

// The pixels unlike the picture's corner (the background) in its left and
// its right half.
QPair<int, int> punti(const QImage& image)
{
    // The corner pixel must show the background and nothing else: a point or an element drawn
    // there would turn the rest of the picture into counted pixels.
    const QRgb background = image.pixel(0, 0);
    int left = 0, right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                (x < image.width() / 2 ? left : right) += 1;
    return {left, right};
}

} // namespace

// Both cases share the one window and its 3D view. Each takes its own floor from the fixture,
// photographs the view without the cloud, then with it, and compares pixel counts as the cleaning
// dialog changes the points.
class TestGlCloudClean : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void okLeavesThePointsKept();
    void groupsRebuildTheModel();

private:
    QImage scatto();
    CTipoCloudRec* nuvola(CTipoLucRec* floor);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
};

void TestGlCloudClean::initTestCase()
{
    RICHIEDE_GL();
    m_w = m_fixture.window();
    QVERIFY(avviaVista3D(m_w));
    // Read only once the view has started: when the check above fails the function returns and
    // m_view stays null.
    m_view = m_w->ogre3D();
}

QImage TestGlCloudClean::scatto()
{
    // From above the middle of the two squares: the left one on the left.
    CTipoLucRec* floor = m_w->currentLayer();
    // The squares span 0 to 60 and 140 to 200 in x from kX, and -30 to 30 in z from kZ. So x = kX
    // + 100 is the middle of the gap, and the picture's centre line parts left from right.
    const Ogre::Vector3 centre(kX + 100, float(floor->getQuotaLuc()), kZ);
    // The 1 along z keeps the line of sight just off the vertical; looking straight down would
    // leave it open which way is up in the picture, and so which square is on the left.
    m_view->cameraNode()->setPosition(centre + Ogre::Vector3(0, 600, 1));
    m_view->cameraNode()->lookAt(centre, Ogre::Node::TS_WORLD);
    // The points alone: a selected cloud's box is hidden for the shot.
    std::vector<Ogre::SceneNode*> boxed;
    // The whole scene tree is walked with a stack of nodes still to visit. Children come back as
    // plain Ogre::Node, hence the cast before they are pushed.
    std::vector<Ogre::SceneNode*> nodes{m_view->sceneManager()->getRootSceneNode()};
    while (!nodes.empty()) {
        Ogre::SceneNode* node = nodes.back();
        nodes.pop_back();
        // Only nodes whose box was showing are noted, so the loop after the rendering does not
        // switch on boxes that were hidden before.
        if (node->getShowBoundingBox()) {
            node->showBoundingBox(false);
            boxed.push_back(node);
        }
        for (Ogre::Node* child : node->getChildren())
            if (auto* scene = dynamic_cast<Ogre::SceneNode*>(child))
                nodes.push_back(scene);
    }
    // The frame is drawn while the boxes are off. Turning them on again afterwards only sets a
    // flag for the next frame and does not touch the one grabbed below.
    m_view->renderNow();
    for (Ogre::SceneNode* node : boxed)
        node->showBoundingBox(true);
    QWindow* window = m_w->mainOgre3D();
    // The pixels are read from the screen, not from the renderer, so anything lying over the
    // window would be counted too.
    return window->screen()->grabWindow(window->winId()).toImage();
}

void TestGlCloudClean::okLeavesThePointsKept()
{
    CTipoLucRec* floor = m_fixture.begin();
    // The same view settings that nuvola makes are made here before the empty shot, so the first
    // two pictures differ by the cloud alone.
    floor->setLcVis3D(true);
    // No section plane over the points.
    floor->setVediSezioneCLoud3D(false);
    m_w->ui->checkBox_3dView->setChecked(true);
    m_w->ui->checkBox_3dView_sotto->setChecked(true);
    m_w->gPOF.visSoloPnAtt3D = true;
    // The view may hold other things than points, so this count is the base for the later checks
    // instead of zero.
    const QPair<int, int> empty = punti(scatto());
    CTipoCloudRec* cloud = nuvola(floor);
    const QPair<int, int> before = punti(scatto());
    // Both halves must gain pixels. Without this the later check that the left half equals the
    // empty one would also pass if the points had never been drawn.
    QVERIFY2(before.first > empty.first && before.second > empty.second,
             qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(before.first).arg(before.second).arg(empty.first).arg(empty.second)));
    // A flat polygon over the left square is the region.
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(kX - 10, kZ - 40, 80, 80)), floor);
    // The polygon covers -10 to 70 in x and -40 to 40 in z from (kX, kZ): the left square with a
    // margin of 10, ending 70 short of the right one.
    polygon->setMyDocument(m_w);
    polygon->setSelectableMovable();
    m_w->selezionaTutto = true;
    polygon->setSelected(true);
    cloud->setSelected(true);
    m_w->selezionaTutto = false;
    m_w->on_toolButton_deletecloudpoints_clicked();
    // The slot returns with the dialog still open, so the test can work its fields directly. The
    // QPointer turns null when the dialog is deleted, which is checked at the end.
    const QPointer<DialogDeletePointsCloud> dialog = m_w->findChild<DialogDeletePointsCloud*>();
    QVERIFY(dialog);
    // All points lie at height 0, well within -10000 to 10000, so these limits leave none out and
    // the polygon alone parts the two squares.
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_min"))->setText(QStringLiteral("-10000"));
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_max"))->setText(QStringLiteral("10000"));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
    // The preview already shows only the right square.
    QPair<int, int> shown = punti(scatto());
    QVERIFY2(shown.first == empty.first, qPrintable(QStringLiteral("%1 %2 %3").arg(shown.first).arg(before.first).arg(empty.first)));
    // Equality, not just "some left": a kept point that moved or vanished would change the count,
    // as the camera stands in the same place for each shot.
    QCOMPARE(shown.second, before.second);
    // The answer has to be waiting before the click, because the question comes up while the click
    // is still being handled.
    ModalAnswer ok(QMessageBox::Ok);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(ok.seen());
    // One square of the two is left: 961 of the 1922 points.
    QCOMPARE(cloud->numeroPunti64(), std::uint64_t(31 * 31));
    shown = punti(scatto());
    QCOMPARE(shown.first, empty.first);
    QCOMPARE(shown.second, before.second);
    // Deferred deletions wait for the event loop, which the test does not go back to here. They
    // are carried out by hand so that the pointer below can be seen to turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog.isNull());
    m_w->gPOF.visSoloPnAtt3D = false;
    m_fixture.end();
}

CTipoCloudRec* TestGlCloudClean::nuvola(CTipoLucRec* floor)
{
    floor->setLcVis3D(true);
    floor->setVediSezioneCLoud3D(false);
    m_w->ui->checkBox_3dView->setChecked(true);
    m_w->ui->checkBox_3dView_sotto->setChecked(true);
    m_w->gPOF.visSoloPnAtt3D = true;
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(m_w);
    // The two squares go into one part, so whatever separates them later is the work of the dialog
    // and not of how the cloud was loaded.
    std::vector<float> xyz = quadratoPunti(0, -30);
    const std::vector<float> right = quadratoPunti(140, -30);
    xyz.insert(xyz.end(), right.begin(), right.end());
    auto* part = new RAzEDPointcloud(m_w);
    // One colour for each point: three floats make a point, so 5766 floats give 1922 colours.
    part->setPunti(xyz, std::vector<quint32>(xyz.size() / 3, 0xff0000ffu));
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    // The model is built before returning, since the callers photograph the cloud at once.
    m_w->aggiornaModello3D();
    return cloud;
}

// Parts made by OK and by a merge on the groups page come into the model
// built again, the old ones gone.
void TestGlCloudClean::groupsRebuildTheModel()
{
    CTipoLucRec* floor = m_fixture.begin();
    floor->setVediSezioneCLoud3D(false);
    // Nothing left in the model of an earlier case's floors.
    m_w->aggiornaModello3D();
    const QPair<int, int> empty = punti(scatto());
    CTipoCloudRec* cloud = nuvola(floor);
    const QPair<int, int> before = punti(scatto());
    QVERIFY2(before.first > empty.first && before.second > empty.second,
             qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(before.first).arg(before.second).arg(empty.first).arg(empty.second)));
    m_w->selezionaTutto = true;
    // Only the cloud is selected this time, with no polygon for a region, and no point is to be
    // lost.
    cloud->setSelected(true);
    m_w->selezionaTutto = false;
    m_w->on_toolButton_deletecloudpoints_clicked();
    auto* dialog = m_w->findChild<DialogDeletePointsCloud*>();
    QVERIFY(dialog);
    {
        // The name dialog opens inside the click on the button below, so its answer is set up
        // first; the block ends the watch before the next dialog is expected.
        ModalWatch name(DialogNomeGruppoCLoud::staticMetaObject, [](QDialog* d) {
            d->findChild<QLineEdit*>(QStringLiteral("lineEdit_nomegruppo"))->setText(QStringLiteral("Tutti"));
            d->accept();
        });
        MessaggiMostrati shown;
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_creaGruppo"))->click();
        QCOMPARE(name.shown(), 1);
        QCOMPARE(shown.texts.size(), 1);
    }
    {
        ModalAnswer ok(QMessageBox::Ok);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(ok.seen());
    }
    // The cloud came with the single part of nuvola. OK leaves two, and the new one must already
    // have its entity in the 3D scene.
    QCOMPARE(int(cloud->parti().size()), 2);
    QVERIFY(cloud->parti().at(1)->entity());
    // Regrouping removes nothing, so both halves must count exactly as before.
    QCOMPARE(punti(scatto()), before);
    m_w->riempiPannello(kCloudPanel);
    QTableWidget* table = m_w->ui->tableWidget_cloud;
    QCOMPARE(table->rowCount(), 2);
    table->selectAll();
    {
        // The merge asks for a name as well; here the proposed one is accepted as it is.
        ModalWatch name(DialogNomeGruppoCLoud::staticMetaObject, [](QDialog* d) { d->accept(); });
        m_w->ui->pushButton_unisci->click();
        QCOMPARE(name.shown(), 1);
    }
    QCOMPARE(int(cloud->parti().size()), 1);
    QVERIFY(cloud->parti().front()->entity());
    QCOMPARE(punti(scatto()), before);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_w->gPOF.visSoloPnAtt3D = false;
    m_fixture.end();
}

VELTOCAD_TEST_MAIN(TestGlCloudClean)
#include "tst_gl_cloudclean.moc"
