#pragma once

#include <QString>
#include <QStringList>

#include "odarray.h"
#include "odifcobject.h"
#include "odrxvalue.h"
#include "odsmartptr.h"

namespace OdDAI {

// FILE_DESCRIPTION of the file's header: its description texts and the
// implementation level.
class FileDescription : public OdIfcObject
{
public:
    // UTF-8 texts.
    void setDescription(const OdArray<OdAnsiString>& description);
    void setDescription(const QStringList& description) { m_description = description; }
    const QStringList& description() const { return m_description; }

    void setImplementationLevel(const QString& level) { m_level = level; }
    const QString& implementationLevel() const { return m_level; }

private:
    QStringList m_description;
    QString m_level = QStringLiteral("2;1");
};

using FileDescriptionPtr = OdSmartPtr<FileDescription>;

} // namespace OdDAI
