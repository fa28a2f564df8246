// The BIM data of elements in the real window: the "Altro" page reached by
// its buttons, the computation-kind menu, the category and set dialogs, and
// the cadastral typology of polygons, with what the plan shows.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogcategorie.h"
#include "Dialog/dialoginsieme.h"
#include "core/messagehook.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "documentload.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Value snapshot of an element's BIM fields, so a test can hold the state before an edit and
// compare it with the state after by one ==. The label stays empty for elements that are not
// points.
struct Bim
{
    QString codice;
    QString classe;
    int tipo = 0;
    int categoria = 0;
    int insieme = 0;
    QString etichetta;
    // All six fields take part. A field added to the struct has to be added here, in bimOf and in
    // setBim as well, or the tests would neither notice a change to it nor put it back.
    bool operator==(const Bim& o) const
    {
        return codice == o.codice && classe == o.classe && tipo == o.tipo && categoria == o.categoria
               && insieme == o.insieme && etichetta == o.etichetta;
    }
};

// The kind is widened to int so that it can sit beside plain numbers in test tables. The cast to
// MyPuntoGraphicItem yields null for any other element, and the label is then left out instead of
// being read.
Bim bimOf(CTipiElementi* e)
{
    Bim b{e->codice(), e->classeIFC(), int(e->tipoDiComputazione()), e->categoria(), e->insieme(), QString()};
    if (auto* point = dynamic_cast<MyPuntoGraphicItem*>(e))
        b.etichetta = point->testo();
    return b;
}

// The reverse of bimOf: writing back a snapshot taken from the same element restores these fields.
// The int members are narrowed again to the enum and to short, as the setters are given them here.
void setBim(CTipiElementi* e, const Bim& b)
{
    e->setCodice(b.codice);
    e->setClasseIFC(b.classe);
    e->setTipoDiComputazione(TipoComputazione(b.tipo));
    e->setCategoria(short(b.categoria));
    e->setInsieme(short(b.insieme));
    if (auto* point = dynamic_cast<MyPuntoGraphicItem*>(e))
        point->setTesto(b.etichetta);
}

// The window's default elements, by page (none for pictures and objects).
QList<QPair<int, CTipiElementi*>> predefiniti(MainWindow* w)
{
    // These are live pointers into the window, not copies. A write through one outlasts the
    // running test, which is why init takes a snapshot of each and cleanup writes it back.
    return {{kSegmentiPanel, w->defaultSegment()}, {kPoligonoPanel, w->defaultPolygon()},
            {kMeshPanel, w->defaultMesh()},        {kCerchioPanel, w->defaultCircle()},
            {kArcoPanel, w->defaultArcPat()},      {kRettangoloPanel, w->defaultRect()},
            {kScalaPanel, w->defaultStairs()},     {kMuroPanel, w->defaultWall()},
            {kAperturaPanel, w->defaultOpening()}, {kLucePanel, w->defaultLight()},
            {kMarkerPanel, w->defaultPunto()}};
}

// Chooses a row of the combo as the user does: the list opened, the pointer
// over the row, Return.
void scegli(QComboBox* combo, int row)
{
    // The checks in this helper return from the helper alone when they fail. The calling test is
    // marked as failed but goes on with its next statement.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QVERIFY(view->isVisible());
    // The index is built from the combo's own model column and root, because the list shows that
    // column under that root. It is then scrolled into view, so that visualRect gives a point
    // inside the viewport.
    const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    // Return accepts whichever row is current, so the hover must have moved the current row first.
    // Without this check a missed hover would silently choose the old entry.
    QCOMPARE(view->currentIndex().row(), row);
    QTest::keyClick(view, Qt::Key_Return);
    QVERIFY(!view->isVisible());
}

// Selects the field's text, types text over it and ends with Return.
void scrivi(QLineEdit* field, const QString& text)
{
    // Ctrl+A selects the old text so that the typed text replaces it. An empty text has no key to
    // type and would leave the old content in place, hence the separate Delete. Return comes last,
    // to end the edit as a user would.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The action clicked in its menu, shown where it is.

const char* altroDellaPagina(int page)
{
    // The names are looked up at run time, so a button renamed in the form still compiles here and
    // shows up as a failed check in apriAltro. Pages without an entry give null.
    switch (page) {
    case kSegmentiPanel: return "toolButton_altrosegmento";
    case kPoligonoPanel: return "toolButton_altrospoligono";
    case kMeshPanel: return "toolButton_altromesh";
    case kCerchioPanel: return "toolButton_altrocerchio";
    case kArcoPanel: return "toolButton_altroarco";
    case kRettangoloPanel: return "toolButton_altrorettangolo";
    case kScalaPanel: return "toolButton_altroscala";
    case kImmaginePanel: return "toolButton_altroimmagini";
    case kOggettoPanel: return "toolButton_altrooggetto";
    case kMuroPanel: return "toolButton_altromuro";
    case kAperturaPanel: return "toolButton_altroaperture";
    case kLucePanel: return "toolButton_altroluce";
    case kMarkerPanel: return "toolButton_altropunti";
    default: return nullptr;
    }
}

} // namespace

