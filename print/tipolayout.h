#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QVector>

class TipoLayoutPiano;

// One print sheet: its paper rectangle in cm and the floors placed on it.
class TipoLayout : public QObject
{
    Q_OBJECT

public:
    explicit TipoLayout(QObject* parent = nullptr);

    QRectF foglio;
    QVector<TipoLayoutPiano*> layoutPiano;
    QString nome;
    // Removed in the sheet dialog: kept in the list, never shown nor stored.
    bool deleted = false;
};
