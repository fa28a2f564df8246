// The form fields and actions that the scene, the plan view, the grips and
// the document reader show or use: they reach the form only through here.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QMenu>
#include <QSignalBlocker>

#include "app/codicipannello.h"
#include "core/myformatter.h"
#include "elements/cameraitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"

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

bool MainWindow::pulsanteLuciPremuto() const
{
    return ui && ui->toolButton_Luci->isDown();
}

void MainWindow::spegniStrumentoMisura()
{
    if (ui)
        ui->actionStrumento_misura->setChecked(false);
}

bool MainWindow::riempiMenuContestuale(QMenu& menu, Scene* scene)
{
    if (!ui)
        return false;
    const TipoSelezioneMultipla sel = m_statoSelezione;
    const bool any = sel != kNessuna;

    menu.addAction(ui->actionAnnulla);
    menu.addAction(ui->actionRipristina);
    menu.addAction(ui->actionCopia);
    menu.addAction(ui->actionIncolla);
    if (any)
        menu.addAction(ui->actionCancella);
    menu.addSeparator();
    menu.addAction(any ? ui->actionRaggruppa_in_oggetto : ui->actionCentra_qui);
    if (sel == kOggetto || sel == kDXFDWG)
        menu.addAction(ui->actionSepara_oggetto);
    menu.addSeparator();
    if (any && sel != kMista)
        menu.addAction(ui->actionCopia_propriet);
    if (any) {
        menu.addAction(ui->actionIncolla_propriet);
        menu.addSeparator();
    }
    menu.addAction(ui->actionTrasla);
    menu.addAction(ui->actionRuota);
    menu.addAction(ui->actionInverti);
    menu.addAction(ui->actionDeforma);
    menu.addAction(ui->actionEsapndi_Riduci);
    if (sel == kSegmento || sel == kMuro)
        menu.addAction(ui->actionAcquisisci_angolo);
    menu.addSeparator();
    switch (sel) {
    case kApertura: menu.addAction(ui->actionConverti_Attributi_aperture_in_testi); break;
    case kDimension: menu.addAction(ui->actionConverti_quote_in_testo); break;
    case kMesh: menu.addAction(ui->actionConverti_mesh_in_trymesh); break;
    case kArcoPath:
    case kOvale: menu.addAction(ui->actionTrasforma_in_poligono); break;
    case kMuro:
    case kSolspez: {
        bool wall = false;
        bool slab = false;
        if (Scene* s = scene) {
            const QList<QGraphicsItem*> items = s->selectedItems();
            for (QGraphicsItem* item : items) {
                if (qgraphicsitem_cast<CTipoMurRec*>(item))
                    wall = true;
                else if (qgraphicsitem_cast<CTipoSolSpezRec*>(item))
                    slab = true;
            }
        }
        if (wall && slab) {
            menu.addAction(ui->actionAdegua_muri_sotto_falda);
            menu.addAction(ui->actionAdegua_muri_sopra_falda);
        }
        break;
    }
    default: break;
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

    for (QComboBox* combo : {ui->comboBox_vista, ui->comboBox_gestioneviste}) {
        while (combo->count() > kVisteFisse)
            combo->removeItem(combo->count() - 1);
        for (const cameraItem* view : qAsConst(savedView))
            combo->addItem(view->nomeVista());
    }

    const QSignalBlocker blocker(ui->comboBox_2);
    ui->comboBox_2->setCurrentIndex(CodiciPannello::indiceModoInserimento(gPOX.tipoTracciamentoPorFin));
}

void MainWindow::mostraLuceAmbiente()
{
    const QSignalBlocker blockColour(ui->pushButton_ColoreLuceAmbiente);
    const QSignalBlocker blockSlider(ui->horizontalSlider_IntensitaLuceAmbiene);
    const QSignalBlocker blockCheck(ui->checkBox_coloreinpianta);
    ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(luceAmbiente.colore));
    ui->pushButton_ColoreLuceAmbiente->update();
    ui->horizontalSlider_IntensitaLuceAmbiene->setValue(int(luceAmbiente.intensita * 100));
    ui->checkBox_coloreinpianta->setChecked(gPOE.oKColoreSezionePianta);
}
