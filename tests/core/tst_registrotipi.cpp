// The layers' registries by element kind: every kind of the kind table has
// a row or is named as having nothing in each layer, so that a new kind
// cannot be quietly missing from one.
#include <QtTest>

#include "app/pulsantivista3d.h"
#include "core/globaliunit.h"
#include "core/registrotipi.h"
#include "Dialog/dialogselezioneparametrica.h"
#include "Dialog/dialogstratigrafie.h"
#include "Dialog/rigasovrapposto.h"
#include "dwgdxf/dbfiller.h"
#include "elements/censimentotipi.h"
#include "elements/contenutioggetto.h"
#include "elements/corpilineenascoste.h"
#include "elements/elementkinds.h"
#include "elements/stilitipo.h"
#include "exchange/esportazionemodello.h"
#include "geometry3d/corpi3d.h"
#include "io/fogliodocfa.h"
#include "quantities/windowcomputo.h"
#include "scene/applicaoggetto.h"
#include "scene/contornotaglio.h"
#include "scene/elementonellimmagine.h"
#include "scene/elencoselezione.h"
#include "scene/incollaproprieta.h"
#include "scene/undokindsteps.h"

namespace {

// Each registry by the layer it serves: whether it covers a kind code.
struct Strato
{
    const char* nome;
    std::function<bool(int)> copre;
};

QList<Strato> strati()
{
    return {
        {"mesh exports", [](int code) { return EsportazioneModello::forme().copre(code); }},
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
        {"tools of a 3D pick", [](int code) { return PulsantiVista3D::pulsanti().copre(code); }},
    };
}

} // namespace

class TestRegistroTipi : public QObject
{
    Q_OBJECT

private slots:
    void aRowAnAbsenceAndAnUnknownKind();
    void everyKindHasItsWordInEveryLayer();
    void theMeshExportsTakeTheBodiesOnly();
    void everyRowDoesItsWork();
};

void TestRegistroTipi::aRowAnAbsenceAndAnUnknownKind()
{
    const RegistroTipi<int> r({{3, 30}, {7, 70}}, {5});
    QCOMPARE(*r.riga(3), 30);
    QCOMPARE(*r.riga(7), 70);
    QVERIFY(!r.riga(5));
    QVERIFY(r.copre(5));
    for (int code : {-1, 0, 4, 6, 8, 1000}) {
        QVERIFY(!r.riga(code));
        QVERIFY(!r.copre(code));
    }
}

void TestRegistroTipi::everyKindHasItsWordInEveryLayer()
{
    QStringList missing;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        for (const Strato& s : strati()) {
            if (!s.copre(k->code))
                missing << QStringLiteral("%1 in %2").arg(QString::fromLatin1(k->className ? k->className : "?"),
                                                         QString::fromLatin1(s.nome));
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestRegistroTipi::theMeshExportsTakeTheBodiesOnly()
{
    using F = EsportazioneModello::Forma;
    const QList<QPair<int, F>> bodies = {{TYPE_OGGETTI, F::Oggetto}, {TYPE_WALL, F::Muro},
                                         {TYPE_POLYGON, F::Poligono}, {TYPE_STAIRS, F::Scala},
                                         {TYPE_RECT, F::Rettangolo}, {TYPE_CIRCLE, F::Cerchio},
                                         {TYPE_MESH, F::Mesh}};
    for (const auto& b : bodies) {
        const F* f = EsportazioneModello::forme().riga(b.first);
        QVERIFY(f);
        QCOMPARE(int(*f), int(b.second));
    }
    for (int code : {TYPE_SEGMENTI, TYPE_TEXT, TYPE_CLOUD, TYPE_INFISSO, TYPE_OPENING, TYPE_LIGHT})
        QVERIFY(!EsportazioneModello::forme().riga(code));
}

// A row whose function is missing would leave its kind without its work
// while the registry still says the layer covers it.
void TestRegistroTipi::everyRowDoesItsWork()
{
    QStringList mute;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        const QString name = QString::fromLatin1(k->className ? k->className : "?");
        if (const DbFiller::ScriviPianta* p = DbFiller::pianta().riga(k->code); p && !*p)
            mute << name + QStringLiteral(" in the DXF plan");
        if (const DbFiller::ScriviModello* m = DbFiller::modello().riga(k->code); m && !*m)
            mute << name + QStringLiteral(" in the DXF 3D model");
        if (const CorpiLineeNascoste::Raccogli* c = CorpiLineeNascoste::righe().riga(k->code); c && !*c)
            mute << name + QStringLiteral(" in the hidden-line bodies");
    }
    QVERIFY2(mute.isEmpty(), qPrintable(mute.join(QStringLiteral(", "))));
    // The plan writes the elements and hands on the children of sheets,
    // objects and blocks; the 3D model writes the bodies.
    for (int code : {TYPE_SEGMENTI, TYPE_TEXT, TYPE_WALL, TYPE_PIANI, TYPE_OGGETTI, TYPE_DXFGRAPHICITEM})
        QVERIFY(DbFiller::pianta().riga(code));
    for (int code : {TYPE_LIGHT, TYPE_OPENING, TYPE_CLOUD, TYPE_INFISSO})
        QVERIFY(!DbFiller::pianta().riga(code));
    for (int code : {TYPE_OGGETTI, TYPE_INFISSO, TYPE_WALL, TYPE_POLYGON, TYPE_MESH})
        QVERIFY(DbFiller::modello().riga(code));
    for (int code : {TYPE_SEGMENTI, TYPE_TEXT, TYPE_OPENING, TYPE_DXFGRAPHICITEM})
        QVERIFY(!DbFiller::modello().riga(code));
}

QTEST_MAIN(TestRegistroTipi)

#include "tst_registrotipi.moc"
