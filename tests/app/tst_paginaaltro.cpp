// Where an edit of the "Altro" page goes, page by page: the selected
// elements of the page's kind, or the kind's default element.
#include "app/paginaaltro.h"

#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"

namespace {

// Both tests go through this list for every page, so a field added to PaginaAltro::Campo is not
// covered until it is added here too.
const PaginaAltro::Campo kCampi[] = {PaginaAltro::Codice, PaginaAltro::ClasseIfc, PaginaAltro::Computazione,
                                     PaginaAltro::Categoria, PaginaAltro::Insieme};

} // namespace

// Calls PaginaAltro::bersagli directly, without a window. Its inputs are set by hand on the
// fixture's document: the current page, the selection state and the selection list. The answer is
// either a list of selected elements or one default element, and each test checks that the other
// part stays empty.
class TestPaginaAltro : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_floor = m_fixture.begin(); }
    void cleanup()
    {
        Documento* d = m_fixture.document();
        // The list holds plain pointers to elements the test put on the floor, so it is emptied
        // before the fixture ends.
        d->m_list_currentSelection.clear();
        d->m_statoSelezione = kNessuna;
        d->currentPanel = -1;
        m_fixture.end();
    }
    void nothingSelected_data();
    void nothingSelected();
    void selectionOfThePagesKind_data();
    void selectionOfThePagesKind();

private:
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
};

// A type of -1 means that the page has no default element to edit. The openings row alone sets
// onlyCatSet: its default takes the category and the set but none of the other three fields.
void TestPaginaAltro::nothingSelected_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("type"); // of the default element, -1 for none
    QTest::addColumn<bool>("onlyCatSet");
    QTest::newRow("segments") << int(kSegmentiPanel) << int(TYPE_SEGMENTI) << false;
    QTest::newRow("polygons") << int(kPoligonoPanel) << int(TYPE_POLYGON) << false;
    QTest::newRow("meshes") << int(kMeshPanel) << int(TYPE_MESH) << false;
    QTest::newRow("circles") << int(kCerchioPanel) << int(TYPE_CIRCLE) << false;
    QTest::newRow("arcs") << int(kArcoPanel) << int(TYPE_ARC) << false;
    QTest::newRow("rectangles") << int(kRettangoloPanel) << int(TYPE_RECT) << false;
    QTest::newRow("stairs") << int(kScalaPanel) << int(TYPE_STAIRS) << false;
    QTest::newRow("pictures") << int(kImmaginePanel) << -1 << false;
    QTest::newRow("objects") << int(kOggettoPanel) << -1 << false;
    QTest::newRow("walls") << int(kMuroPanel) << int(TYPE_WALL) << false;
    QTest::newRow("openings") << int(kAperturaPanel) << int(TYPE_OPENING) << true;
    QTest::newRow("lights") << int(kLucePanel) << int(TYPE_LIGHT) << false;
    QTest::newRow("points") << int(kMarkerPanel) << int(TYPE_PUNTO) << false;
    QTest::newRow("texts") << int(kTestoPanel) << -1 << false;
    QTest::newRow("dimensions") << int(kQuotePanel) << -1 << false;
    QTest::newRow("camera") << int(kCameraoPanel) << -1 << false;
    QTest::newRow("clouds") << int(kCloudPanel) << -1 << false;
    QTest::newRow("DWG/DXF") << int(kDWGDXFPanel) << -1 << false;
    QTest::newRow("no page yet") << -1 << -1 << false;
}

void TestPaginaAltro::nothingSelected()
{
    QFETCH(int, page);
    QFETCH(int, type);
    QFETCH(bool, onlyCatSet);
    Documento* d = m_fixture.document();
    d->currentPanel = page;
    d->m_statoSelezione = kNessuna;
    for (PaginaAltro::Campo campo : kCampi) {
        const PaginaAltro::Bersagli b = PaginaAltro::bersagli(d, campo);
        QVERIFY(b.selezionati.isEmpty());
        // For openings, Codice gives false and Categoria gives true; for walls all five fields
        // give true; for pictures none does.
        const bool reached = type >= 0 && (!onlyCatSet || campo == PaginaAltro::Categoria
                                           || campo == PaginaAltro::Insieme);
        QCOMPARE(b.predefinito != nullptr, reached);
        if (!reached)
            continue;
        // The cast across to the graphics item is what makes type() and scene() available for the
        // two checks below.
        auto* item = dynamic_cast<QGraphicsItem*>(b.predefinito);
        QVERIFY(item);
        QCOMPARE(item->type(), QGraphicsItem::UserType + type);
        // The prototype, never an element of the drawing.
        QVERIFY(!item->scene());
    }
}

// The bits add up: 3 is 1 + 2, both walls; 4 is the slab alone; 0 means that nothing selected
// belongs to the page.
void TestPaginaAltro::selectionOfThePagesKind_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("reached"); // bit 0, 1: the walls; bit 2: the slab
    QTest::newRow("walls page") << int(kMuroPanel) << 3;
    QTest::newRow("polygons page") << int(kPoligonoPanel) << 4;
    QTest::newRow("segments page") << int(kSegmentiPanel) << 0;
    QTest::newRow("texts page") << int(kTestoPanel) << 0;
    QTest::newRow("openings page") << int(kAperturaPanel) << 0;
}

void TestPaginaAltro::selectionOfThePagesKind()
{
    QFETCH(int, page);
    QFETCH(int, reached);
    Documento* d = m_fixture.document();
    CTipoMurRec* a = addTestWall(m_floor, d, QLineF(0, 0, 100, 0));
    CTipoMurRec* b = addTestWall(m_floor, d, QLineF(0, 100, 100, 100));
    auto* slab = new CTipoSolSpezRec(m_floor, d);
    // The slab stands between the walls, so the walls page has to skip it and still return both
    // walls in their order.
    d->m_list_currentSelection = {a, slab, b};
    d->m_statoSelezione = kMista;
    d->currentPanel = page;
    // Filled in selection order, bits 1, 4, 2, because comparing lists also compares order. A
    // value of 3 gives a and then b.
    QList<CTipiElementi*> expected;
    if (reached & 1)
        expected << a;
    if (reached & 4)
        expected << slab;
    if (reached & 2)
        expected << b;
    for (PaginaAltro::Campo campo : kCampi) {
        const PaginaAltro::Bersagli t = PaginaAltro::bersagli(d, campo);
        QCOMPARE(t.selezionati, expected);
        // While something is selected the default is not a target, even when no selected element
        // fits. On the segments page both parts are empty, so an edit there reaches nothing.
        QVERIFY(!t.predefinito);
    }
}

VELTOCAD_TEST_MAIN(TestPaginaAltro)
#include "tst_paginaaltro.moc"
