#include "Dialog/dialogstratigrafie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "Dialog/tabellastrati.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"
#include "ui_dialogstratigrafie.h"

namespace {

// Stratigraphy layers have no bound a drawing sets.
constexpr double kSpessoreMassimo = 1e99;

} // namespace

DialogStratigrafie::DialogStratigrafie(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogStratigrafie)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    ui->pushButton_aggiorna->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    QTableWidget* table = ui->tableWidgetStrati;
    table->horizontalHeader()->setVisible(true);
    table->verticalHeader()->setVisible(true);
    table->verticalHeader()->setSectionsMovable(true);
    table->verticalHeader()->setDragEnabled(true);
    table->verticalHeader()->setDragDropMode(QAbstractItemView::InternalMove);
    connect(table, &QTableWidget::currentCellChanged, this, &DialogStratigrafie::myCurrentCellChanged);
    connect(table, &QTableWidget::itemPressed, this, &DialogStratigrafie::myItemPressed);
    // A row dragged by its header is a new order of the build-up.
    connect(table->verticalHeader(), &QHeaderView::sectionMoved, this,
            [this] { on_pushButton_aggiorna_clicked(); });
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    TabellaStrati::Modo modo;
    modo.campione = QSize(24, 24);
    modo.spessoreMassimo = kSpessoreMassimo;
    modo.riapreSelezionando = true;
    m_righe = std::make_unique<TabellaStrati>(table, win, parent, modo);
    m_righe->impostaLarghezze();
    mostra(&stratiCorrenti);
}

DialogStratigrafie::~DialogStratigrafie()
{
    delete ui;
}

quint64 DialogStratigrafie::campioniScalati()
{
    return TabellaStrati::campioniScalati();
}

void DialogStratigrafie::mostra(const QVector<CtipoStrato*>* strata)
{
    ui->widget_stratigrafia->strati = strata;
    ui->widget_stratigrafia->update();
}

void DialogStratigrafie::initTable()
{
    if (!win)
        return;
    ui->tableWidgetStrati->clearContents();
    ui->tableWidgetStrati->setRowCount(0);
    stratiCorrenti.clear();
    mostra(&stratiCorrenti);

    ui->comboBox_strati->clear();
    for (const CtipoStrato* stratum : qAsConst(win->strato)) {
        ui->comboBox_strati->addItem(stratum ? stratum->nomeStrato : QString());
        if (stratum)
            ui->comboBox_strati->setItemData(ui->comboBox_strati->count() - 1, stratum->coloreStrato,
                                             Qt::DecorationRole);
    }
    if (ui->comboBox_strati->count() > 0)
        ui->comboBox_strati->setCurrentIndex(0);
    ui->pushButton_aggiungistrato->setEnabled(ui->comboBox_strati->count() > 0);

    {
        const QSignalBlocker block(ui->comboBoxStratigrafia);
        ui->comboBoxStratigrafia->clear();
        for (const CTipoStratigrafia* entry : qAsConst(win->stratigrafia))
            ui->comboBoxStratigrafia->addItem(entry ? entry->nomeStratigrafia : QString());
    }
    if (ui->comboBoxStratigrafia->count() > 0) {
        ui->comboBoxStratigrafia->setCurrentIndex(0);
        on_comboBoxStratigrafia_activated(0);
    }
}

void DialogStratigrafie::on_comboBoxStratigrafia_activated(int index)
{
    CTipoStratigrafia* shown = win ? win->stratigrafia.value(index, nullptr) : nullptr;
    ui->tableWidgetStrati->clearContents();
    ui->tableWidgetStrati->setRowCount(0);
    stratiCorrenti.clear();
    if (!shown) {
        mostra(&stratiCorrenti);
        return;
    }
    ui->lineEdit_nome->setText(shown->nomeStratigrafia);
    for (CtipoStrato* stratum : qAsConst(shown->listaStrati)) {
        if (stratum)
            aggiungi_riga_strato(stratum);
    }
    on_pushButton_aggiorna_clicked();
}