// One window serves all the tests, while each test gets its own floor, lists and undo count from
// init. A test builds elements on that floor, works the real widgets, menus and dialogs, then
// reads the elements directly. Anything changed on the window itself outlives the test unless init
// or cleanup resets it.
class TestMainWindowBim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pageWithNothingSelected_data();
    void pageWithNothingSelected();
    void wallsPageLeavesTheSlab();
    void pointCodeIsItsLabel();
    void ifcPicker();
    void kindMenu_data();
    void kindMenu();
    void kindMenuWithNothingSelected();
    void listRefusals_data();
    void listRefusals();
    void removalReindexesOnOk_data();
    void removalReindexesOnOk();
    void openedOnTheSelectedEntry();
    void okGivesOnlyAChosenEntry();
    void typologyOfPolygons();
    void typologyFillsFollowEitherCheckBox();
    void savedAndReopened();

private:
    void clicca(QPointF p, bool add = false);
    void apriAltro(int page);
    CTipoMurRec* muro(QLineF axis);
    CTipoSolSpezRec* poligono(const QRectF& r, tipoSolido solid = dueDim);
    QList<CTipiElementi*> tutti() const;

    MainWindow* m_w = nullptr;
    // Added to the window by init and removed by cleanup; a pointer to an element built on it must
    // not be kept from one test to the next.
    CTipoLucRec* m_floor = nullptr;
    // Texts of the messages raised since init, in order; listRefusals compares the whole sequence.
    QStringList m_messages;
    MessageHook::Show m_show;
    // State of the default elements as init found them. It serves both to restore them in cleanup
    // and to prove in kindMenuWithNothingSelected that none changed.
    QList<QPair<CTipiElementi*, Bim>> m_defaults;
    QVector<QString> m_categorie;
    QVector<QString> m_insiemi;
};

// The hook records each message text in m_messages, so tests can check what the user was told. The
// previous handler and the window's original lists are kept for the way back.
void TestMainWindowBim::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
    m_categorie = m_w->listaCategorie;
    m_insiemi = m_w->listaInsieme;
}

void TestMainWindowBim::cleanupTestCase()
{
    // The installed handler captures this object, so the previous one goes back before the object
    // ends.
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestMainWindowBim::init()
{
    m_floor = addPointerTestFloor(m_w);
    QTest::mouseClick(m_w->ui->toolButton_Freccia, Qt::LeftButton);
    m_w->selezionaTutto = true;
    // Cleared after the floor is added and the arrow tool is pressed, so that the undo counts in
    // the tests start from 0.
    m_w->undoStack->clear();
    m_messages.clear();
    m_defaults.clear();
    // Taken before a test writes into the defaults; a later snapshot would carry the test's own
    // values into the restore.
    for (const auto& entry : predefiniti(m_w))
        m_defaults.append({entry.second, bimOf(entry.second)});
    // Tests refer to entries by position: category 2 is "solai", 3 is "infissi" and 4 is "arredi",
    // set 1 is "piano terra" and 2 is "tetto". Entry 0 is the one that means no assignment. Adding
    // or reordering names here changes the numbers and sizes that the tests expect.
    m_w->listaCategorie = {QStringLiteral("assente"), QStringLiteral("muri"), QStringLiteral("solai"),
                           QStringLiteral("infissi"), QStringLiteral("arredi")};
    m_w->listaInsieme = {QStringLiteral("assente"), QStringLiteral("piano terra"), QStringLiteral("tetto")};
    // The page's combo boxes do not follow the vectors by themselves, so both are refilled after
    // the lists are replaced. Otherwise a row chosen by number could belong to the old list.
    m_w->aggiornaMenuCategoria();
    m_w->aggiornaMenuInsieme();
    m_w->visibiliPolDocfa = true;
    // Last, so that a mark left by the setup above is not taken for the effect of a test's edit.
    m_w->setWindowModified(false);
}

void TestMainWindowBim::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
    for (const auto& entry : qAsConst(m_defaults))
        setBim(entry.first, entry.second);
    // The typology is not part of Bim, so setBim does not restore it; typologyOfPolygons leaves 7
    // here.
    m_w->defaultPolygon()->tipologia = 0;
    m_w->listaCategorie = m_categorie;
    m_w->listaInsieme = m_insiemi;
    m_w->aggiornaMenuCategoria();
    m_w->aggiornaMenuInsieme();
    m_w->setWindowModified(false);
}

void TestMainWindowBim::clicca(QPointF p, bool add)
{
    // Shift held through the press and the release, as a hand's.
    const Qt::KeyboardModifiers mods = add ? Qt::ShiftModifier : Qt::NoModifier;
    // Positions are given in scene coordinates and mapped through the view's current transform, so
    // the tests do not depend on zoom or scroll. With Shift the click adds to the selection,
    // without it the click starts a new one.
    QTest::mouseClick(m_w->view()->viewport(), Qt::LeftButton, mods, m_w->view()->mapFromScene(p));
}

// The page of the kind on show, then its "altro" button (or, where the form
// hides it, the "Altro" page itself).
void TestMainWindowBim::apriAltro(int page)
{
    // currentPanel names the kind of element that the "Altro" page edits, while the stacked widget
    // only says which page is on show. Both are set before the page is filled.
    m_w->currentPanel = page;
    m_w->ui->stackedWidget->setCurrentIndex(page);
    m_w->riempiPannello(page);
    auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(altroDellaPagina(page)));
    QVERIFY(button);
    // Visibility is asked relative to the window, which tells whether the form hides the button
    // whatever the state of the window itself.
    if (button->isVisibleTo(m_w))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        m_w->ui->stackedWidget->setCurrentIndex(kAltroPanel);
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), int(kAltroPanel));
    // The move to the "Altro" page must change the shown page but not currentPanel; if it did, the
    // edits that follow would go to another kind of element.
    QCOMPARE(m_w->currentPanel, page);
}

