// The style strip: colours, thickness, line type, material, transparency,
// the bucket's modes and the print mark, on the selection (one undo step
// that undo takes back exactly) or, with nothing selected, on the prototype
// of the current tool only.
#include <QAbstractSlider>
#include <QColorDialog>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "modalwatch.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testmesh.h"
#include "testrect.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "undorecord.h"
#include "scene/tabellaproprieta.h"

namespace {

// These two are appended to the favourites by initTestCase, so throughout the tests favourite
// size() - 2 is kColoreA and size() - 1 is kColoreB. Anything that adds favourites after them
// would shift both.
const QColor kColoreA(11, 22, 33);
const QColor kColoreB(44, 55, 66);

// The prototypes, by the names the expected tables use.
const QStringList kNomi = {"segmento", "muro",  "apertura",   "poligono", "cerchio", "arco",
                           "testo",    "quota", "rettangolo", "scala",    "mesh",    "punto"};

// Finds a prototype by name through its position: the list below has to keep the order of kNomi,
// or a name would silently stand for another element. For a name that is not in kNomi, indexOf
// gives -1 and value() falls back to nullptr.
CTipiElementi* prototipo(MainWindow* w, const QString& nome)
{
    const QList<CTipiElementi*> all = {w->defaultSegment(), w->defaultWall(),      w->defaultOpening(),
                                       w->defaultPolygon(), w->defaultCircle(),    w->defaultArcPat(),
                                       w->defaultText(),    w->defaultDimension(), w->defaultRect(),
                                       w->defaultStairs(),  w->defaultMesh(),      w->defaultPunto()};
    return all.value(kNomi.indexOf(nome), nullptr);
}

// Takes a snapshot of the twelve prototypes as bytes, keyed by name. Comparing two snapshots entry
// by entry shows which prototype a control touched and, just as important, which ones it left
// alone.
QMap<QString, QByteArray> prototipi(MainWindow* w)
{
    QMap<QString, QByteArray> bytes;
    for (const QString& nome : kNomi)
        bytes[nome] = elementBytes(prototipo(w, nome));
    return bytes;
}

using Righe = QList<QPair<QString, QList<int>>>;

// The tables as the strip is meant to follow them, written out again here.
const Righe kAttesiColore = {
    {"segmento", {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {"muro", {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {"apertura", {kDrawOpening, kSetClickMouseOpening_1, kSetClickMouseOpening_2}},
    {"poligono", {kDrawPolygon}},
    {"cerchio", {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {"arco", {kDrawArc, kSetClickMouseArc_1, kSetClickMouseArc_2}},
    {"testo", {kDrawText}},
    {"quota", {kDrawDimension}},
    {"rettangolo", {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {"scala", {kDrawStair, kSetClickMouseStair_1, kSetClickMouseStair_2}},
    {"mesh", {kDrawMesh}},
    {"punto", {kDrawPunto}},
};
// kDrawLine, kDrawText and the opening modes are absent here: a tool without an area leaves the
// area colour of the prototypes as it was.
const Righe kAttesiArea = {
    {"muro", {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {"poligono", {kDrawPolygon}},
    {"cerchio", {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {"arco", {kDrawArc, kSetClickMouseArc_1, kSetClickMouseArc_2}},
    {"rettangolo", {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {"mesh", {kDrawMesh}},
};
// Circle, arc and rectangle stop at their first click here, while segment and wall also list the
// second. The second-click modes of those three are in kAltriModi, so they are tested as changing
// nothing.
const Righe kAttesiSpessore = {
    {"segmento", {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {"muro", {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {"poligono", {kDrawPolygon}},
    {"cerchio", {kDrawCircle, kSetClickMouseCircle_1}},
    {"arco", {kDrawArc, kSetClickMouseArc_1}},
    {"quota", {kDrawDimension}},
    {"rettangolo", {kDrawRect, kSetClickMouseRect_1}},
    {"punto", {kDrawPunto}},
};
// Slab mode works on the polygon's prototype for line type, and again for material below. The
// colour, area, thickness and transparency tables leave kDrawSlab out, so there it must change no
// prototype.
const Righe kAttesiTipoLinea = {
    {"segmento", {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {"poligono", {kDrawPolygon, kDrawSlab}},
    {"cerchio", {kDrawCircle, kSetClickMouseCircle_1}},
    {"arco", {kDrawArc, kSetClickMouseArc_1}},
    {"quota", {kDrawDimension}},
    {"rettangolo", {kDrawRect, kSetClickMouseRect_1}},
};
// There is no row for segment or arc. Opening and stair, which have no line type or thickness row,
// do take a material.
const Righe kAttesiMateriale = {
    {"muro", {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {"apertura", {kDrawOpening, kSetClickMouseOpening_1, kSetClickMouseOpening_2}},
    {"poligono", {kDrawPolygon, kDrawSlab}},
    {"cerchio", {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {"rettangolo", {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {"scala", {kDrawStair, kSetClickMouseStair_1, kSetClickMouseStair_2}},
    {"mesh", {kDrawMesh}},
};
// The stair takes transparency in kDrawStair but not once its clicks have begun, whereas colour
// and material still reach it then. Circle, arc and rectangle are the other way round from
// thickness: their second click counts here.
const Righe kAttesiTrasparenza = {
    {"segmento", {kDrawLine, kSetClickMouseSeg_1, kSetClickMouseSeg_2}},
    {"muro", {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {"poligono", {kDrawPolygon}},
    {"cerchio", {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {"arco", {kDrawArc, kSetClickMouseArc_1, kSetClickMouseArc_2}},
    {"testo", {kDrawText}},
    {"quota", {kDrawDimension}},
    {"rettangolo", {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
    {"scala", {kDrawStair}},
    {"mesh", {kDrawMesh}},
    {"punto", {kDrawPunto}},
};

// Modes in no table, or only in some: each control must leave every
// prototype alone in the ones its table lacks.
const QList<int> kAltriModi = {kNoMode,
                               kSelectObject,
                               kDrawSlab,
                               kDrawText,
                               kDrawPunto,
                               kDrawMesh,
                               kSetClickMouseCircle_2,
                               kSetClickMouseArc_2,
                               kSetClickMouseRect_2,
                               kSetClickMouseStair_1,
                               kSecchielloClick,
                               kDrawOpening};

// Gives the control one of its two test values (0 or 1).
void agisci(MainWindow* w, const QString& control, int which)
{
    // The combo boxes are driven by emitting activated(), the signal of a user's choice. Emitting
    // it does not move the box's own current index, so where a test finds the index moved, the
    // window's handler did it. For the colours, 0 picks kColoreA and 1 picks kColoreB.
    if (control == "colore") {
        emit w->ui->colori->activated(w->coloriPreferiti.size() - 2 + which);
    } else if (control == "area") {
        emit w->ui->coloriAree->activated(w->coloriPreferiti.size() - 2 + which);
    } else if (control == "spessore") {
        emit w->ui->spessori->activated(3 + which);
    } else if (control == "tipolinea") {
        emit w->ui->tipilinea->activated(1 + which);
    } else if (control == "materiale") {
        emit w->ui->materiali->activated(2 + which);
    } else if (control == "trasparenza") {
        // setValue() emits valueChanged only when the value differs from the present one. A test
        // that needs this call to act must first have the slider somewhere other than 40 or 60.
        w->ui->horizontalSliderTrasparenza->setValue(which ? 60 : 40);
    }
}

// Makes the given items the whole selection; an empty list leaves nothing selected. QGraphicsItem
// ignores setSelected(true) on an item without the selectable flag, so the flag is set first.
void selezionaSolo(MainWindow* w, const QList<QGraphicsItem*>& items)
{
    w->scene()->clearSelection();
    for (QGraphicsItem* item : items) {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    // The window keeps its own selection state, m_statoSelezione, beside the scene's. It is
    // refreshed after the last item is selected, so that the controls act on the full list.
    w->verificaSelezione(true, false);
}

// The slider's handle in its own coordinates.
QPoint maniglia(QSlider* slider)
{
    // QSlider::initStyleOption() is protected, so the option is filled by hand from the public
    // getters. The result holds for the slider's present size and value: ask again after a resize
    // or a change of value.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->invertedAppearance();
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

// Sends the event directly, so the widget has dealt with it when this returns and the caller can
// check the result at once. The buttons argument is what is held after the event: left for a press
// or a drag, none for a release.
void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The tests share one main window, which must keep the favourites and materials added by
// initTestCase. Prototypes, combo rows, slider value and preferences therefore carry over from one
// data row to the next: a test either compares before with after, or puts back what it altered.
// init and cleanup run around each data row and reset the floor, the selection, the scene mode and
// the undo stack.
class TestStyleControls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void prototypeOfTheMode_data();
    void prototypeOfTheMode();
    void badRowsChangeNothing_data();
    void badRowsChangeNothing();
    void selectionIsOneStep_data();
    void selectionIsOneStep();
    void suspendedUndoStillColours();
    void colourDialogs_data();
    void colourDialogs();
    void transparencyByMouse();
    void transparencyWheelIsOwnStep();
    void pageRefillsPushNothing();
    void printOnlyRule_data();
    void printOnlyRule();
    void drawnElementsTakeTheValues();
    void lineTypeBecomesActive();
    void keyboardEntries();
    void printMark_data();
    void printMark();
    void bucketModes_data();
    void bucketModes();
    void materialTableSlot();

private:
    // Adds a small picture to the current floor, with its opacity set on the item itself and not
    // through the strip.
    CTipoPixmapRec* picture(qreal opacity);

    FloorFixture m_fixture{true};
    // Set by init for the row about to run, and handed to the items the tests make. The tests do
    // not delete those items themselves. Do not keep the pointer beyond cleanup, which ends the
    // fixture's floor.
    CTipoLucRec* m_floor = nullptr;
};

// Prepares what the fixed row numbers in the tests rely on. A QVERIFY that fails here makes Qt
// Test skip the test functions, instead of letting them fail one by one for lack of a row.
void TestStyleControls::initTestCase()
{
    MainWindow* w = m_fixture.window();
    // Colours and names are parallel lists, so both grow by two in the same order. The menus are
    // rebuilt afterwards, because the new rows have to be there before a test activates them.
    w->coloriPreferiti << kColoreA << kColoreB;
    w->nomiColoriPreferiti << QStringLiteral("A") << QStringLiteral("B");
    w->aggiornaMenuColori();
    w->aggiornaMenuColoriAree();
    ensureMaterials(w, 4);
    w->aggiornaMenuMateriali();
    // The limits come from the highest rows used: thickness row 4 needs five entries, line type
    // row 2 needs three, and material row 3 needs four. Using a higher row in a test means raising
    // the limit here.
    QVERIFY(w->ui->spessori->count() >= 5);
    QVERIFY(w->m_listTipoLinea.size() >= 3);
    QVERIFY(w->ui->materiali->count() >= 4);
}

void TestStyleControls::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = true;
    // Cleared after the floor is set up, so that the counts in the tests start from zero and mean
    // just the steps pushed by the test itself.
    w->undoStack->clear();
    w->setSospendiUndoRedo(false);
}

// Qt Test also calls this after a test that stopped at a failed check. That is why undo suspension
// and the scene mode are reset here: a test that fails halfway does not leave them set for the
// next one. The selection goes before the floor does, so the window is not left holding items of
// an ended floor.
void TestStyleControls::cleanup()
{
    MainWindow* w = m_fixture.window();
    w->scene()->clearSelection();
    w->verificaSelezione(true, false);
    w->scene()->sceneMode = kDrawLine;
    w->selezionaTutto = false;
    w->setSospendiUndoRedo(false);
    m_fixture.end();
}

CTipoPixmapRec* TestStyleControls::picture(qreal opacity)
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_fixture.window());
    p->setSelectableMovable();
    p->setPos(500, 20);
    p->setOpacity(opacity);
    return p;
}

// Builds a row for each control and mode its table lists, with the one prototype that must change,
// then a row for each mode of kAltriModi the table lacks, with a null name. For thickness,
// kSetClickMouseCircle_2 is not listed and becomes a "(none)" row; for colour it belongs to the
// circle and gets no second row.
void TestStyleControls::prototypeOfTheMode_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    const QList<QPair<QString, Righe>> controls = {
        {"colore", kAttesiColore},       {"area", kAttesiArea},           {"spessore", kAttesiSpessore},
        {"tipolinea", kAttesiTipoLinea}, {"materiale", kAttesiMateriale}, {"trasparenza", kAttesiTrasparenza},
    };
    for (const auto& control : controls) {
        // Collected afresh for each control, since the same mode may be listed for one and not for
        // another.
        QSet<int> listed;
        for (const auto& row : control.second) {
            for (int mode : row.second) {
                listed.insert(mode);
                QTest::addRow("%s, mode %d", qPrintable(control.first), mode)
                    << control.first << mode << row.first;
            }
        }
        for (int mode : kAltriModi) {
            if (!listed.contains(mode))
                QTest::addRow("%s, mode %d (none)", qPrintable(control.first), mode)
                    << control.first << mode << QString();
        }
    }
}

// Applies two different values in the given mode and compares the prototypes after the first with
// those after the second. The state before the first is not used: a prototype may already hold
// that value from an earlier row, and would then look untouched. Going from 0 to 1 must show a
// difference in the expected prototype and in no other.
void TestStyleControls::prototypeOfTheMode()
{
    QFETCH(QString, control);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    MainWindow* w = m_fixture.window();
    // Lies on the floor unselected for the whole test: a choice meant for the prototype must not
    // leak into elements already drawn.
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, w);
    const QByteArray segmentBefore = elementRecord(segment);
    w->scene()->clearSelection();
    QCOMPARE(w->verificaSelezione(true, false), kNessuna);
    // The mode is written straight into the scene, so even the in-between click modes can be set
    // without making the clicks that lead to them.
    w->scene()->sceneMode = Mode(mode);

    agisci(w, control, 0);
    const QMap<QString, QByteArray> first = prototipi(w);
    agisci(w, control, 1);
    const QMap<QString, QByteArray> second = prototipi(w);
    for (const QString& nome : kNomi) {
        // A null expected name equals none of the names, so in the "(none)" rows each prototype
        // goes through the second branch and must be unchanged.
        if (nome == expected)
            QVERIFY2(first.value(nome) != second.value(nome), qPrintable(nome));
        else
            QVERIFY2(first.value(nome) == second.value(nome), qPrintable(nome));
    }
    QCOMPARE(w->undoStack->count(), 0);
    QCOMPARE(elementRecord(segment), segmentBefore);

    if (control == "trasparenza" && !expected.isEmpty()) {
        // With nothing selected the value is taken as it is, no print rule.
        w->ui->horizontalSliderTrasparenza->setValue(3);
        // The prototypes are handed out as CTipiElementi, so the opacity is reached by a cast
        // across to the QGraphicsItem side of the same object. The slider's 3 becomes 3 / 100 =
        // 0.03; on a selected element the same 3 would be stored as 0.049 with the print mark, as
        // printOnlyRule checks.
        auto* item = dynamic_cast<QGraphicsItem*>(prototipo(w, expected));
        QCOMPARE(item->opacity(), 0.03);
        QVERIFY(!prototipo(w, expected)->visibileSoloInStampa());
        // The mode is still the one of this row, so 100 also makes the prototype opaque again, and
        // the next row does not start from 0.03.
        w->ui->horizontalSliderTrasparenza->setValue(100);
    }
}

// Here the control column holds the object names of the combo boxes, which the test passes to
// findChild, not the words that agisci understands. Row -1 is Qt's index for no entry, and 500
// stands for a row beyond the list.
void TestStyleControls::badRowsChangeNothing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("row");
    for (const char* control : {"colori", "coloriAree", "spessori", "tipilinea", "materiali"}) {
        QTest::addRow("%s -1", control) << control << -1;
        QTest::addRow("%s past the end", control) << control << 500;
    }
}

// Emits a row that does not exist and expects wall, prototypes and undo stack to stay as they
// were. Both routes need the guard, as the same signal goes to the selection in the first pass and
// to the wall tool's prototype in the second.
void TestStyleControls::badRowsChangeNothing()
{
    QFETCH(QString, control);
    QFETCH(int, row);
    MainWindow* w = m_fixture.window();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0));
    // Once with the wall selected, once on the wall tool's prototype.
    for (bool selected : {true, false}) {
        selezionaSolo(w, selected ? QList<QGraphicsItem*>{wall} : QList<QGraphicsItem*>{});
        w->scene()->sceneMode = kDrawWall;
        // Both snapshots are taken inside the loop, after selection and mode are set, so whatever
        // these two do is not put down to the bad row.
        const QByteArray wallBefore = elementRecord(wall);
        const QMap<QString, QByteArray> before = prototipi(w);
        auto* box = w->findChild<QComboBox*>(control);
        QVERIFY(box);
        emit box->activated(row);
        QCOMPARE(elementRecord(wall), wallBefore);
        QCOMPARE(prototipi(w), before);
        QCOMPARE(w->undoStack->count(), 0);
    }
}

// Each row gives the text the undo step must carry and the kinds that must change. The list works
// both ways: a kind left out must keep its bytes. Line colour and area colour share the text
// "Colore", so the text does not tell the two apart.
void TestStyleControls::selectionIsOneStep_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    // The kinds that take the value, of: segmento muro poligono cerchio
    // settore arco rettangolo mesh scala immagine testo oggetto punto quota.
    QTest::addColumn<QStringList>("changed");
    QTest::newRow("colore") << "colore"
                            << "Colore"
                            << QStringList{"segmento", "muro",       "poligono", "cerchio", "settore",
                                           "arco",     "rettangolo", "mesh",     "scala",   "testo",
                                           "oggetto",  "punto",      "quota"};
    QTest::newRow("area") << "area"
                          << "Colore"
                          << QStringList{"muro",       "poligono", "cerchio",  "settore", "arco",
                                         "rettangolo", "mesh",     "immagine", "oggetto", "quota"};
    QTest::newRow("spessore") << "spessore"
                              << "Spessore linea"
                              << QStringList{"segmento", "muro",       "poligono", "cerchio", "settore",
                                             "arco",     "rettangolo", "punto",    "quota"};
    QTest::newRow("tipolinea") << "tipolinea"
                               << "Stile linea" << QStringList{"segmento", "poligono",   "cerchio", "settore",
                                                               "arco",     "rettangolo", "oggetto", "quota"};
    QTest::newRow("materiale") << "materiale"
                               << "Modifica materiali"
                               << QStringList{"muro", "poligono", "cerchio", "rettangolo",
                                              "mesh", "scala",    "oggetto"};
    QTest::newRow("riempimento") << "riempimento"
                                 << "Riempimento" << QStringList{"muro", "poligono",   "cerchio", "settore",
                                                                 "arco", "rettangolo", "mesh",    "oggetto"};
    QTest::newRow("trasparenza") << "trasparenza"
                                 << "Trasparenza"
                                 << QStringList{"segmento", "muro",       "poligono", "cerchio", "settore",
                                                "arco",     "rettangolo", "mesh",     "scala",   "immagine",
                                                "testo",    "oggetto",    "punto",    "quota"};
}

// Selects one element of each of fourteen kinds, applies one control once, and expects a single
// undo step. Undo must bring back the exact bytes of each kind, and redo the exact bytes of the
// changed state, so a property that the step forgets to save shows up under the name of its kind.
void TestStyleControls::selectionIsOneStep()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QStringList, changed);
    MainWindow* w = m_fixture.window();
    QMap<QString, QGraphicsItem*> items;
    items["segmento"] = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, w);
    items["muro"] = addTestWall(m_floor, w, QLineF(0, 200, 300, 200));
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 400, 100, 50)), m_floor);
    polygon->setMyDocument(w);
    polygon->setTipo3D(solaio);
    items["poligono"] = polygon;
    auto* circle = new CTipoEllisseRec(0, 600, 80, 80, m_floor);
    circle->setMyDocument(w);
    circle->setTipo3D(cilindro);
    items["cerchio"] = circle;
    auto* sector = new MyArcGraphicItem(200, 600, 80, 80, m_floor);
    sector->setMyDocument(w);
    items["settore"] = sector;
    auto* arc = new CTipoArcoRec(m_floor, w);
    arc->setRadius(50);
    arc->setAngoloIniziale(0);
    arc->setAngoloFinale(90);
    // Comes after the radius and both angles, so that the path is built from the final values.
    arc->rebuildPath();
    items["arco"] = arc;
    CTipoRetRec* rect = addTestRectangle(m_floor, w, QRectF(300, 400, 60, 40));
    rect->setTipo3D(prisma);
    items["rettangolo"] = rect;
    items["mesh"] = addTestMesh(m_floor, w, kGridMesh);
    auto* stair = new CTipoScalaRec(m_floor, w);
    stair->setRect(QRectF(0, 0, 400, 120));
    stair->setPos(600, 600);
    stair->calcPedata();
    items["scala"] = stair;
    items["immagine"] = picture(0.8);
    auto* note = new CTipoTxtRec(m_floor, w);
    note->setPlainText(QStringLiteral("Nota"));
    items["testo"] = note;
    auto* object = new CTipoObjRec(m_floor, w);
    // The polygon lives inside the object and is not put in the list of items. It gets a new value
    // only if the control passes it on from the selected object to its contents.
    auto* inner = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 30, 30)), object);
    inner->setMyDocument(w);
    inner->setTipo3D(solaio);
    items["oggetto"] = object;
    items["punto"] = new MyPuntoGraphicItem(0, quadrato, QPointF(-7, 8), m_floor);
    static_cast<MyPuntoGraphicItem*>(items["punto"])->setMyDocument(w);
    items["quota"] =
        new CTipoQuoteRec(QPolygonF(QVector<QPointF>{QPointF(0, 900), QPointF(200, 900)}), m_floor);
    static_cast<CTipoQuoteRec*>(items["quota"])->setMyDocument(w);

    // The object stands for what it holds. A sector's record keeps no
    // area colour, fill or opacity: those are read from it.
    const auto recordOf = [&](const QString& kind) {
        // The opacity is added for every kind, so a change of transparency is seen even where the
        // record does not hold it. For the object, the bytes of the inner polygon come first, then
        // its own.
        QGraphicsItem* item = items.value(kind);
        QByteArray bytes =
            kind == "oggetto" ? elementRecord(inner) + elementRecord(item) : elementRecord(item);
        bytes += QByteArray::number(item->opacity());
        if (kind == "settore") {
            bytes += sector->coloreArea().name(QColor::HexArgb).toLatin1();
            bytes += QByteArray::number(sector->indexFill()) + QByteArray::number(sector->tipoFill());
        }
        return bytes;
    };
    selezionaSolo(w, items.values());
    QVERIFY(w->m_statoSelezione != kNessuna);
    {
        // Puts the slider at 100 without telling the window. If it already stood at 40, the
        // setValue(40) in agisci would emit nothing and the transparency row would see no step;
        // without the blocker, the 100 itself would be applied to the selection.
        const QSignalBlocker blocker(w->ui->horizontalSliderTrasparenza);
        w->ui->horizontalSliderTrasparenza->setValue(100);
    }
    // Taken after the selection is made and the slider is set, so the comparison covers the
    // control's effect alone.
    QMap<QString, QByteArray> before;
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        before[it.key()] = recordOf(it.key());

    // agisci has no branch for the fill, so this row calls the window's function directly with a
    // fill index and a fill type.
    if (control == "riempimento")
        w->changeFillAreaSelection(1, diagonali);
    else
        agisci(w, control, 0);
    // Fourteen elements and still one step: the change has to be pushed for the selection as a
    // whole, or a single undo below would leave part of it changed.
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->text(0), text);
    QMap<QString, QByteArray> after;
    // The equality of the two booleans checks both directions: a listed kind that kept its bytes
    // fails, and so does an unlisted kind that changed. The latter matters because the step runs
    // over a mixed selection.
    for (auto it = items.cbegin(); it != items.cend(); ++it) {
        after[it.key()] = recordOf(it.key());
        QVERIFY2((after[it.key()] != before[it.key()]) == changed.contains(it.key()), qPrintable(it.key()));
    }
    w->undoStack->undo();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        QVERIFY2(recordOf(it.key()) == before[it.key()], qPrintable(it.key()));
    w->undoStack->redo();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        QVERIFY2(recordOf(it.key()) == after[it.key()], qPrintable(it.key()));
}

// With undo suspended, a choice must still reach the selection, the swatches and the combo box;
// what is left out is the undo step. Line gets kColoreB and area gets kColoreA, so a mix-up of the
// two controls would show.
void TestStyleControls::suspendedUndoStillColours()
{
    MainWindow* w = m_fixture.window();
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, w);
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 400, 100, 50)), m_floor);
    polygon->setMyDocument(w);
    selezionaSolo(w, {segment, polygon});
    w->setSospendiUndoRedo(true);
    emit w->ui->colori->activated(w->coloriPreferiti.size() - 1);
    emit w->ui->coloriAree->activated(w->coloriPreferiti.size() - 2);
    // Switched back before the checks, since a QCOMPARE that fails leaves the function at once.
    w->setSospendiUndoRedo(false);
    QCOMPARE(segment->pen().color(), kColoreB);
    QCOMPARE(polygon->pen().color(), kColoreB);
    QCOMPARE(polygon->coloreArea(), kColoreA);
    QCOMPARE(w->ui->sceltaColore->color(), kColoreB);
    QCOMPARE(w->ui->sceltaColoreAree->color(), kColoreA);
    // The emitted signal did not move the box, so this index shows that the window sets the row
    // itself, as it must when a colour comes from somewhere other than the box.
    QCOMPARE(w->ui->colori->currentIndex(), w->coloriPreferiti.size() - 1);
    QCOMPARE(w->undoStack->count(), 0);
}

void TestStyleControls::colourDialogs_data()
{
    QTest::addColumn<bool>("area");
    QTest::addColumn<bool>("accept");
    QTest::newRow("line, accepted") << false << true;
    QTest::newRow("line, cancelled") << false << false;
    QTest::newRow("area, accepted") << true << true;
    QTest::newRow("area, cancelled") << true << false;
}

// Opens the colour dialog from the swatch and either accepts or rejects it, with the new colour
// set in both cases. A rejected dialog must leave no trace even though its current colour had
// changed; an accepted one is a single step that undo takes back.
void TestStyleControls::colourDialogs()
{
    QFETCH(bool, area);
    QFETCH(bool, accept);
    MainWindow* w = m_fixture.window();
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 400, 100, 50)), m_floor);
    polygon->setMyDocument(w);
    selezionaSolo(w, {polygon});
    // The page shows the polygon selected before the combo is read.
    QCoreApplication::processEvents();
    const QByteArray before = elementRecord(polygon);
    QComboBox* box = area ? w->ui->coloriAree : w->ui->colori;
    const int row = box->currentIndex();
    const QColor chosen(90, 80, 70);
    // Has to be in place before the click. The click opens a modal dialog, and the handler is what
    // sets the colour and closes it; with nothing to close it, the test would hang there.
    ModalWatch watch(QColorDialog::staticMetaObject, [&](QDialog* d) {
        auto* dialog = static_cast<QColorDialog*>(d);
        dialog->setCurrentColor(chosen);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::mouseClick(area ? w->ui->sceltaColoreAree : w->ui->sceltaColore, Qt::LeftButton);
    // Confirms that the dialog really came up. Without this, the cancelled rows would also pass if
    // the click did nothing.
    QCOMPARE(watch.shown(), 1);
    if (!accept) {
        QCOMPARE(elementRecord(polygon), before);
        QCOMPARE(w->undoStack->count(), 0);
        return;
    }
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->text(0), QStringLiteral("Colore"));
    QCOMPARE(area ? polygon->coloreArea() : polygon->pen().color(), chosen);
    QCOMPARE((area ? w->ui->sceltaColoreAree : w->ui->sceltaColore)->color(), chosen);
    // A colour that is no favourite leaves the combo where it was.
    QCOMPARE(box->currentIndex(), row);
    w->undoStack->undo();
    QCOMPARE(elementRecord(polygon), before);
}

// Drags the slider's handle with a press, three moves and a release. The opacity must follow
// during the drag, yet the undo stack gets one step, at the release. The three items start from
// different opacities, so undo has to restore 0.9, 0.7 and 0.5 separately and not one common
// value.
void TestStyleControls::transparencyByMouse()
{
    MainWindow* w = m_fixture.window();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0));
    wall->setOpacity(0.9);
    CTipoPixmapRec* pict = picture(0.7);
    auto* object = new CTipoObjRec(m_floor, w);
    new CTipoSegRec(QLineF(0, 0, 30, 30), object, w);
    object->setOpacity(0.5);
    selezionaSolo(w, {wall, pict, object});
    QSlider* slider = w->ui->horizontalSliderTrasparenza;
    {
        // Starting from 100 puts the handle at one end, which leaves the whole track for the drag.
        // The signals are blocked so that the starting opacities survive.
        const QSignalBlocker blocker(slider);
        slider->setValue(100);
    }
    // A fixed width makes the value reached by a 90 pixel drag predictable enough for the range
    // checked below. The handle is located after this, as its place depends on the width and the
    // value.
    slider->resize(200, slider->sizeHint().height());
    QPoint at = maniglia(slider);
    mouse(slider, QEvent::MouseButtonPress, at, Qt::LeftButton);
    QVERIFY(slider->isSliderDown());
    // The offsets count from the point of the press and do not add up, so the last move ends 90
    // pixels away from it, where the button is then released.
    for (int dx : {-30, -60, -90}) {
        mouse(slider, QEvent::MouseMove, at + QPoint(dx, 0), Qt::LeftButton);
        // Each move shows at once, with no step yet.
        QCOMPARE(wall->opacity(), slider->value() / 100.0);
        QCOMPARE(w->undoStack->count(), 0);
    }
    const int value = slider->value();
    // Below 100 proves that the handle moved. Above 5 keeps clear of the print-only range, where
    // the stored opacity is 0.049 and no longer value / 100, and the checks below would not hold.
    QVERIFY(value < 100 && value > 5);
    // Released where the last move ended, so the value stays the one read above, and the step is
    // pushed for the end of the drag and not for a further change.
    mouse(slider, QEvent::MouseButtonRelease, at + QPoint(-90, 0), Qt::NoButton);
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->text(0), QStringLiteral("Trasparenza"));
    for (QGraphicsItem* item : QList<QGraphicsItem*>{wall, pict, object})
        QCOMPARE(item->opacity(), value / 100.0);
    w->undoStack->undo();
    QCOMPARE(wall->opacity(), 0.9);
    QCOMPARE(pict->opacity(), 0.7);
    QCOMPARE(object->opacity(), 0.5);
    w->undoStack->redo();
    QCOMPARE(pict->opacity(), value / 100.0);
}

// Wheel and keys change the value without the handle being held down, so there is no release to
// wait for: each such change has to push its own step. One wheel notch and one arrow key therefore
// make two steps.
void TestStyleControls::transparencyWheelIsOwnStep()
{
    MainWindow* w = m_fixture.window();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0));
    selezionaSolo(w, {wall});
    QSlider* slider = w->ui->horizontalSliderTrasparenza;
    {
        // Starts in the middle, so the value can move either way, and silently, so the wall keeps
        // its opacity of 1.0 for the last check.
        const QSignalBlocker blocker(slider);
        slider->setValue(50);
    }
    // An angle delta of 120 is one notch of an ordinary wheel, without scroll phases. The test
    // asks only that the value changes, not by how much, since that depends on the slider's step
    // and the system's scroll settings.
    QWheelEvent wheel(QPointF(5, 5), slider->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(slider, &wheel);
    QVERIFY(slider->value() != 50);
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(w->undoStack->text(0), QStringLiteral("Trasparenza"));
    QCOMPARE(wall->opacity(), slider->value() / 100.0);
    QTest::keyClick(slider, Qt::Key_Left);
    QCOMPARE(w->undoStack->count(), 2);
    w->undoStack->undo();
    w->undoStack->undo();
    // Two undos lead back to the opacity the wall had before the wheel, not to the 0.5 where the
    // slider was placed.
    QCOMPARE(wall->opacity(), 1.0);
}

void TestStyleControls::pageRefillsPushNothing()
{
    // The pages show an element's opacity on the slider: showing it must not
    // read as the user moving it.
    MainWindow* w = m_fixture.window();
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0));
    wall->setOpacity(0.3);
    auto* segment = new CTipoSegRec(QLineF(0, 50, 100, 50), m_floor, w);
    segment->setOpacity(0.6);
    CTipoPixmapRec* pict = picture(0.45);
    // Single elements first, then all three together. In the mixed selection, a refill taken for a
    // user's move would write one opacity over three different ones.
    for (const QList<QGraphicsItem*>& selection :
         {QList<QGraphicsItem*>{wall}, QList<QGraphicsItem*>{segment}, QList<QGraphicsItem*>{pict},
          QList<QGraphicsItem*>{wall, segment, pict}}) {
        selezionaSolo(w, selection);
        // Walks the page numbers from kTestoPanel to kDWGDXFPanel, so a page numbered outside that
        // range is not covered by this test.
        for (int page = kTestoPanel; page <= kDWGDXFPanel; ++page)
            w->riempiPannello(page);
    }
    QCOMPARE(w->undoStack->count(), 0);
    QCOMPARE(wall->opacity(), 0.3);
    QCOMPARE(segment->opacity(), 0.6);
    QCOMPARE(pict->opacity(), 0.45);
}

// The limit lies between 5 and 6. Values 5, 3 and 0 are all stored as 0.049 and make the element
// print-only, so 0 does not become fully transparent; 6 is stored as 0.06 without the mark. The
// last row starts from a print-only element and expects the mark to be taken away again.
void TestStyleControls::printOnlyRule_data()
{
    QTest::addColumn<qreal>("old");
    QTest::addColumn<int>("value");
    QTest::addColumn<qreal>("stored");
    QTest::addColumn<bool>("printOnly");
    QTest::newRow("50 from 0.8") << 0.8 << 50 << 0.5 << false;
    QTest::newRow("5 from 0.8") << 0.8 << 5 << 0.049 << true;
    QTest::newRow("3 from 0.8") << 0.8 << 3 << 0.049 << true;
    QTest::newRow("0 from 0.8") << 0.8 << 0 << 0.049 << true;
    QTest::newRow("6 from print only") << 0.049 << 6 << 0.06 << false;
}

// Gives a selected segment the value through a simulated drag, then checks the opacity together
// with the print-only mark. One undo has to restore both: with the opacity alone brought back, the
// element would keep a mark that does not match it.
void TestStyleControls::printOnlyRule()
{
    QFETCH(qreal, old);
    QFETCH(int, value);
    QFETCH(qreal, stored);
    QFETCH(bool, printOnly);
    MainWindow* w = m_fixture.window();
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, w);
    // The old opacity goes in through the property table and not through setOpacity(). The mark it
    // leaves is then read back and used as the state that undo has to return to.
    TabellaProprieta::dai(Proprieta::Trasparenza, w, segment, old);
    const bool oldMark = segment->visibileSoloInStampa();
    selezionaSolo(w, {segment});
    QSlider* slider = w->ui->horizontalSliderTrasparenza;
    {
        const QSignalBlocker blocker(slider);
        // The start must differ from the target, or the slider would report no change: the row
        // with 50 starts at 40 and the others at 50.
        slider->setValue(value == 50 ? 40 : 50);
    }
    // A drag without mouse events: holding the slider down makes the new position part of a drag,
    // and letting go ends it, which is the moment a single step is expected.
    slider->setSliderDown(true);
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
    QCOMPARE(w->undoStack->count(), 1);
    QCOMPARE(segment->opacity(), stored);
    QCOMPARE(segment->visibileSoloInStampa(), printOnly);
    w->undoStack->undo();
    QCOMPARE(segment->opacity(), old);
    QCOMPARE(segment->visibileSoloInStampa(), oldMark);
}

// Closes the circle from strip to drawing: values chosen with nothing selected go into the tool's
// prototype, and an element drawn afterwards must come out with them. It is done once with the
// line tool and once with the wall tool.
void TestStyleControls::drawnElementsTakeTheValues()
{
    MainWindow* w = m_fixture.window();
    quietDrawingWindow(*w);
    w->scene()->clearSelection();
    w->verificaSelezione(true, false);
    w->scene()->setMode(kDrawLine);
    emit w->ui->colori->activated(w->coloriPreferiti.size() - 2);
    emit w->ui->spessori->activated(4);
    emit w->ui->tipilinea->activated(2);
    w->ui->horizontalSliderTrasparenza->setValue(70);
    QCOMPARE(w->undoStack->count(), 0);

    // The new element is found by difference: it is the child of the floor that was not there
    // before the mouse was used. The list is taken just before the press for that reason.
    const QList<QGraphicsItem*> before = m_floor->childItems();
    pressAt(w->scene(), QPointF(100, 100));
    dragTo(w->scene(), QPointF(300, 100));
    releaseAt(w->scene(), QPointF(300, 100));
    CTipoSegRec* drawn = nullptr;
    for (QGraphicsItem* item : m_floor->childItems()) {
        if (!before.contains(item) && qgraphicsitem_cast<CTipoSegRec*>(item))
            drawn = static_cast<CTipoSegRec*>(item);
    }
    QVERIFY(drawn);
    QCOMPARE(drawn->pen().color(), kColoreA);
    QCOMPARE(drawn->spessore(), 4);
    QCOMPARE(drawn->tipoLineaIndex(), 2);
    QCOMPARE(drawn->opacity(), 0.7);

    // The wall tool: colours, thickness and material.
    w->scene()->clearSelection();
    // Clears the selection again before the next choices; with the new segment selected, they
    // would change it instead of the wall's prototype.
    w->verificaSelezione(true, false);
    w->scene()->setMode(kDrawWall);
    // The two colours are deliberately different, with line from the last favourite and area from
    // the one before, so a wall that took the same colour for both would fail.
    emit w->ui->colori->activated(w->coloriPreferiti.size() - 1);
    emit w->ui->coloriAree->activated(w->coloriPreferiti.size() - 2);
    emit w->ui->spessori->activated(3);
    emit w->ui->materiali->activated(3);
    const QList<QGraphicsItem*> beforeWall = m_floor->childItems();
    pressAt(w->scene(), QPointF(100, 500));
    dragTo(w->scene(), QPointF(400, 500));
    releaseAt(w->scene(), QPointF(400, 500));
    CTipoMurRec* wall = nullptr;
    for (QGraphicsItem* item : m_floor->childItems()) {
        if (!beforeWall.contains(item) && qgraphicsitem_cast<CTipoMurRec*>(item))
            wall = static_cast<CTipoMurRec*>(item);
    }
    QVERIFY(wall);
    QCOMPARE(wall->pen().color(), kColoreB);
    QCOMPARE(wall->coloreArea(), kColoreA);
    QCOMPARE(wall->spessore(), 3);
    // The material has to be on each of the five faces, not just on the one seen first.
    for (int face = 0; face < 5; ++face)
        QCOMPARE(wall->muroMat(face), w->materiale.at(3));
    // The line tool is set again before the slider moves. It was the segment's prototype that got
    // 70 above, and in wall mode, with nothing selected, the 100 would go to the wall's prototype
    // and leave the segment's at 0.7.
    w->scene()->setMode(kDrawLine);
    w->ui->horizontalSliderTrasparenza->setValue(100);
}

// In a mode that no table lists, a chosen line type still has an effect: it becomes the window's
// current one. The index is read through two getters and the entry through a third, and they must
// agree on row 2.
void TestStyleControls::lineTypeBecomesActive()
{
    MainWindow* w = m_fixture.window();
    w->scene()->clearSelection();
    w->scene()->sceneMode = kSelectObject;
    emit w->ui->tipilinea->activated(2);
    QCOMPARE(w->tratteggioCorrente(), 2);
    QCOMPARE(w->tipoLineaAttualeIndex(), 2);
    QCOMPARE(w->tipoLineaAttuale(), w->m_listTipoLinea.at(2));
    // With a selection it goes to the selection only.
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, w);
    selezionaSolo(w, {segment});
    emit w->ui->tipilinea->activated(1);
    // The current type stays at 2 while the segment takes 1, so a choice made for a selection does
    // not spread to what is drawn later.
    QCOMPARE(w->tratteggioCorrente(), 2);
    QCOMPARE(segment->tipoLineaIndex(), 1);
    // The current line type belongs to the shared window and neither init nor cleanup resets it,
    // so it is put back here.
    w->setTratteggioCorrente(0);
}

// setSpessore, setColor and setAreaColor take a row number, just like the combo boxes, and must
// bring the box, the prototype and the current value into line with each other.
void TestStyleControls::keyboardEntries()
{
    // The scene's keys go through the same choices as the combo boxes.
    MainWindow* w = m_fixture.window();
    w->scene()->clearSelection();
    w->verificaSelezione(true, false);
    w->scene()->sceneMode = kDrawLine;
    w->setSpessore(4);
    QCOMPARE(w->ui->spessori->currentIndex(), 4);
    QCOMPARE(w->defaultSegment()->spessore(), 4);
    QCOMPARE(w->spessoreCorrente(), 4);
    w->setColor(w->coloriPreferiti.size() - 1);
    QCOMPARE(w->defaultSegment()->pen().color(), kColoreB);
    QCOMPARE(w->ui->colori->currentIndex(), w->coloriPreferiti.size() - 1);
    // The area colour needs another tool, because the segment has no area and kDrawLine is not in
    // that table.
    w->scene()->sceneMode = kDrawPolygon;
    w->setAreaColor(w->coloriPreferiti.size() - 2);
    QCOMPARE(w->defaultPolygon()->coloreArea(), kColoreA);
    QCOMPARE(w->ui->coloriAree->currentIndex(), w->coloriPreferiti.size() - 2);
    // A row past the favourites or the table does nothing.
    w->setSpessore(999);
    QCOMPARE(w->ui->spessori->currentIndex(), 4);
    w->setColor(999);
    QCOMPARE(w->defaultSegment()->pen().color(), kColoreB);
    QCOMPARE(w->undoStack->count(), 0);
    w->scene()->sceneMode = kDrawLine;
}

// Two expectations per page: the kind of selected element that takes the mark, and the prototype
// that takes it when nothing is selected. Pictures and objects have no prototype here, and the
// dimension page marks neither.
void TestStyleControls::printMark_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("prototype"); // empty: none takes it
    QTest::newRow("segments") << kSegmentiPanel << "segmento"
                              << "segmento";
    QTest::newRow("walls") << kMuroPanel << "muro"
                           << "muro";
    QTest::newRow("openings") << kAperturaPanel << "apertura"
                              << "apertura";
    QTest::newRow("polygons") << kPoligonoPanel << "poligono"
                              << "poligono";
    QTest::newRow("rectangles") << kRettangoloPanel << "rettangolo"
                                << "rettangolo";
    QTest::newRow("stairs") << kScalaPanel << "scala"
                            << "scala";
    QTest::newRow("meshes") << kMeshPanel << "mesh"
                            << "mesh";
    QTest::newRow("pictures") << kImmaginePanel << "immagine" << QString();
    QTest::newRow("objects") << kOggettoPanel << "oggetto" << QString();
    QTest::newRow("dimensions") << kQuotePanel << QString() << QString();
}

