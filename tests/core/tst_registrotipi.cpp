// The layers' registries by element kind: every kind of the kind table has
// a row or is named as having nothing in each layer, so that a new kind
// cannot be quietly missing from one.
#include <functional>
#include <memory>

#include <QtTest>

#include "app/azioniselezione.h"
#include "app/murisuselezione.h"
#include "app/panels/pannellielementi.h"
#include "app/pulsantivista3d.h"
#include "app/statiselezione.h"
#include "core/globaliunit.h"
#include "core/registrotipi.h"
#include "Dialog/dialogcambiamateriale.h"
#include "Dialog/dialogdeletepointscloud.h"
#include "Dialog/dialogselezioneparametrica.h"
#include "Dialog/dialogstratigrafie.h"
#include "Dialog/rigasovrapposto.h"
#include "dwgdxf/dbfiller.h"
#include "elements/censimentotipi.h"
#include "elements/contorni2d.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/contenutioggetto.h"
#include "elements/corpilineenascoste.h"
#include "elements/elementkinds.h"
#include "elements/filtroscelta.h"
#include "elements/finituranuovi.h"
#include "elements/recthandle.h"
#include "elements/mypuntographicitem.h"
#include "elements/myarcgraphicitem.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipotxtrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipocloudrec.h"
#include "elements/cameraitem.h"
#include "elements/labelgraphics.h"
#include "elements/livellicontenitore.h"
#include "elements/passimaniglia.h"
#include "elements/pennetipo.h"
#include "elements/punticontorno.h"
#include "elements/slotmateriali.h"
#include "elements/stilitipo.h"
#include "elements/taglitipo.h"
#include "exchange/elementiifc.h"
#include "exchange/esportazionemodello.h"
#include "geometry3d/corpi3d.h"
#include "io/cserialize.h"
#include "io/fogliodocfa.h"
#include "io/rifinituraapertura.h"
#include "io/risoluzionemateriali.h"
#include "quantities/windowcomputo.h"
#include "scene/applicaoggetto.h"
#include "scene/assitrascinamento.h"
#include "scene/contornipick.h"
#include "scene/contornotaglio.h"
#include "scene/elementonellimmagine.h"
#include "scene/elencoselezione.h"
#include "scene/esclusicancellazione.h"
#include "scene/formeforo.h"
#include "scene/geometrysnapshot.h"
#include "scene/incollaproprieta.h"
#include "scene/movecommand.h"
#include "scene/tracciaselezione.h"
#include "scene/undokindsteps.h"
#include "documentosenzascena.h"
#include "pennaperclasse.h"
#include "testenvironment.h"

// An element of a kind made for a row of a test, in the document.
using CreaElemento = std::function<QGraphicsItem*(Documento*)>;
// Test columns hold their values as QVariant, so the function type has to be declared before
// addColumn and QFETCH can use it. The macro specialises a Qt template and must stay at global
// scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(CreaElemento)

