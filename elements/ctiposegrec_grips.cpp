// The segment's end grips: a drag measures from the other end, and each end
// keeps its own height. The kinds built on a segment (the camera, the near
// and far planes) have grips of another sort, and keep a plain grip's ways.
#include "elements/ctiposegrec.h"

#include <memory>

#include "document/scenadocumento.h"
#include "elements/recthandle.h"

namespace {

// The release ends the segment in progress and leaves the grips as the
// selection wants them.
class EstremoSegmento : public RectHandle::Trascinamento
{
public:
    EstremoSegmento(CTipoSegRec* seg, RectHandle* grip)
        : Trascinamento(grip)
        , m_seg(seg)
    {
    }

    bool fine(QGraphicsSceneMouseEvent* event, bool moved) override
    {
        if (auto* s = ScenaDocumento::di(m_grip->scene()))
            s->setSegToDraw(nullptr);
        if (!moved)
            return true;
        m_seg->selectedIfHandles();
        m_grip->rilascioDiBase(event);
        return true;
    }

private:
    CTipoSegRec* m_seg;
};

} // namespace

bool CTipoSegRec::manigliaPremuta(RectHandle* grip)
{
    if (type() != Type)
        return CTipiElementi::manigliaPremuta(grip);
    const short end = grip->index() == 0 ? 0 : 1;
    grip->pstart = getPScene(short(1 - end));
    grip->pend = getPScene(end);
    setAngle0(line().angle());
    grip->setSnapStart(grip->pstart);
    grip->trascinaEstremo();
    grip->affida(std::make_unique<EstremoSegmento>(this, grip));
    return true;
}

QPointF CTipoSegRec::puntoRiferimentoManiglia(const RectHandle* grip) const
{
    if (type() != Type)
        return CTipiElementi::puntoRiferimentoManiglia(grip);
    if (grip->index() == 0)
        return getP1Scene();
    if (grip->index() == 1)
        return getP2Scene();
    return QPointF();
}

qreal CTipoSegRec::quotaManiglia(int index) const
{
    if (type() != Type)
        return CTipiElementi::quotaManiglia(index);
    if (index == 0)
        return z1();
    if (index == 1)
        return z2();
    return 0;
}

void CTipoSegRec::setQuotaManiglia(int index, qreal level)
{
    if (type() != Type)
        return;
    if (index == 0)
        setZ1(level);
    else if (index == 1)
        setZ2(level);
}
