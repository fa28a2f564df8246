// The polygon, slab, light and point property commands: each undoes and
// redoes exactly, over one or several selected elements or the default
// element when none is selected, and leaves other elements alone.
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

// The order matters: kindOf sorts a command by its place, with Scorri as the last polygon command
// and MarkerPunto the point's. The values also pass through the data table as plain ints and are
// cast back in undoRedoExact.
enum Command {
    Tipo2D3D,
    Spessore,
    Quota,
    TipoPendenza,
    Pendenza,
    VediParte,
    Complanare,
    Smussa,
    Materiale,
    Scorri,
    LightKind,
    AccesaSpenta,
    SpostaX,
    SpostaY,
    SpostaZ,
    DirezioneOrizzontale,
    DirezioneVerticale,
    ColoreLuce,
    Intensita,
    AngoloSpot,
    AngoloEsterno,
    AttenuazioneCostante,
    AttenuazioneLineare,
    AttenuazioneQuadratica,
    MarkerPunto
};

enum Kind { Polygon, Light, Point };

// Scorri is 9 and LightKind 10, so 9 gives Polygon, 10 gives Light, and MarkerPunto, at 24, gives
// Point. A polygon command added after Scorri would be tried on lights, and a second point command
// would need a test of its own here.
Kind kindOf(Command c)
{
    return c <= Scorri ? Polygon : c == MarkerPunto ? Point : Light;
}

} // namespace

// Elements are built with make on m_other, a floor that is not the active one, so a command that
// moves an element to another sheet shows up in its parent. One fixture serves all the tests,
// while init and cleanup run around each test and each data row; whatever a test changes in a
// default element or on the pages therefore has to be put back by that test.
class TestPolygonLightProperties : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void undoRedoExact_data();
    void undoRedoExact();
    void lightKindChanges_data();
    void lightKindChanges();
    void pointMarkerOnTheOverlay();
    void positionInTheFloorsCoordinates();
    void innerSpotAngleWidensTheOuter();
    void attenuationInPanelUnits();
    void kindChangeOfASlab();
    void slopeOfACoplanarRoof();
    void vertexShiftsCancel();
    void chamferServesCircles_data();
    void chamferServesCircles();
    void chamferOfTheDefaultCircle();
    void subMeshOfAPart_data();
    void subMeshOfAPart();

private:
    QGraphicsItem* make(Kind kind, int n, CTipoLucRec* floor);
    void push(Command c);
    QByteArray state(const QList<QGraphicsItem*>& items);
    QGraphicsItem* defaultOf(Kind kind);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    // The floor that begin returned, which the tests expect to be the active one: lights and
    // points that change kind land here.
    CTipoLucRec* m_floor = nullptr;
    // The second floor, where the tests put their elements. Undo has to bring them back here and
    // not to m_floor.
    CTipoLucRec* m_other = nullptr;
};

// The fixture has to begin before its window is asked for. Four materials are needed because push
// takes the one at index 3, while make uses 0 and 1.
void TestPolygonLightProperties::init()
{
    m_floor = m_fixture.begin();
    m_other = m_fixture.addFloor();
    m_w = m_fixture.window();
    ensureMaterials(m_w, 4);
    // Emptied last, after the floors and materials are in place, so that the tests can count steps
    // from zero.
    m_w->undoStack->clear();
    // Any kind is selected whatever tool the palette shows.
    m_w->selezionaTutto = true;
}

void TestPolygonLightProperties::cleanup()
{
    m_w->selezionaTutto = false;
    m_fixture.end();
}

