// The IFC export from the main window: its two questions, the file written
// in the schema chosen, and a drawing made with the pointer exported from
// the menu in every schema.
#include <QDialogButtonBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "Dialog/dialogexportifc.h"
#include "core/messagehook.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "filedialoganswer.h"
#include "firstelement.h"
#include "ifccontrollo.h"
#include "ifcletto.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "platform/ifckit/odifchostappservices.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "messaggimostrati.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {


} // namespace

// Drives a real MainWindow through the export and reads the results back from disk. Qt Test runs
// exportFromWindow once for each row of its _data slot, calling the window's slot directly, while
// drawingExportedFromMenu draws its elements with pointer events and goes through the menu. Both
// put a ModalWatch and a FileDialogAnswer in place before starting the export, because the dialogs
// are modal and the call comes back only when they have been answered. Schema numbers 1 to 3
// follow the radio buttons' numbering and are compared with the written file's schemaId().
class TestEsportaIfc : public QObject
{
    Q_OBJECT

private slots:
    void exportFromWindow_data();
    void exportFromWindow();
    void drawingExportedFromMenu();
};

// Each row gives the radio button to pick, whether the schema dialog is accepted, the name
// answered to the file dialog and the schema expected in the file. A schema of 0 means nothing may
// be written; an empty name stands for cancelling the file dialog. The row "casa" with no suffix
// still expects casa.ifc, so the default suffix must be applied.
void TestEsportaIfc::exportFromWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("schema");
    QTest::newRow("Ifc4x3, suffix added") << "radioButton_version3" << true << "casa" << 3;
    QTest::newRow("Ifc2x3") << "radioButton_version1" << true << "casa.ifc" << 1;
    QTest::newRow("schema cancelled") << "radioButton_version1" << false << "casa.ifc" << 0;
    QTest::newRow("file cancelled") << "radioButton_version2" << true << "" << 0;
}

void TestEsportaIfc::exportFromWindow()
{
    QFETCH(QString, button);
    QFETCH(bool, ok);
    QFETCH(QString, name);
    QFETCH(int, schema);
    QTemporaryDir dir;
    // The dialog opens there when it is there.
    QVERIFY(QDir().mkpath(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)));
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    addTestWall(w.currentLayer(), &w, QLineF(0, 0, 300, 0));

    ModalWatch schemaDialog(DialogExportIFC::staticMetaObject, [&](QDialog* d) {
        QRadioButton* choice = d->findChild<QRadioButton*>(button);
        // The click goes 8 pixels from the left edge because a radio button reacts only over its
        // indicator and text; the middle of a stretched button could miss both.
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
        auto* box = d->findChild<QDialogButtonBox*>();
        QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    // A null string is the cancelling answer; otherwise the full path lies inside the temporary
    // folder, so dir must outlive both the export and the reading back.
    FileDialogAnswer answer(name.isEmpty() ? QString() : dir.path() + QLatin1Char('/') + name);
    w.on_actionDisegno_in_formato_IFC_triggered();
    QCOMPARE(schemaDialog.shown(), 1);
    QVERIFY(schemaDialog.failures().isEmpty());
    QCOMPARE(answer.seen(), ok);
    // The flag must be set exactly when a file was written, so with the file dialog cancelled it
    // stays false even though a schema was chosen.
    QCOMPARE(w.m_needDestroyIFC, schema != 0);
    if (ok) {
        QVERIFY(answer.failures().isEmpty());
        QCOMPARE(answer.title, QStringLiteral("Esporta IFC"));
        QCOMPARE(answer.filters, QStringList({"Ifc Files (*.ifc)"}));
        QCOMPARE(answer.defaultSuffix, QStringLiteral("ifc"));
        QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(answer.parented);
        QCOMPARE(QDir(answer.directory).absolutePath(),
                 QDir(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)).absolutePath());
    }
    const QStringList written = QDir(dir.path()).entryList(QDir::Files);
    if (schema == 0) {
        QVERIFY(written.isEmpty());
        return;
    }
    QCOMPARE(written, QStringList({"casa.ifc"}));
    OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(0);
    QCOMPARE(file->readFile(dir.path() + QStringLiteral("/casa.ifc")), eOk);
    QCOMPARE(file->schemaId(), schema);
}

