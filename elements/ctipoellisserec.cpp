/*
 * Draws, measures, saves and rebuilds the plan's ellipses and circles, which can also stand in the
 * 3D view as a cylinder or a cone. The geometry is held twice: rect() is what gets painted, picked
 * and measured, while m_centro and the two radii feed the hatch outline and the circle test.
 * serialize and deserialize share one record layout and must change together, and clone reads
 * through the same record. Line, area colour and fill live in m_stile, whose index calls need the
 * document. A static object at the end enters the reader and the prototype in the table of kinds.
 */
#include "elements/ctipoellisserec.h"
#include "document/finestradocumento.h"

#include <cmath>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QUndoStack>

#include "document/documento.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/ctipoobjrec.h"
#include "elements/elementkinds.h"
#include "elements/nuovoprototipo.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"
#include "styles/ctipofill.h"
#include "styles/disegnoriempimenti.h"
#include "core/tracce.h"

namespace {

// First file series whose records hold the opacity; deserialize skips that field for anything
// older.
constexpr int kSerieOpacita = 112;
// Width of the pick band round the outline, in screen pixels.
constexpr qreal kBandaPick = 15;
// Corners of the polygon that stands in for the ellipse when a hatch is drawn: 40 give one every 9
// degrees.
constexpr int kPuntiContorno = 40;

// Relative comparison, to about one part in 1e12 of the smaller value. 100 and 100.00000000005 are
// equal (50 against 100), 100 and 100.000001 are not (a million against 100). If either value is
// zero, only an exact match passes.
bool fuzzyUguali(qreal a, qreal b)
{
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}

} // namespace

// --- construction ---

void CTipoEllisseRec::initDefaults()
{
    setClasseIFC(QStringLiteral("IfcMember"));
    setToolTip(QCoreApplication::translate("CTipiElementi", "Ellisse-Cerchio"));
}

CTipoEllisseRec::CTipoEllisseRec(QGraphicsItem* parent, Documento* window)
    : RecordElemento(nullptr)
    , QGraphicsEllipseItem(parent)
{
    initDefaults();
    setMyDocument(window);
    setPen(StileForma::pennaIniziale());
}

CTipoEllisseRec::CTipoEllisseRec(const QRectF& rect, QGraphicsItem* parent)
    : RecordElemento(nullptr)
    , QGraphicsEllipseItem(rect, parent)
{
    initDefaults();
}

CTipoEllisseRec::CTipoEllisseRec(CTipoEllisseRec* other, QGraphicsItem* parent)
    : RecordElemento(nullptr)
    , QGraphicsEllipseItem(other->rect(), parent)
{
    setPos(other->pos());
    m_riservato = other->m_riservato;
    m_raggio = other->m_raggio;
    m_raggio2 = other->m_raggio2;
    setPen(other->pen());
    setZValue(other->zValue());
    // The document comes before the fill: setIndexFill below is handed myDocument().
    setMyDocument(other->myDocument());
    m_collegaRaggi = other->m_collegaRaggi;
    setTransform(other->transform());
    m_stile.setColoreArea(other->coloreArea());
    m_quota = other->m_quota;
    m_altezza = other->m_altezza;
    m_tipo3D = other->tipo3D();
    setBordiVisibili(other->bordiVisibili());
    setSfondoOpaco(other->sfondoOpaco());
    setOpacity(other->opacity());
    m_stile.setSpessore(other->spessore());
    m_stile.setTipoLineaIndex(other->tipoLineaIndex());
    m_materiale = other->m_materiale;
    // With no fill on the source, index 0 and the undefined kind are set explicitly.
    if (other->fill())
        m_stile.setIndexFill(myDocument(), other->indexFill(), other->tipoFill());
    else
        m_stile.setIndexFill(myDocument(), 0, undefined);
    setToolTip(other->toolTip());
    // The bill of quantities and printing read these: a copy without them
    // would be counted and printed as another element.
    copiaParteComune(*other);
    setInvisibileInStampa(other->invisibileInStamoa());
    m_smussa = other->m_smussa;
}

CTipoEllisseRec::~CTipoEllisseRec()
{
    // An element still in a scene is only traced here; its child elements are released just when
    // it has already left the scene.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor Ellisse con scene!";
        return;
    }
    liberaElementiFigli(this);
}

