// Cleaning clouds and the page of a cloud's groups: the cleaning dialog
// opened from the cloud strip, and showing, renaming, merging, deleting and
// moving the groups (the parts) of the cloud the page lists. None of it is
// an undo step; all of it changes the document.
#include "app/mainwindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QMessageBox>
#include <QTableWidget>

#include "Dialog/dialogdeletepointscloud.h"
#include "Dialog/dialognomegruppocloud.h"
#include "Dialog/riduzioneincorso.h"
#include "core/spentodurante.h"
#include "core/utility.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/razedpointcloud.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {

// Only what the thinning turned off is turned on again.
const char* const kSpentoDallaRiduzione = "spentoDallaRiduzioneNuvola";

// Null when the cell holds no check box, so callers test it before use.
QCheckBox* spunta(QTableWidget* table, int row)
{
    return qobject_cast<QCheckBox*>(table->cellWidget(row, 0));
}

// Whether rows names some groups of table and leaves one out; ultimo says
// why not when the table has one group or rows takes them all.
bool lasciaUnGruppo(const QTableWidget* table, const QList<int>& rows, const QString& ultimo)
{
    // Comparing sizes works because righeGruppiSelezionate() lists no row twice. With 3 groups, 3
    // rows are refused here, 1 or 2 pass, and none gets the message below.
    if (table->rowCount() < 2 || rows.size() == table->rowCount()) {
        utility::alertMessage(ultimo);
        return false;
    }
    if (rows.isEmpty()) {
        utility::alertMessage(
            QCoreApplication::translate("MainWindow", "Devi selezionare almeno un gruppo \n"));
        return false;
    }
    return true;
}

} // namespace

void MainWindow::on_toolButton_deletecloudpoints_clicked()
{
    auto* dialog = new DialogDeletePointsCloud(this);
    // Shown without blocking the window, the dialog outlives this slot and frees itself when
    // closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    connect(dialog, &DialogDeletePointsCloud::modelloDaRifare, this, &MainWindow::aggiornaModello3D);
    dialog->show();
}

void MainWindow::riduzioneNuvolaInCorso(bool running)
{
    // The destructor sets ui to null, and a call arriving after that has nothing left to switch.
    if (!ui)
        return;
    // The same mark must go with the call that starts the run and the one that ends it, or what
    // was turned off can't be told from what was off already.
    spentoDurante(ui->page_Cloud, running, kSpentoDallaRiduzione);
    spentoDurante(ui->page_altroCLoud, running, kSpentoDallaRiduzione);
    spentoDurante(ui->page_Clouds, running, kSpentoDallaRiduzione);
    spentoDurante(ui->toolButton, running, kSpentoDallaRiduzione);
    spentoDurante(ui->toolButton_cloud, running, kSpentoDallaRiduzione);
    for (QAction* action : {ui->actionApri, ui->actionNuovo_Disegno, ui->actionNuvola_di_Punti, ui->actionAnnulla,
                            ui->actionRipristina, ui->actionCancella, ui->actionTaglia, ui->actionIncolla})
        spentoDurante(action, running, kSpentoDallaRiduzione);
}

void MainWindow::seguiNuvolaGruppi(CTipoCloudRec* cloud)
{
    // Following the same cloud again would connect its signals twice.
    if (cloud == m_nuvolaGruppi)
        return;
    // The links to the previous cloud go first; otherwise its end would still empty a table that
    // now lists another cloud.
    disconnect(m_nuvolaGruppiVia);
    disconnect(m_nuvolaGruppiFuori);
    m_nuvolaGruppi = cloud;
    if (!cloud)
        return;
    // Filled again once events run: not from inside the cloud's going.
    const auto refill = [this] {
        // With this as context, Qt drops the queued call if the window is destroyed before it
        // runs.
        QMetaObject::invokeMethod(this, [this] { riempiPannello(kCloudPanel); }, Qt::QueuedConnection);
    };
    // The rows go at once and don't wait for the queued refill, so none names a group of a cloud
    // that is gone. A cloud can also end after the form, hence the test on ui.
    m_nuvolaGruppiVia = connect(cloud, &QObject::destroyed, this, [this, refill] {
        if (ui)
            ui->tableWidget_cloud->setRowCount(0);
        refill();
    });
    m_nuvolaGruppiFuori = connect(cloud, &CTipoCloudRec::presenzaCambiata, this, refill);
}

CTipoCloudRec* MainWindow::nuvolaGruppi() const
{
    // A cloud marked deleted() still exists as an object, but the page treats it as no cloud.
    return m_nuvolaGruppi && !m_nuvolaGruppi->deleted() ? m_nuvolaGruppi.data() : nullptr;
}

