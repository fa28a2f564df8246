#include "Dialog/dialogstrati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

#include "Dialog/dialogsceltacolori.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "styles/combomaterialedelegate.h"
#include "styles/ctipofill.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"
#include "ui_dialogstrati.h"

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
    kStrutturale
};

// Column 0 holds the library stratum its row stands for.
constexpr int kSorgente = Qt::UserRole;

// Entries of the computation box.
constexpr int kVoceSuperficie = 0;
constexpr int kVoceVolume = 1;
constexpr int kVoceNessuno = 2;

quint64 g_campioniScalati = 0;

QBrush campione(const CTipoMateriale& material, const QSize& size)
{
    const CtipoTexture* texture = material.textureDiffuse;
    if (texture && material.textureAttiva && texture->hBitDiffuse && !texture->hBitDiffuse->isNull()) {
        ++g_campioniScalati;
        return QBrush(QPixmap::fromImage(
            texture->hBitDiffuse->scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation)));
    }
    return QBrush(material.coloreMatRGB);
}

int voceDi(int computazione)
{
    if (computazione == kSuperficieTotale)
        return kVoceSuperficie;
    if (computazione == kVolume)
        return kVoceVolume;
    return kVoceNessuno;
}

int computazioneDi(int voce)
{
    if (voce == kVoceSuperficie)
        return kSuperficieTotale;
    if (voce == kVoceVolume)
        return kVolume;
    return kNiente;
}

QString cartellaDocumenti()
{
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

} // namespace

DialogStrati::DialogStrati(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogStrati)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    QTableWidget* table = ui->tableWidgetStrati;
    table->setColumnWidth(kNome, 150);
    table->setColumnWidth(kSpessore, 80);
    table->setColumnWidth(kCategoria, 120);
    table->setColumnWidth(kStrutturale, 80);
    connect(table, &QTableWidget::currentCellChanged, this, &DialogStrati::myCurrentCellChanged);
    connect(table, &QTableWidget::itemPressed, this, &DialogStrati::myItemPressed);
}

DialogStrati::~DialogStrati()
{
    delete ui;
}

quint64 DialogStrati::campioniScalati()
{
    return g_campioniScalati;
}

void DialogStrati::aggiornaModelloMateriali()
{
    if (!m_modelloMateriali) {
        m_modelloMateriali = new MaterialiComboBox(this);
        m_modelloMateriali->hide();
        m_modelloMateriali->setItemDelegate(new comboMaterialeDelegate(m_modelloMateriali));
        m_modelloMateriali->addItem(tr("nessuno"));
    }
    if (!win)
        return;
    // Only the materials added since (an import adds some) are scaled.
    const QSize size(120, 24);
    for (int i = m_modelloMateriali->count(); i < win->materiale.size(); ++i) {
        const CTipoMateriale* material = win->materiale.at(i);
        m_modelloMateriali->addItem(material ? material->nomeMateriale : QString());
        if (material)
            m_modelloMateriali->setItemData(i, campione(*material, size), Qt::DecorationRole);
    }
}

DialogStrati::Riga DialogStrati::rigaDi(const CtipoStrato& stratum)
{
    Riga r;
    r.nome = stratum.nomeStrato;
    r.materiale = stratum.materialeStrato && win ? win->materiale.indexOf(stratum.materialeStrato) : 0;
    r.conColore = true;
    r.colore = stratum.coloreStrato;
    r.fill = stratum.fillStrato;
    r.spessore = win ? win->FormatLunghezza()->formatReal(stratum.spessoreStrato) : QString();
    r.codice = stratum.codiceStrato;
    r.computazione = voceDi(stratum.computazione);
    r.conNessuno = true;
    r.categoria = stratum.categoria;
    r.insieme = stratum.insieme;
    r.strutturale = stratum.strutturale;
    return r;
}

