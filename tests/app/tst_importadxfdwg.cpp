// The DXF import in the window: the options dialog and what its answers
// do, the drawing shown selected with its page, a kit error half way, the
// DWG and DWF files this version does not read, hatches and dimensions with
// their fills saved and read back, and imported drawings taken
// apart by "Separa oggetto" and by the buttons of their page, as the plan
// view then shows them.
#include <QtTest>

#include <array>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>

#include "app/importadxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "Dialog/dialogdxfdwgoptions.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "Dialog/dialoginterpretadwg.h"
#include "Dialog/dialogscegliseparadwg.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/dumpers.h"
#include "dxfblocchi.h"
#include "dxfcampioni.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/mypuntographicitem.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/dxfgraphicsitem.h"
#include "documentload.h"
#include "filedialoganswer.h"
#include "io/cserialize.h"
#include "lineaprova.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/disegnoriempimenti.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include "puntivicini.h"

namespace {

// Messages and questions of the code below the window, kept for the test.
class Messaggi
{
public:
    // Both setters hand back the hook they replace, and the destructor puts the two back, so a
    // test that leaves early through a failed check still restores them. The hooks capture this:
    // the object must stay where it was made, and nested ones must end in reverse order. In
    // split() such an object lives only inside the button branch.
    explicit Messaggi(bool answer = true)
    {
        m_show = MessageHook::setShow([this](const MessageHook::Message& m) { testi.append(m.text); });
        m_ask = MessageHook::setAsk([this, answer](const MessageHook::Message& m) {
            // Every question gets the same answer, fixed at construction. Texts are kept in the
            // order they were asked, so a test can compare the whole list and also prove that
            // nothing was asked.
            domande.append(m.text);
            return answer;
        });
    }
    ~Messaggi()
    {
        MessageHook::setShow(m_show);
        MessageHook::setAsk(m_ask);
    }
    QStringList testi;
    QStringList domande;

private:
    MessageHook::Show m_show;
    MessageHook::Ask m_ask;
};

// The starting values are the opposite of what importShowsTheDrawingSelected() expects: fills and
// images true, inside the sheet false, and a layout index of -2, which not even an empty combo box
// gives (that is -1). If the dialog's callback did not fill the struct, the comparisons would fail
// instead of passing on defaults.
struct VistoNelleOpzioni
{
    QString titolo, tipo, versione, totale;
    QStringList layer, layout;
    int layoutScelto = -2;
    bool riempimenti = true, immagini = true, dentro = false;
};

// Name and state are set while the record is still held here. The move then gives the record to
// the table, so afterwards it is reached only through the returned id.
OdDbObjectId aggiungiLayer(OdDbDatabase* db, const char* name, bool off)
{
    auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().openObject());
    auto layer = OdDbLayerTableRecord::createObject();
    layer->setName(OdString(name));
    layer->setIsOff(off);
    return layers->add(std::move(layer));
}

// The line is put on its layer by name, and both users of this function add the layer to the
// database first. Both ends lie at height 0 in model space.
void aggiungiLinea(OdDbDatabase* db, const char* layer, QLineF l)
{
    auto* block = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    auto line = OdDbLine::createObject();
    line->setStartPoint(OdGePoint3d(l.x1(), l.y1(), 0));
    line->setEndPoint(OdGePoint3d(l.x2(), l.y2(), 0));
    line->setLayer(OdString(layer));
    block->appendOdDbEntity(std::move(line));
}

// Mapping a rectangle to the scene gives a polygon of its turned corners, not an upright box. A
// change of rotation therefore moves the points, where two upright boxes could still be equal.
QPolygonF inScena(const QGraphicsItem* item)
{
    return item->mapToScene(item->boundingRect());
}

using Gruppi = DxfCampioni::Gruppi;

// One of each converted kind on the layer, its handles from handle on,
// shifted along x by dx drawing units.
void ogniTipo(Gruppi& g, const QByteArray& layer, double dx, int& handle)
{
    // QByteArray::number writes six significant digits by default. That is enough for the values
    // here, up to 500 + 700 = 1200, but a longer coordinate would be rounded in the file.
    const auto x = [dx](double v) { return QByteArray::number(v + dx); };
    // Takes the next handle for each record, written as upper-case hexadecimal, also for vertices
    // and the SEQEND records. One call of ogniTipo() uses 18 handles, so a first call from 0x100
    // ends at 0x111 and the second goes on from 0x112. The caller's counter is changed by
    // reference for that reason: two records must not share a handle.
    const auto entita = [&](const char* kind, const Gruppi& groups) {
        g.push_back({0, kind});
        g.push_back({5, QByteArray::number(handle++, 16).toUpper()});
        g.push_back({8, layer});
        g.insert(g.end(), groups.begin(), groups.end());
    };
    entita("LINE", {{10, x(0)}, {20, "0"}, {11, x(300)}, {21, "100"}});
    // The arc runs counterclockwise from 350 to 100 degrees and so passes through zero: it spans
    // 110 degrees. A converter that only subtracted the start from the end would get -250.
    entita("ARC", {{10, x(100)}, {20, "300"}, {40, "80"}, {50, "350"}, {51, "100"}});
    entita("CIRCLE", {{10, x(300)}, {20, "300"}, {40, "60"}});
    // Groups 11 and 21 are the end of the major axis relative to the centre, so they are not
    // shifted by dx. With the ratio 0.5 the half axes are 90 and 45, and the parameters from 0 to
    // two pi make it a whole ellipse.
    entita("ELLIPSE", {{10, x(100)}, {20, "600"}, {11, "90"}, {21, "0"}, {40, "0.5"}, {41, "0"}, {42, "6.283185307179586"}});
    // The bulge on the first vertex is the tangent of a quarter of the arc's angle: 0.41421 =
    // tan(22.5), so the first side is a quarter circle of 90 degrees. The second side is straight
    // and flag 0 leaves the polyline open.
    entita("LWPOLYLINE", {{90, "3"}, {70, "0"}, {10, x(0)}, {20, "800"}, {42, "0.4142135623730951"}, {10, x(200)},
                          {20, "800"}, {10, x(200)}, {20, "900"}});
    // The old form of a polyline is a header, its vertices as records of their own, then SEQEND.
    // Flag 1 closes this one, so its three vertices make a triangle.
    entita("POLYLINE", {{66, "1"}, {70, "1"}});
    for (const auto& v : {std::make_pair(250.0, 800.0), std::make_pair(350.0, 800.0), std::make_pair(350.0, 900.0)})
        entita("VERTEX", {{10, x(v.first)}, {20, QByteArray::number(v.second)}, {70, "0"}});
    entita("SEQEND", {});
    // Flag 8 makes this a 3D polyline and 32 marks its vertices as such. The points zigzag through
    // y 100, 180, 100 while the height rises 0, 1, 2, so it is not flat.
    entita("POLYLINE", {{66, "1"}, {70, "8"}});
    for (int i = 0; i < 3; ++i)
        entita("VERTEX", {{10, x(400 + 50 * i)}, {20, QByteArray::number(100 + 80 * (i % 2))}, {30, QByteArray::number(i)}, {70, "32"}});
    entita("SEQEND", {});
    // A cubic spline of four control points needs 4 + 3 + 1 = 8 knots. Four zeros followed by four
    // ones make it a single Bezier piece that starts on the first control point and ends on the
    // last.
    entita("SPLINE", {{70, "8"}, {71, "3"}, {72, "8"}, {73, "4"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"},
                      {40, "1"}, {40, "1"}, {40, "1"}, {10, x(400)}, {20, "400"}, {10, x(400)}, {20, "500"},
                      {10, x(500)}, {20, "500"}, {10, x(500)}, {20, "400"}});
    entita("TEXT", {{10, x(0)}, {20, "1000"}, {40, "25"}, {1, "%%c 12"}, {50, "30"}});
    // The \P breaks the paragraph, and the braces limit the double height and the colour 1 to the
    // second word. The two words differ in format as well as in line, which is why the test
    // expects two texts from this one entity.
    entita("MTEXT", {{10, x(300)}, {20, "1000"}, {40, "20"}, {71, "1"}, {1, "Uno\\P{\\H2x;\\C1;Due}"}});
}

// Wraps the records in the smallest file the tests need: a header with the version and the
// entities section. There is no table section, so the layers exist only through the names the
// entities carry in group 8.
QByteArray disegnoDi(const Gruppi& entities)
{
    Gruppi g = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"}};
    g.insert(g.end(), entities.begin(), entities.end());
    g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return DxfCampioni::ascii(g);
}

// The elements of each kind on a layer sheet, as "segments arcs circles
// polygons texts".
QString tipiSul(const CTipoLucRec* sheet)
{
    int seg = 0, arc = 0, circ = 0, poly = 0, text = 0;
    // Only direct children are counted, so elements inside an object on the sheet do not show. The
    // cast compares the item's type number, and a kind outside the five adds to no count: a
    // matching string says nothing about other kinds on the sheet.
    for (QGraphicsItem* c : sheet->childItems()) {
        seg += qgraphicsitem_cast<CTipoSegRec*>(c) ? 1 : 0;
        arc += qgraphicsitem_cast<CTipoArcoRec*>(c) ? 1 : 0;
        circ += qgraphicsitem_cast<CTipoEllisseRec*>(c) ? 1 : 0;
        poly += qgraphicsitem_cast<CTipoSolSpezRec*>(c) ? 1 : 0;
        text += qgraphicsitem_cast<CTipoTxtRec*>(c) ? 1 : 0;
    }
    return QStringLiteral("%1 %2 %3 %4 %5").arg(seg).arg(arc).arg(circ).arg(poly).arg(text);
}

} // namespace