void DialogStratigrafie::aggiungi_riga_strato(CtipoStrato* s)
{
    if (!s || !win)
        return;
    TabellaStrati::Riga values = m_righe->rigaDi(*s);
    // A material the window does not hold shows as none.
    values.materiale = MaterialiComboBox::materialeIndex(s->materialeStrato, win);
    values.sorgente = s;
    m_righe->aggiungiRiga(values);
    stratiCorrenti.append(s);
    ui->widget_stratigrafia->update();
}

CtipoStrato* DialogStratigrafie::stratoDellaRiga(int row) const
{
    return m_righe->sorgente(row);
}

void DialogStratigrafie::on_pushButton_aggiorna_clicked()
{
    if (!win)
        return;
    // Each row writes into its own stratum, and the working list takes the
    // order the rows show, so a moved row keeps its layer.
    QTableWidget* table = ui->tableWidgetStrati;
    QVector<CtipoStrato*> ordered;
    for (int i = 0; i < table->rowCount(); ++i) {
        const int row = table->verticalHeader()->logicalIndex(i);
        CtipoStrato* s = stratoDellaRiga(row);
        if (!s)
            continue;
        m_righe->aggiornaStrato(row, *s);
        ordered.append(s);
    }
    stratiCorrenti = ordered;
    mostra(&stratiCorrenti);
}

void DialogStratigrafie::on_pushButton_aggiungistrato_clicked()
{
    if (!win)
        return;
    CtipoStrato* source = win->strato.value(ui->comboBox_strati->currentIndex(), nullptr);
    if (!source)
        return;
    aggiungi_riga_strato(new CtipoStrato(source, win));
}

void DialogStratigrafie::riapriCellaErrata()
{
    m_righe->riapriCellaErrata();
}

void DialogStratigrafie::myCurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (!win)
        return;
    if (m_righe->cellaLasciata(previousRow, previousColumn) != TabellaStrati::Esito::Valida)
        return;
    if (CtipoStrato* s = stratoDellaRiga(previousRow))
        s->spessoreStrato = m_righe->spessoreLetto();
    ui->widget_stratigrafia->update();
}

void DialogStratigrafie::myItemPressed(QTableWidgetItem* item)
{
    m_righe->cellaPremuta(item);
    on_pushButton_aggiorna_clicked();
}

void DialogStratigrafie::on_pushButton_cancellastrati_clicked()
{
    QTableWidget* table = ui->tableWidgetStrati;
    QList<int> rows;
    for (const QTableWidgetSelectionRange& range : table->selectedRanges()) {
        for (int r = range.bottomRow(); r >= range.topRow(); --r) {
            if (!rows.contains(r))
                rows.append(r);
        }
    }
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int r : qAsConst(rows)) {
        stratiCorrenti.removeOne(stratoDellaRiga(r));
        table->removeRow(r);
    }
    // The thickness cell remembered may have gone with its row.
    m_righe->dimenticaErrore();
    mostra(&stratiCorrenti);
}

bool DialogStratigrafie::nomeValido(const QString& name, int except)
{
    if (name.isEmpty()) {
        utility::alertMessage(tr("Inserisci il nome della stratigrafia"));
        return false;
    }
    for (int i = 0; i < ui->comboBoxStratigrafia->count(); ++i) {
        if (i != except && ui->comboBoxStratigrafia->itemText(i) == name) {
            utility::alertMessage(name + tr(" esiste già. Operazione annullata."));
            return false;
        }
    }
    if (ui->tableWidgetStrati->rowCount() == 0) {
        utility::alertMessage(tr("Non ci sono strati"));
        return false;
    }
    return true;
}

