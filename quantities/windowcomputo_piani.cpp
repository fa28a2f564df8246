// The take-off of floors: headings, the ten passes over their elements and
// the quantities of every kind of element but walls and openings.
#include "quantities/windowcomputo.h"

#include <cmath>

#include <QGraphicsItem>

#include "core/calcstatic.h"
#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/materialicombobox.h"

namespace {

constexpr double kSenzaQuantita = -1e99;
constexpr int kSenzaMateriale = -9999;

// The element of a child of the pass's item type, not deleted; null otherwise.
template <class T>
T* elementoDelPasso(QGraphicsItem* item, int tipo)
{
    if (!item || item->type() != QGraphicsItem::UserType + tipo)
        return nullptr;
    T* elemento = dynamic_cast<T*>(item);
    return elemento && !elemento->deleted() ? elemento : nullptr;
}

double quantitaSegmento(CTipoSegRec* s, int k)
{
    switch (k) {
    case kNumero: return 1;
    case kLunghezza:
    case kPerimetro: return s->line().length();
    default: return kSenzaQuantita;
    }
}

double quantitaImmagine(CTipoPixmapRec* p, int k)
{
    // The corners as placed: rotation and scale included.
    const QPolygonF angoli = p->mapToScene(p->boundingRect());
    const double a =
        calcStatic::Distanza(angoli.at(0).x(), angoli.at(0).y(), angoli.at(1).x(), angoli.at(1).y());
    const double b =
        calcStatic::Distanza(angoli.at(1).x(), angoli.at(1).y(), angoli.at(2).x(), angoli.at(2).y());
    switch (k) {
    case kNumero: return 1;
    case kLunghezza:
    case kPerimetro: return 2 * a + 2 * b;
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore:
    case kSupSuperiore:
    case kSuperficieTotale: return a * b;
    case kDueSuperfici: return 2 * a * b;
    default: return kSenzaQuantita;
    }
}

double quantitaPoligono(CTipoSolSpezRec* p, int k)
{
    const bool solido = p->tipo3D() != dueDim;
    const double A = p->area();
    const double L = p->lunghezza();
    const double s = p->spessoreSolaio;
    const double V = solido ? WindowComputo::SuperficiePoligonoInclinatoHdl(p) : A;
    switch (k) {
    case kNumero: return 1;
    case kLunghezza: return L;
    case kPerimetro: return p->perimetro();
    case kUnaSuperficie:
    case kSupInferiore:
    case kSupSuperiore: return V;
    case kSupImpronta: return A;
    case kDueSuperfici: return 2 * V;
    case kSuperficiFianchi: return solido ? L * s : 0;
    case kSuperficieTotale: return solido ? 2 * V + L * s : 2 * V;
    case kVolume: return solido ? A * s : 0;
    default: return kSenzaQuantita;
    }
}

double quantitaRettangolo(CTipoRetRec* r, int k)
{
    const tipoSolido t = r->tipoSolidoRet();
    const double W = r->rect().width();
    const double D = r->rect().height();
    const double H = r->altezza();
    const double A = r->area();
    const double P = r->perimetro();
    // A pyramid's sides rise along their slant heights, to the apex above
    // the middle.
    double S = 0;
    if (t == prisma)
        S = P * H;
    else if (t != dueDim)
        S = W * std::sqrt(H * H + D * D / 4) + D * std::sqrt(H * H + W * W / 4);
    switch (k) {
    case kNumero: return 1;
    case kLunghezza: return 2 * (W + D);
    case kPerimetro: return P;
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore: return A;
    case kSupSuperiore: return t == dueDim || t == prisma ? A : 0;
    case kDueSuperfici:
    case kSuperficieTotale: return S + A;
    case kSuperficiFianchi: return S;
    case kVolume: return t == dueDim ? 0 : t == prisma ? A * H : A * H / 3;
    default: return kSenzaQuantita;
    }
}

double quantitaEllisse(CTipoEllisseRec* e, int k)
{
    const tipoSolido t = e->tipoSolidoCorrente();
    const double W = e->rect().width();
    const double D = e->rect().height();
    const double H = e->altezza();
    const double A = e->area();
    const double P = e->perimetro();
    // A cone's slant heights over its two half axes, averaged around.
    double S = 0;
    if (t == cilindro)
        S = P * H;
    else if (t != dueDim)
        S = P * (std::sqrt(H * H + W * W / 4) + std::sqrt(H * H + D * D / 4)) / 4;
    switch (k) {
    case kNumero: return 1;
    case kLunghezza:
    case kPerimetro: return P;
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore: return A;
    case kSupSuperiore: return t == dueDim || t == cilindro ? A : 0;
    case kDueSuperfici:
    case kSuperficieTotale: return S + A;
    case kSuperficiFianchi: return S;
    case kVolume: return t == dueDim ? 0 : t == cilindro ? A * H : A * H / 3;
    default: return kSenzaQuantita;
    }
}

double quantitaOggetto(CTipoObjRec* o, int k)
{
    // The box in its floor's coordinates, in whole centimetres.
    QRectF box = o->sceneBoundingRect();
    if (CTipoLucRec* lucido = o->lucido())
        box = lucido->mapRectFromScene(box);
    const double w = std::round(box.width());
    const double h = std::round(box.height());
    switch (k) {
    case kNumero: return 1;
    case kLunghezza: return 0;
    case kPerimetro: return 2 * (w + h);
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore:
    case kSupSuperiore: return w * h;
    default: return kSenzaQuantita;
    }
}

double quantitaScala(CTipoScalaRec* sc, int k)
{
    const double pedata = sc->getPedata();
    const double alzata = sc->getAlzata();
    const double soletta = sc->getSoletta();
    const double larghezza = sc->getLargScal();
    const double pianerottoli = sc->getPianerottolo() + sc->getPianerottoloIniziale();
    // The risers already count the winders and the first landing.
    const int N = sc->numAlzate();
    const double W = sc->rect().width();
    const double D = sc->rect().height();
    const double s = std::sqrt(pedata * pedata + alzata * alzata);
    const double F = (N - 1) * s + pianerottoli;
    const double U = larghezza * F;
    const double B = 2 * ((N - 1) * (pedata * alzata / 2 + s * soletta) + pianerottoli * soletta);
    switch (k) {
    case kNumero: return N;
    case kLunghezza: return D;
    case kPerimetro: return 2 * D + 2 * W;
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupSuperiore: return D * W;
    case kSupInferiore: return U;
    case kDueSuperfici: return 2 * D * W;
    case kSuperficiFianchi: return B;
    // The slab's two end faces close it.
    case kSuperficieTotale: return U + D * W + B + sc->getDislivello() * larghezza + 2 * larghezza * soletta;
    case kVolume: {
        double v = B * larghezza;
        if (sc->getVentaglio() != 0)
            v += sc->getPianerottolo() * larghezza * alzata / 2;
        if (sc->getVentaglioIniziale() != 0)
            v += sc->getPianerottoloIniziale() * larghezza * alzata / 2;
        return v;
    }
    default: return kSenzaQuantita;
    }
}

double quantitaMesh(CTipoMeshRec* m, int k)
{
    const double M =
        m->m_tipoMesh != kGridMesh ? WindowComputo::SuperficieTrimesh(m) : WindowComputo::SuperficieMesh(m);
    switch (k) {
    case kNumero: return 1;
    case kUnaSuperficie:
    case kSupImpronta:
    case kSupInferiore:
    case kSupSuperiore: return M;
    case kDueSuperfici:
    case kSuperficieTotale: return 2 * M;
    default: return kSenzaQuantita;
    }
}

} // namespace

