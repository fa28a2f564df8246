/*
 * Sets the day, hour, place and north from which the sun's direction is worked out, and turns them
 * into a directional light in the scene. Choosing a place or changing the day updates the document
 * and the sunrise and sunset labels at once, while controllaDati gathers the fields when OK or
 * Save is clicked. On OK, calcola then reads those stored values, so it has to come second. The
 * rows of the place box and the document's list of places run in parallel, and each change keeps
 * the two in step.
 */
#include "Dialog/dialogposizionesole.h"

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QPushButton>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/tipoolocalita.h"
#include "document/vista3d.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogposizionesole.h"

namespace {

constexpr double kGradiRad = 0.017453292519943295;

// Without a document a formatter shared by all calls stands in, so callers need not test for null.
MyFormatter* angoli(Documento* win)
{
    static MyFormatter fallback;
    return win ? win->FormatAngle() : &fallback;
}

MyFormatter* coefficienti(Documento* win)
{
    static MyFormatter fallback;
    return win ? win->FormatCoefficienti() : &fallback;
}

// What the dial shows for a north direction, and the north of a dial
// position: the dial reads the north turned by half a turn.
int dialDiNord(double nord)
{
    // A north of 90 gives 270; a north of 200 gives 380, brought back to 20. Fractions of a degree
    // are dropped.
    int v = int(nord + 180);
    if (v >= 360)
        v -= 360;
    return v;
}

// Undoes dialDiNord for whole degrees: 270 gives 90 and 20 gives 200.
double nordDiDial(int v)
{
    return v >= 180 ? v - 180 : v + 180;
}

} // namespace

DialogPosizioneSole::DialogPosizioneSole(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPosizioneSole)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (win) {
        // Names and latitudes are copied, not the pointers, because the buttons change and delete
        // the places themselves. This precedes any edit, so that reject() can rebuild the list.
        for (const TipooLocalita* place : qAsConst(win->localitaLatitudine))
            m_localitaIniziali.append({place->Localita, place->latititudine});
    }
    initDialog();
}

DialogPosizioneSole::~DialogPosizioneSole()
{
    delete ui;
}

void DialogPosizioneSole::initDialog()
{
    if (!win)
        return;
    int giorno = 1, mese = 0;
    // Read before anything else: applying a place below runs GLSAggiornaDialog, which overwrites
    // numGiorno with the day the widgets still show.
    utility::GiornoAnnoToGiornoMese(win->gPOX.numGiorno, giorno, mese);
    {
        // Filling an empty box makes its first row current, which would apply that place. The slot
        // is called once by hand below, for the stored place.
        const QSignalBlocker block(ui->comboBox_localita);
        ui->comboBox_localita->clear();
        for (const TipooLocalita* place : qAsConst(win->localitaLatitudine))
            ui->comboBox_localita->addItem(place->Localita);
        const int ix = win->gPOX.ixLatitudine;
        // An index that no longer fits the list selects nothing.
        ui->comboBox_localita->setCurrentIndex(ix >= 0 && ix < win->localitaLatitudine.size() ? ix : -1);
    }
    if (ui->comboBox_localita->currentIndex() >= 0) {
        on_comboBox_localita_currentIndexChanged(ui->comboBox_localita->currentIndex());
    } else {
        // No place to apply: the fields stay empty for a new one.
        ui->lineEdit_latitudine->clear();
        ui->lineEdit_nome->clear();
    }
    ui->comboBox_mese->setCurrentIndex(mese);
    ui->spinBox_giorno->setValue(giorno);
    ui->spinBox_ora->setValue(win->gPOX.numOra);
    ui->spinBox_minuto->setValue(win->gPOX.numMinuto);
    {
        // The label is written below from the stored north, so the dial's slot need not run.
        const QSignalBlocker block(ui->dial_direzione);
        ui->dial_direzione->setValue(dialDiNord(win->gPOX.orientamentoNord));
    }
    ui->label_direzione->setText(coefficienti(win)->formatInt(int(win->gPOX.orientamentoNord)));
    GLSAggiornaDialog();
}

// Stores the day shown and works out the labels from it and the stored latitude. Both have to be
// up to date before the call.
void DialogPosizioneSole::GLSAggiornaDialog()
{
    if (!win)
        return;
    const int n = utility::GiornoMeseToGiornoAnno(ui->spinBox_giorno->value(), ui->comboBox_mese->currentIndex());
    win->gPOX.numGiorno = n;
    double alba = 0, tramonto = 0;
    if (utility::albaTramonto(n, win->gPOF.latitudineRad, alba, tramonto)) {
        ui->label_alba->setText(utility::OraDecToOraMinutoStr(alba));
        ui->label_tramonto->setText(utility::OraDecToOraMinutoStr(tramonto));
        ui->label_duratainsolazione->setText(utility::OraDecToOraMinutoStr(tramonto - alba));
        return;
    }
    // Polar day or night: no sunrise nor sunset, and the sun is up all day
    // or not at all.
    const QString none = QStringLiteral("\u2014");
    ui->label_alba->setText(none);
    ui->label_tramonto->setText(none);
    // The sun stands highest at noon: if it is below the horizon then, it does not rise that day,
    // and the duration is 0 instead of 24 hours.
    const bool su = utility::posizioneSole(n, 12.0, win->gPOF.latitudineRad, 0).elevazione > 0;
    ui->label_duratainsolazione->setText(utility::OraDecToOraMinutoStr(su ? 24 : 0));
}

