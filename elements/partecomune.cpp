#include "elements/partecomune.h"

#include <cstring>
#include <type_traits>

#include <QIODevice>
#include <QtEndian>

#include "core/pacchettoflusso.h"
#include "core/streamio.h"
#include "elements/ctipielementi.h"

const QVector<bool>& ParteComune::listaDiUno(bool value)
{
    static const QVector<bool> yes{true}, no{false};
    return value ? yes : no;
}

ParteComune ParteComune::di(const CTipiElementi& element)
{
    return ParteComune{element.categoria(),
                       element.insieme(),
                       element.tipoDiComputazione(),
                       element.classeIFC(),
                       element.codice(),
                       element.visibileSoloInStampa(),
                       element.bloccato(),
                       element.listaReal,
                       element.listaInt,
                       element.listaBool,
                       element.listaString};
}

void ParteComune::dai(CTipiElementi& element) const
{
    element.setCategoria(categoria);
    element.setInsieme(insieme);
    element.setTipoDiComputazione(computazione);
    element.setClasseIFC(classeIFC);
    element.setCodice(codice);
    element.setVisibileSoloInStampa(soloInStampa);
    element.setBloccato(bloccato);
    element.listaReal = listaReal;
    element.listaInt = listaInt;
    element.listaBool = listaBool;
    element.listaString = listaString;
}

void ParteComune::scrivi(PacchettoFlusso& record) const
{
    record << categoria << insieme << qint32(computazione) << classeIFC << codice << soloInStampa;
    // The second lists carry the locked flag and nothing else.
    static const QVector<qreal> noReals;
    static const QVector<int> noInts;
    static const QVector<QString> noStrings;
    record << noReals << noInts << listaDiUno(bloccato) << noStrings;
    record << listaReal << listaInt << listaBool << listaString;
}

namespace {

// The bytes ahead of a stream, read as the stream would read them: big-endian,
// reals in double precision, each count checked against the bytes left as
// StreamIO::readCount checks it. Any value it cannot take whole, or that a
// check would refuse, stops it, and the stream reads from where it was.
class Avanti
{
public:
    // left: the bytes of the whole device from the first of data on.
    Avanti(const char* data, qint64 size, qint64 left)
        : m_dati(data)
        , m_dimensione(size)
        , m_restanti(left)
    {
    }

    bool buono() const { return m_buono; }
    qint64 usati() const { return m_usati; }

    template <typename T>
    T intero()
    {
        if (!m_buono || m_usati + qint64(sizeof(T)) > m_dimensione) {
            m_buono = false;
            return T(0);
        }
        const T value = qFromBigEndian<T>(m_dati + m_usati);
        m_usati += sizeof(T);
        return value;
    }
    bool booleano() { return intero<qint8>() != 0; }
    qint32 conta(qint64 minItemBytes)
    {
        const qint32 n = intero<qint32>();
        if (m_buono && (n < 0 || (minItemBytes > 0 && qint64(n) > (m_restanti - m_usati) / minItemBytes)))
            m_buono = false;
        return m_buono ? n : 0;
    }
    QString testo()
    {
        const quint32 bytes = intero<quint32>();
        if (!m_buono)
            return QString();
        if (bytes == 0xffffffff)
            return QString();
        if (bytes == 0)
            return QString(QLatin1String(""));
        if ((bytes & 1) || m_usati + qint64(bytes) > m_dimensione) {
            m_buono = false;
            return QString();
        }
        QString text(int(bytes / 2), Qt::Uninitialized);
        qFromBigEndian<quint16>(m_dati + m_usati, bytes / 2, text.data());
        m_usati += bytes;
        return text;
    }
    template <typename T>
    void lista(QVector<T>& list, qint64 minItemBytes)
    {
        const qint32 n = conta(minItemBytes);
        if constexpr (std::is_same<T, bool>::value) {
            // Most elements keep one flag there: a drawing of a million
            // shares two lists rather than keeping a million.
            if (n == 1) {
                const bool value = booleano();
                if (m_buono)
                    list = ParteComune::listaDiUno(value);
                return;
            }
        }
        list.clear();
        list.reserve(n);
        for (qint32 i = 0; i < n && m_buono; ++i)
            list.append(valore<T>());
    }

private:
    template <typename T>
    T valore()
    {
        if constexpr (std::is_same<T, double>::value) {
            const quint64 bits = intero<quint64>();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return value;
        } else if constexpr (std::is_same<T, bool>::value) {
            return booleano();
        } else if constexpr (std::is_same<T, QString>::value) {
            return testo();
        } else {
            return intero<T>();
        }
    }