void DialogStratigrafie::on_pushButtonAggiungi_clicked()
{
    if (!win)
        return;
    const QString name = ui->lineEdit_nome->text();
    on_pushButton_aggiorna_clicked();
    if (!nomeValido(name, -1))
        return;
    auto* added = new CTipoStratigrafia(win);
    added->nomeStratigrafia = name;
    for (CtipoStrato* s : qAsConst(stratiCorrenti))
        added->listaStrati.append(new CtipoStrato(s, win));
    win->stratigrafia.append(added);
    const QSignalBlocker block(ui->comboBoxStratigrafia);
    ui->comboBoxStratigrafia->addItem(name);
}

void DialogStratigrafie::on_pushButton_Modifica_clicked()
{
    modifica();
}

bool DialogStratigrafie::modifica()
{
    const int k = ui->comboBoxStratigrafia->currentIndex();
    CTipoStratigrafia* chosen = win ? win->stratigrafia.value(k, nullptr) : nullptr;
    if (!chosen)
        return false;
    const QString name = ui->lineEdit_nome->text();
    on_pushButton_aggiorna_clicked();
    if (!nomeValido(name, k))
        return false;
    chosen->nomeStratigrafia = name;
    // The strata it held stay alive: the working list may still hold them.
    chosen->listaStrati.clear();
    for (CtipoStrato* s : qAsConst(stratiCorrenti))
        chosen->listaStrati.append(new CtipoStrato(s, win));
    ui->comboBoxStratigrafia->setItemText(k, name);
    mostra(&chosen->listaStrati);
    // The walls and slabs built on it show the new build-up.
    for (QGraphicsItem* item : elementiCon(chosen)) {
        if (const Uso* uso = usi().riga(item->type() - QGraphicsItem::UserType); uso && uso->cambiata)
            uso->cambiata(item);
        item->update();
    }
    win->daAggiornare3D = true;
    win->finestra()->setModificato(true);
    return true;
}

const RegistroTipi<DialogStratigrafie::Uso>& DialogStratigrafie::usi()
{
    static const RegistroTipi<Uso> registro(
        {
            {TYPE_WALL,
             {[](QGraphicsItem* item) -> const CTipoStratigrafia* {
                  return static_cast<CTipoMurRec*>(item)->getStratigrafia();
              },
              [](QGraphicsItem* item) { static_cast<CTipoMurRec*>(item)->creaPolSolai(); },
              [](QGraphicsItem* item) {
                  auto* wall = static_cast<CTipoMurRec*>(item);
                  wall->setStratigrafia(nullptr);
                  wall->eliminaPolSolai();
              }}},
            {TYPE_POLYGON,
             {[](QGraphicsItem* item) -> const CTipoStratigrafia* {
                  return static_cast<CTipoSolSpezRec*>(item)->stratigrafia();
              },
              nullptr,
              [](QGraphicsItem* item) { static_cast<CTipoSolSpezRec*>(item)->setStratigrafia(nullptr); }}},
        },
        {TYPE_PIANI, TYPE_OGGETTI, TYPE_IMMAGINI, TYPE_SEGMENTI, TYPE_LABEL, TYPE_HANDLE, TYPE_CIRCLE,
         TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT, TYPE_TEXT, TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_RECT, TYPE_STAIRS, TYPE_MESH, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR,
         TYPE_LIGHT, TYPE_OPENING, TYPE_PUNTO, TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO,
         TYPE_CLOUD});
    return registro;
}

QList<QGraphicsItem*> DialogStratigrafie::elementiCon(const CTipoStratigrafia* s) const
{
    QList<QGraphicsItem*> out;
    if (!win || !s)
        return out;
    // Every element lies under a floor: one walk down the floors, with no
    // sorting of the whole scene by stacking order.
    QVector<QGraphicsItem*> pending;
    for (CTipoLucRec* floor : qAsConst(win->mainHdl))
        pending.append(floor);
    if (win->overlayLayer)
        pending.append(win->overlayLayer);
    while (!pending.isEmpty()) {
        QGraphicsItem* item = pending.takeLast();
        if (!item)
            continue;
        if (const Uso* uso = usi().riga(item->type() - QGraphicsItem::UserType); uso && uso->di(item) == s)
            out.append(item);
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children)
            pending.append(child);
    }
    return out;
}