// A test wall has to be made selectable before clicca can select it. The floor holds it, so tests
// do not delete it.
CTipoMurRec* TestMainWindowBim::muro(QLineF axis)
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, axis, 10);
    wall->setSelectableMovable();
    return wall;
}

// Builds a rectangle as a general polygon, flat by default and a slab when given solaio. The
// corners go round in order from the top left, and mz gets four zeros, one for each corner. The
// selection outline is created only after the polygon is set, since there is no shape to outline
// before that.
CTipoSolSpezRec* TestMainWindowBim::poligono(const QRectF& r, tipoSolido solid)
{
    auto* polygon = new CTipoSolSpezRec(m_floor, m_w);
    polygon->setPolygon(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
    polygon->mz = QVector<qreal>(4, 0);
    polygon->createSelectionPolygon();
    polygon->setTipo3D(solid);
    polygon->setSelectableMovable();
    return polygon;
}

QList<CTipiElementi*> TestMainWindowBim::tutti() const
{
    QList<CTipiElementi*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (auto* e = dynamic_cast<CTipiElementi*>(child))
            out.append(e);
    }
    return out;
}

void TestMainWindowBim::pageWithNothingSelected_data()
{
    QTest::addColumn<int>("page");
    // The two flags differ because pages need not pass on all five edits. A false flag does not
    // skip a check: it makes the test expect the value from before the edit.
    QTest::addColumn<bool>("all");    // code, IFC class and kind reach the default
    QTest::addColumn<bool>("catSet"); // category and set reach it
    QTest::newRow("segments") << int(kSegmentiPanel) << true << true;
    QTest::newRow("polygons") << int(kPoligonoPanel) << true << true;
    QTest::newRow("meshes") << int(kMeshPanel) << true << true;
    QTest::newRow("circles") << int(kCerchioPanel) << true << true;
    QTest::newRow("arcs") << int(kArcoPanel) << true << true;
    QTest::newRow("rectangles") << int(kRettangoloPanel) << true << true;
    QTest::newRow("stairs") << int(kScalaPanel) << true << true;
    // With no default element to receive the edits, these rows only prove that none of the other
    // pages' defaults is touched and that the document stays unmarked.
    QTest::newRow("pictures: no default") << int(kImmaginePanel) << false << false;
    QTest::newRow("objects: no default") << int(kOggettoPanel) << false << false;
    QTest::newRow("walls") << int(kMuroPanel) << true << true;
    // An edit of code, class or kind on this page must leave the default opening as it was, while
    // category and set do reach it.
    QTest::newRow("openings: category and set") << int(kAperturaPanel) << false << true;
    QTest::newRow("lights") << int(kLucePanel) << true << true;
    QTest::newRow("points") << int(kMarkerPanel) << true << true;
}

// With nothing selected an edit goes into the page's default element and
// no other; none takes an undo step or marks the document, as the other
// pages' writes into a default element do not.
void TestMainWindowBim::pageWithNothingSelected()
{
    QFETCH(int, page);
    QFETCH(bool, all);
    QFETCH(bool, catSet);
    CTipiElementi* mine = nullptr;
    for (const auto& entry : predefiniti(m_w)) {
        // Kind 1 before, so that choosing "Ignora" is a change for every kind.
        entry.second->setTipoDiComputazione(kNumero);
        // A class other than the one chosen later, so that arriving at IfcFooting is a real change
        // in each default that receives it.
        entry.second->setClasseIFC(QStringLiteral("IfcWall"));
        if (entry.first == page)
            mine = entry.second;
    }
    // Taken after the loop above has prepared every default and before the page is opened. For
    // pictures and objects mine is null, so all the defaults end up in this list.
    QList<QPair<CTipiElementi*, Bim>> others;
    for (const auto& entry : predefiniti(m_w)) {
        if (entry.second != mine)
            others.append({entry.second, bimOf(entry.second)});
    }
    // An empty snapshot stands in when the page has no default; it is never compared, as the test
    // returns before that.
    const Bim before = mine ? bimOf(mine) : Bim();
    apriAltro(page);
    scrivi(m_w->ui->lineEdit_codice, QStringLiteral("K-1"));
    // Row 9 of the picker writes its class name into the line edit. On the segments page, for
    // example, the five edits must end as code K-1, class IfcFooting, kind kNiente, category 2 and
    // set 1.
    scegli(m_w->ui->comboBox_3, 9);
    QCOMPARE(m_w->ui->lineEdit_classeifc->text(), QStringLiteral("IfcFooting"));
    scegli(m_w->ui->comboBox_computazione, 0);
    scegli(m_w->ui->comboBox_categoria, 2);
    scegli(m_w->ui->comboBox_insieme, 1);

    for (const auto& entry : qAsConst(others))
        QVERIFY2(bimOf(entry.first) == entry.second, "another default element changed");
    QCOMPARE(m_w->undoStack->count(), 0);
    if (!mine) {
        QVERIFY(!m_w->isWindowModified());
        return;
    }
    const Bim after = bimOf(mine);
    // On the points page the code field edits the label. The label is therefore expected to take
    // K-1, and the point's real code to keep its old value.
    if (page == kMarkerPanel) {
        QCOMPARE(after.etichetta, all ? QStringLiteral("K-1") : before.etichetta);
        QCOMPARE(after.codice, before.codice);
    } else {
        QCOMPARE(after.codice, all ? QStringLiteral("K-1") : before.codice);
    }
    QCOMPARE(after.classe, all ? QStringLiteral("IfcFooting") : before.classe);
    QCOMPARE(after.tipo, all ? int(kNiente) : before.tipo);
    QCOMPARE(after.categoria, catSet ? 2 : before.categoria);
    QCOMPARE(after.insieme, catSet ? 1 : before.insieme);
    QVERIFY(!m_w->isWindowModified());
}