// The n-th element of a kind, its values set apart from its neighbours'
// and from the value the commands give.
QGraphicsItem* TestPolygonLightProperties::make(Kind kind, int n, CTipoLucRec* floor)
{
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case Polygon: {
        auto* p = new CTipoSolSpezRec(floor, m_w);
        // For n = 0 this is the rectangle (0,0), (100,0), (100,80), (0,80); for n = 1 the second
        // vertex moves to (110,0) and the fourth to (0,85). The third stays at (100,80), which
        // slopeOfACoplanarRoof relies on.
        p->setPolygon(QPolygonF({{0, 0}, {100.0 + n * 10, 0}, {100, 80}, {0, 80.0 + n * 5}}));
        p->setPos(20 * n, -10 * n);
        p->setTipo3D(n == 1 ? tetto : solaio);
        p->spessoreSolaio = 20 + n;
        p->quota = 100 + 3 * n;
        p->pendenzaSol = 25 + n;
        // Degrees, because push sets percent. In the same way coplanarity starts on and the
        // chamfer off, the opposite of what push gives; a field that already held the new value
        // would make the command look as if it had done nothing.
        p->getTipoPendenza = kPenGradi;
        p->setParteVisibile(0, true);
        // Part 0 is shown on all of them, since VediParte hides it. Part 1 is hidden for n = 2
        // alone, so that the elements do not share one visibility pattern.
        p->setParteVisibile(1, n != 2);
        p->setComplanare(true);
        p->setMsmussa(false);
        // Gives material 0 or 1 to part 1, the part that the Materiale command sets to material 3.
        p->setSolaioMat(1, m_w->materiale.at(n % 2));
        // Heights that no slope computes, so undo must keep them.
        p->mz = {1.5 + n, 2.25, 3.0 * n, 0.7};
        // Called once the vertices and heights are in place, as the selection outline belongs to
        // the finished shape.
        p->createSelectionPolygon();
        item = p;
        break;
    }
    case Light: {
        auto* l = new CTipoLuceRec(kPointLight, floor);
        l->setMyDocument(m_w);
        l->setPos(30 + 11 * n, 40 - 7 * n);
        l->setAccesa(true);
        l->setZ(250 + n);
        l->setAngoloOrizzontale(10 + n);
        l->setAngoloVerticale(20 + n);
        l->setLightColor(QColor(100 + n, 50, 20));
        l->setIntensity(0.7 + n * 0.1);
        // The inner angle runs from 30 to 32 and the outer from 40 to 42. The 55 that AngoloSpot
        // gives lies above both, so that command changes two fields and its undo has two to bring
        // back.
        l->setAngolo(30 + n);
        l->setAngoloEsterno(40 + n);
        // Coefficients that the panel's units would not give back exactly.
        l->setConstantAttenuation(0.3 + n * 0.11);
        l->setLinearAttenuation(0.0007 + n * 0.0001);
        // The factor n + 1 keeps the coefficient above zero for the first light too: 0.000013,
        // 0.000026, 0.000039.
        l->setQuadraticAttenuation(0.000013 * (n + 1));
        item = l;
        break;
    }
    case Point: {
        auto* p = new MyPuntoGraphicItem(m_w->defaultPunto(), floor);
        p->setMyDocument(m_w);
        p->setPos(-15 + n * 9, 25);
        // Markers 0, 1 and 2, all different from the 7 that push gives. Marker 0 is asterisco, as
        // pointMarkerOnTheOverlay finds after its undo.
        p->setMarkerType(MarkerType(n));
        item = p;
        break;
    }
    }
    // Qt ignores setSelected on an item without this flag, and the selection would stay empty.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return item;
}

// The element that takes a value when nothing is selected. It belongs to the window and not to a
// floor, so state records it without a sheet.
QGraphicsItem* TestPolygonLightProperties::defaultOf(Kind kind)
{
    switch (kind) {
    case Polygon: return m_w->defaultPolygon();
    case Light: return m_w->defaultLight();
    case Point: return m_w->defaultPunto();
    }
    return nullptr;
}

