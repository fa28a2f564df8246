/*
 * Edits the document's working settings on copies and writes them back together once OK finds
 * every numeric field valid. The constructor fills the members from the document, initDialog shows
 * them, and the field slots renew a member whenever its text converts. On OK, verificaCampi reads
 * the numeric fields once more, then on_buttonBox_accepted stores everything and passes it on to
 * the view, the scene, the undo stack and the save timer. The reset button stands apart: it acts
 * at once, and closing the dialog without OK does not take it back.
 */
#include "Dialog/dialogpreference.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUndoStack>

#include "Dialog/dialogresetpreferences.h"
#include "core/cartelleimpostazioni.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "ui_dialogpreference.h"

namespace {

constexpr double kMinReale = -1e99;
constexpr double kMaxReale = 1e99;
constexpr int kMaxOperazioni = 3000000;
constexpr int kMaxMinuti = 99999;
// This limit stays below 32767, the largest value of a 16-bit short, so the cast to short in
// on_buttonBox_accepted cannot wrap.
constexpr int kMaxBackup = 30000;

// Where a count sits among the items "1" ... "100", before the last
// ("Illimitato"): the first item showing a larger number.
int posizioneConteggio(const QComboBox* box, int count)
{
    // The last item is kept out of the search because its index, not its text, means unlimited, so
    // it has to stay last. With the items 10, 20, 50 and the last one, a count of 30 gives place
    // 2, before 50, and a count of 80 gives place 3, which pushes the last item on to 4.
    const int last = box->count() - 1;
    for (int i = 0; i < last; ++i) {
        if (box->itemText(i).toInt() > count)
            return i;
    }
    return last;
}

} // namespace

DialogPreference::DialogPreference(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPreference)
    , win(Documento::di(parent))
{
    // OK reaches on_buttonBox_accepted alone, which closes the dialog once
    // every field has been checked.
    ui->setupUi(this);
    // Without a document the members keep the defaults of their declarations and the fields stay
    // unfilled; OK then does nothing, since on_buttonBox_accepted tests win again.
    if (!win)
        return;
    m_colore = QColor::fromRgba(win->gPOG.coloreSfondoRGB);
    m_areaLavoro = win->gPOG.areaLavoro;
    m_passoFreccia = win->gPOF.passoFreccia;
    m_grigliaX = win->gPOG.grigliaPassoX;
    m_grigliaY = win->gPOG.grigliaPassoY;
    m_grigliaVisibile = win->gPOG.grigliaVisibile;
    m_larghezza = m_areaLavoro.width();
    m_altezza = m_areaLavoro.height();
    m_centroX = m_areaLavoro.x() + m_areaLavoro.width() / 2;
    // The scene's y grows downwards while the centre is shown with y growing upwards, hence the
    // change of sign. An area with y -300 and height 200 has its middle at -200 and shows 200; OK
    // turns this back into -200 - 100 = -300. Subtracting from 0.0 gives a plain 0 for a centred
    // area, where a unary minus would give a negative zero.
    m_centroY = 0.0 - (m_areaLavoro.y() + m_areaLavoro.height() / 2);
    m_pannello = win->posizionePannelloElementi;
    m_livelliAnnulla = win->gPOE.numeroLivelliAnnullaRipeti;
    m_numeroOperazioni = win->m_maxNumOperazioni;
    m_minuti = win->m_minuteSave;
    m_maxBackup = win->gPOG.nMaxBackup;
    initDialog();
}

DialogPreference::~DialogPreference()
{
    // The widgets are children of the dialog and go with it; the Ui object that points to them is
    // no QObject and has to be deleted here.
    delete ui;
}