DialogStrati::Riga DialogStrati::rigaDi(int row) const
{
    QTableWidget* table = ui->tableWidgetStrati;
    const auto text = [table, row](int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    };
    const auto combo = [table, row](int column) {
        const auto* box = qobject_cast<QComboBox*>(table->cellWidget(row, column));
        return box ? box->currentIndex() : -1;
    };
    Riga r;
    r.nome = text(kNome);
    r.materiale = combo(kMateriale);
    if (const QTableWidgetItem* colour = table->item(row, kColore)) {
        r.conColore = colour->background().style() != Qt::NoBrush;
        r.colore = colour->background().color();
    }
    if (const auto* button = qobject_cast<FillButton*>(table->cellWidget(row, kRetino)))
        r.fill = button->mfill;
    r.spessore = text(kSpessore);
    r.codice = text(kCodice);
    r.computazione = combo(kComputazione);
    const auto* computation = qobject_cast<QComboBox*>(table->cellWidget(row, kComputazione));
    r.conNessuno = computation && computation->count() > kVoceNessuno;
    r.categoria = combo(kCategoria);
    r.insieme = combo(kInsieme);
    const auto* check = qobject_cast<QCheckBox*>(table->cellWidget(row, kStrutturale));
    r.strutturale = check && check->isChecked();
    if (const QTableWidgetItem* name = table->item(row, kNome))
        r.sorgente = static_cast<CtipoStrato*>(name->data(kSorgente).value<void*>());
    return r;
}

void DialogStrati::aggiungiRiga(const Riga& values)
{
    QTableWidget* table = ui->tableWidgetStrati;
    const QSignalBlocker blocker(table);
    const int row = table->rowCount();
    table->insertRow(row);

    auto* name = new QTableWidgetItem(values.nome);
    name->setData(kSorgente, QVariant::fromValue<void*>(values.sorgente));
    table->setItem(row, kNome, name);

    aggiornaModelloMateriali();
    auto* material = new MaterialiComboBox;
    m_modelloMateriali->copy(material);
    material->setCurrentIndex(values.materiale);
    table->setCellWidget(row, kMateriale, material);

    auto* colour = new QTableWidgetItem(QString());
    colour->setFlags(colour->flags() & ~Qt::ItemIsEditable);
    if (values.conColore)
        colour->setBackground(QBrush(values.colore, Qt::SolidPattern));
    table->setItem(row, kColore, colour);

    // Made for the window: the picker it opens belongs to it.
    auto* fill = new FillButton(parentWidget());
    fill->setApreSelettore(true);
    fill->mfill = values.fill;
    table->setCellWidget(row, kRetino, fill);

    table->setItem(row, kSpessore, new QTableWidgetItem(values.spessore));
    table->setItem(row, kCodice, new QTableWidgetItem(values.codice));

    auto* computation = new QComboBox;
    computation->addItem(tr("Superficie"));
    computation->addItem(tr("Volume"));
    if (values.conNessuno)
        computation->addItem(tr("Nessuno"));
    computation->setCurrentIndex(values.computazione < computation->count() ? values.computazione : -1);
    table->setCellWidget(row, kComputazione, computation);

    auto* category = new QComboBox;
    auto* set = new QComboBox;
    if (win) {
        for (const QString& entry : qAsConst(win->listaCategorie))
            category->addItem(entry);
        for (const QString& entry : qAsConst(win->listaInsieme))
            set->addItem(entry);
    }
    category->setCurrentIndex(values.categoria < category->count() ? values.categoria : -1);
    set->setCurrentIndex(values.insieme < set->count() ? values.insieme : -1);
    table->setCellWidget(row, kCategoria, category);
    table->setCellWidget(row, kInsieme, set);

    auto* structural = new QCheckBox;
    structural->setChecked(values.strutturale);
    table->setCellWidget(row, kStrutturale, structural);
}

void DialogStrati::initTable()
{
    QTableWidget* table = ui->tableWidgetStrati;
    {
        const QSignalBlocker blocker(table);
        table->setRowCount(0);
    }
    minputOK = true;
    merrorRow = -1;
    merrorColumn = -1;
    if (!win)
        return;
    for (CtipoStrato* stratum : qAsConst(win->strato)) {
        if (!stratum)
            continue;
        Riga values = rigaDi(*stratum);
        values.sorgente = stratum;
        aggiungiRiga(values);
    }
}

