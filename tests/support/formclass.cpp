#include "formclass.h"

#include <QObject>

#include "styles/colorbutton.h"
#include "styles/markercombobox.h"
#include "styles/mylineedit.h"
#include "styles/pushtecnigrafo.h"
#include "styles/terminatore1combobox.h"
#include "styles/terminatore2combobox.h"

QString formClassOf(const QObject* o)
{
    if (dynamic_cast<const myLineEdit*>(o))
        return QStringLiteral("myLineEdit");
    if (dynamic_cast<const ColorButton*>(o))
        return QStringLiteral("ColorButton");
    if (dynamic_cast<const PushTecnigrafo*>(o))
        return QStringLiteral("PushTecnigrafo");
    if (dynamic_cast<const Terminatore1ComboBox*>(o))
        return QStringLiteral("Terminatore1ComboBox");
    if (dynamic_cast<const Terminatore2ComboBox*>(o))
        return QStringLiteral("Terminatore2ComboBox");
    if (dynamic_cast<const MarkerComboBox*>(o))
        return QStringLiteral("MarkerComboBox");
    return QString::fromLatin1(o->metaObject()->className());
}
