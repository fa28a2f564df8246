#include "exchange/exportifc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "platform/ifckit/odifchostappservices.h"
#include "platform/ifckit/odifckit.h"

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ExportIFC", text);
}

} // namespace

ExportIFC::ExportIFC(Documento* window) : m_mainWindow(window), m_lengthFactor(0.01) {}

void ExportIFC::start()
{
    if (!m_mainWindow)
        return;
    FinestraDocumento* finestra = m_mainWindow->finestra();
    int versione = 0;
    if (!finestra->chiediVersioneIfc(versione))
        return;
    const QString path = finestra->chiediFileIfc();
    if (path.isEmpty())
        return;
    const int schemaId = versione == 1 ? 2 : versione == 2 ? 3 : 1;
    odrxInitialize(nullptr);
    odDbRootInitialize();
    odgsInitialize();
    finestra->segnaAvvioKitIfc();
    odIfcInitialize(false, true, 0);
    esporta(schemaId, path);
}

bool ExportIFC::esporta(int schemaId, const QString& path)
{
    QString errore;
    m_saltati.clear();
    m_muriSenzaAperture.clear();
    try {
        OdIfcFilePtr file = preparaModello(schemaId, QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0));
        aggiungiPiani();
        if (file->writeFile(path, false) == eOk) {
            avvisaSaltati();
            return true;
        }
        errore = path;
    } catch (const OdError& e) {
        errore = e.description();
    }
    // The writer commits only a whole file: what the path held stays.
    qCWarning(lcTraccia) << "IFC:" << errore;
    utility::alertMessage(tr("Errore nella scrittura del file: %1").arg(errore));
    return false;
}

OdIfcFilePtr ExportIFC::preparaModello(int schemaId, const QString& name)
{
    OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(schemaId);
    m_model = file->getModel(OdDAI::sdaiRW);
    m_ifc2x3 = file->schemaId() == 1;
    OdArray<OdAnsiString> description;
    description.append(OdAnsiString("ViewDefinition [CoordinationView]"));
    file->getHeaderSection()->fileDescription()->setDescription(description);

    OdDAI::ApplicationInstancePtr person = crea("ifcperson");
    person->putAttr("familyname", "unknow");
    person->putAttr("givenname", "unknow");
    const OdDAIObjectId personId = aggiungi(person);
    // The file names who made it: this program, not the kit it uses.
    OdDAI::ApplicationInstancePtr organization = crea("ifcorganization");
    organization->putAttr("name", "Calvestra");
    const OdDAIObjectId organizationId = aggiungi(organization);
    OdDAI::ApplicationInstancePtr owner = crea("ifcpersonandorganization");
    owner->putAttr("theperson", personId);
    owner->putAttr("theorganization", organizationId);
    const OdDAIObjectId ownerId = aggiungi(owner);
    OdDAI::ApplicationInstancePtr application = crea("ifcapplication");
    application->putAttr("applicationdeveloper", organizationId);
    application->putAttr("version", m_mainWindow ? m_mainWindow->finestra()->versioneProgramma() : QString());
    application->putAttr("applicationfullname", "Velto.Cad");
    application->putAttr("applicationidentifier", "Velto.Cad");
    const OdDAIObjectId applicationId = aggiungi(application);
    const long long adesso = QDateTime::currentSecsSinceEpoch();
    OdDAI::ApplicationInstancePtr history = crea("ifcownerhistory");
    history->putAttr("owninguser", ownerId);
    history->putAttr("owningapplication", applicationId);
    history->putAttr("changeaction", "ADDED");
    history->putAttr("creationdate", adesso);
    history->putAttr("lastmodifieddate", adesso);
    m_ownerHistoryId = aggiungi(history);

    OdArray<OdDAIObjectId> units;
    units.append(appendIfcSiUnit("LENGTHUNIT", nullptr, "METRE"));
    units.append(appendIfcSiUnit("PLANEANGLEUNIT", nullptr, "RADIAN"));
    units.append(appendIfcSiUnit("AREAUNIT", nullptr, "SQUARE_METRE"));
    units.append(appendIfcSiUnit("VOLUMEUNIT", nullptr, "CUBIC_METRE"));
    OdDAI::ApplicationInstancePtr assignment = crea("ifcunitassignment");
    assignment->putAttrCaseInsensitive("Units", units);
    const OdDAIObjectId assignmentId = aggiungi(assignment);

    OdDAI::ApplicationInstancePtr project = crea("ifcproject");
    project->putAttr("globalid", OdIfcGUID::generate());
    project->putAttr("ownerhistory", m_ownerHistoryId);
    project->putAttr("unitsincontext", assignmentId);
    project->putAttr("name", name);
    const OdDAIObjectId projectId = aggiungi(project);

    OdDAI::ApplicationInstancePtr origin2d = crea("ifcaxis2placement2d");
    origin2d->putAttr("location", appendCartesianPoint(OdArray<double>{0.0, 0.0}));
    aggiungi(origin2d);
    OdDAI::ApplicationInstancePtr world = crea("ifcaxis2placement3d");
    world->putAttr("location", appendCartesianPoint(0.0, 0.0, 0.0));
    const OdDAIObjectId worldId = aggiungi(world);
    m_context = crea("ifcgeometricrepresentationcontext");
    m_context->putAttr("contexttype", "Model");
    m_context->putAttr("coordinatespacedimension", 3);
    m_context->putAttr("worldcoordinatesystem", worldId);
    m_context->putAttr("precision", 1e-05);
    m_contextId = aggiungi(m_context);
    if (m_ifc2x3)
        project->putAttr("representationcontexts", OdArray<OdDAIObjectId>{m_contextId});

    OdDAI::ApplicationInstancePtr colour = crea("ifccolourrgb");
    colour->putAttr("name", "Blue");
    colour->putAttr("red", 0.0);
    colour->putAttr("green", 0.0);
    colour->putAttr("blue", 1.0);
    const OdDAIObjectId colourId = aggiungi(colour);
    OdDAI::ApplicationInstancePtr rendering = crea("ifcsurfacestylerendering");
    rendering->putAttr("surfacecolour", colourId);
    rendering->putAttr("reflectancemethod", "NOTDEFINED");
    const OdDAIObjectId renderingId = aggiungi(rendering);
    OdDAI::ApplicationInstancePtr style = crea("ifcsurfacestyle");
    style->putAttr("name", "Style for columns");
    style->putAttr("side", "POSITIVE");
    style->putAttr("styles", OdArray<OdDAIObjectId>{renderingId});
    m_styleId = aggiungi(style);

    m_zAxisId = appendDirection(OdArray<double>{0.0, 0.0, 1.0});
    m_negZAxisId = appendDirection(OdArray<double>{0.0, 0.0, -1.0});
    m_xAxisId = appendDirection(OdArray<double>{1.0, 0.0, 0.0});

    OdIfc::OdIfcEntityPtr site = OdIfc::OdIfcEntityPtr(crea("ifcsite"));
    site->putAttr("globalid", OdIfcGUID::generate());
    site->putAttr("name", "Site");
    if (m_ifc2x3)
        site->putAttr("compositiontype", "ELEMENT");
    const OdDAIObjectId siteId = appendSpatialChild(projectId, site.get(), m_ownerHistoryId);
    OdIfc::OdIfcEntityPtr building = OdIfc::OdIfcEntityPtr(crea("ifcbuilding"));
    building->putAttr("name", "Building");
    building->putAttr("globalid", OdIfcGUID::generate());
    if (m_ifc2x3)
        building->putAttr("compositiontype", "ELEMENT");
    m_buildingId = appendSpatialChild(siteId, building.get(), m_ownerHistoryId);
    return file;
}

