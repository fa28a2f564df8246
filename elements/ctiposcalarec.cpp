#include "elements/ctiposcalarec.h"

#include <algorithm>
#include <climits>

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/copiacampi.h"
#include "elements/elementkinds.h"
#include "elements/formacomune.h"
#include "elements/nuovoprototipo.h"
#include "styles/stileforma.h"
#include "core/tracce.h"

namespace {

constexpr int kSerieOpacita = 112;
constexpr double kPianerottoloNullo = 1e-6;

} // namespace

QGraphicsItem* CTipoScalaRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* stair = new CTipoScalaRec(parent, nullptr);
    stair->setMyDocument(window);
    in >> *stair;
    return FormaComune::concludiLettura(in, stair, parent);
}

CTipoScalaRec::CTipoScalaRec(QGraphicsItem* parent, Documento* window)
    : QGraphicsRectItem(parent)
    , RecordElemento(nullptr)
{
    initStair();
    setMyDocument(window);
}

CTipoScalaRec::CTipoScalaRec(const QRectF& r, QGraphicsItem* parent)
    : QGraphicsRectItem(r, parent)
    , RecordElemento(nullptr)
{
    initStair();
}

CTipoScalaRec::CTipoScalaRec(double x, double y, double w, double h, QGraphicsItem* parent)
    : QGraphicsRectItem(x, y, w, h, parent)
    , RecordElemento(nullptr)
{
    initStair();
    azzeraCampi();
}

CTipoScalaRec::CTipoScalaRec(CTipoScalaRec* source, QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , RecordElemento(nullptr)
{
    initStair();
    setRect(source->rect());
    setPosNoSignal(source->pos());
    copiaParteComune(*source);
    setPen(source->pen());
    setZValue(source->zValue());
    setMyDocument(source->myDocument());
    setTransform(source->transform());
    setOpacity(source->opacity());
    copiaCampi(*this, *source, &CTipoScalaRec::numPedate, &CTipoScalaRec::pedata, &CTipoScalaRec::pedateVis,
               &CTipoScalaRec::scalaQuota, &CTipoScalaRec::dislivello, &CTipoScalaRec::pianerottolo,
               &CTipoScalaRec::pianerottoloIniziale, &CTipoScalaRec::ventaglio,
               &CTipoScalaRec::ventaglioIniziale, &CTipoScalaRec::soletta, &CTipoScalaRec::alzata,
               &CTipoScalaRec::frecciaVisibile, &CTipoScalaRec::m_scalMat, &CTipoScalaRec::m_scalAlzateMat,
               &CTipoScalaRec::m_scalFianchiMat, &CTipoScalaRec::m_scalInfMat, &CTipoScalaRec::spessorePedata,
               &CTipoScalaRec::aggettoPedata, &CTipoScalaRec::mostraStruttura, &CTipoScalaRec::scLarghFissa,
               &CTipoScalaRec::largScal);
    setRotation(source->rotation());
}

void CTipoScalaRec::initStair()
{
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setPen(StileForma::pennaIniziale());
    setClasseIFC(QStringLiteral("IfcStair"));
    setToolTip(QCoreApplication::translate("CTipiElementi", "Scala"));
}

void CTipoScalaRec::azzeraCampi()
{
    numPedate = 0;
    pedata = 0;
    pedateVis = 0;
    scalaQuota = 0;
    dislivello = 0;
    pianerottolo = 0;
    pianerottoloIniziale = 0;
    ventaglio = 0;
    ventaglioIniziale = 0;
    soletta = 0;
    alzata = 0;
    frecciaVisibile = false;
    spessorePedata = 0;
    aggettoPedata = 0;
    mostraStruttura = false;
    scLarghFissa = false;
    largScal = 0;
}

CTipoScalaRec::~CTipoScalaRec()
{
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor scala con scene!";
        return;
    }
    liberaElementiFigli(this);
}

// --- flight geometry ---