// One main window serves all the tests. Qt Test runs initTestCase() once, then init() and
// cleanup() around every test and every row of its data, also when the test fails. Each row
// therefore gets a new floor, while the window's own state (view scale, fill library, options)
// carries over. A test that changes such state must put it back or measure from the value it
// found.
class TestImportaDxfDwg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void layoutsByTabOrder();
    void unitFromTheLengthUnit_data();
    void unitFromTheLengthUnit();
    void unitFactors_data();
    void unitFactors();
    void otherDialogsAtStart();
    void importShowsTheDrawingSelected();
    void cancelConvertsNothing();
    void closingTheBoxStopsTheImport();
    void kitErrorHalfWayLeavesTheWindowPainting();
    void dwgAndDwfAreNotRead_data();
    void dwgAndDwfAreNotRead();
    void split_data();
    void split();
    void everyKindOnTwoLayers();
    void kitWrittenVersions_data();
    void kitWrittenVersions();
    void kindsLeftOutAreNamed_data();
    void kindsLeftOutAreNamed();
    void kindsWithoutConverterAreNamed_data();
    void kindsWithoutConverterAreNamed();
    void droppedDrawingsAreImported_data();
    void droppedDrawingsAreImported();
    void nestedScaledBlockWithAttributes();
    void blockOfOneLineIsShown();
    void hatchesAndDimensions_data();
    void hatchesAndDimensions();
    void solidsMeshesImagesAndPoints();
    void missingImageIsChosenOverTheWindow();

private:
    // Writes the drawing: layers "Muri" and "Spento" (off), a line on each.
    QString scriviDisegno(const QString& name);
    // The bytes as the file name in the test's folder; empty when not written.
    QString scriviFile(const QString& name, const QByteArray& bytes);
    // Imports the file answering the options with OK (or Cancel).
    void importa(const QString& path, bool accept, VistoNelleOpzioni* seen = nullptr);
    // Imports as the menu's command does: the file chosen in the file
    // dialog, the options taken as they come (fills and images as told).
    void importaDalMenu(const QString& path, bool fills = false, bool images = false);
    // Builds by hand the drawing that split() takes apart, without any import. The new floor owns
    // it. Its visible layer is child 0 and its hidden layer child 1, an order split() relies on.
    DXFGraphicsItem* disegnoDaSeparare();

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // The folder lasts for the whole run, so files written by one test are still there for the
    // next. Names must differ between tests or be written anew before use.
    QTemporaryDir m_dir;
    ExHostAppServices m_services;
    // Registered by pointer in init() and taken out in cleanup(). As a member it outlives every
    // registration. It stands in for the drawing's own line converter, and the tests that want the
    // real one take it out first.
    LineaProva m_linea;
};

void TestImportaDxfDwg::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
    QVERIFY(m_dir.isValid());
}

void TestImportaDxfDwg::init()
{
    // Besides the floor, the line converter starts afresh: its record is emptied and lanciaAl goes
    // back to -1. Without that, the error set up by kitErrorHalfWayLeavesTheWindowPainting() would
    // stay on for the tests after it.
    m_floor = addPointerTestFloor(m_w);
    m_linea.visti.clear();
    m_linea.lanciaAl = -1;
    Dumpers::registra(OdDbLine::desc(), &m_linea);
}

void TestImportaDxfDwg::cleanup()
{
    // Tests that use the real line converter have already taken this one out, so here it may be
    // the second removal for the same class.
    Dumpers::togli(OdDbLine::desc());
    removePointerTestFloor(m_w, m_floor);
}

QString TestImportaDxfDwg::scriviDisegno(const QString& name)
{
    // The database comes with its defaults, which is why the options dialog later lists layer "0"
    // beside the two added here. One of the two lines lies on the layer that is off, so an import
    // can show whether switched-off layers are converted too.
    OdDbDatabasePtr db = m_services.createDatabase(true);
    aggiungiLayer(db.get(), "Muri", false);
    aggiungiLayer(db.get(), "Spento", true);
    aggiungiLinea(db.get(), "Muri", QLineF(0, 0, 400, 0));
    aggiungiLinea(db.get(), "Spento", QLineF(0, 0, 0, 200));
    const QString path = m_dir.filePath(name);
    OdWrFileBuf file{OdString(path)};
    db->writeFile(&file, OdDb::kDxf, OdDb::vAC27);
    return path;
}

