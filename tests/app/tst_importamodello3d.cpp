// "Piani" > "Importa" > "Modello 3D ..." in the real window: a textured cube
// read through the model reader, the dialogs' cancels, the texture
// question, and damaged files that end the reader, not the window.
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "Dialog/dialogimport3dmodel.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/import3dmodel.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "scene/graphicsview.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "ui_mainwindow.h"

#include "filedialoganswer.h"
#include "materialboxes.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
void scrivi(const QString& path, const QByteArray& testo)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(testo), qint64(testo.size()));
}

// A unit cube in OBJ, six quads with texture coordinates, its material in
// cubo.mtl with the texture texture;
QByteArray cuboObj()
{
    return "mtllib cubo.mtl\n"
           "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 0 0 1\nv 1 0 1\nv 1 1 1\nv 0 1 1\n"
           "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\n"
           "usemtl legno\n"
           "f 1/1 4/4 3/3 2/2\nf 5/1 6/2 7/3 8/4\nf 1/1 2/2 6/3 5/4\n"
           "f 2/1 3/2 7/3 6/4\nf 3/1 4/2 8/3 7/4\nf 4/1 1/2 5/3 8/4\n";
}

QByteArray cuboMtl(const QByteArray& texture)
{
    return "newmtl legno\nKd 0.8 0.4 0.2\nmap_Kd " + texture + "\n";
}

// The options dialog answered: accepted with its defaults, or cancelled.
struct Opzioni
{
    explicit Opzioni(bool accetta)
        : watch(DialogImport3DModel::staticMetaObject, [accetta](QDialog* d) {
            if (accetta)
                d->accept();
            else
                d->reject();
        })
    {
    }
    ModalWatch watch;
};

// A PLY cube of quads, the base of the damaged files.
QByteArray plyCubo()
{
    return "ply\nformat ascii 1.0\nelement vertex 8\nproperty float x\nproperty float y\nproperty float z\n"
           "element face 6\nproperty list uchar int vertex_indices\nend_header\n"
           "0 0 0\n1 0 0\n1 1 0\n0 1 0\n0 0 1\n1 0 1\n1 1 1\n0 1 1\n"
           "4 0 3 2 1\n4 4 5 6 7\n4 0 1 5 4\n4 1 2 6 5\n4 2 3 7 6\n4 3 0 4 7\n";
}

// The messages shown meanwhile; the import's own dialogs come up as usual.
struct Messaggi
{
    QStringList testi;
    MessageHook::Show prima;
    Messaggi()
        : prima(MessageHook::setShow([this](const MessageHook::Message& m) { testi << m.text; }))
    {
    }
    ~Messaggi() { MessageHook::setShow(prima); }
    QStringList texts() const { return testi; }
};

// A triangle whose array and accessor claim a billion values.
QByteArray colladaMiliardo()
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
           "<library_geometries><geometry id=\"g\"><mesh>\n"
           "<source id=\"p\"><float_array id=\"pa\" count=\"1000000000\">0 0 0 1 0 0 0 1 0</float_array>"
           "<technique_common><accessor source=\"#pa\" count=\"1000000000\" stride=\"3\"><param name=\"X\" "
           "type=\"float\"/><param name=\"Y\" type=\"float\"/><param name=\"Z\" type=\"float\"/></accessor>"
           "</technique_common></source>\n"
           "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices>\n"
           "<triangles count=\"1\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>0 1 2</p></triangles>\n"
           "</mesh></geometry></library_geometries>\n"
           "<library_visual_scenes><visual_scene id=\"s\"><node id=\"n\"><instance_geometry url=\"#g\"/></node>"
           "</visual_scene></library_visual_scenes>\n"
           "<scene><instance_visual_scene url=\"#s\"/></scene></COLLADA>\n";
}

// Half a million binary vertices in a strip of triangles: some 12 MB that
// the library reads into well over 64 MiB.
QByteArray plyGrande()
{
    const int n = 500000;
    QByteArray out = QByteArrayLiteral("ply\nformat binary_little_endian 1.0\nelement vertex ") + QByteArray::number(n)
                     + "\nproperty float x\nproperty float y\nproperty float z\nelement face " + QByteArray::number(n - 2)
                     + "\nproperty list uchar int vertex_indices\nend_header\n";
    QDataStream s(&out, QIODevice::Append);
    s.setByteOrder(QDataStream::LittleEndian);
    s.setFloatingPointPrecision(QDataStream::SinglePrecision);
    for (int i = 0; i < n; ++i)
        s << float(i) << float(i % 7) << float(i % 13);
    for (int i = 0; i + 2 < n; ++i)
        s << quint8(3) << qint32(i) << qint32(i + 1) << qint32(i + 2);
    return out;
}