// --- copies and record ---

bool CTipoEllisseRec::clone(CTipiElementi* other)
{
    if (!other)
        return false;
    // What was just written is read by this program's own rules, whatever
    // document was read last.
    Documento* win = myDocument();
    // The document's own series is kept and put back after the copy, so cloning leaves fileVersion
    // as it was.
    const int series = win ? win->fileVersion() : serieDocumento;
    if (win)
        win->setFileVersion(serieDocumento);
    copiaDaRecord(*other);
    if (win)
        win->setFileVersion(series);
    return true;
}

// The order and the width of these fields are the file format: deserialize reads them back one by
// one with no names or lengths to help it. The casts to double and qint32 fix the stored size
// whatever the member's type is.
void CTipoEllisseRec::serialize(QDataStream& out)
{
    const Documento* win = myDocument();
    qint32 lineType = 0, thickness = 0, fillIndex = 0;
    m_stile.indiciDaScrivere(win, lineType, thickness, fillIndex);
    const qint32 material = StileForma::materialeDaScrivere(win, m_materiale);
    const qint32 fillKind = m_stile.tipoFill();
    out << rect() << pos() << double(m_riservato) << double(m_raggio) << double(m_raggio2) << m_centro
        << codice() << pen();
    StreamIO::writeImage(out, brush().texture().toImage());
    out << brush().color() << m_stile.coloreArea() << transform()
        << double(zValue()) << m_collegaRaggi << double(m_altezza) << double(m_quota) << double(opacity())
        << lineType << thickness << qint32(m_tipo3D) << material << fillIndex << fillKind;

    // The lists are refilled from scratch at each write. Position is meaning in listaBool:
    // borders, opaque background, hidden in print, m_smussa. A further flag can only go at the
    // end, because the reader goes by index and treats a shorter list as an older record.
    listaReal.clear();
    listaInt.clear();
    listaString.clear();
    listaBool = {bordiVisibili(), sfondoOpaco(), invisibileInStamoa(), m_smussa};
    CTipiElementi::serialize(out);
}