bool DialogPosizioneSole::leggiLatitudine(double& gradi)
{
    m_latitudineValida = angoli(win)->lineEditToReal(ui->lineEdit_latitudine, gradi);
    return m_latitudineValida;
}

// The latitude is checked first, so a refused one leaves the document as it was. The caller tells
// the user.
bool DialogPosizioneSole::controllaDati()
{
    double gradi = 0;
    if (!win || !leggiLatitudine(gradi))
        return false;
    win->gPOX.ixLatitudine = ui->comboBox_localita->currentIndex();
    win->gPOX.numGiorno =
        utility::GiornoMeseToGiornoAnno(ui->spinBox_giorno->value(), ui->comboBox_mese->currentIndex());
    win->gPOX.numOra = ui->spinBox_ora->value();
    win->gPOX.numMinuto = ui->spinBox_minuto->value();
    // The hour and minute slots do not renew the decimal hour, so it is worked out here, before
    // calcola reads it.
    win->gPOF.oraDecimale = OraMinutoToOraDec(short(win->gPOX.numOra), short(win->gPOX.numMinuto));
    win->gPOX.orientamentoNord = nordDiDial(ui->dial_direzione->value());
    win->gPOX.spengiTutteLeLuci = ui->checkBox->isChecked();
    GLSAggiornaDialog();
    return true;
}

// Works from the values in the document, not from the fields. The new light belongs to the overlay
// sheet, and without that sheet nothing is created and the result is null.
CTipoLuceRec* DialogPosizioneSole::calcola()
{
    if (!win || !win->overlayLayer)
        return nullptr;
    const utility::PosizioneSole sole = utility::posizioneSole(win->gPOX.numGiorno, win->gPOF.oraDecimale,
                                                               win->gPOF.latitudineRad, win->gPOX.orientamentoNord);
    Vista3D* vista = win->vista3D();
    // Done before the new light exists, or it would be switched off with the others.
    if (win->gPOX.spengiTutteLeLuci) {
        // Directional lights live on the overlay sheet; the floors' lights
        // are of the other kinds and stay as they are.
        const QList<QGraphicsItem*> children = win->overlayLayer->childItems();
        for (QGraphicsItem* child : children) {
            auto* light = qgraphicsitem_cast<CTipoLuceRec*>(child);
            if (!light)
                continue;
            light->setAccesa(false);
            light->update();
            if (vista->presente())
                vista->updateLight(light);
            win->finestra()->usaRenderOneFrame();
        }
    }
    auto* light = new CTipoLuceRec(kDirectionLight, win->overlayLayer);
    light->setMyDocument(win);
    light->setLightColor(QColor(255, 255, 255, 255));
    light->setPos(0, 0);
    light->setDirection(sole.direzione);
    light->setAngoloOrizzontale(sole.orizzontale);
    light->setAngoloVerticale(sole.verticale);
    light->setRotation(sole.orizzontale);
    // Qt ignores setSelected on an item that is not selectable, so this comes before the selection
    // below.
    light->setSelectableMovable();
    // One step of the history, as a light placed by hand.
    win->pushUndoCommand(new AddCommand(light, win->overlayLayer->scene(), win->overlayLayer, true));
    light->setSelected(true);
    // Adding the command may already have given the light its 3D counterpart; the test keeps it
    // from being added twice.
    if (vista->presente() && !light->getLightOgre3d())
        vista->addLight(light);
    // The new light is the one the light page shows.
    win->finestra()->setStackedWidget(kLucePanel);
    Documento::riempiPannello(win, kLucePanel);
    return light;
}

// The list owns its places, so the edited ones are deleted before the list is rebuilt from the
// copies made in the constructor.
void DialogPosizioneSole::reject()
{
    if (win) {
        qDeleteAll(win->localitaLatitudine);
        win->localitaLatitudine.clear();
        for (const auto& place : qAsConst(m_localitaIniziali))
            win->localitaLatitudine.append(new TipooLocalita(place.first, place.second));
    }
    QDialog::reject();
}

