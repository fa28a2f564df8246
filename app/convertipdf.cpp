#include "convertipdf.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>

#include <memory>

#include "Dialog/dialogimportpdfoptions.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/avanzamentodialogo.h"
#include "app/importadxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "dwgdxf/costoimportazione.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "elements/dxfgraphicsitem.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/odbase/oderror.h"
#include "platform/installpaths.h"
#include "platform/pdfkit/odpdfimportmodule.h"
#include "platform/pdfkit/pdfimporterex.h"
#include "scene/scene.h"

namespace {
// Whatever happens after the converters are registered, the box is
// detached and closed, the converters go and the window paints again.
struct Riordina
{
    ExProtocolExtension* converters;
    std::unique_ptr<DialogReadWriteDxfDwg>* box;
    MainWindow* win;
    ~Riordina()
    {
        MyServices::attuale().destroyProgressBar();
        if (*box)
            (*box)->close();
        converters->uninitialize();
        if (win->scene())
            win->scene()->update();
    }
};
} // namespace

QString testoRisultatoPdf(int code)
{
    switch (code) {
    case 0:
        return QStringLiteral("Success");
    case 2:
        return QStringLiteral("The import process failed because of an incorrect password.");
    case 3:
        return QStringLiteral("The import process failed because of an incorrect input .pdf file.");
    case 4:
        return QStringLiteral("The import process failed because of an incorrect destination database object.");
    case 5:
        return QStringLiteral("The import process failed because of an encrypted input .pdf file.");
    case 6:
        return QStringLiteral("The import process failed because of an invalid page number of the input .pdf file.");
    case 7:
        return QStringLiteral("The import process failed because of an error during the image file saving (the "
                              "possible reason is an invalid directory for saving).");
    case 8:
        return QStringLiteral("The import process failed because no objects were imported.");
    case 9:
        return QStringLiteral("The import process failed because of an error during the embedded font file saving "
                              "(the possible reason is an invalid directory for saving)");
    default:
        return QStringLiteral("The import process failed.");
    }
}

void impostaProprietaPdf(PdfImportProperties* p, const DialogImportPdfOptions& options, OdDbDatabase* database,
                         const QString& path)
{
    p->putAt(QStringLiteral("Database"), QVariant::fromValue(database));
    p->putAt(QStringLiteral("PdfPath"), path);
    p->putAt(QStringLiteral("PageNumber"), quint32(options.getNumPage()));
    p->putAt(QStringLiteral("ImportVectorGeometry"), options.getVector_Geom());
    p->putAt(QStringLiteral("ImportSolidFills"), options.getSolidFill());
    p->putAt(QStringLiteral("ImportTrueTypeText"), options.getTrueTypeText());
    p->putAt(QStringLiteral("ImportWidgets"), options.getWidget());
    p->putAt(QStringLiteral("ImportRasterImages"), options.getRasterImage());
    p->putAt(QStringLiteral("ImportGradientFills"), options.getShadingObject());
    p->putAt(QStringLiteral("JoinLineAndArcSegments"), options.getJoinSegArc());
    p->putAt(QStringLiteral("ConvertSolidsToHatches"), options.getConvertSolidFillHatches());
    p->putAt(QStringLiteral("ApplyLineweight"), options.getLineWeight());
    p->putAt(QStringLiteral("UseGeometryOptimization"), options.get2D_optimization());
    p->putAt(QStringLiteral("UseRgbColor"), options.getUse_RGB_Color());
    p->putAt(QStringLiteral("UseClipping"), options.getClipping());
    p->putAt(QStringLiteral("UsePageBorderClipping"), options.getClipPageBorder());
    p->putAt(QStringLiteral("UseImageClipping"), options.getClipImage());
    // Narrowed to single precision first, as the kit's values always were.
    p->putAt(QStringLiteral("Scaling"), double(float(options.getScale())) * 2.54);
    p->putAt(QStringLiteral("Rotation"), double(float(options.getRotation()) * 0.017453292f));
}