QList<CTipoLucRec*> WindowComputo::lucidiInAmbito() const
{
    QList<CTipoLucRec*> lucidi;
    if (!m_documento)
        return lucidi;
    switch (m_documento->gPOF.applicaComputoA) {
    case kInteroDisegno: lucidi = m_documento->mainHdl; break;
    case kSoloPianiVisibili:
        for (CTipoLucRec* l : m_documento->mainHdl) {
            if (l && l->getLcVis())
                lucidi.append(l);
        }
        break;
    case kSoloPianoAttivo:
        if (CTipoLucRec* l = m_documento->currentLayer())
            lucidi.append(l);
        break;
    default: break;
    }
    lucidi.removeAll(nullptr);
    return lucidi;
}

int WindowComputo::posizioneMateriale(const CTipoMateriale* materiale) const
{
    if (!materiale)
        return 0;
    if (!m_posizioniPronte)
        return MaterialiComboBox::materialeIndex(materiale, m_documento);
    return m_posizioniMateriali.value(materiale, 0);
}

void WindowComputo::intestazione(const QString& titolo)
{
    aggiungiRiga(QString());
    aggiungiRiga(titolo);
}

void WindowComputo::ComputaLucido(CTipoLucRec* lucido)
{
    if (!lucido || lucido->visibileChildItems().isEmpty())
        return;
    SviluppaComputaLucido(lucido);
}