void DialogPreference::initDialog()
{
    if (!win)
        return;
    // Selecting or inserting an item below would otherwise run
    // on_comboBox_numeroivelli_currentIndexChanged, which could ask the user to confirm a change
    // nobody made.
    const QSignalBlocker blocker(ui->comboBox_numeroivelli);
    ui->sceltaColore->setColor(m_colore);
    ui->checkBox_visibile->setChecked(m_grigliaVisibile);

    MyFormatter* lunghezze = win->FormatLunghezza();
    MyFormatter* coordinate = win->FormatCoordinate();
    ui->lineEdit_altezzaarea->setText(lunghezze->formatReal(m_altezza));
    ui->lineEdit_larghezzaarea->setText(lunghezze->formatReal(m_larghezza));
    ui->lineEdit_passogrigliax->setText(lunghezze->formatReal(m_grigliaX));
    ui->lineEdit_passogrigliay->setText(lunghezze->formatReal(m_grigliaY));
    ui->lineEdit_passotraslazione->setText(lunghezze->formatReal(m_passoFreccia));
    ui->lineEdit_centrodisegnox->setText(coordinate->formatReal(m_centroX));
    ui->lineEdit_centrodisegnoy->setText(coordinate->formatReal(m_centroY));

    if (m_pannello != 0)
        ui->radioButton_destra->setChecked(true);
    else
        ui->radioButton_sinistra->setChecked(true);

    ui->lineEdit_maxBackup->setText(QString::number(m_maxBackup));
    ui->lineEdit_numerooperazioni->setText(QString::number(m_numeroOperazioni));
    ui->lineEdit_tempo->setText(QString::number(m_minuti));
    ui->lineEdit_pathBackup->setText(win->gPOG.pathFolderBackup);

    // These switches have no member copy that OK reads: the check boxes themselves hold the
    // pending choice, and on_buttonBox_accepted takes it from them.
    ui->checkBox_attivasalvataggioautomatico->setChecked(win->m_salvataggioAutomatico);
    ui->checkBox_antialiasing->setChecked(win->gPOE.antialiasing);
    ui->checkBox_selezioneultimoelemento->setChecked(win->gPOG.selUltimoElem);
    ui->checkBox_vediposizionecorrente->setChecked(win->gPOF.posizioneAttualeVisibile);
    ui->checkBox_aperturdisistema->setChecked(win->gPOE.aperturaFileSistema);
    ui->checkBox_informazionicontestuali->setChecked(win->gPOE.informazioniContastuali);

    QComboBox* livelli = ui->comboBox_numeroivelli;
    // Zero stands for no limit, as it does for QUndoStack, and is shown by the last item.
    if (m_livelliAnnulla == 0) {
        livelli->setCurrentIndex(livelli->count() - 1);
    } else {
        const int at = livelli->findText(QString::number(m_livelliAnnulla), Qt::MatchExactly);
        if (at >= 0) {
            livelli->setCurrentIndex(at);
        } else {
            // A count of a document or settings file that no item shows is
            // shown as itself, so OK keeps it.
            const int place = posizioneConteggio(livelli, m_livelliAnnulla);
            livelli->insertItem(place, QString::number(m_livelliAnnulla));
            livelli->setCurrentIndex(place);
        }
    }

    ui->checkBox_insert_2_click->setChecked(win->m_insert2Click);
    // The stateChanged slot runs only when the box really changes, so a box that already had the
    // right state would leave these two fields as they were. They are set here in either case.
    const bool autosave = ui->checkBox_attivasalvataggioautomatico->isChecked();
    ui->lineEdit_numerooperazioni->setEnabled(autosave);
    ui->lineEdit_tempo->setEnabled(autosave);
}

void DialogPreference::on_sceltaColore_clicked()
{
    const QColor colour = QColorDialog::getColor(m_colore, this, QString());
    // A cancelled colour dialog returns an invalid colour, and the earlier choice stays.
    if (!colour.isValid())
        return;
    m_colore = colour;
    ui->sceltaColore->setColor(colour);
    ui->sceltaColore->repaint();
}

void DialogPreference::on_checkBox_attivasalvataggioautomatico_stateChanged(int state)
{
    ui->lineEdit_numerooperazioni->setEnabled(state != 0);
    ui->lineEdit_tempo->setEnabled(state != 0);
}

void DialogPreference::on_lineEdit_numerooperazioni_editingFinished()
{
    // The number is read into a local first, so refused text or a value outside 0 to
    // kMaxOperazioni leaves the member as it was. The two slots after this one work the same way
    // with their own limits.
    int value = 0;
    if (win
        && win->FormatCoefficienti()->lineEditToInt(ui->lineEdit_numerooperazioni, 0, kMaxOperazioni, value))
        m_numeroOperazioni = value;
}

void DialogPreference::on_lineEdit_tempo_editingFinished()
{
    int value = 0;
    if (win && win->FormatCoefficienti()->lineEditToInt(ui->lineEdit_tempo, 0, kMaxMinuti, value))
        m_minuti = value;
}