namespace {

// Each registry by the layer it serves: whether it covers a kind code.
struct Strato
{
    // Becomes the second half of a failure line, as in "X in holes", so it should read well after
    // "in". It points to a literal and owns nothing.
    const char* nome;
    // Takes the bare kind code, without QGraphicsItem::UserType. True means the layer has taken a
    // position on the kind, be it a row or a named absence.
    std::function<bool(int)> copre;
};

// The list is the only link between a layer and the coverage test: a registry that is not entered
// here can miss a kind without any failure in everyKindHasItsWordInEveryLayer. It is built anew at
// each call, and a registry is asked only when its lambda runs.
QList<Strato> strati()
{
    return {
        {"mesh exports", [](int code) { return EsportazioneModello::forme().copre(code); }},
        {"IFC export", [](int code) { return ElementiIFC::righe().copre(code); }},
        {"paste of properties", [](int code) { return IncollaProprieta::prototipi().copre(code); }},
        {"style strip", [](int code) { return StiliTipo::righe().copre(code); }},
        {"contents of objects", [](int code) { return ContenutiOggetto::righe().copre(code); }},
        {"hidden-line bodies", [](int code) { return CorpiLineeNascoste::righe().copre(code); }},
        {"census of items", [](int code) { return CensimentoTipi::righe().copre(code); }},
        {"copy of a floor", [](int code) { return tipiInCopia().copre(code); }},
        {"parametric selection", [](int code) { return DialogSelezioneParametrica::tipi().copre(code); }},
        {"new work of the overlay", [](int code) { return RigaSovrapposto::nuovi().copre(code); }},
        {"stratigraphies", [](int code) { return DialogStratigrafie::usi().copre(code); }},
        {"undo steps", [](int code) { return UndoKindSteps::tipi().copre(code); }},
        {"object fitting", [](int code) { return ApplicaOggetto::scatole().copre(code); }},
        {"picture cut", [](int code) { return ContornoTaglio::tipi().copre(code); }},
        {"selection list", [](int code) { return ElencoSelezione::tipi().copre(code); }},
        {"images of items", [](int code) { return ElementoNellImmagine::tipi().copre(code); }},
        {"lighting ratio", [](int code) { return WindowComputo::contributiRAI().copre(code); }},
        {"3D view", [](int code) { return Corpi3D::corpi().copre(code); }},
        {"faces", [](int code) { return Corpi3D::facce().copre(code); }},
        {"DXF plan", [](int code) { return DbFiller::pianta().copre(code); }},
        {"DXF 3D model", [](int code) { return DbFiller::modello().copre(code); }},
        {"2D outlines", [](int code) { return Contorni2D::righe().copre(code); }},
        {"material slots", [](int code) { return SlotMateriali::righe().copre(code); }},
        {"materials of an older file", [](int code) { return RisoluzioneMateriali::righe().copre(code); }},
        {"tables a piece lists", [](int code) { return CSerialize::elenchi().copre(code); }},
        {"walls on the selection", [](int code) { return MuriSuSelezione::righe().copre(code); }},
        {"tools of a 3D pick", [](int code) { return PulsantiVista3D::pulsanti().copre(code); }},
        {"snapshot of a transform", [](int code) { return GeometrySnapshot::forme().copre(code); }},
        {"cut along a line", [](int code) { return TagliTipo::righe().copre(code); }},
        {"holes", [](int code) { return FormeForo::righe().copre(code); }},
        {"axis of a grip's drag", [](int code) { return AssiTrascinamento::righe().copre(code); }},
        {"pick beside an outline", [](int code) { return ContorniPick::righe().copre(code); }},
        {"points of a curve and an outline", [](int code) { return PuntiContorno::righe().copre(code); }},
        {"names of a selection", [](int code) { return StatiSelezione::singoli().copre(code); }},
        {"regions of a cloud's cleaning", [](int code) { return DialogDeletePointsCloud::volumi().copre(code); }},
        {"level from the holder", [](int code) { return LivelliContenitore::righe().copre(code); }},
        {"walk of a material change", [](int code) { return DialogCambiaMateriale::entrate().copre(code); }},
        {"painting of a label", [](int code) { return LabelGraphics::dipinti().copre(code); }},
        {"move of the selection", [](int code) { return MoveCommand::modi().copre(code); }},
        {"step of a grip's drag", [](int code) { return PassiManiglia::righe().copre(code); }},
        {"finish of an opened floor", [](int code) { return RifinituraApertura::righe().copre(code); }},
        {"deletion of the selection", [](int code) { return EsclusiCancellazione::righe().copre(code); }},
        {"pen of a kind", [](int code) { return PenneTipo::righe().copre(code); }},
        {"finish of new elements", [](int code) { return FinituraNuovi::righe().copre(code); }},
        {"selection filter", [](int code) { return FiltroScelta::righe().copre(code); }},
        // The state a selection of the kind takes has its actions; the
        // kind's page is filled and opened.
        {"actions of a selection",
         [](int code) {
             // A kind with no state of its own passes here, since it has no actions to look for.
             // If it is missing from singoli without being named, the "names of a selection" entry
             // above reports it, so the gap is not listed twice.
             const StatiSelezione::Singolo* s = StatiSelezione::singoli().riga(code);
             return !s || AzioniSelezione::righe().riga(s->stato);
         }},
        {"page of the kind",
         [](int code) {
             // ElementKinds::of takes the full item type, so the base that the table's codes leave
             // out is added back: code 3 is looked up as UserType + 3.
             const ElementKinds::Kind* k = ElementKinds::of(QGraphicsItem::UserType + code);
             // A negative panelPage means the kind opens no page. Otherwise riga is asked and not
             // copre, because a page merely named as filled by nobody would satisfy copre while
             // the kind still opens it.
             return !k || k->panelPage < 0 || PannelliElementi::pagine().riga(k->panelPage);
         }},
    };
}

} // namespace

