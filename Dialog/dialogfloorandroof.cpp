/*
 * Collects the measures, switches and materials of a timber structure in one parameter record and
 * has CostruttoreFloor build the members from it. The constructor loads the saved record, ties the
 * numeric fields to it and then fills the controls. At OK the base class drives the rest:
 * accettabile, verificaIngresso, costruisci and, if anything was built, posiziona. Numeric fields
 * write to the record themselves, while the switches and lists reach it through leggiScelte.
 */
#include "Dialog/dialogfloorandroof.h"

#include <QDataStream>
#include <QGraphicsItem>

#include <cmath>

#include "Dialog/costruttorefloor.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "ui_dialogfloorandroof.h"

// The values follow the order of Regole: the undo step opens before the build (macroDopo false),
// and senzaMacro keeps its default, so one OK is one step.
DialogFloorAndRoof::DialogFloorAndRoof(QWidget* parent)
    : DialogGeneratore(parent, {FLOORANDROOF_SAVE, QCoreApplication::translate("QObject", "Floor and Roof"),
                                Salvataggio::DopoCostruzione, false,
                                tr("Errore in inserimento dati. Operazione non eseguita")})
    , ui(new Ui::DialogFloorAndRoof)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogFloorAndRoof::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogFloorAndRoof::reject);
    // Must precede everything below that shows m_p. The call reaches this class's deserialize
    // because the base constructor has already finished; when no record is taken, the defaults of
    // m_p are shown.
    leggiParametriDefault();
    MyFormatter* lunghezza = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* angolo = win ? win->FormatAngle() : nullptr;
    // The base keeps the address of the m_p member and writes each accepted number straight into
    // it.
    aggiungiCampo(ui->lineEdit_larghezza, lunghezza, &m_p.larghezza);
    aggiungiCampo(ui->lineEdit_lunghezza, lunghezza, &m_p.lunghezza);
    // Upright the heights have no measure: the slope stops just short of it.
    const double limite = std::nextafter(ParametriFloor::kAngoloLimite, 0.0);
    aggiungiCampo(ui->lineEdit_angolo, angolo, -limite, limite, &m_p.angolo);
    aggiungiCampo(ui->lineEdit_basetravicelli, lunghezza, &m_p.baseTravicelli);
    aggiungiCampo(ui->lineEdit_altezzatravicelli, lunghezza, &m_p.altezzaTravicelli);
    aggiungiCampo(ui->lineEdit_interassetravicelli, lunghezza, &m_p.interasseTravicelli);
    aggiungiCampo(ui->lineEdit_basetravi, lunghezza, &m_p.baseTravi);
    aggiungiCampo(ui->lineEdit_altezzatravi, lunghezza, &m_p.altezzaTravi);
    aggiungiCampo(ui->lineEdit_interasssetravi, lunghezza, &m_p.interasseTravi);
    aggiungiCampo(ui->lineEdit_basesuperiori, lunghezza, &m_p.baseSuperiori);
    aggiungiCampo(ui->lineEdit_altezzasuperiori, lunghezza, &m_p.altezzaSuperiori);
    aggiungiCampo(ui->lineEdit_interassesuperiori, lunghezza, &m_p.interasseSuperiori);
    // Fills only the fields registered so far, so it follows the last aggiungiCampo.
    mostraCampi();
    ui->checkBox_ruota90->setChecked(m_p.ruota90);
    ui->checkBox_smussaspigoli->setChecked(m_p.smussa);
    ui->checkBox_raggruppaoggetto->setChecked(m_p.raggruppa);
    riempiMateriali(ui->comboBox_materialeauperiori, m_p.materialeSuperiori);
    riempiMateriali(ui->comboBox_materialetravi, m_p.materialeTravi);
    riempiMateriali(ui->comboBox_materialetravicelli, m_p.materialeTravicelli);
}

DialogFloorAndRoof::~DialogFloorAndRoof()
{
    delete ui;
}

void DialogFloorAndRoof::leggiScelte()
{
    // Unlike the numeric fields, these controls store nothing when they change. The checks, the
    // build and the saved record each call this first, so that they work from what the dialog
    // shows.
    m_p.raggruppa = ui->checkBox_raggruppaoggetto->isChecked();
    m_p.ruota90 = ui->checkBox_ruota90->isChecked();
    m_p.smussa = ui->checkBox_smussaspigoli->isChecked();
    m_p.materialeSuperiori = ui->comboBox_materialeauperiori->currentIndex();
    m_p.materialeTravi = ui->comboBox_materialetravi->currentIndex();
    m_p.materialeTravicelli = ui->comboBox_materialetravicelli->currentIndex();
}

void DialogFloorAndRoof::serialize(QDataStream& out)
{
    leggiScelte();
    m_p.serialize(out);
}

bool DialogFloorAndRoof::deserialize(QDataStream& in)
{
    return m_p.deserialize(in);
}

bool DialogFloorAndRoof::accettabile()
{
    leggiScelte();
    // A drawing keeps no measure past its limit: the members could not be
    // saved.
    if (!CostruttoreFloor::entroMisure(m_p)) {
        utility::alertMessage(tr("Struttura oltre le misure del disegno"));
        return false;
    }
    if (!CostruttoreFloor::troppoGrande(m_p))
        return true;
    // Format 'f' with no decimals writes the count out in full: 1200000 appears as 1200000, not as
    // 1.2e+06.
    utility::alertMessage(tr("Struttura troppo grande: %1 elementi")
                              .arg(QString::number(CostruttoreFloor::conteggio(m_p), 'f', 0)));
    return false;
}

// With DopoCostruzione, a false result here also leaves the settings file unwritten.
bool DialogFloorAndRoof::verificaIngresso()
{
    // A structure of no members opens no undo step.
    return CostruttoreFloor::conteggio(m_p) > 0;
}

void DialogFloorAndRoof::costruisci()
{
    leggiScelte();
    CostruttoreFloor::Materiali materiali;
    // List rows equal positions in the document's material list, and row 0, \"Nessuno\", gives a
    // null pointer.
    materiali.travicelli = materialeDi(m_p.materialeTravicelli);
    materiali.travi = materialeDi(m_p.materialeTravi);
    materiali.superiori = materialeDi(m_p.materialeSuperiori);
    CostruttoreFloor costruttore(win, m_p, materiali);
    costruttore.setManiglie(!m_p.raggruppa);
    if (m_p.ruota90)
        costruttore.CreaFloor90();
    else
        costruttore.CreaFloor();
    for (QGraphicsItem* item : costruttore.elementi())
        aggiungiCreato(item);
}

void DialogFloorAndRoof::posiziona()
{
    // The base call comes first because grouping is what gives the members their object as parent.
    // One member is enough to find it, since they all go into the same object; if they were added
    // singly, the cast finds no such parent and nothing is recalculated.
    DialogGeneratore::posiziona();
    if (!m_p.raggruppa || m_listaElementiCreati.isEmpty())
        return;
    // The object the members went into takes their heights.
    if (auto* object = dynamic_cast<CTipoObjRec*>(m_listaElementiCreati.first()->parentItem()))
        object->calcolaAltezza();
}
