#include "oddaifiledescription.h"

void OdDAI::FileDescription::setDescription(const OdArray<OdAnsiString>& description)
{
    m_description.clear();
    for (const OdAnsiString& text : description)
        m_description.append(QString::fromUtf8(text));
}