// Unlike the other controls, the print mark follows the open page and not the scene mode. It also
// pushes no undo step: the sign of a change is the window's modified flag. The first half checks
// the prototypes, the second a mixed selection.
void TestStyleControls::printMark()
{
    QFETCH(int, page);
    QFETCH(QString, kind);
    QFETCH(QString, prototype);
    MainWindow* w = m_fixture.window();
    w->currentPanel = page;

    // Nothing selected: the page's prototype only.
    w->scene()->clearSelection();
    w->verificaSelezione(true, false);
    const QMap<QString, QByteArray> before = prototipi(w);
    w->on_checkBox_obj_invisibile_stampa_clicked(true);
    for (const QString& nome : kNomi)
        QVERIFY2((prototipi(w).value(nome) != before.value(nome)) == (nome == prototype), qPrintable(nome));
    // The mark is taken off the prototype again, since the prototypes are shared with the tests
    // that follow.
    if (!prototype.isEmpty()) {
        QVERIFY(prototipo(w, prototype)->invisibileInStamoa());
        w->on_checkBox_obj_invisibile_stampa_clicked(false);
    }

    // A selection: the elements of the page's kind only.
    CTipoMurRec* wall = addTestWall(m_floor, w, QLineF(0, 0, 300, 0));
    auto* segment = new CTipoSegRec(QLineF(0, 50, 100, 50), m_floor, w);
    CTipoPixmapRec* pict = picture(1);
    auto* object = new CTipoObjRec(m_floor, w);
    // This segment sits inside the object and is not selected itself. It has to take the mark
    // together with the object, and stay unmarked on the segments page, which concerns the
    // selected segment alone.
    auto* inside = new CTipoSegRec(QLineF(0, 0, 30, 30), object, w);
    selezionaSolo(w, {wall, segment, pict, object});
    // Cleared after the elements are made and selected, so the check at the end sees the effect of
    // the mark alone.
    w->setWindowModified(false);
    w->on_checkBox_obj_invisibile_stampa_clicked(true);
    QCOMPARE(wall->invisibileInStamoa(), kind == "muro");
    QCOMPARE(segment->invisibileInStamoa(), kind == "segmento");
    QCOMPARE(pict->invisibileInStamoa(), kind == "immagine");
    QCOMPARE(object->invisibileInStamoa(), kind == "oggetto");
    QCOMPARE(inside->invisibileInStamoa(), kind == "oggetto");
    QCOMPARE(w->undoStack->count(), 0);
    // Lists the kinds present in the selection. On the openings page, for instance, no selected
    // element fits, so nothing is marked and the window must stay unmodified.
    const bool anyChanged = kind == "muro" || kind == "segmento" || kind == "immagine" || kind == "oggetto";
    QCOMPARE(w->isWindowModified(), anyChanged);
}