// Also run by the box itself when places are added or removed, so the list has to be changed
// before the box. An index of -1, as after the last place is removed, is ignored.
void DialogPosizioneSole::on_comboBox_localita_currentIndexChanged(int index)
{
    if (!win || index < 0 || index >= win->localitaLatitudine.size())
        return;
    const TipooLocalita* place = win->localitaLatitudine.at(index);
    ui->lineEdit_latitudine->setText(angoli(win)->formatReal(place->latititudine));
    ui->lineEdit_nome->setText(place->Localita);
    m_latitudineValida = true;
    win->gPOF.latitudineRad = place->latititudine * kGradiRad;
    GLSAggiornaDialog();
}

void DialogPosizioneSole::on_lineEdit_latitudine_editingFinished()
{
    double gradi = 0;
    leggiLatitudine(gradi);
}

void DialogPosizioneSole::on_pushButton_piu_clicked()
{
    double gradi = 0;
    if (!win || !leggiLatitudine(gradi))
        return;
    // The list grows first, because both addItem on an empty box and setCurrentIndex can run the
    // slot that looks the new row up in it.
    win->localitaLatitudine.append(new TipooLocalita(ui->lineEdit_nome->text(), gradi));
    ui->comboBox_localita->addItem(ui->lineEdit_nome->text());
    ui->comboBox_localita->setCurrentIndex(ui->comboBox_localita->count() - 1);
}

void DialogPosizioneSole::on_pushButton_meno_clicked()
{
    const int index = ui->comboBox_localita->currentIndex();
    if (!win || index < 0 || index >= win->localitaLatitudine.size())
        return;
    // takeAt hands the place over, so it is deleted here. With the list already shortened, the
    // index the box reports next points at the right place.
    delete win->localitaLatitudine.takeAt(index);
    // The place that becomes current is applied by the box's change.
    ui->comboBox_localita->removeItem(index);
}

void DialogPosizioneSole::on_pushButton_modifica_clicked()
{
    const int index = ui->comboBox_localita->currentIndex();
    double gradi = 0;
    // All the checks come before the first write, so a refused latitude leaves the name unchanged
    // too.
    if (!win || index < 0 || index >= win->localitaLatitudine.size() || !leggiLatitudine(gradi))
        return;
    TipooLocalita* place = win->localitaLatitudine.at(index);
    place->latititudine = gradi;
    place->Localita = ui->lineEdit_nome->text();
    ui->comboBox_localita->setItemText(index, place->Localita);
}

void DialogPosizioneSole::on_comboBox_mese_activated(int index)
{
    // Months count from 0, so 1 is February, with 28 days as in a year of 365, and 3, 5, 8 and 10
    // are the months of 30. Going from 31 January to February lowers the day to 28, as the spin
    // box clamps its value to the new maximum.
    const int lunghezza = index == 1 ? 28 : (index == 3 || index == 5 || index == 8 || index == 10) ? 30 : 31;
    ui->spinBox_giorno->setMaximum(lunghezza);
    GLSAggiornaDialog();
}

void DialogPosizioneSole::on_comboBox_mese_currentIndexChanged(int)
{
}

void DialogPosizioneSole::on_spinBox_giorno_valueChanged(int)
{
    GLSAggiornaDialog();
}

void DialogPosizioneSole::on_spinBox_ora_valueChanged(int value)
{
    if (win)
        win->gPOX.numOra = value;
}

void DialogPosizioneSole::on_spinBox_minuto_valueChanged(int value)
{
    if (win)
        win->gPOX.numMinuto = value;
}

// The label shows the north and not the dial's own position: 270 on the dial reads 90, and 90
// reads 270.
void DialogPosizioneSole::mostraNord(int dial)
{
    const int nord = dial + 180 <= 360 ? dial + 180 : dial - 180;
    ui->label_direzione->setText(coefficienti(win)->formatInt(nord));
}

void DialogPosizioneSole::on_dial_direzione_valueChanged(int value)
{
    // Turning the dial changes the label only; the north is stored by controllaDati.
    mostraNord(value);
}

void DialogPosizioneSole::on_buttonBox_clicked(QAbstractButton* button)
{
    // OK is handled here with the other buttons, and on_buttonBox_accepted stays empty, so one
    // click makes one light.
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Ok:
        if (controllaDati())
            calcola();
        else
            utility::alertMessage(tr("Errore nei dati. La luce non è stata generata"));
        break;
    case QDialogButtonBox::Save:
        if (controllaDati() && win)
            win->salvaParametriSoleDefault();
        else
            utility::alertMessage(tr("Errore nei dati. Non sono stati salvati"));
        break;
    case QDialogButtonBox::RestoreDefaults:
        qCDebug(lcTraccia) << "QDialogButtonBox::RestoreDefaults";
        if (win)
            win->leggiParametriSoleDefault();
        // The fields are filled again from the document, once the defaults have been read into it.
        initDialog();
        break;
    default:
        break;
    }
}

void DialogPosizioneSole::on_buttonBox_accepted()
{
}
