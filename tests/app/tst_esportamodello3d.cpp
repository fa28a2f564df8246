// The 3D model export through the drawing export entry and the main
// window's command: the options asked on the dialog's 3D page, faces or 3D
// polylines in the file as both readers see them; and the print sheet's
// call of the entry, with its progress box over the sheet's window and one
// layer per placed floor at its place and scale.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "Dialog/dialogexportdxfdwg.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/esportadxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odrxclass.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

#include "ezdxflettura.h"
#include "filedialoganswer.h"
#include "firstelement.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"

namespace {
// Returns the model space entities that are a T, in the order the block holds them; T::cast()
// gives null for the rest, and asking for OdDbEntity returns them all. The list holds plain
// pointers into the database, so the caller keeps its database pointer while using them.
// foglioDiStampa relies on the order when it takes the first and the second line.
template <class T>
QList<T*> di(OdDbDatabase* db)
{
    QList<T*> out;
    auto* ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (const OdDbObjectId& id : ms->entities()) {
        if (auto* e = T::cast(id.openObject()))
            out << e;
    }
    return out;
}

// Names each class in the model space once, sorted, so a comparison depends neither on how many
// entities there are nor on their order. Twelve faces and one polyface mesh give OdDbFace,
// OdDbPolyFaceMesh.
QStringList classi(OdDbDatabase* db)
{
    QStringList out;
    for (OdDbEntity* e : di<OdDbEntity>(db))
        out << e->isA()->name();
    out.removeDuplicates();
    out.sort();
    return out;
}

// Collects the texts sent to the message hook for its lifetime and shows nothing, since the
// earlier hook isn't called. The destructor puts that hook back, so several of these must end in
// the reverse order of their making. The hook holds this, which is why the object has to stay
// where it was made.
class Messages
{
public:
    Messages()
    {
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) { texts << m.text; });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;

private:
    MessageHook::Show m_old;
};

// Answers the export options for its lifetime, as a hook.
class Scelte
{
public:
    Scelte(int tipo, int versione, bool facce)
    {
        // The answers are captured by value because the constructor's arguments are gone when the
        // export asks. Returning true accepts them, as OK on the dialog would.
        m_old = impostaChiediScelteDxfDwg([this, tipo, versione, facce](bool tridimensionale, ScelteEsportaDxfDwg& s) {
            ++chiamate;
            // Keeps the flag the export passed: true when it was called with 1 as fourth argument,
            // false with 0.
            tre = tridimensionale;
            s.tipo = tipo;
            s.versione = versione;
            s.splitFace = facce;
            return true;
        });
    }
    ~Scelte() { impostaChiediScelteDxfDwg(m_old); }
    int chiamate = 0;
    bool tre = false;

private:
    ChiediScelteDxfDwg m_old;
};

// Answers the options dialog as a user does: the version, on the 3D page
// "Facce" or "Poligoni 3D", then OK; it remembers how the dialog looked.
class DialogoOpzioni
{
public:
    // The fields are filled in while the dialog is up and read by the test after it closed. A
    // stacked widget, format list or radio button not found leaves its field at the starting
    // value, such as -1 for the page, so the test's comparison fails instead of the lambda
    // crashing.
    DialogoOpzioni(int versione, bool facce)
        : m_watch(DialogExportDxfDwg::staticMetaObject, [this, versione, facce](QDialog* d) {
            auto* pagine = d->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
            pagina = pagine ? pagine->currentIndex() : -1;
            auto* tipo = d->findChild<QComboBox*>(QStringLiteral("comboBox_Tipo"));
            auto* formati = tipo ? qobject_cast<QStandardItemModel*>(tipo->model()) : nullptr;
            for (int i = 0; formati && i < formati->rowCount(); ++i) {
                if (!formati->item(i)->isEnabled())
                    spenti << formati->item(i)->text();
            }
            auto* lista = d->findChild<QComboBox*>(QStringLiteral("comboBox_Versione"));
            if (lista)
                lista->setCurrentIndex(versione);
            auto* scelta = d->findChild<QRadioButton*>(facce ? QStringLiteral("radioButton_splitFace")
                                                             : QStringLiteral("radioButton_poligoni3d"));
            // A button on a page that isn't showing counts as hidden and isn't clicked, so
            // testoScelta stays empty and the wrong page is noticed.
            if (scelta && scelta->isVisible()) {
                testoScelta = scelta->text();
                scelta->click();
                scelta->setFocus();
                sceltaFatta = scelta->isChecked();
            }
            auto* box = d->findChild<QDialogButtonBox*>();
            // Without an OK button the dialog is rejected, because the export call would otherwise
            // go on waiting for it; the failure noted first tells the test why.
            if (!box || !box->button(QDialogButtonBox::Ok)) {
                m_watch.fail(QStringLiteral("no OK"));
                d->reject();
                return;
            }
            QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        })
    {
    }
    int shown() const { return m_watch.shown(); }
    QStringList failures() const { return m_watch.failures(); }
    int pagina = -1;
    QStringList spenti;
    QString testoScelta;
    bool sceltaFatta = false;

private:
    // As the last member it is made after the fields its lambda writes and destroyed before them.
    ModalWatch m_watch;
};

