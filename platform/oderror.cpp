#include "oderror.h"

OdError::OdError(OdResult code, const QString& description)
    : m_code(code)
    , m_description(description)
    , m_what(description.toLocal8Bit())
{
}