// Draws wall, window, slab and mesh in that order, then exports the same drawing three times. The
// order matters: the names looked for later, wall_0, slab_1 and mesh_2, count the elements as
// drawn, and the window takes no number of its own.
void TestEsportaIfc::drawingExportedFromMenu()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addPointerTestFloor(&w);
    quietDrawingWindow(w);
    // The floor's level enters the heights in the file: the slab's expected 3.2 is built on this
    // 300.
    floor->setQuotaLuc(300);
    w.gPOF.visSoloPnAtt3D = true;
    QVERIFY(showAreaInView(w, QRectF(QPointF(-10, -10), QPointF(510, 330))));
    w.m_insert2Click = false;
    Scene* s = w.scene();

    // A wall 30 thick and 290 high with a window of sill 85, height 145, width 90.
    clickToolButton(&w, QStringLiteral("toolButton_Muri"));
    QCOMPARE(s->sceneMode, kDrawWall);
    viewDragPath(&w, {QPointF(0, 0), QPointF(100, 0), QPointF(300, 0), QPointF(500, 0)});
    QCOMPARE(liveChildrenOf<CTipoMurRec>(floor).size(), 1);
    CTipoMurRec* wall = liveChildrenOf<CTipoMurRec>(floor).first();
    // The wall of 30 reads 15 here, half its thickness.
    QCOMPARE(wall->spessP(0), 15.0);
    QCOMPARE(wall->altezP(0), 290.0);
    // With the opening's width fixed beforehand, a single click on the wall is enough to place it,
    // and the values set on the default opening below must turn up in the new one.
    w.gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    CTipoAperturaRec* modello = w.defaultOpening();
    modello->setPortaSI(false);
    modello->setLarghezza(90);
    modello->setDavSoglia(85);
    modello->setAltezza(145);
    modello->setTipoVisibilita(1);
    clickToolButton(&w, QStringLiteral("toolButton_Aperture"));
    s->setMode(kDrawOpening);
    viewClickAt(&w, QPointF(250, 0));
    QCOMPARE(wall->getListOpening().size(), 1);
    CTipoAperturaRec* window = wall->getListOpening().first();
    QCOMPARE(window->larghezza(), 90.0);
    QCOMPARE(window->getDavSoglia(), 85.0);
    QCOMPARE(window->getAltezza(), 145.0);

    // A flat slab 20 thick at level 20.
    CTipoSolSpezRec* poligono = w.defaultPolygon();
    // The default polygon is shared by later drawing, so its four values are kept here and put
    // back once the slab is drawn.
    const tipoSolido tipoPoligoni = poligono->tipo3D();
    const double pendenza = poligono->pendenzaSol, spessore = poligono->spessoreSolaio, quota = poligono->quota;
    poligono->setTipo3D(solaio);
    poligono->pendenzaSol = 0;
    poligono->spessoreSolaio = 20;
    poligono->quota = 20;
    clickToolButton(&w, QStringLiteral("toolButton_Poligoni"));
    s->setMode(kDrawSlab);
    viewClickAt(&w, QPointF(0, 100));
    viewClickAt(&w, QPointF(200, 100));
    viewDoubleClickAt(&w, QPointF(200, 200));
    poligono->setTipo3D(tipoPoligoni);
    poligono->pendenzaSol = pendenza;
    poligono->spessoreSolaio = spessore;
    poligono->quota = quota;
    QCOMPARE(liveChildrenOf<CTipoSolSpezRec>(floor).size(), 1);
    CTipoSolSpezRec* slab = liveChildrenOf<CTipoSolSpezRec>(floor).first();
    // Read after the defaults were put back, so the slab must hold its own 20 and not look it up
    // in the default polygon.
    QCOMPARE(slab->spessoreSolaio, 20.0);
    QCOMPARE(slab->quota, 20.0);

    // A triangle mesh of four corners.
    w.defaultMesh()->m_tipoMesh = kTriMesh;
    clickToolButton(&w, QStringLiteral("toolButton_Mesh"));
    QCOMPARE(s->sceneMode, kDrawMesh);
    for (const QPointF& p : {QPointF(300, 100), QPointF(450, 100), QPointF(450, 250), QPointF(300, 250)})
        viewClickAt(&w, p);
    w.defaultMesh()->m_tipoMesh = kGridMesh;
    QCOMPARE(liveChildrenOf<CTipoMeshRec>(floor).size(), 1);

    QTemporaryDir dir;
    QWidget* viewport = w.view()->viewport();
    const char* const bottoni[] = {"radioButton_version1", "radioButton_version2", "radioButton_version3"};
    // The watcher, the answer and the message collector are made anew in each pass, so the counts
    // start from zero and shown() must be 1 every time.
    for (int schema = 1; schema <= 3; ++schema) {
        settlePaint();
        // Taken after the paint has settled; a repaint still pending would otherwise count as a
        // change made by the export.
        const QImage prima = shownPixels(viewport);
        const QString path = dir.filePath(QStringLiteral("casa%1.ifc").arg(schema));
        ModalWatch schemaDialog(DialogExportIFC::staticMetaObject, [&](QDialog* d) {
            QRadioButton* choice = d->findChild<QRadioButton*>(QString::fromLatin1(bottoni[schema - 1]));
            QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
            QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        FileDialogAnswer answer(path);
        MessaggiMostrati messaggi;
        QVERIFY(w.ui->actionDisegno_in_formato_IFC->isEnabled());
        clickInMenu(w.ui->actionDisegno_in_formato_IFC);
        QCOMPARE(schemaDialog.shown(), 1);
        QVERIFY(schemaDialog.failures().isEmpty());
        QVERIFY(answer.seen() && answer.failures().isEmpty());
        QCOMPARE(messaggi.texts, QStringList());

        IfcLetto letto(path);
        QVERIFY2(letto.ok, qPrintable(letto.errore));
        QCOMPARE(letto.file->schemaId(), schema);
        const OdDAI::ApplicationInstance* muro = letto.chiamato("IFCWALLSTANDARDCASE", QStringLiteral("wall_0"));
        QVERIFY(muro);
        // IFC2x3 has no PredefinedType on walls, so with schema 1 the text must be empty.
        QCOMPARE(ifcTesto(muro, "predefinedtype"), schema == 1 ? QString() : QStringLiteral("STANDARD"));
        QVERIFY(letto.chiamato("IFCSLAB", QStringLiteral("slab_1")));
        QVERIFY(letto.chiamato("IFCMEMBER", QStringLiteral("mesh_2")));
        // One drawn window gives two entities: the void in the wall and the window that fills it.
        QCOMPARE(letto.di("IFCOPENINGELEMENT").size(), 1);
        QCOMPARE(letto.di("IFCWINDOW").size(), 1);
        const OdDAI::ApplicationInstance* slabPlacement = ifcRif(letto.chiamato("IFCSLAB", QStringLiteral("slab_1")),
                                                                 "objectplacement");
        // The slab at 20 on a floor at 300 lies at 320 drawing units, which the file holds as 3.2,
        // a hundredth of that.
        QCOMPARE(ifcPosizione(slabPlacement).value(2), 3.2);
        if (schema == 2) {
            const QJsonObject esito = controllaIfcpp(path);
            QVERIFY2(!esito.contains(QStringLiteral("failure")),
                     qPrintable(esito.value(QStringLiteral("failure")).toString()));
            // Beyond the version notice only the open mesh is told of: its
            // faceted body is a closed shell of a surface that is not.
            QStringList altri;
            for (const QJsonValue& m : esito.value(QStringLiteral("messages")).toArray()) {
                const QJsonObject o = m.toObject();
                const QString text = o.value(QStringLiteral("text")).toString();
                // A message is let through only when both its type and its text match, so the same
                // words with a heavier type, or another minor warning, end up in the list and fail
                // the test.
                if (o.value(QStringLiteral("type")).toString() == QLatin1String("message") &&
                    text.startsWith(QStringLiteral("Detected IFC version")))
                    continue;
                if (o.value(QStringLiteral("type")).toString() == QLatin1String("minor_warning") &&
                    text.contains(QStringLiteral("Meshset is not closed")))
                    continue;
                altri.append(o.value(QStringLiteral("type")).toString() + QLatin1Char(' ') + text);
            }
            QVERIFY2(altri.isEmpty(), qPrintable(altri.join(QLatin1Char('\n'))));
            // Starts at -1 so that a missing wall_0 fails the check as surely as an uncut wall
            // does. A plain box has 6 faces of 2 triangles, 12 in all; the hole for the window
            // must bring more.
            int triangoli = -1;
            for (const QJsonValue& p : esito.value(QStringLiteral("products")).toArray()) {
                if (p.toObject().value(QStringLiteral("name")).toString() == QLatin1String("wall_0"))
                    triangoli = p.toObject().value(QStringLiteral("triangles")).toInt();
            }
            // IFC++ cuts the window's void out of the wall's box.
            QVERIFY2(triangoli > 12, qPrintable(QString::number(triangoli)));
        }
        // The plan shown stays as it was.
        settlePaint();
        QCOMPARE(differingPixels(prima, shownPixels(viewport)), 0);
        const QString diverso = screenMismatch(viewport, QStringLiteral("ifc%1").arg(schema),
                                               QStringLiteral("dopo l'esportazione"));
        QVERIFY2(diverso.isEmpty(), qPrintable(diverso));
    }
    w.gPOF.visSoloPnAtt3D = false;
    removePointerTestFloor(&w, floor);
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
VELTOCAD_TEST_MAIN(TestEsportaIfc)
#include "tst_esportaifc.moc"