int CTipoScalaRec::numAlzate() const
{
    // Wide enough for any tread count a record may hold.
    long long n = static_cast<long long>(numPedate) + 1;
    if (ventaglio > 0)
        ++n;
    if (pianerottoloIniziale > kPianerottoloNullo)
        n += ventaglioIniziale == 0 ? 1 : 2;
    return int(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

void CTipoScalaRec::calcolaAlzata()
{
    const int n = numAlzate();
    // No risers leave the rise as it was rather than making it infinite.
    if (n != 0)
        alzata = dislivello / n;
}

void CTipoScalaRec::calcolaDislivello()
{
    dislivello = numAlzate() * alzata;
}

void CTipoScalaRec::calcPedata()
{
    const QRectF r = rect();
    largScal = r.height();
    const double b = r.width() - pianerottolo - pianerottoloIniziale;
    // A record may hold no treads: no tread depth then, not a division by zero.
    pedata = b < 0 || numPedate <= 0 ? 0 : b / numPedate;
}

QRectF CTipoScalaRec::rettangoloDaCampi() const
{
    const double l = pianerottolo + pianerottoloIniziale + numPedate * pedata;
    return QRectF(-l, -largScal, l, largScal);
}

void CTipoScalaRec::areaPerimetro()
{
    const QRectF r = rect();
    m_area = r.width() * r.height();
    m_perimetro = 2 * r.width() + 2 * r.height();
}

// --- copies and record ---

bool CTipoScalaRec::clone(CTipiElementi* source)
{
    auto* other = dynamic_cast<CTipoScalaRec*>(source);
    if (!other)
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_5_15);
    other->serialize(stream);
    buffer.seek(0);
    // A copy is always a record of this program's own series.
    if (Documento* win = myDocument())
        win->setFileVersion(serieDocumento);
    deserialize(stream);
    buffer.close();
    return true;
}

void CTipoScalaRec::serialize(QDataStream& out)
{
    const Documento* win = myDocument();
    CTipoMateriale* const materials[4] = {m_scalMat, m_scalAlzateMat, m_scalFianchiMat, m_scalInfMat};
    for (int i = 0; i < 4; ++i)
        m_indiciMateriali[i] = StileForma::materialeDaScrivere(win, materials[i]);
    out << rect() << pos() << codice() << pen() << transform() << double(zValue()) << qint32(numPedate)
        << qint32(pedateVis) << scalaQuota << dislivello << pianerottolo << pianerottoloIniziale
        << qint32(ventaglio) << qint32(ventaglioIniziale) << soletta << frecciaVisibile
        << m_indiciMateriali[0] << m_indiciMateriali[1] << m_indiciMateriali[2] << m_indiciMateriali[3]
        << spessorePedata << aggettoPedata << mostraStruttura << scLarghFissa << largScal << alzata
        << double(zValue()) << double(opacity());
    // The rotation and the not-printed flag travel in the element's own lists.
    listaReal = {rotation()};
    listaInt.clear();
    listaBool = listaDiUno(invisibileInStamoa());
    listaString.clear();
    CTipiElementi::serialize(out);
}

void CTipoScalaRec::deserialize(QDataStream& in)
{
    // Defaults blocks written before stairs were built hold only the absent
    // mark in the stair's slot; no stair record starts so (its x would be a
    // NaN). The prototype keeps what it has.
    if (QIODevice* device = in.device(); device && device->peek(4) == QByteArray(4, '\xff')) {
        qint32 absent = 0;
        in >> absent;
        return;
    }
    QRectF r;
    QPointF position;
    QString code;
    QPen p;
    QTransform t;
    double z = 0, z2 = 0, alpha = 1;
    qint32 treads = 0, shown = 0, winder = 0, startWinder = 0;
    in >> r >> position >> code;
    if (in.status() != QDataStream::Ok || !StreamIO::readPen(in, p))
        return;
    in >> t >> z >> treads >> shown >> scalaQuota >> dislivello >> pianerottolo >> pianerottoloIniziale
        >> winder >> startWinder >> soletta >> frecciaVisibile;
    for (qint32& index : m_indiciMateriali)
        in >> index;
    in >> spessorePedata >> aggettoPedata >> mostraStruttura >> scLarghFissa >> largScal >> alzata >> z2;
    const bool withOpacity = seriesBeingRead() >= kSerieOpacita;
    if (withOpacity)
        in >> alpha;
    if (in.status() != QDataStream::Ok)
        return;
    if (!StreamIO::verificaMisureElemento(
            in,
            StreamIO::misuraValida(r) && StreamIO::misuraValida(position) && StreamIO::misuraValida(t)
                && StreamIO::misureValide({z, double(scalaQuota), double(dislivello), double(pianerottolo),
                                           double(pianerottoloIniziale), double(soletta),
                                           double(spessorePedata), double(aggettoPedata), double(largScal),
                                           double(alzata), z2}),
            ElementKinds::nomeTipoSorgente(type())))
        return;

    prepareGeometryChange();
    setRect(r);
    setPos(position);
    setCodice(code);
    p.setCosmetic(true);
    setPen(p);
    setTransform(t, false);
    setZValue(z);
    numPedate = treads;
    pedateVis = shown;
    ventaglio = winder;
    ventaglioIniziale = startWinder;
    if (withOpacity)
        setOpacity(alpha);

    Documento* win = myDocument();
    CTipoMateriale** const materials[4] = {&m_scalMat, &m_scalAlzateMat, &m_scalFianchiMat, &m_scalInfMat};
    for (int i = 0; i < 4; ++i) {
        const int index = m_indiciMateriali[i];
        if (!win) {
            *materials[i] = nullptr;
        } else if (win->salvaApriOggetto) {
            // -1 is a material the file's table does not hold, none among
            // them: taken as its first entry it would bring in a material
            // the stair never had.
            if (index >= 0 && index < win->indiceMateriali.size())
                *materials[i] = win->materiale.value(win->indiceMateriali.at(index), nullptr);
        } else {
            *materials[i] = win->materiale.value(std::max(0, index), nullptr);
        }
    }

    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);

    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    if (!listaReal.isEmpty())
        setRotation(listaReal.at(0));
    setInvisibileInStampa(!listaBool.isEmpty() && listaBool.at(0));
    calcPedata();
}

namespace {

// Stairs: the record reader and the window's prototype,
// registered in the table of kinds.
CTipiElementi* nuovaScala(Documento* window)
{
    auto* def = nuovoPrototipo<CTipoScalaRec>(window, nullptr, window);
    // The record keeps no tread depth and derives the width from the
    // rectangle: the prototype's must hold its flight, or reading the
    // defaults block would give new stairs no treads and no width.
    def->setRect(def->rettangoloDaCampi());
    return def;
}

const ElementKinds::Registrazione registrazione(
    TYPE_STAIRS, &CTipoScalaRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultStairs(); }, &nuovaScala);

} // namespace
