#include "styles/cspessorelinee.h"

CSpessoreLinee::CSpessoreLinee(QObject* parent)
    : QObject(parent)
{
}