// The tests go from the general to the particular: how a registry answers, whether the layers
// cover the kinds, whether the rows hold their functions, and whether states and pages lead
// somewhere. The mesh exports and the pens are also tried on real elements, each made by the
// function in its data row.
class TestRegistroTipi : public QObject
{
    Q_OBJECT

private slots:
    void aRowAnAbsenceAndAnUnknownKind();
    void everyKindHasItsWordInEveryLayer();
    void theMeshExportsTakeTheBodiesOnly_data();
    void theMeshExportsTakeTheBodiesOnly();
    void everyRowDoesItsWork();
    void everyStateOfASelectionHasItsActions();
    void everyPageIsFilled();
    void thePenGoesThroughTheItemsClass_data();
    void thePenGoesThroughTheItemsClass();
};

void TestRegistroTipi::aRowAnAbsenceAndAnUnknownKind()
{
    // Two kinds with rows, 3 and 7, and one, 5, named as having nothing. The codes are not
    // adjacent, so the gaps between them can be asked for too.
    const RegistroTipi<int> r({{3, 30}, {7, 70}}, {5});
    QCOMPARE(*r.riga(3), 30);
    QCOMPARE(*r.riga(7), 70);
    // A named absence and an unknown kind both give a null row; copre alone tells them apart. The
    // coverage test rests on this difference.
    QVERIFY(!r.riga(5));
    QVERIFY(r.copre(5));
    // These codes fall below the first row, in the gaps on both sides of 5, just past the last row
    // and far beyond it. The lookup has to answer null for them, without taking the code as a
    // valid position.
    for (int code : {-1, 0, 4, 6, 8, 1000}) {
        QVERIFY(!r.riga(code));
        QVERIFY(!r.copre(code));
    }
}

