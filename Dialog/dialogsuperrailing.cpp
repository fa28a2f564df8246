#include "Dialog/dialogsuperrailing.h"

#include <QDataStream>

#include "Dialog/costruttorerailing.h"
#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogsuperrailing.h"

DialogSuperRailing::DialogSuperRailing(QWidget* parent)
    : DialogGeneratore(parent, {SUPERRAIL_SAVE, QString(), Salvataggio::DopoCostruzione, false, QString(), true})
    , ui(new Ui::DialogSuperRailing)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogSuperRailing::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogSuperRailing::reject);
    leggiParametriDefault();
    riempiMateriali(ui->comboBox_materialeringhiera, m_p.materialeRinghiera);
    riempiMateriali(ui->comboBox_materialecorrimano, m_p.materialeCorrimano);
    MyFormatter* lunghezza = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* angolo = win ? win->FormatAngle() : nullptr;
    const double m = ParametriRailing::kMinLunghezza;
    const double X = ParametriRailing::kMassimo;
    aggiungiCampo(ui->lineEdit_altezzza, lunghezza, m, X, &m_p.A);
    aggiungiCampo(ui->lineEdit_correntesuperiore, lunghezza, m, X, &m_p.B);
    aggiungiCampo(ui->lineEdit_correnteinferiore, lunghezza, m, X, &m_p.C);
    aggiungiCampo(ui->lineEdit_lunghezza, lunghezza, m, X, &m_p.D);
    aggiungiCampo(ui->lineEdit_angolo, angolo, -ParametriRailing::kMaxAngolo, ParametriRailing::kMaxAngolo, &m_p.E);
    aggiungiCampo(ui->lineEdit_interasseverticali, lunghezza, 0.0, X, &m_p.F);
    aggiungiCampo(ui->lineEdit_dimensioniverticali, lunghezza, m, X, &m_p.G);
    aggiungiCampo(ui->lineEdit_interasseinclinati, lunghezza, 0.0, X, &m_p.H);
    aggiungiCampo(ui->lineEdit_dimensioneinclinati, lunghezza, m, X, &m_p.I);
    aggiungiCampo(ui->lineEdit_larghezzazorrimano, lunghezza, m, X, &m_p.J);
    aggiungiCampo(ui->lineEdit_altezzacorrimano, lunghezza, m, X, &m_p.K);
    aggiungiCampo(ui->lineEdit_larghezzacorrrente, lunghezza, m, X, &m_p.L);
    aggiungiCampo(ui->lineEdit_sltezzzacorrente, lunghezza, m, X, &m_p.M);
    aggiungiCampo(ui->lineEdit_dimensionemontanti, lunghezza, m, X, &m_p.N);
    mostraCampi();
    ui->spinBox_numeromontanti->setRange(ParametriRailing::kMinMontanti, ParametriRailing::kMaxMontanti);
    ui->spinBox_numeromontanti->setValue(m_p.n);
}

DialogSuperRailing::~DialogSuperRailing()
{
    delete ui;
}

void DialogSuperRailing::leggiControlli()
{
    m_p.n = ui->spinBox_numeromontanti->value();
    m_p.materialeRinghiera = ui->comboBox_materialeringhiera->currentIndex();
    m_p.materialeCorrimano = ui->comboBox_materialecorrimano->currentIndex();
}

void DialogSuperRailing::serialize(QDataStream& out)
{
    leggiControlli();
    m_p.serialize(out);
}

bool DialogSuperRailing::deserialize(QDataStream& in)
{
    return m_p.deserialize(in);
}

bool DialogSuperRailing::accettabile()
{
    leggiControlli();
    if (!CostruttoreRailing::entroMisure(m_p)) {
        utility::alertMessage(tr("Ringhiera oltre le misure del disegno"));
        return false;
    }
    if (!CostruttoreRailing::troppoGrande(m_p))
        return true;
    utility::alertMessage(tr("Ringhiera troppo grande: %1 elementi")
                              .arg(QString::number(CostruttoreRailing::conteggio(m_p), 'f', 0)));
    return false;
}

void DialogSuperRailing::costruisci()
{
    leggiControlli();
    CostruttoreRailing costruttore(win, m_p, materialeDi(m_p.materialeRinghiera),
                                   materialeDi(m_p.materialeCorrimano));
    costruttore.CreaRailing();
    for (QGraphicsItem* item : costruttore.elementi())
        aggiungiCreato(item);
}

void DialogSuperRailing::posiziona()
{
    Scene* scene = win->scene();
    CTipoLucRec* floor = win->currentLayer();
    if (scene)
        scene->clearSelection();
    CTipoObjRec* object =
        floor ? CTipoObjRec::createObjFromList(win, m_listaElementiCreati, floor, true) : nullptr;
    if (!object)
        return;
    object->setFlag(QGraphicsItem::ItemIsSelectable, true);
    object->setFlag(QGraphicsItem::ItemIsMovable, true);
    object->setToolTip(tr("Railing"));
    win->pushUndoCommand(new AddCommand(object, scene, object->parentItem(), true));
    object->setSelectableMovable();
    object->setSelected(true);
}