// Gives each command one fixed value, chosen to differ from what make sets. Most go through the
// scene, which finds the elements to change by itself. The three light positions are pushed as
// commands built here from the selection; with nothing selected their list is empty, and
// undoRedoExact still expects the default light to take the value.
void TestPolygonLightProperties::push(Command c)
{
    Scene* s = m_w->scene();
    switch (c) {
    case Tipo2D3D: s->applicaProprieta(Proprieta::Poligono2D3D, 2); break;
    case Spessore: s->applicaProprieta(Proprieta::SpessoreSolaio, 47.5); break;
    case Quota: s->applicaProprieta(Proprieta::QuotaSolaio, -12.25); break;
    case TipoPendenza: s->applicaProprieta(Proprieta::TipoPendenza, int(kPenPercent)); break;
    case Pendenza: s->applicaProprieta(Proprieta::PendenzaSolaio, 12.5); break;
    // The part number is joined to the property by TabellaProprieta::parte, so one property serves
    // the several parts of a slab. Here it is part 0, the top.
    case VediParte:
        s->applicaProprieta(TabellaProprieta::parte(Proprieta::VediParteSolaioSopra, 0), false);
        break;
    case Complanare: s->applicaProprieta(Proprieta::Complanareita, false); break;
    case Smussa: s->applicaProprieta(Proprieta::Smussa, true); break;
    case Materiale:
        s->applicaProprieta(TabellaProprieta::parte(Proprieta::MaterialeSolaioSopra, 1),
                            m_w->materiale.at(3));
        break;
    case Scorri: s->applicaProprieta(Proprieta::ScorriSolaio, 1); break;
    // Changes more than the kind: a selected light also moves from m_other to the active floor,
    // which state notices through the parent's address.
    case LightKind: s->applicaProprieta(Proprieta::TipoLuce, kSpotLight); break;
    case AccesaSpenta: s->applicaProprieta(Proprieta::LuceAccesa, false); break;
    case SpostaX:
        m_w->pushUndoCommand(
            new PropertyCommand<qreal>(Proprieta::SpostamentoX, s->selectedItems(), 123.5, m_w));
        break;
    case SpostaY:
        m_w->pushUndoCommand(
            new PropertyCommand<qreal>(Proprieta::SpostamentoY, s->selectedItems(), -77.25, m_w));
        break;
    case SpostaZ:
        m_w->pushUndoCommand(
            new PropertyCommand<qreal>(Proprieta::SpostamentoZ, s->selectedItems(), 410, m_w));
        break;
    case DirezioneOrizzontale: s->applicaProprieta(Proprieta::DirezioneOrizzontale, 95); break;
    case DirezioneVerticale: s->applicaProprieta(Proprieta::DirezioneVerticale, -35); break;
    case ColoreLuce: s->applicaProprieta(Proprieta::ColoreLuce, QColor(10, 200, 30)); break;
    case Intensita: s->applicaProprieta(Proprieta::IntensitaLuce, 1.75); break;
    case AngoloSpot: s->applicaProprieta(Proprieta::AngoloLuce, 55); break;
    case AngoloEsterno: s->applicaProprieta(Proprieta::AngoloEsternoLuce, 65); break;
    // The attenuations are given in the panel's units and not as coefficients. In
    // attenuationInPanelUnits 50 comes out as 1.0 for the constant term, 0.01 for the linear and
    // 0.0001 for the quadratic.
    case AttenuazioneCostante: s->applicaProprieta(Proprieta::AttenuazioneCostanteLuce, 60); break;
    case AttenuazioneLineare: s->applicaProprieta(Proprieta::AttenuazioneLineareLuce, 50); break;
    case AttenuazioneQuadratica: s->applicaProprieta(Proprieta::AttenuazioneQuadraticaLuce, 50); break;
    case MarkerPunto: s->applicaProprieta(Proprieta::MarkerPunto, 7); break;
    }
}

// Every field as the file holds it, with the sheet each element lies on and
// the polygon fields the file leaves out.
QByteArray TestPolygonLightProperties::state(const QList<QGraphicsItem*>& items)
{
    // The bytes serve for comparison within one run and are not a file: they hold the addresses of
    // parents, which change from run to run.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (QGraphicsItem* item : items) {
        // A cross cast: the graphics item and the element interface are two bases of the same
        // object, so a static cast between them would not do.
        auto* element = dynamic_cast<CTipiElementi*>(item);
        // An element on a sheet is written with elementRecord, one without, such as a default
        // element, with elementBytes. The parent's address follows in both cases, so a command
        // that sets the right value but leaves the element on the wrong sheet still fails the
        // comparison.
        out << (item->parentItem() ? elementRecord(item) : elementBytes(element))
            << quintptr(item->parentItem());
        // The cast gives null for lights, points and circles, which then add nothing more. For
        // polygons the heights matter most: a change of slope or kind may recompute them, and undo
        // has to return the old numbers.
        if (auto* p = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            out << p->complanare() << p->mz;
    }
    return bytes;
}

