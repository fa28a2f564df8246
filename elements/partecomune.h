#pragma once

#include <QDataStream>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class CTipiElementi;
class PacchettoFlusso;

// The part of the record that every element writes after its own fields:
// its count, class and code, its flags and its reserve lists. A record kept
// with no element of its own keeps this part here.
struct ParteComune
{
    qint16 categoria = kCatInsAssente;
    qint16 insieme = kCatInsAssente;
    TipoComputazione computazione = kNiente;
    QString classeIFC;
    QString codice;
    bool soloInStampa = false;
    bool bloccato = false;
    QVector<qreal> listaReal;
    QVector<int> listaInt;
    QVector<bool> listaBool;
    QVector<QString> listaString;

    // As element holds it, and given to an element just made.
    static ParteComune di(const CTipiElementi& element);
    void dai(CTipiElementi& element) const;
    void scrivi(PacchettoFlusso& record) const;
    // A list of the one flag value, shared: a save or a read of many
    // elements makes none of its own.
    static const QVector<bool>& listaDiUno(bool value);
    // False on damage. series is the file's; kind names the element in the
    // message of a measure refused.
    bool leggi(QDataStream& in, int series, const char* kind);

private:
    // The part in its plain form read from the bytes ahead in one look;
    // false, with nothing read, for any other.
    bool leggiAvanti(QDataStream& in, int series);
};
