#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class CTipoFill;
class CTipoMateriale;
class Documento;
class QDataStream;

// One layer of a wall or slab build-up. Material and fill point into the
// window's libraries; the record carries the material whole, the fill as
// index and kind, category and set as names, so strata move between windows.
class CtipoStrato : public QObject
{
    Q_OBJECT

public:
    CtipoStrato(Documento* win, QObject* parent = nullptr);
    CtipoStrato(CtipoStrato* other, Documento* win, QObject* parent = nullptr);

    void serialize(QDataStream& out);
    void deserialize(QDataStream& in);
    // Attaches entry index of the window's library of that kind, or no fill.
    void setIndexFill(int index, typefill kind);
    // The names of its category and set; an index the lists no longer hold
    // is the absent entry 0.
    QString nomeCategoria() const;
    QString nomeInsieme() const;
    // Points at these names in the window's lists, adding those missing.
    void ritrovaNomi(const QString& category, const QString& set);

    QString nomeStrato;
    CTipoMateriale* materialeStrato = nullptr;
    QColor coloreStrato = QColor(Qt::black);
    CTipoFill* fillStrato = nullptr;
    int indiceFill = 0;
    double spessoreStrato = 1.0;
    QString codiceStrato;
    int computazione = kNiente;
    short categoria = 0;
    short insieme = 0;
    bool strutturale = false;
    Documento* win = nullptr;
    QVector<double> listaReali;
    // Entry 0 carries the structural flag in the record.
    QVector<bool> listaFlag;
    QVector<QString> listaTesti;
};