QString TestImportaDxfDwg::scriviFile(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure just like a file that cannot be opened. Both give an empty
    // path, which callers check before importing. On success the file is closed when it goes out
    // of scope, before the caller reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestImportaDxfDwg::importa(const QString& path, bool accept, VistoNelleOpzioni* seen)
{
    // The options dialog is modal and runs inside the call to ImportaDxfDwg(), so the answer has
    // to be in place before that call. The callback reads the locals and parameters by reference,
    // which holds because the watch ends with this function.
    ModalWatch watch(DialogDxfDwgOptions::staticMetaObject, [&](QDialog* dialog) {
        auto* options = qobject_cast<DialogDxfDwgOptions*>(dialog);
        // Everything is read before the dialog is accepted or rejected, while it still shows what
        // the import put into it. Callers that do not care about the contents pass no struct and
        // only the answer is given.
        if (seen && options) {
            seen->titolo = options->windowTitle();
            seen->tipo = options->findChild<QLabel*>("type")->text();
            seen->versione = options->findChild<QLabel*>("version")->text();
            seen->totale = options->findChild<QLabel*>("label_num_layer")->text();
            QAbstractItemModel* model = options->listLayer()->model();
            for (int r = 0; model && r < model->rowCount(); ++r)
                seen->layer.append(model->index(r, 0).data().toString());
            auto* combo = options->findChild<QComboBox*>("comboBox_Layout");
            for (int i = 0; i < combo->count(); ++i)
                seen->layout.append(combo->itemText(i));
            seen->layoutScelto = combo->currentIndex();
            seen->riempimenti = options->getRiempimenti();
            seen->immagini = options->getImmagini();
            seen->dentro = options->getDentroFoglio();
        }
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    ImportaDxfDwg(m_w, path);
    // A failed QCOMPARE leaves only the function it stands in. If the dialog did not show exactly
    // once, the failure is recorded here but the calling test goes on to its next line.
    QCOMPARE(watch.shown(), 1);
}

void TestImportaDxfDwg::layoutsByTabOrder()
{
    OdDbDatabasePtr db = m_services.createDatabase(true);
    auto* dictionary = OdDbDictionary::cast(db->getLayoutDictionaryId().openObject());
    // The dictionary holds Model and Layout1; Layout1 moves to the third
    // tab and a layout added after it takes the second.
    OdDbLayout* layout1 = OdDbLayout::cast(dictionary->getAt(OdString("Layout1")).openObject());
    // Tab orders count from zero, so 2 is the third tab. The expected order Model, Tavola, Layout1
    // then differs from the order in which the layouts were added.
    layout1->setTabOrder(2);
    auto* tavola = db->addObject<OdDbLayout>();
    tavola->setLayoutName(OdString("Tavola"));
    tavola->setTabOrder(1);
    dictionary->setAt(OdString("Tavola"), tavola->objectId());

    DialogDxfDwgOptions options(m_w);
    QCOMPARE(options.windowTitle(), QStringLiteral("DXF-DWG"));
    // The list is given its size first, 3 here, because the loop below puts each layout at its tab
    // order and not in the order the dictionary yields them.
    options.allocateListLayout(dictionary->numEntries());
    for (const auto& entry : dictionary->entries()) {
        auto* layout = OdDbLayout::cast(entry.second.openObject());
        options.insertPaperSpace(layout->getTabOrder(), toQString(entry.first), layout);
    }
    options.setPaperSpaceIndex(0);
    auto* combo = options.findChild<QComboBox*>("comboBox_Layout");
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names.append(combo->itemText(i));
    QCOMPARE(names, QStringList({"Model", "Tavola", "Layout1"}));
    QCOMPARE(options.getCurrentPaperSpaceIndex(), 0);
    for (int i = 0; i < combo->count(); ++i) {
        // Walks every row to prove that names and layouts are kept in step: row 1 must give the
        // layout called Tavola, not merely show its name.
        combo->setCurrentIndex(i);
        QVERIFY(options.getCurrentLayout());
        QCOMPARE(toQString(options.getCurrentLayout()->getLayoutName()), names.at(i));
    }
    // A DWF drawing starts on the last.
    options.setPaperSpaceIndex(-1);
    QCOMPARE(toQString(options.getCurrentLayout()->getLayoutName()), QStringLiteral("Layout1"));
}

void TestImportaDxfDwg::unitFromTheLengthUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("entry");
    QTest::newRow("mm") << int(MyFormatter::kmillimetri) << 0;
    QTest::newRow("cm") << int(MyFormatter::kcentimetri) << 1;
    QTest::newRow("m") << int(MyFormatter::kmetri) << 2;
    QTest::newRow("km") << int(MyFormatter::kchilometri) << 2;
    QTest::newRow("inches") << int(MyFormatter::kpollici) << 3;
    QTest::newRow("feet") << int(MyFormatter::kpiedi) << 4;
    QTest::newRow("feet and fractions") << int(MyFormatter::kpiediFraz) << 5;
    QTest::newRow("user") << int(MyFormatter::KUMutente) << -1;
}

void TestImportaDxfDwg::unitFromTheLengthUnit()
{
    QFETCH(int, unit);
    QFETCH(int, entry);
    MyFormatter* format = m_w->FormatLunghezza();
    const MyFormatter::UnitOfMeasure before = format->unitaDiMisura();
    // The dialog picks its entry from the window's length unit while it is being built. The unit
    // is put back directly after construction and before any check, so a failed comparison cannot
    // leave the shared window in another unit.
    format->setUnitaDiMisura(MyFormatter::UnitOfMeasure(unit));
    DialogDxfDwgOptions options(m_w);
    format->setUnitaDiMisura(before);
    QCOMPARE(options.getIndexUM(), entry);
    QCOMPARE(options.findChild<QComboBox*>("comboBox_UM")->count(), 6);
}

void TestImportaDxfDwg::unitFactors_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<double>("lengthFactor");
    QTest::addColumn<double>("centimetres");
    QTest::newRow("mm") << 0 << 1.0 << 0.1;
    QTest::newRow("cm") << 1 << 1.0 << 1.0;
    QTest::newRow("m") << 2 << 1.0 << 100.0;
    QTest::newRow("inches") << 3 << 1.0 << 2.54;
    QTest::newRow("feet") << 4 << 1.0 << 30.48;
    // For entry 5 the result is the inverse of the length factor: 1 / 0.01 = 100 centimetres for
    // metres, and 1 / 10 = 0.1 for millimetres in the next row. The rows before it pass a factor
    // of 1 because their entry alone decides.
    QTest::newRow("user in metres") << 5 << 0.01 << 100.0;
    QTest::newRow("user in millimetres") << 5 << 10.0 << 0.1;
    // With no entry chosen the factor must be 1 whatever the length factor is, so this row passes
    // 0.01, which would give 100 if it were used.
    QTest::newRow("no entry") << -1 << 0.01 << 1.0;
}

void TestImportaDxfDwg::unitFactors()
{
    QFETCH(int, entry);
    QFETCH(double, lengthFactor);
    QFETCH(double, centimetres);
    QCOMPARE(DialogDxfDwgOptions::fattoreCentimetri(entry, lengthFactor), centimetres);
}

void TestImportaDxfDwg::otherDialogsAtStart()
{
    DialogDxfDwgOptions options(m_w);
    QCOMPARE(options.findChild<QLabel*>("type")->text(), QStringLiteral("tipo"));
    QCOMPARE(options.findChild<QLabel*>("version")->text(), QStringLiteral("TextLabel"));
    QCOMPARE(options.findChild<QLabel*>("label_num_layer")->text(), QStringLiteral("Layer:xx"));
    options.setTotLayer(7);
    QCOMPARE(options.findChild<QLabel*>("label_num_layer")->text(), QStringLiteral("Layer totali:7"));
    // The same three starting values come back in importShowsTheDrawingSelected(), read there from
    // the dialog that the import itself opens.
    QVERIFY(!options.getRiempimenti());
    QVERIFY(!options.getImmagini());
    QVERIFY(options.getDentroFoglio());

    DialogScegliSeparaDWG split(m_w);
    QCOMPARE(split.windowTitle(), QStringLiteral("Separa DWG-DXF"));
    QVERIFY(!split.okSeparazioneInPiani());
    split.findChild<QRadioButton*>("radioButton_pianidiversi")->setChecked(true);
    QVERIFY(split.okSeparazioneInPiani());

    DialogInterpretaDWG wait(m_w);
    QCOMPARE(wait.windowTitle(), QStringLiteral("Importazione DWG-DXF"));
    QCOMPARE(wait.findChild<QLabel*>("label")->text(), QStringLiteral("Sto importando il file"));
    QVERIFY(wait.progressBar());
}

void TestImportaDxfDwg::importShowsTheDrawingSelected()
{
    const QString path = scriviDisegno(QStringLiteral("pianta.dxf"));
    VistoNelleOpzioni seen;
    Messaggi messages;
    // The spy is set before the import because the click may come during it or later from the
    // event loop. The check further down accepts both, then makes sure there was exactly one.
    QSignalSpy selectTool(m_w->ui->toolButton_Freccia, &QAbstractButton::clicked);
    importa(path, true, &seen);
    QCOMPARE(messages.testi, QStringList());
    QCOMPARE(seen.tipo, QStringLiteral("DXF"));
    QCOMPARE(seen.versione, QStringLiteral("AC1027"));
    QCOMPARE(seen.layer, QStringList({"0", "Muri", "Spento"}));
    QCOMPARE(seen.totale, QStringLiteral("Layer totali:3"));
    QCOMPARE(seen.layout.value(0), QStringLiteral("Model"));
    QCOMPARE(seen.layoutScelto, 0);
    QVERIFY(!seen.riempimenti && !seen.immagini && seen.dentro);

    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    DXFGraphicsItem* drawing = drawings.first();
    QCOMPARE(drawing->getNomeLuc(), path);
    // The import counts both lines, the one on the switched-off layer included.
    QCOMPARE(m_w->m_counter, 2);
    QVERIFY(drawing->isSelected());
    QVERIFY(m_w->ui->toolButton_dxf->isChecked());
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kDWGDXFPanel);
    // A widget with updates disabled does not repaint, so an import that left them off would
    // freeze the picture. The tests that stop half way check the same thing.
    QVERIFY(m_w->updatesEnabled());
    // The select tool comes up once its button's press has been shown.
    QVERIFY(selectTool.count() == 1 || selectTool.wait(5000));
    QCOMPARE(selectTool.count(), 1);
    // Inside the sheet: the drawing's centre on the work area's.
    const QPointF centre = drawing->mapRectToScene(drawing->rect()).center();
    QVERIFY(QLineF(centre, m_w->gPOG.areaLavoro.center()).length() < 1e-6);
    // The box is gone from the kit's services: a later report finds none.
    QVERIFY(!MyServices::attuale().mainDialog());
    MyServices::attuale().setLimit(10);
    MyServices::attuale().start();
    MyServices::attuale().meterProgress();
    // No kit class keeps a converter.
    QVERIFY(!OdDbLine::desc()->getX(OdDbEntity_Dumper::desc()));
    QVERIFY(!OdDbEntity::desc()->getX(OdDbEntity_Dumper::desc()));
    // The pending paint must be done before the viewport is compared, or the check would read the
    // picture from before the import. screenMismatch() gives an empty string when there is nothing
    // to report.
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "import", "after the import"), QString());
}

void TestImportaDxfDwg::cancelConvertsNothing()
{
    const QString path = scriviDisegno(QStringLiteral("annullato.dxf"));
    Messaggi messages;
    // Cancel must stop the import before the first entity is converted: no call reaches the line
    // converter, and a cancelled import is not reported to the user as an error.
    importa(path, false);
    QVERIFY(m_floor->childItems().isEmpty());
    QCOMPARE(m_linea.visti.size(), size_t(0));
    QCOMPARE(messages.testi, QStringList());
    QVERIFY(!OdDbEntity::desc()->getX(OdDbEntity_Dumper::desc()));
}

namespace {
// The line converter of the tests that, at its first line, closes the
// progress box the import shows, as the user would.
class LineaCheChiude : public LineaProva
{
public:
    explicit LineaCheChiude(QWidget* window)
        : m_window(window)
    {
    }
    // The base class records the line before the box is closed, so the line that triggers the
    // closing is still in visti. Only a visible box is closed and counted, so with the expected
    // result of one, exactly one box was on screen.
    void dump(OdDbEntity* entity, int indent, CTipiElementi* parent) const override
    {
        LineaProva::dump(entity, indent, parent);
        for (DialogReadWriteDxfDwg* box : m_window->findChildren<DialogReadWriteDxfDwg*>()) {
            if (box->isVisible()) {
                box->close();
                ++chiusi;
            }
        }
    }
    // Mutable because dump() is const in the interface it overrides, yet has to count.
    mutable int chiusi = 0;

private:
    QWidget* m_window;
};
} // namespace

void TestImportaDxfDwg::closingTheBoxStopsTheImport()
{
    const QString path = scriviDisegno(QStringLiteral("chiuso.dxf"));
    LineaCheChiude lines(m_w);
    Dumpers::registra(OdDbLine::desc(), &lines);
    Messaggi messages;
    importa(path, true);
    // The shared converter goes back in before the first check. A failed check returns at once and
    // destroys the local converter, and the registry would then hold a pointer to an object that
    // is gone.
    Dumpers::registra(OdDbLine::desc(), &m_linea);
    // The first line seen, the second never: nothing of the drawing stays.
    QCOMPARE(lines.chiusi, 1);
    // The drawing has two lines. A count of 2 would mean that the import went on after its box was
    // closed.
    QCOMPARE(lines.visti.size(), size_t(1));
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QVERIFY(m_floor->childItems().isEmpty());
    QCOMPARE(messages.testi, QStringList());
    QVERIFY(m_w->updatesEnabled());
}

