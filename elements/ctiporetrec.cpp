/*
 * Builds, copies, records, measures, picks and paints the rectangle shape, and stands it up in the
 * 3D view. The solid kind m_tipo3D steers the height and 3D methods: a flat rectangle falls back
 * on the common element code or does nothing, while a box or pyramid spans from m_quota to m_quota
 * + m_altezza. Line and fill live in m_stile, whose indexes refer to tables of the document, so
 * the document must be set before a record is read. serialize and deserialize have to keep the
 * same field order, and both leave the element's own lists to the common part at the end.
 */
#include "elements/ctiporetrec.h"
#include "document/finestradocumento.h"

#include <cmath>

#include <QCoreApplication>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/elementkinds.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/nuovoprototipo.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"
#include "styles/ctipofill.h"
#include "styles/disegnoriempimenti.h"
#include "core/tracce.h"

namespace {

// Records of an earlier series have no opacity field; reading one there would shift all the fields
// after it.
constexpr int kSerieOpacita = 112;
// The pick band around the outline, in screen pixels.
constexpr qreal kBandaPick = 15;

// A number read from a record becomes an enum value only if it is a known solid; anything else
// counts as flat.
tipoSolido solidoLetto(int kind)
{
    return kind == prisma || kind == piramide ? tipoSolido(kind) : dueDim;
}

} // namespace

CTipoRetRec::CTipoRetRec(QGraphicsItem* parent, Documento* window)
    : RecordElemento(nullptr)
    , QGraphicsRectItem(parent)
{
    initDefaults();
    setMyDocument(window);
    setPen(StileForma::pennaIniziale());
}

// Sets neither the document nor the starting pen, unlike the constructor above.
CTipoRetRec::CTipoRetRec(const QRectF& r, QGraphicsItem* parent)
    : RecordElemento(nullptr)
    , QGraphicsRectItem(r, parent)
{
    initDefaults();
}

CTipoRetRec::CTipoRetRec(CTipoRetRec* other, QGraphicsItem* parent)
    : CTipoRetRec(parent, nullptr)
{
    // Switched off while the copy is filled in, so that itemChange is not told of position changes
    // that are not edits.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // Has to come before clone: the record is read back through readStyleIndices, which drops
    // line, fill and material when there is no document.
    setMyDocument(other->myDocument());
    clone(other);
    // Set after clone, because reading the record rewrites the tooltip from the solid kind.
    setToolTip(other->toolTip());
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setClasseIFC(other->classeIFC());
}

void CTipoRetRec::initDefaults()
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setClasseIFC(QStringLiteral("IfcMember"));
    setToolTip(QCoreApplication::translate("CTipiElementi", "Rettangolo"));
}

CTipoRetRec::~CTipoRetRec()
{
    // While still in a scene the children are not released here; the QGraphicsItem destructor
    // deletes those that remain.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor rettangolo con scene!";
        return;
    }
    liberaElementiFigli(this);
}

// --- style ---

void CTipoRetRec::setTratteggio(int index)
{
    m_stile.setTratteggio(myDocument(), this, index);
}

void CTipoRetRec::setPenSpessore(int index)
{
    m_stile.setPenSpessore(myDocument(), this, index);
}

void CTipoRetRec::setTipo3D(tipoSolido kind)
{
    m_tipo3D = kind;
}

// --- copies and record ---

void CTipoRetRec::writeStyleIndices(qint32& lineType, qint32& thickness, qint32& material,
                                    qint32& fillIndex) const
{
    const Documento* win = myDocument();
    m_stile.indiciDaScrivere(win, lineType, thickness, fillIndex);
    // The material is a pointer in memory and goes into the record as a number, which
    // readStyleIndices looks up again.
    material = StileForma::materialeDaScrivere(win, m_materiale);
}

void CTipoRetRec::serialize(QDataStream& out)
{
    qint32 lineType = 0, thickness = 0, material = 0, fillIndex = 0;
    writeStyleIndices(lineType, thickness, material, fillIndex);
    out << rect() << pos() << double(riservato) << m_origine << codice() << pen();
    StreamIO::writeImage(out, brush().texture().toImage());
    // The z value goes out twice. deserialize applies the first and only checks the second, but
    // both must stay, or the fields behind them would be read out of place.
    out << brush().color() << m_stile.coloreArea() << double(opacity()) << transform() << double(zValue())
        << m_collegaDimensioni << lineType << thickness << material << fillIndex << qint32(m_stile.tipoFill())
        << double(zValue());
    // The solid and the typology travel only in the element's own lists.
    listaReal = {m_quota, m_altezza};
    // These lists are read back by position, so a new value belongs at the end; the reader checks
    // the sizes and copes with shorter lists.
    listaInt = {int(m_tipo3D), m_tipologia};
    listaBool = {bordiVisibili(), sfondoOpaco(), invisibileInStamoa()};
    // The AREF code marks a library object's own box; a rectangle without
    // one writes the record it always wrote.
    listaString.clear();
    if (!getAREF().isEmpty())
        listaString = {getAREF()};
    // Comes last, once the lists above are filled for it to write.
    CTipiElementi::serialize(out);
}