bool DialogStrati::spessoreRiga(int row, double& thickness, bool tell) const
{
    thickness = 0;
    QTableWidgetItem* item = ui->tableWidgetStrati->item(row, kSpessore);
    if (!item || item->text().trimmed().isEmpty() || !win)
        return true;
    MyFormatter* format = win->FormatLunghezza();
    // No negative build-ups; and no more than a drawing reads back.
    if (tell)
        return format->lineEditToReal(item, 0, StreamIO::kMisuraMassima, thickness);
    return format->stringToReal(item->text(), thickness) && std::isfinite(thickness) && thickness >= 0
           && thickness <= StreamIO::kMisuraMassima;
}

void DialogStrati::applicaRiga(int row, CtipoStrato& stratum, double thickness) const
{
    const Riga values = rigaDi(row);
    stratum.nomeStrato = values.nome;
    stratum.codiceStrato = values.codice;
    stratum.coloreStrato = values.conColore ? values.colore : QColor(Qt::black);
    stratum.materialeStrato = win && values.materiale > 0 ? win->materiale.value(values.materiale) : nullptr;
    stratum.fillStrato = values.fill;
    stratum.indiceFill = values.fill && win ? values.fill->indexFill(win) : 0;
    stratum.spessoreStrato = thickness;
    stratum.computazione = computazioneDi(values.computazione);
    stratum.categoria = short(std::max(0, values.categoria));
    stratum.insieme = short(std::max(0, values.insieme));
    stratum.strutturale = values.strutturale;
}

void DialogStrati::riapriCellaErrata()
{
    utility::riapriCella(ui->tableWidgetStrati, merrorRow, merrorColumn);
}

bool DialogStrati::accettaTabella()
{
    if (!win)
        return false;
    QTableWidget* table = ui->tableWidgetStrati;
    // Every row first: a refusal leaves the library as it was.
    QVector<double> thicknesses;
    for (int r = 0; r < table->rowCount(); ++r) {
        double thickness = 0;
        if (!spessoreRiga(r, thickness, true)) {
            minputOK = false;
            merrorRow = r;
            merrorColumn = kSpessore;
            riapriCellaErrata();
            return false;
        }
        thicknesses.append(thickness);
    }
    minputOK = true;
    // Strata whose rows went are only dropped: nothing here knows who
    // else holds them.
    QVector<CtipoStrato*> library;
    for (int r = 0; r < table->rowCount(); ++r) {
        CtipoStrato* stratum = rigaDi(r).sorgente;
        if (!stratum)
            stratum = new CtipoStrato(win);
        applicaRiga(r, *stratum, thicknesses.at(r));
        library.append(stratum);
        // A second application changes the same strata.
        table->item(r, kNome)->setData(kSorgente, QVariant::fromValue<void*>(stratum));
    }
    win->strato = library;
    return true;
}

void DialogStrati::myCurrentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (previousColumn != kSpessore || !ui->tableWidgetStrati->item(previousRow, previousColumn))
        return;
    double thickness = 0;
    minputOK = spessoreRiga(previousRow, thickness, true);
    if (minputOK)
        return;
    if (merrorRow < 0) {
        merrorRow = previousRow;
        merrorColumn = kSpessore;
    }
    riapriCellaErrata();
}

void DialogStrati::myItemPressed(QTableWidgetItem* item)
{
    if (!minputOK && merrorRow >= 0) {
        riapriCellaErrata();
        return;
    }
    if (!item || item->column() != kColore)
        return;
    DialogSceltaColori dialog(item->background().color(), parentWidget());
    if (dialog.exec() == QDialog::Accepted)
        item->setBackground(QBrush(dialog.choosedColor(), Qt::SolidPattern));
}

