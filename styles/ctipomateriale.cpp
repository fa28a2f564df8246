#include "styles/ctipomateriale.h"

CTipoMateriale::CTipoMateriale(QObject* parent)
    : QObject(parent)
{
}
