// The photoreal page of the materials table: one page per kind, filled from
// the row's parameter set and written into it by its "Conferma".
#include "Dialog/dialogparametrimateriali.h"
#include "ui_dialogparametrimateriali.h"

#include <QColorDialog>
#include <QComboBox>
#include <QTableWidget>
#include <cmath>
#include <memory>

#include "core/myformatter.h"
#include "document/documento.h"
#include "styles/cmatglasslosp.h"
#include "styles/cmatliminousosp.h"
#include "styles/cmatmetalosp.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/colorbutton.h"

namespace {

constexpr int kColonnaTipo = 8;

// Index of refraction and extinction of each metal, red, green and blue.
struct Metallo
{
    QVector3D eta;
    QVector3D k;
};

const Metallo kMetalli[] = {
    {{0.051f, 0.043f, 0.041f}, {5.3f, 3.6f, 2.3f}}, // ARGENTO
    {{1.5f, 0.98f, 0.6f}, {7.6f, 6.6f, 5.4f}},      // ALLUMINIO
    {{0.07f, 0.37f, 1.5f}, {3.7f, 2.3f, 1.7f}},     // ORO
    {{3.2f, 3.1f, 2.3f}, {3.3f, 3.3f, 3.1f}},       // CROMO
    {{0.1f, 0.8f, 1.1f}, {3.5f, 2.5f, 2.4f}},       // RAME
};

// Real glass lies between 1 and 3; a new set starts as window glass.
constexpr double kVetroEtaMin = 1;
constexpr double kVetroEtaMax = 3;
constexpr float kVetroEtaNuovo = 1.5f;

bool frazione(float v)
{
    return v >= 0 && v <= 1;
}

// The button's colour of a linear triple; invalid outside 0 to 1.
QColor coloreDi(const QVector3D& v)
{
    if (!frazione(v.x()) || !frazione(v.y()) || !frazione(v.z()))
        return QColor();
    return QColor::fromRgbF(v.x(), v.y(), v.z());
}

QColor coloreEmesso(const QVector3D& v)
{
    const QVector3D levels = v * 255;
    // Checked before they become whole numbers: a file may hold any float.
    const auto level = [](float c) { return c >= 0 && c < 256; };
    if (!level(levels.x()) || !level(levels.y()) || !level(levels.z()))
        return QColor();
    return QColor(int(levels.x()), int(levels.y()), int(levels.z()));
}

// A share in hundredths for a slider; a file's value out of range shows
// at the nearer end, one that is no number at the start.
int centesimi(float share)
{
    const float c = share * 100;
    return std::isnan(c) ? 0 : int(qBound(0.0f, c, 100.0f));
}

// A colour button's choice written into v; an invalid one changes nothing.
void prendiColore(const ColorButton* button, QVector3D& v)
{
    const QColor c = button->color();
    if (c.isValid())
        v = QVector3D(float(c.redF()), float(c.greenF()), float(c.blueF()));
}

void scegliColore(ColorButton* button, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(Qt::white, parent);
    if (chosen.isValid())
        button->setColor(chosen);
}

} // namespace

CTipoMaterialeOspRay* DialogParametriMateriali::nuovoSet(int kind) const
{
    CTipoMaterialeOspRay* set =
        CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(kind), win ? win->oggetto() : nullptr);
    if (auto* glass = qobject_cast<CMatGlasslOsp*>(set))
        glass->eta = kVetroEtaNuovo;
    return set;
}

