#pragma once

#include <QList>
#include <QLineF>
#include <QPair>
#include <QPointF>

class CTipoMurRec;
class Documento;
class QGraphicsItem;

// One fusion of a wall with the walls it meets: corners and T-joints
// trimmed, walls split where another ends on their length, collinear walls
// joined into one, inside the caller's undo macro. Every wall that changes is
// replaced by a working copy, the copies take the place of the walls in the
// caller's list. A fusion may run others (a split piece is fused again): the
// walls each one touched get their 3D once, at the end of the outermost one.
class FusioneMuri
{
public:
    // Joins muro with the walls of listaElementi it meets. estremo -1 both
    // ends, 0 or 1 that end only, other values none; senzaSuddivisione
    // leaves the length of other walls alone.
    static bool fondi(CTipoMurRec* muro, QList<QGraphicsItem*>& listaElementi, bool senzaSuddivisione = false,
                      short estremo = -1);
    // Takes the wall out of its joints: the first neighbour at each end
    // worked is replaced by a copy fused again at that end. The caller has
    // pushed the wall's own delete command.
    static void cancella(CTipoMurRec* muro, short estremo = -1);
    // What fusion of the wall needs of its floor: the walls near its ends
    // (itself among them), found without taking the floor's children.
    static QList<QGraphicsItem*> listaFusione(CTipoMurRec* wall);
    // The walls of the list whose axis passes within reach of p, in list
    // order: the candidates of a junction, found without looking at the
    // geometry of the others.
    static QList<CTipoMurRec*> muriVicini(const QList<QGraphicsItem*>& lista, QPointF p, double reach);
    // One wall spanning two parallel walls whose ends meet (null when they
    // do not, *sovrapposti true when they overlap). Pushes the commands.
    static CTipoMurRec* unisciCoassiali(CTipoMurRec* primo, CTipoMurRec* secondo, double angoloPrimo,
                                        double angoloSecondo, bool* sovrapposti, double tolleranza);
    // The two axes, each shortened by accorcia in all and stroked as wide
    // as its wall's spessP(0), overlap.
    static bool siSovrappongono(const CTipoMurRec* w, const CTipoMurRec* altro, double accorcia);

private:
    // One wall with an end at the junction being worked.
    struct FusionWall
    {
        CTipoMurRec* muro = nullptr;   // as found: hidden and deleted by the fusion
        CTipoMurRec* copia = nullptr;  // the working copy that replaces it
        bool suSecondoEstremo = false; // touches the junction with P2
        double angolo = 0;             // direction seen from the junction, degrees
        bool aggiunta = false;         // the copy's add command is pushed
    };
    static bool compareFusionWalls(const FusionWall& a, const FusionWall& b) { return a.angolo < b.angolo; }

    explicit FusioneMuri(Documento* win);
    bool esegui(CTipoMurRec* muro, QList<QGraphicsItem*>& listaElementi, bool senzaSuddivisione, short estremo);
    void tocca(CTipoMurRec* w);
    // Hands the walls touched here to the fusion that runs this one.
    void consegna();
    bool spezza(CTipoMurRec* cur, int end, CTipoMurRec* w, double eps, bool& facceIncontrate, CTipoMurRec*& a,
                CTipoMurRec*& b);
    CTipoMurRec* copiaAlPosto(CTipoMurRec* w);
    QPair<CTipoMurRec*, CTipoMurRec*> tagliaAlPunto(CTipoMurRec* p, QPointF x);
    void unisciLungo(CTipoMurRec* cur, const QLineF& axis);

    Documento* m_win = nullptr;
    // The walls this fusion touched, in the order it touched them.
    QList<CTipoMurRec*> m_toccati;
    // The fusion that runs this one, null for the outermost.
    FusioneMuri* m_esterna = nullptr;
};
