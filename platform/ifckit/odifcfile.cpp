#include "odifcfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ifcstepreader.h"
#include "ifcstepwriter.h"

OdIfcFile::OdIfcFile(int schemaId)
    : m_schemaId(IfcSchema::forId(schemaId) ? schemaId : 0)
    , m_model(new OdDAI::Model(IfcSchema::forId(schemaId)))
    , m_header(new OdDAI::OdHeaderSection)
{
}

OdDAI::ModelPtr OdIfcFile::getModel(OdDAI::SdaiAccessMode) const
{
    return m_model;
}

OdResult OdIfcFile::writeFile(const OdString& path, bool)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return eFileAccessErr;
    // A throw leaves the save file uncommitted: the path keeps its bytes.
    if (!IfcStepWriter::write(*this, QFileInfo(path).fileName(), file))
        return eFileAccessErr;
    return file.commit() ? eOk : eFileAccessErr;
}

OdResult OdIfcFile::readFile(const OdString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_readError = QCoreApplication::translate("OdIfcFile", "Non posso aprire il file %1").arg(path);
        return eFileAccessErr;
    }
    return readBytes(file.readAll());
}

OdResult OdIfcFile::readBytes(const QByteArray& bytes)
{
    IfcStepReader reader(bytes, m_schemaId);
    if (!reader.read()) {
        m_readError = reader.error();
        return eInvalidInput;
    }
    m_readError.clear();
    m_schemaId = reader.schemaId();
    m_model = reader.model();
    m_header = reader.header();
    return eOk;
}