// Where the progress boxes came up.
class ScatoleAvanzamento : public QObject
{
public:
    // Installed on the application, the filter sees events on their way to any widget, so boxes
    // made deep inside the export are caught without a pointer to them.
    ScatoleAvanzamento() { qApp->installEventFilter(this); }
    ~ScatoleAvanzamento() override { qApp->removeEventFilter(this); }
    QList<QWidget*> genitori;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<DialogReadWriteDxfDwg*>(watched)) {
                // The parent is noted at the Show event, since the box itself may be gone by the
                // time the export returns.
                genitori << box->parentWidget();
            }
        }
        return false;
    }
};

bool vicino(const OdGePoint3d& a, const OdGePoint3d& b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
}

QString testo(const OdGePoint3d& p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.z);
}
} // namespace

// Exports drawings and reads the files back with the CAD kit and with ezdxf. init() and cleanup()
// run around each test function and each data row, giving it the fixture's floor and window and
// putting back the unit and the 3D flag. Three of the tests call EsportaDxfDwg() directly and
// answer the options through the Scelte hook; finestraVera makes a window of its own, draws with
// the pointer and answers the real dialog. The guards that answer or collect must exist before the
// export starts, since it runs to its end within the call.
class TestEsportaModello3D : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entrata_data();
    void entrata();
    void formatoNonScrivibile();
    void foglioDiStampa();
    void finestraVera();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
    double m_fattore = 1;
    bool m_soloAttivo = false;
    QTemporaryDir m_dir;
};

// The unit and the 3D flag are kept before a test changes them. The save path is cleared so that
// the folder entrata expects to find there can only have come from its own export.
void TestEsportaModello3D::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    m_fattore = m_w->FormatLunghezza()->fattoreConversione();
    m_soloAttivo = m_w->gPOF.visSoloPnAtt3D;
    m_w->setListdefaultPath(pathDxfDwgSave, QString());
}

// Puts the settings back through m_w before end() closes the fixture's turn; the other order would
// reach for the window after the fixture is done with it.
void TestEsportaModello3D::cleanup()
{
    m_w->FormatLunghezza()->setFattoreConversione(m_fattore);
    m_w->gPOF.visSoloPnAtt3D = m_soloAttivo;
    m_fixture.end();
}

void TestEsportaModello3D::entrata_data()
{
    QTest::addColumn<bool>("facce");
    QTest::addColumn<QString>("classe");
    QTest::newRow("Facce") << true << QStringLiteral("OdDbFace");
    QTest::newRow("Poligoni 3D") << false << QStringLiteral("OdDb3dPolyline");
}

