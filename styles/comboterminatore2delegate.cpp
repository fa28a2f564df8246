/*
 * Passes Fine to the inherited painter, which does all the drawing.
 */
#include "styles/comboterminatore2delegate.h"

comboTerminatore2Delegate::comboTerminatore2Delegate(QObject* parent)
    : comboTerminatore1Delegate(SimboloMarcatore::Fine, parent)
{
}
