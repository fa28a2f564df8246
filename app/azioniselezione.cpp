/*
 * Holds the table that gives each selection state its texts, switches and actions. registro()
 * builds it once: nome and perForma make a row with the defaults, single fields are then changed,
 * and the rows are copied into the registry. Readers go through di(), which hands back a row for
 * whatever state, and parola(), which finds the word either in the row or by the 3D form of the
 * first selected element. Texts are stored untranslated, so whoever shows them must translate them
 * in the "QObject" context.
 */
#include "app/azioniselezione.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>

#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "ui_mainwindow.h"

namespace {

using Riga = AzioniSelezione::Riga;

const char* const kStiraPiano = QT_TRANSLATE_NOOP("QObject", "Stira piano Attivo...");

// A row keeps a bare pointer to this array, with no length, so the count and the order of the
// texts are fixed for whoever reads testiTrasforma.
const char* const kTestiPiano[] = {QT_TRANSLATE_NOOP("QObject", "Trasla piano Attivo..."),
                                   QT_TRANSLATE_NOOP("QObject", "Ruota piano Attivo..."),
                                   QT_TRANSLATE_NOOP("QObject", "Inverti piano Attivo..."),
                                   QT_TRANSLATE_NOOP("QObject", "Deforma piano Attivo..."),
                                   QT_TRANSLATE_NOOP("QObject", "Rototrasla piano Attivo...")};

// A selection named by its word, with the stretch's text beside it.
Riga nome(const char* parola, const char* stira = kStiraPiano)
{
    // Fields not set here keep the defaults of Riga: the selection actions, the stretch, the
    // element entries and the copy of properties are on, the rest is off.
    Riga r;
    r.parola = parola;
    r.stira = stira;
    return r;
}

// A selection named by the 3D form of its first element of the kind code.
Riga perForma(int code, const AzioniSelezione::Forma (&forme)[3], const char* stira = kStiraPiano)
{
    Riga r = nome(nullptr, stira);
    // A code of 0 or more makes parola() search forme and ignore the row's own word, which is null
    // here.
    r.codiceForme = code;
    for (int i = 0; i < 3; ++i)
        r.forme[i] = forme[i];
    return r;
}

QLineF lineaSegmento(CTipiElementi* primo)
{
    // The cast gives null for a null element or one of another class, and the caller then gets a
    // null line, not an angle of 0 to take.
    auto* seg = dynamic_cast<CTipoSegRec*>(primo);
    return seg ? seg->getLineaScene() : QLineF();
}

QLineF asseMuro(CTipiElementi* primo)
{
    auto* wall = dynamic_cast<CTipoMurRec*>(primo);
    return wall ? wall->getAxeScene() : QLineF();
}

RegistroTipi<Riga> registro()
{
    // With no word to join to the verbs, the transforms take whole texts that speak of the active
    // floor.
    Riga nessuna;
    nessuna.testiTrasforma = kTestiPiano;
    nessuna.stira = kStiraPiano;
    nessuna.conSelezione = false;
    nessuna.elementi = false;
    nessuna.copiaProprieta = false;

    // Several elements of no pair: named, no properties to copy; holes are
    // cut in those that take them.
    Riga mista = nome(QT_TRANSLATE_NOOP("QObject", "Selezione"));
    mista.copiaProprieta = false;
    mista.fori = true;
    // Left unchanged and copied for the two pairs below, because the arc and segment pair uses it
    // as it is, with raccordi null.
    const Riga coppia = nome(QT_TRANSLATE_NOOP("QObject", "Selezione"));
    // Two walls and two segments are joined and rounded each as its kind.
    Riga dueMuri = coppia;
    dueMuri.raccordi = &RaccordiCoppia::muri;
    Riga dueSegmenti = coppia;
    dueSegmenti.raccordi = &RaccordiCoppia::segmenti;

    Riga segmento = nome(QT_TRANSLATE_NOOP("QObject", "Segmento"));
    segmento.linea = lineaSegmento;

    // An object and a dimension take no parallel offset.
    Riga oggetto =
        nome(QT_TRANSLATE_NOOP("QObject", "Oggetto"), QT_TRANSLATE_NOOP("QObject", "Stira Oggetto..."));
    oggetto.senzaParallelo = true;
    oggetto.separa = true;
    Riga quota = nome(QT_TRANSLATE_NOOP("QObject", "quota"));
    quota.senzaParallelo = true;
    // A pointer to member, not an action: the table can be built before a window exists, and the
    // reader applies it to its own Ui object.
    quota.converti = &Ui::MainWindow::actionConverti_quote_in_testo;

    // A polygon whose tipo3D() is solaio is named "Solaio"; a form outside these three gets no
    // word, so the menu texts stay as they were.
    Riga poligono = perForma(TYPE_POLYGON, {{dueDim, QT_TRANSLATE_NOOP("QObject", "Poligono")},
                                            {solaio, QT_TRANSLATE_NOOP("QObject", "Solaio")},
                                            {tetto, QT_TRANSLATE_NOOP("QObject", "Tetto")}});
    poligono.adeguaMuri = true;
    poligono.riempimento = true;
    poligono.fori = true;
    Riga ovale = perForma(TYPE_CIRCLE, {{dueDim, QT_TRANSLATE_NOOP("QObject", "ovale")},
                                        {cilindro, QT_TRANSLATE_NOOP("QObject", "cilindro")},
                                        {cono, QT_TRANSLATE_NOOP("QObject", "cono")}});
    ovale.converti = &Ui::MainWindow::actionTrasforma_in_poligono;
    ovale.riempimento = true;
    ovale.fori = true;
    Riga rettangolo = perForma(TYPE_RECT,
                               {{dueDim, QT_TRANSLATE_NOOP("QObject", "Rettangolo")},
                                {prisma, QT_TRANSLATE_NOOP("QObject", "parallelepipedo")},
                                {piramide, QT_TRANSLATE_NOOP("QObject", "piramide")}},
                               QT_TRANSLATE_NOOP("QObject", "Stira Rettangolo Selezionato..."));
    rettangolo.riempimento = true;
    rettangolo.fori = true;

    Riga arco = nome(QT_TRANSLATE_NOOP("QObject", "arco"));
    // Same conversion as the oval, but fori stays false: no holes are cut in an arc.
    arco.converti = &Ui::MainWindow::actionTrasforma_in_poligono;
    arco.riempimento = true;

    // Two texts of the family were always worded in lower case.
    Riga testo = nome(QT_TRANSLATE_NOOP("QObject", "Testo"),
                      QT_TRANSLATE_NOOP("QObject", "Stira Testo Selezionata..."));
    testo.trasla = QT_TRANSLATE_NOOP("QObject", "Trasla testo...");
    testo.espandi = QT_TRANSLATE_NOOP("QObject", "Espandi/Riduci testo");

    Riga mesh =
        nome(QT_TRANSLATE_NOOP("QObject", "Mesh"), QT_TRANSLATE_NOOP("QObject", "Stira Mesh Selezionata..."));
    mesh.converti = &Ui::MainWindow::actionConverti_mesh_in_trymesh;
    mesh.riempimento = true;

    Riga muro = nome(QT_TRANSLATE_NOOP("QObject", "muro"));
    muro.linea = asseMuro;
    muro.adeguaMuri = true;
    muro.riempimento = true;

    // An opening names nothing: the menu keeps its last texts.
    Riga apertura;
    // parola is null and codiceForme is -1, so parola() returns null, while the selection actions
    // stay enabled by default.
    apertura.converti = &Ui::MainWindow::actionConverti_Attributi_aperture_in_testi;

    Riga disegno = nome(QT_TRANSLATE_NOOP("QObject", "DWGDXF"),
                        QT_TRANSLATE_NOOP("QObject", "Stira DWGDXF Selezionata..."));
    disegno.separa = true;

    // A cloud only moves: its transforms are named and nothing else is on.
    Riga cloud = nome(QT_TRANSLATE_NOOP("QObject", "Cloud"));
    cloud.soloTrasforma = true;
    cloud.conSelezione = false;
    cloud.stiraAttiva = false;

    // The braces copy the rows, so a field set on one of the locals after this point would not
    // reach the table.
    return RegistroTipi<Riga>(
        {
            {kNessuna, nessuna},
            {kMista, mista},
            {kSoloDueSegmenti, dueSegmenti},
            {kSoloDueMuri, dueMuri},
            {kSoloArcoSegmento, coppia},
            {kSegmento, segmento},
            {kOggetto, oggetto},
            {kSolspez, poligono},
            {kOvale, ovale},
            {kArcoPath, arco},
            {kSector, nome(QT_TRANSLATE_NOOP("QObject", "settore"))},
            {kImmagine, nome(QT_TRANSLATE_NOOP("QObject", "immagine"))},
            {kDimension, quota},
            {kTesto, testo},
            {kStair, nome(QT_TRANSLATE_NOOP("QObject", "Scala"),
                          QT_TRANSLATE_NOOP("QObject", "Stira Scala Selezionata..."))},
            {kRect, rettangolo},
            {kMesh, mesh},
            {kMuro, muro},
            {kApertura, apertura},
            {kPunto, nome(QT_TRANSLATE_NOOP("QObject", "punto"),
                          QT_TRANSLATE_NOOP("QObject", "Stira punto Selezionata..."))},
            {kLuce, nome(QT_TRANSLATE_NOOP("QObject", "luce"),
                         QT_TRANSLATE_NOOP("QObject", "Stira luce Selezionata..."))},
            {kDXFDWG, disegno},
            {kCloud, cloud},
        },
        // States no selection is named by: a slab is a polygon's form, grips
        // and labels are never the selection's own.
        {kSlab, kHandle, kLabel});
}

} // namespace