QList<int> DialogStrati::righeSelezionate() const
{
    QList<int> rows;
    const QList<QTableWidgetSelectionRange> ranges = ui->tableWidgetStrati->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
            if (!rows.contains(r))
                rows.append(r);
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DialogStrati::on_pushButtonAggiungi_clicked()
{
    QTableWidget* table = ui->tableWidgetStrati;
    const auto copia = [this](int row) {
        Riga values = rigaDi(row);
        // A copy offers the two kinds a new row may take.
        if (values.computazione == kVoceNessuno)
            values.computazione = -1;
        values.conNessuno = false;
        values.sorgente = nullptr;
        aggiungiRiga(values);
    };
    QList<int> rows = righeSelezionate();
    if (!rows.isEmpty()) {
        for (int i = rows.size() - 1; i >= 0; --i)
            copia(rows.at(i));
    } else if (table->rowCount() > 0) {
        copia(table->rowCount() - 1);
    } else {
        Riga values;
        values.nome = tr("Testo");
        values.computazione = kVoceSuperficie;
        aggiungiRiga(values);
    }
    table->scrollToBottom();
}

void DialogStrati::on_pushButtonCancella_clicked()
{
    const QList<int> rows = righeSelezionate();
    if (rows.isEmpty())
        return;
    QTableWidget* table = ui->tableWidgetStrati;
    const QSignalBlocker blocker(table);
    for (int i = rows.size() - 1; i >= 0; --i)
        table->removeRow(rows.at(i));
    // The cell that was refused may have gone with its row.
    if (merrorRow >= table->rowCount()) {
        merrorRow = -1;
        merrorColumn = -1;
    }
}

void DialogStrati::on_pushButton_esporta_clicked()
{
    QTableWidget* table = ui->tableWidgetStrati;
    if (table->rowCount() < 2 || !win)
        return;
    QList<int> rows;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int r = range.bottomRow(); r >= range.topRow(); --r)
            rows.append(r);
    }
    if (rows.isEmpty()) {
        utility::alertMessage(tr("Non ci sono materiali selezionati!"));
        return;
    }
    QString path = QFileDialog::getSaveFileName(parentWidget(), tr("Esporta formato strati"),
                                                cartellaDocumenti(), QStringLiteral("*.stra"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".stra");

    // Only rows whose values apply are written, and the count says so.
    QVector<CtipoStrato*> records;
    QVector<CtipoStrato*> temporary;
    for (int r : qAsConst(rows)) {
        double thickness = 0;
        if (!spessoreRiga(r, thickness, false))
            continue;
        CtipoStrato* stratum = rigaDi(r).sorgente;
        if (!stratum) {
            stratum = new CtipoStrato(win);
            temporary.append(stratum);
        }
        applicaRiga(r, *stratum, thickness);
        records.append(stratum);
    }
    QString error;
    const bool written = CartelleImpostazioni::scrivi(
        path,
        [&records](QDataStream& out) {
            out << qint32(records.size());
            for (CtipoStrato* stratum : qAsConst(records))
                stratum->serialize(out);
        },
        &error);
    qDeleteAll(temporary);
    if (!written)
        utility::alertMessage(tr("Impossibile esportare gli strati: %1").arg(error));
}

bool DialogStrati::leggiFileStra(Documento& window, QIODevice& file, QVector<CtipoStrato*>& read)
{
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    read = window.leggiListaStrati(in);
    return in.status() == QDataStream::Ok;
}

void DialogStrati::on_pushButton_importa_clicked()
{
    if (!win)
        return;
    const QString path = QFileDialog::getOpenFileName(nullptr, tr("Apri File"), cartellaDocumenti(),
                                                      tr("Importa strati (*.stra)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QVector<CtipoStrato*> read;
    if (!leggiFileStra(*win, file, read)) {
        utility::alertMessage(
            tr("Il file %1 è danneggiato: nessuno strato importato.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    // Rows only: applying the table makes the strata.
    for (CtipoStrato* stratum : qAsConst(read))
        aggiungiRiga(rigaDi(*stratum));
    qDeleteAll(read);
    ui->tableWidgetStrati->scrollToBottom();
}

void DialogStrati::leggiStratiDefault()
{
    if (win && win->leggiStratiDefault()) {
        initTable();
        return;
    }
    utility::alertMessage(tr("Strati default non trovati"));
}

bool DialogStrati::salvaStratiDefault()
{
    QString error;
    if (win && win->salvaStratiDefault(&error))
        return true;
    qDebug() << "strata not saved:" << error;
    return false;
}

void DialogStrati::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        if (accettaTabella())
            accept();
        break;
    case QDialogButtonBox::Save:
        if (!accettaTabella())
            break;
        if (salvaStratiDefault())
            utility::alertMessage(tr("Strati default archiviati con successo!"));
        else
            utility::alertMessage(tr("Errore archiviazione strati!"));
        accept();
        break;
    case QDialogButtonBox::Cancel: reject(); break;
    case QDialogButtonBox::RestoreDefaults: leggiStratiDefault(); break;
    default: break;
    }
}
