// The defaults block: prototypes, options, units, categories, window state,
// sun and render settings; inside every document and in "default2.vltcfg".
// The document reads and writes it, with or without a window.

#include "document/documento.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QGraphicsLineItem>
#include <QScopeGuard>

#include "core/streamio.h"
#include "core/tracce.h"
#include "document/finestradocumento.h"
#include "document/predefinitifinestra.h"
#include "document/tipoolocalita.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/rigagridqobject.h"
#include "elements/tipotrymesh.h"
#include "elements/utilitymesh.h"
#include "geometry3d/osprayviewermain.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"

namespace {

// Series from which the later fields of a block are present.
constexpr qint32 kSerieStatoFinestre = 107;
constexpr qint32 kSerieGeometria = 108;
constexpr qint32 kSerieSelezione = 109;
constexpr qint32 kSerieVettori = 113;
constexpr qint32 kSerieRender = 122;

constexpr qint32 kVersioneSole = 101;
// A kind this program does not build yet has no prototype: the writer puts
// kProtoAssente in its slot, which no record starts with, and the reader
// refuses a block that holds that kind's record rather than misread it.
constexpr qint32 kProtoAssente = -1;

constexpr qint32 kVersioneUnita = 100;
constexpr int kMaxCodiceUnita = MyFormatter::kpiediFraz;
// The bounds the units dialog accepts for the user unit, in cm.
constexpr double kMinUnitaUtente = 0.0001;
constexpr double kMaxUnitaUtente = 100000000;
constexpr int kMaxPrecisione = 4;

CTipiElementi* prototype(Documento* document, int slot)
{
    const ElementKinds::Kind* kind = ElementKinds::ofPrototypeSlot(slot);
    return kind && kind->prototype ? kind->prototype(document) : nullptr;
}

// The strata name their category and set: lists a block brings in place of
// the window's keep those names, the strata pointing at them there (the
// strata are read before the defaults at start-up).
class NomiStrati
{
public:
    explicit NomiStrati(Documento& document)
    {
        auto tieni = [this](CtipoStrato* stratum) {
            if (stratum)
                m_nomi.append({stratum, stratum->nomeCategoria(), stratum->nomeInsieme()});
        };
        for (CtipoStrato* stratum : qAsConst(document.strato))
            tieni(stratum);
        for (CTipoStratigrafia* stratigraphy : qAsConst(document.stratigrafia)) {
            if (stratigraphy) {
                for (CtipoStrato* stratum : qAsConst(stratigraphy->listaStrati))
                    tieni(stratum);
            }
        }
    }

    void ritrova() const
    {
        for (const Nomi& names : m_nomi)
            names.strato->ritrovaNomi(names.categoria, names.insieme);
    }

private:
    struct Nomi {
        CtipoStrato* strato;
        QString categoria;
        QString insieme;
    };
    QVector<Nomi> m_nomi;
};

void ensureAbsentEntry(QVector<QString>& list)
{
    if (list.isEmpty())
        list.append(QCoreApplication::translate("MainWindow", "assente"));
}

// The read's part of the block that is the window's own, shown when the
// read is over however far it got.
class MostraFinestra
{
public:
    MostraFinestra(FinestraDocumento* finestra, PredefinitiFinestra& letti)
        : m_finestra(finestra)
        , m_letti(letti)
    {
    }
    MostraFinestra(const MostraFinestra&) = delete;
    MostraFinestra& operator=(const MostraFinestra&) = delete;
    ~MostraFinestra() { m_finestra->mostraPredefiniti(m_letti); }

private:
    FinestraDocumento* m_finestra;
    PredefinitiFinestra& m_letti;
};

// A prototype keeps attributes only: what its record brought of geometry
// and links goes as soon as it is read.
void svuotaGeometriaPrototipo(Documento* document, int slot)
{
    switch (slot) {
    case ElementKinds::ProtoPolygon: {
        CTipoSolSpezRec* polygon = document->defaultPolygon();
        polygon->setPolygon(QPolygonF());
        polygon->createSelectionPolygon();
        polygon->mz.clear();
        break;
    }
    case ElementKinds::ProtoDimension: {
        CTipoQuoteRec* dimension = document->defaultDimension();
        dimension->removeAllLabel();
        dimension->removeAllMarkers();
        dimension->setPolygon(QPolygonF());
        dimension->createSelectionPolygon();
        dimension->mz.clear();
        break;
    }
    case ElementKinds::ProtoOpening:
        // A frame belongs to an opening in a wall, not to the prototype.
        document->defaultOpening()->eliminaInfisso();
        break;
    case ElementKinds::ProtoMesh: {
        UtilityMesh::senzaPunti(document->defaultMesh());
        break;
    }
    default: break;
    }
}

} // namespace