RAzEDPointcloud* MainWindow::parteDellaRiga(int row) const
{
    CTipoCloudRec* cloud = nuvolaGruppi();
    QTableWidgetItem* item = ui->tableWidget_cloud->item(row, 1);
    if (!cloud || !item)
        return nullptr;
    // The pointer kept in the row is only compared with the cloud's present parts, never followed.
    // A row whose part was deleted or moved to another cloud therefore gives null, which lets the
    // callers' loops go on without rewriting the table.
    void* held = item->data(Qt::UserRole).value<void*>();
    for (RAzEDPointcloud* part : cloud->parti())
        if (part == held)
            return part;
    return nullptr;
}

QList<int> MainWindow::righeGruppiSelezionate() const
{
    QList<int> rows;
    for (const QTableWidgetSelectionRange& range : ui->tableWidget_cloud->selectedRanges())
        for (int row = range.bottomRow(); row >= range.topRow(); --row)
            if (!rows.contains(row))
                rows.append(row);
    // Highest row first, whatever order the ranges come in: rows 1 to 2 and row 4 give 4, 2, 1.
    // The merge relies on this order.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    return rows;
}

void MainWindow::aggiornaGruppi(CTipoCloudRec* cloud, bool changed)
{
    // With no cloud the selection stays as it is, but the page is still filled again.
    if (m_scene && cloud) {
        m_scene->clearSelection();
        cloud->setSelected(true);
    }
    // A cancelled merge or deletion arrives with changed false: the page is refreshed and the
    // document isn't marked.
    if (changed)
        setModificato(true);
    riempiPannello(kCloudPanel);
    on_toolButton_clicked();
}

void MainWindow::on_pushButton_tuttivisibili_cloud_clicked()
{
    QTableWidget* table = ui->tableWidget_cloud;
    for (int row = 0; row < table->rowCount(); ++row)
        if (QCheckBox* box = spunta(table, row))
            box->setChecked(true);
}

void MainWindow::on_pushButton_tuttiinvisibili_cloud_clicked()
{
    QTableWidget* table = ui->tableWidget_cloud;
    for (int row = 0; row < table->rowCount(); ++row)
        if (QCheckBox* box = spunta(table, row))
            box->setChecked(false);
}

void MainWindow::on_pushButton_aggiornalayers_cloud_clicked()
{
    QTableWidget* table = ui->tableWidget_cloud;
    CTipoCloudRec* cloud = nuvolaGruppi();
    for (int row = 0; row < table->rowCount(); ++row) {
        RAzEDPointcloud* part = parteDellaRiga(row);
        if (!part)
            continue;
        if (QCheckBox* box = spunta(table, row))
            part->setVisibilePianta(box->isChecked());
        // The item in column 1 surely exists here, since parteDellaRiga() gives null for a row
        // without it.
        part->setNome(table->item(row, 1)->text());
    }
    if (cloud) {
        // Old and new values aren't compared, so pressing the button marks the document even when
        // no box or name differs.
        cloud->ricalcolaPianta = true;
        cloud->update();
        setModificato(true);
    }
    on_toolButton_clicked();
}

void MainWindow::on_tableWidget_cloud_itemSelectionChanged()
{
    const QString cancella = tr("Cancella gruppi selezionati");
    const QString unisci = tr("Unisci gruppi selezionati");
    // The plain texts come back first, so a count never piles up on the one before. With 3 rows
    // the button reads "Cancella gruppi selezionati (3)"; with none it has no number and all three
    // buttons are off.
    ui->pushButton_cancellagruppi->setText(cancella);
    ui->pushButton_unisci->setText(unisci);
    const int n = righeGruppiSelezionate().size();
    ui->pushButton_cancellagruppi->setEnabled(false);
    ui->pushButton_unisci->setEnabled(false);
    ui->pushButton_nuovanuvola->setEnabled(false);
    const QString count = QStringLiteral(" (") + QString::number(n) + QLatin1Char(')');
    if (n >= 1) {
        ui->pushButton_cancellagruppi->setEnabled(true);
        ui->pushButton_nuovanuvola->setEnabled(true);
        ui->pushButton_cancellagruppi->setText(cancella + count);
    }
    if (n >= 2) {
        ui->pushButton_unisci->setEnabled(true);
        ui->pushButton_unisci->setText(unisci + count);
    }
}

void MainWindow::on_pushButton_unisci_clicked()
{
    QTableWidget* table = ui->tableWidget_cloud;
    const QList<int> rows = righeGruppiSelezionate();
    if (table->rowCount() < 2) {
        utility::alertMessage(tr("Devono esserci almeno due gruppi da unire\n"));
        return;
    }
    if (rows.size() < 2) {
        utility::alertMessage(tr("Devono esserci almeno due gruppi selezionati da unire\n"));
        return;
    }
    CTipoCloudRec* cloud = nuvolaGruppi();
    DialogNomeGruppoCLoud ask(this);
    // The name is asked only if there is a cloud; without one, accepted is false and only the page
    // is refreshed.
    const bool accepted = cloud && ask.exec() == QDialog::Accepted;
    if (accepted) {
        // The merged group joins the cloud after the loop, so the lookups by row meet only the old
        // parts.
        auto* merged = new RAzEDPointcloud(this);
        merged->setNome(ask.nomeGruppo());
        merged->setItemCloud(cloud);
        // A reference to the cloud's own list, so erasing from it changes the cloud itself.
        std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
        for (int row : rows) {
            RAzEDPointcloud* part = parteDellaRiga(row);
            if (!part)
                continue;
            // In front of those already taken: the rows end in their order.
            part->addPointsToGroup(merged);
            // The part leaves the list before it is deleted, so the cloud never holds a pointer to
            // a freed group. For rows 4, 2, 1 the points of 4 go in first, those of 2 ahead of
            // them and those of 1 ahead of both, giving 1, 2, 4.
            parts.erase(std::find(parts.begin(), parts.end(), part));
            delete part;
        }
        cloud->aggiungiParte(merged);
    }
    aggiornaGruppi(cloud, accepted);
}