QByteArray plySenzaFine()
{
    return plyCubo().replace("end_header", "end_hea5er");
}

QList<CTipoMeshRec*> meshDi(CTipoLucRec* floor)
{
    QList<CTipoMeshRec*> out;
    for (QGraphicsItem* item : floor->childItems()) {
        if (auto* m = qgraphicsitem_cast<CTipoMeshRec*>(item))
            out << m;
    }
    return out;
}
} // namespace

class TestImportaModello3D : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cuboNellaFinestra();
    void annullaFile();
    void annullaOpzioni();
    void textureMaiCercare();
    void fileDanneggiati_data();
    void fileDanneggiati();
    void limiteCpuSecondoIlFile_data();
    void limiteCpuSecondoIlFile();
    void chiusuraDelBox();

private:
    std::unique_ptr<MainWindow> m_w;
    CTipoLucRec* m_floor = nullptr;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString percorso(const QString& nome) const { return m_dir->filePath(nome); }
    // The texture tex/legno.png is always there.
    void scriviCubo(const QByteArray& texture)
    {
        QDir().mkpath(percorso(QStringLiteral("tex")));
        QImage img(8, 8, QImage::Format_RGB32);
        img.fill(QColor(20, 200, 40));
        QVERIFY(img.save(percorso(QStringLiteral("tex/legno.png"))));
        scrivi(percorso(QStringLiteral("cubo.obj")), cuboObj());
        scrivi(percorso(QStringLiteral("cubo.mtl")), cuboMtl(texture));
    }
};

void TestImportaModello3D::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_w = std::make_unique<MainWindow>();
    QVERIFY(showQuietWindow(*m_w));
    m_floor = addPointerTestFloor(m_w.get());
    quietDrawingWindow(*m_w);
    setLimiteCpuModello3D(600);
    setLimiteMemoriaModello3D(0);
}

void TestImportaModello3D::cleanup()
{
    m_w.reset();
    m_dir.reset();
    setLimiteCpuModello3D(600);
}

