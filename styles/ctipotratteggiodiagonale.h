#pragma once

#include <QColor>
#include <QObject>

class QDataStream;

// One line family of a diagonal hatch.
class CTipoTratteggioDiagonale : public QObject
{
    Q_OBJECT

public:
    explicit CTipoTratteggioDiagonale(QObject* parent = nullptr);

    void serialize(QDataStream& out);
    void deserialize(QDataStream& in);

    double passo = 0.2; // distance between the lines, cm
    QColor colore = QColor(Qt::black);
    int spessore = 0;        // index into the pen thicknesses
    double angolo = 45;      // degrees
    int m_listTipoLinea = 0; // index into the line types
    double offSet = 0;       // shift across the lines, cm
};

QDataStream& operator<<(QDataStream& out, CTipoTratteggioDiagonale& family);
QDataStream& operator>>(QDataStream& in, CTipoTratteggioDiagonale& family);
