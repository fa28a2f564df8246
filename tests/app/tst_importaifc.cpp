// The IFC import from the main window: "Piani" > "Importa" > "IFC ..." on
// the export's own file, the meshes on the floor and on the plan, and the
// kit stopped once when a session that imported ends.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "Dialog/dialogreadwritedxfdwg.h"
#include "core/messagehook.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "exchange/exportifc.h"
#include "exchange/importifc.h"
#include "filedialoganswer.h"
#include "firstelement.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "platform/ifckit/odifcfile.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "messaggimostrati.h"
#include "scenemouse.h"
#include "sessionprocess.h"
#include "testenvironment.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// The child that imports twice and ends as a session does.
const char kFiglia[] = "VELTOCAD_IFC_IMPORTA_DUE_VOLTE";


// The wall with a window of the export's floor, written as IFC4.
QString casa(MainWindow& w, const QString& folder)
{
    CTipoMurRec* wall = addTestWall(w.currentLayer(), &w, QLineF(0, 100, 500, 100), 15);
    auto* opening = new CTipoAperturaRec(200, 90, w.defaultOpening(), &w, wall);
    opening->setDist_abs_extr_1(200);
    opening->setTipoVisibilita(1);
    opening->setDavSoglia(85);
    wall->updateOpening();
    const QString path = folder + QStringLiteral("/casa.ifc");
    ExportIFC(&w).esporta(2, path);
    delete wall;
    return path;
}

} // namespace

class TestImportaIfc : public QObject
{
    Q_OBJECT

private slots:
    void fromMenu();
    void closingTheBoxEndsTheHelper();
    void sessionStopsKitOnce();
};

void TestImportaIfc::fromMenu()
{
    QTemporaryDir dir;
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    quietDrawingWindow(w);
    const QString path = casa(w, dir.path());
    QVERIFY(liveChildrenOf<CTipoMeshRec>(w.currentLayer()).isEmpty());
    w.view()->centerOn(250, -100);

    QVERIFY(w.ui->actionIFC->isEnabled());
    FileDialogAnswer answer(path);
    MessaggiMostrati messaggi;
    clickInMenu(w.ui->actionIFC);
    QVERIFY(answer.seen() && answer.failures().isEmpty());
    QCOMPARE(answer.title, QStringLiteral("Apri IFC"));
    QCOMPARE(answer.filters, QStringList({"Ifc Files (*.ifc)"}));
    QVERIFY(answer.parented);
    QCOMPARE(messaggi.texts, QStringList());
    QVERIFY(w.m_needDestroyIFC);

    const QList<CTipoMeshRec*> made = liveChildrenOf<CTipoMeshRec>(w.currentLayer());
    QVERIFY(!made.isEmpty());
    settlePaint();
    for (CTipoMeshRec* mesh : made) {
        QCOMPARE(mesh->m_tipoMesh, short(kTriMesh));
        // The export gives its walls no style: drawn in the foreground
        // colour, made of no material.
        QCOMPARE(mesh->getColorItem(), QColor(Qt::black));
        QVERIFY(!mesh->materiale());
        QVERIFY(!mesh->bordiVisibili());
    }
    const QString mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("importaifc"), QStringLiteral("import"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A cancelled dialog reads nothing.
    FileDialogAnswer cancel{QString()};
    clickInMenu(w.ui->actionIFC);
    QVERIFY(cancel.seen());
    QCOMPARE(liveChildrenOf<CTipoMeshRec>(w.currentLayer()).size(), made.size());
    QCOMPARE(messaggi.texts, QStringList());
}

void TestImportaIfc::closingTheBoxEndsTheHelper()
{
    QTemporaryDir dir;
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    const QString path = casa(w, dir.path());
    // A helper that would keep the user waiting for a minute.
    const QString helper = dir.filePath(QStringLiteral("lento.sh"));
    QFile script(helper);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nexec sleep 60\n");
    script.close();
    QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    OdIfcFile::setHelperProgram(helper);
    const auto back = qScopeGuard([] { OdIfcFile::setHelperProgram(QString()); });

    ModalWatch box(DialogReadWriteDxfDwg::staticMetaObject, [](QDialog* d) { d->reject(); });
    FileDialogAnswer answer(path);
    MessaggiMostrati messaggi;
    clickInMenu(w.ui->actionIFC);
    QCOMPARE(box.shown(), 1);
    QVERIFY(box.failures().isEmpty());
    QVERIFY(liveChildrenOf<CTipoMeshRec>(w.currentLayer()).isEmpty());
    QCOMPARE(messaggi.texts, QStringList());
}

void TestImportaIfc::sessionStopsKitOnce()
{
    if (qEnvironmentVariableIsSet(kFiglia)) {
        MainWindow w;
        QTemporaryDir dir;
        const QString path = casa(w, dir.path());
        QVERIFY(importIFC(&w, path));
        QVERIFY(importIFC(&w, path));
        // The window's own end, as the application runs it on quitting;
        // a second one finds the kit stopped.
        w.quitMyApp();
        w.quitMyApp();
        return;
    }
    QProcessEnvironment changes;
    changes.insert(QString::fromLatin1(kFiglia), QStringLiteral("1"));
    changes.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("veltocad.trace=true"));
    SessionProcess child(QCoreApplication::applicationFilePath(), {QStringLiteral("sessionStopsKitOnce")}, changes);
    QVERIFY(child.waitFinished(240000));
    const QString errors = child.standardError();
    QVERIFY2(child.process().exitStatus() == QProcess::NormalExit && child.process().exitCode() == 0,
             qPrintable(child.standardOutput() + errors));
    // The test library writes the traces among its own lines.
    QCOMPARE(QString(child.standardOutput() + errors).count(QStringLiteral("deinitializeIFC")), 1);
}

VELTOCAD_TEST_MAIN(TestImportaIfc)
#include "tst_importaifc.moc"