void TestRegistroTipi::everyKindHasItsWordInEveryLayer()
{
    // Gaps are gathered and reported together at the end, so one run after adding a kind lists the
    // layers still to be filled in, instead of stopping at the first.
    QStringList missing;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        for (const Strato& s : strati()) {
            // A kind may have no class name; it is then shown as "?", as a null pointer would give
            // only an empty text.
            if (!s.copre(k->code))
                missing << QStringLiteral("%1 in %2").arg(QString::fromLatin1(k->className ? k->className : "?"),
                                                         QString::fromLatin1(s.nome));
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

namespace {

// What the walk of the mesh exports hands on, one line a body.
class EsportazioneRegistrata : public EsportazioneModello
{
public:
    // Filled in the order the bodies are met. The test compares the whole list, so a body exported
    // twice or in another order fails as much as a missing one.
    QStringList corpi;

protected:
    // Walls come through a hook of their own, not as a value of Corpo. The element and the floor
    // are ignored: only the choice of hook is under test, not the geometry.
    void esportaMuro(CTipoMurRec*, const CTipoLucRec*) override { corpi << QStringLiteral("muro"); }
    void esportaCorpo(CTipiElementi*, Corpo corpo, const CTipoLucRec*) override
    {
        // Indexed by the numeric value of Corpo, so the names must follow the order of that enum.
        // There are seven, for values 0 to 6; a body added to the enum needs its name here, or the
        // index runs past the array.
        static const char* const nomi[] = {"solaio", "scala", "cubo", "piramide", "cilindro", "cono", "mesh"};
        corpi << QString::fromLatin1(nomi[int(corpo)]);
    }
};

// A template so that setTipo3D is called on the concrete class and the element comes back with its
// own type, which lets a row set the shape and return the element in one expression.
template <class T>
T* conForma(T* element, tipoSolido shape)
{
    element->setTipo3D(shape);
    return element;
}

} // namespace

// Expected lists hold the names written by EsportazioneRegistrata, and an empty list says that the
// element must not reach the mesh exports at all.
void TestRegistroTipi::theMeshExportsTakeTheBodiesOnly_data()
{
    QTest::addColumn<CreaElemento>("make");
    QTest::addColumn<QStringList>("corpi");
    // Going through a parameter turns the lambda into a CreaElemento. Streamed directly, it would
    // have its own closure type, which does not match the type of the column.
    const auto row = [](const char* name, CreaElemento make, QStringList bodies) {
        QTest::newRow(name) << make << bodies;
    };
    row("wall", [](Documento* d) { return new CTipoMurRec(nullptr, d); }, {"muro"});
    // Same class as the slab in the next row, but with no body to export: the shape decides, not
    // the kind alone. Rectangles and ellipses have a flat row for the same reason.
    row("flat polygon", [](Documento* d) { return conForma(new CTipoSolSpezRec(nullptr, d), dueDim); }, {});
    row("slab", [](Documento* d) { return conForma(new CTipoSolSpezRec(nullptr, d), solaio); }, {"solaio"});
    row("stair", [](Documento* d) { return new CTipoScalaRec(nullptr, d); }, {"scala"});
    row("prism", [](Documento* d) { return conForma(new CTipoRetRec(nullptr, d), prisma); }, {"cubo"});
    row("pyramid", [](Documento* d) { return conForma(new CTipoRetRec(nullptr, d), piramide); },
        {"piramide"});
    row("flat rectangle", [](Documento* d) { return conForma(new CTipoRetRec(nullptr, d), dueDim); }, {});
    row("cylinder", [](Documento* d) { return conForma(new CTipoEllisseRec(nullptr, d), cilindro); },
        {"cilindro"});
    row("cone", [](Documento* d) { return conForma(new CTipoEllisseRec(nullptr, d), cono); }, {"cono"});
    row("flat circle", [](Documento* d) { return conForma(new CTipoEllisseRec(nullptr, d), dueDim); }, {});
    row("mesh", [](Documento* d) { return new CTipoMeshRec(nullptr, d, kTriMesh); }, {"mesh"});
    row("segment", [](Documento* d) { return new CTipoSegRec(QLineF(0, 0, 10, 0), nullptr, d); }, {});
    // The object adds no line for itself; the walk goes into its children and hands on the cone.
    // The segment is a child too but has no body, so one name is expected out of two children.
    row("object of a cone and a segment",
        [](Documento* d) {
            // The children are made with the object as parent, so they are deleted with it and the
            // row has only one pointer to return.
            auto* object = new CTipoObjRec(nullptr, d);
            conForma(new CTipoEllisseRec(object, d), cono);
            new CTipoSegRec(QLineF(0, 0, 10, 0), object, d);
            return object;
        },
        {"cono"});
    row("object hidden in 3D",
        [](Documento* d) {
            auto* object = new CTipoObjRec(nullptr, d);
            // The prism alone gives "cubo", as in its own row above. Here its holder is hidden,
            // and that has to stop the walk before the children are looked at.
            object->setVisible3D(false);
            conForma(new CTipoRetRec(object, d), prisma);
            return object;
        },
        {});
}

void TestRegistroTipi::theMeshExportsTakeTheBodiesOnly()
{
    QFETCH(CreaElemento, make);
    QFETCH(QStringList, corpi);
    // Declared before the item so that it is destroyed after it: the element was made with a
    // pointer to this document.
    DocumentoSenzaScena document;
    std::unique_ptr<QGraphicsItem> item(make(&document));
    EsportazioneRegistrata esportazione;
    esportazione.esportaElemento(item.get(), nullptr);
    QCOMPARE(esportazione.corpi, corpi);
}

// A row whose function is missing would leave its kind without its work
// while the registry still says the layer covers it.
void TestRegistroTipi::everyRowDoesItsWork()
{
    // A null row pointer is no failure in this walk, since the kind may be named as absent and
    // coverage is the matter of another test. What is reported is a row that exists but whose
    // function is empty, hence the pairs of tests such as p && !*p.
    QStringList mute;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        const QString name = QString::fromLatin1(k->className ? k->className : "?");
        if (const DbFiller::ScriviPianta* p = DbFiller::pianta().riga(k->code); p && !*p)
            mute << name + QStringLiteral(" in the DXF plan");
        if (const DbFiller::ScriviModello* m = DbFiller::modello().riga(k->code); m && !*m)
            mute << name + QStringLiteral(" in the DXF 3D model");
        if (const EsportazioneModello::Esporta* e = EsportazioneModello::forme().riga(k->code); e && !*e)
            mute << name + QStringLiteral(" in the mesh exports");
        if (const ElementiIFC::Esporta* e = ElementiIFC::righe().riga(k->code); e && !*e)
            mute << name + QStringLiteral(" in the IFC export");
        if (const Contorni2D::Traccia* t = Contorni2D::righe().riga(k->code); t && !*t)
            mute << name + QStringLiteral(" in the 2D outlines");
        // A slot row needs a positive count and both directions, reading and writing. A row with a
        // count of 0 would cover the kind while offering no material to change.
        if (const SlotMateriali::Riga* m = SlotMateriali::righe().riga(k->code);
            m && (m->numero <= 0 || !m->leggi || !m->scrivi))
            mute << name + QStringLiteral(" in the material slots");
        if (const RisoluzioneMateriali::Risolvi* r = RisoluzioneMateriali::righe().riga(k->code); r && !*r)
            mute << name + QStringLiteral(" in the materials of an older file");
        if (const CSerialize::Elenca* e = CSerialize::elenchi().riga(k->code); e && !*e)
            mute << name + QStringLiteral(" in the tables a piece lists");
        if (const MuriSuSelezione::Traccia* t = MuriSuSelezione::righe().riga(k->code); t && !*t)
            mute << name + QStringLiteral(" in the walls on the selection");
        if (const Corpi3D::Corpo* c = Corpi3D::corpi().riga(k->code); c && !c->crea)
            mute << name + QStringLiteral(" in the 3D view");
        if (const Corpi3D::Facce* f = Corpi3D::facce().riga(k->code); f && !f->fai)
            mute << name + QStringLiteral(" in the faces");
        if (const CorpiLineeNascoste::Raccogli* r = CorpiLineeNascoste::righe().riga(k->code); r && !*r)
            mute << name + QStringLiteral(" in the hidden-line bodies");
        // A snapshot must be captured and also put back. The putting back may come before the
        // points, after them or both, so only a row lacking both steps is reported.
        if (const GeometrySnapshot::Forma* f = GeometrySnapshot::forme().riga(k->code);
            f && (!f->cattura || (!f->primaDeiPunti && !f->dopoIPunti)))
            mute << name + QStringLiteral(" in the snapshot of a transform");
        if (const TagliTipo::Riga* t = TagliTipo::righe().riga(k->code); t && !t->taglia)
            mute << name + QStringLiteral(" in the cut along a line");
        if (const FormeForo::Foro* f = FormeForo::righe().riga(k->code); f && !*f)
            mute << name + QStringLiteral(" in the holes");
        if (const AssiTrascinamento::Asse* a = AssiTrascinamento::righe().riga(k->code); a && !*a)
            mute << name + QStringLiteral(" in the axis of a grip's drag");
        // A row picks by its line, or by its bounds with both steps.
        if (const ContorniPick::Riga* c = ContorniPick::righe().riga(k->code);
            c && !c->linea && !(c->limiti && c->raggiunto && c->dentro))
            mute << name + QStringLiteral(" in the pick beside an outline");
        if (const PuntiContorno::Riga* p = PuntiContorno::righe().riga(k->code); p && !p->curva && !p->contorno)
            mute << name + QStringLiteral(" in the points of a curve and an outline");
        // Both texts are required, the one for a rectangle selection and the one for a click,
        // because either way of selecting can reach the kind.
        if (const StatiSelezione::Singolo* n = StatiSelezione::singoli().riga(k->code);
            n && (!n->testoRettangolo || !n->testoClick))
            mute << name + QStringLiteral(" in the names of a selection");
        if (const DialogDeletePointsCloud::Volume* v = DialogDeletePointsCloud::volumi().riga(k->code); v && !*v)
            mute << name + QStringLiteral(" in the regions of a cloud's cleaning");
        // Both functions are needed here, unlike the rows where one of several will do.
        if (const LivelliContenitore::Riga* l = LivelliContenitore::righe().riga(k->code);
            l && (!l->assoluta || !l->senzaPiano))
            mute << name + QStringLiteral(" in the level from the holder");
        if (const DialogCambiaMateriale::Entrata* e = DialogCambiaMateriale::entrate().riga(k->code); e && !*e)
            mute << name + QStringLiteral(" in the walk of a material change");
        if (const LabelGraphics::Dipinto* d = LabelGraphics::dipinti().riga(k->code); d && !*d)
            mute << name + QStringLiteral(" in the painting of a label");
        // One of the three is enough: the item follows its owner, or the row has a step of its own
        // for recording or for placing. A row with none of them would say nothing about the move.
        if (const MoveCommand::Modo* m = MoveCommand::modi().riga(k->code);
            m && !m->segueIlProprietario && !m->registra && !m->posa)
            mute << name + QStringLiteral(" in the move of the selection");
        if (const PassiManiglia::Passo* p = PassiManiglia::righe().riga(k->code); p && !*p)
            mute << name + QStringLiteral(" in the step of a grip's drag");
        if (const RifinituraApertura::Rifinisci* r = RifinituraApertura::righe().riga(k->code); r && !*r)
            mute << name + QStringLiteral(" in the finish of an opened floor");
        if (const EsclusiCancellazione::Riga* e = EsclusiCancellazione::righe().riga(k->code); e && !e->fuori)
            mute << name + QStringLiteral(" in the deletion of the selection");
        // Reading and writing go together: PenneTipo is used in both directions, as the pen test
        // at the end of the file does.
        if (const PenneTipo::Penna* p = PenneTipo::righe().riga(k->code); p && (!p->leggi || !p->scrivi))
            mute << name + QStringLiteral(" in the pen of a kind");
        if (const FiltroScelta::Prende* f = FiltroScelta::righe().riga(k->code); f && !*f)
            mute << name + QStringLiteral(" in the selection filter");
        // This row is a set of optional choices, so it is empty only when none is set. A new
        // member of FinituraNuovi::Riga has to be added to this condition, or a row that sets just
        // that member is reported as having nothing to do.
        if (const FinituraNuovi::Riga* f = FinituraNuovi::righe().riga(k->code);
            f && !f->presaInOggetto && !f->nonRaggruppabile && !f->figliNonRaggruppabili && !f->fuoriDalGruppo
                && !f->figliFuoriDalGruppo && !f->posaSeparato && !f->dopoSelezione && !f->copiaSenzaManiglie
                && !f->finituraCopia && !f->senzaEtichette && !f->senzaCopia && !f->figliNonElaborati
                && !f->restaAlContenitore && !f->copiaAccanto && !f->copieDeiNipotiSulPiano && !f->finituraIncollato)
            mute << name + QStringLiteral(" in the finish of new elements");
    }
    // The general check says nothing about which kinds have rows, since a named absence passes it.
    // The lists that follow fix that for chosen kinds.
    QVERIFY2(mute.isEmpty(), qPrintable(mute.join(QStringLiteral(", "))));
    // The plan writes the elements and hands on the children of sheets,
    // objects and blocks; the 3D model writes the bodies.
    for (int code : {TYPE_SEGMENTI, TYPE_TEXT, TYPE_WALL, TYPE_PIANI, TYPE_OGGETTI, TYPE_DXFGRAPHICITEM})
        QVERIFY(DbFiller::pianta().riga(code));
    // The row must be null here. That these kinds are named as absent, and not forgotten, is what
    // everyKindHasItsWordInEveryLayer checks.
    for (int code : {TYPE_LIGHT, TYPE_OPENING, TYPE_CLOUD, TYPE_INFISSO})
        QVERIFY(!DbFiller::pianta().riga(code));
    // A kind may be in one DXF registry and not in the other: TYPE_INFISSO is here but not in the
    // plan, TYPE_SEGMENTI is in the plan but not here, and TYPE_WALL is in both.
    for (int code : {TYPE_OGGETTI, TYPE_INFISSO, TYPE_WALL, TYPE_POLYGON, TYPE_MESH})
        QVERIFY(DbFiller::modello().riga(code));
    for (int code : {TYPE_SEGMENTI, TYPE_TEXT, TYPE_OPENING, TYPE_DXFGRAPHICITEM})
        QVERIFY(!DbFiller::modello().riga(code));
    // The bodies are parts of an object's mesh; sheets, drawings and clouds
    // are not.
    for (int code : {TYPE_POLYGON, TYPE_WALL, TYPE_OGGETTI, TYPE_MESH, TYPE_STAIRS, TYPE_CIRCLE, TYPE_RECT})
        QVERIFY(Corpi3D::corpi().riga(code)->parte);
    // The row is followed without a null test, so a code added to this list or to the one above
    // must have a row in Corpi3D::corpi.
    for (int code : {TYPE_PIANI, TYPE_DXFGRAPHICITEM, TYPE_CLOUD})
        QVERIFY(!Corpi3D::corpi().riga(code)->parte);
}

// Each state a selection takes, of one element of a kind, of a pair, of
// several or of none, has a row that names it or offers something for it; a
// row named by the element's form has a word for each form it lists.
void TestRegistroTipi::everyStateOfASelectionHasItsActions()
{
    // No selection and a mixed one are put in by hand; the other states come from the tables of
    // pairs and of single kinds. A state shared by several kinds is entered more than once, which
    // only repeats the check and, on failure, its message.
    QList<int> states{kNessuna, kMista};
    for (const StatiSelezione::Coppia* c = StatiSelezione::begin(); c != StatiSelezione::end(); ++c)
        states << c->stato;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        if (const StatiSelezione::Singolo* s = StatiSelezione::singoli().riga(k->code))
            states << s->stato;
    }
    QStringList mute;
    for (int state : qAsConst(states)) {
        const AzioniSelezione::Riga* r = AzioniSelezione::righe().riga(state);
        // The checks below read the row, so a state without one is noted and skipped.
        if (!r) {
            mute << QStringLiteral("state %1 has no row").arg(state);
            continue;
        }
        // A row can name the selection in three ways: a fixed word, a word chosen by the element's
        // form, or texts for the transform. A codiceForme of 0 is a valid code; only a negative
        // one means that the row has no forms.
        const bool named = r->parola || r->codiceForme >= 0 || r->testiTrasforma;
        // A row may do without a name if it offers a conversion.
        if (!named && !r->converti)
            mute << QStringLiteral("state %1 names nothing and offers nothing").arg(state);
        // The stretch text is asked only of rows that name something and allow more than the
        // transform. A row marked soloTrasforma may leave it out.
        if (named && !r->soloTrasforma && !r->stira)
            mute << QStringLiteral("state %1 has no stretch text").arg(state);
        // Joins and fillets are optional as a group but not one by one: a row either has no
        // raccordi or has all three of its functions.
        if (r->raccordi
            && (!r->raccordi->congiungiTaglia || !r->raccordi->raccorda || !r->raccordi->raccordaRaggio))
            mute << QStringLiteral("state %1 has a join or fillet missing").arg(state);
        // The words are looked at only when the form code is in use. With a negative code the list
        // is not read, whatever it holds.
        if (r->codiceForme >= 0) {
            for (const AzioniSelezione::Forma& f : r->forme) {
                if (!f.parola)
                    mute << QStringLiteral("state %1 has a form with no word").arg(state);
            }
        }
    }
    QVERIFY2(mute.isEmpty(), qPrintable(mute.join(QStringLiteral(", "))));
    // Every state of the list is either a row or named as having none.
    for (int state = kNessuna; state <= kCloud; ++state) {
        // The loop steps through the numbers from kNessuna to kCloud, so it reaches states that no
        // pair or kind produced above. A state placed after kCloud would escape it unless the
        // bound is moved.
        QVERIFY2(AzioniSelezione::righe().copre(state), qPrintable(QString::number(state)));
        // The registry that traces the selection is held to the same range, so a new state needs a
        // word in both.
        QVERIFY2(TracciaSelezione::stati().copre(state), qPrintable(QString::number(state)));
    }
}

