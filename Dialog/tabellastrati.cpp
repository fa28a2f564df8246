#include "Dialog/tabellastrati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

#include "Dialog/dialogsceltacolori.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "styles/combomaterialedelegate.h"
#include "styles/ctipofill.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "styles/fillbutton.h"
#include "styles/materialicombobox.h"

namespace {

// Column 0 holds the stratum its row stands for.
constexpr int kSorgente = Qt::UserRole;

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
        return TabellaStrati::kVoceSuperficie;
    if (computazione == kVolume)
        return TabellaStrati::kVoceVolume;
    return TabellaStrati::kVoceNessuno;
}

int computazioneDi(int voce)
{
    if (voce == TabellaStrati::kVoceSuperficie)
        return kSuperficieTotale;
    if (voce == TabellaStrati::kVoceVolume)
        return kVolume;
    return kNiente;
}

} // namespace

TabellaStrati::TabellaStrati(QTableWidget* table, Documento* win, QWidget* window, const Modo& modo)
    : m_table(table)
    , m_win(win)
    , m_window(window)
    , m_modo(modo)
{
}

TabellaStrati::~TabellaStrati() = default;

quint64 TabellaStrati::campioniScalati()
{
    return g_campioniScalati;
}

void TabellaStrati::impostaLarghezze()
{
    m_table->setColumnWidth(kNome, 150);
    m_table->setColumnWidth(kSpessore, 80);
    m_table->setColumnWidth(kCategoria, 120);
    m_table->setColumnWidth(kStrutturale, 80);
}

void TabellaStrati::aggiornaModelloMateriali()
{
    if (!m_modelloMateriali) {
        m_modelloMateriali = new MaterialiComboBox(m_table);
        m_modelloMateriali->hide();
        m_modelloMateriali->setItemDelegate(new comboMaterialeDelegate(m_modelloMateriali));
        m_modelloMateriali->addItem(tr("nessuno"));
    }
    if (!m_win)
        return;
    // Only the materials added since (an import adds some) are scaled.
    for (int i = m_modelloMateriali->count(); i < m_win->materiale.size(); ++i) {
        const CTipoMateriale* material = m_win->materiale.at(i);
        m_modelloMateriali->addItem(material ? material->nomeMateriale : QString());
        if (material)
            m_modelloMateriali->setItemData(i, campione(*material, m_modo.campione), Qt::DecorationRole);
    }
}

TabellaStrati::Riga TabellaStrati::rigaDi(const CtipoStrato& stratum) const
{
    Riga r;
    r.nome = stratum.nomeStrato;
    r.materiale = stratum.materialeStrato && m_win ? m_win->materiale.indexOf(stratum.materialeStrato) : 0;
    r.conColore = true;
    r.colore = stratum.coloreStrato;
    r.fill = stratum.fillStrato;
    r.spessore = m_win ? m_win->FormatLunghezza()->formatReal(stratum.spessoreStrato) : QString();
    r.codice = stratum.codiceStrato;
    r.computazione = voceDi(stratum.computazione);
    r.conNessuno = true;
    r.categoria = stratum.categoria;
    r.insieme = stratum.insieme;
    r.strutturale = stratum.strutturale;
    return r;
}

TabellaStrati::Riga TabellaStrati::rigaDi(int row) const
{
    QTableWidget* table = m_table;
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
    r.sorgente = sorgente(row);
    return r;
}

CtipoStrato* TabellaStrati::sorgente(int row) const
{
    const QTableWidgetItem* name = m_table->item(row, kNome);
    return name ? static_cast<CtipoStrato*>(name->data(kSorgente).value<void*>()) : nullptr;
}

void TabellaStrati::setSorgente(int row, CtipoStrato* stratum)
{
    if (QTableWidgetItem* name = m_table->item(row, kNome))
        name->setData(kSorgente, QVariant::fromValue<void*>(stratum));
}