void MainWindow::on_pushButton_cancellagruppi_clicked()
{
    QTableWidget* table = ui->tableWidget_cloud;
    const QList<int> rows = righeGruppiSelezionate();
    if (!lasciaUnGruppo(table, rows, tr("Non puoi cancellare l'ultimo gruppo \n")))
        return;
    CTipoCloudRec* cloud = nuvolaGruppi();
    QMessageBox box;
    box.setInformativeText(tr("Se prosegui le modifiche effettuate saranno definitive e l'operazione non è "
                              "modificabile.\nVuoi continuare?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // Enter alone cancels, as the deletion has no undo.
    box.setDefaultButton(QMessageBox::Cancel);
    // The question comes before the test on the cloud, so it is asked even when there is none.
    const bool accepted = box.exec() == QMessageBox::Ok && cloud;
    if (accepted) {
        std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
        for (int row : rows) {
            RAzEDPointcloud* part = parteDellaRiga(row);
            if (!part)
                continue;
            parts.erase(std::find(parts.begin(), parts.end(), part));
            delete part;
        }
    }
    // This runs after a cancel too, on unchanged parts; accepted only decides whether the document
    // is marked.
    if (cloud) {
        // The total is taken again from the parts that remain, before the position is updated.
        cloud->setTotalePunti(cloud->numeroPunti64());
        cloud->aggiornaPos();
        // The old section plane must go before a new one is made from the remaining points.
        cloud->destroySectionPlane();
        cloud->createOrUpdatePlaneSection();
        cloud->ricalcolaPianta = true;
        cloud->update();
    }
    aggiornaGruppi(cloud, accepted);
}

void MainWindow::on_pushButton_nuovanuvola_clicked()
{
    QTableWidget* table = ui->tableWidget_cloud;
    const QList<int> rows = righeGruppiSelezionate();
    if (!lasciaUnGruppo(table, rows, tr("Non puoi creare una nuova nuvola con l'ultimo gruppo \n")))
        return;
    CTipoCloudRec* old = nuvolaGruppi();
    if (!old)
        return;
    // Where the old one is, at its heights and turns: the points stay where
    // they were drawn.
    CTipoLucRec* floor = old->getLayerCloud();
    // The old cloud's floor comes first and the current one stands in for it; with neither,
    // nothing is created and the groups stay put. The casts give both branches one type.
    QGraphicsItem* parent = floor ? static_cast<QGraphicsItem*>(floor) : static_cast<QGraphicsItem*>(currentLayer());
    if (!parent)
        return;
    auto* cloud = new CTipoCloudRec(parent);
    cloud->setMyDocument(this);
    cloud->setFlag(QGraphicsItem::ItemIgnoresParentOpacity, true);
    cloud->setQuotaRIferimento(old->quotaRIferimento());
    cloud->setZSez(old->zSez());
    cloud->setDeltaZSez(old->deltaZSez());
    cloud->setRotazioneX(old->rotazioneX());
    cloud->setRotazioneY(old->rotazioneY());
    cloud->setRotazioneZ(old->rotazioneZ());
    std::vector<RAzEDPointcloud*>& parts = *old->pointClouds();
    for (int row : rows) {
        RAzEDPointcloud* part = parteDellaRiga(row);
        if (!part)
            continue;
        // The group is moved, not deleted: it leaves the old list and the new cloud takes the same
        // object. The rows are still looked up in the old cloud, which the page goes on following
        // during the loop, and the check at the top leaves it at least one group.
        parts.erase(std::find(parts.begin(), parts.end(), part));
        cloud->aggiungiParte(part);
    }
    cloud->setSelectableMovable();
    cloud->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    if (m_scene)
        m_scene->clearSelection();
    // Both clouds now hold different points, so each is fitted again and given its new centre
    // before its position is updated.
    for (CTipoCloudRec* c : {cloud, old}) {
        c->adattaAiPunti();
        c->setCenterCloud(c->baricentroCLoud());
        c->aggiornaPos();
    }
    // There is no cancel on this path, so the document is always marked, and the new cloud ends up
    // as the selected one.
    aggiornaGruppi(cloud, true);
}
