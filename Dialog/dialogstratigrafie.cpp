#include "Dialog/dialogstratigrafie.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "Dialog/dialogsceltacolori.h"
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

enum Colonna {
    kNome,
    kMateriale,
    kColore,
    kRetino,
    kSpessore,
    kCodice,
    kComputazione,
    kCategoria,
    kInsieme,
    kStrutturale,
};

constexpr int kPuntatore = Qt::UserRole;
const QSize kCampione(24, 24);
quint64 g_campioniScalati = 0;

template <typename T>
T* cella(QTableWidget* table, int row, int column)
{
    return qobject_cast<T*>(table->cellWidget(row, column));
}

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
    table->setColumnWidth(kNome, 150);
    table->setColumnWidth(kSpessore, 80);
    table->setColumnWidth(kCategoria, 120);
    table->setColumnWidth(kStrutturale, 80);
    mostra(&stratiCorrenti);
}

DialogStratigrafie::~DialogStratigrafie()
{
    delete ui;
}

quint64 DialogStratigrafie::campioniScalati()
{
    return g_campioniScalati;
}

void DialogStratigrafie::mostra(const QVector<CtipoStrato*>* strata)
{
    ui->widget_stratigrafia->strati = strata;
    ui->widget_stratigrafia->update();
}

const QVector<QBrush>& DialogStratigrafie::campioni()
{
    if (m_campioniFatti || !win)
        return m_campioni;
    m_campioniFatti = true;
    m_campioni.fill(QBrush(), win->materiale.size());
    for (int i = 1; i < win->materiale.size(); ++i) {
        const CTipoMateriale* material = win->materiale.at(i);
        if (!material)
            continue;
        const CtipoTexture* texture = material->textureDiffuse;
        if (texture && material->textureAttiva && texture->hBitDiffuse && !texture->hBitDiffuse->isNull()) {
            ++g_campioniScalati;
            m_campioni[i] = QBrush(QPixmap::fromImage(
                texture->hBitDiffuse->scaled(kCampione, Qt::KeepAspectRatio, Qt::FastTransformation)));
        } else {
            m_campioni[i] = QBrush(material->coloreMatRGB);
        }
    }
    return m_campioni;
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
    QTableWidget* table = ui->tableWidgetStrati;
    const QSignalBlocker block(table);
    const int row = table->rowCount();
    table->insertRow(row);

    auto* name = new QTableWidgetItem(s->nomeStrato);
    name->setData(kPuntatore, QVariant::fromValue(static_cast<void*>(s)));
    table->setItem(row, kNome, name);

    auto* material = new MaterialiComboBox(table);
    material->addItem(tr("nessuno"));
    const QVector<QBrush>& swatches = campioni();
    for (int i = 1; i < win->materiale.size(); ++i) {
        const CTipoMateriale* entry = win->materiale.at(i);
        material->addItem(entry ? entry->nomeMateriale : QString());
        material->setItemData(i, swatches.value(i), Qt::DecorationRole);
    }
    material->setCurrentIndex(MaterialiComboBox::materialeIndex(s->materialeStrato, win));
    table->setCellWidget(row, kMateriale, material);

    auto* colour = new QTableWidgetItem(QString());
    colour->setBackground(QBrush(s->coloreStrato, Qt::SolidPattern));
    colour->setFlags(colour->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, kColore, colour);

    auto* fill = new FillButton(parentWidget());
    fill->setApreSelettore(true);
    fill->mfill = s->fillStrato;
    table->setCellWidget(row, kRetino, fill);

    table->setItem(row, kSpessore,
                   new QTableWidgetItem(win->FormatLunghezza()->formatReal(s->spessoreStrato)));
    table->setItem(row, kCodice, new QTableWidgetItem(s->codiceStrato));

    auto* computation = new QComboBox(table);
    computation->addItems({tr("Superficie"), tr("Volume"), tr("Nessuno")});
    computation->setCurrentIndex(s->computazione == kVolume             ? 1
                                 : s->computazione == kSuperficieTotale ? 0
                                                                        : 2);
    table->setCellWidget(row, kComputazione, computation);

    auto* category = new QComboBox(table);
    for (const QString& entry : qAsConst(win->listaCategorie))
        category->addItem(entry);
    category->setCurrentIndex(s->categoria < category->count() ? s->categoria : -1);
    table->setCellWidget(row, kCategoria, category);

    auto* set = new QComboBox(table);
    for (const QString& entry : qAsConst(win->listaInsieme))
        set->addItem(entry);
    set->setCurrentIndex(s->insieme < set->count() ? s->insieme : -1);
    table->setCellWidget(row, kInsieme, set);

    auto* structural = new QCheckBox(table);
    structural->setChecked(s->strutturale);
    table->setCellWidget(row, kStrutturale, structural);

    stratiCorrenti.append(s);
    ui->widget_stratigrafia->update();
}