void TestEsportaModello3D::entrata()
{
    QFETCH(bool, facce);
    QFETCH(QString, classe);
    m_w->gPOF.visSoloPnAtt3D = true;
    m_floor->setNomeLuc(QStringLiteral("Piano terra"));
    m_floor->setQuotaLuc(300);
    CTipoRetRec* box = addTestRectangle(m_floor, m_w, QRectF(0, 0, 100, 60));
    box->setTipo3D(prisma);
    box->setQuota(20);
    box->setAltezza(80);
    // The factor brings the model's 320 and 400 to the 3.2 and 4.0 looked for in the file;
    // cleanup() undoes it.
    m_w->FormatLunghezza()->setFattoreConversione(0.01);
    m_w->m_list_currentSelection.append(m_floor);
    const QString path = m_dir.filePath(QStringLiteral("modello_%1.dxf").arg(facce ? "facce" : "poligoni"));
    // Type 1 is DXF and version 8 reads back as vAC32; type 0, used in formatoNonScrivibile, is
    // DWG.
    Scelte scelte(1, 8, facce);
    FileDialogAnswer file(path);
    Messages messages;

    // No list of places and 1 as fourth argument make this the model export; foglioDiStampa passes
    // a list and 0 for the plan.
    EsportaDxfDwg(m_w, nullptr, m_w, 1, nullptr);

    QCOMPARE(messages.texts, QStringList());
    QVERIFY(file.failures().isEmpty());
    QCOMPARE(scelte.chiamate, 1);
    QVERIFY(scelte.tre);
    QCOMPARE(file.title, QStringLiteral("Salva documento DXF"));
    QCOMPARE(file.filters, QStringList{QStringLiteral("Salva documento DXF (*.dxf)")});
    QCOMPARE(m_w->listdefaultPath(pathDxfDwgSave), m_dir.path());
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
    QVERIFY(databaseEsportato(m_w));

    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    QVERIFY(letto);
    QCOMPARE(letto->originalFileVersion(), OdDb::vAC32);
    QCOMPARE(classi(letto.get()), QStringList{classe});
    // The limits start out crossed, so a file that gave no points would fail the height check.
    double basso = 1e99, alto = -1e99;
    for (OdDbEntity* e : di<OdDbEntity>(letto.get())) {
        // The layer takes the floor's name with the space turned into an underscore.
        QCOMPARE(e->layer().toQString(), QStringLiteral("Piano_terra"));
        QVector<OdGePoint3d> punti;
        if (auto* f = OdDbFace::cast(e)) {
            for (int i = 0; i < 4; ++i) {
                OdGePoint3d p;
                f->getVertexAt(i, p);
                punti << p;
            }
        } else if (auto* p = OdDb3dPolyline::cast(e)) {
            QVERIFY(p->isClosed());
            for (const OdDbObjectId& id : p->vertexIterator())
                punti << OdDbVertex::cast(id.openObject())->position();
        }
        for (const OdGePoint3d& p : punti) {
            basso = std::min(basso, p.z);
            alto = std::max(alto, p.z);
        }
    }
    // The box from 20 to 100 above the floor's 300, in metres.
    QVERIFY2(std::abs(basso - 3.2) < 1e-9 && std::abs(alto - 4.0) < 1e-9,
             qPrintable(QStringLiteral("%1 %2").arg(basso).arg(alto)));

    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject f = lettura.files.at(0).toObject();
    QCOMPARE(f.value(QStringLiteral("errors")).toInt(), 0);
    QCOMPARE(f.value(QStringLiteral("comments")).toArray(), QJsonArray{QStringLiteral("File was created by Velto.Cad")});
}

// The refusal falls between the two questions: the hook has been called, as scelte.tre shows, but
// the file dialog hasn't come up. Exactly one message is allowed.
void TestEsportaModello3D::formatoNonScrivibile()
{
    // DWG stays out in 3D as in plan: told, and no file asked for.
    Scelte scelte(0, 8, true);
    FileDialogAnswer file(m_dir.filePath(QStringLiteral("no.dwg")));
    Messages messages;
    EsportaDxfDwg(m_w, nullptr, m_w, 1, nullptr);
    QVERIFY(scelte.tre);
    QVERIFY(!file.seen());
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("no.dwg"))));
}

