// "Archivio" > "Esporta" > "Modello 3D Formati vari" in the real window: a
// floor drawn with the pointer (a wall with a door, a slab of a textured
// material, a box) written as OBJ through the file dialog, read back by
// assimp, its texture beside it; and the OBJ writer's own file dialog.
#include <QTemporaryDir>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "exchange/cexportassimp3d.h"
#include "exchange/cexportobj.h"
#include "filedialoganswer.h"
#include "firstelement.h"
#include "menuclick.h"
#include "modelloassimp.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "messaggimostrati.h"
#include "scenemouse.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

#include <QToolButton>

#include <assimp/Exporter.hpp>

class TestEsportaModelloFormati : public QObject
{
    Q_OBJECT

private slots:
    void drawnFloorExported_data();
    void drawnFloorExported();
    void objWriterDialog();
};

void TestEsportaModelloFormati::drawnFloorExported_data()
{
    QTest::addColumn<bool>("sopraSotto");
    QTest::newRow("wall option off") << false;
    QTest::newRow("wall option on") << true;
}

void TestEsportaModelloFormati::drawnFloorExported()
{
    QFETCH(bool, sopraSotto);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addPointerTestFloor(&w);
    quietDrawingWindow(w);
    floor->setQuotaLuc(300);
    w.gPOF.visSoloPnAtt3D = true;
    w.gPOX.SFancheInfSupMuri = sopraSotto;
    QVERIFY(showAreaInView(w, QRectF(QPointF(-10, -10), QPointF(510, 330))));
    w.m_insert2Click = false;
    Scene* s = w.scene();

    // A wall with a door.
    clickToolButton(&w, QStringLiteral("toolButton_Muri"));
    QCOMPARE(s->sceneMode, kDrawWall);
    viewDragPath(&w, {QPointF(0, 0), QPointF(100, 0), QPointF(300, 0), QPointF(500, 0)});
    QCOMPARE(liveChildrenOf<CTipoMurRec>(floor).size(), 1);
    CTipoMurRec* wall = liveChildrenOf<CTipoMurRec>(floor).first();
    w.gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    CTipoAperturaRec* modello = w.defaultOpening();
    const bool porta = modello->getPortaSI();
    modello->setPortaSI(true);
    modello->setLarghezza(90);
    modello->setTipoVisibilita(1);
    clickToolButton(&w, QStringLiteral("toolButton_Aperture"));
    s->setMode(kDrawOpening);
    viewClickAt(&w, QPointF(250, 0));
    modello->setPortaSI(porta);
    QCOMPARE(wall->getListOpening().size(), 1);
    QVERIFY(wall->getListOpening().first()->getPortaSI());

    // A flat slab of a textured material, 20 thick at level 20.
    auto* mattone = new CTipoMateriale(w.oggetto());
    mattone->nomeMateriale = QStringLiteral("Mattone rosso");
    mattone->coloreMatRGB = QColor(180, 60, 40);
    mattone->textureDiffuse = new CtipoTexture(mattone->m_serieDocMat, mattone);
    mattone->textureDiffuse->hBitDiffuse = new QImage(8, 8, QImage::Format_RGB32);
    mattone->textureDiffuse->hBitDiffuse->fill(QColor(150, 40, 20));
    mattone->textureAttiva = true;
    w.materiale.append(mattone);
    CTipoSolSpezRec* poligono = w.defaultPolygon();
    const tipoSolido tipoPoligoni = poligono->tipo3D();
    const double pendenza = poligono->pendenzaSol, spessore = poligono->spessoreSolaio, quota = poligono->quota;
    CTipoMateriale* const matPrima[3] = {poligono->solaioMat(0), poligono->solaioMat(1), poligono->solaioMat(2)};
    poligono->setTipo3D(solaio);
    poligono->pendenzaSol = 0;
    poligono->spessoreSolaio = 20;
    poligono->quota = 20;
    for (int i = 0; i < 3; ++i)
        poligono->setSolaioMat(i, mattone);
    clickToolButton(&w, QStringLiteral("toolButton_Poligoni"));
    s->setMode(kDrawSlab);
    viewClickAt(&w, QPointF(0, 100));
    viewClickAt(&w, QPointF(200, 100));
    viewDoubleClickAt(&w, QPointF(200, 200));
    poligono->setTipo3D(tipoPoligoni);
    poligono->pendenzaSol = pendenza;
    poligono->spessoreSolaio = spessore;
    poligono->quota = quota;
    for (int i = 0; i < 3; ++i)
        poligono->setSolaioMat(i, matPrima[i]);
    QCOMPARE(liveChildrenOf<CTipoSolSpezRec>(floor).size(), 1);
    CTipoSolSpezRec* slab = liveChildrenOf<CTipoSolSpezRec>(floor).first();
    QCOMPARE(slab->solaioMat(0), mattone);

    // A box from the menu's solids.
    QVERIFY(scegliSolido(&w, w.ui->actionParallelepipedo, QStringLiteral("toolButton_Rettangolo")));
    viewDragPath(&w, {QPointF(300, 100), QPointF(350, 150), QPointF(400, 200)});
    QCOMPARE(liveChildrenOf<CTipoRetRec>(floor).size(), 1);
    QCOMPARE(liveChildrenOf<CTipoRetRec>(floor).first()->tipoSolidoRet(), prisma);

    // Back to the arrow, whose pointer leaves no mark on the sheet.
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    QTemporaryDir dir;
    QWidget* viewport = w.view()->viewport();
    FileDialogAnswer answer(dir.filePath(QStringLiteral("casa")));
    MessaggiMostrati messaggi;
    QVERIFY(w.ui->actionMOdello_3D_in_Formato_obj_artlantis->isEnabled());
    clickInMenu(w.ui->actionMOdello_3D_in_Formato_obj_artlantis);
    QVERIFY(answer.seen() && answer.failures().isEmpty());
    QCOMPARE(messaggi.texts, QStringList());
    QCOMPARE(answer.title, QStringLiteral("Esporta Modello"));
    QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(answer.defaultSuffix, QStringLiteral("obj"));
    QVERIFY(answer.parented);
    QVERIFY(answer.filters.contains(QStringLiteral("Wavefront OBJ format (*.obj)")));
    // One filter per format of the writer, in its order, OBJ chosen.
    QStringList formati;
    Assimp::Exporter exporter;
    for (size_t i = 0; i < exporter.GetExportFormatCount(); ++i)
        formati << CExportAssimp3D::filterText(exporter.GetExportFormatDescription(i));
    QCOMPARE(answer.filters, formati);
    QCOMPARE(formati.size(), 22);
    QCOMPARE(w.gPOX.SFancheInfSupMuri, sopraSotto);

    // The model, its library and the slab's texture beside it.
    const QString path = dir.filePath(QStringLiteral("casa.obj"));
    const ModelloAssimp letto = leggiModelloAssimp(path);
    QVERIFY2(letto.letto, qPrintable(letto.errore));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("casa.mtl"))));
    // Written as OBJ, the filter preselected.
    QFile testo(path);
    QVERIFY(testo.open(QIODevice::ReadOnly));
    const QByteArray obj = testo.readAll();
    QVERIFY(obj.contains("\nmtllib casa.mtl") && obj.contains("\nv ") && obj.contains("\nf "));
    const QString texture = dir.filePath(QStringLiteral("textures_casa/Mattone_rosso_diffuse.png"));
    QCOMPARE(QImage(texture).pixelColor(3, 3), QColor(150, 40, 20));
    QVERIFY2(letto.materiali.contains(QStringLiteral("Mattone_rosso")), qPrintable(letto.materiali.join(' ')));
    QVERIFY(letto.textures.contains(QStringLiteral("textures_casa/Mattone_rosso_diffuse.png")));
    // In centimetres, Y up: the wall from 0 to 500 along X at 300 up to
    // its 290; the slab's and box's plan within Z 0 to 200.
    QVERIFY2(qAbs(letto.minimo.x()) < 0.01f && qAbs(letto.massimo.x() - 500) < 0.01f,
             qPrintable(QStringLiteral("%1 %2").arg(double(letto.minimo.x())).arg(double(letto.massimo.x()))));
    QVERIFY2(qAbs(letto.minimo.y() - 300) < 0.01f, qPrintable(QString::number(double(letto.minimo.y()))));
    QVERIFY2(qAbs(letto.massimo.y() - 590) < 0.01f, qPrintable(QString::number(double(letto.massimo.y()))));
    QVERIFY(letto.massimo.z() <= 200.01f && letto.minimo.z() >= -15.01f);
    QVERIFY(letto.triangoli > 12 * 2);

    // The plan shown is what a fresh render of it gives (the pointer left
    // over the sheet by the menu may light what lies under it).
    settlePaint();
    const QString diverso = screenMismatch(viewport, QStringLiteral("modello3d"), QStringLiteral("dopo l'esportazione"));
    QVERIFY2(diverso.isEmpty(), qPrintable(diverso));
    w.gPOF.visSoloPnAtt3D = false;
    w.gPOX.SFancheInfSupMuri = false;
    removePointerTestFloor(&w, floor);
}

void TestEsportaModelloFormati::objWriterDialog()
{
    // The writer has no menu entry: its dialog, through the window.
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    QTemporaryDir dir;
    FileDialogAnswer answer(dir.filePath(QStringLiteral("casa")));
    CExportObj(&w).start();
    QVERIFY(answer.seen() && answer.failures().isEmpty());
    QCOMPARE(answer.title, QStringLiteral("Esporta  Modello 3D"));
    QCOMPARE(answer.filters, QStringList({"Esport modello 3D Obj (*.obj)"}));
    QCOMPARE(answer.defaultSuffix, QStringLiteral("obj"));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("casa.obj"))));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("casa.mtl"))));
    QVERIFY(leggiModelloAssimp(dir.filePath(QStringLiteral("casa.obj"))).letto);
}

VELTOCAD_TEST_MAIN(TestEsportaModelloFormati)
#include "tst_esportamodelloformati.moc"
