// Point clouds in the window: a side file that is not there, the drag of a
// cloud in the plan, its page, the polygon extraction and the hole action.
#include <QDialog>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "Dialog/dialogcloudpoligoni.h"
#include "app/panels/tabellacheckboxcloud.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "documentload.h"
#include "firstelement.h"
#include "messagerecord.h"
#include "filedialoganswer.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

void mostra(MainWindow& w)
{
    w.resize(1400, 1000);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    quietDrawingWindow(w);
}

CTipoCloudRec* nuvola(Documento* doc, CTipoLucRec* floor, const QVector<std::vector<float>>& parts)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    int n = 0;
    for (const std::vector<float>& xyz : parts) {
        auto* part = new RAzEDPointcloud(doc);
        part->setPunti(xyz, std::vector<quint32>(xyz.size() / 3, 0xff0000ffu));
        part->setNome(QStringLiteral("Parte %1").arg(++n));
        cloud->aggiungiParte(part);
    }
    cloud->setTotalePunti(cloud->numeroPunti64());
    Ogre::AxisAlignedBox box;
    cloud->calculateBoundingBox(box);
    cloud->setBoundingVolume(box);
    cloud->riadatta();
    cloud->setSelectableMovable();
    return cloud;
}

} // namespace

class TestClouds : public QObject
{
    Q_OBJECT

private slots:
    void missingSideFileAnsweredNo();
    void missingSideFileFoundElsewhere();
    void dragMovesPartsOnce();
    void pageShowsTheParts();
    void extractPolygonsIsOneStep();
    void extractNeedsOneCloud_data();
    void extractNeedsOneCloud();
    void holeActionWithOnlyWalls();
};

void TestClouds::missingSideFileAnsweredNo()
{
    QTemporaryDir dir;
    MainWindow source;
    CTipoCloudRec* cloud = nuvola(&source, source.currentLayer(), {{0, 0, 0, 10, 0, 10}, {1, 2, 3}});
    Q_UNUSED(cloud)
    const QString file = dir.filePath(QStringLiteral("Casa.old.vltc"));
    const int counter = CTipoCloudRec::indexToArchive();
    QVERIFY(CSerialize::saveGraphics(file, &source));
    const QString gone = QStringLiteral("Casa_1_%1.cldc").arg(counter);
    QVERIFY(QFile::remove(dir.filePath(gone)));

    MainWindow target;
    ModalAnswer no(QMessageBox::No);
    QVERIFY(readsInto(file, &target));
    QVERIFY(no.seen());
    QCOMPARE(no.text(), QStringLiteral("Il file %1 non è stato trovato").arg(gone));
    QCOMPARE(no.informativeText(), QStringLiteral("Procedo con la ricerca altrove?"));
    QCOMPARE(no.defaultButton(), QMessageBox::Yes);
    CTipoCloudRec* read = firstElementOf<CTipoCloudRec>(target);
    QVERIFY(read);
    QCOMPARE(read->parti().size(), std::size_t(1));
    QCOMPARE(read->parti().at(0)->punto(0), Ogre::Vector3(1, 2, 3));
}

void TestClouds::missingSideFileFoundElsewhere()
{
    QTemporaryDir dir;
    MainWindow source;
    nuvola(&source, source.currentLayer(), {{0, 0, 0, 10, 0, 10}, {1, 2, 3}});
    const QString file = dir.filePath(QStringLiteral("Sposta.vltc"));
    const int counter = CTipoCloudRec::indexToArchive();
    QVERIFY(CSerialize::saveGraphics(file, &source));
    // The user moved one side file into another folder.
    const QString name = QStringLiteral("Sposta_2_%1.cldc").arg(counter);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("altrove")));
    const QString moved = dir.filePath(QStringLiteral("altrove/") + name);
    QVERIFY(QFile::rename(dir.filePath(name), moved));

    MainWindow target;
    ModalAnswer yes(QMessageBox::Yes);
    FileDialogAnswer chosen(moved);
    QVERIFY(readsInto(file, &target));
    QVERIFY(yes.seen());
    QVERIFY(chosen.seen());
    QVERIFY2(chosen.failures().isEmpty(), qPrintable(chosen.failures().join(QLatin1Char('\n'))));
    QCOMPARE(chosen.title, QStringLiteral("Cloud points"));
    CTipoCloudRec* read = firstElementOf<CTipoCloudRec>(target);
    QVERIFY(read);
    QCOMPARE(read->parti().size(), std::size_t(2));
    QCOMPARE(read->parti().at(1)->punto(0), Ogre::Vector3(1, 2, 3));
}

void TestClouds::dragMovesPartsOnce()
{
    MainWindow w;
    mostra(w);
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {{300, 0, 300, 700, 0, 600}, {500, 9, 400}});
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    const Ogre::Vector3 centre = cloud->getCenterCloud();
    // On the left side of the rectangle, where the cloud is picked.
    const QPointF edge(300, 450);
    viewDragPath(&w, {edge, edge + QPointF(5, 2), edge + QPointF(10, 5)});
    const QPointF moved = cloud->getBox().topLeft() - QPointF(300, 300);
    // As far as the view's pixels let the pointer go.
    QVERIFY2(QLineF(moved, QPointF(10, 5)).length() < 0.5,
             qPrintable(QStringLiteral("%1 %2").arg(moved.x()).arg(moved.y())));
    const Ogre::Vector3 d(float(moved.x()), 0, float(moved.y()));
    QCOMPARE(cloud->parti().at(0)->punto(1), Ogre::Vector3(700, 0, 600) + d);
    QCOMPARE(cloud->parti().at(1)->punto(0), Ogre::Vector3(500, 9, 400) + d);
    QCOMPARE(cloud->getCenterCloud(), centre + d);
    // Undone, the points come back with the rectangle.
    w.undoStack->undo();
    QCOMPARE(cloud->getBox().topLeft(), QPointF(300, 300));
    QCOMPARE(cloud->parti().at(1)->punto(0), Ogre::Vector3(500, 9, 400));
}