// The stored preference is 0, 1 or 2; the row with 7 shows that a number outside these falls to
// the last mode, both, and not to none.
void TestStyleControls::bucketModes_data()
{
    QTest::addColumn<int>("preference");
    QTest::addColumn<int>("mode");
    QTest::newRow("click") << 0 << int(kSecchielloClick);
    QTest::newRow("rectangle") << 1 << int(kSecchielloRettangolo);
    QTest::newRow("both") << 2 << int(kSecchielloEntrambi);
    QTest::newRow("any other") << 7 << int(kSecchielloEntrambi);
}

// The bucket's mode comes from the stored preference by two ways: a click on the button, which
// also drops the selection, and the button's menu.
void TestStyleControls::bucketModes()
{
    QFETCH(int, preference);
    QFETCH(int, mode);
    MainWindow* w = m_fixture.window();
    w->gPOF.modoSecchiello = preference;
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, w);
    selezionaSolo(w, {segment});
    w->scene()->setMode(kDrawWall);
    // Read after setMode, so it is the value that the click on the bucket must leave untouched.
    const Mode previous = w->scene()->previousMode;
    QTest::mouseClick(w->ui->toolButton_secchiello, Qt::LeftButton);
    QCOMPARE(int(w->scene()->sceneMode), mode);
    QVERIFY(w->scene()->selectedItems().isEmpty());
    // Written straight into the scene: the mode to go back to stays.
    QCOMPARE(w->scene()->previousMode, previous);

    // The menu's choice only stores the mode.
    w->scene()->sceneMode = kDrawLine;
    segment->setSelected(true);
    emit w->ui->toolButton_secchiello->triggered(w->ui->actionEsegui_Secchiello);
    QCOMPARE(int(w->scene()->sceneMode), mode);
    // The preference lives in the shared window, so it goes back to 0 for the tests that follow.
    w->gPOF.modoSecchiello = 0;
    w->scene()->setMode(kDrawLine);
}

