#pragma once

#include <QBrush>
#include <QImage>

#include "styles/ctipofill.h"
#include "styles/oggettotassello.h"

// Tile: the drawing of an object element repeated over the area. The tile
// does not destroy its object. fabbrica makes the empty drawing it reads
// into.
class CTipoTasselloFill : public CTipoFill
{
    Q_OBJECT

public:
    CTipoTasselloFill(QObject* parent, FabbricaTassello fabbrica);

    int tipo() const override { return tassello; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    bool equals(const CTipoTasselloFill& other) const;
    // The record of the drawing repeated; empty without one.
    QByteArray recordOggetto() const;

    OggettoTassello* oggetto = nullptr;
    double offsetIniX = 0;
    double offsetIniY = 0;
    double offsetTasselloX = 0;
    double offsetTasselloY = 0;
    double coeffDefX = 1;
    double coeffDefY = 1;
    double coeffScala = 1;
    double angolo = 0;
    QImage image;
    QBrush brush;

private:
    FabbricaTassello m_fabbrica;
};