void CTipoRetRec::readStyleIndices(qint32 lineType, qint32 thickness, qint32 material, qint32 fillIndex,
                                   qint32 fillKind)
{
    Documento* win = myDocument();
    if (!win)
        return;
    m_stile.leggiIndiciLinea(win, lineType, thickness);
    // In this mode the number is a place in indiceMateriali, which gives the key: with keys 7 and
    // 12 listed, 1 means material 12. A place outside the list leaves the material unchanged.
    // Otherwise the number is the key itself, and an unknown key gives no material.
    if (win->salvaApriOggetto) {
        if (material >= 0 && material < win->indiceMateriali.size())
            m_materiale = win->materiale.value(win->indiceMateriali.at(material), nullptr);
    } else if (material >= 0) {
        m_materiale = win->materiale.value(material, nullptr);
    }
    // A negative or refused index leaves the present fill untouched.
    if (fillIndex >= 0 && StileForma::indiceFillLetto(win, fillKind, fillIndex))
        setIndexFill(fillIndex, fillKind);
}

// Reads all the fixed fields into locals first, so a stream that breaks off or holds invalid
// measures returns with the rectangle unchanged. Only after those checks are the values applied,
// and the lists of the common part follow.
void CTipoRetRec::deserialize(QDataStream& in)
{
    QRectF r;
    QPointF position, origin;
    double reserved = 0, alpha = 1, z = 0, z2 = 0;
    QString code;
    QPen p;
    QImage texture;
    QColor brushColour, areaColour;
    QTransform t;
    bool linked = false;
    qint32 lineType = 0, thickness = 0, material = 0, fillIndex = 0, fillKind = 0;
    in >> r >> position >> reserved >> origin >> code;
    if (in.status() != QDataStream::Ok || !StreamIO::readPen(in, p))
        return;
    if (!StreamIO::readImage(in, texture) || !StreamIO::readColor(in, brushColour)
        || !StreamIO::readColor(in, areaColour))
        return;
    const bool withOpacity = seriesBeingRead() >= kSerieOpacita;
    if (withOpacity)
        in >> alpha;
    in >> t >> z >> linked >> lineType >> thickness >> material >> fillIndex >> fillKind >> z2;
    if (in.status() != QDataStream::Ok)
        return;
    if (!StreamIO::verificaMisureElemento(in,
                                          StreamIO::misuraValida(r) && StreamIO::misuraValida(position)
                                              && StreamIO::misuraValida(origin) && StreamIO::misuraValida(t)
                                              && StreamIO::misureValide({reserved, z, z2}),
                                          ElementKinds::nomeTipoSorgente(type())))
        return;

    prepareGeometryChange();
    setRect(r);
    setPosNoSignal(position);
    riservato = reserved;
    m_origine = origin;
    setCodice(code);
    // Forced whatever the record says: a cosmetic pen keeps its width on screen at any zoom.
    p.setCosmetic(true);
    setPen(p);
    QBrush b(brushColour);
    // Without a texture the brush stays a plain solid colour.
    if (!texture.isNull())
        b.setTextureImage(texture);
    m_stile.setColoreArea(areaColour);
    if (withOpacity)
        setOpacity(alpha);
    setBrush(b);
    setTransform(t);
    setZValue(z);
    m_collegaDimensioni = linked;
    readStyleIndices(lineType, thickness, material, fillIndex, fillKind);

    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);

    // Fills the lists used below, so nothing can be taken from them earlier. A failure here leaves
    // the fixed fields already applied.
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // A list that is too short leaves the member's present value, for the solid as for typology,
    // level, height, borders and background. The print flag and the AREF code are instead reset to
    // false and empty.
    if (!listaInt.isEmpty())
        m_tipo3D = solidoLetto(listaInt.at(0));
    if (listaInt.size() > 1)
        m_tipologia = listaInt.at(1);
    if (!listaReal.isEmpty())
        m_quota = listaReal.at(0);
    if (listaReal.size() > 1)
        m_altezza = listaReal.at(1);
    if (!listaBool.isEmpty())
        setBordiVisibili(listaBool.at(0));
    if (listaBool.size() > 1)
        setSfondoOpaco(listaBool.at(1));
    setInvisibileInStampa(listaBool.size() > 2 && listaBool.at(2));
    setAREF(listaString.value(0));
    aggiornaTooltip();
}