// getMaterialFromTable looks for the very object and returns its index in the table, or -1 for
// null and for a material that is not in it. The rest checks row 0 of the box, which means no
// material.
void TestStyleControls::materialTableSlot()
{
    MainWindow* w = m_fixture.window();
    QCOMPARE(w->getMaterialFromTable(nullptr), -1);
    QCOMPARE(w->getMaterialFromTable(w->materiale.at(2)), 2);
    CTipoMateriale stranger(w);
    QCOMPARE(w->getMaterialFromTable(&stranger), -1);

    // Row 0 on the wall tool: no face material, and no swatch.
    w->scene()->clearSelection();
    w->verificaSelezione(true, false);
    w->scene()->sceneMode = kDrawWall;
    // A real material goes on first, so that row 0 has something to take off; on a wall prototype
    // without materials, the null checks below would prove nothing.
    emit w->ui->materiali->activated(3);
    QCOMPARE(w->defaultWall()->muroMat(0), w->materiale.at(3));
    QCOMPARE(w->materialeAttuale, w->materiale.at(3));
    emit w->ui->materiali->activated(0);
    for (int face = 0; face < 5; ++face)
        QCOMPARE(w->defaultWall()->muroMat(face), static_cast<CTipoMateriale*>(nullptr));
    QVERIFY(!w->ui->mostraMateriale->texture());
    // The current material stays the last one chosen.
    QCOMPARE(w->materialeAttuale, w->materiale.at(3));
    QCOMPARE(w->undoStack->count(), 0);
}

VELTOCAD_TEST_MAIN(TestStyleControls)
#include "tst_stylecontrols.moc"
