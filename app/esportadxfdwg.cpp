#include "esportadxfdwg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QScopeGuard>
#include <QStandardPaths>

#include "core/cartelleimpostazioni.h"
#include "Dialog/dialogexportdxfdwg.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/messagehook.h"
#include "core/tracce.h"
#include "dwgdxf/dbfiller.h"
#include "dwgdxf/sub1_unit.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/odbase/oderror.h"
#include "platform/dwgkit/odwrfilebuf.h"

namespace {
ChiediScelteDxfDwg& chiediScelte()
{
    static ChiediScelteDxfDwg chiedi;
    return chiedi;
}

QString tr(const char* text)
{
    return QCoreApplication::translate("EsportaDxfDwg", text);
}

// The window keeps the database of its last export in a child of its own.
class DatabaseEsportato : public QObject
{
public:
    explicit DatabaseEsportato(QObject* parent) : QObject(parent) { setObjectName(nome()); }
    static QString nome() { return QStringLiteral("databaseEsportatoDxfDwg"); }
    OdDbDatabasePtr db;
};

DatabaseEsportato* contenitore(MainWindow* window)
{
    auto* c = window->findChild<DatabaseEsportato*>(DatabaseEsportato::nome(), Qt::FindDirectChildrenOnly);
    return c ? c : new DatabaseEsportato(window);
}

void avvisa(const QString& text, const QString& informative = QString())
{
    MessageHook::Message m;
    m.text = text;
    m.informative = informative;
    MessageHook::show(m);
}
} // namespace

ChiediScelteDxfDwg impostaChiediScelteDxfDwg(ChiediScelteDxfDwg chiedi)
{
    std::swap(chiediScelte(), chiedi);
    return chiedi;
}

OdDb::DwgVersion versioneDxfDwg(int indice)
{
    // "ACAD12" is written as R12, the oldest the kit writes; "ACAD13" as R13.
    static const OdDb::DwgVersion versioni[] = {OdDb::vAC09, OdDb::vAC12, OdDb::vAC14, OdDb::vAC15, OdDb::vAC18,
                                                OdDb::vAC21, OdDb::vAC24, OdDb::vAC27, OdDb::vAC32};
    if (indice < 0 || indice >= int(sizeof(versioni) / sizeof(versioni[0])))
        return OdDb::kDHL_Unknown;
    return versioni[indice];
}

OdDbDatabasePtr databaseEsportato(MainWindow* window)
{
    auto* c = window->findChild<DatabaseEsportato*>(DatabaseEsportato::nome(), Qt::FindDirectChildrenOnly);
    return c ? c->db : OdDbDatabasePtr();
}

void EsportaDxfDwg(MainWindow* window, const QVector<layoutLayer>* layouts, QMainWindow* parent, short tipoEspor,
                   CTipoLucRec* layerDocfa)
{
    ScelteEsportaDxfDwg scelte;
    QString cartella = window->listdefaultPath(pathDxfDwgSave);
    if (cartella.isEmpty())
        cartella = CartelleImpostazioni::cartellaDocumenti();

    OdDb::SaveType tipoFile = OdDb::kDxf;
    OdDb::DwgVersion versione = OdDb::vAC14;
    QString filtro = tr("Salva documento DXF (*.dxf)");
    QString titolo = tr("Salva documento DXF");
    if (tipoEspor == 0 || tipoEspor == 1) {
        if (chiediScelte() && !chiediScelte()(tipoEspor == 1, scelte))
            return;
        // DWG cannot be written and there is no DWF module.
        if (scelte.tipo != 1 && scelte.tipo != 2) {
            avvisa(tr("Formato non disponibile in questa versione: esporta in DXF"));
            return;
        }
        versione = versioneDxfDwg(scelte.versione);
        if (scelte.tipo == 2) {
            tipoFile = OdDb::kDxb;
            filtro = tr("Salva documento Dxb (*.dxb)");
            titolo = tr("Salva documento DXB");
        }
    }

    const QString file = QFileDialog::getSaveFileName(nullptr, titolo, cartella, filtro);
    if (file.isEmpty())
        return;
    window->setListdefaultPath(pathDxfDwgSave, getDirectoryFromFilePath(file));

    OdWrFileBuf uscita;
    try {
        uscita.open(OdString(file));
    } catch (const OdError& e) {
        qCDebug(lcTraccia) << "errore!" << e.description();
        avvisa(tr("Non posso scrivere il file"), e.description());
        return;
    }

    DialogReadWriteDxfDwg box(parent);
    box.setNameFile(file);
    MyServices::attuale().createProgressBar(&box);
    const auto chiudi = qScopeGuard([] { MyServices::attuale().destroyProgressBar(); });

    // An exception leaving a slot would end the program with the user's work.
    QString errore;
    int immaginiNonScritte = 0;
    OdDbWriteOmissions omessi;
    try {
        OdDbDatabasePtr db = MyServices::attuale().createDatabase(true, OdDb::kEnglish);
        contenitore(window)->db = db;
        OdDbDatabaseSummaryInfo info = oddbGetSummaryInfo(db.get());
        info.setComments(OdString("File was created by Velto.Cad"));
        oddbPutSummaryInfo(info);

        DbFiller filler;
        filler.setSplitter(false);
        const auto contaImmagini = qScopeGuard([&] { immaginiNonScritte = filler.immaginiNonScritte(); });
        if (tipoEspor == 1) {
            filler.setSplitter(scelte.splitFace);
            filler.fillDatabase3D(db.get(), window, file);
        } else if (tipoEspor == 2)
            filler.fillDatabase(db.get(), nullptr, window, file, true, layerDocfa, QStringLiteral("jpg"));
        else
            filler.fillDatabase(db.get(), layouts, window, file, false, nullptr, scelte.tipoImg);

        odDbSetDWGCODEPAGE(*db, CP_ANSI_1252);
        db->writeFile(&uscita, tipoFile, versione, true, 16);
        omessi = db->lastWriteOmissions();
    } catch (const OdError& e) {
        errore = e.description();
    } catch (const std::exception& e) {
        errore = QString::fromLocal8Bit(e.what());
    }
    if (!errore.isNull()) {
        // The kit wrote into a temporary file: the earlier one stays.
        uscita.cancel();
        MyServices::attuale().destroyProgressBar();
        avvisa(tr("Errore nella scrittura del file: %1").arg(errore));
        return;
    }
    window->m_list_currentSelection.clear();
    // The elements the chosen version has no entity for are told, as the
    // pictures whose files could not be written.
    QStringList lasciati;
    if (immaginiNonScritte > 0)
        lasciati << tr("Immagini non scritte accanto al disegno: %1").arg(immaginiNonScritte);
    if (omessi.images > 0)
        lasciati << tr("Immagini non scritte, assenti in questa versione del formato: %1").arg(omessi.images);
    if (omessi.hatches > 0)
        lasciati << tr("Tratteggi non scritti, assenti in questa versione del formato: %1").arg(omessi.hatches);
    if (omessi.others > 0)
        lasciati << tr("Elementi di tipo non scrivibile tralasciati: %1").arg(omessi.others);
    if (!lasciati.isEmpty())
        avvisa(lasciati.join(QLatin1Char('\n')));
}

bool chiediScelteConDialogo(QWidget* parent, bool tridimensionale, ScelteEsportaDxfDwg& scelte)
{
    DialogExportDxfDwg dialog(parent, tridimensionale);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    scelte.tipo = dialog.getTipo();
    scelte.versione = dialog.getVersione();
    scelte.tipoImg = dialog.getTipoImg();
    scelte.splitFace = dialog.getSplitFace();
    return true;
}