void TabellaStrati::aggiungiRiga(const Riga& values)
{
    QTableWidget* table = m_table;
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
    auto* fill = new FillButton(m_window);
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
    if (m_win) {
        for (const QString& entry : qAsConst(m_win->listaCategorie))
            category->addItem(entry);
        for (const QString& entry : qAsConst(m_win->listaInsieme))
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

bool TabellaStrati::spessoreRiga(int row, double& thickness, bool tell) const
{
    thickness = 0;
    QTableWidgetItem* item = m_table->item(row, kSpessore);
    if (!item || item->text().trimmed().isEmpty() || !m_win)
        return true;
    MyFormatter* format = m_win->FormatLunghezza();
    // No negative build-ups; and no more than the owner takes.
    if (tell)
        return format->lineEditToReal(item, 0, m_modo.spessoreMassimo, thickness);
    return format->stringToReal(item->text(), thickness) && std::isfinite(thickness) && thickness >= 0
           && thickness <= m_modo.spessoreMassimo;
}

void TabellaStrati::applicaRiga(int row, CtipoStrato& stratum, double thickness) const
{
    const Riga values = rigaDi(row);
    stratum.nomeStrato = values.nome;
    stratum.codiceStrato = values.codice;
    stratum.coloreStrato = values.conColore ? values.colore : QColor(Qt::black);
    stratum.materialeStrato =
        m_win && values.materiale > 0 ? m_win->materiale.value(values.materiale) : nullptr;
    stratum.fillStrato = values.fill;
    stratum.indiceFill = values.fill && m_win ? values.fill->indexFill(m_win) : 0;
    stratum.spessoreStrato = thickness;
    stratum.computazione = computazioneDi(values.computazione);
    stratum.categoria = short(std::max(0, values.categoria));
    stratum.insieme = short(std::max(0, values.insieme));
    stratum.strutturale = values.strutturale;
}

void TabellaStrati::aggiornaStrato(int row, CtipoStrato& stratum) const
{
    if (!m_win)
        return;
    const Riga values = rigaDi(row);
    stratum.nomeStrato = values.nome;
    if (values.materiale >= 0)
        stratum.materialeStrato = m_win->materiale.value(values.materiale, nullptr);
    stratum.coloreStrato = values.colore;
    stratum.fillStrato = values.fill;
    // A text that does not read leaves the thickness as it was.
    double value = 0;
    if (values.spessore.trimmed().isEmpty())
        stratum.spessoreStrato = 0;
    else if (m_win->FormatLunghezza()->stringToReal(values.spessore, value) && value >= 0)
        stratum.spessoreStrato = value;
    stratum.codiceStrato = values.codice;
    stratum.computazione = computazioneDi(values.computazione);
    // A box with no current entry (an empty list) keeps the stratum's own.
    if (values.categoria >= 0)
        stratum.categoria = short(values.categoria);
    if (values.insieme >= 0)
        stratum.insieme = short(values.insieme);
    stratum.strutturale = values.strutturale;
}

TabellaStrati::Esito TabellaStrati::cellaLasciata(int row, int column)
{
    m_spessoreLetto = 0;
    if (column != kSpessore || !m_table->item(row, column))
        return Esito::Altra;
    m_inputOK = spessoreRiga(row, m_spessoreLetto, true);
    if (m_inputOK)
        return Esito::Valida;
    if (m_errorRow < 0)
        segnaErrore(row, kSpessore);
    riapriCellaErrata();
    return Esito::Rifiutata;
}

bool TabellaStrati::cellaPremuta(QTableWidgetItem* item)
{
    if (!m_inputOK && m_errorRow >= 0 && m_errorColumn >= 0) {
        riapriCellaErrata();
        return false;
    }
    if (!item || item->column() != kColore)
        return false;
    DialogSceltaColori dialog(item->background().color(), m_window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    item->setBackground(QBrush(dialog.choosedColor(), Qt::SolidPattern));
    return true;
}

void TabellaStrati::segnaErrore(int row, int column)
{
    m_errorRow = row;
    m_errorColumn = column;
}

void TabellaStrati::rifiuta(int row, int column)
{
    m_inputOK = false;
    segnaErrore(row, column);
    riapriCellaErrata();
}

void TabellaStrati::dimenticaErrore()
{
    m_inputOK = true;
    m_errorRow = -1;
    m_errorColumn = -1;
}

void TabellaStrati::righeTolte()
{
    if (m_errorRow >= m_table->rowCount()) {
        m_errorRow = -1;
        m_errorColumn = -1;
    }
}

void TabellaStrati::riapriCellaErrata()
{
    if (!m_modo.riapreSelezionando) {
        utility::riapriCella(m_table, m_errorRow, m_errorColumn);
        return;
    }
    QTableWidgetItem* item = m_table->item(m_errorRow, m_errorColumn);
    if (!item)
        return;
    const QSignalBlocker block(m_table);
    m_table->setCurrentItem(item);
    item->setSelected(true);
    m_table->editItem(item);
}