// Makes 75 rows, 25 commands with none, one or two elements selected. The text is the undo label,
// which has to match to the letter; it goes through fromUtf8 because several labels have accented
// letters.
void TestPolygonLightProperties::undoRedoExact_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("text");
    const struct
    {
        Command c;
        const char* name;
        const char* text;
    } rows[] = {
        {Tipo2D3D, "kind", "Tipo di poligono"},
        {Spessore, "thickness", "Spessore solaio"},
        {Quota, "level", "Quota solaio"},
        {TipoPendenza, "slope unit", "Tipo di pendenza"},
        {Pendenza, "slope", "Angolo tetto"},
        {VediParte, "part", "Visibilità parte solaio"},
        {Complanare, "coplanar", "Complanareità solaio"},
        {Smussa, "chamfer", "Smussa Solaio"},
        {Materiale, "material", "Materiale Solaio"},
        {Scorri, "shift", "Scorrimento vertici"},
        {LightKind, "light kind", "Tipo di luce"},
        {AccesaSpenta, "on/off", "Luce accesa/spenta"},
        {SpostaX, "x", "Sposta X luci"},
        {SpostaY, "y", "Sposta Y luci"},
        {SpostaZ, "z", "Sposta Z luci"},
        {DirezioneOrizzontale, "horizontal", "Direzione luce orizzontale"},
        {DirezioneVerticale, "vertical", "Direzione luce verticale"},
        {ColoreLuce, "colour", "Colore luce"},
        {Intensita, "intensity", "Intensità luce"},
        {AngoloSpot, "inner angle", "Angolo luce spot"},
        {AngoloEsterno, "outer angle", "Angolo esterno luce spot"},
        {AttenuazioneCostante, "constant", "Attenuazione luce"},
        {AttenuazioneLineare, "linear", "Attenuazione luce"},
        {AttenuazioneQuadratica, "quadratic", "Attenuazione luce"},
        {MarkerPunto, "marker", "tipo marker"},
    };
    for (const auto& r : rows) {
        for (int selected : {0, 1, 2}) {
            // With nothing carrying it the chamfer names no element.
            const QString text = r.c == Smussa && selected == 0 ? QString() : QString::fromUtf8(r.text);
            QTest::newRow(qPrintable(QStringLiteral("%1, %2 selected").arg(r.name).arg(selected)))
                << int(r.c) << selected << text;
        }
    }
}

// The same course for all commands: build, select, record the state, push, then compare after
// undo, redo and a second undo. With nothing selected it ends early, since the default element's
// change enters no history and has to be put back by hand.
void TestPolygonLightProperties::undoRedoExact()
{
    QFETCH(int, command);
    QFETCH(int, selected);
    QFETCH(QString, text);
    const auto c = Command(command);
    const Kind kind = kindOf(c);
    m_w->scene()->clearSelection();

    // Three of the kind on a floor that is not the active one, and one of
    // another kind selected with them.
    QList<QGraphicsItem*> items;
    for (int n = 0; n < 3; ++n)
        items << make(kind, n, m_other);
    // For a polygon command the foreign element is a light, for a light or point command a
    // polygon. Selected along with the others, it shows that a command passes over elements it
    // does not apply to.
    QGraphicsItem* foreign = make(kind == Polygon ? Light : Polygon, 0, m_other);
    for (int n = 0; n < selected; ++n)
        items.at(n)->setSelected(true);
    // With no element of the kind chosen the foreign one stays unselected too; otherwise the
    // selection would not be empty and the default element would not be tried.
    if (selected)
        foreign->setSelected(true);
    QCOMPARE(m_w->scene()->selectedItems().size(), selected ? selected + 1 : 0);

    QList<QGraphicsItem*> all = items;
    all << foreign << defaultOf(kind);
    // The elements expected to change: the first ones in the list, or the default alone. With one
    // selected, that leaves items 1 and 2, the foreign element and the default as untouched.
    const QList<QGraphicsItem*> changed =
        selected ? items.mid(0, selected) : QList<QGraphicsItem*>{defaultOf(kind)};
    QList<QGraphicsItem*> untouched = all;
    for (QGraphicsItem* item : changed)
        untouched.removeOne(item);

    const QByteArray before = state(all);
    const QByteArray untouchedBefore = state(untouched);
    auto* def = dynamic_cast<CTipiElementi*>(defaultOf(kind));
    const QByteArray defaultBefore = elementBytes(def);
    // Recorded one by one besides the joint state, because the joint state would differ even if
    // the command reached just the first of two elements.
    QList<QByteArray> changedBefore;
    for (QGraphicsItem* item : changed)
        changedBefore << state({item});
    push(c);
    // Only the default element taking the value is no step of the history.
    QCOMPARE(m_w->undoStack->count(), selected ? 1 : 0);
    if (selected)
        QCOMPARE(m_w->undoStack->text(0), text);
    // Kept for the redo, which has to give these same bytes and not merely the same value in the
    // field that was set.
    const QByteArray after = state(all);
    // The default polygon has no vertices to shift.
    if (!(c == Scorri && selected == 0)) {
        for (int i = 0; i < changed.size(); ++i)
            QVERIFY2(state({changed.at(i)}) != changedBefore.at(i), "every listed element takes the value");
    }
    QCOMPARE(state(untouched), untouchedBefore);
    if (!selected) {
        // The setting stays for the next element; the rows after want the
        // default as it was.
        QDataStream back(defaultBefore);
        // The stream version has to be set before reading: the default's bytes can be read back
        // only with the format they were written in.
        back.setVersion(_DataStream_);
        def->deserialize(back);
        return;
    }

    m_w->undoStack->undo();
    QCOMPARE(state(all), before);
    m_w->undoStack->redo();
    QCOMPARE(state(all), after);
    // The second undo shows that redo did not disturb the old values the command keeps.
    m_w->undoStack->undo();
    QCOMPARE(state(all), before);
    // The commands were made from lists of these elements, so the history is emptied while the
    // elements still exist, before cleanup ends the fixture.
    m_w->undoStack->clear();
}