void DialogParametriMateriali::aggiustaPannello(int index, int row)
{
    QTableWidget* table = ui->tableWidgetMateriali;
    mrigaAttuale = row;
    if (index < 0 || index > 4)
        return;
    ui->stackedWidget_ospray->setCurrentIndex(index);
    ui->stackedWidget_ospray->setVisible(index != 0);
    if (row < 0 || row >= table->rowCount())
        return;
    const int present = tipoRiga(row);
    CTipoMaterialeOspRay* set = parametriRiga(row);
    if (index == 0) {
        if (present != 0)
            table->setItem(row, kColonnaTipo, new QTableWidgetItem(0));
        return;
    }
    // A set replaced here is left alive: a library material may still hold
    // it until the table is written back, and Cancel keeps it there.
    if (present != index || !set)
        set = nuovoSet(index);
    riempiPagina(index, set);
    if (present != index || set != parametriRiga(row)) {
        auto* tipo = new QTableWidgetItem(index);
        tipo->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(set)));
        table->setItem(row, kColonnaTipo, tipo);
    }
}

void DialogParametriMateriali::riempiPagina(int kind, const CTipoMaterialeOspRay* given)
{
    if (!win || kind < 0 || kind > 4)
        return;
    ui->stackedWidget_ospray->setCurrentIndex(kind);
    ui->stackedWidget_ospray->setVisible(kind != 0);
    if (kind == 0)
        return;
    // A row of the kind without a set shows what a new set would hold.
    std::unique_ptr<CTipoMaterialeOspRay> fresh;
    const CTipoMaterialeOspRay* set = given;
    if (!set || set->tipo() != TipoMatOsp(kind)) {
        fresh.reset(nuovoSet(kind));
        set = fresh.get();
    }
    MyFormatter* coeff = win->FormatCoefficienti();
    if (const auto* metal = qobject_cast<const CMatMetalOsp*>(set)) {
        ui->comboBox->setCurrentIndex(qBound(0, int(metal->tipoMetal), 4));
        ui->horizontalSlider_ruvidita->setValue(centesimi(metal->roughness));
    } else if (const auto* thin = qobject_cast<const CMatThinGlasslOsp*>(set)) {
        ui->lineEdit_indicerifrazione_vs->setText(coeff->formatReal(thin->eta));
        ui->lineEdit_spessorevirtuale->setText(coeff->formatReal(thin->thickness));
        ui->lineEdit_distanzaattenuazione_vs->setText(
            win->FormatLunghezza()->formatReal(thin->attenuationDistance));
        ui->sceltaColoreAttenuazione_vs->setColor(coloreDi(thin->attenuationColor));
    } else if (const auto* glass = qobject_cast<const CMatGlasslOsp*>(set)) {
        ui->lineEdit_indicerifrazione->setText(coeff->formatReal(glass->eta));
        ui->lineEdit_distanzaattenuazione->setText(coeff->formatReal(glass->attenuationDistance));
        ui->sceltaColoreAttenuazione->setColor(coloreDi(glass->attenuationColor));
    } else if (const auto* light = qobject_cast<const CMatLiminousOsp*>(set)) {
        ui->lineEdit_intensita->setText(coeff->formatReal(light->intensity));
        ui->horizontalSlidertrasparenza->setValue(centesimi(light->transparency));
        ui->sceltaColoreAEmesso->setColor(coloreEmesso(light->color));
    }
}

CTipoMaterialeOspRay* DialogParametriMateriali::setDaConfermare(int kind)
{
    QTableWidget* table = ui->tableWidgetMateriali;
    const int row = table->currentRow();
    // Only the row the user is on, and only while it is of the page's kind.
    if (row < 0 || row >= table->rowCount() || row != mrigaAttuale || tipoRiga(row) != kind)
        return nullptr;
    CTipoMaterialeOspRay* set = parametriRiga(row);
    if (set)
        return set->tipo() == TipoMatOsp(kind) ? set : nullptr;
    set = nuovoSet(kind);
    auto* tipo = new QTableWidgetItem(kind);
    tipo->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(set)));
    table->setItem(row, kColonnaTipo, tipo);
    return set;
}