void TestImportaDxfDwg::kitErrorHalfWayLeavesTheWindowPainting()
{
    const QString path = scriviDisegno(QStringLiteral("rotto.dxf"));
    // The test line converter throws during this import. The kit's error text must then appear
    // once, behind the prefix, and the drawing begun must be removed whole, with nothing left on
    // the floor.
    m_linea.lanciaAl = 1;
    Messaggi messages;
    importa(path, true);
    QCOMPARE(messages.testi, QStringList({"Dxf/Dwg Error:entità rotta"}));
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QVERIFY(m_floor->childItems().isEmpty());
    QVERIFY(m_w->updatesEnabled());
    QVERIFY(!MyServices::attuale().mainDialog());
    QVERIFY(!OdDbEntity::desc()->getX(OdDbEntity_Dumper::desc()));
}

void TestImportaDxfDwg::dwgAndDwfAreNotRead_data()
{
    // The endings come in different cases to show that the refusal goes by the extension without
    // regard to case, and on both ways in: the drop on the window and the file dialog.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("dropped dwg") << "pianta.dwg" << true;
    QTest::newRow("dropped DWF") << "pianta.DWF" << true;
    QTest::newRow("chosen dwf") << "rilievo.dwf" << false;
    QTest::newRow("chosen Dwg") << "rilievo.Dwg" << false;
}

void TestImportaDxfDwg::dwgAndDwfAreNotRead()
{
    QFETCH(QString, name);
    QFETCH(bool, dropped);
    const QString path = m_dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("AC1032 binario");
    file.close();
    // A refused file must leave no trace: the folder remembered for the next import and the number
    // of floors are noted here and compared at the end.
    const QString folderBefore = m_w->listdefaultPath(pathDxfDwgOpen);
    const int floors = m_w->mainHdl.size();
    // The options dialog should not appear at all. The watch is there so that, if it did, it would
    // be rejected and counted, and the test would fail instead of waiting for an answer.
    ModalWatch options(DialogDxfDwgOptions::staticMetaObject, [](QDialog* d) { d->reject(); });
    Messaggi messages;
    if (dropped) {
        m_w->apriFileTrascinati({QUrl::fromLocalFile(path)}, QPointF(0, 0));
    } else {
        FileDialogAnswer answer(path);
        // An empty path makes the import ask for the file, which is how the menu reaches it. The
        // prepared answer then gives the path to that dialog.
        ImportaDxfDwg(m_w, QString());
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Apri documento DXF-DWG-DWF"));
    }
    const QString expected = QStringLiteral("\"%1\" non è stato letto: questa versione legge solo file DXF; "
                                            "salvalo come DXF e importa quello")
                                 .arg(name);
    QCOMPARE(messages.testi, QStringList({expected}));
    QCOMPARE(options.shown(), 0);
    QVERIFY(m_floor->childItems().isEmpty());
    QCOMPARE(m_w->mainHdl.size(), floors);
    QCOMPARE(m_w->listdefaultPath(pathDxfDwgOpen), folderBefore);
}

DXFGraphicsItem* TestImportaDxfDwg::disegnoDaSeparare()
{
    auto* drawing = new DXFGraphicsItem(m_floor);
    drawing->setMyDocument(m_w);
    drawing->setRect(QRectF(-120, -80, 240, 160));
    // Position, rotation and scale all act on where an element lies in the scene. An element moved
    // out of the drawing keeps its place only if all three are carried over, and dropping any one
    // of them shifts it.
    drawing->setPos(60, 40);
    // Turned and scaled as a user leaves it.
    drawing->setTransform(QTransform().rotate(30).scale(1.5, 1.5));
    drawing->setSelectableMovable();
    auto* shown = new CTipoLucRec(drawing);
    shown->setMyDocument(m_w);
    shown->setNomeLuc(QStringLiteral("Visibile"));
    new CTipoSegRec(QLineF(-100, -50, 100, -50), shown, m_w);
    new CTipoSegRec(QLineF(-100, 50, 60, 70), shown, m_w);
    auto* hidden = new CTipoLucRec(drawing);
    hidden->setMyDocument(m_w);
    hidden->setNomeLuc(QStringLiteral("Nascosto"));
    new CTipoSegRec(QLineF(-80, 0, 80, 0), hidden, m_w);
    hidden->setVisibile(false);
    return drawing;
}

void TestImportaDxfDwg::split_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<bool>("floors");
    QTest::newRow("Separa oggetto, current floor") << false << false;
    QTest::newRow("Separa oggetto, floors") << false << true;
    QTest::newRow("button, current floor") << true << false;
    QTest::newRow("button, floors") << true << true;
}

void TestImportaDxfDwg::split()
{
    QFETCH(bool, byButton);
    QFETCH(bool, floors);
    Ui::MainWindow* ui = m_w->ui;
    DXFGraphicsItem* drawing = disegnoDaSeparare();
    CTipoLucRec* shownLayer = qgraphicsitem_cast<CTipoLucRec*>(drawing->childItems().at(0));
    CTipoLucRec* hiddenLayer = qgraphicsitem_cast<CTipoLucRec*>(drawing->childItems().at(1));
    // The elements and their scene outlines are noted before the split. Later the same pointers
    // must be found under the new parent, which shows that elements are moved and not replaced by
    // copies.
    const QList<QGraphicsItem*> kept = shownLayer->childItems();
    QList<QPolygonF> places;
    for (QGraphicsItem* e : kept)
        places.append(inScena(e));
    // QPointer watches only QObjects, hence the cast across from the graphics item. It turns null
    // when the object is destroyed, so the test can ask whether the hidden element and the drawing
    // are gone without touching freed memory.
    QPointer<QObject> gone(dynamic_cast<QObject*>(hiddenLayer->childItems().first()));
    QPointer<QObject> drawingLeft(drawing);
    // The view of the active floor alone is switched on, in the flag and in its menu action. The
    // split onto floors has to turn both off, and the test could not see that if they started off.
    m_w->gPOG.visSoloPnAtt = true;
    ui->actionSolo_piano_attivo->setChecked(true);
    const int floorsBefore = m_w->mainHdl.size();
    const int stepsBefore = m_w->getUndoStack()->count();
    drawing->setSelected(true);
    // The drawing is selected before the page is filled, so the page is filled for a selected
    // drawing. The button branch then checks that its button is enabled before clicking it.
    m_w->riempiPannello(kDWGDXFPanel);
    ui->stackedWidget->setCurrentIndex(kDWGDXFPanel);
    settlePaint();

    if (byButton) {
        Messaggi answers(true);
        QPushButton* button = floors ? ui->pushButton_pianidiversi : ui->pushButton_pianoattuale;
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        // Only the move onto the current floor asks first: it cannot be undone.
        QCOMPARE(answers.domande.size(), floors ? 0 : 1);
    } else {
        // The dialog starts on the current floor, so only the other choice needs its radio button
        // set. The watch is placed before the action because the dialog runs inside trigger().
        ModalWatch ask(DialogScegliSeparaDWG::staticMetaObject, [floors](QDialog* d) {
            if (floors)
                d->findChild<QRadioButton*>("radioButton_pianidiversi")->setChecked(true);
            d->accept();
        });
        ui->actionSepara_oggetto->trigger();
        QCOMPARE(ask.shown(), 1);
    }
    settlePaint();
    // A sheet lets its elements go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Both pointers turn null only once the deferred deletions posted during the split have run,
    // so this check must come after the events sent above.
    QVERIFY(!drawingLeft);
    QVERIFY(!gone);
    // Taking a drawing apart onto the floor it is on cannot be undone, and
    // leaves no step in the history that would undo nothing.
    if (!floors)
        QCOMPARE(m_w->getUndoStack()->count(), stepsBefore);
    if (!byButton)
        QCOMPARE(m_w->getUndoStack()->count(), stepsBefore);
    QGraphicsItem* target = m_floor;
    if (floors) {
        // Two layers went in but only one floor comes out: the hidden layer gives none, and its
        // element was deleted. The new floor takes the name of the visible layer and has no
        // parent, like the other floors of the window.
        QCOMPARE(m_w->mainHdl.size(), floorsBefore + 1);
        auto* made = m_w->mainHdl.last();
        QCOMPARE(made->getNomeLuc(), QStringLiteral("Visibile"));
        QVERIFY(!made->parentItem());
        QVERIFY(!m_w->gPOG.visSoloPnAtt);
        QVERIFY(!ui->actionSolo_piano_attivo->isChecked());
        target = made;
    } else {
        QCOMPARE(m_w->mainHdl.size(), floorsBefore);
    }
    for (int i = 0; i < kept.size(); ++i) {
        QCOMPARE(kept.at(i)->parentItem(), target);
        // The outline may differ only within the tolerance of puntiVicini(), as turning and
        // scaling by 1.5 leaves rounding in the coordinates.
        QVERIFY2(puntiVicini(inScena(kept.at(i)), places.at(i)), qPrintable(QStringLiteral("element %1 moved").arg(i)));
    }
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "split", "after the split"), QString());
    if (floors) {
        CTipoLucRec* made = m_w->mainHdl.last();
        // cleanup() removes only the floor that init() made, so the floor made by the split has to
        // go here or it would stay for the later tests.
        removeTestFloor(m_w, made);
    }
    m_w->gPOG.visSoloPnAtt = false;
}