    const char* m_dati;
    qint64 m_dimensione;
    qint64 m_restanti;
    qint64 m_usati = 0;
    bool m_buono = true;
};

// The most the part of nearly every element takes.
constexpr qint64 kParteTipica = 160;

} // namespace

bool ParteComune::leggiAvanti(QDataStream& in, int series)
{
    QIODevice* device = in.device();
    if (!device || device->isSequential() || in.status() != QDataStream::Ok
        || in.byteOrder() != QDataStream::BigEndian || in.floatingPointPrecision() != QDataStream::DoublePrecision
        || in.version() < QDataStream::Qt_4_0)
        return false;
    char ahead[kParteTipica];
    const qint64 seen = device->peek(ahead, kParteTipica);
    if (seen <= 0)
        return false;
    Avanti a(ahead, seen, device->size() - device->pos());
    ParteComune read = *this;
    read.categoria = a.intero<qint16>();
    read.insieme = a.intero<qint16>();
    const qint32 kindOfCount = a.intero<qint32>();
    read.computazione = kindOfCount >= kNiente && kindOfCount < kNumTipiComputazione
                            ? TipoComputazione(kindOfCount)
                            : kNiente;
    read.classeIFC = a.testo();
    read.codice = a.testo();
    read.soloInStampa = a.booleano();
    if (series > 120) {
        // Lists kept for later series, empty in every file so far but the
        // locked flag's: any other form goes the stream's way.
        const qint32 reals = a.conta(8);
        const qint32 ints = a.conta(4);
        const qint32 flags = a.conta(1);
        if (reals != 0 || ints != 0 || flags > 1)
            return false;
        if (flags == 1)
            read.bloccato = a.booleano();
        if (a.conta(4) != 0)
            return false;
    }
    a.lista(read.listaReal, 8);
    a.lista(read.listaInt, 4);
    a.lista(read.listaBool, 1);
    a.lista(read.listaString, 4);
    if (!a.buono() || !StreamIO::misureValide(read.listaReal))
        return false;
    if (in.skipRawData(int(a.usati())) != a.usati())
        return false;
    *this = std::move(read);
    return true;
}

bool ParteComune::leggi(QDataStream& in, int series, const char* kind)
{
    // Most parts are read from the bytes ahead at once; the stream reads
    // the rest, and says what it refuses.
    if (leggiAvanti(in, series))
        return true;
    qint32 kindOfCount = 0;
    in >> categoria >> insieme >> kindOfCount >> classeIFC >> codice >> soloInStampa;
    // A kind this program does not know counts as none.
    computazione = kindOfCount >= kNiente && kindOfCount < kNumTipiComputazione ? TipoComputazione(kindOfCount)
                                                                                : kNiente;

    // The lists' counts come from the file: checked against the bytes left.
    QVector<qreal> realBase;
    if (series > 120) {
        QVector<int> intBase;
        QVector<QString> stringBase;
        if (!StreamIO::readVector(in, realBase, 8) || !StreamIO::readVector(in, intBase, 4))
            return false;
        // Nearly every element holds its locked flag alone there: a drawing
        // of a million shares two lists rather than keeping a million.
        qint32 n = 0;
        if (!StreamIO::readCount(in, n, 1))
            return false;
        if (n == 1) {
            in >> bloccato;
        } else {
            QVector<bool> flags;
            if (!StreamIO::readValues(in, flags, n))
                return false;
            if (!flags.isEmpty())
                bloccato = flags.at(0);
        }
        if (in.status() != QDataStream::Ok || !StreamIO::readVector(in, stringBase, 4))
            return false;
    }

    if (StreamIO::readVector(in, listaReal, 8) && StreamIO::readVector(in, listaInt, 4)
        && StreamIO::readVector(in, listaBool, 1))
        StreamIO::readVector(in, listaString, 4);
    // The kinds keep heights, margins and sizes of later series here.
    if (in.status() != QDataStream::Ok)
        return false;
    return StreamIO::verificaMisureElemento(
        in, StreamIO::misureValide(listaReal) && StreamIO::misureValide(realBase), kind);
}