const RegistroTipi<Riga>& AzioniSelezione::righe()
{
    // Built at the first call and kept until the program ends, so the references handed out by
    // di() stay valid.
    static const RegistroTipi<Riga> righe = registro();
    return righe;
}

const Riga& AzioniSelezione::di(TipoSelezioneMultipla stato)
{
    // The row of a state the registry has none for. It lets di() return a reference in every case,
    // so callers have no null to test.
    static const Riga qualsiasi;
    const Riga* r = righe().riga(stato);
    return r ? *r : qualsiasi;
}

const char* AzioniSelezione::parola(const Riga& riga, QGraphicsScene* scene)
{
    if (riga.codiceForme < 0)
        return riga.parola;
    // A null scene counts as an empty selection.
    const QList<QGraphicsItem*> selezionati = scene ? scene->selectedItems() : QList<QGraphicsItem*>();
    // Qt numbers custom item types from UserType, 65536, so a kind code of 7 would be compared as
    // 65543. selectedItems() promises no order, so among several elements of different forms the
    // one that gives the word is not fixed.
    if (selezionati.isEmpty() || selezionati.first()->type() != QGraphicsItem::UserType + riga.codiceForme)
        return nullptr;
    // Polygons, circles and rectangles are each named by their 3D form.
    CTipiElementi* element = CTipiElementi::di(selezionati.first());
    if (!element)
        return nullptr;
    const tipoSolido forma = element->tipo3D();
    for (const Forma& f : riga.forme) {
        // An unfilled slot has a null word and tipo3D 0, which could equal a real form, so the
        // word is tested too.
        if (f.parola && f.tipo3D == forma)
            return f.parola;
    }
    return nullptr;
}