void TestImportaModello3D::cuboNellaFinestra()
{
    scriviCubo(QByteArrayLiteral(".\\tex\\legno.png"));
    m_w->view()->centerOn(50, 50);
    const int materiali = m_w->materiale.size();
    const QStringList prima = [this]() {
        QStringList out;
        auto* box = m_w->findChild<QComboBox*>(QStringLiteral("materiali"));
        for (int i = 0; box && i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }();

    FileDialogAnswer file(percorso(QStringLiteral("cubo.obj")));
    Opzioni opzioni(true);
    Messaggi messaggi;
    clickInMenu(m_w->ui->actionModell_3D);
    QVERIFY(file.seen());
    QVERIFY(file.failures().isEmpty());
    QCOMPARE(file.title, QStringLiteral("Importa modello 3D"));
    QVERIFY(file.filters.value(0).startsWith(QStringLiteral("3D files (")));
    QVERIFY(file.filters.value(0).contains(QStringLiteral("*.obj")));
    QCOMPARE(opzioni.watch.shown(), 1);
    QCOMPARE(messaggi.texts(), QStringList());

    // One mesh for the one material, twelve triangles, in centimetres.
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    CTipoMeshRec* cubo = meshes.first();
    QCOMPARE(cubo->triMesh.size(), 12);
    QCOMPARE(cubo->uv.size(), cubo->vertici.size());
    QRectF box;
    for (const QPointF& p : qAsConst(cubo->vertici))
        box |= QRectF(p, QSizeF(0.001, 0.001));
    QVERIFY2(qAbs(box.width() - 100) < 0.01 && qAbs(box.height() - 100) < 0.01, qPrintable(QString::number(box.width())));
    QCOMPARE(*std::max_element(cubo->ztry.begin(), cubo->ztry.end()), 100.0);
    QCOMPARE(cubo->getColorItem(), QColor(204, 102, 51));

    // The texture found beside the model, and the material in the lists.
    CTipoMateriale* mat = cubo->materiale();
    QVERIFY(mat && mat->textureDiffuse && mat->textureDiffuse->hBitDiffuse);
    QCOMPARE(mat->textureDiffuse->hBitDiffuse->pixelColor(2, 2), QColor(20, 200, 40));
    QCOMPARE(m_w->materiale.size(), materiali + 1);
    QCOMPARE(m_w->materiale.last(), mat);
    for (const QString& name : materialBoxes()) {
        auto* combo = m_w->findChild<QComboBox*>(name);
        QVERIFY2(combo, qPrintable(name));
        QVERIFY2(combo->findText(mat->nomeMateriale) >= 0, qPrintable(name));
    }
    QVERIFY(!prima.contains(mat->nomeMateriale));
    QCOMPARE(m_w->listdefaultPath(path3dModelOpen), m_dir->path());

    settlePaint();
    const QString diverso = screenMismatch(m_w->view()->viewport(), QStringLiteral("modello3d"),
                                           QStringLiteral("after the import"));
    QVERIFY2(diverso.isEmpty(), qPrintable(diverso));
}

void TestImportaModello3D::annullaFile()
{
    m_w->setListdefaultPath(path3dModelOpen, QDir::tempPath());
    FileDialogAnswer file{QString()};
    Messaggi messaggi;
    QVERIFY(!import3DModel(m_w.get(), false));
    QVERIFY(file.seen());
    QCOMPARE(file.directory, QFileInfo(QDir::tempPath()).absoluteFilePath());
    QCOMPARE(m_w->listdefaultPath(path3dModelOpen), QDir::tempPath());
    QVERIFY(meshDi(m_floor).isEmpty());
    QCOMPARE(messaggi.texts(), QStringList());
}

void TestImportaModello3D::annullaOpzioni()
{
    scriviCubo("manca.png");
    FileDialogAnswer file(percorso(QStringLiteral("cubo.obj")));
    Opzioni opzioni(false);
    Messaggi messaggi;
    QVERIFY(!import3DModel(m_w.get(), false));
    QCOMPARE(opzioni.watch.shown(), 1);
    QVERIFY(meshDi(m_floor).isEmpty());
    QCOMPARE(m_w->listdefaultPath(path3dModelOpen), m_dir->path());
    QCOMPARE(messaggi.texts(), QStringList());
}

void TestImportaModello3D::textureMaiCercare()
{
    // The window's question for a missing texture, answered "No, mai".
    scriviCubo("sub\\manca.png");
    FileDialogAnswer file(percorso(QStringLiteral("cubo.obj")));
    Opzioni opzioni(true);
    QString testo, informativo;
    QMessageBox::StandardButtons pulsanti;
    ModalWatch domanda(QMessageBox::staticMetaObject, [&](QDialog* d) {
        auto* box = static_cast<QMessageBox*>(d);
        testo = box->text();
        informativo = box->informativeText();
        pulsanti = box->standardButtons();
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == QStringLiteral("No, mai"))
                b->click();
        }
    });
    QVERIFY(import3DModel(m_w.get(), false));
    QCOMPARE(domanda.shown(), 1);
    QVERIFY(domanda.failures().isEmpty());
    QCOMPARE(testo, QStringLiteral("La texture sub/manca.png non è stata trovato"));
    QCOMPARE(informativo, QStringLiteral("Procedo con la ricerca altrove?"));
    QCOMPARE(pulsanti, QMessageBox::Yes | QMessageBox::No);
    const QList<CTipoMeshRec*> meshes = meshDi(m_floor);
    QCOMPARE(meshes.size(), 1);
    QVERIFY(!meshes[0]->materiale()->textureDiffuse);
}

void TestImportaModello3D::fileDanneggiati_data()
{
    // Each a file on which the library itself fails: it aborts on its own
    // assertion, it crashes, or it loops (stopped at the processor limit).
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QByteArray>("dati");
    QTest::addColumn<QString>("motivo");
    QTest::newRow("no model") << QStringLiteral("vuoto.ply") << QByteArray("niente\n") << QString();
    const QString interrotto = QStringLiteral("Il programma di lettura si è interrotto su questo file");
    // A face index of -1: the library reads far outside its vertices.
    QTest::newRow("crashing PLY") << QStringLiteral("crash.ply")
                                  << plyCubo().replace("4 0 3 2 1\n", "4 0 3 2 -1\n") << interrotto;
    // One letter wrong in the header's end: the library reads on for minutes.
    QTest::newRow("endless PLY") << QStringLiteral("senzafine.ply") << plySenzaFine()
                                 << interrotto + QStringLiteral(": leggerlo richiedeva più tempo di quanto gli è concesso");
    // A billion vertices and faces declared in a file of two hundred bytes:
    // the library made room for them first, past 2 GiB.
    const QString impossibili = QStringLiteral("Il modello dichiara più elementi di quanti il file ne contenga: non è stato letto");
    QTest::newRow("PLY of a billion") << QStringLiteral("miliardo.ply")
                                      << plyCubo().replace("vertex 8", "vertex 1000000000").replace("face 6", "face 1000000000")
                                      << impossibili;
    QTest::newRow("COLLADA of a billion") << QStringLiteral("miliardo.dae") << colladaMiliardo() << impossibili;
    // Counts the file holds, more memory than the reader may take.
    QTest::newRow("PLY past the memory limit") << QStringLiteral("grande.ply") << plyGrande()
                                               << QStringLiteral("Il modello richiede più di 64 MiB di memoria: non è stato letto");
}

