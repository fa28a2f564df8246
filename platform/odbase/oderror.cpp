#include "oderror.h"

#include <QCoreApplication>

namespace {
QString descrizioneDi(OdResult code)
{
    switch (code) {
    case eInvalidIndex:
        return QCoreApplication::translate("OdError", "Indice fuori dai limiti");
    case eNotThatKindOfClass:
        return QCoreApplication::translate("OdError", "L'oggetto non è del tipo richiesto");
    case eNullObjectId:
        return QCoreApplication::translate("OdError", "Riferimento a un oggetto mancante");
    case eWasErased:
        return QCoreApplication::translate("OdError", "L'oggetto è stato cancellato");
    default:
        return QCoreApplication::translate("OdError", "Errore del kit di disegno %1").arg(int(code));
    }
}
} // namespace

OdError::OdError(OdResult code, const QString& description)
    : m_code(code)
    , m_description(description)
    , m_what(description.toLocal8Bit())
{
}

OdError::OdError(OdResult code)
    : OdError(code, descrizioneDi(code))
{
}
