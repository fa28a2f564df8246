#pragma once

#include <QGraphicsRectItem>

#include "elements/ctipielementi.h"

// An element of a kind the format defines and this build cannot read back:
// a rectangle and the common record under the kind's type code.
class ForeignElement : public QGraphicsRectItem, public CTipiElementi
{
public:
    ForeignElement(int code, QGraphicsItem* parent);
    int type() const override;
    void serialize(QDataStream& out) override;

private:
    int m_code;
};
