#include "elements/partecomune.h"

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

bool ParteComune::leggi(QDataStream& in, int series, const char* kind)
{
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