// The element's own fields are read into locals, and nothing is assigned until the stream status
// and the measures have passed, so a record cut short in that part leaves the element as it was.
void CTipoEllisseRec::deserialize(QDataStream& in)
{
    // Defaults blocks written before circles were built hold only the
    // absent mark in their slot; no rectangle starts so (its x would be a
    // NaN). The element keeps what it has.
    if (QIODevice* device = in.device(); device && device->peek(4) == QByteArray(4, '\xff')) {
        // peek did not move the stream, so the four bytes of the mark are consumed here and the
        // next reader starts just after them.
        qint32 absent = 0;
        in >> absent;
        return;
    }
    Documento* win = myDocument();
    const bool translated = win && win->salvaApriOggetto;
    QRectF r;
    QPointF position, centre;
    double reserved = 0, rx = 0, ry = 0, z = 0, height = 100, level = 0, opacityValue = 1;
    QString code;
    QPen p;
    QImage texture;
    QColor brushColour, areaColour;
    QTransform t;
    bool linked = false;
    qint32 lineType = 0, thickness = 0, solid = 0, material = 0, fillIndex = 0, fillKind = 0;

    in >> r >> position >> reserved >> rx >> ry >> centre >> code;
    if (in.status() != QDataStream::Ok || !StreamIO::readPen(in, p))
        return;
    if (!StreamIO::readImage(in, texture) || !StreamIO::readColor(in, brushColour)
        || !StreamIO::readColor(in, areaColour))
        return;
    in >> t >> z >> linked >> height >> level;
    // Reading an opacity that a series 111 record does not have would swallow the eight bytes of
    // the next fields and shift everything after them.
    const bool withOpacity = seriesBeingRead() >= kSerieOpacita;
    if (withOpacity)
        in >> opacityValue;
    in >> lineType >> thickness >> solid >> material >> fillIndex >> fillKind;
    if (in.status() != QDataStream::Ok)
        return;
    if (!StreamIO::verificaMisureElemento(
            in,
            StreamIO::misuraValida(r) && StreamIO::misuraValida(position) && StreamIO::misuraValida(rx)
                && StreamIO::misuraValida(ry) && StreamIO::misuraValida(centre) && StreamIO::misuraValida(t)
                && StreamIO::misuraValida(height) && StreamIO::misuraValida(level),
            ElementKinds::nomeTipoSorgente(type())))
        return;

    prepareGeometryChange();
    setRect(r);
    setPosNoSignal(position);
    m_riservato = reserved;
    m_raggio = rx;
    m_raggio2 = ry;
    m_centro = centre;
    setCodice(code);
    // A cosmetic pen keeps its width on screen at any zoom.
    p.setCosmetic(true);
    setPen(p);
    QBrush b(brushColour);
    // Setting a null pixmap would turn the solid brush into no brush, hence the test.
    if (!texture.isNull())
        b.setTexture(QPixmap::fromImage(texture));
    b.setColor(brushColour);
    setBrush(b);
    m_stile.setColoreArea(areaColour);
    setTransform(t);
    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);
    m_collegaRaggi = linked;
    m_altezza = height;
    m_quota = level;
    if (withOpacity)
        setOpacity(opacityValue);

    m_stile.leggiIndiciLinea(win, lineType, thickness);
    // Only a cylinder or a cone stands on an ellipse; any other kind is flat.
    m_tipo3D = solid == cilindro || solid == cono ? tipoSolido(solid) : dueDim;

    // A negative index becomes 0, which also keeps at() below inside its lower bound.
    if (material < 0)
        material = 0;
    m_materiale = nullptr;
    if (win) {
        // For an object saved or opened on its own, the stored number is a position in
        // indiceMateriali, not a document index. With indiceMateriali holding 4 and 9, a stored 1
        // gives material 9, while a stored 2 is out of range and leaves no material.
        if (translated) {
            if (material < win->indiceMateriali.size())
                m_materiale = win->materiale.value(win->indiceMateriali.at(material), nullptr);
        } else {
            m_materiale = win->materiale.value(material, nullptr);
        }
    }

    // When the index read is not accepted, the element keeps the fill it already has.
    if (StileForma::indiceFillLetto(win, fillKind, fillIndex))
        m_stile.setIndexFill(win, fillIndex, fillKind);

    // The common part comes last in the record and fills listaBool, so the flags can be used only
    // after it.
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    if (listaBool.size() > 0)
        setBordiVisibili(listaBool.at(0));
    if (listaBool.size() > 1)
        setSfondoOpaco(listaBool.at(1));
    // Flags missing from a short list differ here: the first two keep their current value, these
    // two become false.
    setInvisibileInStampa(listaBool.size() > 2 && listaBool.at(2));
    m_smussa = listaBool.size() > 3 && listaBool.at(3);

    if (m_tipo3D == cono)
        setToolTip(QObject::tr("Cono"));
    else if (m_tipo3D == cilindro)
        setToolTip(QObject::tr("Cilindro"));
    else
        setToolTip(QObject::tr("Ellisse-cerchio"));
}

// --- measures ---

qreal CTipoEllisseRec::raggioXScena() const
{
    // The corners come back in order from the top left, so the first side is the rectangle's width
    // after every transform up to the scene. A width of 100 under a scale of 2 gives 200, hence a
    // radius of 100.
    const QPolygonF q = mapToScene(rect());
    return q.size() < 4 ? 0 : QLineF(q.at(0), q.at(1)).length() / 2;
}

qreal CTipoEllisseRec::raggioYScena() const
{
    const QPolygonF q = mapToScene(rect());
    return q.size() < 4 ? 0 : QLineF(q.at(1), q.at(2)).length() / 2;
}

void CTipoEllisseRec::areaPerimetro()
{
    const qreal a = raggioXScena();
    const qreal b = raggioYScena();
    m_area = M_PI * a * b;
    // Guards the division by a + b below for an ellipse shrunk to a point.
    if (a + b <= 0) {
        m_perimetro = 0;
        return;
    }
    // Ramanujan's second approximation.
    const qreal h = 3 * (a - b) * (a - b) / ((a + b) * (a + b));
    // Radii 10 and 5 give h = 75 / 225 = 0.333 and a perimeter of about 48.44. Equal radii give h
    // = 0 and exactly the circumference of a circle.
    m_perimetro = M_PI * (a + b) * (1 + h / (10 + std::sqrt(4 - h)));
}