// A directional light belongs on the overlay, a spot on the active floor. Starting from a point
// light on m_other, both rows therefore change the parent as well as the kind.
void TestPolygonLightProperties::lightKindChanges_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("onOverlay");
    QTest::newRow("directional") << int(kDirectionLight) << true;
    QTest::newRow("spot") << int(kSpotLight) << false;
}

// A light moves to the overlay or to the active floor with its kind, and
// undo puts it back on its own floor, which need not be the active one.
void TestPolygonLightProperties::lightKindChanges()
{
    QFETCH(int, kind);
    QFETCH(bool, onOverlay);
    QGraphicsItem* light = make(Light, 0, m_other);
    light->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::TipoLuce, kind);
    // Both branches are cast to the base class because the overlay and the floor have different
    // types, and QCOMPARE wants the same type on its two sides.
    QCOMPARE(light->parentItem(), onOverlay ? static_cast<QGraphicsItem*>(m_w->overlayLayer)
                                            : static_cast<QGraphicsItem*>(m_floor));
    m_w->undoStack->undo();
    QCOMPARE(light->parentItem(), static_cast<QGraphicsItem*>(m_other));
    QCOMPARE(static_cast<CTipoLuceRec*>(light)->lightType(), kPointLight);

    // The kind it has already: no step changes it.
    m_w->scene()->applicaProprieta(Proprieta::TipoLuce, kPointLight);
    // Giving the kind again must not count as a move: the light stays on m_other, although a real
    // change of kind would have taken it to the active floor.
    QCOMPARE(light->parentItem(), static_cast<QGraphicsItem*>(m_other));
    m_w->undoStack->clear();

    // The default light never gets a sheet.
    light->setSelected(false);
    // In the directional row the default light gets the point kind, in the other row the spot
    // kind. A selected light turned into a spot moves to the active floor, while the default has
    // to stay without a parent.
    m_w->scene()->applicaProprieta(Proprieta::TipoLuce, kind == kDirectionLight ? kPointLight : kind);
    QCOMPARE(m_w->defaultLight()->parentItem(), nullptr);
    m_w->undoStack->undo();
    QCOMPARE(m_w->defaultLight()->parentItem(), nullptr);
    m_w->undoStack->clear();
}

