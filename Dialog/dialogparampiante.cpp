/*
 * Loads the plan's drawing options from the document into the fields and writes them back on OK.
 * The document stays untouched until both numeric fields have been accepted; then everything is
 * stored, the opening labels are rebuilt from the new options and the dialog closes. Without a
 * document the fields are not filled and OK does nothing.
 */
#include "Dialog/dialogparampiante.h"

#include <QGraphicsItem>

#include "Dialog/scalelist.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"
#include "scene/scene.h"
#include "ui_dialogparampiante.h"

DialogParamPiante::DialogParamPiante(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParamPiante)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (!win)
        return;
    ui->lineEdit->setText(win->FormatLunghezza()->formatReal(win->gPOE.hMaxMurBassi));
    ui->checkBox_bdPorteVis->setChecked(win->gPOF.bdPorteVis);
    ui->checkBox_bdFinVis->setChecked(win->gPOF.bdFinVis);
    ui->checkBox_larghezzaaltezzaporte->setChecked(win->gPOF.hlPorVis);
    ui->checkBox_larghezzaazltezzafinestre->setChecked(win->gPOF.hlFinVis);
    ui->checkBox_davanzalearea->setChecked(win->gPOE.dsPorFinVis);
    // Hiding the group does not take its fields out of use: OK still reads and checks them, so
    // they are filled below in either case.
    ui->groupBox_stratigrafie->setVisible(win->finestra()->stratigrafieMuroVisibili());
    ui->checkBox_vedi->setChecked(win->m_vediStratigrafia);
    ui->checkBox_stampastratigrafia->setChecked(win->m_stampaStratigrafia);
    ui->lineEdit_scalastratigrafia->setText(
        win->FormatCoefficienti()->formatReal(win->m_scalaVediStratigrafia));
}

DialogParamPiante::~DialogParamPiante()
{
    delete ui;
}

// Choosing a scale only writes its denominator into the field. It reaches the document on OK,
// through the same check as a typed one.
void DialogParamPiante::on_comboScalaminima_activated(int index)
{
    ui->lineEdit_scalastratigrafia->setText(QString::number(ScaleList::denominatore(index)));
}

void DialogParamPiante::on_lineEdit_scalastratigrafia_editingFinished() {}

void DialogParamPiante::on_buttonBox_accepted()
{
    if (!win)
        return;
    // Both fields are checked before anything is stored: a refused
    // threshold leaves the height as it was too.
    double altezza = 0;
    if (!win->FormatLunghezza()->lineEditToReal(ui->lineEdit, -1e99, 1e99, altezza))
        return;
    double soglia = 0;
    // The lower limit keeps the stored scale above zero.
    if (!win->FormatCoefficienti()->lineEditToReal(ui->lineEdit_scalastratigrafia, 0.001, 1e99, soglia))
        return;
    win->gPOE.hMaxMurBassi = altezza;
    win->m_scalaVediStratigrafia = soglia;
    win->gPOF.bdPorteVis = ui->checkBox_bdPorteVis->isChecked();
    win->gPOF.bdFinVis = ui->checkBox_bdFinVis->isChecked();
    win->gPOF.hlFinVis = ui->checkBox_larghezzaazltezzafinestre->isChecked();
    win->gPOF.hlPorVis = ui->checkBox_larghezzaaltezzaporte->isChecked();
    win->gPOE.dsPorFinVis = ui->checkBox_davanzalearea->isChecked();
    win->m_vediStratigrafia = ui->checkBox_vedi->isChecked();
    win->m_stampaStratigrafia = ui->checkBox_stampastratigrafia->isChecked();
    // After the options are stored, so that the labels are rebuilt with the new values in place.
    aggiornaLabelFinestre();
    // The value 1 is QDialog::Accepted. A refused field returns earlier and leaves the dialog
    // open.
    done(1);
}

void DialogParamPiante::aggiornaLabelFinestre()
{
    if (!win || !win->scene())
        return;
    // The openings first: rebuilding labels frees items of the scene's list.
    QList<CTipoAperturaRec*> openings;
    const QList<QGraphicsItem*> items = win->scene()->items(Qt::DescendingOrder);
    for (QGraphicsItem* item : items) {
        // The type is compared before the cast, as the scene's list mixes items of many classes.
        if (item->type() == QGraphicsItem::UserType + TYPE_OPENING)
            openings << static_cast<CTipoAperturaRec*>(item);
    }
    for (CTipoAperturaRec* opening : qAsConst(openings))
        opening->addLabels();
}