// Equal radii are not enough: the item's own transform must scale both axes alike and neither
// rotate nor shear. A circle turned by 30 degrees has m12 = 0.5 and answers false. Transforms of
// the parent are not looked at.
bool CTipoEllisseRec::isCircle() const
{
    const QTransform t = transform();
    return fuzzyUguali(m_raggio, m_raggio2) && fuzzyUguali(t.m11(), t.m22()) && std::fabs(t.m12()) <= 1e-12
           && std::fabs(t.m21()) <= 1e-12;
}

QPolygonF CTipoEllisseRec::contorno(int n) const
{
    QPolygonF out;
    if (n <= 0)
        return out;
    out.reserve(n);
    // Runs from the last angle down to 0, and the first point is not repeated at the end. With n =
    // 4 the angles are 270, 180, 90 and 0 degrees. The points are in item coordinates.
    for (int k = n - 1; k >= 0; --k) {
        const qreal a = 2 * M_PI * k / n;
        out.append(QPointF(m_centro.x() + m_raggio * std::cos(a), m_centro.y() + m_raggio2 * std::sin(a)));
    }
    return out;
}

// --- graphics item ---

qreal CTipoEllisseRec::scalaVista() const
{
    return FormaComune::scalaVista(this);
}

QRectF CTipoEllisseRec::boundingRect() const
{
    const Documento* win = myDocument();
    const ScenaDocumento* s = getScene();
    // While a handle is dragged the bounds follow the pick band, which reaches outside the
    // rectangle; during rectangle tracing or object creation the plain rectangle stays.
    if (win && win->m_movingHandle && !(s && (s->faseTracRect() || s->stocreandoOggetto())))
        return shape().boundingRect();
    return rect();
}

QPainterPath CTipoEllisseRec::shape() const
{
    const Documento* win = myDocument();
    // In this mode the whole inside picks the element; otherwise only the band round the outline
    // does.
    if (win && win->selezioneSenzaClick)
        return QGraphicsEllipseItem::shape();
    QPainterPath outline;
    outline.addEllipse(rect());
    QPainterPathStroker stroker;
    // Dividing by the view scale keeps the band equally wide on screen: 7.5 units at scale 2, 30
    // units at scale 0.5.
    stroker.setWidth(kBandaPick / scalaVista());
    return stroker.createStroke(outline);
}

void CTipoEllisseRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    // An almost transparent ellipse is left out only while insidePicture is set; elsewhere it is
    // still drawn. The position mark and the selection tint below do not depend on this test.
    if (opacity() > 0.05 || !(win && win->insidePicture)) {
        // White goes down first, so the gaps of a hatch hide what lies beneath.
        if (sfondoOpaco()) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Qt::white);
            painter->drawEllipse(rect());
        }

        QBrush b(Qt::NoBrush);
        if (CTipoFill* f = m_stile.fill()) {
            // Only hatches trace the outline; a brush fill needs none.
            const bool hatch = f->tipo() == diagonali || f->tipo() == autocad;
            b = FormaComune::riempimento(
                painter, this, f, m_stile.coloreArea(), pen(),
                hatch ? QVector<QPolygonF>{contorno(kPuntiContorno)} : QVector<QPolygonF>(), win);
        }

        painter->setPen(FormaComune::pennaContorno(painter, this, pen(), m_stile.spessore()));
        painter->setBrush(b);
        painter->drawEllipse(rect());

        if (visibileSoloInStampa()) {
            QPen grey(coloreNonInStampa, 2, Qt::DashLine);
            grey.setCosmetic(true);
            painter->setPen(grey);
            painter->setBrush(Qt::NoBrush);
            // Full opacity, so that the frame shows even round a faint element.
            painter->setOpacity(1);
            painter->drawRect(boundingRect());
        }
    }
    if (win && win->m_mostraPos)
        FormaComune::disegnaPosizione(painter, shape());
    if (isSelected()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(QBrush(win ? win->m_selectionColor : QColor(100, 100, 100, 50)));
        painter->drawEllipse(rect());
    }
}

// --- heights ---

qreal CTipoEllisseRec::minZ()
{
    return isSolid() ? m_quota : CTipiElementi::minZ();
}