// A mixed selection of two walls and a slab, edited from the walls page, must change the walls
// alone. The slab is compared by its whole snapshot, so a single field leaking over to it is
// enough to fail.
void TestMainWindowBim::wallsPageLeavesTheSlab()
{
    CTipoMurRec* a = muro(QLineF(250, 300, 350, 300));
    CTipoMurRec* b = muro(QLineF(250, 420, 350, 420));
    CTipoSolSpezRec* slab = poligono(QRectF(450, 300, 100, 120), solaio);
    slab->setCodice(QStringLiteral("S"));
    clicca(QPointF(300, 300));
    clicca(QPointF(300, 420), true);
    // This point lies on the slab's left edge, halfway down: x is 450, and 360 is the middle of
    // 300 to 420.
    clicca(QPointF(450, 360), true);
    QVERIFY(a->isSelected() && b->isSelected() && slab->isSelected());
    QCOMPARE(m_w->m_list_currentSelection.size(), 3);
    const Bim slabBefore = bimOf(slab);
    const TipoComputazione kindBefore = a->tipoDiComputazione();
    apriAltro(kMuroPanel);
    // Opening and filling the page may not count as an edit, so the mark is cleared here and the
    // check below speaks for the four edits alone.
    m_w->setWindowModified(false);

    scrivi(m_w->ui->lineEdit_codice, QStringLiteral("M-02"));
    scegli(m_w->ui->comboBox_3, 24);
    scegli(m_w->ui->comboBox_categoria, 1);
    scegli(m_w->ui->comboBox_insieme, 2);
    QVERIFY(m_w->isWindowModified());
    // Code, class, category and set mark the document without an undo step. The kind chosen next
    // is the first to add one, which brings the count to exactly 1 for both walls together.
    QCOMPARE(m_w->undoStack->count(), 0);
    scegli(m_w->ui->comboBox_computazione, 12);
    QCOMPARE(m_w->undoStack->count(), 1);
    for (CTipoMurRec* wall : {a, b}) {
        QCOMPARE(wall->codice(), QStringLiteral("M-02"));
        QCOMPARE(wall->classeIFC(), QStringLiteral("IfcWall"));
        QCOMPARE(wall->categoria(), short(1));
        QCOMPARE(wall->insieme(), short(2));
        QCOMPARE(wall->tipoDiComputazione(), kContenuto);
    }
    QVERIFY(bimOf(slab) == slabBefore);
    // The kind is an undo step of its own.
    m_w->undoStack->undo();
    QCOMPARE(a->tipoDiComputazione(), kindBefore);
    QCOMPARE(b->tipoDiComputazione(), kindBefore);
    // The undo brings back the kind but not the code, because the code was never on the stack.
    QCOMPARE(a->codice(), QStringLiteral("M-02"));
}

void TestMainWindowBim::pointCodeIsItsLabel()
{
    auto* point = new MyPuntoGraphicItem(m_w->defaultPunto(), m_floor);
    point->setPos(400, 300);
    point->setSelectableMovable();
    // The code is given a value of its own, different from the label typed later, so a write that
    // landed in the wrong field would be seen.
    point->setCodice(QStringLiteral("comune"));
    clicca(QPointF(400, 300));
    QVERIFY(point->isSelected());
    apriAltro(kMarkerPanel);
    scrivi(m_w->ui->lineEdit_codice, QStringLiteral("P7"));
    QCOMPARE(point->testo(), QStringLiteral("P7"));
    QCOMPARE(point->codice(), QStringLiteral("comune"));
    scrivi(m_w->ui->lineEdit_classeifc, QStringLiteral("IfcGrid"));
    QCOMPARE(point->classeIFC(), QStringLiteral("IfcGrid"));
    // The page shows the label again when it is filled.
    m_w->ui->lineEdit_codice->clear();
    m_w->riempiPannello(kMarkerPanel);
    QCOMPARE(m_w->ui->lineEdit_codice->text(), QStringLiteral("P7"));
}

void TestMainWindowBim::ifcPicker()
{
    CTipoMurRec* wall = muro(QLineF(250, 300, 350, 300));
    clicca(QPointF(300, 300));
    QVERIFY(wall->isSelected());
    apriAltro(kMuroPanel);
    scegli(m_w->ui->comboBox_3, 9);
    QCOMPARE(m_w->ui->lineEdit_classeifc->text(), QStringLiteral("IfcFooting"));
    QCOMPARE(wall->classeIFC(), QStringLiteral("IfcFooting"));
    QVERIFY(m_w->isWindowModified());

    // The picker reports changes only: the same entry again applies nothing.
    wall->setClasseIFC(QStringLiteral("IfcBeam"));
    scegli(m_w->ui->comboBox_3, 9);
    QCOMPARE(wall->classeIFC(), QStringLiteral("IfcBeam"));

    // The field accepts free text: a name that is not an entry of the picker is stored as typed.
    scrivi(m_w->ui->lineEdit_classeifc, QStringLiteral("IfcPippo"));
    QCOMPARE(wall->classeIFC(), QStringLiteral("IfcPippo"));
    // An empty code is applied too.
    wall->setCodice(QStringLiteral("x"));
    scrivi(m_w->ui->lineEdit_codice, QString());
    QCOMPARE(wall->codice(), QString());
}

