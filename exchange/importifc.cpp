#include "exchange/importifc.h"

#include <QCoreApplication>
#include <QString>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "exchange/exgssimpledevice.h"
#include "platform/ifckit/odgicontextforifcdatabase.h"
#include "platform/ifckit/odifcgsmanager.h"
#include "platform/ifckit/odifchostappservices.h"
#include "platform/ifckit/odifckit.h"
#include "platform/ifckit/odifcutils.h"

namespace {
QString tr(const char* testo)
{
    return QCoreApplication::translate("importIFC", testo);
}

void mostraErrore(const QString& descrizione)
{
    qCDebug(lcTraccia) << "IFC Error:" << descrizione;
    utility::alertMessage(tr("Errore IFC: %1").arg(descrizione));
}

void avviaKit(Documento* window)
{
    odrxInitialize(nullptr);
    odDbRootInitialize();
    odgsInitialize();
    if (FinestraDocumento* finestra = window->finestra())
        finestra->segnaAvvioKitIfc();
    odIfcInitialize(false, true, 0);
}

// What the library and the helper said, after the meshes are made.
QString resoconto(const OdIfcFile& file, OdResult composizione)
{
    QStringList parti;
    if (composizione == eIfcCompositionIncomplete)
        parti << file.composeError();
    const int errori = file.forme().erroriLibreria();
    if (errori > 0) {
        QString primo;
        for (const IfcForme::Messaggio& m : file.forme().messaggi) {
            if (m.errore) {
                primo = m.testo;
                break;
            }
        }
        parti << tr("%1 errori della libreria, il primo: %2").arg(errori).arg(primo);
    }
    return parti.join(QStringLiteral("; "));
}
} // namespace

void importIFC(Documento* window)
{
    if (!window)
        return;
    avviaKit(window);
    FinestraDocumento* finestra = window->finestra();
    const QString path = finestra ? finestra->chiediFileIfcDaImportare() : QString();
    if (path.isEmpty())
        return;
    importIFC(window, path);
}

bool importIFC(Documento* window, const QString& path)
{
    if (!window)
        return false;
    avviaKit(window);
    OdIfcHostAppServices servizi;
    OdIfcFilePtr file = servizi.createDatabase(0);
    if (file->readFile(path) != eOk) {
        // A broken file never reaches IFC++.
        mostraErrore(file->readError());
        return false;
    }
    FinestraDocumento* finestra = window->finestra();
    const OdResult composizione = file->composeEntities([finestra, &path](ProcessoAiutante& aiutante) {
        return finestra ? finestra->eseguiAiutante(aiutante, path) : aiutante.esegui();
    });
    if (composizione == eUserBreak)
        return false;
    if (composizione == eIfcCompositionFailed) {
        mostraErrore(file->composeError());
        return false;
    }

    const bool disegnato = disegnaFormeIfc(window, file.get());
    if (finestra) {
        finestra->mostraNuoviMateriali();
        // The meshes are in the 3D model: on screen too.
        finestra->usaRenderOneFrame();
    }

    const QString problemi = resoconto(*file, composizione);
    if (!problemi.isEmpty())
        mostraErrore(problemi);
    if (file->forme().tralasciate > 0)
        utility::alertMessage(tr("IFC: %1 entità non note a IFC++ sono state tralasciate")
                                  .arg(file->forme().tralasciate));
    return disegnato;
}

bool disegnaFormeIfc(Documento* window, OdIfcFile* file)
{
    if (!window || !file)
        return false;
    const QColor salvato = window->coloreAttuale;
    std::unique_ptr<ExGsSimpleDevice> device = ExGsSimpleDevice::createObject(1, window);
    std::unique_ptr<OdGiContextForIfcDatabase> context = OdGiContextForIfcDatabase::createObject();
    context->setDatabase(file);
    device->setBackgroundColor(qRgb(192, 192, 192));
    context->setPaletteBackground(qRgb(192, 192, 192));
    OdGsDevice* attivo = OdIfcGsManager::setupActiveLayoutViews(device.get(), context.get());

    std::vector<OdDAIObjectId> contesti = OdIfc::Utils::getDefaultRepresentationContextsSelection(file, false);
    const bool soloCorpi = !contesti.empty();
    if (contesti.empty())
        contesti = OdIfc::Utils::getAllRepresentationContexts(file);
    file->setContextSelection(contesti, soloCorpi);

    attivo->onSize(QRect(0, 0, 1024, 768));
    attivo->update();
    window->coloreAttuale = salvato;
    return device->conveyor()->mesh() != nullptr;
}

void deinitializeIFC()
{
    qCDebug(lcTraccia) << "deinitializeIFC";
    OdIfcFile::stopHelper();
    odIfcUninitialize();
    odgsUninitialize();
    odDbRootUninitialize();
    odrxUninitialize();
}