void TestClouds::pageShowsTheParts()
{
    MainWindow w;
    mostra(w);
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {{0, 0, 0, 10, 0, 10}, {1, 2, 3}});
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    cloud->setSelected(true);
    QVERIFY(cloud->isSelected());
    w.riempiPannello(kCloudPanel);
    QCOMPARE(w.ui->tiposelezione_cloud->text(), w.stSingola);
    // A rotation of 0 shows 270 on its dial.
    QCOMPARE(w.ui->dial_cloud_rotZ->value(), 270);
    QTableWidget* table = w.ui->tableWidget_cloud;
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("Parte 2"));
    QCOMPARE(table->item(1, 2)->text(), QLocale().toString(1));
    auto* box = qobject_cast<TabellaCheckBoxCLOUD*>(table->cellWidget(1, 0));
    QVERIFY(box);
    QVERIFY(box->isChecked());
    // Unticked, the part leaves the slice; nothing else changes at once.
    box->click();
    QVERIFY(!cloud->parti().at(1)->visibilePianta());
    QVERIFY(cloud->parti().at(0)->visibilePianta());
    cloud->setSelected(false);
    w.riempiPannello(kCloudPanel);
    // The floor's only cloud fills the page when none is selected.
    QCOMPARE(w.ui->tiposelezione_cloud->text(), w.stSingola);
}

void TestClouds::extractPolygonsIsOneStep()
{
    MainWindow w;
    mostra(w);
    CTipoCloudRec* cloud =
        nuvola(&w, w.currentLayer(), {{0, 0, 0, 400, 0, 0, 400, 0, 300, 0, 0, 300, 200, -300, 150}});
    cloud->setZSez(w.currentLayer()->getQuotaLuc());
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
    cloud->setSelected(true);
    QCOMPARE(w.m_list_currentSelection.size(), 1);
    const int before = w.undoStack->count();
    ModalWatch watch(DialogCloudPoligoni::staticMetaObject, [](QDialog* d) {
        auto* dialog = static_cast<DialogCloudPoligoni*>(d);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spinMassima"))->setValue(500);
        dialog->findChild<QDoubleSpinBox*>(QStringLiteral("spinMinima"))->setValue(2);
        dialog->accept();
    });
    w.ui->actionApplica_infisso_oggetto->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(w.undoStack->count(), before + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Poligoni da cloud"));
    CTipoObjRec* object = firstChildOf<CTipoObjRec>(w.currentLayer());
    QVERIFY(object);
    QCOMPARE(firstChildOf<CTipoSolSpezRec>(object)->polygon().size(), 4);
    w.undoStack->undo();
    QVERIFY(!object->isVisible() || object->scene() == nullptr);
}

void TestClouds::extractNeedsOneCloud_data()
{
    QTest::addColumn<bool>("withCloud");
    QTest::addColumn<bool>("withWall");
    QTest::addColumn<QString>("message");
    QTest::newRow("cloud and wall") << true << true
                                    << QStringLiteral("Seleziona una nuvola di punti o un oggetto di punti");
    QTest::newRow("nothing") << false << false
                             << QStringLiteral("Seleziona una nuvola di punti o un oggetto di punti");
    QTest::newRow("a wall") << false << true
                            << QStringLiteral("Seleziona una nuvola di punti oggetto di punti");
}

void TestClouds::extractNeedsOneCloud()
{
    QFETCH(bool, withCloud);
    QFETCH(bool, withWall);
    QFETCH(QString, message);
    MainWindow w;
    mostra(w);
    if (withCloud) {
        CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {{0, 0, 0, 10, 0, 10}});
        w.m_list_currentSelection.append(cloud);
    }
    if (withWall) {
        auto* wall = new CTipoMurRec(w.currentLayer(), &w);
        w.m_list_currentSelection.append(wall);
    }
    MessageRecord record;
    const int steps = w.undoStack->count();
    w.ui->actionApplica_infisso_oggetto->trigger();
    QCOMPARE(record.texts(), QStringList{message});
    QCOMPARE(w.undoStack->count(), steps);
    QCOMPARE(record.dialogs(), 0);
}

void TestClouds::holeActionWithOnlyWalls()
{
    MainWindow w;
    mostra(w);
    auto* wall = new CTipoMurRec(w.currentLayer(), &w);
    wall->setSelectableMovable();
    w.ui->toolButton_Muri->click();
    wall->setSelected(true);
    const Mode mode = w.scene()->sceneMode;
    MessageRecord record;
    w.ui->actionFori->trigger();
    QCOMPARE(record.texts(), QStringList{QStringLiteral(
                                 "Non vi sono elementi selezionati per la foratura. Seleziona almeno un "
                                 "solaio, un tetto, un poligono, un cerchio o un rettangolo")});
    QCOMPARE(w.scene()->sceneMode, mode);
    QVERIFY(w.scene()->m_foro_currentSelection.isEmpty());
}

VELTOCAD_TEST_MAIN(TestClouds)
#include "tst_clouds.moc"
