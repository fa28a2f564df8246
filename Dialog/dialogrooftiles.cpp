/*
 * Collects the measures, switches and material of a roof covering in m_p and lets
 * CostruttoreTegole judge and build it. The number fields are bound to members of m_p, the
 * checkboxes write to it on a click, and the material list is read when the parameters are saved
 * or built. The two checks and the build work on that same m_p, so they agree on what is being
 * made.
 */
#include "Dialog/dialogrooftiles.h"

#include <QDataStream>

#include "Dialog/costruttoretegole.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogrooftiles.h"

DialogRoofTiles::DialogRoofTiles(QWidget* parent)
    : DialogGeneratore(parent, {ROOFTALES_SAVE, tr("RoofTiles"), Salvataggio::DopoCostruzione})
    , ui(new Ui::DialogRoofTiles)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogRoofTiles::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogRoofTiles::reject);
    // The widgets below are filled from m_p, so the defaults are read before any of them is set.
    leggiParametriDefault();
    MyFormatter* lunghezza = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* angolo = win ? win->FormatAngle() : nullptr;
    const double minimo = ParametriTegole::kMinLunghezza;
    const double massimo = ParametriTegole::kMassimo;
    // The field receives the address of its member, so m_p has to stay in place as long as the
    // fields are in use.
    aggiungiCampo(ui->lineEdit_lunghezzagronda, lunghezza, minimo, massimo, &m_p.gronda);
    aggiungiCampo(ui->lineEdit_lunghezzafalda, lunghezza, minimo, massimo, &m_p.falda);
    aggiungiCampo(ui->lineEdit_angolotetto, angolo, -ParametriTegole::kAngoloMassimo,
                  ParametriTegole::kAngoloMassimo, &m_p.angolo);
    aggiungiCampo(ui->lineEdit_interassecoppi, lunghezza, minimo, massimo, &m_p.interasseCoppi);
    aggiungiCampo(ui->lineEdit_interassetegole, lunghezza, minimo, massimo, &m_p.interasseTegole);
    aggiungiCampo(ui->lineEdit_spessoretegole, lunghezza, ParametriTegole::kMinSpessore, massimo, &m_p.spessore);
    aggiungiCampo(ui->lineEdit_raggiocoppo, lunghezza, minimo, massimo, &m_p.raggio);
    mostraCampi();
    ui->checkBox_generategole->setChecked(m_p.tegole);
    ui->checkBox_coppisuperiori->setChecked(m_p.coppiSuperiori);
    ui->checkBox_coppiinferiori->setChecked(m_p.coppiInferiori);
    ui->checkBox_arrotonda->setChecked(m_p.arrotonda);
    ui->checkBox_raggruppa->setChecked(m_p.raggruppa);
    riempiMateriali(ui->comboBox, m_p.materiale);
}

DialogRoofTiles::~DialogRoofTiles()
{
    delete ui;
}

void DialogRoofTiles::serialize(QDataStream& out)
{
    // No slot follows the material list, so its index is fetched here or the saved material would
    // be the old one.
    m_p.materiale = ui->comboBox->currentIndex();
    m_p.serialize(out);
}

bool DialogRoofTiles::deserialize(QDataStream& in)
{
    return m_p.deserialize(in);
}

// setupUi links these slots by their names, so renaming a widget or a slot breaks the link without
// a compile error. The signal is clicked, which setChecked in the constructor does not emit.
void DialogRoofTiles::on_checkBox_generategole_clicked(bool on)
{
    m_p.tegole = on;
}

void DialogRoofTiles::on_checkBox_coppisuperiori_clicked(bool on)
{
    m_p.coppiSuperiori = on;
}

void DialogRoofTiles::on_checkBox_coppiinferiori_clicked(bool on)
{
    m_p.coppiInferiori = on;
}

void DialogRoofTiles::on_checkBox_arrotonda_clicked(bool on)
{
    m_p.arrotonda = on;
}

void DialogRoofTiles::on_checkBox_raggruppa_clicked(bool on)
{
    m_p.raggruppa = on;
}

bool DialogRoofTiles::accettabile()
{
    // A drawing keeps no measure past its limit: the tiles could not be saved.
    if (!CostruttoreTegole::entroMisure(m_p)) {
        utility::alertMessage(tr("Copertura oltre le misure del disegno"));
        return false;
    }
    if (!CostruttoreTegole::troppoGrande(m_p))
        return true;
    // Format 'f' with no decimals keeps a large count in plain digits: 1500000 is shown as such,
    // not as 1.5e+06.
    utility::alertMessage(tr("Copertura troppo grande: %1 elementi")
                              .arg(QString::number(CostruttoreTegole::conteggio(m_p), 'f', 0)));
    return false;
}

bool DialogRoofTiles::verificaIngresso()
{
    // A covering of no tiles opens no undo step.
    return CostruttoreTegole::conteggio(m_p) > 0;
}

void DialogRoofTiles::costruisci()
{
    m_p.materiale = ui->comboBox->currentIndex();
    CostruttoreTegole costruttore(win, m_p, materialeDi(m_p.materiale));
    // Grouped tiles are built with the handles switched off, ungrouped ones with them on.
    costruttore.setManiglie(!m_p.raggruppa);
    costruttore.CreaTegole();
    for (QGraphicsItem* item : costruttore.elementi())
        aggiungiCreato(item);
}
