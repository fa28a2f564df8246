#pragma once

#include <QString>
#include <QStringList>

#include "oddaifiledescription.h"

namespace OdDAI {

// The file's HEADER: FILE_DESCRIPTION, FILE_NAME and FILE_SCHEMA. A name or
// time stamp left empty is the written file's own name and the time of the
// write.
class OdHeaderSection : public OdIfcObject
{
public:
    OdHeaderSection() : m_description(new FileDescription) {}

    FileDescriptionPtr fileDescription() const { return m_description; }

    QString name;
    QString timeStamp;
    QStringList author{QString()};
    QStringList organization{QString()};
    QString preprocessorVersion;
    QString originatingSystem = QStringLiteral("VeltoCad");
    QString authorization;
    // FILE_SCHEMA's texts.
    QStringList schemas;

private:
    FileDescriptionPtr m_description;
};

using OdHeaderSectionPtr = OdSmartPtr<OdHeaderSection>;

} // namespace OdDAI