void TestEsportaModello3D::foglioDiStampa()
{
    // The print sheet's window calls the entry with its floors and itself.
    CTipoLucRec* secondo = m_fixture.addFloor();
    m_floor->setNomeLuc(QStringLiteral("Pianta A"));
    secondo->setNomeLuc(QStringLiteral("Pianta B"));
    new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    new CTipoSegRec(QLineF(0, 0, 100, 0), secondo, m_w);
    // Each entry has the floor's index in mainHdl, its place on the sheet and its scale. For
    // Pianta A the line from 0 to 100 becomes (0 + 1000) × 0.5 = 500 to (100 + 1000) × 0.5 = 550
    // at y = −500 × 0.5 = −250; for Pianta B it runs from 6000 to 6200 at y = −400.
    const QVector<layoutLayer> posti{{int(m_w->mainHdl.indexOf(m_floor)), QPointF(1000, 500), 0.5},
                                     {int(m_w->mainHdl.indexOf(secondo)), QPointF(3000, 200), 2}};
    QMainWindow foglio;
    foglio.show();
    const QString path = m_dir.filePath(QStringLiteral("foglio.dxf"));
    // The options asked as the window's commands ask them.
    Scelte scelte(1, 8, true);
    FileDialogAnswer file(path);
    ScatoleAvanzamento scatole;
    Messages messages;

    EsportaDxfDwg(m_w, &posti, &foglio, 0, nullptr);

    QCOMPARE(messages.texts, QStringList());
    QVERIFY(file.failures().isEmpty());
    QCOMPARE(scelte.chiamate, 1);
    QVERIFY(!scelte.tre);
    // Equal lists mean one progress box and no more, with the sheet's window as its parent and not
    // the main window.
    QCOMPARE(scatole.genitori, QList<QWidget*>{&foglio});

    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    QVERIFY(letto);
    const QList<OdDbLine*> linee = di<OdDbLine>(letto.get());
    QCOMPARE(linee.size(), 2);
    QCOMPARE(linee[0]->layer().toQString(), QStringLiteral("Pianta_A"));
    QCOMPARE(linee[1]->layer().toQString(), QStringLiteral("Pianta_B"));
    // (x + place x) × scale, (−place y − y) × scale.
    QVERIFY2(vicino(linee[0]->startPoint(), OdGePoint3d(500, -250, 0)), qPrintable(testo(linee[0]->startPoint())));
    QVERIFY2(vicino(linee[0]->endPoint(), OdGePoint3d(550, -250, 0)), qPrintable(testo(linee[0]->endPoint())));
    QVERIFY2(vicino(linee[1]->startPoint(), OdGePoint3d(6000, -400, 0)), qPrintable(testo(linee[1]->startPoint())));
    QVERIFY2(vicino(linee[1]->endPoint(), OdGePoint3d(6200, -400, 0)), qPrintable(testo(linee[1]->endPoint())));
    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    QCOMPARE(lettura.files.at(0).toObject().value(QStringLiteral("errors")).toInt(), 0);
    // The user's unit is the window's again.
    QCOMPARE(m_w->FormatLunghezza()->fattoreConversione(), m_fattore);
}

