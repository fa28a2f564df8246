// The take-off of walls: their quantities, their strata, the deduction of
// large openings ("vuoto per pieno"), and the openings' own lines.
#include "quantities/windowcomputo.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsItem>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"

namespace {

constexpr double kSenzaQuantita = -1e99;

// The openings of a wall that are not deleted, in its child order.
QList<CTipoAperturaRec*> apertureDi(CTipoMurRec* muro)
{
    QList<CTipoAperturaRec*> aperture;
    for (QGraphicsItem* figlio : muro->childItems()) {
        if (figlio->type() != QGraphicsItem::UserType + TYPE_OPENING)
            continue;
        auto* a = dynamic_cast<CTipoAperturaRec*>(figlio);
        if (a && !a->deleted())
            aperture.append(a);
    }
    return aperture;
}

} // namespace

double WindowComputo::lunghezzaStrato(const CTipoMurRec* muro, double profondita)
{
    if (!muro)
        return 0;
    const double Lf = muro->outlineLine(CTipoMurRec::kFront).length();
    const double Lb = muro->outlineLine(CTipoMurRec::kBack).length();
    // spessP holds half the thickness: the layers run across the whole of it.
    const double spessore = 2 * muro->spessP(0);
    if (spessore == 0)
        return Lb;
    return Lb + (Lf - Lb) / spessore * profondita;
}

void WindowComputo::passoMuri(const QList<QGraphicsItem*>& figli, bool suLucido)
{
    const double limite = m_documento->gPOF.limite_apertura_vuotoxpieno;
    auto grande = [limite](const CTipoAperturaRec* a) { return a->larghezza() * a->getAltezza() > limite; };
    for (QGraphicsItem* item : figli) {
        if (item->type() != QGraphicsItem::UserType + TYPE_WALL)
            continue;
        auto* muro = dynamic_cast<CTipoMurRec*>(item);
        if (!muro || muro->deleted())
            continue;
        const int k = muro->tipoDiComputazione();
        const double Lf = muro->outlineLine(CTipoMurRec::kFront).length();
        const double Lb = muro->outlineLine(CTipoMurRec::kBack).length();
        const double Lm = (Lf + Lb) / 2;
        const double h0 = muro->altezP(0), h1 = muro->altezP(1);
        const double q0 = muro->quotaP(0), q1 = muro->quotaP(1);
        const double spessore = 2 * muro->spessP(0);
        double Ap = 0, Pp = 0;
        {
            bool orario = false;
            QPointF centro;
            double lunghezza = 0;
            utility::areaPerimetro(muro->getDrawPolygon(), true, orario, centro, Ap, Pp, lunghezza);
            Ap = std::fabs(Ap);
        }
        const double Ef = Lf * (h0 + h1) / 2;
        const double Eb = Lb * (h0 + h1) / 2;
        const double Gi = spessore * std::sqrt((h0 - h1) * (h0 - h1) + Lm * Lm);
        const double dh = (h0 + q0) - (h1 + q1);
        const double Gs = spessore * std::sqrt(dh * dh + Lm * Lm);
        const double C = muro->outlineLine(CTipoMurRec::kLeft).length() * h0
                         + muro->outlineLine(CTipoMurRec::kRight).length() * h1;
        const QList<CTipoAperturaRec*> aperture = apertureDi(muro);

        CTipoStratigrafia* strati = muro->getStratigrafia();
        if (k == kContenuto) {
            if (!suLucido || !strati)
                continue;
            QVector<CtipoStrato*> ordine = strati->listaStrati;
            if (muro->inizioStratigrafia() != kStratigrafiaDestra)
                std::reverse(ordine.begin(), ordine.end());
            double c = 0;
            for (const CtipoStrato* strato : ordine) {
                if (!strato)
                    continue;
                const double t = strato->spessoreStrato;
                c += t;
                if (strato->computazione == kNiente)
                    continue;
                const double L = lunghezzaStrato(muro, c - t / 2);
                const double a = (h0 + h1) * L / 2;
                const bool volume = strato->computazione == kVolume;
                const int materiale = posizioneMateriale(strato->materialeStrato);
                LineaComputo(tr("Strato"), strato->codiceStrato, strato->computazione, strato->categoria,
                             strato->insieme, materiale, volume ? a * t : a);
                for (const CTipoAperturaRec* apertura : aperture) {
                    if (!grande(apertura))
                        continue;
                    const double e = -(apertura->line().length() * apertura->getAltezza());
                    LineaComputo(tr("Strato apertura"), apertura->codice(), strato->computazione,
                                 strato->categoria, strato->insieme, materiale, volume ? e * t : e);
                }
            }
            continue;
        }

        double q = kSenzaQuantita;
        switch (k) {
        case kNumero: q = 1; break;
        case kLunghezza: q = Lm; break;
        case kPerimetro: q = Pp; break;
        case kUnaSuperficie: q = (Ef + Eb) / 2; break;
        case kSupImpronta: q = Ap; break;
        case kSupInferiore: q = Gi; break;
        case kSupSuperiore: q = Gs; break;
        case kDueSuperfici: q = Ef + Eb; break;
        case kSuperficiFianchi: q = C; break;
        case kSuperficieTotale: q = Ef + Eb + Gs + Gi + C; break;
        case kVolume: q = Ap * (h0 + h1) / 2; break;
        default: break;
        }
        const int materiale = posizioneMateriale(muro->muroMat(0));
        const QString nome = QObject::tr("Muro");
        LineaComputo(nome, muro->codice(), k, muro->categoria(), muro->insieme(), materiale, q);
        if (k != kUnaSuperficie && k != kDueSuperfici && k != kVolume)
            continue;
        for (const CTipoAperturaRec* apertura : aperture) {
            if (!grande(apertura))
                continue;
            const double vano = apertura->line().length() * apertura->getAltezza();
            const double d = k == kUnaSuperficie ? -vano : k == kDueSuperfici ? -2 * vano : -vano * spessore;
            LineaComputo(nome, apertura->codice(), k, muro->categoria(), muro->insieme(), materiale, d);
        }
    }
}

void WindowComputo::passoAperture(const QList<QGraphicsItem*>& figli)
{
    for (QGraphicsItem* item : figli) {
        if (item->type() != QGraphicsItem::UserType + TYPE_WALL)
            continue;
        auto* muro = dynamic_cast<CTipoMurRec*>(item);
        if (!muro || muro->deleted())
            continue;
        const double spessore = 2 * muro->spessP(0);
        for (const CTipoAperturaRec* apertura : apertureDi(muro)) {
            const int k = apertura->tipoDiComputazione();
            const double l = apertura->line().length();
            const double H = apertura->getAltezza();
            double q = kSenzaQuantita;
            switch (k) {
            case kNumero: q = 1; break;
            case kLunghezza: q = l; break;
            case kPerimetro: q = 2 * (l + H); break;
            case kUnaSuperficie: q = l * H; break;
            case kDueSuperfici: q = 2 * l * H; break;
            case kVolume: q = l * H * spessore; break;
            default: break;
            }
            LineaComputo(QObject::tr("Apertura"), apertura->codice(), k, apertura->categoria(),
                         apertura->insieme(), posizioneMateriale(apertura->getMateriale(1)), q);
        }
    }
}
