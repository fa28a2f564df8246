#include "foreignelement.h"

ForeignElement::ForeignElement(int code, QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , m_code(code)
{
}

int ForeignElement::type() const
{
    return QGraphicsItem::UserType + m_code;
}

void ForeignElement::serialize(QDataStream& out)
{
    out << rect();
    CTipiElementi::serialize(out);
}