CtipoStrato* DialogStratigrafie::stratoDellaRiga(int row) const
{
    const QTableWidgetItem* name = ui->tableWidgetStrati->item(row, kNome);
    return name ? static_cast<CtipoStrato*>(name->data(kPuntatore).value<void*>()) : nullptr;
}

void DialogStratigrafie::scriviRiga(int row, CtipoStrato* s)
{
    QTableWidget* table = ui->tableWidgetStrati;
    if (const QTableWidgetItem* name = table->item(row, kNome))
        s->nomeStrato = name->text();
    if (auto* material = cella<MaterialiComboBox>(table, row, kMateriale)) {
        const int i = material->currentIndex();
        s->materialeStrato = i >= 0 ? win->materiale.value(i, nullptr) : s->materialeStrato;
    }
    if (const QTableWidgetItem* colour = table->item(row, kColore))
        s->coloreStrato = colour->background().color();
    if (auto* fill = cella<FillButton>(table, row, kRetino))
        s->fillStrato = fill->mfill;
    if (const QTableWidgetItem* thickness = table->item(row, kSpessore)) {
        double value = 0;
        const QString text = thickness->text();
        // A build-up has no negative layers; a text that does not read
        // leaves the thickness as it was.
        if (text.trimmed().isEmpty())
            s->spessoreStrato = 0;
        else if (win->FormatLunghezza()->stringToReal(text, value) && value >= 0)
            s->spessoreStrato = value;
    }
    if (const QTableWidgetItem* code = table->item(row, kCodice))
        s->codiceStrato = code->text();
    if (auto* computation = cella<QComboBox>(table, row, kComputazione)) {
        const int i = computation->currentIndex();
        s->computazione = i == 0 ? kSuperficieTotale : i == 1 ? kVolume : kNiente;
    }
    // A box with no current entry (an empty list) keeps the stratum's own.
    if (auto* category = cella<QComboBox>(table, row, kCategoria); category && category->currentIndex() >= 0)
        s->categoria = short(category->currentIndex());
    if (auto* set = cella<QComboBox>(table, row, kInsieme); set && set->currentIndex() >= 0)
        s->insieme = short(set->currentIndex());
    if (auto* structural = cella<QCheckBox>(table, row, kStrutturale))
        s->strutturale = structural->isChecked();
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
        scriviRiga(row, s);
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
    QTableWidget* table = ui->tableWidgetStrati;
    QTableWidgetItem* item = table->item(merrorRow, merrorColumn);
    if (!item)
        return;
    const QSignalBlocker block(table);
    table->setCurrentItem(item);
    item->setSelected(true);
    table->editItem(item);
}

void DialogStratigrafie::myCurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousColumn != kSpessore || !win)
        return;
    QTableWidgetItem* item = ui->tableWidgetStrati->item(previousRow, kSpessore);
    if (!item)
        return;
    double value = 0;
    minputOK = win->FormatLunghezza()->lineEditToReal(item, 0, 1e99, value);
    if (minputOK) {
        if (CtipoStrato* s = stratoDellaRiga(previousRow))
            s->spessoreStrato = value;
        ui->widget_stratigrafia->update();
        return;
    }
    if (merrorRow == -1) {
        merrorRow = previousRow;
        merrorColumn = kSpessore;
    }
    riapriCellaErrata();
}

void DialogStratigrafie::myItemPressed(QTableWidgetItem* item)
{
    if (!minputOK && merrorRow >= 0 && merrorColumn >= 0) {
        riapriCellaErrata();
    } else if (item && item->column() == kColore) {
        DialogSceltaColori colours(item->background().color(), parentWidget());
        if (colours.exec() == QDialog::Accepted)
            item->setBackground(QBrush(colours.choosedColor(), Qt::SolidPattern));
    }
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
    merrorRow = merrorColumn = -1;
    minputOK = true;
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
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
            wall->creaPolSolai();
        item->update();
    }
    win->daAggiornare3D = true;
    win->finestra()->setModificato(true);
    return true;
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
        switch (item->type() - QGraphicsItem::UserType) {
        case TYPE_WALL:
            if (static_cast<CTipoMurRec*>(item)->getStratigrafia() == s)
                out.append(item);
            break;
        case TYPE_POLYGON:
            if (static_cast<CTipoSolSpezRec*>(item)->stratigrafia() == s)
                out.append(item);
            break;
        default: break;
        }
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
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
            wall->setStratigrafia(nullptr);
            wall->eliminaPolSolai();
        } else {
            static_cast<CTipoSolSpezRec*>(item)->setStratigrafia(nullptr);
        }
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