void DialogParametriMateriali::on_pushButton_metallo_clicked()
{
    auto* metal = qobject_cast<CMatMetalOsp*>(setDaConfermare(METAL));
    if (!metal)
        return;
    const int chosen = qBound(0, ui->comboBox->currentIndex(), 4);
    metal->tipoMetal = TipoMetalOsp(chosen);
    metal->roughness = float(ui->horizontalSlider_ruvidita->value() / 100.0);
    metal->eta = kMetalli[chosen].eta;
    metal->k = kMetalli[chosen].k;
}

void DialogParametriMateriali::on_pushButton_vetro_clicked()
{
    auto* glass = qobject_cast<CMatGlasslOsp*>(setDaConfermare(GLASS));
    if (!glass || !win)
        return;
    MyFormatter* coeff = win->FormatCoefficienti();
    prendiColore(ui->sceltaColoreAttenuazione, glass->attenuationColor);
    double value = 0;
    if (coeff->lineEditToReal(ui->lineEdit_indicerifrazione, kVetroEtaMin, kVetroEtaMax, value))
        glass->eta = float(value);
    if (coeff->lineEditToReal(ui->lineEdit_distanzaattenuazione, 0, 1e99, value))
        glass->attenuationDistance = float(value);
}

void DialogParametriMateriali::on_pushButton_acettaluminous_clicked()
{
    auto* light = qobject_cast<CMatLiminousOsp*>(setDaConfermare(LUMINOUS));
    if (!light || !win)
        return;
    double value = 0;
    if (win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_intensita, 0, 10000, value))
        light->intensity = float(value);
    light->transparency = float(ui->horizontalSlidertrasparenza->value() / 100.0);
    prendiColore(ui->sceltaColoreAEmesso, light->color);
}

void DialogParametriMateriali::on_pushButton_vetro_2_clicked()
{
    auto* thin = qobject_cast<CMatThinGlasslOsp*>(setDaConfermare(THINGLASS));
    if (!thin || !win)
        return;
    MyFormatter* coeff = win->FormatCoefficienti();
    double value = 0;
    if (coeff->lineEditToReal(ui->lineEdit_spessorevirtuale, 0, 10000, value))
        thin->thickness = float(value);
    if (win->FormatLunghezza()->lineEditToReal(ui->lineEdit_distanzaattenuazione_vs, 0, 1000, value))
        thin->attenuationDistance = float(value);
    if (coeff->lineEditToReal(ui->lineEdit_indicerifrazione_vs, 0, 10, value))
        thin->eta = float(value);
    prendiColore(ui->sceltaColoreAttenuazione_vs, thin->attenuationColor);
}

void DialogParametriMateriali::on_sceltaColoreAttenuazione_clicked()
{
    scegliColore(ui->sceltaColoreAttenuazione, this);
}

void DialogParametriMateriali::on_sceltaColoreAEmesso_clicked()
{
    scegliColore(ui->sceltaColoreAEmesso, this);
}

void DialogParametriMateriali::on_sceltaColoreAttenuazione_vs_clicked()
{
    scegliColore(ui->sceltaColoreAttenuazione_vs, this);
}

// Leaving a field tells at once what "Conferma" would refuse.
void DialogParametriMateriali::on_lineEdit_indicerifrazione_editingFinished()
{
    double value = 0;
    if (win)
        win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_indicerifrazione, kVetroEtaMin, kVetroEtaMax,
                                                  value);
}

void DialogParametriMateriali::on_lineEdit_indicerifrazione_vs_editingFinished()
{
    double value = 0;
    if (win)
        win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_indicerifrazione_vs, 0, 10000, value);
}

void DialogParametriMateriali::on_lineEdit_distanzaattenuazione_vs_editingFinished()
{
    double value = 0;
    if (win)
        win->FormatLunghezza()->lineEditToReal(ui->lineEdit_distanzaattenuazione_vs, 0, 1000, value);
}

void DialogParametriMateriali::on_lineEdit_spessorevirtuale_editingFinished()
{
    double value = 0;
    if (win)
        win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_spessorevirtuale, 0, 10000, value);
}
