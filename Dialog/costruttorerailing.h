#pragma once

#include <QList>

#include "Dialog/parametrirailing.h"

class CTipoMateriale;
class CTipoMurRec;
class Documento;
class QGraphicsItem;

// A straight railing of walls along the current floor's x axis from 0 to
// D, rising by the slope: handrail, top and bottom rail, posts, vertical
// bars and bars parallel to the slope. The walls are made, not yet
// confirmed by any command.
class CostruttoreRailing
{
public:
    // Past this many members a railing is no longer a drawing anyone can
    // work with.
    static constexpr double kMassimoElementi = 1e5;

    CostruttoreRailing(Documento* win, const ParametriRailing& parametri, CTipoMateriale* ringhiera,
                       CTipoMateriale* corrimano);

    // How many members the railing has, counted in doubles so that a
    // refusal can say it.
    static double conteggio(const ParametriRailing& parametri);
    static bool troppoGrande(const ParametriRailing& parametri);
    // Whether every member lies within the measures a drawing keeps.
    static bool entroMisure(const ParametriRailing& parametri);

    void CreaRailing();
    const QList<QGraphicsItem*>& elementi() const { return m_elementi; }

private:
    // A member copied from the template, or from the default wall with
    // half-thickness size.
    CTipoMurRec* membro(CTipoMurRec* modello, double x1, double x2, double size);
    void finisci(CTipoMurRec* wall, CTipoMateriale* material);

    Documento* win;
    ParametriRailing m_p;
    CTipoMateriale* m_ringhiera;
    CTipoMateriale* m_corrimano;
    QList<QGraphicsItem*> m_elementi;
};
