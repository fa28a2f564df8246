/*
 * Takes the settings for turning the selected profiles about an axis, builds the meshes and places
 * them in the drawing. The controls write straight into m_p, which serialize and deserialize store
 * and restore. verificaIngresso refuses a selection without profiles, costruisci passes the
 * selection and m_p to CostruttoreSuperRot, and posiziona moves the results to centro() and pushes
 * their undo commands.
 */
#include "Dialog/dialogsuperrot.h"

#include <QDataStream>

#include <cmath>

#include "Dialog/costruttoresuperrot.h"
#include "core/globaliunit.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogsuperrot.h"

DialogSuperRot::DialogSuperRot(QWidget* parent)
    : DialogGeneratore(parent, {SUPERROT_SAVE, tr("SuperRot"), Salvataggio::Sempre, true})
    , ui(new Ui::DialogSuperRot)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogSuperRot::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogSuperRot::reject);
    // Read before any control is filled, because the fields, radio buttons and check boxes below
    // are set from m_p.
    leggiParametriDefault();
    MyFormatter* lunghezza = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* angolo = win ? win->FormatAngle() : nullptr;
    MyFormatter* numero = win ? win->FormatCoefficienti() : nullptr;
    const double A = ParametriSuperRot::kMaxAngolo;
    const double I = ParametriSuperRot::kMaxInclinazione;
    const double M = ParametriSuperRot::kMassimo;
    // Each field gets the address of its member in m_p, so m_p must live as long as the fields.
    aggiungiCampo(ui->lineEdit_parti, numero, ParametriSuperRot::kMinParti, ParametriSuperRot::kMaxParti, &m_p.parti);
    aggiungiCampo(ui->lineEdit_angoloiniziale, angolo, -A, A, &m_p.angoloIniziale);
    aggiungiCampo(ui->lineEdit_angolofinale, angolo, -A, A, &m_p.angoloFinale);
    aggiungiCampo(ui->lineEdit_inclinazione, angolo, -I, I, &m_p.inclinazione);
    aggiungiCampo(ui->lineEdit_dislivello, lunghezza, -M, M, &m_p.dislivello);
    mostraCampi();
    // setChecked does not send clicked, so filling the buttons leaves m_p alone.
    ui->radioButton->setChecked(m_p.asse == 0);
    ui->radioButton_2->setChecked(m_p.asse == 1);
    ui->radioButton_3->setChecked(m_p.asse == 2);
    ui->checkBox->setChecked(m_p.smussa);
    ui->checkBox_raggruppa->setChecked(m_p.raggruppa);
}

DialogSuperRot::~DialogSuperRot()
{
    delete ui;
}

void DialogSuperRot::serialize(QDataStream& out)
{
    m_p.serialize(out);
}

bool DialogSuperRot::deserialize(QDataStream& in)
{
    return m_p.deserialize(in);
}

void DialogSuperRot::on_radioButton_clicked()
{
    m_p.asse = 0;
}

void DialogSuperRot::on_radioButton_2_clicked()
{
    m_p.asse = 1;
}

void DialogSuperRot::on_radioButton_3_clicked()
{
    m_p.asse = 2;
}

void DialogSuperRot::on_checkBox_clicked(bool on)
{
    m_p.smussa = on;
}

void DialogSuperRot::on_checkBox_raggruppa_clicked(bool on)
{
    m_p.raggruppa = on;
}

// Without a window, or with the local origin off, the point is (0, 0). The builder and posiziona
// must use the same centre.
QPointF DialogSuperRot::centro() const
{
    return win && win->gPOX.origineLocale ? QPointF(win->gPOF.origLocX, win->gPOF.origLocY) : QPointF();
}

// Only the size of the height difference counts, so a descent is limited like a climb; a value
// exactly at the limit passes.
bool DialogSuperRot::accettabile()
{
    // A drawing keeps no height past its limit: the solid could not be saved.
    if (std::fabs(m_p.dislivello) <= StreamIO::kMisuraMassima)
        return true;
    utility::alertMessage(tr("Solido oltre le misure del disegno"));
    return false;
}

bool DialogSuperRot::verificaIngresso()
{
    m_p.partiUsate = m_p.partiDa();
    // Nothing to turn: no undo step, only the settings and the message.
    Scene* scene = win ? win->scene() : nullptr;
    if (scene && CostruttoreSuperRot::haProfili(scene->selectedItems()))
        return true;
    utility::alertMessage(tr("Nessun elemento generatore selezionato.") + QLatin1Char('\n')
                          + tr("Seleziona linee, curve o poligoni prima di eseguire SuperRot"));
    return false;
}

void DialogSuperRot::costruisci()
{
    // win and its scene are used without a test here, because verificaIngresso returns true only
    // when both exist. Handles are asked for just when the meshes stay separate.
    CostruttoreSuperRot costruttore(win, m_p);
    costruttore.setCentro(centro());
    costruttore.setManiglie(!m_p.raggruppa);
    costruttore.CreaTornio(win->scene()->selectedItems());
    for (QGraphicsItem* item : costruttore.elementi())
        aggiungiCreato(item);
}

void DialogSuperRot::posiziona()
{
    Scene* scene = win->scene();
    const QPointF centre = centro();
    CTipoLucRec* floor = win->currentLayer();
    // Grouping needs a current floor and an object from createObjFromList; if either is missing,
    // the loop at the end places the meshes one by one.
    if (m_p.raggruppa && floor) {
        // Drops the source profiles from the selection, so that the new object is the one left
        // selected.
        if (scene)
            scene->clearSelection();
        CTipoObjRec* object = CTipoObjRec::createObjFromList(win, m_listaElementiCreati, floor, true);
        if (object) {
            object->setMyDocument(win);
            object->setFlag(QGraphicsItem::ItemIsSelectable, true);
            object->setFlag(QGraphicsItem::ItemIsMovable, true);
            object->setSelected(true);
            object->setToolTip(tr("SuperRot"));
            object->setPos(centre);
            object->calcolaAltezza();
            win->pushUndoCommand(new AddCommand(object, scene, object->parentItem(), true));
            return;
        }
    }
    // Three separate meshes push three AddCommands here, against one for a grouped object.
    for (QGraphicsItem* item : qAsConst(m_listaElementiCreati)) {
        item->setPos(centre);
        win->pushUndoCommand(new AddCommand(item, scene, item->parentItem(), true));
    }
}
