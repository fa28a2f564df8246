#pragma once

#include <QList>
#include <QPolygonF>

#include <vector>

#include "Dialog/parametrisuperpipe.h"
#include "Dialog/costruttoretubi.h"
#include "core/globaliunit.h"
#include "elements/contorni2d.h"

class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

// The sweep along an outline: each section (a line, curve or polygon drawn
// on the sheet) follows every edge of one slab's or roof's outline with
// mitred joints, one grid mesh of the current floor per section, with flat
// caps on the ends of an open outline when asked. The elements are made,
// not yet confirmed by any command.
class CostruttoreSuperPipe : public CostruttoreTubi
{
public:
    // The section swept; its area's colour (a segment's pen) is the tube's.
    using Sezione = Contorni2D::Contorno;

    CostruttoreSuperPipe(Documento* win, const ParametriSuperPipe& parametri);

    // The section of a selected element; false for a kind that is none.
    static bool sezioneDi(QGraphicsItem* item, Sezione& sezione);
    // The one slab or roof among the items and the sections beside it;
    // false unless exactly one 3D polygon and at least one section are
    // there. Items of other kinds do not count.
    static bool scegli(const QList<QGraphicsItem*>& items, CTipoSolSpezRec*& path, QList<QGraphicsItem*>& sections);

    // One tube per section along path, in their order.
    void CreaTubaggio(CTipoSolSpezRec* path, const QList<QGraphicsItem*>& sections);

private:
    void creaTubo(const Sezione& sezione);
    void CreaTappo(const std::vector<tPunto>& ring);

    ParametriSuperPipe m_p;
    // The outline in scene coordinates with its vertex heights, and the
    // height it stands on.
    std::vector<tPunto> m_percorso;
    bool m_chiuso = false;
    double m_quota = 0;
};