// Every page of the panel is filled by its row or named as an element's
// page of none.
void TestRegistroTipi::everyPageIsFilled()
{
    // Like the states, the pages are walked by number between the first and the last of the range;
    // a page added after kDWGDXFPanel needs the bound moved.
    for (int page = kTestoPanel; page <= kDWGDXFPanel; ++page) {
        // The number is the message, as a page has no name at hand. A page named as having no row
        // passes this check and skips the next, which asks a row for its filling function.
        QVERIFY2(PannelliElementi::pagine().copre(page), qPrintable(QString::number(page)));
        if (const PannelliElementi::Pagina* p = PannelliElementi::pagine().riga(page))
            QVERIFY2(p->riempi, qPrintable(QString::number(page)));
    }
}

namespace {

// Where a pen lives by the item's class: 0 none, 1 a line item's, 2 a
// shape item's, 3 a mesh's own.
int classeDellaPenna(QGraphicsItem* item)
{
    // Asked first, so that a mesh answers 3 whatever Qt class it derives from. This cast goes by
    // the item's type number, the next two by its C++ class.
    if (qgraphicsitem_cast<CTipoMeshRec*>(item))
        return 3;
    // Covers rectangles, ellipses, polygons, paths and simple texts, which share the pen of this
    // Qt base. A line item is not among them and keeps a pen of its own, hence the separate test
    // below.
    if (dynamic_cast<QAbstractGraphicsShapeItem*>(item))
        return 2;
    if (dynamic_cast<QGraphicsLineItem*>(item))
        return 1;
    return 0;
}

} // namespace

