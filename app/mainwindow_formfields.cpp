// The form fields and actions that the scene, the plan view, the grips and
// the document reader show or use: they reach the form only through here.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QMenu>
#include <QSignalBlocker>

#include "app/azioniselezione.h"
#include "app/codicipannello.h"
#include "core/myformatter.h"
#include "elements/cameraitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"

// Scene y grows downwards while the field counts upwards, hence the changed sign: a cursor at (3,
// -2) shows x 3 and y 2. The offsets dx and dy go back to zero at each call, whatever they showed
// before.
void MainWindow::mostraCampiCursore(QPointF pos, qreal direction, qreal length)
{
    if (!ui)
        return;
    ui->fillAree->update();
    MyFormatter* c = FormatCoordinate();
    ui->xassolute->setText(c->formatReal(pos.x()));
    ui->yassolute->setText(c->formatReal(-pos.y()));
    ui->angolo->setText(FormatAngle()->formatReal(direction));
    ui->lunghezza->setText(FormatLunghezza()->formatReal(length));
    ui->dx->setText(c->formatReal(0));
    ui->dy->setText(c->formatReal(0));
}

void MainWindow::mostraQuotaAssoluta(qreal z)
{
    if (!ui)
        return;
    if (MyFormatter* f = FormatCoordinate())
        ui->zassolute->setText(f->formatReal(z));
}

// True only while the button is held down; the on or off state of a checkable button would be
// isChecked.
bool MainWindow::pulsanteLuciPremuto() const
{
    return ui && ui->toolButton_Luci->isDown();
}

void MainWindow::spegniStrumentoMisura()
{
    // setChecked emits toggled but not triggered, so a slot tied to triggered does not run from
    // here.
    if (ui)
        ui->actionStrumento_misura->setChecked(false);
}

// The row for the current selection state decides which entries appear. False means no form and an
// untouched menu. A null scene only costs the two wall entries, which need the selected items.
bool MainWindow::riempiMenuContestuale(QMenu& menu, Scene* scene)
{
    if (!ui)
        return false;
    const AzioniSelezione::Riga& riga = AzioniSelezione::di(m_statoSelezione);

    menu.addAction(ui->actionAnnulla);
    menu.addAction(ui->actionRipristina);
    menu.addAction(ui->actionCopia);
    menu.addAction(ui->actionIncolla);
    if (riga.elementi)
        menu.addAction(ui->actionCancella);
    // Rows with few entries can leave separators side by side or last in the menu; QMenu collapses
    // these by default when it is shown.
    menu.addSeparator();
    menu.addAction(riga.elementi ? ui->actionRaggruppa_in_oggetto : ui->actionCentra_qui);
    if (riga.separa)
        menu.addAction(ui->actionSepara_oggetto);
    menu.addSeparator();
    if (riga.copiaProprieta)
        menu.addAction(ui->actionCopia_propriet);
    if (riga.elementi) {
        menu.addAction(ui->actionIncolla_propriet);
        menu.addSeparator();
    }
    menu.addAction(ui->actionTrasla);
    menu.addAction(ui->actionRuota);
    menu.addAction(ui->actionInverti);
    menu.addAction(ui->actionDeforma);
    menu.addAction(ui->actionEsapndi_Riduci);
    if (riga.linea)
        menu.addAction(ui->actionAcquisisci_angolo);
    menu.addSeparator();
    // converti is a pointer to a member of the form: the row names the one conversion action that
    // suits it, or null for none.
    if (riga.converti)
        menu.addAction(ui->*riga.converti);
    if (riga.adeguaMuri && scene) {
        bool wall = false;
        bool slab = false;
        const QList<QGraphicsItem*> items = scene->selectedItems();
        for (QGraphicsItem* item : items) {
            if (qgraphicsitem_cast<CTipoMurRec*>(item))
                wall = true;
            else if (qgraphicsitem_cast<CTipoSolSpezRec*>(item))
                slab = true;
        }
        // These two commands need a mixed selection: three walls without a slab add neither entry.
        if (wall && slab) {
            menu.addAction(ui->actionAdegua_muri_sotto_falda);
            menu.addAction(ui->actionAdegua_muri_sopra_falda);
        }
    }
    return true;
}

QTransform MainWindow::trasformazioneVistaVettoriale() const
{
    return ui->graphicsView->transform();
}

void MainWindow::setTrasformazioneVistaVettoriale(const QTransform& t)
{
    ui->graphicsView->setTransform(t);
}

void MainWindow::mostraOpzioni()
{
    setLimiteAnnulla(gPOE.numeroLivelliAnnullaRipeti);
    mostraWidgetOpzioni();
}

void MainWindow::mostraWidgetOpzioni()
{
    // The views the combos always keep ahead of the saved ones.
    constexpr int kVisteFisse = 8;

    if (m_view)
        m_view->setRenderHint(QPainter::Antialiasing, gPOE.antialiasing);
    const QColor backgroundVR = QColor::fromRgba(gPOG.coloreSfondoVR);
    if (QGraphicsScene* vector = getVectorScene())
        vector->setBackgroundBrush(backgroundVR);
    if (!ui)
        return;
    ui->pushButton_ColoreSfondo_2->setColor(backgroundVR);

    // Stripping from the end before refilling keeps repeated calls from doubling the saved views.
    // With 11 entries, 10, 9 and 8 go, and saved view i then lands at index 8 + i.
    for (QComboBox* combo : {ui->comboBox_vista, ui->comboBox_gestioneviste}) {
        while (combo->count() > kVisteFisse)
            combo->removeItem(combo->count() - 1);
        for (const cameraItem* view : qAsConst(savedView))
            combo->addItem(view->nomeVista());
    }

    // Showing the stored mode must not count as the user choosing it; the blocker holds to the end
    // of the method.
    const QSignalBlocker blocker(ui->comboBox_2);
    ui->comboBox_2->setCurrentIndex(CodiciPannello::indiceModoInserimento(gPOX.tipoTracciamentoPorFin));
}

void MainWindow::mostraLuceAmbiente()
{
    // Without the blockers the setters would emit change signals, and the slider could hand back a
    // coarser value: 0.555 is shown as 55, the fraction being cut off.
    const QSignalBlocker blockColour(ui->pushButton_ColoreLuceAmbiente);
    const QSignalBlocker blockSlider(ui->horizontalSlider_IntensitaLuceAmbiene);
    const QSignalBlocker blockCheck(ui->checkBox_coloreinpianta);
    ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(luceAmbiente.colore));
    ui->pushButton_ColoreLuceAmbiente->update();
    ui->horizontalSlider_IntensitaLuceAmbiene->setValue(int(luceAmbiente.intensita * 100));
    ui->checkBox_coloreinpianta->setChecked(gPOE.oKColoreSezionePianta);
}