void TestImportaDxfDwg::importaDalMenu(const QString& path, bool fills, bool images)
{
    // Both boxes are set in every import, also when false, so the outcome does not depend on the
    // state the dialog opens with. The other options stay as the dialog offers them.
    ModalWatch watch(DialogDxfDwgOptions::staticMetaObject, [fills, images](QDialog* dialog) {
        dialog->findChild<QCheckBox*>("checkBox_riempimenti")->setChecked(fills);
        dialog->findChild<QCheckBox*>("checkBox_immagini")->setChecked(images);
        dialog->accept();
    });
    FileDialogAnswer answer(path);
    // Two dialogs open one after the other inside this call, first for the file and then for the
    // options. Both answers must be in place before it.
    ImportaDxfDwg(m_w, QString());
    QVERIFY(answer.seen());
    QCOMPARE(watch.shown(), 1);
}

void TestImportaDxfDwg::everyKindOnTwoLayers()
{
    // The drawing's own converters, the tests' line converter set aside.
    Dumpers::togli(OdDbLine::desc());
    Gruppi entities;
    int handle = 0x100;
    // The same handle counter runs through both calls. The shift of 700 sets the second group
    // beside the first, whose coordinates end at x 500.
    ogniTipo(entities, "Muri", 0, handle);
    ogniTipo(entities, "Arredi", 700, handle);
    const QString path = m_dir.filePath(QStringLiteral("ogni-tipo.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(disegnoDi(entities));
    file.close();
    Messaggi messages;
    importaDalMenu(path);
    QCOMPARE(messages.testi, QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    // A segment; an arc; a circle; the ellipse, two polylines, the 3D one
    // and the spline as polygons; the text and the two runs of the other.
    for (const char* layer : {"Muri", "Arredi"}) {
        CTipoLucRec* sheet = layerOf(drawings.first(), QLatin1String(layer));
        QVERIFY(sheet);
        QCOMPARE(tipiSul(sheet), QStringLiteral("1 1 1 5 3"));
    }
    // The counter goes by entities and not by elements made. Each layer holds ten entities but
    // eleven elements, because the multi-line text alone gives two.
    QCOMPARE(m_w->m_counter, 2 * 10);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "every-kind", "after the import"), QString());
    // The whole drawing in view, then a zoomed corner, each as painted anew.
    m_w->view()->scale(4, 4);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "every-kind-zoom", "zoomed in"), QString());
    // The view belongs to the shared window, so the zoom is undone for the tests that follow.
    m_w->view()->resetTransform();
}

void TestImportaDxfDwg::kitWrittenVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("closedPoints");
    // R12 holds the lightweight polyline as a 2D one, its first vertex again at its end.
    QTest::newRow("R12") << int(OdDb::vAC09) << 4;
    QTest::newRow("2000") << int(OdDb::vAC15) << 3;
    QTest::newRow("2018") << int(OdDb::vAC32) << 3;
}

void TestImportaDxfDwg::kitWrittenVersions()
{
    QFETCH(int, version);
    QFETCH(int, closedPoints);
    Dumpers::togli(OdDbLine::desc());
    OdDbDatabasePtr db = m_services.createDatabase(true);
    aggiungiLayer(db.get(), "Muri", false);
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    // Returns the id of the stored entity because the entity itself moves into the database. The
    // 3D polyline needs it: it is opened again through that id and receives its vertices once it
    // is in model space.
    const auto metti = [&](std::unique_ptr<OdDbEntity> e) {
        e->setLayer(OdString("Muri"));
        return model->appendOdDbEntity(std::move(e));
    };
    aggiungiLinea(db.get(), "Muri", QLineF(0, 0, 100, 50));
    auto arc = OdDbArc::createObject();
    arc->setCenter(OdGePoint3d(200, 0, 0));
    arc->setRadius(40);
    arc->setStartAngle(0);
    arc->setEndAngle(M_PI / 2);
    metti(std::move(arc));
    auto circle = OdDbCircle::createObject();
    circle->setCenter(OdGePoint3d(300, 0, 0));
    circle->setRadius(20);
    metti(std::move(circle));
    auto lw = OdDbPolyline::createObject();
    lw->addVertexAt(0, OdGePoint2d(0, 100));
    lw->addVertexAt(1, OdGePoint2d(100, 100));
    lw->addVertexAt(2, OdGePoint2d(100, 200));
    lw->setClosed(true);
    metti(std::move(lw));
    auto* poly3d = OdDb3dPolyline::cast(metti(OdDb3dPolyline::createObject()).openObject());
    for (int i = 0; i < 3; ++i) {
        auto v = OdDb3dPolylineVertex::createObject();
        // The points zigzag through y 100, 140, 100 while the heights climb 0, 10, 20. These
        // heights are what the check on the imported polygon expects.
        v->setPosition(OdGePoint3d(200 + 50 * i, 100 + 40 * (i % 2), i * 10));
        poly3d->appendVertex(std::move(v));
    }
    auto mtext = OdDbMText::createObject();
    mtext->setLocation(OdGePoint3d(0, 300, 0));
    mtext->setTextHeight(10);
    mtext->setContents(OdString("Uno\\PDue"));
    metti(std::move(mtext));
    const QString path = m_dir.filePath(QStringLiteral("kit-%1.dxf").arg(version));
    {
        // The inner block ends the output buffer before the import opens the same file, so nothing
        // written can still be held back.
        OdWrFileBuf out{OdString(path)};
        db->writeFile(&out, OdDb::kDxf, OdDb::DwgVersion(version));
    }
    Messaggi messages;
    importaDalMenu(path);
    QCOMPARE(messages.testi, QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    CTipoLucRec* sheet = layerOf(drawings.first(), QStringLiteral("Muri"));
    // Both polylines count as polygons, the flat one and the 3D one. Text stays at 2 in every
    // version.
    QVERIFY(sheet);
    // Two lines of text, as a multi-line text or as the two texts R12 holds.
    QCOMPARE(tipiSul(sheet), QStringLiteral("1 1 1 2 2"));
    const QList<QGraphicsItem*> items = sheet->childItems();
    for (QGraphicsItem* c : items) {
        // The two polygons are told apart by their 3D type and not by order. value(0) gives an
        // empty list if there are no heights, so a converter that lost them fails the comparison
        // instead of reading past the end.
        if (auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(c)) {
            if (p->tipo3D() == treDim)
                QCOMPARE(p->altezzeConFori().value(0), QVector<qreal>({0, 10, 20}));
            else
                QCOMPARE(p->polygon().size(), closedPoints);
            // Only the lightweight polyline was written as closed. The 3D one must stay open,
            // whatever version the file was written in.
            QVERIFY(p->chiuso() == (p->tipo3D() != treDim));
        }
    }
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "kit-versions", "after the import"), QString());
}

void TestImportaDxfDwg::kindsLeftOutAreNamed_data()
{
    QTest::addColumn<bool>("fills");
    QTest::addColumn<int>("polygons");
    // Block references and hatches are converted: one whose block is
    // missing is not named, and hatches are left out silently when the
    // user leaves fills out.
    QTest::newRow("with fills") << true << 3;
    QTest::newRow("fills left out") << false << 0;
}