void WindowComputo::SviluppaComputaLucido(CTipoLucRec* lucido)
{
    if (!lucido || !m_documento)
        return;
    const tipoPOF& opzioni = m_documento->gPOF;
    if (!opzioni.soloSubTotali || opzioni.applicaComputoA != kInteroDisegno) {
        intestazione(tr("Piano:") + QLatin1Char(' ') + lucido->getNomeLuc());
        LineaDividente2();
        LineaIntestazione();
        LineaDividente1();
    }
    passi(lucido->childItems(), true);
}

void WindowComputo::ComputaOggetto(CTipoObjRec* oggetto)
{
    if (!oggetto || !m_documento)
        return;
    const tipoPOF& opzioni = m_documento->gPOF;
    const QString titolo = tr("Contenuto oggetto:") + QLatin1Char(' ') + oggetto->codice();
    if (!opzioni.soloSubTotali) {
        intestazione(titolo);
        LineaDividente1();
    } else if (opzioni.applicaComputoA != kInteroDisegno) {
        intestazione(titolo);
    }
    // A nested object's contents carry its own name; the outer form
    // carries on after them.
    const bool lineaOggetto = m_lineaOggetto;
    const bool prima = m_primaLineaOggetto;
    const QString codice = m_codiceOggetto;
    const int categoria = m_categoriaOggetto;
    m_lineaOggetto = opzioni.compattaObjCmp;
    m_primaLineaOggetto = true;
    m_codiceOggetto = oggetto->codice();
    m_categoriaOggetto = oggetto->categoria();
    passi(oggetto->childItems(), false);
    m_lineaOggetto = lineaOggetto;
    m_primaLineaOggetto = prima;
    m_codiceOggetto = codice;
    m_categoriaOggetto = categoria;
    LineaDividente1();
}