void CTipoRetRec::aggiornaTooltip()
{
    switch (m_tipo3D) {
    case piramide: setToolTip(QCoreApplication::translate("QObject", "Piramide")); break;
    case prisma: setToolTip(QCoreApplication::translate("QObject", "Parallelepipedo")); break;
    default: setToolTip(QCoreApplication::translate("QObject", "Rettangolo")); break;
    }
}

// --- measures ---

QPolygonF CTipoRetRec::getScenePolygon() const
{
    const QRectF r = rect();
    return mapToScene(QPolygonF({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()}));
}

// Measured between scene corners, so scaling counts and rotation does not: a side of 100 in an
// item scaled by 2 gives 200.
qreal CTipoRetRec::baseScena() const
{
    const QPolygonF p = getScenePolygon();
    return QLineF(p.at(0), p.at(1)).length();
}

qreal CTipoRetRec::altezzaScena() const
{
    const QPolygonF p = getScenePolygon();
    return QLineF(p.at(1), p.at(2)).length();
}

// Stores the results that area() and perimetro() return, so it must run again after a change of
// shape. Sides of 4 and 3 give area 12 and perimeter 14.
void CTipoRetRec::areaPerimetro()
{
    const qreal a = baseScena();
    const qreal b = altezzaScena();
    m_area = a * b;
    m_perimetro = 2 * a + 2 * b;
}

// --- graphics item ---

qreal CTipoRetRec::viewScale() const
{
    return FormaComune::scalaVista(this);
}

QPainterPath CTipoRetRec::shape() const
{
    const Documento* win = myDocument();
    // In this mode the whole rectangle answers to picking; otherwise just a band along the outline
    // does, and a click in the middle reaches what lies beneath.
    if (win && win->selezioneSenzaClick)
        return QGraphicsRectItem::shape();
    QPainterPath outline;
    outline.addRect(rect());
    QPainterPathStroker stroker;
    // Dividing by the view scale keeps the band constant on screen: at scale 3 it is 5 item units
    // wide, which is 15 pixels again.
    stroker.setWidth(kBandaPick / viewScale());
    return stroker.createStroke(outline);
}

void CTipoRetRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    const QPen itemPen = pen();
    const QRectF r = rect();
    // A nearly transparent rectangle is left out only while the document is inside a picture;
    // elsewhere it is still painted.
    if (opacity() > 0.05 || !win || !win->insidePicture) {
        // White goes down first, so that a hatch or an empty fill does not let the items below
        // show through.
        if (sfondoOpaco()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawRect(r);
        }
        QBrush b(Qt::NoBrush);
        QPen p = itemPen;
        bool typology = false;
        // A fill of its own wins over the typology hatch, which is meant for flat rectangles and
        // needs the document's switch to be on.
        if (CTipoFill* f = m_stile.fill()) {
            b = FormaComune::riempimento(painter, this, f, m_stile.coloreArea(), itemPen, {QPolygonF(r)},
                                         win);
        } else if (m_tipologia > 0 && win && win->visibiliPolDocfa && m_tipo3D == dueDim) {
            const QColor colour = StileForma::coloreTipologia(m_tipologia);
            b = QBrush(colour, Qt::CrossPattern);
            const qreal k = win->scalaStampa();
            // The inverse of the painter's transform cancels zoom and rotation, so the hatch keeps
            // its size on the output, multiplied by k.
            b.setTransform(painter->worldTransform().inverted() * QTransform::fromScale(k, k));
            p = QPen(colour);
            typology = true;
        }
        if (!typology)
            p = FormaComune::pennaContorno(painter, this, p, m_stile.spessore());
        painter->setPen(p);
        painter->setBrush(b);
        painter->drawRect(r);
        // The two diagonals tell a pyramid from a box in the plan.
        if (m_tipo3D == piramide) {
            painter->drawLine(r.topLeft(), r.bottomRight());
            painter->drawLine(r.bottomLeft(), r.topRight());
        }
        if (visibileSoloInStampa()) {
            QPen grey(coloreNonInStampa, spessoreNonInSTampa, stileNonInStampa);
            grey.setCosmetic(true);
            painter->setPen(grey);
            painter->setBrush(Qt::NoBrush);
            // Makes the grey outline fully visible on a transparent item. The painter keeps this
            // opacity for whatever is drawn after it.
            painter->setOpacity(1);
            painter->drawRect(r);
        }
    }
    if (win && win->m_mostraPos)
        FormaComune::disegnaPosizione(painter, shape());
    // Outside the opacity test and drawn last, so a selection shows even when the body was
    // skipped.
    if (isSelected()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(win ? win->m_selectionColor : QColor(100, 100, 100, 50));
        painter->drawRect(r);
    }
}

