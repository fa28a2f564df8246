/*
 * Reads and writes an IFC file and has a helper process turn it into shells. Composing runs the
 * helper on the path that was read, not on the model in memory, so a successful readFile must come
 * first and later changes to the model don't show in the shells. Selected contexts are kept as
 * their names in the file, which isSelected compares with the one each shell carries.
 */
#include "odifcfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "ifcstepreader.h"
#include "ifcstepwriter.h"
#include "platform/installpaths.h"

namespace {
QString g_helper;
ProcessoAiutante* g_inCorso = nullptr;
}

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
    const OdResult esito = readBytes(file.readAll());
    if (esito == eOk)
        m_path = QFileInfo(path).absoluteFilePath();
    return esito;
}

OdResult OdIfcFile::readBytes(const QByteArray& bytes)
{
    IfcStepReader reader(bytes, m_schemaId);
    // Cleared before parsing, so after bytes alone or a failed parse there is nothing to compose;
    // readFile sets it again on eOk. A failed parse leaves the model, header and names as they
    // were.
    m_path.clear();
    if (!reader.read()) {
        m_readError = reader.error();
        return eInvalidInput;
    }
    m_readError.clear();
    m_schemaId = reader.schemaId();
    m_model = reader.model();
    m_header = reader.header();
    m_fileNames = reader.names();
    return eOk;
}

long long OdIfcFile::fileName(const OdDAI::ApplicationInstance* instance) const
{
    // Numbers count from 1: instance 1 has its name at index 0. An instance of another model, or
    // one numbered past the names read, answers 0.
    if (!instance || instance->model() != m_model.get() || instance->number() == 0 ||
        instance->number() > m_fileNames.size())
        return 0;
    return m_fileNames[instance->number() - 1];
}

void OdIfcFile::setHelperProgram(const QString& program)
{
    g_helper = program;
}

void OdIfcFile::stopHelper()
{
    if (g_inCorso)
        g_inCorso->annulla();
}

OdResult OdIfcFile::composeEntities(const Esecuzione& esecuzione)
{
    m_forme = IfcForme();
    m_composeError.clear();
    if (m_path.isEmpty()) {
        m_composeError = QCoreApplication::translate("OdIfcFile", "nessun file letto");
        return eIfcCompositionFailed;
    }
    ProcessoAiutante aiutante(g_helper.isEmpty() ? InstallPaths::ifcExecutable() : g_helper,
                              {QStringLiteral("forme"), m_path});
    // What came before a failure is kept: the helper may die on a later
    // product.
    QByteArray flusso;
    QObject::connect(&aiutante, &ProcessoAiutante::ricevuti, &aiutante,
                     [&flusso, &aiutante](qint64) { flusso = aiutante.uscita(); });
    // Lets stopHelper reach this local object while it runs; the pointer must be null again before
    // the object goes out of scope.
    g_inCorso = &aiutante;
    const ProcessoAiutante::Esito esito = esecuzione ? esecuzione(aiutante) : aiutante.esegui();
    g_inCorso = nullptr;
    // Leaves before anything is parsed: the shells stay empty, and so does composeError.
    if (esito == ProcessoAiutante::Annullato)
        return eUserBreak;
    // On success the output is taken whole once more; otherwise the last copy received stands.
    if (esito == ProcessoAiutante::Riuscito)
        flusso = aiutante.uscita();
    setComposed(flusso);
    if (esito == ProcessoAiutante::Riuscito && m_forme.completo)
        return eOk;
    // A helper that ends well can still leave a stream that isn't complete: with two shells in it
    // the answer is eIfcCompositionIncomplete, with none eIfcCompositionFailed.
    m_composeError = esito == ProcessoAiutante::Fallito ? aiutante.errore() : m_forme.guasto;
    if (m_composeError.isEmpty())
        m_composeError = QCoreApplication::translate("OdIfcFile", "le forme si sono interrotte");
    return m_forme.gusci.empty() ? eIfcCompositionFailed : eIfcCompositionIncomplete;
}

void OdIfcFile::setContextSelection(const std::vector<OdDAIObjectId>& contexts, bool onlyBodies)
{
    m_selected.clear();
    for (const OdDAIObjectId& id : contexts) {
        // A context that was not read from this file has name 0 and is dropped.
        if (const long long nome = fileName(id.instance()))
            m_selected.push_back(nome);
    }
    // The binary search in isSelected needs this order; duplicates do no harm.
    std::sort(m_selected.begin(), m_selected.end());
    m_onlyBodies = onlyBodies;
}

bool OdIfcFile::isSelected(const IfcForme::Guscio& shell) const
{
    if (!std::binary_search(m_selected.begin(), m_selected.end(), (long long)shell.contesto))
        return false;
    // Axes, footprints and bounding boxes are no body of the building.
    return !m_onlyBodies || shell.identificatore.isEmpty() || shell.identificatore == "Body";
}
