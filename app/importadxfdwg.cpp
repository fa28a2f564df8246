#include "importadxfdwg.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QStandardPaths>
#include <QStringListModel>
#include <QToolButton>
#include <QStackedWidget>
#include <QListView>

#include <memory>

#include "core/cartelleimpostazioni.h"
#include "app/avanzamentodialogo.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "Dialog/dialogdxfdwgoptions.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "elements/dxfgraphicsitem.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {
QString testoTipo(OdDb::SaveType type)
{
    switch (type) {
    case OdDb::kDwg:
        return QStringLiteral("DWG");
    case OdDb::kDxf:
        return QStringLiteral("DXF");
    case OdDb::kDxb:
        return QStringLiteral("DXB");
    }
    return QStringLiteral("???");
}

// The box leaves the kit's services on every path, so that no later
// progress report reaches a box that is gone.
struct Scollega
{
    ~Scollega() { MyServices::attuale().destroyProgressBar(); }
};

} // namespace

void mostraDisegnoImportato(MainWindow* win, DXFGraphicsItem* drawing)
{
    Scene* scene = win->scene();
    scene->clearSelection();
    drawing->setSelectableMovable();
    // Selected, the drawing rises above its floor with all it holds: the
    // view is repainted whole once rather than element by element.
    scene->update();
    win->selezionaTutto = true;
    drawing->selectItem();
    win->selezionaTutto = false;
    win->on_actionZoom_su_selezione_triggered();
    // The scene's news of the drawing reach the view now, so that the
    // button's repaint just below paints the drawing once, at its zoom.
    QCoreApplication::sendPostedEvents(scene, QEvent::MetaCall);
    win->ui->toolButton_Freccia->animateClick(100);
    win->ui->toolButton_dxf->setChecked(true);
    win->riempiPannello(kDWGDXFPanel);
    win->ui->stackedWidget->setCurrentIndex(kDWGDXFPanel);
}

bool formatoNonLetto(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toUpper();
    return suffix == QLatin1String("DWG") || suffix == QLatin1String("DWF");
}

QString messaggioSoloDxf(const QString& path)
{
    return QCoreApplication::translate("ImportaDxfDwg",
                                       "\"%1\" non è stato letto: questa versione legge solo file DXF; "
                                       "salvalo come DXF e importa quello")
        .arg(QFileInfo(path).fileName());
}

void ImportaDxfDwg(MainWindow* win, QString fileName)
{
    QString name = fileName;
    if (name.isEmpty()) {
        QString start = win->listdefaultPath(pathDxfDwgOpen);
        if (start.isEmpty())
            start = CartelleImpostazioni::cartellaDocumenti();
        std::unique_ptr<QFileDialog> dialog(MainWindow::dialogoApertura(
            win, QCoreApplication::translate("ImportaDxfDwg", "Apri documento DXF-DWG-DWF"), start,
            QCoreApplication::translate("ImportaDxfDwg", "File CAD (*.dxf *.dwg *.dwf);;Tutti i file (*)")));
        if (dialog->exec() == QDialog::Accepted)
            name = dialog->selectedFiles().value(0);
    }
    if (name.isEmpty())
        return;
    // No reader of ours knows these: one message, nothing else.
    if (formatoNonLetto(name)) {
        utility::alertMessage(messaggioSoloDxf(name));
        return;
    }
    win->setDefaultPath(pathDxfDwgOpen, QFileInfo(name).absolutePath());
    win->m_counter = 0;
    MyServices::attuale().setDisableOutput(true);

    ExProtocolExtension converters;
    converters.initialize();
    OdDbDatabasePtr db;
    try {
        DialogReadWriteDxfDwg box(win);
        Scollega detach;
        box.setNameFile(name);
        MyServices::attuale().createProgressBar(&box);
        db = MyServices::attuale().readFile(OdString(name), true, false, Oda::kShareDenyNo, OdString());
        MyServices::attuale().destroyProgressBar();
        if (db) {
            DialogDxfDwgOptions options(win);
            options.setPath(name);
            options.setType(testoTipo(db->originalFileType()));
            options.setVersion(toQString(OdDb::DwgVersionToStr(db->originalFileVersion())));
            options.setLibraryInfo(QCoreApplication::translate("ImportaDxfDwg", "Kit di disegno di VeltoCad"));
            QStringList layers;
            if (auto* table = OdDbSymbolTable::cast(db->getLayerTableId().safeOpenObject())) {
                for (const OdDbObjectId& id : table->records()) {
                    auto* layer = OdDbLayerTableRecord::cast(id.openObject());
                    if (layer && !layer->isErased())
                        layers.append(toQString(layer->getName()));
                }
            }
            auto* model = new QStringListModel(layers, &options);
            options.listLayer()->setModel(model);
            options.setTotLayer(layers.size());
            if (auto* layouts = OdDbDictionary::cast(db->getLayoutDictionaryId().safeOpenObject())) {
                options.allocateListLayout(layouts->numEntries());
                for (const auto& entry : layouts->entries()) {
                    auto* layout = OdDbLayout::cast(entry.second.safeOpenObject());
                    if (!layout)
                        continue;
                    qCDebug(lcTraccia) << toQString(entry.first);
                    options.insertPaperSpace(layout->getTabOrder(), toQString(entry.first), layout);
                }
            }
            options.setPaperSpaceIndex(0);
            OdDbLayout* layout = nullptr;
            if (options.exec() == QDialog::Accepted)
                layout = options.getCurrentLayout();
            auto* block = layout ? OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().safeOpenObject())
                                 : nullptr;
            if (block) {
                box.progressBar()->setRange(0, 100);
                box.open();
                box.show();
                const double factor = DialogDxfDwgOptions::fattoreCentimetri(
                    options.getIndexUM(), win->FormatLunghezza()->fattoreConversione());
                AvanzamentoDialogo progress(&box);
                DbDumper dumper(win->scene(), win->currentLayer(), &progress, name, factor,
                                block->getName(), options.getDentroFoglio(), options.getImmagini(),
                                options.getRiempimenti());
                dumper.dump(db.get(), 0);
                win->m_counter = dumper.convertiti();
                box.close();
                win->aggiornaMenuMateriali();
                if (DXFGraphicsItem* drawing = dumper.disegno())
                    mostraDisegnoImportato(win, drawing);
                // What no converter of ours makes yet is not lost unseen.
                const QString left = converters.nonImportati();
                if (!left.isEmpty())
                    utility::alertMessage(left);
            }
        }
    } catch (const OdError& error) {
        utility::alertMessage(QCoreApplication::translate("ImportaDxfDwg", "Dxf/Dwg Error:%1").arg(error.description()));
    } catch (...) {
        utility::alertMessage(QCoreApplication::translate("ImportaDxfDwg", "Unknown Error"));
    }
    converters.uninitialize();
}