void TestImportaModello3D::limiteCpuSecondoIlFile_data()
{
    QTest::addColumn<qint64>("byte");
    QTest::addColumn<int>("massimo");
    QTest::addColumn<QString>("secondi");
    QTest::newRow("small file") << qint64(300) << 600 << "7";
    QTest::newRow("empty file") << qint64(0) << 600 << "5";
    QTest::newRow("100 MiB") << qint64(100) * 1024 * 1024 << 600 << "205";
    QTest::newRow("1 GiB, capped") << qint64(1024) * 1024 * 1024 << 600 << "600";
    QTest::newRow("below the file's share") << qint64(300) << 2 << "2";
}

// A small file that sends the library into a loop is stopped in seconds,
// not in the minutes a large model may need.
void TestImportaModello3D::limiteCpuSecondoIlFile()
{
    QFETCH(qint64, byte);
    QFETCH(int, massimo);
    QFETCH(QString, secondi);
    setLimiteCpuModello3D(massimo);
    QFile file(percorso(QStringLiteral("modello.ply")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(byte));
    file.close();
    const QStringList argomenti = argomentiModello3D(file.fileName(), false);
    const int at = argomenti.indexOf(QStringLiteral("--limite-cpu"));
    QVERIFY(at >= 0);
    QCOMPARE(argomenti.value(at + 1), secondi);
}

void TestImportaModello3D::fileDanneggiati()
{
    QFETCH(QString, nome);
    QFETCH(QByteArray, dati);
    QFETCH(QString, motivo);
    setLimiteCpuModello3D(2);
    setLimiteMemoriaModello3D(64);
    scrivi(percorso(nome), dati);
    const int materiali = m_w->materiale.size();
    FileDialogAnswer file(percorso(nome));
    Opzioni opzioni(true);
    Messaggi messaggi;
    QVERIFY(!import3DModel(m_w.get(), false));
    QCOMPARE(messaggi.texts().size(), 1);
    QVERIFY2(messaggi.texts().first().startsWith(motivo), qPrintable(messaggi.texts().first()));
    QVERIFY(meshDi(m_floor).isEmpty());
    QCOMPARE(m_w->materiale.size(), materiali);
    // The window goes on: a model read afterwards imports.
    scriviCubo("tex/legno.png");
    FileDialogAnswer ancora(percorso(QStringLiteral("cubo.obj")));
    Opzioni opzioniAncora(true);
    QVERIFY(import3DModel(m_w.get(), false));
    QCOMPARE(meshDi(m_floor).size(), 1);
}

void TestImportaModello3D::chiusuraDelBox()
{
    // Closing the progress box ends a reader that would run for minutes.
    scrivi(percorso(QStringLiteral("senzafine.ply")), plySenzaFine());
    FileDialogAnswer file(percorso(QStringLiteral("senzafine.ply")));
    Opzioni opzioni(true);
    QWidget* genitore = nullptr;
    QString nome;
    bool inLettura = false;
    // The watch answers from the event loop the import turns while the
    // reader runs: the window is not blocked meanwhile.
    ModalWatch chiudi(DialogReadWriteDxfDwg::staticMetaObject, [&](QDialog* d) {
        genitore = d->parentWidget();
        if (auto* label = d->findChild<QLabel*>(QStringLiteral("label_path")))
            nome = label->text();
        inLettura = d->isVisible();
        d->close();
    });
    Messaggi messaggi;
    QVERIFY(!import3DModel(m_w.get(), false));
    QCOMPARE(chiudi.shown(), 1);
    QCOMPARE(genitore, m_w.get());
    QVERIFY(inLettura);
    QCOMPARE(nome, percorso(QStringLiteral("senzafine.ply")));
    QCOMPARE(messaggi.texts(), QStringList());
    QVERIFY(meshDi(m_floor).isEmpty());
}

VELTOCAD_TEST_MAIN(TestImportaModello3D)
#include "tst_importamodello3d.moc"