void TestEsportaModello3D::finestraVera()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addPointerTestFloor(&w);
    quietDrawingWindow(w);
    w.gPOF.visSoloPnAtt3D = true;
    w.view()->centerOn(450, 320);
    // The drawing's clicks lie between x 240 and 640 and y 60 and 560. Both outer corners must be
    // in the viewport, or a pointer event could miss it and the drawing would lack an element.
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->mapFromScene(QPointF(230, 40))));
    QVERIFY(w.view()->viewport()->rect().contains(w.view()->mapFromScene(QPointF(650, 600))));
    floor->setNomeLuc(QStringLiteral("Piano terra"));
    w.m_insert2Click = false;
    Scene* s = w.scene();

    // A wall with a window.
    clickToolButton(&w, QStringLiteral("toolButton_Muri"));
    QCOMPARE(s->sceneMode, kDrawWall);
    viewDragPath(&w, {QPointF(240, 60), QPointF(340, 60), QPointF(490, 60), QPointF(640, 60)});
    QCOMPARE(liveChildrenOf<CTipoMurRec>(floor).size(), 1);
    CTipoMurRec* wall = liveChildrenOf<CTipoMurRec>(floor).first();
    w.gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    w.defaultOpening()->setPortaSI(false);
    clickToolButton(&w, QStringLiteral("toolButton_Aperture"));
    s->setMode(kDrawOpening);
    viewClickAt(&w, QPointF(440, 60));
    QCOMPARE(wall->getListOpening().size(), 1);

    // A stair.
    clickToolButton(&w, QStringLiteral("toolButton_Scale"));
    QCOMPARE(s->sceneMode, kDrawStair);
    viewDragPath(&w, {QPointF(240, 150), QPointF(340, 180), QPointF(450, 210)});
    QCOMPARE(liveChildrenOf<CTipoScalaRec>(floor).size(), 1);

    // A slab, clicked corner by corner with the polygons' 3D kind a slab.
    const tipoSolido tipoPoligoni = w.defaultPolygon()->tipo3D();
    // The kind is changed on the shared default and put back right after the slab is closed. The
    // check on tipo3D() comes later, so the slab must have kept its own kind.
    w.defaultPolygon()->setTipo3D(solaio);
    clickToolButton(&w, QStringLiteral("toolButton_Poligoni"));
    s->setMode(kDrawSlab);
    viewClickAt(&w, QPointF(240, 320));
    viewClickAt(&w, QPointF(360, 320));
    viewDoubleClickAt(&w, QPointF(360, 420));
    w.defaultPolygon()->setTipo3D(tipoPoligoni);
    QList<CTipoSolSpezRec*> solai = liveChildrenOf<CTipoSolSpezRec>(floor);
    QCOMPARE(solai.size(), 1);
    QVERIFY(solai.first()->tipo3D() != dueDim);

    // A box and a cylinder, from the menu's solids.
    QVERIFY(scegliSolido(&w, w.ui->actionParallelepipedo, QStringLiteral("toolButton_Rettangolo")));
    viewDragPath(&w, {QPointF(480, 300), QPointF(520, 330), QPointF(560, 360)});
    QCOMPARE(liveChildrenOf<CTipoRetRec>(floor).size(), 1);
    QCOMPARE(liveChildrenOf<CTipoRetRec>(floor).first()->tipoSolidoRet(), prisma);
    QVERIFY(scegliSolido(&w, w.ui->actionCilindro, QStringLiteral("toolButton_Cerchi")));
    viewDragPath(&w, {QPointF(560, 450), QPointF(580, 450), QPointF(600, 450)});
    QCOMPARE(liveChildrenOf<CTipoEllisseRec>(floor).size(), 1);
    QCOMPARE(liveChildrenOf<CTipoEllisseRec>(floor).first()->tipoSolidoCorrente(), cilindro);

    // A grid mesh and a triangle mesh, four corners each.
    w.defaultMesh()->m_tipoMesh = kGridMesh;
    clickToolButton(&w, QStringLiteral("toolButton_Mesh"));
    QCOMPARE(s->sceneMode, kDrawMesh);
    for (const QPointF& p : {QPointF(250, 480), QPointF(350, 480), QPointF(350, 560), QPointF(250, 560)})
        viewClickAt(&w, p);
    w.defaultMesh()->m_tipoMesh = kTriMesh;
    clickToolButton(&w, QStringLiteral("toolButton_Mesh"));
    for (const QPointF& p : {QPointF(400, 480), QPointF(480, 480), QPointF(480, 560), QPointF(400, 560)})
        viewClickAt(&w, p);
    w.defaultMesh()->m_tipoMesh = kGridMesh;
    const QList<CTipoMeshRec*> mesh = liveChildrenOf<CTipoMeshRec>(floor);
    QCOMPARE(mesh.size(), 2);
    // The first mesh drawn comes first in the list. The casts are needed because QCOMPARE wants
    // both sides of the same type.
    QCOMPARE(mesh[0]->m_tipoMesh, short(kGridMesh));
    QCOMPARE(mesh[1]->m_tipoMesh, short(kTriMesh));
    QVERIFY(!mesh[1]->triMesh.isEmpty());

    QWidget* viewport = w.view()->viewport();
    // The choice made in the dialog with the version that must come out: versione is the row of
    // the version list, kit what the reader reports.
    struct Caso
    {
        bool facce;
        int versione;
        OdDb::DwgVersion kit;
    };
    const Caso casi[] = {{true, 0, OdDb::vAC09}, {true, 8, OdDb::vAC32}, {false, 0, OdDb::vAC09},
                         {false, 8, OdDb::vAC32}};
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const Caso& c : casi) {
        const QString nome = QStringLiteral("%1_%2").arg(c.facce ? "facce" : "poligoni").arg(c.versione);
        settlePaint();
        const QImage prima = shownPixels(viewport);
        const QString path = dir.filePath(nome + QStringLiteral(".dxf"));
        DialogoOpzioni opzioni(c.versione, c.facce);
        FileDialogAnswer file(path);
        Messages messages;
        clickInMenu(w.ui->actionModello_3D);
        QCOMPARE(messages.texts, QStringList());
        QVERIFY(opzioni.failures().isEmpty());
        QVERIFY(file.failures().isEmpty());
        QCOMPARE(opzioni.shown(), 1);
        QCOMPARE(opzioni.pagina, 1);
        QCOMPARE(opzioni.testoScelta, c.facce ? QStringLiteral("Facce") : QStringLiteral("Poligoni 3D"));
        QVERIFY(opzioni.sceltaFatta);
        // The dialog greys out the same DWG that the entry itself refuses when the options come
        // from elsewhere, as in formatoNonScrivibile.
        QCOMPARE(opzioni.spenti, (QStringList{QStringLiteral("Dwg"), QStringLiteral("Dwf")}));
        QVERIFY(file.seen());

        OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
        QVERIFY(letto);
        QCOMPARE(letto->originalFileVersion(), c.kit);
        // The meshes stay meshes whichever choice is made; only the other elements turn into faces
        // or polylines. The names stand in the order classi() sorts them, where "3" comes before
        // "P" and "F" before "g".
        const QStringList attese = c.facce ? QStringList{"OdDbFace", "OdDbPolyFaceMesh", "OdDbPolygonMesh"}
                                           : QStringList{"OdDb3dPolyline", "OdDbPolyFaceMesh", "OdDbPolygonMesh"};
        QCOMPARE(classi(letto.get()), attese);
        for (OdDbFace* f : di<OdDbFace>(letto.get())) {
            OdGePoint3d a, b;
            // A triangle is held as a face whose vertices 2 and 3 coincide, so comparing the two
            // tells which kind it is. In the polyline cases di() gives an empty list and nothing
            // is checked.
            f->getVertexAt(2, a);
            f->getVertexAt(3, b);
            // A triangle hides its closing edge; a quadrilateral shows all four.
            QCOMPARE(f->isEdgeVisibleAt(3), !vicino(a, b));
        }

        const EzdxfLettura lettura = leggiConEzdxf({path});
        QVERIFY2(lettura.ok, qPrintable(lettura.errore));
        const QJsonObject j = lettura.files.at(0).toObject();
        QVERIFY2(j.value(QStringLiteral("errors")).toInt() == 0,
                 qPrintable(j.value(QStringLiteral("messages")).toVariant().toStringList().join(QLatin1Char('\n'))));
        for (const QJsonValue& v : j.value(QStringLiteral("entities")).toArray())
            QCOMPARE(v.toObject().value(QStringLiteral("layer")).toString(), QStringLiteral("Piano_terra"));

        // The plan shown stays as it was.
        settlePaint();
        QCOMPARE(differingPixels(prima, shownPixels(viewport)), 0);
        const QString diverso = screenMismatch(viewport, nome, QStringLiteral("dopo l'esportazione"));
        QVERIFY2(diverso.isEmpty(), qPrintable(diverso));
    }
    // Done by hand because this floor and window aren't the fixture's, so cleanup() doesn't touch
    // them.
    w.gPOF.visSoloPnAtt3D = false;
    removePointerTestFloor(&w, floor);
}

VELTOCAD_TEST_MAIN(TestEsportaModello3D)
#include "tst_esportamodello3d.moc"