void ConvertiPdf(MainWindow* win, QString fileName)
{
    QString path = fileName;
    if (path.isEmpty()) {
        const QString filter = QStringLiteral("pdf (*.pdf );;All files (*.*)");
        path = win->fileDaAprire(QCoreApplication::translate("ConvertiPdf", "Apri immagine"), win->imagesPath,
                                 filter);
    }
    if (path.isEmpty())
        return;
    win->m_counter = 0;
    const QString table = InstallPaths::programDir() + QStringLiteral("/adinit.dat");
    qCDebug(lcTraccia) << table;
    MyServices::attuale().setDisableOutput(true);
    if (MyServices::attuale().findFile(OdString(table)).isEmpty())
        qCDebug(lcTraccia) << "adinit.dat non trovato: nessuna conversione di code page in questa sessione";
    else
        qCDebug(lcTraccia) << "adinit.dat .... ok";
    MyServices::attuale().setMtMode(false);

    ExProtocolExtension converters;
    std::unique_ptr<DialogReadWriteDxfDwg> box;
    converters.initialize();
    Riordina riordina{&converters, &box, win};
    if (QFileInfo(path).suffix().toUpper() != QLatin1String("PDF"))
        return;
    try {
        OdDbDatabasePtr db = MyServices::attuale().createDatabase(true, OdDb::kEnglish);
        if (!db)
            return;
        const OdPdfImportModule* module = OdPdfImportModule::load(OdString("TD_PdfImport"));
        std::unique_ptr<PdfImporterEx> importer = module ? module->create() : nullptr;
        if (!importer)
            return;
        DialogImportPdfOptions options(win);
        if (options.exec() != QDialog::Accepted)
            return;
        box = std::make_unique<DialogReadWriteDxfDwg>(win);
        box->setNameFile(path);
        MyServices::attuale().createProgressBar(box.get());
        impostaProprietaPdf(importer->properties(), options, db.get(), path);
        // The page's walk stops where its segments could not fit at all;
        // the conversion asks past the memory free.
        const qint64 memoria = MemoriaMacchina::attuale().massima;
        importer->setSegmentiMassimi(CostoImportazione::segmentiIn(memoria));
        // The box answers while the page is read: closing it stops the import.
        bool chiuso = false;
        QObject ascolto;
        QObject::connect(box.get(), &QDialog::rejected, &ascolto, [&chiuso] { chiuso = true; });
        importer->setAnnulla([&chiuso] {
            QCoreApplication::processEvents();
            return chiuso;
        });
        const int code = importer->import();
        if (code != OdPdfImport::success) {
            MyServices::attuale().destroyProgressBar();
            box->close();
            if (code == OdPdfImport::cancelled)
                return;
            if (code == OdPdfImport::too_slow)
                utility::alertMessage(QCoreApplication::translate("ConvertiPdf",
                                                                  "La pagina %1 richiede più di %2 secondi per "
                                                                  "essere letta: non è stata importata")
                                          .arg(options.getNumPage())
                                          .arg(importer->secondiMassimi()));
            else if (code == OdPdfImport::too_many_objects)
                utility::alertMessage(QCoreApplication::translate(
                                          "ConvertiPdf",
                                          "La pagina %1 farebbe più di %2 segmenti, più di quanti ne stiano "
                                          "nella memoria di questo computer (%3): non è stata importata")
                                          .arg(options.getNumPage())
                                          .arg(importer->segmentiMassimi())
                                          .arg(CostoImportazione::quantita(memoria)));
            else
                utility::alertMessage(
                    QCoreApplication::translate("ConvertiPdf", "PdfImportResult: %1").arg(testoRisultatoPdf(code)));
            return;
        }
        box->progressBar()->setRange(0, 100);
        AvanzamentoDialogo progress(box.get());
        DbDumper dumper(win->scene(), win->currentLayer(), &progress, path, 1.0,
                        OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject())->getName(), true, true,
                        true);
        // Curves traced as finely as the page shows them.
        dumper.setTolleranzaCurve(
            PdfImporterEx::tolleranzaCurve(importer->properties()->getAt(QStringLiteral("Scaling")).toDouble()));
        dumper.dump(db.get(), 0);
        win->m_counter = dumper.convertiti();
        win->aggiornaMenuMateriali();
        if (importer->moduliTralasciati() > 0)
            utility::alertMessage(QCoreApplication::translate("ConvertiPdf",
                                                              "La pagina %1 annida dei moduli più di %2 livelli; "
                                                              "moduli non importati, con quanto contengono: %3")
                                      .arg(options.getNumPage())
                                      .arg(PdfImporterEx::moduliAnnidatiMassimi())
                                      .arg(importer->moduliTralasciati()));
        // Not an undo step: closing must still ask to save it.
        if (DXFGraphicsItem* drawing = dumper.disegno()) {
            win->setModificato(true);
            box->close();
            mostraDisegnoImportato(win, drawing);
        }
    } catch (const OdError& error) {
        utility::alertMessage(QCoreApplication::translate("ConvertiPdf", "PdfImportResult: %1")
                                  .arg(testoRisultatoPdf(OdPdfImport::fail)));
        qCDebug(lcTraccia) << error.description();
    } catch (...) {
        utility::alertMessage(QCoreApplication::translate("ConvertiPdf", "PdfImportResult: %1")
                                  .arg(testoRisultatoPdf(OdPdfImport::fail)));
    }
}