// The point travels from m_other to the overlay with attacco, then to the active floor with marker
// 7, which is quotasolaio. The two undos go back the same way, so each step has to remember the
// sheet it found: working the sheet out from the old marker would end on m_floor instead of
// m_other.
void TestPolygonLightProperties::pointMarkerOnTheOverlay()
{
    QGraphicsItem* point = make(Point, 0, m_other);
    point->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::MarkerPunto, attacco);
    QCOMPARE(point->parentItem(), static_cast<QGraphicsItem*>(m_w->overlayLayer));
    m_w->scene()->applicaProprieta(Proprieta::MarkerPunto, 7);
    QCOMPARE(point->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(static_cast<MyPuntoGraphicItem*>(point)->markerType(), quotasolaio);
    m_w->undoStack->undo();
    QCOMPARE(point->parentItem(), static_cast<QGraphicsItem*>(m_w->overlayLayer));
    QCOMPARE(static_cast<MyPuntoGraphicItem*>(point)->markerType(), attacco);
    m_w->undoStack->undo();
    QCOMPARE(point->parentItem(), static_cast<QGraphicsItem*>(m_other));
    QCOMPARE(static_cast<MyPuntoGraphicItem*>(point)->markerType(), asterisco);
    m_w->undoStack->clear();
}

// The typed x and y are the scene's; a light on a sheet placed off the
// origin lands there all the same and keeps its other coordinate.
void TestPolygonLightProperties::positionInTheFloorsCoordinates()
{
    // With the sheet at (40,-30) the light at (30,40) on it stands at (70,10) in the scene. An x
    // of 100 has to give (100,10), which is (60,40) on the sheet; then a y of -60 gives (100,-60),
    // or (60,-30) on the sheet. Writing the typed number straight into the item's own position
    // would give a scene x of 140.
    m_other->setPos(40, -30);
    QGraphicsItem* light = make(Light, 0, m_other);
    light->setSelected(true);
    const QPointF start = light->scenePos();
    m_w->pushUndoCommand(
        new PropertyCommand<qreal>(Proprieta::SpostamentoX, m_w->scene()->selectedItems(), 100, m_w));
    QCOMPARE(light->scenePos(), QPointF(100, start.y()));
    m_w->pushUndoCommand(
        new PropertyCommand<qreal>(Proprieta::SpostamentoY, m_w->scene()->selectedItems(), -60, m_w));
    QCOMPARE(light->scenePos(), QPointF(100, -60));
    // Unlike a change of kind, a change of position leaves the light on its own floor.
    QCOMPARE(light->parentItem(), static_cast<QGraphicsItem*>(m_other));
    m_w->undoStack->undo();
    QCOMPARE(light->scenePos(), QPointF(100, start.y()));
    m_w->undoStack->undo();
    QCOMPARE(light->scenePos(), start);
    m_w->undoStack->clear();
    m_other->setPos(0, 0);
}

// The coupling goes one way. An inner angle of 50 over an outer one of 40 pulls the outer up to
// 50, and undo has to return both, 30 and 40. An outer angle of 20 under an inner one of 30 leaves
// the inner alone.
void TestPolygonLightProperties::innerSpotAngleWidensTheOuter()
{
    auto* light = static_cast<CTipoLuceRec*>(make(Light, 0, m_other));
    light->setAngolo(30);
    light->setAngoloEsterno(40);
    light->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::AngoloLuce, 50);
    QCOMPARE(light->angolo(), 50.0);
    QCOMPARE(light->angoloEsterno(), 50.0);
    m_w->undoStack->undo();
    QCOMPARE(light->angolo(), 30.0);
    QCOMPARE(light->angoloEsterno(), 40.0);
    // An outer angle below the inner one is kept as given.
    m_w->scene()->applicaProprieta(Proprieta::AngoloEsternoLuce, 20);
    QCOMPARE(light->angoloEsterno(), 20.0);
    QCOMPARE(light->angolo(), 30.0);
    m_w->undoStack->clear();
}

// The same 50 on the panel gives coefficients a hundred times smaller from one term to the next,
// so a term scaled with its neighbour's factor fails here.
void TestPolygonLightProperties::attenuationInPanelUnits()
{
    auto* light = static_cast<CTipoLuceRec*>(make(Light, 0, m_other));
    light->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::AttenuazioneCostanteLuce, 50);
    m_w->scene()->applicaProprieta(Proprieta::AttenuazioneLineareLuce, 50);
    m_w->scene()->applicaProprieta(Proprieta::AttenuazioneQuadraticaLuce, 50);
    QCOMPARE(light->constantAttenuation(), 1.0);
    QCOMPARE(light->linearAttenuation(), 0.01);
    QCOMPARE(light->quadraticAttenuation(), 0.0001);
    m_w->undoStack->clear();
}

