/*
 * Sweeps the usable selected items into surfaces and sets them at the height asked, loose or as
 * one object. The input check gathers the sources and tests the measures, the build step runs the
 * builder over those sources, and the placing step shifts what was created and pushes the undo
 * commands. All of them work from the same parameters: the number fields are bound to them by
 * address, while the check boxes are copied in at the start of the input check.
 */
#include "Dialog/dialogestrusione.h"

#include <QDataStream>

#include <algorithm>

#include "Dialog/costruttoreestrusione.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogestrusione.h"

DialogEstrusione::DialogEstrusione(QWidget* parent)
    : DialogGeneratore(parent, {ESTRUSION_SAVE, tr("Estrusione"), Salvataggio::DopoCostruzione})
    , ui(new Ui::DialogEstrusione)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogEstrusione::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogEstrusione::reject);
    // The defaults are read before the widgets are filled, because the boxes take their state from
    // m_p just below.
    leggiParametriDefault();
    ui->checkBox_chiusuraestremita->setChecked(m_p.chiusura);
    ui->checkBox_ruotaestrusione->setChecked(m_p.ruota);
    ui->checkBox_raggruppa->setChecked(m_p.raggruppa);
    ui->checkBox_smussa->setChecked(m_p.smussa);
    MyFormatter* lunghezza = win ? win->FormatLunghezza() : nullptr;
    const double massimo = ParametriEstrusione::kMassimo;
    // The depth ranges from 0, while the height further down may also be negative, for a result
    // below the floor's level.
    aggiungiCampo(ui->lineEdit_profonditaestrusione, lunghezza, 0, massimo, &m_p.profondita);
    aggiungiCampo(ui->lineEdit_pendenza, win ? win->FormatAngle() : nullptr, -ParametriEstrusione::kPendenzaMassima,
                  ParametriEstrusione::kPendenzaMassima, &m_p.pendenza);
    aggiungiCampo(ui->lineEdit_quotasulpiano, lunghezza, -massimo, massimo, &m_p.quota);
    mostraCampi();
}

DialogEstrusione::~DialogEstrusione()
{
    delete ui;
}

void DialogEstrusione::leggiInterruttori()
{
    m_p.chiusura = ui->checkBox_chiusuraestremita->isChecked();
    m_p.ruota = ui->checkBox_ruotaestrusione->isChecked();
    m_p.smussa = ui->checkBox_smussa->isChecked();
    m_p.raggruppa = ui->checkBox_raggruppa->isChecked();
}

void DialogEstrusione::serialize(QDataStream& out)
{
    m_p.serialize(out);
}

bool DialogEstrusione::deserialize(QDataStream& in)
{
    return m_p.deserialize(in);
}

bool DialogEstrusione::verificaIngresso()
{
    // The switches are copied first because the builder that tests the measures below is given
    // m_p.
    leggiInterruttori();
    // The list is filled anew at each check, so no item from an earlier attempt stays among the
    // sources.
    m_sorgenti.clear();
    if (Scene* scene = win->scene()) {
        const QList<QGraphicsItem*> selected = scene->selectedItems();
        for (QGraphicsItem* item : selected)
            if (CostruttoreEstrusione::utilizzabile(item))
                m_sorgenti.append(item);
    }
    if (m_sorgenti.isEmpty()) {
        utility::alertMessage(tr("Elementi selezionati non validi.\n"));
        return false;
    }
    // A drawing keeps no measure past its limit: the surfaces could not be
    // saved.
    if (!CostruttoreEstrusione(win, m_p).entroMisure(m_sorgenti)) {
        utility::alertMessage(tr("Estrusione oltre le misure del disegno"));
        return false;
    }
    return true;
}

void DialogEstrusione::costruisci()
{
    CostruttoreEstrusione costruttore(win, m_p);
    // Handles are asked for only when the pieces stay separate.
    costruttore.setManiglie(!m_p.raggruppa);
    for (QGraphicsItem* source : qAsConst(m_sorgenti))
        costruttore.estrudi(source);
    for (QGraphicsItem* item : costruttore.elementi())
        aggiungiCreato(item);
}

void DialogEstrusione::posiziona()
{
    Scene* scene = win->scene();
    CTipoLucRec* floor = win->currentLayer();
    // 1e99 stands for "no height found". If no created item is a CTipiElementi it is still there
    // after the loop and becomes 0, so it never enters a shift.
    double lowest = 1e99;
    for (QGraphicsItem* item : qAsConst(m_listaElementiCreati))
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            lowest = std::min(lowest, double(element->minZ()));
    if (lowest >= 1e99)
        lowest = 0;
    // Grouping also needs a current floor to put the object on; without one the pieces are placed
    // loose, as below.
    if (m_p.raggruppa && floor) {
        // The earlier selection is cleared so that it does not remain beside the new object, which
        // is selected further down.
        if (scene)
            scene->clearSelection();
        for (QGraphicsItem* item : qAsConst(m_listaElementiCreati))
            win->pushUndoCommand(new AddCommand(item, scene, item->parentItem(), true));
        // The object's own height carries the one asked.
        for (QGraphicsItem* item : qAsConst(m_listaElementiCreati))
            if (auto* element = dynamic_cast<CTipiElementi*>(item))
                element->traslaZ(-lowest, false);
        CTipoObjRec* object = CTipoObjRec::createObjFromList(win, m_listaElementiCreati, floor, true);
        if (!object)
            return;
        object->setFlag(QGraphicsItem::ItemIsSelectable, true);
        object->setFlag(QGraphicsItem::ItemIsMovable, true);
        object->setSelected(true);
        // The pieces were lowered so that their lowest point is at 0, so the object's height alone
        // sets the level. With a lowest point of 30 and 100 asked, they move by -30 and the object
        // takes 100.
        object->setQuotaELemento(m_p.quota);
        win->pushUndoCommand(new AddCommand(object, scene, object->parentItem(), true));
        object->calcolaAltezza();
        return;
    }
    // Loose pieces carry the height themselves. They all move by the same amount, which keeps
    // their heights relative to each other: lowest 30 and 100 asked gives a shift of 70.
    for (QGraphicsItem* item : qAsConst(m_listaElementiCreati)) {
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            element->traslaZ(m_p.quota - lowest, false);
        win->pushUndoCommand(new AddCommand(item, scene, item->parentItem(), true));
    }
}