qreal CTipoEllisseRec::maxZ()
{
    return isSolid() ? m_quota + m_altezza : CTipiElementi::maxZ();
}

// Level and height are both scaled from zero, so the base moves too: level 50 and height 100 with
// fz = 2 become 100 and 200.
void CTipoEllisseRec::deformaZeta(qreal fz)
{
    if (!isSolid())
        return;
    m_quota *= fz;
    m_altezza *= fz;
    update3D();
}

void CTipoEllisseRec::traslaZ(qreal dz, bool alzaVertici)
{
    // Raising the vertices of a solid moves only its top, the base stays; in the other cases the
    // whole element shifts.
    if (alzaVertici && isSolid())
        m_altezza += dz;
    else
        m_quota += dz;
}

qreal CTipoEllisseRec::getAbsoluteQuote()
{
    // A cone answers with its base, a cylinder with its top. At level 20 and height 100 on a floor
    // at 300, the cone gives 320 and the cylinder 420. Inside an object, the object's own absolute
    // height is added instead of the floor's.
    const qreal e = m_tipo3D == cono ? m_quota : m_quota + m_altezza;
    QGraphicsItem* parent = parentItem();
    if (!parent)
        return e;
    if (auto* floor = qgraphicsitem_cast<CTipoLucRec*>(parent))
        return floor->getQuotaLuc() + e;
    if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(parent))
        return object->getAbsoluteQuote() + e;
    return e;
}

// --- 3D ---

Ogre::MovableObject* CTipoEllisseRec::add3D()
{
    return aggiungiSolido3D(m_tipo3D == cilindro || m_tipo3D == cono, m_tipo3D == cilindro, &Vista3D::updateEllisse,
                            &Vista3D::addCilinder, &Vista3D::addCono);
}

void CTipoEllisseRec::update3D()
{
    if (!vista3D()->presente())
        return;
    // Rebuilt also when it became flat: its old body goes.
    if (isSolid() || get3DOgreModel())
        vista3D()->updateEllisse(this);
    if (!isSolid())
        return;
    if (Documento* win = myDocument())
        win->finestra()->usaRenderOneFrame();
}

void CTipoEllisseRec::updatePositionChanged()
{
    // A flat ellipse has no body to follow the move.
    if (isSolid())
        CTipiElementi::updatePositionChanged();
}

void CTipoEllisseRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    if (!win)
        return;
    // The change goes through the undo stack instead of being assigned here. An index with no
    // material hands the command a null one.
    win->pushUndoCommand(win->scena()->passoMateriale(ScenaDocumento::kMaterialeCerchio, this, 0,
                                                      win->materiale.value(index, nullptr)));
}

// --- property copy ---

void CTipoEllisseRec::copiaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    // The window's default circle serves as the clipboard: it takes this element's whole record,
    // and the kind is noted in the document beside it.
    win->setTipoCopiaProprieta(type());
    win->defaultCircle()->clone(this);
}

void CTipoEllisseRec::incollaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    // Only the code and the look are taken, with the 3D kind: position, size, level, height and
    // material stay those of this element, although the default circle holds them too.
    CTipoEllisseRec* source = win->defaultCircle();
    setCodice(source->codice());
    setPen(source->pen());
    setBrush(source->brush());
    m_stile.setColoreArea(source->coloreArea());
    m_tipo3D = source->tipo3D();
    if (source->fill())
        m_stile.setIndexFill(win, source->indexFill(), source->tipoFill());
    else
        m_stile.setIndexFill(win, 0, undefined);
    setOpacity(source->opacity());
    update();
}

// --- style ---

void CTipoEllisseRec::setTratteggio(int index)
{
    m_stile.setTratteggio(myDocument(), this, index);
}

void CTipoEllisseRec::setPenSpessore(int index)
{
    m_stile.setPenSpessore(myDocument(), this, index);
}

namespace {

// Circles: the record reader and the window's prototype,
// registered in the table of kinds.
const ElementKinds::Registrazione registrazione(
    TYPE_CIRCLE, &CTipoEllisseRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultCircle(); },
    &nuovoPrototipoDi<CTipoEllisseRec>, &CTipiElementi::riparaRicostruendo);

} // namespace