// A slab made plain is a polygon again; undo makes it a slab, and a roof
// made a slab comes back a roof.
void TestPolygonLightProperties::kindChangeOfASlab()
{
    auto* slab = static_cast<CTipoSolSpezRec*>(make(Polygon, 0, m_other));
    auto* roof = static_cast<CTipoSolSpezRec*>(make(Polygon, 1, m_other));
    slab->setSelected(true);
    // The property takes the kind as a number: 0 gives dueDim, and 1, used below, gives solaio.
    // The tooltip names the kind, so it has to change back with it.
    m_w->scene()->applicaProprieta(Proprieta::Poligono2D3D, 0);
    QCOMPARE(slab->tipo3D(), dueDim);
    QCOMPARE(slab->toolTip(), QStringLiteral("Poligono"));
    m_w->undoStack->undo();
    QCOMPARE(slab->tipo3D(), solaio);
    QCOMPARE(slab->toolTip(), QStringLiteral("Solaio"));
    // Deselected so that the next change reaches the roof alone.
    slab->setSelected(false);
    roof->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::Poligono2D3D, 1);
    QCOMPARE(roof->tipo3D(), solaio);
    m_w->undoStack->undo();
    QCOMPARE(roof->tipo3D(), tetto);
    QCOMPARE(roof->toolTip(), QStringLiteral("Tetto"));
    m_w->undoStack->clear();
}

// Element 1 is a coplanar roof whose first side lies on y = 0 and whose third vertex is 80 away
// from it. At 45 degrees the tangent is 1, so that vertex ends 80 from the level of the first
// side. The loose roof takes the new angle but keeps its heights, since without coplanarity they
// are not tied to the slope.
void TestPolygonLightProperties::slopeOfACoplanarRoof()
{
    auto* roof = static_cast<CTipoSolSpezRec*>(make(Polygon, 1, m_other));
    auto* loose = static_cast<CTipoSolSpezRec*>(make(Polygon, 2, m_other));
    loose->setTipo3D(tetto);
    loose->setComplanare(false);
    // Copied after both setters, so whatever they do to the heights is already in the numbers
    // compared later.
    const QVector<qreal> looseHeights = loose->mz;
    roof->setSelected(true);
    loose->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::PendenzaSolaio, 45);
    // Rising from the first side, over the 80 cm of its depth.
    QCOMPARE(roof->mz.size(), 4);
    QCOMPARE(roof->mz.at(0), 0.0);
    // The outer absolute value allows for rounding in the tangent, the inner one leaves open
    // whether the roof rises or falls.
    QVERIFY(qAbs(qAbs(roof->mz.at(2)) - 80) < 1e-9);
    QCOMPARE(loose->mz, looseHeights);
    QCOMPARE(loose->pendenzaSol, 45.0);
    m_w->undoStack->clear();
}

void TestPolygonLightProperties::vertexShiftsCancel()
{
    auto* p = static_cast<CTipoSolSpezRec*>(make(Polygon, 1, m_other));
    p->setComplanare(false);
    const QPolygonF vertices = p->polygon();
    p->setSelected(true);
    m_w->scene()->applicaProprieta(Proprieta::ScorriSolaio, 1);
    // Without this check the next comparison would also pass if neither shift did anything.
    QVERIFY(p->polygon() != vertices);
    m_w->scene()->applicaProprieta(Proprieta::ScorriSolaio, -1);
    QCOMPARE(p->polygon(), vertices);
    // Two undos pass through the shifted polygon again and have to end at the first order of
    // vertices, which is also where the two shifts left it.
    m_w->undoStack->undo();
    m_w->undoStack->undo();
    QCOMPARE(p->polygon(), vertices);
    m_w->undoStack->clear();
}

void TestPolygonLightProperties::chamferServesCircles_data()
{
    QTest::addColumn<bool>("circleLast");
    QTest::addColumn<QString>("text");
    QTest::newRow("circle last") << true << QStringLiteral("Smussa Cilindro");
    QTest::newRow("polygon last") << false << QStringLiteral("Smussa Solaio");
}