void DialogPreference::on_lineEdit_maxBackup_editingFinished()
{
    int value = 0;
    if (win && win->FormatCoefficienti()->lineEditToInt(ui->lineEdit_maxBackup, 0, kMaxBackup, value))
        m_maxBackup = value;
}

void DialogPreference::on_comboBox_numeroivelli_currentIndexChanged(int index)
{
    QComboBox* livelli = ui->comboBox_numeroivelli;
    // Unlimited is recognised by position, whatever the wording of the last item in the current
    // language.
    const bool illimitato = index == livelli->count() - 1;
    const int count = illimitato ? 0 : livelli->itemText(index).toInt();
    // Choosing the count already in force, or the one confirmed last, changes nothing and must not
    // ask.
    if (count == m_livelliAnnulla)
        return;
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setInformativeText(tr("Cambiare il numero dei livelli Annulla-Ripeti cancella tutte le operazioni "
                              "attualmente annullabili. Vuoi continuare?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok) {
        // The list goes back to the count in force.
        const QSignalBlocker blocker(livelli);
        // The search finds its item because initDialog inserts one when the list has none for the
        // document's count, and any later count comes from the list itself.
        const int back = m_livelliAnnulla == 0 ? livelli->count() - 1
                                               : livelli->findText(QString::number(m_livelliAnnulla));
        livelli->setCurrentIndex(back);
        return;
    }
    m_livelliAnnulla = count;
    m_livelliCambiati = true;
}

void DialogPreference::on_pushButton_sfoglia_clicked()
{
    if (!win)
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(this, tr("Scegli Cartella"), ui->lineEdit_pathBackup->text(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // A cancelled chooser keeps the folder there was.
    if (!folder.isEmpty())
        ui->lineEdit_pathBackup->setText(folder);
}

void DialogPreference::leggiReale(MyFormatter* formatter, QLineEdit* field, double& value)
{
    // The local keeps value untouched when the text does not convert. No range is given here;
    // verificaCampi applies the limits on OK.
    double read = 0;
    if (formatter->lineEditToReal(field, read))
        value = read;
}

void DialogPreference::on_lineEdit_passogrigliax_editingFinished()
{
    if (win)
        leggiReale(win->FormatLunghezza(), ui->lineEdit_passogrigliax, m_grigliaX);
}

void DialogPreference::on_lineEdit_passogrigliay_editingFinished()
{
    if (win)
        leggiReale(win->FormatLunghezza(), ui->lineEdit_passogrigliay, m_grigliaY);
}

void DialogPreference::on_lineEdit_larghezzaarea_editingFinished()
{
    if (win)
        leggiReale(win->FormatLunghezza(), ui->lineEdit_larghezzaarea, m_larghezza);
}

void DialogPreference::on_lineEdit_altezzaarea_editingFinished()
{
    if (win)
        leggiReale(win->FormatLunghezza(), ui->lineEdit_altezzaarea, m_altezza);
}

void DialogPreference::on_lineEdit_centrodisegnox_editingFinished()
{
    // Both centre fields use the coordinate formatter, the same one verificaCampi reads them with;
    // sizes and steps use the one for lengths.
    if (win)
        leggiReale(win->FormatCoordinate(), ui->lineEdit_centrodisegnox, m_centroX);
}

void DialogPreference::on_lineEdit_centrodisegnoy_editingFinished()
{
    if (win)
        leggiReale(win->FormatCoordinate(), ui->lineEdit_centrodisegnoy, m_centroY);
}

void DialogPreference::on_lineEdit_passotraslazione_editingFinished()
{
    if (win)
        leggiReale(win->FormatLunghezza(), ui->lineEdit_passotraslazione, m_passoFreccia);
}

// Proposes a work area around the visible drawing. It changes only the members and the four
// fields, so the document keeps its area until OK.
void DialogPreference::on_pushButton_calculate_workArea_clicked()
{
    if (!win)
        return;
    // A null rectangle takes no part in united, so the first real box replaces it and the origin
    // is not drawn into the result.
    QRectF box;
    for (CTipoLucRec* floor : qAsConst(win->mainHdl)) {
        if (!floor)
            continue;
        const QList<QGraphicsItem*> children = floor->childItems();
        for (QGraphicsItem* child : children) {
            if (!child->isVisible())
                continue;
            // Each child has its own coordinates, so both boxes are mapped to the scene before
            // they are joined. The second covers its descendants, which may reach outside the
            // child's own box.
            box = box.united(child->mapRectToScene(child->boundingRect()));
            box = box.united(child->mapRectToScene(child->childrenBoundingRect()));
        }
    }
    // With nothing visible, or a drawing flat in one direction, there is no area to propose and
    // the fields stay as they are.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // A quarter of the size is added on each side, so the area is 1.5 times the drawing about the
    // same middle. A box at 0, 0 of 400 x 200 becomes one at -100, -50 of 600 x 300, with the
    // centre shown as 200, -100.
    box.adjust(-box.width() / 4, -box.height() / 4, box.width() / 4, box.height() / 4);
    m_larghezza = box.width();
    m_altezza = box.height();
    m_centroX = box.x() + box.width() / 2;
    m_centroY = 0.0 - (box.y() + box.height() / 2);
    MyFormatter* lunghezze = win->FormatLunghezza();
    ui->lineEdit_altezzaarea->setText(lunghezze->formatReal(m_altezza));
    ui->lineEdit_larghezzaarea->setText(lunghezze->formatReal(m_larghezza));
    ui->lineEdit_centrodisegnox->setText(lunghezze->formatReal(m_centroX));
    ui->lineEdit_centrodisegnoy->setText(lunghezze->formatReal(m_centroY));
}

// Carries out the chosen resets straight away. The fields of this dialog are not loaded again, so
// a later OK still writes what they show.
void DialogPreference::on_pushButton_clicked()
{
    DialogResetPreferences reset;
    if (reset.exec() != QDialog::Accepted)
        return;
    const QString lingua = win ? win->LINGUAGGIO_SAVE : QStringLiteral("italian/");
    DialogResetPreferences::cancellaImpostazioni(CartelleImpostazioni::cartellaUtente(), lingua,
                                                 reset.getEnv_operative(), reset.getMaterial(),
                                                 reset.getFill(), reset.getModule());
    // Written again at quit and with every recent file: forgotten here, so
    // the reset holds.
    if (win && reset.getEnv_operative())
        win->finestra()->dimenticaCartelleRecenti();
    if (reset.getResetUndoRedo()) {
        QMessageBox box;
        box.setWindowTitle(QCoreApplication::applicationName());
        box.setInformativeText(tr("Vuoi annullare tutti i livelli di Annulla-Ripeti?"));
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Cancel);
        // This question covers the undo stack alone: the settings have been dealt with by now, and
        // refusing keeps just the undo history.
        if (box.exec() == QMessageBox::Ok && win && win->undoStack)
            win->undoStack->clear();
    }
}

bool DialogPreference::verificaCampi()
{
    MyFormatter* lunghezze = win->FormatLunghezza();
    MyFormatter* coordinate = win->FormatCoordinate();
    MyFormatter* interi = win->FormatCoefficienti();
    // Everything is read into locals so that one refused field leaves all the members unchanged.
    // The caller must have tested win, which is used here without a check.
    double grigliaX = 0, grigliaY = 0, larghezza = 0, altezza = 0, centroX = 0, centroY = 0, passo = 0;
    int operazioni = 0, minuti = 0, backup = 0;
    // The chain stops at the first refused field, so the user gets one message at a time, in this
    // order.
    const bool valid =
        lunghezze->lineEditToReal(ui->lineEdit_passogrigliax, kMinReale, kMaxReale, grigliaX)
        && lunghezze->lineEditToReal(ui->lineEdit_passogrigliay, kMinReale, kMaxReale, grigliaY)
        && lunghezze->lineEditToReal(ui->lineEdit_larghezzaarea, kMinReale, kMaxReale, larghezza)
        && lunghezze->lineEditToReal(ui->lineEdit_altezzaarea, kMinReale, kMaxReale, altezza)
        && coordinate->lineEditToReal(ui->lineEdit_centrodisegnox, kMinReale, kMaxReale, centroX)
        && coordinate->lineEditToReal(ui->lineEdit_centrodisegnoy, kMinReale, kMaxReale, centroY)
        && lunghezze->lineEditToReal(ui->lineEdit_passotraslazione, kMinReale, kMaxReale, passo)
        && interi->lineEditToInt(ui->lineEdit_numerooperazioni, 0, kMaxOperazioni, operazioni)
        && interi->lineEditToInt(ui->lineEdit_tempo, 0, kMaxMinuti, minuti)
        && interi->lineEditToInt(ui->lineEdit_maxBackup, 0, kMaxBackup, backup);
    if (!valid)
        return false;
    m_grigliaX = grigliaX;
    m_grigliaY = grigliaY;
    m_larghezza = larghezza;
    m_altezza = altezza;
    m_centroX = centroX;
    m_centroY = centroY;
    m_passoFreccia = passo;
    m_numeroOperazioni = operazioni;
    m_minuti = minuti;
    m_maxBackup = backup;
    return true;
}

void DialogPreference::on_buttonBox_accepted()
{
    if (!win || !verificaCampi())
        return;

    // rgb() gives the colour with full opacity, whatever alpha was read on opening.
    win->gPOG.coloreSfondoRGB = m_colore.rgb();
    win->gPOF.passoFreccia = m_passoFreccia;
    win->gPOG.grigliaPassoX = m_grigliaX;
    win->gPOG.grigliaPassoY = m_grigliaY;

    // The way back from centre and size to a corner, with y turned over again. Centre 100, 50 and
    // size 400 x 200 give a corner at -100, -150.
    const QRectF area(m_centroX - m_larghezza / 2, -m_centroY - m_altezza / 2, m_larghezza, m_altezza);
    win->gPOG.areaLavoro = area;
    GraphicsView* view = win->finestra()->view();
    // The view gets a margin of a tenth on each side: the area above becomes -140, -170 with size
    // 480 x 240. A view with its own scene rectangle no longer follows the scene's, so the exact
    // area set on the scene below does not remove this margin.
    if (view)
        view->setSceneRect(area.x() - 0.1 * area.width(), area.y() - 0.1 * area.height(), 1.2 * area.width(),
                           1.2 * area.height());
    win->gPOG.grigliaVisibile = ui->checkBox_visibile->isChecked();
    if (win->scene())
        win->scene()->setSceneRect(area);

    win->m_salvataggioAutomatico = ui->checkBox_attivasalvataggioautomatico->isChecked();
    win->posizionePannelloElementi = ui->radioButton_sinistra->isChecked() ? 0 : 1;
    win->gPOG.pathFolderBackup = ui->lineEdit_pathBackup->text();

    win->gPOF.posizioneAttualeVisibile = ui->checkBox_vediposizionecorrente->isChecked();
    win->gPOE.antialiasing = ui->checkBox_antialiasing->isChecked();
    win->gPOG.selUltimoElem = ui->checkBox_selezioneultimoelemento->isChecked();
    if (win->puntoOrigine())
        win->puntoOrigine()->setVisible(win->gPOF.posizioneAttualeVisibile);
    if (view) {
        view->setRenderHint(QPainter::Antialiasing, win->gPOE.antialiasing);
        // The sheet's colour, grid and area are painted behind the drawing:
        // nothing else asks for them again.
        view->viewport()->update();
    }

    win->gPOE.aperturaFileSistema = ui->checkBox_aperturdisistema->isChecked();
    win->gPOE.informazioniContastuali = ui->checkBox_informazionicontestuali->isChecked();
    win->gPOE.numeroLivelliAnnullaRipeti = m_livelliAnnulla;
    // Without a confirmed change the stack is left alone, and the undo history survives OK.
    if (m_livelliCambiati && win->undoStack) {
        // The stack takes a new limit only when empty.
        win->undoStack->clear();
        win->undoStack->setUndoLimit(m_livelliAnnulla);
    }

    win->m_maxNumOperazioni = m_numeroOperazioni;
    win->m_minuteSave = m_minuti;
    win->gPOG.nMaxBackup = short(m_maxBackup);
    win->finestra()->setTimerSave(win->m_minuteSave);

    win->m_insert2Click = ui->checkBox_insert_2_click->isChecked();
    if (win->scene())
        win->scene()->setSegclick_1();
    // The active tool is restarted after all settings are stored, so that it starts with the new
    // ones in place.
    win->finestra()->riavviaStrumentoAttivo();
    accept();
}
