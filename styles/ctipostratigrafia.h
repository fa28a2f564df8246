#pragma once

#include <QBrush>
#include <QObject>
#include <QString>
#include <QVector>

class CtipoStrato;
class Documento;
class QDataStream;

// A named build-up of strata, in order; it holds its own strata.
class CTipoStratigrafia : public QObject
{
    Q_OBJECT

public:
    CTipoStratigrafia(Documento* win, QObject* parent = nullptr);

    void serialize(QDataStream& out);
    void deserialize(QDataStream& in);
    // Total thickness in cm.
    double spessore() const;

    QVector<CtipoStrato*> listaStrati;
    QString nomeStratigrafia;
    Documento* win = nullptr;
    QBrush brushStratigrafia;
    QVector<double> listaReali;
    QVector<bool> listaFlag;
    QVector<QString> listaTesti;
};