void TestImportaDxfDwg::kindsLeftOutAreNamed()
{
    QFETCH(bool, fills);
    QFETCH(int, polygons);
    Dumpers::togli(OdDbLine::desc());
    Gruppi entities;
    int handle = 0x100;
    const auto entita = [&](const char* kind, const Gruppi& groups) {
        entities.push_back({0, kind});
        entities.push_back({5, QByteArray::number(handle++, 16).toUpper()});
        entities.push_back({8, "Muri"});
        entities.insert(entities.end(), groups.begin(), groups.end());
    };
    // One plain line makes sure that something is converted. It is the leading 1 in the final
    // count, whether fills are taken or not.
    entita("LINE", {{10, "0"}, {20, "0"}, {11, "100"}, {21, "0"}});
    for (int i = 0; i < 3; ++i)
        entita("HATCH", {{2, "SOLID"}, {70, "1"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"}, {93, "3"}, {10, "0"},
                         {20, "0"}, {10, "10"}, {20, "0"}, {10, "10"}, {20, "10"}, {97, "0"}, {75, "0"}, {76, "1"},
                         {98, "0"}});
    for (int i = 0; i < 2; ++i)
        entita("INSERT", {{2, "Assente"}, {10, "0"}, {20, "0"}});
    // The kit cannot facet ACIS solids and regions nor decode proxy
    // graphics: they are counted.
    for (int i = 0; i < 2; ++i)
        entita("3DSOLID", {{70, "1"}});
    entita("REGION", {{70, "1"}});
    for (int i = 0; i < 4; ++i)
        entita("ACAD_PROXY_ENTITY", {{90, "499"}});
    const QString path = m_dir.filePath(QStringLiteral("non-importati.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(disegnoDi(entities));
    file.close();
    Messaggi messages;
    importaDalMenu(path, fills);
    // The whole text is compared, so it fixes the order of the kinds and the choice of singular
    // and plural by count: 1 regione, but 2 solidi.
    QCOMPARE(messages.testi, QStringList{"Non importati: 2 solidi 3D, 1 regione, 4 entità proxy"});
    // What was converted stays.
    QCOMPARE(drawingsOn(m_floor).size(), 1);
    CTipoLucRec* sheet = layerOf(drawingsOn(m_floor).first(), QStringLiteral("Muri"));
    QVERIFY(sheet);
    QCOMPARE(tipiSul(sheet), QStringLiteral("1 0 0 %1 0").arg(polygons));
}

void TestImportaDxfDwg::kindsWithoutConverterAreNamed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("drawings");
    // A multiple insert alone: the layout is empty, and it says why.
    QTest::newRow("multiple insert alone")
        << "solo-minsert.dxf"
        << QStringList{"Layout importato privo di elementi", "Non importati: 1 inserimento multiplo"} << 0;
    QTest::newRow("every kind without a converter")
        << "non-importati-vari.dxf"
        << QStringList{"Non importati: 1 inserimento multiplo, 2 quote radiali, 1 quota diametrale, 2 quote angolari, "
                       "1 quota coordinata, 1 linea di richiamo, 1 multilinea, 1 linea di costruzione, 2 semirette"}
        << 1;
    // The rest that makes nothing, and a kind the kit does not know by its
    // name in the file.
    QTest::newRow("every other kind left out")
        << "non-importati-altri.dxf"
        << QStringList{"Non importati: 1 corpo, 1 mesh di suddivisione, 1 traccia, 1 forma, 1 copertura, "
                       "1 tolleranza, 1 tabella, 1 oggetto OLE, 1 elica, 1 multidirettrice, 1 PDF sottoposto, "
                       "1 poligono multiplo, 1 superficie estrusa, 1 entità LIGHT"}
        << 1;
}

void TestImportaDxfDwg::kindsWithoutConverterAreNamed()
{
    QFETCH(QString, file);
    QFETCH(QStringList, messages);
    QFETCH(int, drawings);
    Dumpers::togli(OdDbLine::desc());
    Messaggi shown;
    // The file is read from the source tree through a path fixed at build time, so the test needs
    // the sources where it was built.
    importaDalMenu(QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/fuzz/corpus/dxf/") + file);
    QCOMPARE(shown.testi, messages);
    // A drawing that converts nothing must not stay on the floor: the lone multiple insert expects
    // 0, the mixed files expect 1 although their leftovers are named.
    QCOMPARE(drawingsOn(m_floor).size(), drawings);
}

void TestImportaDxfDwg::droppedDrawingsAreImported_data()
{
    QTest::addColumn<QString>("name");
    for (const char* n : {"pianta.dxf", "pianta.DXF"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TestImportaDxfDwg::droppedDrawingsAreImported()
{
    QFETCH(QString, name);
    const QString path = scriviDisegno(name);
    Messaggi messages;
    ModalWatch watch(DialogDxfDwgOptions::staticMetaObject, [](QDialog* dialog) { dialog->accept(); });
    // The path goes in as a dropped URL, so no file dialog appears. The name keeps its case up to
    // the drawing, which the last check compares with the full path.
    QVERIFY(m_w->apriFileTrascinati({QUrl::fromLocalFile(path)}, QPointF(0, 0)));
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(messages.testi, QStringList());
    QCOMPARE(drawingsOn(m_floor).size(), 1);
    QCOMPARE(drawingsOn(m_floor).first()->getNomeLuc(), path);
}

// An insert of a block that holds one horizontal line: a drawing of no
// height, shown on the plan as a fresh render shows it.
void TestImportaDxfDwg::blockOfOneLineIsShown()
{
    Dumpers::togli(OdDbLine::desc());
    DxfBlocchi d;
    // The inserted line runs from (40, 10) to (160, 10), so its bounds are 120 wide and 0 high. Qt
    // treats a rectangle without height as empty, and code that skips empty rectangles would leave
    // the line unpainted.
    d.blocco("Soglia").linea(0, 0, 120, 0).fineBlocco().insert("Soglia", 40, 10);
    const QString path = scriviFile(QStringLiteral("soglia.dxf"), d.dxf());
    QVERIFY(!path.isEmpty());
    Messaggi messages;
    importaDalMenu(path);
    QCOMPARE(messages.testi, QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    QVERIFY(drawings.first()->isSelected());
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "soglia", "after the import"), QString());
}

void TestImportaDxfDwg::nestedScaledBlockWithAttributes()
{
    Dumpers::togli(OdDbLine::desc());
    // A block of a line, a circle, a text and two attribute definitions,
    // inserted scaled 2 x 1 and turned 30 degrees inside a second block.
    DxfBlocchi d;
    // The layer is declared with its colour before the blocks. The parts inside the blocks are on
    // layer "0", which in DXF takes the layer of the insert, so everything is expected under
    // "Arredi".
    d.layer("Arredi", 1);
    d.blocco("Targa").linea(0, 0, 100, 0).cerchio(50, 30, 20).testo(0, -20, 10, "Ingresso");
    d.attdef("NOME", "n", 0, 0, 60).attdef("NOTA", "x", 1, 0, 80).fineBlocco();
    d.blocco("Parete").linea(0, 0, 400, 0);
    // The attributes belong to the insert just before them and must follow it directly. seqend()
    // closes their list before the outer block ends. NOTA carries the flag 1 of a hidden attribute
    // in its definition and here.
    d.insert("Targa", 100, 100, 2, 1, 30, 256, "0", QByteArray(), true).attrib("NOME", "Sala").attrib("NOTA", "nascosta", 1);
    d.seqend().fineBlocco();
    d.insert("Parete", 0, 0, 1, 1, 0, 256, "Arredi");
    const QString path = scriviFile(QStringLiteral("blocchi.dxf"), d.dxf());
    QVERIFY(!path.isEmpty());
    Messaggi messages;
    {
        // Through the window's own import action.
        ModalWatch watch(DialogDxfDwgOptions::staticMetaObject, [](QDialog* dialog) { dialog->accept(); });
        FileDialogAnswer answer(path);
        auto* action = m_w->findChild<QAction*>(QStringLiteral("actionDxf_Dwg_Import"));
        QVERIFY(action);
        action->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(watch.shown(), 1);
    }
    QCOMPARE(messages.testi, QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    CTipoLucRec* sheet = layerOf(drawings.first(), QStringLiteral("Arredi"));
    QVERIFY(sheet);
    // Objects in objects: the wall's object holds its line and the plate's.
    QList<CTipoObjRec*> outer;
    for (QGraphicsItem* c : sheet->childItems())
        if (auto* o = qgraphicsitem_cast<CTipoObjRec*>(c))
            outer.append(o);
    // Exactly one object on the sheet: the inner block must sit inside the outer one and not
    // beside it.
    QCOMPARE(outer.size(), 1);
    CTipoObjRec* plate = nullptr;
    for (QGraphicsItem* c : outer.first()->childItems())
        if (auto* o = qgraphicsitem_cast<CTipoObjRec*>(c))
            plate = o;
    QVERIFY(plate);
    QStringList texts;
    int traced = 0;
    // Only the plate's own children are read. The expected texts leave out the hidden NOTA and the
    // default values "n" and "x" of the definitions, so of the attributes only the visible value
    // of the insert is shown.
    for (QGraphicsItem* c : plate->childItems()) {
        if (auto* t = qgraphicsitem_cast<CTipoTxtRec*>(c))
            texts << t->toPlainText();
        if (qgraphicsitem_cast<CTipoSolSpezRec*>(c))
            ++traced;
    }
    // Sorted because the order of the children is not what the test is about.
    texts.sort();
    QCOMPARE(texts, (QStringList{"Ingresso", "Sala"}));
    // The circle under 2 x 1 is a traced ellipse.
    QCOMPARE(traced, 1);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "nested-blocks", "after the import"), QString());
    m_w->view()->scale(4, 4);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "nested-blocks-zoom", "zoomed in"), QString());
    m_w->view()->resetTransform();
}

namespace {
// A polygon as the plan shows it: its fill's kind, name and index, its
// points and holes, where it lies from corner.
QString descrizione(CTipoSolSpezRec* p, QPointF corner)
{
    // The polygon is mapped to the scene first, so the moves and scales of its parents count, and
    // then measured from the given corner. Three decimals hide rounding while a real shift still
    // shows.
    const QRectF box = p->mapToScene(p->polygon()).boundingRect().translated(-corner);
    QStringList holes;
    for (CTipoSolSpezRec* h : p->holes())
        holes << QString::number(h->polygon().size());
    return QStringLiteral("%1 %2 #%3 p%4 h[%5] %6,%7 %8x%9")
        .arg(p->tipoFill())
        .arg(p->fill() ? p->fill()->nomeFill() : QStringLiteral("-"))
        .arg(p->indexFill())
        .arg(p->polygon().size())
        .arg(holes.join(QLatin1Char(' ')))
        .arg(box.x(), 0, 'f', 3)
        .arg(box.y(), 0, 'f', 3)
        .arg(box.width(), 0, 'f', 3)
        .arg(box.height(), 0, 'f', 3);
}

// The filled polygons of the scene (dimension chains and holes apart),
// placed from the corner of all of them: the import moves the drawing.
QStringList poligoniRiempiti(QGraphicsScene* scene)
{
    QList<CTipoSolSpezRec*> filled;
    QRectF all;
    // Two passes are needed: the common corner is known only when every filled polygon has been
    // seen. Holes are skipped here because their owner's description lists them, by number of
    // points, in its h[...] part.
    for (QGraphicsItem* item : scene->items()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        if (p && !p->isHole() && p->fill()) {
            filled << p;
            all |= p->mapToScene(p->polygon()).boundingRect();
        }
    }
    QStringList out;
    for (CTipoSolSpezRec* p : qAsConst(filled))
        out << descrizione(p, all.topLeft());
    // The scene gives its items in stacking order, so sorting makes the lists comparable between
    // the window and the file read back.
    out.sort();
    return out;
}

// Appends one boundary loop as DXF text: a closed polyline without bulges whose four corners are
// written once. The expected "p4" depends on that, as a repeated first corner would give five
// points.
void rettangolo(double x0, double y0, double x1, double y1, QByteArray& out)
{
    const auto n = [](double v) { return QByteArray::number(v); };
    out += "92\n2\n72\n0\n73\n1\n93\n4\n10\n" + n(x0) + "\n20\n" + n(y0) + "\n10\n" + n(x1) + "\n20\n" + n(y0) +
           "\n10\n" + n(x1) + "\n20\n" + n(y1) + "\n10\n" + n(x0) + "\n20\n" + n(y1) + "\n";
}
} // namespace

void TestImportaDxfDwg::hatchesAndDimensions_data()
{
    QTest::addColumn<bool>("fills");
    QTest::newRow("Riempimenti on") << true;
    QTest::newRow("Riempimenti off") << false;
}

void TestImportaDxfDwg::hatchesAndDimensions()
{
    QFETCH(bool, fills);
    Dumpers::togli(OdDbLine::desc());
    // Hatches of two patterns, one with an island, a solid one, an aligned
    // and a rotated dimension, in drawing units of centimetres.
    QByteArray entities;
    // An empty pattern means a solid fill and sets group 70 to 1, otherwise the pattern lines
    // follow. The number of loops in group 91 is taken from the list itself, so it agrees with the
    // loops written after it.
    const auto tratteggio = [&](const char* name, const char* colour, const QVector<QRectF>& loops,
                                const QByteArray& pattern) {
        entities += "0\nHATCH\n8\nCampiture\n62\n" + QByteArray(colour) + "\n100\nAcDbHatch\n10\n0\n20\n0\n30\n0\n2\n" +
                    name + "\n70\n" + (pattern.isEmpty() ? "1" : "0") + "\n71\n0\n91\n" +
                    QByteArray::number(loops.size()) + "\n";
        for (const QRectF& r : loops)
            rettangolo(r.left(), r.top(), r.right(), r.bottom(), entities);
        entities += "75\n0\n76\n1\n" + pattern + "98\n0\n";
    };
    // The second rectangle lies inside the first and so becomes its island, seen later as the "4"
    // in h[4]. The pattern has two families of lines: whole ones at 0 degrees, 20 apart, and
    // dashed ones at 90 degrees.
    tratteggio("MATTONI", "1", {QRectF(0, 0, 300, 200), QRectF(50, 50, 100, 80)},
               "52\n0\n41\n1\n77\n0\n78\n2\n53\n0\n43\n0\n44\n0\n45\n0\n46\n20\n79\n0\n"
               "53\n90\n43\n0\n44\n0\n45\n20\n46\n40\n79\n2\n49\n20\n49\n-20\n");
    tratteggio("DIAGONALE", "5", {QRectF(350, 0, 150, 150)}, "52\n45\n41\n2\n77\n0\n78\n1\n53\n45\n43\n0\n44\n0\n45\n-10\n46\n10\n79\n0\n");
    tratteggio("SOLID", "3", {QRectF(0, 250, 120, 60)}, QByteArray());
    // Type 33 is 32 + 1, an aligned dimension. The next one has 32 + 0, a rotated one, turned 90
    // degrees by group 50. Both name a block, but the file has no blocks section, so the chains
    // have to come from the points.
    entities += "0\nDIMENSION\n8\nQuote\n100\nAcDbDimension\n2\n*D1\n10\n250\n20\n-60\n30\n0\n70\n33\n3\nStandard\n"
                "100\nAcDbAlignedDimension\n13\n0\n23\n-20\n33\n0\n14\n300\n24\n-20\n34\n0\n";
    entities += "0\nDIMENSION\n8\nQuote\n100\nAcDbDimension\n2\n*D2\n10\n550\n20\n0\n30\n0\n70\n32\n3\nStandard\n"
                "100\nAcDbAlignedDimension\n13\n520\n23\n150\n33\n0\n14\n520\n24\n0\n34\n0\n50\n90\n"
                "100\nAcDbRotatedDimension\n";
    const QByteArray dxf = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n"
                           "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
    const QString path = m_dir.filePath(QStringLiteral("campiture.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(dxf);
    file.close();
    // The library belongs to the shared window and may already hold patterns, so its size is noted
    // and the new ones are counted from there.
    const int library = m_w->hatchFill.size();
    const tipoModoOperativo mode = m_w->modoOperativoQuote;
    // Set to a value of the test's own, so that an import that changes the mode for a drawn
    // dimension and does not put it back is caught below.
    m_w->modoOperativoQuote = kVerticale;
    Messaggi messages;
    {
        // Through the window's own import action.
        ModalWatch watch(DialogDxfDwgOptions::staticMetaObject, [fills](QDialog* dialog) {
            dialog->findChild<QCheckBox*>("checkBox_riempimenti")->setChecked(fills);
            dialog->accept();
        });
        FileDialogAnswer answer(path);
        auto* action = m_w->findChild<QAction*>(QStringLiteral("actionDxf_Dwg_Import"));
        QVERIFY(action);
        action->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(watch.shown(), 1);
    }
    // The dimension tool draws as its button says, whatever the drawing held.
    QCOMPARE(m_w->modoOperativoQuote, kVerticale);
    m_w->modoOperativoQuote = mode;
    QCOMPARE(messages.testi, QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    CTipoLucRec* quote = layerOf(drawings.first(), QStringLiteral("Quote"));
    QVERIFY(quote);
    QList<CTipoQuoteRec*> chains;
    for (QGraphicsItem* c : quote->childItems())
        if (auto* q = qgraphicsitem_cast<CTipoQuoteRec*>(c))
            chains << q;
    QCOMPARE(chains.size(), 2);
    CTipoLucRec* campiture = layerOf(drawings.first(), QStringLiteral("Campiture"));
    if (!fills) {
        // With fills off the layer may be absent or empty, both are accepted. The dimensions have
        // been checked by then, so they must arrive whatever the fills option says.
        QVERIFY(!campiture || campiture->childItems().isEmpty());
        QCOMPARE(m_w->hatchFill.size(), library);
        settlePaint();
        QCOMPARE(screenMismatch(m_w->view()->viewport(), "dimensions-only", "after the import"), QString());
        return;
    }
    QVERIFY(campiture);
    // Two new patterns in the library, named after the drawing's.
    QCOMPARE(m_w->hatchFill.size(), library + 2);
    QCOMPARE(m_w->hatchFill.at(library)->nomeFill(), QStringLiteral("MATTONI"));
    QCOMPARE(m_w->hatchFill.at(library + 1)->nomeFill(), QStringLiteral("DIAGONALE"));
    QStringList shown = poligoniRiempiti(m_w->scene());
    // The solid hatch adds nothing to the pattern library. It uses the first bitmap fill of the
    // window, whose name is read here and not written into the expected text.
    const QString solid = m_w->bitmapFill.first()->nomeFill();
    // Heights grow upward in the drawing and downward in the scene, and all is measured from the
    // top of the solid at 250 + 60 = 310. The diagonal hatch ends at 150, so it lies at 310 - 150
    // = 160, and the bricks end at 200, so at 110.
    QCOMPARE(shown, (QStringList{QStringLiteral("1 %1 #0 p4 h[] 0.000,0.000 120.000x60.000").arg(solid),
                                 QStringLiteral("5 DIAGONALE #%1 p4 h[] 350.000,160.000 150.000x150.000").arg(library + 1),
                                 QStringLiteral("5 MATTONI #%1 p4 h[4] 0.000,110.000 300.000x200.000").arg(library)}));
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "hatches-dimensions", "after the import"), QString());
    m_w->view()->scale(4, 4);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "hatches-dimensions-zoom", "zoomed in"), QString());
    m_w->view()->resetTransform();

    // Saved and reopened: the same fills in the library, the same polygons
    // linked to them.
    const QString saved = m_dir.filePath(QStringLiteral("campiture.vltc"));
    QVERIFY(CSerialize::saveGraphics(saved, m_w));
    MainWindow reopened;
    QVERIFY(readsInto(saved, &reopened));
    QCOMPARE(reopened.hatchFill.size(), m_w->hatchFill.size());
    // Starts at the old library size, so exactly the two imported patterns are compared, by name
    // and by both ways of comparing their contents.
    for (int i = library; i < m_w->hatchFill.size(); ++i) {
        QCOMPARE(reopened.hatchFill.at(i)->nomeFill(), m_w->hatchFill.at(i)->nomeFill());
        QVERIFY(isHatchEqual(reopened.hatchFill.at(i), m_w->hatchFill.at(i)));
        QVERIFY(m_w->hatchFill.at(i)->equals(*reopened.hatchFill.at(i)));
    }
    // The descriptions hold the index of each fill, so equal lists also prove that the polygons
    // point to the same places in the library after reading.
    QCOMPARE(poligoniRiempiti(reopened.scene()), shown);
    for (QGraphicsItem* item : reopened.scene()->items()) {
        auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        // Compares addresses: the polygon must use the very fill in the reopened library, not an
        // equal copy. The cast gives both sides of the comparison the same type.
        if (p && !p->isHole() && p->tipoFill() == autocad)
            QCOMPARE(p->fill(), static_cast<CTipoFill*>(reopened.hatchFill.at(p->indexFill())));
    }
}

void TestImportaDxfDwg::solidsMeshesImagesAndPoints()
{
    Dumpers::togli(OdDbLine::desc());
    Gruppi entities;
    int handle = 0x100;
    const auto entita = [&](const char* kind, const Gruppi& groups) {
        entities.push_back({0, kind});
        entities.push_back({5, QByteArray::number(handle++, 16).toUpper()});
        entities.push_back({8, "Corpi"});
        entities.insert(entities.end(), groups.begin(), groups.end());
    };
    const auto n = [](double v) { return QByteArray::number(v); };
    // A SOLID lists its last two corners crosswise: here (0, 100) comes before (100, 100). The
    // outline has to go 1, 2, 4, 3, or the square would become a bow tie. The 3DFACE after it
    // lists its corners round the edge.
    entita("SOLID", {{62, "1"}, {10, "0"}, {20, "0"}, {11, "100"}, {21, "0"}, {12, "0"}, {22, "100"}, {13, "100"}, {23, "100"}});
    entita("3DFACE", {{62, "3"}, {10, "150"}, {20, "0"}, {30, "0"}, {11, "250"}, {21, "0"}, {31, "10"}, {12, "250"},
                      {22, "100"}, {32, "20"}, {13, "150"}, {23, "100"}, {33, "10"}});
    // Flag 16 marks a mesh of 3 by 4 points. The loops write 12 vertices row by row, four to a
    // row, and the header's counts must match them. The heights i * j bend the surface out of its
    // plane.
    entita("POLYLINE", {{66, "1"}, {62, "5"}, {70, "16"}, {71, "3"}, {72, "4"}});
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j)
            entita("VERTEX", {{10, n(300 + 30 * j)}, {20, n(40 * i)}, {30, n(i * j)}, {70, "64"}});
    }
    entita("SEQEND", {});
    // A box of eight corners and six faces.
    entita("POLYLINE", {{66, "1"}, {62, "6"}, {70, "64"}, {71, "8"}, {72, "6"}});
    // The bit trick walks round the square: k = 0 to 3 gives (450, 0), (530, 0), (530, 80), (450,
    // 80). From k = 4 the same four corners return at height 50.
    for (int k = 0; k < 8; ++k)
        entita("VERTEX", {{10, n(450 + 80 * ((k ^ (k >> 1)) & 1))}, {20, n(80 * ((k >> 1) & 1))},
                          {30, n(50 * (k >> 2))}, {70, "192"}});
    // Faces are vertices too, with flag 128 alone, and name their corners counting from 1. Face 1,
    // 2, 6, 5 therefore joins the corners k = 0, 1, 5, 4. The header promises eight corners and
    // six faces.
    for (const auto& f : {std::array<int, 4>{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7},
                          {4, 1, 5, 8}})
        entita("VERTEX", {{70, "128"}, {71, n(f[0])}, {72, n(f[1])}, {73, n(f[2])}, {74, n(f[3])}});
    entita("SEQEND", {});
    // 40 x 20 pixels on a frame of 200 x 100 beside the drawing.
    entita("IMAGE", {{10, "0"}, {20, "200"}, {30, "0"}, {11, "5"}, {21, "0"}, {31, "0"}, {12, "0"}, {22, "5"},
                     {32, "0"}, {13, "40"}, {23, "20"}, {340, "9A0"}});
    entita("POINT", {{10, "400"}, {20, "250"}, {30, "30"}});
    // The file is put together here and not by disegnoDi() because the image needs an objects
    // section: its group 340 points to the definition with handle 9A0, which holds the file name
    // and the size in pixels.
    Gruppi g = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"}};
    g.insert(g.end(), entities.begin(), entities.end());
    g.insert(g.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}, {0, "IMAGEDEF"}, {5, "9A0"},
                       {1, "C:\\disegni\\foto.png"}, {10, "40"}, {20, "20"}, {0, "ENDSEC"}, {0, "EOF"}});
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    for (int x = 0; x < 20; ++x)
        picture.setPixelColor(x, x / 2, Qt::darkBlue);
    QVERIFY(picture.save(m_dir.filePath(QStringLiteral("foto.png"))));
    const QString path = m_dir.filePath(QStringLiteral("corpi.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(DxfCampioni::ascii(g));
    file.close();
    // Any question would be answered no. The image must be found without one, although its stored
    // path names a folder on another machine.
    Messaggi messages(false);
    importaDalMenu(path, true, true);
    // Found beside the drawing: nothing asked, nothing left out.
    QCOMPARE(messages.domande, QStringList());
    QCOMPARE(messages.testi, QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    CTipoLucRec* sheet = layerOf(drawings.first(), QStringLiteral("Corpi"));
    QVERIFY(sheet);
    int polygons = 0, grids = 0, triangles = 0, pictures = 0, points = 0;
    for (QGraphicsItem* c : sheet->childItems()) {
        polygons += qgraphicsitem_cast<CTipoSolSpezRec*>(c) ? 1 : 0;
        if (auto* m = qgraphicsitem_cast<CTipoMeshRec*>(c)) {
            grids += m->m_tipoMesh == kGridMesh ? 1 : 0;
            if (m->m_tipoMesh == kTriMesh) {
                ++triangles;
                // The box has six faces of four corners, each split into two triangles: 6 * 2 =
                // 12.
                QCOMPARE(m->triMesh.size(), 12);
            }
        }
        pictures += qgraphicsitem_cast<CTipoPixmapRec*>(c) ? 1 : 0;
        points += qgraphicsitem_cast<MyPuntoGraphicItem*>(c) ? 1 : 0;
    }
    // The two polygons are the SOLID and the 3DFACE. The two meshes are counted apart, by their
    // kind.
    QCOMPARE(polygons, 2);
    QCOMPARE(grids, 1);
    QCOMPARE(triangles, 1);
    QCOMPARE(pictures, 1);
    QCOMPARE(points, 1);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "solids-meshes", "after the import"), QString());
    m_w->view()->scale(3, 3);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "solids-meshes-zoom", "zoomed in"), QString());
    m_w->view()->resetTransform();
}