void TestMainWindowBim::kindMenu_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("kind");
    QTest::newRow("Contenuto on an object") << "actionContenuto" << int(kContenuto);
    // This action and the next differ only in the case of one letter, yet set different kinds. The
    // lookup by name is case sensitive, so the spelling decides which one is clicked.
    QTest::newRow("Due superfici") << "actionSuperficie_superiore" << int(kDueSuperfici);
    QTest::newRow("Superficie superiore") << "actionsuperficie_superiore" << int(kSupSuperiore);
}

void TestMainWindowBim::kindMenu()
{
    QFETCH(QString, action);
    QFETCH(int, kind);
    auto* object = new CTipoObjRec(m_floor, m_w);
    // The segment is a child of the object and gives it something to click on. A click at the
    // segment's middle, 300, 300, must select the object as a whole.
    new CTipoSegRec(QLineF(250, 300, 350, 300), object, m_w);
    object->setSelectableMovable();
    CTipoMurRec* wall = muro(QLineF(250, 420, 350, 420));
    // Volume is none of the kinds in the table, so each row is a real change for the wall and undo
    // has a distinct value to return to.
    wall->setTipoDiComputazione(kVolume);
    clicca(QPointF(300, 300));
    clicca(QPointF(300, 420), true);
    QVERIFY(object->isSelected() && wall->isSelected());
    const int objectKind = object->tipoDiComputazione();
    clickInMenu(m_w->findChild<QAction*>(action));
    QCOMPARE(int(object->tipoDiComputazione()), kind);
    QCOMPARE(int(wall->tipoDiComputazione()), kind);
    // Two elements of different kinds are changed by one command, so a single undo restores them
    // both.
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QCOMPARE(int(object->tipoDiComputazione()), objectKind);
    QCOMPARE(wall->tipoDiComputazione(), kVolume);
}

