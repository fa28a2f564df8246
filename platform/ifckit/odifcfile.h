#pragma once

#include <QString>

#include "oddaiheadersection.h"
#include "oddaimodel.h"
#include "platform/dwgkit/oderror.h"

// An IFC file: its model and its header, written to a path or read from one.
class OdIfcFile : public OdIfcObject
{
public:
    // 1 IFC2X3, 2 IFC4, 3 IFC4X3_ADD2; 0 takes the schema of the file read.
    explicit OdIfcFile(int schemaId);

    int schemaId() const { return m_schemaId; }
    OdDAI::ModelPtr getModel(OdDAI::SdaiAccessMode mode = OdDAI::sdaiRW) const;
    OdDAI::OdHeaderSectionPtr getHeaderSection() const { return m_header; }

    // Writes the whole file, or nothing: a refused instance throws OdError
    // and a failed write answers eFileAccessErr, both leaving what the path
    // held before. The flag is kept for the callers; it changes nothing.
    OdResult writeFile(const OdString& path, bool unused = false);
    // Reads the whole file with the strict reader in place of this file's
    // model and header: eOk, eFileAccessErr when it cannot be opened,
    // eInvalidInput with readError() naming the line of the first fault.
    OdResult readFile(const OdString& path);
    OdResult readBytes(const QByteArray& bytes);
    const QString& readError() const { return m_readError; }

private:
    friend class IfcStepReader;

    int m_schemaId;
    OdDAI::ModelPtr m_model;
    OdDAI::OdHeaderSectionPtr m_header;
    QString m_readError;
};

using OdIfcFilePtr = OdSmartPtr<OdIfcFile>;