// The expected number is written by hand for each row, following classeDellaPenna, so that an
// element moved to another base class is noticed even if its pen still works.
void TestRegistroTipi::thePenGoesThroughTheItemsClass_data()
{
    QTest::addColumn<CreaElemento>("make");
    QTest::addColumn<int>("classe");
    // Gives the lambdas the column's type, as in the data of the mesh exports.
    const auto row = [](const char* name, CreaElemento make, int classe) {
        QTest::newRow(name) << make << classe;
    };
    row("segment", [](Documento* d) { return new CTipoSegRec(QLineF(0, 0, 10, 0), nullptr, d); }, 1);
    // The document is ignored where the constructor has no place for it; the signature stays the
    // same so that one column serves all the rows.
    row("camera", [](Documento*) { return new cameraItem(QLineF(0, 0, 10, 0), nullptr); }, 1);
    row("wall", [](Documento* d) { return new CTipoMurRec(nullptr, d); }, 1);
    row("opening", [](Documento* d) { return new CTipoAperturaRec(nullptr, d); }, 1);
    row("mesh", [](Documento* d) { return new CTipoMeshRec(nullptr, d, kTriMesh); }, 3);
    row("circle", [](Documento*) { return new CTipoEllisseRec(QRectF(0, 0, 8, 8), nullptr); }, 2);
    row("sector", [](Documento*) { return new MyArcGraphicItem(QRectF(0, 0, 8, 8), nullptr); }, 2);
    row("arc", [](Documento* d) { return new CTipoArcoRec(nullptr, d); }, 2);
    row("rectangle", [](Documento*) { return new CTipoRetRec(QRectF(0, 0, 8, 4), nullptr); }, 2);
    row("cloud", [](Documento*) { return new CTipoCloudRec(nullptr); }, 2);
    row("polygon", [](Documento*) { return new CTipoSolSpezRec(QPolygonF({{0, 0}, {8, 0}, {8, 8}}), nullptr); }, 2);
    row("dimension",
        [](Documento*) { return new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{0, 0}, {8, 0}}), nullptr); }, 2);
    row("stair", [](Documento* d) { return new CTipoScalaRec(nullptr, d); }, 2);
    row("light", [](Documento*) { return new CTipoLuceRec(kPointLight, nullptr); }, 2);
    row("grip", [](Documento*) { return new RectHandle(nullptr); }, 2);
    row("point", [](Documento*) { return new MyPuntoGraphicItem(nullptr); }, 2);
    row("marker", [](Documento*) { return new MyMarkerGraphicItem(nullptr); }, 2);
    // The cast gives the null pointer a type, which settles the constructor to be called.
    row("frame", [](Documento* d) { return new CTipoInfissoRec(static_cast<QGraphicsItem*>(nullptr), d); }, 2);
    row("floor", [](Documento*) { return new CTipoLucRec(nullptr); }, 2);
    // No pen is expected of a text or an object, so the test then checks that writing one has no
    // effect on what is read.
    row("text", [](Documento*) { return new CTipoTxtRec(QStringLiteral("t"), nullptr); }, 0);
    row("object", [](Documento* d) { return new CTipoObjRec(nullptr, d); }, 0);
    // Items of no kind answer as their Qt class.
    row("Qt line", [](Documento*) { return new QGraphicsLineItem(0, 0, 10, 0); }, 1);
    row("Qt rectangle", [](Documento*) { return new QGraphicsRectItem(0, 0, 10, 10); }, 2);
    // A simple text is a shape item in Qt and has an outline pen, so it gives 2, whereas the
    // program's own text above gives 0.
    row("Qt text", [](Documento*) { return new QGraphicsSimpleTextItem(QStringLiteral("t")); }, 2);
    // A group derives straight from QGraphicsItem, so it has no pen to reach.
    row("Qt group", [](Documento*) { return new QGraphicsItemGroup; }, 0);
}