// Unlike the "Altro" page, the menu does not fall back on the default elements when nothing is
// selected: the wall, the defaults and the undo stack must all stay as they were.
void TestMainWindowBim::kindMenuWithNothingSelected()
{
    CTipoMurRec* wall = muro(QLineF(250, 420, 350, 420));
    wall->setTipoDiComputazione(kVolume);
    clickInMenu(m_w->ui->actionContenuto);
    clickInMenu(m_w->ui->actionSuperficie_superiore);
    QCOMPARE(wall->tipoDiComputazione(), kVolume);
    for (const auto& entry : qAsConst(m_defaults))
        QVERIFY2(bimOf(entry.first) == entry.second, "a default element changed");
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestMainWindowBim::listRefusals_data()
{
    QTest::addColumn<bool>("sets");
    QTest::newRow("categories") << false;
    QTest::newRow("sets") << true;
}

// Duplicates, an empty name and entry 0 are refused with the dialog left
// open; a name differing only in letter case is a new one.
void TestMainWindowBim::listRefusals()
{
    QFETCH(bool, sets);
    // The second half of the messages and the new entry are derived from this name. For sets it is
    // "tetto", so "TETTO" must be accepted as new while "tetto" is refused.
    const QString existing = sets ? QStringLiteral("tetto") : QStringLiteral("muri");
    QStringList told;
    QStringList entries;
    bool open = false;
    const QMetaObject& meta = sets ? DialogInsieme::staticMetaObject : DialogCategorie::staticMetaObject;
    // The lambda drives the dialog while it is open, before clickInMenu returns. What the test
    // needs later is copied out into told, open and entries, since the widgets belong to the
    // dialog.
    ModalWatch watch(meta, [&](QDialog* dialog) {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("comboBox"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_nome"));
        auto* plus = dialog->findChild<QPushButton*>(QStringLiteral("pushButton_piu"));
        auto* minus = dialog->findChild<QPushButton*>(QStringLiteral("pushButton_meno"));
        // The two dialogs name their rename button differently; the other widgets share their
        // names.
        auto* edit = dialog->findChild<QPushButton*>(sets ? QStringLiteral("pushButton_modifica")
                                                          : QStringLiteral("pushButton"));
        QVERIFY(combo && name && plus && minus && edit);
        QCOMPARE(combo->currentIndex(), 0);
        // With entry 0 current, removal and renaming are both refused. These two clicks account
        // for the first two messages expected below.
        QTest::mouseClick(minus, Qt::LeftButton);
        QTest::mouseClick(edit, Qt::LeftButton);
        name->selectAll();
        QTest::keyClicks(name, existing);
        QTest::mouseClick(plus, Qt::LeftButton);
        name->clear();
        QTest::mouseClick(plus, Qt::LeftButton);
        QTest::keyClicks(name, existing.toUpper());
        QTest::mouseClick(plus, Qt::LeftButton);
        // The accepted name becomes the current entry, so the rename tried next acts on it and not
        // on entry 0. That refusal gives the same text as the first duplicate, which is why the
        // expected list ends with it again.
        QCOMPARE(combo->currentText(), existing.toUpper());
        // Renaming to a name in the list is refused too.
        name->selectAll();
        QTest::keyClicks(name, existing);
        QTest::mouseClick(edit, Qt::LeftButton);
        told = m_messages;
        open = dialog->isVisible();
        for (int i = 0; i < combo->count(); ++i)
            entries << combo->itemText(i);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    clickInMenu(sets ? m_w->ui->actioninsieme : m_w->ui->actionCategoria);
    QCOMPARE(watch.shown(), 1);
    QVERIFY(open);
    const QString duplicate = existing + QStringLiteral(" esiste già. Operazione annullata.");
    QCOMPARE(told, QStringList({QStringLiteral("Elemento non cancellabile"),
                                QStringLiteral("Il primo elemento non puo' essere modificato"), duplicate,
                                QStringLiteral("Errore: il nome è vuoto"), duplicate}));
    const QVector<QString>& list = sets ? m_w->listaInsieme : m_w->listaCategorie;
    // Only one of the attempts adds an entry: three sets become 4, five categories become 6.
    QCOMPARE(list.size(), sets ? 4 : 6);
    QCOMPARE(list.last(), existing.toUpper());
    // The window's list must match the dialog's entries in order as well as in content, because
    // elements refer to entries by index.
    QCOMPARE(QStringList(list.toList()), entries);
    QComboBox* combo = sets ? m_w->ui->comboBox_insieme : m_w->ui->comboBox_categoria;
    QCOMPARE(combo->count(), list.size());
    QCOMPARE(combo->itemText(list.size() - 1), existing.toUpper());
    QVERIFY(m_w->isWindowModified());
}

void TestMainWindowBim::removalReindexesOnOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("sets");
    QTest::newRow("categories, OK") << true << false;
    QTest::newRow("categories, Cancel") << false << false;
    QTest::newRow("sets, OK") << true << true;
    QTest::newRow("sets, Cancel") << false << true;
}

// Entry 2 of five removed: 2 falls back to 0, 3 and 4 move down, 1 stays,
// wherever the index is held; only once OK is pressed.
void TestMainWindowBim::removalReindexesOnOk()
{
    QFETCH(bool, ok);
    QFETCH(bool, sets);
    // Tells setCatInsieme and getCatInsieme which index is meant, 1 for the set and 0 for the
    // category, so that one test body covers both dialogs.
    const int which = sets ? 1 : 0;
    if (sets)
        m_w->listaInsieme = {QStringLiteral("assente"), QStringLiteral("a"), QStringLiteral("b"),
                             QStringLiteral("c"), QStringLiteral("d")};
    m_w->aggiornaMenuInsieme();
    auto* top = new CTipoSegRec(QLineF(0, 0, 10, 10), m_floor, m_w);
    auto* object = new CTipoObjRec(m_floor, m_w);
    // An object inside an object: the segment in it lies three levels below the floor and shows
    // that the reindexing goes down through nested groups, not just over the floor's direct
    // children.
    auto* inner = new CTipoObjRec(object, m_w);
    auto* grouped = new CTipoSegRec(QLineF(0, 0, 10, 10), inner, m_w);
    auto* stratigraphy = new CTipoStratigrafia(m_w, m_w);
    auto* stratum = new CtipoStrato(m_w, stratigraphy);
    stratigraphy->listaStrati.append(stratum);
    // The stratum is not a scene item. It can be reached only through the window's list of
    // stratigraphies, so it has to be entered there.
    m_w->stratigrafia.append(stratigraphy);
    // The stratigraphy is not part of the test floor, so cleanup would not remove it. The guard
    // takes it out of the window's list before deleting it, and also runs when a failed check
    // returns early.
    const auto dropStratigraphy = qScopeGuard([&] {
        m_w->stratigrafia.removeAll(stratigraphy);
        delete stratigraphy;
    });
    auto* one = new CTipoSegRec(QLineF(0, 0, 10, 10), m_floor, m_w);
    one->setCatInsieme(which, 1);
    top->setCatInsieme(which, 3);
    grouped->setCatInsieme(which, 4);
    object->setCatInsieme(which, 2);
    m_w->defaultWall()->setCatInsieme(which, 4);
    (sets ? stratum->insieme : stratum->categoria) = 3;

    ModalWatch watch(sets ? DialogInsieme::staticMetaObject : DialogCategorie::staticMetaObject,
                     [ok](QDialog* dialog) {
                         auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("comboBox"));
                         scegli(combo, 2);
                         QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_meno")),
                                           Qt::LeftButton);
                         // The dialog's own list shrinks at once, from 5 to 4, even in the rows
                         // that end with Cancel. The window's list must follow only on OK.
                         QCOMPARE(combo->count(), 4);
                         auto* box = dialog->findChild<QDialogButtonBox*>();
                         QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                                           Qt::LeftButton);
                     });
    clickInMenu(sets ? m_w->ui->actioninsieme : m_w->ui->actionCategoria);
    QCOMPARE(watch.shown(), 1);
    const QVector<QString>& list = sets ? m_w->listaInsieme : m_w->listaCategorie;
    QCOMPARE(list.size(), ok ? 4 : 5);
    // After OK the five names become four: index 1 keeps its place, the object's 2 turns into 0, 3
    // turns into 2 and 4 into 3. After Cancel every index is as it was set above.
    QCOMPARE(one->getCatInsieme(which), short(1));
    QCOMPARE(object->getCatInsieme(which), short(ok ? 0 : 2));
    QCOMPARE(top->getCatInsieme(which), short(ok ? 2 : 3));
    QCOMPARE(grouped->getCatInsieme(which), short(ok ? 3 : 4));
    QCOMPARE(m_w->defaultWall()->getCatInsieme(which), short(ok ? 3 : 4));
    QCOMPARE(sets ? stratum->insieme : stratum->categoria, short(ok ? 2 : 3));
    QCOMPARE(m_w->isWindowModified(), ok);
    m_w->defaultWall()->setCatInsieme(which, 0);
}