void Documento::serializeDefault(QDataStream& stream)
{
    stream << qint32(serieDocumento);
    // The dimension prototype is never drawn: no labels or markers of its own.
    defaultDimension()->removeAllLabel();
    defaultDimension()->removeAllMarkers();
    // The segment's line and the point's pen are written as their readers
    // give them back, so that a save writes what a read of it gives.
    CTipoSegRec* segment = defaultSegment();
    MyPuntoGraphicItem* point = defaultPunto();
    const QLineF line = segment->line();
    const QPen pen = point->pen();
    segment->setLine(CTipoSegRec::lineaLetta(line));
    QPen cosmetic = pen;
    cosmetic.setCosmetic(true);
    point->setPen(cosmetic);
    const auto restore = qScopeGuard([segment, point, line, pen] {
        segment->setLine(line);
        point->setPen(pen);
    });
    for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
        if (CTipiElementi* element = prototype(this, slot))
            element->serialize(stream);
        else
            stream << kProtoAssente;
    }

    stream << qint32(gPOG.coloreSfondoRGB) << double(gPOF.passoFreccia) << double(gPOG.grigliaPassoX)
           << double(gPOG.grigliaPassoY) << gPOG.grigliaVisibile << gPOG.areaLavoro << gPOG.grigliaVisibile
           << qint32(posizionePannelloElementi);
    CSerialize::serializeParametri(stream, this);
    saveParametriUnitaMisura(stream);
    stream << listaCategorie << listaInsieme << qint32(gPOF.applicaComputoA) << gPOF.soloSubTotali;

    PredefinitiFinestra window;
    window.stato = statoFinestre;
    window.geometria = statoGeometria;
    window.divisore = dimensioniDivisore;
    window.divisore3D = dimensioniDivisore3D;
    window.includiIntersecati = m_includiIntersecati;
    window.senzaManiglie = m_senzaManiglie;
    finestra()->statoPredefiniti(window);

    stream << window.stato << window.geometria;
    stream << gPOG.selUltimoElem << gPOF.posizioneAttualeVisibile;
    stream << window.includiIntersecati << window.senzaManiglie;

    const QList<int>& sizes = window.divisore;
    const QList<int>& sizes3D = window.divisore3D;
    const QColor ambient = QColor::fromRgb(luceAmbiente.colore);
    const QVector<qint32> ints = {sizes.value(0),   sizes.value(1),   m_minuteSave,
                                  sizes3D.value(0), sizes3D.value(1), ambient.red(),
                                  ambient.green(),  ambient.blue(),   defaultDimension()->arrotondamento()};
    const QVector<bool> flags = {visibiliPolDocfa, gPOG.assiMsVisibili, m_insert2Click};
    const QVector<double> reals = {double(luceAmbiente.intensita)};
    stream << ints << flags << reals;

    saveParametriSole(stream);
    OSPRayViewerMain::serialize(stream, &m_ospPrefViewer, &m_ospImageOpt);
}