void WindowComputo::passi(const QList<QGraphicsItem*>& figli, bool suLucido)
{
    for (QGraphicsItem* item : figli) {
        if (auto* s = elementoDelPasso<CTipoSegRec>(item, TYPE_SEGMENTI)) {
            const int k = s->tipoDiComputazione();
            LineaComputo(QObject::tr("Segmento"), s->codice(), k, s->categoria(), s->insieme(),
                         kSenzaMateriale, quantitaSegmento(s, k));
        }
    }
    for (QGraphicsItem* item : figli) {
        if (auto* p = elementoDelPasso<CTipoPixmapRec>(item, TYPE_IMMAGINI)) {
            const int k = p->tipoDiComputazione();
            LineaComputo(QObject::tr("Immagine"), p->codice(), k, p->categoria(), p->insieme(),
                         kSenzaMateriale, quantitaImmagine(p, k));
        }
    }
    for (QGraphicsItem* item : figli) {
        auto* p = elementoDelPasso<CTipoSolSpezRec>(item, TYPE_POLYGON);
        if (!p)
            continue;
        p->areaPerimetro();
        const int k = p->tipoDiComputazione();
        const tipoSolido t = p->tipo3D();
        CTipoStratigrafia* strati = p->stratigrafia();
        if (suLucido && strati && t != dueDim && k == kContenuto) {
            const double T = SuperficiePoligonoInclinatoHdl(p);
            for (const CtipoStrato* strato : strati->listaStrati) {
                if (!strato || strato->computazione == kNiente)
                    continue;
                const double q = strato->computazione == kVolume ? T * strato->spessoreStrato : T;
                LineaComputo(tr("Strato"), strato->codiceStrato, strato->computazione, strato->categoria,
                             strato->insieme, posizioneMateriale(strato->materialeStrato), q);
            }
            continue;
        }
        const QString nome = t == dueDim ? tr("Poligono") : t == solaio ? tr("Solaio") : tr("Tetto");
        LineaComputo(nome, p->codice(), k, p->categoria(), p->insieme(), posizioneMateriale(p->solaioMat(0)),
                     quantitaPoligono(p, k));
    }
    for (QGraphicsItem* item : figli) {
        auto* r = elementoDelPasso<CTipoRetRec>(item, TYPE_RECT);
        if (!r)
            continue;
        r->areaPerimetro();
        const int k = r->tipoDiComputazione();
        const tipoSolido t = r->tipoSolidoRet();
        const QString nome = t == dueDim     ? tr("Rettangolo")
                             : t == piramide ? tr("Piramide")
                                             : tr("Parallellepipedo");
        LineaComputo(nome, r->codice(), k, r->categoria(), r->insieme(), posizioneMateriale(r->materiale()),
                     quantitaRettangolo(r, k));
    }
    for (QGraphicsItem* item : figli) {
        auto* o = elementoDelPasso<CTipoObjRec>(item, TYPE_OGGETTI);
        if (!o)
            continue;
        const int k = o->tipoDiComputazione();
        if (k == kContenuto) {
            ComputaOggetto(o);
            continue;
        }
        LineaComputo(tr("Oggetto"), o->codice(), k, o->categoria(), o->insieme(), 0, quantitaOggetto(o, k));
    }
    for (QGraphicsItem* item : figli) {
        auto* e = elementoDelPasso<CTipoEllisseRec>(item, TYPE_CIRCLE);
        if (!e)
            continue;
        e->areaPerimetro();
        const int k = e->tipoDiComputazione();
        const tipoSolido t = e->tipoSolidoCorrente();
        const QString nome = t == dueDim ? tr("Ellisse") : t == cono ? tr("Cono") : tr("Cilindro");
        LineaComputo(nome, e->codice(), k, e->categoria(), e->insieme(), posizioneMateriale(e->materiale()),
                     quantitaEllisse(e, k));
    }
    passoMuri(figli, suLucido);
    passoAperture(figli);
    for (QGraphicsItem* item : figli) {
        if (auto* sc = elementoDelPasso<CTipoScalaRec>(item, TYPE_STAIRS)) {
            const int k = sc->tipoDiComputazione();
            LineaComputo(QObject::tr("Scala"), sc->codice(), k, sc->categoria(), sc->insieme(),
                         posizioneMateriale(sc->getScalMat()), quantitaScala(sc, k));
        }
    }
    for (QGraphicsItem* item : figli) {
        if (auto* m = elementoDelPasso<CTipoMeshRec>(item, TYPE_MESH)) {
            const int k = m->tipoDiComputazione();
            LineaComputo(QObject::tr("Mesh"), m->codice(), k, m->categoria(), m->insieme(),
                         posizioneMateriale(m->materiale()), quantitaMesh(m, k));
        }
    }
}