void ExportIFC::aggiungiPiani()
{
    if (!m_mainWindow)
        return;
    for (CTipoLucRec* floor : qAsConst(m_mainWindow->mainHdl)) {
        if (!floor || floor->deletedLuc() || floor->NumOfElements() < 1 || !floor->pianoVisibileSu3D())
            continue;
        OdIfc::OdIfcEntityPtr storey = OdIfc::OdIfcEntityPtr(crea("ifcbuildingstorey"));
        storey->putAttr("name", floor->getNomeLuc());
        storey->putAttr("globalid", OdIfcGUID::generate());
        if (m_ifc2x3)
            storey->putAttr("compositiontype", "ELEMENT");
        OdDAI::ApplicationInstancePtr axes = crea("ifcaxis2placement3d");
        axes->putAttr("location", appendCartesianPoint(0.0, 0.0, floor->getQuotaLuc() * m_lengthFactor));
        const OdDAIObjectId axesId = aggiungi(axes);
        OdDAI::ApplicationInstancePtr placement = crea("ifclocalplacement");
        placement->putAttr("relativeplacement", axesId);
        storey->putAttr("objectplacement", aggiungi(placement));
        m_storeyId = appendSpatialChild(m_buildingId, storey.get(), m_ownerHistoryId);
        m_pianoCorrente = floor->getNomeLuc();
        unsigned int counter = 0;
        const QList<CTipiElementi*> elements = floor->listItem();
        for (CTipiElementi* element : elements)
            exportIFCElement(element, floor->getQuotaLuc(), counter);
    }
}

OdDAI::ApplicationInstancePtr ExportIFC::crea(const char* entity)
{
    OdDAI::ApplicationInstancePtr instance = m_model->createEntityInstance(entity);
    if (instance.isNull())
        throw OdError(eNotThatKindOfClass, tr("Entità %1 assente dallo schema").arg(QString::fromLatin1(entity)));
    return instance;
}

OdDAIObjectId ExportIFC::aggiungi(const OdDAI::ApplicationInstancePtr& instance)
{
    return m_model->appendEntityInstance(instance);
}
