// The point-cloud page of the element panel: the cloud's rotations, its
// reference level, its parts and the window's section settings.
#include "elements/ctipocloudrec.h"

#include <QCoreApplication>
#include <QTableWidget>

#include "app/mainwindow.h"
#include "app/panels/campipannello.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/tabellacheckboxcloud.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

// Fills the cloud page from one cloud, with separate states for several and for none. A cloud is
// the one shown when it is alone in the selection or, with no cloud selected, when it is the one
// live cloud on the current floor. Its parts become the rows of a table that is emptied first on
// each run. The section settings at the end are written in all three cases: the offset and the
// switches come from the floor, the thickness and the colours from the window.
void PannelliElementi::riempiCloud(Documento* documento)
{
    auto* win = dynamic_cast<MainWindow*>(documento);
    if (!win || !win->ui || !win->scene())
        return;
    Ui::MainWindow* ui = win->ui;
    CTipoLucRec* floor = win->currentLayer();

    int selected = 0;
    CTipoCloudRec* cloud = nullptr;
    for (QGraphicsItem* item : win->scene()->selectedItems()) {
        if (auto* c = qgraphicsitem_cast<CTipoCloudRec*>(item)) {
            ++selected;
            cloud = c;
        }
    }
    if (selected == 0 && floor) {
        int onFloor = 0;
        CTipoCloudRec* only = nullptr;
        for (QGraphicsItem* child : floor->childItems()) {
            auto* c = qgraphicsitem_cast<CTipoCloudRec*>(child);
            // A deleted cloud can still be a child of the floor, so it is left out of the count:
            // one live cloud beside a deleted one is still shown. Two live ones leave selected at
            // 0, and the page falls to its default state.
            if (c && !c->deleted()) {
                ++onFloor;
                only = c;
            }
        }
        if (onFloor == 1) {
            cloud = only;
            selected = 1;
        }
    }

    QTableWidget* table = ui->tableWidget_cloud;
    for (int row = 0; row < table->rowCount(); ++row)
        delete table->cellWidget(row, 0);
    table->clearContents();
    table->setRowCount(0);
    // With several selected, cloud still points at the last one met, so the count decides and null
    // is passed.
    win->seguiNuvolaGruppi(selected == 1 ? cloud : nullptr);

    // A named local, so it lasts to the end of the method and still covers the section sliders and
    // boxes set after the branches.
    const CampiPannello::Blocco blocked(
        {ui->dial_cloud_rotX, ui->dial_cloud_rotY, ui->dial_cloud_rotZ, ui->horizontalSlider_quotasezione,
         ui->horizontalSlider_spessoresezione, ui->checkBox_abilitasezione, ui->checkBox_abilitasezione3D});
    if (selected == 1) {
        ui->tiposelezione_cloud->setText(win->stSingola);
        ui->groupBox_rotXYZ->setEnabled(true);
        ui->frame_quotariferimento->setEnabled(true);
        // A rotation of 0 stands at 270 on the dial and one of 90 at 180. The dials take whole
        // degrees; the text fields keep the fraction.
        ui->dial_cloud_rotX->setValue(int(270 - cloud->rotazioneX()));
        ui->dial_cloud_rotY->setValue(int(270 - cloud->rotazioneY()));
        ui->dial_cloud_rotZ->setValue(int(270 - cloud->rotazioneZ()));
        ui->lineEdit_cloud_rotX->setText(win->FormatAngle()->formatReal(cloud->rotazioneX()));
        ui->lineEdit_cloud_rotY->setText(win->FormatAngle()->formatReal(cloud->rotazioneY()));
        ui->lineEdit_cloud_rotZ->setText(win->FormatAngle()->formatReal(cloud->rotazioneZ()));
        ui->lineEdit_quotariferimento->setText(
            win->FormatCoordinate()->formatReal(cloud->quotaRIferimento()));
        // The figure labelled zMin is the y of the bounding volume's minimum corner: what the
        // label calls z is y in that volume.
        ui->label_numerodipunti->setText(
            QStringLiteral("%L1 zMin: %2")
                .arg(cloud->totalePunti)
                .arg(win->FormatLunghezza()->formatReal(cloud->boundingVolume().getMinimum().y)));
        ui->groupBox_creaoggetto->setEnabled(true);
        table->setColumnWidth(0, 30);
        table->setColumnWidth(1, 150);
        const auto& parts = cloud->parti();
        table->setRowCount(int(parts.size()));
        for (int row = 0; row < int(parts.size()); ++row) {
            RAzEDPointcloud* part = parts[std::size_t(row)];
            table->setItem(row, 0, new QTableWidgetItem());
            auto* box = new TabellaCheckBoxCLOUD(table, row, nullptr, table);
            {
                // Setting the box from code would emit its toggle signal just as a click does, so
                // the state goes in with signals held back.
                const QSignalBlocker quiet(box);
                box->setChecked(part->visibilePianta());
            }
            table->setCellWidget(row, 0, box);
            auto* name = new QTableWidgetItem(part->nome());
            // The row holds a bare pointer and owns nothing: it is good only while the part lives,
            // and it has to be read back as void* before it is cast to the part's type.
            name->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(part)));
            table->setItem(row, 1, name);
            auto* count = new QTableWidgetItem(QLocale().toString(qulonglong(part->size())));
            // Table items are editable by default: the count is closed to typing, while the name
            // in column 1 stays open.
            count->setFlags(count->flags() & ~Qt::ItemIsEditable);
            table->setItem(row, 2, count);
        }
    } else if (selected > 1) {
        ui->tiposelezione_cloud->setText(QCoreApplication::translate("CTipiElementi", "Multipla"));
        ui->groupBox_rotXYZ->setEnabled(true);
        ui->frame_quotariferimento->setEnabled(false);
        ui->label_numerodipunti->clear();
        ui->lineEdit_quotariferimento->clear();
        ui->groupBox_creaoggetto->setEnabled(true);
    } else {
        ui->tiposelezione_cloud->setText(QCoreApplication::translate("CTipiElementi", "Default"));
        ui->groupBox_rotXYZ->setEnabled(false);
        ui->frame_quotariferimento->setEnabled(false);
        ui->groupBox_creaoggetto->setEnabled(false);
        ui->label_numerodipunti->clear();
        ui->lineEdit_quotariferimento->clear();
    }

    const qreal offset = floor ? floor->quotaSezioneCLoud() : 0;
    ui->horizontalSlider_quotasezione->setValue(int(offset));
    ui->horizontalSlider_spessoresezione->setValue(int(win->gPOE.spessoreSezione));
    ui->lineEdit_quotasezione->setText(win->FormatLunghezza()->formatReal(offset));
    ui->lineEdit_spessoresezione->setText(win->FormatLunghezza()->formatReal(win->gPOE.spessoreSezione));
    ui->pushButton_coloresezione->setColor(win->gPOE.colorePianoSezione);
    ui->pushButton_coloresezione_pianta->setColor(win->gPOE.coloreSezionePianta);
    ui->checkBox_abilitasezione->setChecked(floor && floor->vediSezioneCloud());
    ui->checkBox_abilitasezione3D->setChecked(floor && floor->vediSezioneCLoud3D());
    // The label shows an absolute level: a floor at 300 with an offset of 120 gives 420. The
    // parentheses matter, since + binds tighter than ?: and without them the offset would count
    // only when there is no floor.
    ui->label_quotasezione->setText(
        win->FormatLunghezza()->formatReal((floor ? floor->getQuotaLuc() : 0) + offset));
}