void TestMainWindowBim::openedOnTheSelectedEntry()
{
    CTipoMurRec* wall = muro(QLineF(250, 300, 350, 300));
    wall->setCategoria(3);
    clicca(QPointF(300, 300));
    QVERIFY(wall->isSelected());
    int current = -1;
    QString name;
    ModalWatch watch(DialogCategorie::staticMetaObject, [&](QDialog* dialog) {
        current = dialog->findChild<QComboBox*>(QStringLiteral("comboBox"))->currentIndex();
        name = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_nome"))->text();
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    clickInMenu(m_w->ui->actionCategoria);
    // The dialog opens on the entry of the selected wall, 3, and shows its name in the field.
    // Pressing OK without touching anything must neither change the wall nor mark the document.
    QCOMPARE(current, 3);
    QCOMPARE(name, QStringLiteral("infissi"));
    QCOMPARE(wall->categoria(), short(3));
    QVERIFY(!m_w->isWindowModified());
}

// Opened to add a name, OK leaves the selection's categories; an entry the
// user chose goes to every selected element, whatever its kind.
void TestMainWindowBim::okGivesOnlyAChosenEntry()
{
    CTipoMurRec* wall = muro(QLineF(250, 300, 350, 300));
    CTipoSolSpezRec* polygon = poligono(QRectF(450, 300, 100, 120));
    // The two categories differ on purpose: with no common entry the dialog opens on 0, and a
    // value wrongly given to both would show in at least one of them.
    wall->setCategoria(3);
    polygon->setCategoria(4);
    clicca(QPointF(300, 300));
    clicca(QPointF(450, 360), true);
    QVERIFY(wall->isSelected() && polygon->isSelected());
    // The order matters. Adding a name first leaves 3 and 4 in place, so the second round again
    // opens on entry 0; choosing first would give both elements category 2.
    for (bool choose : {false, true}) {
        ModalWatch watch(DialogCategorie::staticMetaObject, [choose](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("comboBox"));
            QCOMPARE(combo->currentIndex(), 0);
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_nome"));
            if (choose) {
                scegli(combo, 2);
            } else {
                name->selectAll();
                QTest::keyClicks(name, QStringLiteral("coperture"));
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("pushButton_piu")),
                                  Qt::LeftButton);
            }
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        clickInMenu(m_w->ui->actionCategoria);
        QCOMPARE(watch.shown(), 1);
        // In the first round the elements keep 3 and 4 although a new name was added and OK
        // pressed. In the second both take 2, the wall and the polygon alike.
        QCOMPARE(wall->categoria(), short(choose ? 2 : 3));
        QCOMPARE(polygon->categoria(), short(choose ? 2 : 4));
    }
    QCOMPARE(m_w->listaCategorie.last(), QStringLiteral("coperture"));
}

void TestMainWindowBim::typologyOfPolygons()
{
    CTipoMurRec* wall = muro(QLineF(250, 300, 350, 300));
    CTipoSolSpezRec* polygon = poligono(QRectF(450, 300, 100, 120));
    clicca(QPointF(300, 300));
    clicca(QPointF(450, 360), true);
    QVERIFY(wall->isSelected() && polygon->isSelected());
    // Pending painting is finished before the change, so that the comparison below judges the
    // repaint caused by the typology.
    settlePaint();
    m_w->currentPanel = kPoligonoPanel;
    m_w->ui->stackedWidget->setCurrentIndex(kPoligonoPanel);
    m_w->riempiPannello(kPoligonoPanel);
    scegli(m_w->ui->comboBox_tipologia, 5);
    QCOMPARE(int(polygon->tipologia), 5);
    // With a polygon selected the choice goes to it alone and the default polygon is left
    // untouched.
    QCOMPARE(int(m_w->defaultPolygon()->tipologia), 0);
    QVERIFY(m_w->isWindowModified());
    settlePaint();
    // The polygon's part of the plan; the walls' grips are no part of it.
    const QRect area = m_w->view()->mapFromScene(QRectF(430, 280, 140, 160)).boundingRect();
    // What the window shows is compared with a fresh rendering of the same area. A typology stored
    // without repainting the polygon would leave the old picture on screen and make the two
    // differ.
    const QImage shown = shownPixels(m_w->view()->viewport()).copy(area);
    const QImage fresh = freshPixels(m_w->view()->viewport()).copy(area);
    QVERIFY2(pixelMismatch(shown, fresh, QStringLiteral("tipologia"), QStringLiteral("polygon")).isEmpty(),
             "typology repainted");

    // Only walls selected: the default polygon takes it.
    clicca(QPointF(300, 300));
    QVERIFY(wall->isSelected() && !polygon->isSelected());
    m_w->currentPanel = kPoligonoPanel;
    m_w->ui->stackedWidget->setCurrentIndex(kPoligonoPanel);
    m_w->setWindowModified(false);
    scegli(m_w->ui->comboBox_tipologia, 7);
    QCOMPARE(int(m_w->defaultPolygon()->tipologia), 7);
    QCOMPARE(int(polygon->tipologia), 5);
    // As on the "Altro" page, a write into a default element does not mark the document.
    QVERIFY(!m_w->isWindowModified());
}

// One flag behind both check boxes: the rectangle page's box also takes the
// polygons' fills away and brings them back; a slab is never filled.
void TestMainWindowBim::typologyFillsFollowEitherCheckBox()
{
    CTipoSolSpezRec* flat = poligono(QRectF(250, 250, 120, 120));
    CTipoSolSpezRec* slab = poligono(QRectF(450, 250, 120, 120), solaio);
    flat->tipologia = 3;
    slab->tipologia = 3;
    settlePaint();
    // Counts the pixels in an area that are close to magenta, the colour the typology 3 used here
    // is looked for by. The bounds are inclusive because QRect's bottom and right are its last row
    // and column.
    const auto magenta = [this](QRect area) {
        const QImage shown = shownPixels(m_w->view()->viewport());
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                n += c.red() > 200 && c.green() < 80 && c.blue() > 200 ? 1 : 0;
            }
        }
        return n;
    };
    // Each sampled area lies 10 units inside its polygon, 260 against 250 and 100 wide against
    // 120, so the outlines do not enter the count.
    const QRect flatArea = m_w->view()->mapFromScene(QRectF(260, 260, 100, 100)).boundingRect();
    const QRect slabArea = m_w->view()->mapFromScene(QRectF(460, 260, 100, 100)).boundingRect();
    QVERIFY(magenta(flatArea) > 50);
    // The slab has the same typology as the flat polygon, so only its being a slab can account for
    // the missing fill.
    QCOMPARE(magenta(slabArea), 0);

    m_w->currentPanel = kRettangoloPanel;
    m_w->ui->stackedWidget->setCurrentIndex(kRettangoloPanel);
    m_w->riempiPannello(kRettangoloPanel);
    QCheckBox* box = m_w->ui->checkBox_visualizzapoligoni_2;
    // The page has just been filled from the flag, which init set to true.
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!m_w->visibiliPolDocfa);
    QVERIFY(m_w->isWindowModified());
    settlePaint();
    QCOMPARE(magenta(flatArea), 0);
    // The colour count covers the inside of one polygon only; this comparison covers the whole
    // viewport and catches remains of the fills elsewhere.
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("docfa"), QStringLiteral("off")).isEmpty(),
             "fills off");

    m_w->currentPanel = kPoligonoPanel;
    m_w->ui->stackedWidget->setCurrentIndex(kPoligonoPanel);
    // Filling the polygon page copies the flag into its own check box. The box must already be
    // off, although the click was made on the other page's box.
    m_w->riempiPannello(kPoligonoPanel);
    QCheckBox* polygonBox = m_w->ui->checkBox_visualizzapoligoni;
    QVERIFY(!polygonBox->isChecked());
    QTest::mouseClick(polygonBox, Qt::LeftButton);
    QVERIFY(m_w->visibiliPolDocfa);
    settlePaint();
    QVERIFY(magenta(flatArea) > 50);
    QCOMPARE(magenta(slabArea), 0);
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("docfa"), QStringLiteral("on")).isEmpty(),
             "fills on");
}