int DialogStratigrafie::rimuoviStratigrafia(CTipoStratigrafia* s, bool soloConta)
{
    const QList<QGraphicsItem*> users = elementiCon(s);
    if (soloConta || users.isEmpty())
        return users.size();
    for (QGraphicsItem* item : users) {
        usi().riga(item->type() - QGraphicsItem::UserType)->tolta(item);
        item->update();
    }
    win->daAggiornare3D = true;
    win->finestra()->setModificato(true);
    return users.size();
}

void DialogStratigrafie::on_pushButton_Cancella_clicked()
{
    const int k = ui->comboBoxStratigrafia->currentIndex();
    CTipoStratigrafia* chosen = win ? win->stratigrafia.value(k, nullptr) : nullptr;
    if (!chosen)
        return;
    if (rimuoviStratigrafia(chosen, true) > 0) {
        QMessageBox box(this);
        box.setWindowTitle(QCoreApplication::applicationName());
        box.setIcon(QMessageBox::Question);
        box.setText(tr("Stratigrafie"));
        box.setInformativeText(
            tr("Ci sono elementi che usano questa stratigrafia. Questa operazione toglie la "
               "stratigrafia da tutti gli elementi che la contengono. Vuoi continuare?"));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Ok)
            return;
        rimuoviStratigrafia(chosen, false);
    }
    // The default elements drop it too: nothing may draw with an entry the
    // list no longer holds.
    if (win->m_defaultWall && win->m_defaultWall->getStratigrafia() == chosen)
        win->m_defaultWall->setStratigrafia(nullptr);
    if (win->m_defaultPolygon && win->m_defaultPolygon->stratigrafia() == chosen)
        win->m_defaultPolygon->setStratigrafia(nullptr);
    {
        const QSignalBlocker block(ui->comboBoxStratigrafia);
        ui->comboBoxStratigrafia->removeItem(k);
    }
    win->stratigrafia.removeAt(k);
    if (const CTipoStratigrafia* next = win->stratigrafia.value(k, nullptr))
        ui->lineEdit_nome->setText(next->nomeStratigrafia);
    win->finestra()->setModificato(true);
}

void DialogStratigrafie::on_pushButton_zoompiu_clicked()
{
    ui->widget_stratigrafia->zoom =
        WidgetStratigrafia::zoomLimitato(ui->widget_stratigrafia->zoom * 1.4142135623730951);
    ui->widget_stratigrafia->update();
}

void DialogStratigrafie::on_pushButton_zoommeno_clicked()
{
    ui->widget_stratigrafia->zoom =
        WidgetStratigrafia::zoomLimitato(ui->widget_stratigrafia->zoom * 0.7071067811865476);
    ui->widget_stratigrafia->update();
}

bool DialogStratigrafie::leggiStratigrafieDefault()
{
    if (!win)
        return false;
    if (!win->leggiStratigrafieDefault()) {
        utility::alertMessage(tr("Stratigrafie default non trovate"));
        return false;
    }
    initTable();
    return true;
}

bool DialogStratigrafie::salvaStratigrafieDefault()
{
    return win && win->salvaStratigrafieDefault();
}

void DialogStratigrafie::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults: leggiStratigrafieDefault(); break;
    case QDialogButtonBox::Save:
        modifica();
        utility::alertMessage(salvaStratigrafieDefault() ? tr("Stratigrafie default archiviate con successo!")
                                                         : tr("Errore archiviazione stratigrafie!"));
        break;
    case QDialogButtonBox::Ok:
        // A refused store keeps the dialog open, so the rows are not lost;
        // with nothing chosen there is nothing to store.
        if (ui->comboBoxStratigrafia->currentIndex() < 0 || modifica())
            accept();
        break;
    default: break;
    }
}
