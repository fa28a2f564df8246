/*
 * Keeps the parameters of a door or window frame and carries them, with the object the frame owns,
 * through copying, saving and loading. serialize writes the fixed fields, an optional nested
 * object record, the transform and then the value lists of the base class; deserialize must take
 * them back in the same order. Copies get parameters only, so m_idOggetto belongs to one frame at
 * a time. That object is a graphics child of the frame and is deleted along with it.
 */
#include "elements/ctipoinfissorec.h"

#include "core/streamio.h"
#include "elements/elementkinds.h"

#include <algorithm>

#include <QGraphicsScene>
#include <QPen>

#include "document/documento.h"
#include "elements/ctipoobjrec.h"

namespace {

// Leaves and panes the frame generator can lay out; a count read from a
// damaged record must not make it build without end.
constexpr int kMaxSuddivisioni = 100;

// The lower bound matters as well: a stored 0 or -3 becomes 1, 250 becomes 100, and 2 stays 2.
int suddivisioni(int n)
{
    return std::clamp(n, 1, kMaxSuddivisioni);
}

} // namespace

CTipoInfissoRec::CTipoInfissoRec(QGraphicsItem* parent, Documento* owner)
    : QGraphicsRectItem(parent)
    , CTipiElementi(nullptr)
{
    setMyDocument(owner);
    setPen(Qt::NoPen);
    setBrush(Qt::NoBrush);
    setFlag(QGraphicsItem::ItemIsMovable, false);
}

// Delegation gives the copy its document and invisible setup first, so a null src still leaves a
// usable frame with the default parameters. m_idOggetto stays null: sharing the pointer would have
// two frames claim one child.
CTipoInfissoRec::CTipoInfissoRec(CTipoInfissoRec* src, Documento* owner, QGraphicsItem* parent)
    : CTipoInfissoRec(parent, owner)
{
    if (!src)
        return;
    m_tipo = src->m_tipo;
    m_sezioneLaterale = src->m_sezioneLaterale;
    m_sezioneCentrale = src->m_sezioneCentrale;
    m_sezioneOrizzontale = src->m_sezioneOrizzontale;
    m_spessoreSoglia = src->m_spessoreSoglia;
    m_aggettoSoglia = src->m_aggettoSoglia;
    m_numeroAnte = src->m_numeroAnte;
    m_numeroVerticali = src->m_numeroVerticali;
}

CTipoInfissoRec::~CTipoInfissoRec()
{
    // The object dies with its frame, now: the frame's record no longer
    // names it and nothing else holds it.
    const QList<QGraphicsItem*> children = childItems();
    // childItems() returned its own list, so deleting a child, which detaches it from this item,
    // does not disturb the loop.
    for (QGraphicsItem* child : children) {
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
    m_idOggetto = nullptr;
}

void CTipoInfissoRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    setFlag(QGraphicsItem::ItemIsMovable, false);
    QGraphicsRectItem::mousePressEvent(event);
}

void CTipoInfissoRec::serialize(QDataStream& out)
{
    out << qint32(m_tipo) << m_sezioneLaterale << m_sezioneCentrale << m_spessoreSoglia << m_aggettoSoglia;
    // The flag tells the reader whether a nested object record comes before the transform.
    out << (m_idOggetto != nullptr);
    if (m_idOggetto)
        m_idOggetto->serialize(out);
    out << transform();
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    // Readers take these by position: leaves at 0, verticals at 1. Of the horizontal section only
    // the size is kept, so (2, 3, 5, 7) comes back as (0, 0, 5, 7).
    listaInt << m_numeroAnte << m_numeroVerticali;
    listaReal << m_sezioneOrizzontale.width() << m_sezioneOrizzontale.height();
    CTipiElementi::serialize(out);
}

// Each early return leaves the fields read so far in place; nothing is rolled back.
void CTipoInfissoRec::deserialize(QDataStream& in)
{
    qint32 kind = kSoloVetro;
    in >> kind >> m_sezioneLaterale >> m_sezioneCentrale >> m_spessoreSoglia >> m_aggettoSoglia;
    // A kind this program does not know is the plain glass.
    m_tipo = kind >= kNessunInfisso && kind <= kApplicaInfisso ? int(kind) : kSoloVetro;
    bool hasObject = false;
    in >> hasObject;
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisureElemento(
            in,
            StreamIO::misuraValida(m_sezioneLaterale) && StreamIO::misuraValida(m_sezioneCentrale)
                && StreamIO::misureValide({m_spessoreSoglia, m_aggettoSoglia}),
            ElementKinds::nomeTipoSorgente(type())))
        return;
    if (hasObject) {
        // A second read into the same frame reuses its object instead of creating another.
        if (!m_idOggetto)
            m_idOggetto = new CTipoObjRec(this, myDocument());
        m_idOggetto->deserialize(in);
        if (in.status() != QDataStream::Ok)
            return;
        // An object handed in through setIdOggetto may have another parent; making it a child here
        // puts it among those the destructor deletes.
        m_idOggetto->setParentItem(this);
        m_idOggetto->addHandles();
        m_idOggetto->addLabels();
    }
    QTransform t;
    in >> t;
    if (in.status() != QDataStream::Ok)
        return;
    setTransform(t, false);
    listaInt.clear();
    listaReal.clear();
    CTipiElementi::deserialize(in);
    // Shorter lists keep the current values. Stored counts 0 and 500 end up as 1 and 100.
    if (listaInt.size() >= 2) {
        m_numeroAnte = suddivisioni(listaInt.at(0));
        m_numeroVerticali = suddivisioni(listaInt.at(1));
    }
    if (listaReal.size() >= 2)
        m_sezioneOrizzontale = QRectF(0, 0, listaReal.at(0), listaReal.at(1));
}
