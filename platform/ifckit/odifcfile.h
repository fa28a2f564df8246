#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "ifcforme.h"
#include "oddaiheadersection.h"
#include "oddaimodel.h"
#include "platform/odbase/oderror.h"
#include "platform/processoaiutante.h"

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
    // The instance's name (#n) in the file it was read from; 0 when it was
    // not read.
    long long fileName(const OdDAI::ApplicationInstance* instance) const;

    // How the helper is run: by default it runs to its end in a local loop.
    using Esecuzione = std::function<ProcessoAiutante::Esito(ProcessoAiutante&)>;
    // Turns the file read into shells through the IFC++ helper: eOk with
    // the whole stream, eIfcCompositionIncomplete when it stopped with the
    // shells complete by then, eIfcCompositionFailed when it gave none,
    // eUserBreak when it was closed; composeError() says why.
    OdResult composeEntities(const Esecuzione& esecuzione = Esecuzione());
    const QString& composeError() const { return m_composeError; }
    const IfcForme& forme() const { return m_forme; }
    // The shells of a stream the helper wrote, in place of the composed
    // ones; what composeEntities does with the helper's output.
    void setComposed(const QByteArray& stream) { m_forme = IfcForme::leggi(stream); }
    // The helper run; tests put another program there. Empty gives the one
    // beside the program back.
    static void setHelperProgram(const QString& program);
    // Ends a helper still at work: composeEntities answers eUserBreak.
    static void stopHelper();

    // The contexts whose representations are drawn; none drawn until set.
    // A selection made by the default rule draws only bodies.
    void setContextSelection(const std::vector<OdDAIObjectId>& contexts, bool onlyBodies = false);
    // Whether a shell belongs to the selection.
    bool isSelected(const IfcForme::Guscio& shell) const;

private:
    friend class IfcStepReader;

    int m_schemaId;
    OdDAI::ModelPtr m_model;
    OdDAI::OdHeaderSectionPtr m_header;
    QString m_readError;
    QString m_path;
    std::vector<long long> m_fileNames;
    IfcForme m_forme;
    QString m_composeError;
    std::vector<long long> m_selected;
    bool m_onlyBodies = false;
};

using OdIfcFilePtr = OdSmartPtr<OdIfcFile>;