void TestMainWindowBim::savedAndReopened()
{
    CTipoSolSpezRec* polygon = poligono(QRectF(450, 300, 100, 120));
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, QRectF(0, 0, 50, 50));
    // Each value written here differs from what an unset element or init would give, so finding it
    // after reading proves that it was really stored.
    polygon->tipologia = 6;
    polygon->setCategoria(4);
    polygon->setInsieme(2);
    polygon->setCodice(QStringLiteral("V1"));
    polygon->setClasseIFC(QStringLiteral("IfcPippo"));
    rect->setTipologia(8);
    // init turns the flag on, so it is saved in the off state here.
    m_w->visibiliPolDocfa = false;
    const QString file = QDir(QDir::tempPath()).filePath(QStringLiteral("tst_mainwindow_bim.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, m_w));
    // A second window with its own scene and lists, so nothing compared below can be left over
    // from the window that saved the file.
    MainWindow reopened;
    bool ok = false;
    const QString why = readFailure(file, &reopened, &ok);
    QVERIFY2(ok, qPrintable(why));
    QCOMPARE(reopened.listaCategorie, m_w->listaCategorie);
    QCOMPARE(reopened.listaInsieme, m_w->listaInsieme);
    QVERIFY(!reopened.visibiliPolDocfa);
    CTipoSolSpezRec* readPolygon = nullptr;
    CTipoRetRec* readRect = nullptr;
    // The elements read are new objects, so they are recognised by their saved values: the polygon
    // by code V1, the rectangle by typology 8. If either value was lost, its pointer stays null
    // and the check after the loop fails.
    for (QGraphicsItem* item : reopened.scene()->items()) {
        if (auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(item); p && p->codice() == QStringLiteral("V1"))
            readPolygon = p;
        if (auto* r = qgraphicsitem_cast<CTipoRetRec*>(item); r && r->tipologia() == 8)
            readRect = r;
    }
    QVERIFY(readPolygon && readRect);
    QCOMPARE(int(readPolygon->tipologia), 6);
    QCOMPARE(readPolygon->categoria(), short(4));
    QCOMPARE(readPolygon->insieme(), short(2));
    QCOMPARE(readPolygon->classeIFC(), QStringLiteral("IfcPippo"));
    QFile::remove(file);
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included below for its meta-object code to be compiled.
VELTOCAD_TEST_MAIN(TestMainWindowBim)
#include "tst_mainwindow_bim.moc"