// Both kinds take the chamfer; the later of the two names the step.
void TestPolygonLightProperties::chamferServesCircles()
{
    QFETCH(bool, circleLast);
    QFETCH(QString, text);
    auto* polygon = static_cast<CTipoSolSpezRec*>(make(Polygon, 0, m_other));
    auto* circle = new CTipoEllisseRec(-20, -10, 40, 20, m_other);
    circle->setMyDocument(m_w);
    // The list is handed to the command directly, because its order decides the label, and Qt
    // promises no order for a scene's selected items.
    const QList<QGraphicsItem*> list =
        circleLast ? QList<QGraphicsItem*>{polygon, circle} : QList<QGraphicsItem*>{circle, polygon};
    const QByteArray before = state(list);
    m_w->pushUndoCommand(new PropertyCommand<bool>(Proprieta::Smussa, list, true, m_w));
    QCOMPARE(m_w->undoStack->text(0), text);
    QVERIFY(polygon->getMsmussa());
    QVERIFY(circle->smussa());
    m_w->undoStack->undo();
    QCOMPARE(state(list), before);
    m_w->undoStack->clear();
}

// With the circle page shown and nothing listed, the default circle takes
// it and the default polygon keeps its own.
void TestPolygonLightProperties::chamferOfTheDefaultCircle()
{
    // The page shown decides which default takes the chamfer, as both circles and polygons have
    // one and there is no selected element to tell them apart.
    m_w->ui->stackedWidget->setCurrentIndex(kCerchioPanel);
    CTipoEllisseRec* circle = m_w->defaultCircle();
    const bool polygonBefore = m_w->defaultPolygon()->getMsmussa();
    const bool before = circle->smussa();
    m_w->scene()->clearSelection();
    // The opposite of the present value is given, so the test sees a change whatever the default
    // circle starts with.
    m_w->scene()->applicaProprieta(Proprieta::Smussa, !before);
    QCOMPARE(circle->smussa(), !before);
    QCOMPARE(m_w->defaultPolygon()->getMsmussa(), polygonBefore);
    // A setting of the tool, no step.
    QCOMPARE(m_w->undoStack->count(), 0);
    // No step exists to undo, so the old value is set by hand. The page goes back as well, or a
    // later chamfer with nothing selected would reach the circle.
    circle->setSmussa(before);
    m_w->ui->stackedWidget->setCurrentIndex(kPoligonoPanel);
}

// Parts 0, 1 and 2 are the top, the sides and the bottom. A visible part's sub-mesh is the number
// of visible parts before it, and a hidden part has -1: with the sides hidden the top is 0 and the
// bottom moves up from 2 to 1.
void TestPolygonLightProperties::subMeshOfAPart_data()
{
    QTest::addColumn<QVector<bool>>("visible");
    QTest::addColumn<QVector<int>>("subMesh");
    QTest::newRow("all shown") << QVector<bool>{true, true, true} << QVector<int>{0, 1, 2};
    QTest::newRow("no top") << QVector<bool>{false, true, true} << QVector<int>{-1, 0, 1};
    QTest::newRow("bottom only") << QVector<bool>{false, false, true} << QVector<int>{-1, -1, 0};
    QTest::newRow("no sides") << QVector<bool>{true, false, true} << QVector<int>{0, -1, 1};
    QTest::newRow("none") << QVector<bool>{false, false, false} << QVector<int>{-1, -1, -1};
}

// The face material renames the sub-mesh of its part: one per visible part.
void TestPolygonLightProperties::subMeshOfAPart()
{
    QFETCH(QVector<bool>, visible);
    QFETCH(QVector<int>, subMesh);
    auto* slab = static_cast<CTipoSolSpezRec*>(make(Polygon, 0, m_other));
    // All three are set before any is asked, because a part's number depends on whether the
    // earlier ones are shown.
    for (int part = 0; part < 3; ++part)
        slab->setParteVisibile(part, visible.at(part));
    for (int part = 0; part < 3; ++part)
        QCOMPARE(slab->sottoMeshParte(part), subMesh.at(part));
    // The parts end at 2; a number past them has no sub-mesh and gives -1 like a hidden part.
    QCOMPARE(slab->sottoMeshParte(3), -1);
}

// The macro makes the application object before the test object, and the windows of the fixture
// need it to be there first.
QTEST_MAIN(TestPolygonLightProperties)
#include "tst_polygonlightproperties.moc"
