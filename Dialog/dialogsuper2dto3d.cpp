#include "Dialog/dialogsuper2dto3d.h"

#include <QComboBox>
#include <QDataStream>
#include <QTableWidgetItem>

#include "Dialog/costruttoresuper2dto3d.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "scene/scene.h"
#include "ui_dialogsuper2dto3d.h"

namespace {

constexpr int kColonnaBase = 1;
constexpr int kColonnaAltezza = 2;
constexpr int kColonnaSezione = 3;

} // namespace

DialogSuper2Dto3D::DialogSuper2Dto3D(QWidget* parent)
    : DialogGeneratore(parent, {SUPER2D3D_SAVE, tr("Super2Dto3D"), Salvataggio::Sempre, true})
    , ui(new Ui::DialogSuper2Dto3D)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogSuper2Dto3D::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogSuper2Dto3D::reject);
    leggiParametriDefault();
}

DialogSuper2Dto3D::~DialogSuper2Dto3D()
{
    delete ui;
}

void DialogSuper2Dto3D::serialize(QDataStream& out)
{
    m_p.serialize(out);
}

bool DialogSuper2Dto3D::deserialize(QDataStream& in)
{
    return m_p.deserialize(in);
}

void DialogSuper2Dto3D::initTable()
{
    const int rows = win ? std::min(int(win->m_listSpessorePenne.size()), int(ParametriSuper2Dto3D::kRighe)) : 0;
    MyFormatter* formatter = win ? win->FormatLunghezza() : nullptr;
    const auto testo = [formatter](double value) {
        return formatter ? formatter->formatReal(value, 1, formatter->numeroDecimali() + 2) : QString::number(value);
    };
    QTableWidget* table = ui->tableWidget;
    table->blockSignals(true);
    table->setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        auto* thickness = new QTableWidgetItem(QStringLiteral("%1").arg(i));
        table->setItem(i, 0, thickness);
        table->setItem(i, kColonnaBase, new QTableWidgetItem(testo(m_p.base[size_t(i)])));
        table->setItem(i, kColonnaAltezza, new QTableWidgetItem(testo(m_p.altezza[size_t(i)])));
        auto* box = new QComboBox(table);
        box->setMaximumHeight(25);
        box->addItem(tr("Rettangolo"));
        box->addItem(tr("Ellisse"));
        box->setCurrentIndex(m_p.sezione[size_t(i)] == ParametriSuper2Dto3D::kEllisse ? 1 : 0);
        table->setCellWidget(i, kColonnaSezione, box);
    }
    table->blockSignals(false);
    ui->radioButton_verticale->setChecked(m_p.verticale);
    ui->radioButton_orizzontale->setChecked(!m_p.verticale);
    ui->checkBox_raggruppa->setChecked(m_p.raggruppa);
}

void DialogSuper2Dto3D::on_tableWidget_currentCellChanged(int, int, int previousRow, int previousColumn)
{
    if (m_riporta || previousRow < 0 || previousRow >= ParametriSuper2Dto3D::kRighe)
        return;
    if (previousColumn == kColonnaBase || previousColumn == kColonnaAltezza) {
        MyFormatter* formatter = win ? win->FormatLunghezza() : nullptr;
        double value = 0;
        m_valido = formatter
                   && formatter->lineEditToReal(ui->tableWidget->item(previousRow, previousColumn),
                                                ParametriSuper2Dto3D::kMinimo, ParametriSuper2Dto3D::kMassimo, value);
        if (m_valido) {
            auto& column = previousColumn == kColonnaBase ? m_p.base : m_p.altezza;
            column[size_t(previousRow)] = value;
        }
    }
    if (m_valido)
        return;
    // Back to the refused value, open for correction.
    m_riporta = true;
    QTableWidget* table = ui->tableWidget;
    table->clearSelection();
    table->setCurrentCell(previousRow, previousColumn);
    if (QTableWidgetItem* item = table->item(previousRow, previousColumn)) {
        item->setSelected(true);
        table->editItem(item);
    }
    m_riporta = false;
}

void DialogSuper2Dto3D::on_radioButton_orizzontale_clicked()
{
    m_p.verticale = false;
}

void DialogSuper2Dto3D::on_radioButton_verticale_clicked()
{
    m_p.verticale = true;
}

void DialogSuper2Dto3D::on_checkBox_raggruppa_clicked(bool on)
{
    m_p.raggruppa = on;
}

void DialogSuper2Dto3D::accept()
{
    if (m_valido) {
        DialogGeneratore::accept();
        return;
    }
    // Closed first, as every generator's OK; then nothing is built or kept.
    QDialog::accept();
    utility::alertMessage(tr("Errore in inserimento dati. Operazione non eseguita"));
}

bool DialogSuper2Dto3D::verificaIngresso()
{
    for (int i = 0; i < ui->tableWidget->rowCount(); ++i)
        if (auto* box = qobject_cast<QComboBox*>(ui->tableWidget->cellWidget(i, kColonnaSezione)))
            m_p.sezione[size_t(i)] = box->currentIndex() == 1 ? ParametriSuper2Dto3D::kEllisse
                                                              : ParametriSuper2Dto3D::kRettangolo;
    Scene* scene = win ? win->scene() : nullptr;
    if (scene && CostruttoreSuper2Dto3D::haPercorsi(scene->selectedItems()))
        return true;
    utility::alertMessage(tr("Elementi selezionati non validi.\nSeleziona almeno una linea, una curva o un poligono"));
    return false;
}

void DialogSuper2Dto3D::costruisci()
{
    CostruttoreSuper2Dto3D costruttore(win, m_p, ui->tableWidget->rowCount());
    costruttore.setManiglie(!m_p.raggruppa);
    costruttore.Crea(win->scene()->selectedItems());
    // The working values the run leaves go into the record.
    m_p = costruttore.parametri();
    for (QGraphicsItem* item : costruttore.elementi())
        aggiungiCreato(item);
}