void TestImportaDxfDwg::missingImageIsChosenOverTheWindow()
{
    Dumpers::togli(OdDbLine::desc());
    const Gruppi g = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                      {0, "SECTION"}, {2, "ENTITIES"}, {0, "IMAGE"}, {5, "100"}, {8, "Foto"}, {10, "0"}, {20, "0"},
                      {30, "0"}, {11, "2"}, {21, "0"}, {31, "0"}, {12, "0"}, {22, "2"}, {32, "0"}, {13, "50"},
                      {23, "25"}, {340, "9A0"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}, {0, "IMAGEDEF"},
                      {5, "9A0"}, {1, "/non/esiste/rilievo.png"}, {10, "50"}, {20, "25"}, {0, "ENDSEC"}, {0, "EOF"}};
    const QString path = m_dir.filePath(QStringLiteral("manca.dxf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(DxfCampioni::ascii(g));
    file.close();
    QImage picture(50, 25, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    // The picture goes into a folder below the drawing's and not beside it, where the import would
    // find it by itself. The name matches the one in the drawing, but only the dialog leads to it.
    const QString chosen = m_dir.filePath(QStringLiteral("altrove/rilievo.png"));
    // QImage::save() does not create folders, so the folder has to exist first.
    QVERIFY(QDir().mkpath(QFileInfo(chosen).absolutePath()));
    QVERIFY(picture.save(chosen));
    ModalWatch watch(DialogDxfDwgOptions::staticMetaObject, [](QDialog* dialog) {
        dialog->findChild<QCheckBox*>("checkBox_immagini")->setChecked(true);
        dialog->accept();
    });
    // Yes to the question about the image is what leads on to the file dialog. Both the question
    // and the chosen file are checked after the import.
    Messaggi messages(true);
    FileDialogAnswer answer(chosen);
    // The drawing's path is given directly, so no dialog asks for it. The prepared file answer is
    // left for the one dialog this test is about, the choice of the picture.
    ImportaDxfDwg(m_w, path);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(messages.domande, QStringList{"L'immagine rilievo.png non è stata trovata"});
    QVERIFY(answer.seen());
    QCOMPARE(answer.failures(), QStringList());
    QCOMPARE(answer.title, QStringLiteral("Open Image"));
    // The file dialog must have a parent window, so that it opens over the program's window and
    // not on its own.
    QVERIFY(answer.parented);
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    CTipoLucRec* sheet = layerOf(drawings.first(), QStringLiteral("Foto"));
    QVERIFY(sheet);
    QList<CTipoPixmapRec*> pictures;
    for (QGraphicsItem* c : sheet->childItems()) {
        if (auto* p = qgraphicsitem_cast<CTipoPixmapRec*>(c))
            pictures.append(p);
    }
    QCOMPARE(pictures.size(), 1);
    // The size in pixels shows that the chosen file was loaded and put in the place of the one not
    // found.
    QCOMPARE(pictures.first()->pixmap().size(), QSize(50, 25));
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "missing-image", "after the import"), QString());
}

// The class is declared in this source file and not in a header, so the moc output has to be
// included below it for its slots to be known to Qt Test.
VELTOCAD_TEST_MAIN(TestImportaDxfDwg)
#include "tst_importadxfdwg.moc"
