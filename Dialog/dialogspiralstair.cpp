#include "Dialog/dialogspiralstair.h"

#include <QDataStream>

#include "Dialog/costruttorespiralstair.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogspiralstair.h"

DialogSpiralStair::DialogSpiralStair(QWidget* parent)
    : DialogGeneratore(parent, {SPIRALSTAIR_SAVE, tr("Aggiungi Spiral Stair"), Salvataggio::Sempre, true})
    , ui(new Ui::DialogSpiralStair)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogSpiralStair::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogSpiralStair::reject);
    leggiParametriDefault();
    MyFormatter* lunghezza = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* angolo = win ? win->FormatAngle() : nullptr;
    MyFormatter* numero = win ? win->FormatCoefficienti() : nullptr;
    const double M = ParametriSpiralStair::kMassimo;
    aggiungiCampo(ui->lineEdit_raggiointerno, lunghezza, 0.0, M, &m_p.raggioInterno);
    aggiungiCampo(ui->lineEdit_raggioesterno, lunghezza, 0.0, M, &m_p.raggioEsterno);
    aggiungiCampo(ui->lineEdit_angoloiniziale, angolo, ParametriSpiralStair::kMinAngoloIniziale,
                  ParametriSpiralStair::kMaxAngoloIniziale, &m_p.angoloIniziale);
    aggiungiCampo(ui->lineEdit_angolofinale, angolo, 0.0, ParametriSpiralStair::kMaxAngoloFinale,
                  &m_p.angoloFinale);
    aggiungiCampo(ui->lineEdit_dislivello, lunghezza, ParametriSpiralStair::kMinDislivello, M,
                  &m_p.dislivello);
    aggiungiCampo(ui->lineEdit_altezzapalo, lunghezza, 0.0, M, &m_p.altezzaPalo);
    aggiungiCampo(ui->lineEdit_numeropedate, numero, ParametriSpiralStair::kMinPedate,
                  ParametriSpiralStair::kMaxPedate, &m_p.pedate);
    aggiungiCampo(ui->lineEdit_spessorerivestimento, lunghezza, 0.0, M, &m_p.spessoreRivestimento);
    aggiungiCampo(ui->lineEdit_aggettorivestimento, lunghezza, 0.0, M, &m_p.aggettoRivestimento);
    aggiungiCampo(ui->lineEdit_spessoresoletta, lunghezza, 0.0, M, &m_p.spessoreSoletta);
    aggiungiCampo(ui->lineEdit_diametrocorrimano, lunghezza, 0.0, M, &m_p.diametroCorrimano);
    aggiungiCampo(ui->lineEdit_diametroelementiverticali, lunghezza, 0.0, M, &m_p.diametroVerticali);
    aggiungiCampo(ui->lineEdit_altezza, lunghezza, 0.0, M, &m_p.altezza);
    mostraCampi();
    ui->checkBox_raggruppaoggetto->setChecked(m_p.raggruppa);
    ui->radioButton_orario->setChecked(m_p.orario);
    ui->radioButton_antiorario->setChecked(!m_p.orario);
    ui->checkBox->setChecked(m_p.arrotondati);
    riempiMateriali(ui->comboBox_materialestruttura, m_p.materialeStruttura);
    riempiMateriali(ui->comboBox_materialeringhiera, m_p.materialeRinghiera);
    riempiMateriali(ui->comboBox_materialepedate, m_p.materialePedate);
}

DialogSpiralStair::~DialogSpiralStair()
{
    delete ui;
}

void DialogSpiralStair::leggiMateriali()
{
    m_p.materialeStruttura = ui->comboBox_materialestruttura->currentIndex();
    m_p.materialeRinghiera = ui->comboBox_materialeringhiera->currentIndex();
    m_p.materialePedate = ui->comboBox_materialepedate->currentIndex();
}

void DialogSpiralStair::serialize(QDataStream& out)
{
    leggiMateriali();
    m_p.serialize(out);
}

bool DialogSpiralStair::deserialize(QDataStream& in)
{
    return m_p.deserialize(in);
}

void DialogSpiralStair::on_checkBox_clicked(bool on)
{
    m_p.arrotondati = on;
}

void DialogSpiralStair::on_checkBox_raggruppaoggetto_clicked(bool on)
{
    m_p.raggruppa = on;
}

void DialogSpiralStair::on_radioButton_orario_clicked()
{
    m_p.orario = true;
}

void DialogSpiralStair::on_radioButton_antiorario_clicked()
{
    m_p.orario = false;
}

bool DialogSpiralStair::accettabile()
{
    // A stair past the measures a drawing keeps could not be saved.
    if (CostruttoreSpiralStair::costruibile(m_p))
        return true;
    utility::alertMessage(tr("Errore in inserimento dati. Operazione non eseguita"));
    return false;
}

void DialogSpiralStair::costruisci()
{
    leggiMateriali();
    CostruttoreSpiralStair costruttore(win, m_p, materialeDi(m_p.materialeStruttura),
                                       materialeDi(m_p.materialePedate), materialeDi(m_p.materialeRinghiera));
    costruttore.setRaggruppa(m_p.raggruppa);
    costruttore.CreaStair();
    for (QGraphicsItem* item : costruttore.elementi())
        aggiungiCreato(item);
}