void Documento::deserializeDefault(QDataStream& stream)
{
    qint32 serie = 0;
    stream >> serie;
    if (stream.status() != QDataStream::Ok)
        return;

    // Splitter sizes only when this block brings them.
    PredefinitiFinestra window;
    window.includiIntersecati = m_includiIntersecati;
    window.senzaManiglie = m_senzaManiglie;
    const MostraFinestra show(finestra(), window);

    // The element records that follow are read by the rules of this series.
    setFileVersion(serie);
    for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
        if (CTipiElementi* element = prototype(this, slot)) {
            element->deserialize(stream);
            // A prototype is what new elements of its kind start from.
            const auto* item = dynamic_cast<const QGraphicsItem*>(element);
            if (stream.status() == QDataStream::Ok && item)
                ElementKinds::verificaMisure(stream, item, ElementKinds::ofPrototypeSlot(slot)->code);
        } else {
            qint32 mark = 0;
            stream >> mark;
            if (stream.status() == QDataStream::Ok && mark != kProtoAssente)
                ElementKinds::stopUnknownPrototype(stream, ElementKinds::ofPrototypeSlot(slot)->code);
        }
        if (stream.status() != QDataStream::Ok)
            return;
        svuotaGeometriaPrototipo(this, slot);
    }

    qint32 rgb = 0, panel = 0;
    double passo = 0, passoX = 0, passoY = 0;
    QRectF area;
    stream >> rgb >> passo >> passoX >> passoY >> gPOG.grigliaVisibile >> area >> gPOG.grigliaVisibile
        >> panel;
    if (stream.status() != QDataStream::Ok)
        return;
    // The view's scroll bars divide by the area's sides.
    if (!StreamIO::verificaMisure(stream,
                                  StreamIO::misuraValida(area) && StreamIO::misuraValida(passo)
                                      && StreamIO::misuraValida(passoX) && StreamIO::misuraValida(passoY),
                                  QCoreApplication::translate("CSerialize", "area di lavoro")))
        return;
    gPOG.areaLavoro = area;
    gPOG.coloreSfondoRGB = QRgb(rgb);
    gPOF.passoFreccia = passo;
    gPOG.grigliaPassoX = passoX;
    gPOG.grigliaPassoY = passoY;
    posizionePannelloElementi = panel;
    CSerialize::deserializeParametri(stream, this);
    if (stream.status() != QDataStream::Ok)
        return;
    openParametriUnitaMisura(stream);
    if (stream.status() != QDataStream::Ok)
        return;

    if (stream.atEnd()) {
        ensureAbsentEntry(listaCategorie);
        ensureAbsentEntry(listaInsieme);
        return;
    }

    qint32 computo = 0;
    {
        // Also when the read fails: what puts the window back reads the
        // strata's names through these lists.
        const NomiStrati strata(*this);
        const auto ritrova = qScopeGuard([this, &strata] {
            ensureAbsentEntry(listaCategorie);
            ensureAbsentEntry(listaInsieme);
            strata.ritrova();
        });
        if (!CSerialize::readVector(stream, listaCategorie, 4)
            || !CSerialize::readVector(stream, listaInsieme, 4))
            return;
    }
    stream >> computo >> gPOF.soloSubTotali;
    gPOF.applicaComputoA = computo;

    if (serie >= kSerieStatoFinestre)
        stream >> statoFinestre;
    if (serie >= kSerieGeometria)
        stream >> statoGeometria;
    window.stato = statoFinestre;
    window.geometria = statoGeometria;
    if (serie >= kSerieSelezione) {
        stream >> gPOG.selUltimoElem >> gPOF.posizioneAttualeVisibile;
        if (mpuntoOrigine)
            mpuntoOrigine->setVisible(gPOF.posizioneAttualeVisibile);
    }
    if (serie >= kSerieVettori) {
        stream >> m_includiIntersecati >> m_senzaManiglie;
        window.includiIntersecati = m_includiIntersecati;
        window.senzaManiglie = m_senzaManiglie;
        QVector<qint32> ints;
        QVector<bool> flags;
        QVector<double> reals;
        if (!CSerialize::readVector(stream, ints, 4) || !CSerialize::readVector(stream, flags, 1)
            || !CSerialize::readVector(stream, reals, 8))
            return;
        // What becomes a colour or a slider's position is damage outside
        // the range they take.
        const auto canale = [](qint32 v) { return v >= 0 && v <= 255; };
        if ((ints.size() >= 8 && !(canale(ints[5]) && canale(ints[6]) && canale(ints[7])))
            || (!reals.isEmpty() && !tipoLuceAmbiente::intensitaValida(reals[0]))) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        // Each group applies only when the vector holds all of it.
        if (ints.size() >= 2) {
            dimensioniDivisore = {ints[0], ints[1]};
            window.divisore = dimensioniDivisore;
        }
        if (ints.size() >= 3)
            m_minuteSave = ints[2];
        if (ints.size() >= 5) {
            dimensioniDivisore3D = {ints[3], ints[4]};
            window.divisore3D = dimensioniDivisore3D;
        }
        if (ints.size() >= 8)
            luceAmbiente.colore = qRgb(ints[5], ints[6], ints[7]);
        if (ints.size() >= 9 && ints[8] >= kArrNessuno && ints[8] <= kArr10)
            defaultDimension()->setArrotondamento(ints[8]);
        if (flags.size() > 0)
            visibiliPolDocfa = flags[0];
        if (flags.size() > 1)
            gPOG.assiMsVisibili = flags[1];
        if (flags.size() > 2)
            m_insert2Click = flags[2];
        if (reals.size() > 0)
            luceAmbiente.intensita = reals[0];
    }
    if (stream.status() != QDataStream::Ok)
        return;

    leggiParametriSole(stream);
    if (stream.status() != QDataStream::Ok)
        return;

    if (m_scene) {
        if (QGraphicsLineItem* axis = m_scene->getAxisMouseX())
            axis->setVisible(gPOG.assiMsVisibili);
        if (QGraphicsLineItem* axis = m_scene->getAxisMouseY())
            axis->setVisible(gPOG.assiMsVisibili);
    }

    if (serie >= kSerieRender) {
        OSPRayViewerMain::deserialize(stream, &m_ospPrefViewer, &m_ospImageOpt);
        window.renderLetto = stream.status() == QDataStream::Ok;
    }
}

