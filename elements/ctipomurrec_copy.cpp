// Copying one wall's properties into another (moves, grip drags, the
// pieces of fusion and joining).
#include "elements/ctipomurrec.h"
#include "elements/floorpainteffect.h"

#include <QGraphicsScene>

#include "elements/ctiposolspezrec.h"

namespace {

// z without the lift a selected element gets.
qreal zSenzaSelezione(const QGraphicsItem& item)
{
    const qreal z = item.zValue();
    // Being selected does not prove the item was raised, so the threshold is tested too. A
    // selected item still below it keeps its z, where subtracting would sink it.
    return item.isSelected() && z >= kZValueInAltoCfr ? z - kzValueInAlto : z;
}

} // namespace

// Parent, selection state and child openings are not assigned here: the target keeps its own.
CTipoMurRec& CTipoMurRec::operator=(const CTipoMurRec& src)
{
    // Without this guard, self-assignment would clear m_polSolai before the loop below copies from
    // it.
    if (&src == this)
        return *this;
    // With this flag on, setPos and setTransform would reach itemChange, which during a mouse
    // press also moves the other walls of the drag along. The old value is put back at the end.
    const bool sends = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // Must precede the changes: fields such as m_spessP and m_lines are written directly, with no
    // setter to warn the scene's index.
    prepareGeometryChange();
    m_boundsDirty = true;

    setPen(src.pen());
    m_spessore = src.m_spessore;
    setLine(src.line());
    // Position is relative to the parent, so under a different parent the same value lands
    // elsewhere in the scene.
    setPos(src.pos());
    setTransform(src.transform());
    for (int i = 0; i < 2; ++i) {
        m_spessP[i] = src.m_spessP[i];
        m_altezP[i] = src.m_altezP[i];
        m_quotaP[i] = src.m_quotaP[i];
        m_epsAgg[i] = src.m_epsAgg[i];
        m_distMaxInters[i] = src.m_distMaxInters[i];
        m_agganciaAsse[i] = src.m_agganciaAsse[i];
        m_ptAggancia[i] = src.m_ptAggancia[i];
        m_offsetEstremi[i] = src.m_offsetEstremi[i];
    }
    toccatoDaFusione = src.toccatoDaFusione;
    for (int i = 0; i < 4; ++i)
        m_lines[i] = src.m_lines[i];
    m_visFront = src.m_visFront;
    m_visBack = src.m_visBack;
    m_visRight = src.m_visRight;
    m_visLeft = src.m_visLeft;
    m_visUp = src.m_visUp;
    m_visDown = src.m_visDown;
    m_alto = src.m_alto;
    for (int i = 0; i < 5; ++i)
        m_muroMat[i] = src.m_muroMat[i];
    m_fill = src.m_fill;
    m_indexFill = src.m_indexFill;
    m_tipoFill = src.m_tipoFill;
    m_coloreArea = src.m_coloreArea;
    m_angle0 = src.m_angle0;
    m_auxLine = src.m_auxLine;
    m_angolo3D = src.m_angolo3D;
    m_stratigrafia = src.m_stratigrafia;
    m_inizioStratigrafia = src.m_inizioStratigrafia;

    // The common part, as the record carries it.
    setCategoria(src.categoria());
    setInsieme(src.insieme());
    setTipoDiComputazione(src.tipoDiComputazione());
    setClasseIFC(src.classeIFC());
    setCodice(src.codice());
    setAREF(src.getAREF());
    setVisibileSoloInStampa(src.visibileSoloInStampa());
    setInvisibileInStampa(src.invisibileInStamoa());
    setSfondoOpaco(src.sfondoOpaco());
    setBordiVisibili(src.bordiVisibili());
    setBloccato(src.bloccato());
    setOpacity(src.opacity());
    const qreal z = zSenzaSelezione(src);
    // The lift follows this wall's own selection: a raised source gives an unselected target its
    // plain z, and a selected target is lifted again.
    setZValue(isSelected() && z < kZValueInAltoCfr ? z + kzValueInAlto : z);

    // The cached slab polygons are the source's, as copies of this wall.
    for (CTipoSolSpezRec* old : qAsConst(m_polSolai)) {
        if (!old)
            continue;
        if (old->scene())
            old->scene()->removeItem(old);
        // An item in no scene is still a child, so it is detached here; deletion itself waits for
        // the event loop.
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    m_polSolai.clear();
    if (src.m_stratigrafia) {
        for (CTipoSolSpezRec* piece : src.m_polSolai) {
            if (!piece) {
                // Empty slots are kept so that indexes match the source's list.
                m_polSolai.append(nullptr);
                continue;
            }
            auto* copy = new CTipoSolSpezRec(piece, this);
            copy->setMyDocument(myDocument());
            copy->addHandles();
            copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
            copy->setFlag(QGraphicsItem::ItemIsMovable, false);
            m_polSolai.append(copy);
        }
    }
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
    FloorPaintEffect::noteChildChanged(this);
    return *this;
}