// The pen read and written by the item's kind is the one its class draws
// with, and a kind with no pen keeps none.
void TestRegistroTipi::thePenGoesThroughTheItemsClass()
{
    QFETCH(CreaElemento, make);
    QFETCH(int, classe);
    // Outlives the item, which is declared after it and destroyed first.
    DocumentoSenzaScena document;
    std::unique_ptr<QGraphicsItem> item(make(&document));
    // Settles the class by C++ casts before PenneTipo comes in, so a wrong row or a changed base
    // class fails here and is not taken for a fault of the registry.
    QCOMPARE(classeDellaPenna(item.get()), classe);
    // Colour, width and style all differ from those of a default pen, so a pen that was never
    // written, or written in part, does not compare equal.
    const QPen pen(QColor(12, 34, 56), 3, Qt::DashDotLine);
    // Called for items without a pen too: it has to accept them and do nothing.
    PenneTipo::scrivi(item.get(), pen);
    // Starts from a red pen that is not the one written, so it shows whether leggi touched it.
    QPen read(Qt::red);
    QCOMPARE(PenneTipo::leggi(item.get(), read), classe != 0);
    if (classe != 0) {
        // pennaPerClasse reads the pen without going through PenneTipo::leggi. If only the pair
        // were compared, a write and a read that agreed on the wrong place would pass.
        QCOMPARE(pennaPerClasse(item.get()), pen);
        QCOMPARE(read, pen);
    } else {
        // When leggi returns false it must leave the caller's pen as it was, so a default set
        // beforehand survives.
        QCOMPARE(read, QPen(Qt::red));
    }
}

// The class with Q_OBJECT is declared in this source and not in a header, so the moc output has to
// be included after it for the slots to be found and run.
VELTOCAD_TEST_MAIN(TestRegistroTipi)

#include "tst_registrotipi.moc"