void Documento::saveParametriSole(QDataStream& stream)
{
    stream << qint32(kVersioneSole) << qint32(localitaLatitudine.size());
    for (const TipooLocalita* place : qAsConst(localitaLatitudine))
        stream << double(place->latititudine) << place->Localita;
    stream << qint32(gPOX.numGiorno) << qint32(gPOX.numOra) << qint32(gPOX.numMinuto)
           << double(gPOF.oraDecimale) << double(gPOX.orientamentoNord) << gPOX.spengiTutteLeLuci
           << qint32(gPOX.ixLatitudine);
}

void Documento::leggiParametriSole(QDataStream& stream)
{
    qint32 version = 0, nPlaces = 0;
    stream >> version;
    // A place is at least a latitude and an empty name.
    if (!CSerialize::readCount(stream, nPlaces, 8 + 4))
        return;
    QVector<TipooLocalita*> places;
    places.reserve(nPlaces);
    for (qint32 i = 0; i < nPlaces && stream.status() == QDataStream::Ok; ++i) {
        double latitude = 0;
        QString name;
        stream >> latitude >> name;
        places.append(new TipooLocalita(name, latitude));
    }
    qint32 day = 0, hour = 0, minute = 0, place = 0;
    double decimalHour = 0, north = 0;
    bool lightsOff = false;
    stream >> day >> hour >> minute >> decimalHour >> north >> lightsOff;
    if (version > 100)
        stream >> place;
    if (stream.status() != QDataStream::Ok) {
        qDeleteAll(places);
        return;
    }
    qDeleteAll(localitaLatitudine);
    localitaLatitudine = places;
    gPOX.numGiorno = day;
    gPOX.numOra = hour;
    gPOX.numMinuto = minute;
    gPOF.oraDecimale = decimalHour;
    gPOX.orientamentoNord = north;
    gPOX.spengiTutteLeLuci = lightsOff;
    if (version > 100)
        gPOX.ixLatitudine = place;
}

void Documento::openParametriUnitaMisura(QDataStream& stream)
{
    qint32 version = 0, lengthUnit = 0, lengthPrecision = 0, areaUnit = 0, areaPrecision = 0;
    double userLength = 0;
    QString linear, areaName, volumeName;
    stream >> version >> lengthUnit >> lengthPrecision >> areaUnit >> areaPrecision >> userLength >> linear
        >> areaName >> volumeName;
    if (stream.status() != QDataStream::Ok)
        return;
    // An unknown series or a code outside the lists is damage: keep the
    // units as they are.
    auto inRange = [](qint32 v, int max) { return v >= 0 && v <= max; };
    if (version != kVersioneUnita || !inRange(lengthUnit, kMaxCodiceUnita)
        || !inRange(areaUnit, kMaxCodiceUnita) || !inRange(lengthPrecision, kMaxPrecisione)
        || !inRange(areaPrecision, kMaxPrecisione)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    // A user unit must have a length: any other is damage too.
    if (!(userLength >= kMinUnitaUtente && userLength <= kMaxUnitaUtente)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    lughezzaUM = userLength;
    nomeUMlineare = linear;
    nomeUMaree = areaName;
    nomeUMvolume = volumeName;
    impostaUnitaMisura(lengthUnit, lengthPrecision, areaUnit, areaPrecision);
    qCDebug(lcTraccia) << "unita' utente" << nomeUMlineare << nomeUMaree << nomeUMvolume << lughezzaUM;
}

void Documento::saveParametriUnitaMisura(QDataStream& stream)
{
    stream << kVersioneUnita << qint32(FormatLunghezza()->unitaDiMisura())
           << qint32(FormatLunghezza()->numeroDecimali()) << qint32(FormatArea()->unitaDiMisura())
           << qint32(FormatArea()->numeroDecimali()) << double(lughezzaUM) << nomeUMlineare << nomeUMaree
           << nomeUMvolume;
}