// --- heights ---

qreal CTipoRetRec::minZ()
{
    return m_tipo3D != dueDim ? m_quota : CTipiElementi::minZ();
}

qreal CTipoRetRec::maxZ()
{
    return m_tipo3D != dueDim ? m_quota + m_altezza : CTipiElementi::maxZ();
}

// Scales heights from level 0, so the base moves too: level 50 and height 100 with fz 2 become 100
// and 200. The 3D body is rebuilt only if there is one.
void CTipoRetRec::deformaZeta(qreal fz)
{
    if (m_tipo3D == dueDim)
        return;
    m_quota *= fz;
    m_altezza *= fz;
    if (get3DOgreModel())
        update3D();
}

// With alzaVertici the base stays and the top rises: level 50, height 100 and dz 20 give 50 to
// 170. Without it the whole body moves, to 70 to 170. A flat rectangle changes its level either
// way.
void CTipoRetRec::traslaZ(qreal dz, bool alzaVertici)
{
    if (alzaVertici && m_tipo3D != dueDim)
        m_altezza += dz;
    else
        m_quota += dz;
}

qreal CTipoRetRec::getAbsoluteQuote()
{
    const qreal top = m_tipo3D == piramide ? m_quota : m_quota + m_altezza;
    QGraphicsItem* parent = parentItem();
    if (!parent)
        return top;
    // Heights are relative to the parent: on a floor at 300 a top of 150 gives 450. Inside an
    // object the owner is asked for its own absolute level, so nested objects add up.
    if (parent->type() == QGraphicsItem::UserType + TYPE_PIANI)
        return static_cast<CTipoLucRec*>(parent)->getQuotaLuc() + top;
    if (parent->type() == QGraphicsItem::UserType + TYPE_OGGETTI) {
        if (auto* owner = dynamic_cast<CTipiElementi*>(parent))
            return owner->getAbsoluteQuote() + top;
    }
    return top;
}

// --- 3D ---

Ogre::MovableObject* CTipoRetRec::add3D()
{
    return aggiungiSolido3D(m_tipo3D == prisma || m_tipo3D == piramide, m_tipo3D == prisma, &Vista3D::updateRet,
                            &Vista3D::addCube, &Vista3D::addPiramide);
}

void CTipoRetRec::update3D()
{
    if (!vista3D()->presente())
        return;
    // A body already in the 3D view is taken out when the rectangle has turned flat.
    if (m_tipo3D == dueDim)
        removeFrom3D();
    // Rebuilt also when it became flat: its old body goes.
    vista3D()->updateRet(this);
    Documento* win = myDocument();
    if (!win)
        return;
    // Either a frame is rendered at once or the document is marked as having 3D changes still to
    // show.
    if (win->aggiornaSubito3D)
        win->finestra()->usaRenderOneFrame();
    else
        win->daAggiornare3D = true;
}

void CTipoRetRec::updatePositionChanged()
{
    if (m_tipo3D != dueDim)
        CTipiElementi::updatePositionChanged();
}

void CTipoRetRec::copiaProprieta()
{
    copiaNelPrototipo(&Documento::defaultRect);
}

// Takes pen, area colour, brush, thickness, fill and opacity from the document's prototype
// rectangle; size, solid, heights and material stay as they are.
void CTipoRetRec::incollaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    CTipoRetRec* def = win->defaultRect();
    setPen(def->pen());
    setColoreArea(def->coloreArea());
    setBrush(def->brush());
    m_stile.setSpessore(def->spessore());
    // Without a fill the prototype's kind is not used and 0 is passed instead.
    setIndexFill(def->indexFill(), def->fill() ? def->tipoFill() : 0);
    setOpacity(def->opacity());
    update();
}

void CTipoRetRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    if (!win)
        return;
    // The material is not assigned here: the change goes through the undo stack. An index not in
    // the table stands for no material.
    win->pushUndoCommand(win->scena()->passoMateriale(ScenaDocumento::kMaterialeRettangolo, this, 0,
                                                      win->materiale.value(index, nullptr)));
}

namespace {

// Rectangles: the record reader and the window's prototype,
// registered in the table of kinds.
const ElementKinds::Registrazione registrazione(
    TYPE_RECT, &CTipoRetRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultRect(); },
    &nuovoPrototipoDi<CTipoRetRec>);

} // namespace
