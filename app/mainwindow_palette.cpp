// The tool palette: element kinds, selection and drawing mode, drawing modes.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QLabel>
#include <QUndoStack>

#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "palettecontract.h"
#include "tipodamenu.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"
#include "scene/graphicsview.h"

void MainWindow::applyPaletteKind(QStringView kindButton)
{
    const PaletteContract::Row* row = PaletteContract::find(kindButton);
    if (!row) {
        qWarning() << "Tipo della tavolozza sconosciuto:" << kindButton;
        return;
    }
    lasciaLasso();
    // An outline still being traced is dropped, never finished by accident
    // nor left behind, unseen, by the next tool.
    if (QGraphicsItem* inCorso = m_scene->getPolyToDraw())
        m_scene->scartaElementoInCorso(inCorso);

    const Mode mode = PaletteContract::modeFor(*row, m_scene->previousMode, m_insert2Click);
    m_scene->previousMode = mode;
    if (row->rule == PaletteContract::ModeRule::SetDirectly)
        m_scene->sceneMode = mode;
    else
        m_scene->setMode(mode);

    if (row->palettePage != PaletteContract::kPaletteInvariata)
        ui->stackedWidget_Palette_1->setCurrentIndex(row->palettePage);
    ui->stackedWidget_Funzioni->setCurrentIndex(row->functionPage);
    ui->stackedWidget->setCurrentIndex(row->propertyPage);
    currentPanel = row->propertyPage;
    if (row->filler && m_riempiPannelli)
        row->filler(this);
}

void MainWindow::on_toolButton_Linea_clicked()
{
    applyPaletteKind(u"toolButton_Linea");
}
void MainWindow::on_toolButton_Testo_clicked()
{
    applyPaletteKind(u"toolButton_Testo");
}
void MainWindow::on_toolButton_Poligoni_clicked()
{
    applyPaletteKind(u"toolButton_Poligoni");
}
void MainWindow::on_toolButton_Cerchi_clicked()
{
    applyPaletteKind(u"toolButton_Cerchi");
    riapplicaTrePunti(ui->toolButton_cerchi3punti);
}
void MainWindow::on_toolButton_Dimension_clicked()
{
    lasciaLasso();
    modoOperativoPoligoni = modoPoligono;
    applyPaletteKind(u"toolButton_Dimension");
}
void MainWindow::on_toolButton_Archi_clicked()
{
    applyPaletteKind(u"toolButton_Archi");
    riapplicaTrePunti(ui->toolButton_archi3punti);
}
void MainWindow::on_toolButton_Marker_clicked()
{
    applyPaletteKind(u"toolButton_Marker");
}
void MainWindow::on_toolButton_Rettangolo_clicked()
{
    applyPaletteKind(u"toolButton_Rettangolo");
}
void MainWindow::on_toolButton_Mesh_clicked()
{
    applyPaletteKind(u"toolButton_Mesh");
}
void MainWindow::on_toolButton_Oggetti_clicked()
{
    applyPaletteKind(u"toolButton_Oggetti");
    // Drawing with the object tool is placing one from the library.
    if (modoDisegno)
        on_actionApri_oggetto_triggered();
}
void MainWindow::on_toolButton_Muri_clicked()
{
    applyPaletteKind(u"toolButton_Muri");
}
void MainWindow::on_toolButton_Scale_clicked()
{
    applyPaletteKind(u"toolButton_Scale");
}
void MainWindow::on_toolButton_Aperture_clicked()
{
    applyPaletteKind(u"toolButton_Aperture");
    m_scene->setDefaultCursor();
}
void MainWindow::on_toolButton_3D_clicked()
{
    applyPaletteKind(u"toolButton_3D");
}
void MainWindow::on_toolButton_Luci_clicked()
{
    applyPaletteKind(u"toolButton_Luci");
}
void MainWindow::on_toolButton_Immagini_clicked()
{
    applyPaletteKind(u"toolButton_Immagini");
}
void MainWindow::on_toolButton_dxf_clicked()
{
    applyPaletteKind(u"toolButton_dxf");
}
void MainWindow::on_toolButton_cloud_clicked()
{
    applyPaletteKind(u"toolButton_cloud");
    // Drawing with the cloud tool is importing one.
    if (modoDisegno)
        readFileXYZClouds();
}

// Selecting: the functions act on the selection, the drawing modes matter
// only for texts (the text page stays up to switch free and boxed texts).
void MainWindow::on_toolButton_Freccia_clicked()
{
    m_scene->annullaElementiInSospeso();
    lasciaLasso();
    m_scene->setMode(m_scene->previousMode);
    modoDisegno = false;
    m_scene->setModoDisegno(false);
    const bool testi = ui->toolButton_Testo->isChecked();
    ui->stackedWidget_Funzioni->setCurrentIndex(testi ? PaletteContract::kFunzioniVuota
                                                      : PaletteContract::kFunzioniModifica);
    ui->stackedWidget_Funzioni->show();
    ui->stackedWidget_Palette_1->setVisible(testi);
}

void MainWindow::on_toolButton_Disegna_clicked()
{
    setUpdatesEnabled(true);
    lasciaLasso();
    m_scene->setMode(m_scene->previousMode);
    ui->toolButton_Disegna->setChecked(true);
    modoDisegno = true;
    m_scene->setModoDisegno(true);
    m_scene->clearSelection();
    ui->stackedWidget_Funzioni->hide();
    ui->stackedWidget_Palette_1->show();
    m_scene->clearSelection();
    m_list_currentSelection.clear();
    m_statoSelezione = kNessuna;
    refreshPanel();
}

void MainWindow::on_toolButton_Testo_toggled(bool checked)
{
    if (checked)
        ui->stackedWidget_Palette_1->show();
    else if (!modoDisegno)
        ui->stackedWidget_Palette_1->hide();
}

void MainWindow::on_toolButton_Segmento_libero_clicked()
{
    modoOperativo = modoSegmentoLibero;
}
void MainWindow::on_toolButton_segmento_0_90_clicked()
{
    modoOperativo = modoSegOrtog;
}
void MainWindow::on_toolButton_segmento_angolo_fisso_clicked()
{
    modoOperativo = modoSegObliquo;
}

void MainWindow::on_toolButton_poligono_clicked()
{
    modoOperativoPoligoni = modoPoligono;
}
void MainWindow::on_toolButton_manolibera_clicked()
{
    modoOperativoPoligoni = modoManoLibera;
}

void MainWindow::on_toolButton_quoteorizvert_clicked()
{
    modoOperativoQuote = kOrizzontaleVerticale;
}
void MainWindow::on_toolButton_quoteorizz_clicked()
{
    modoOperativoQuote = kOrizzontale;
}
void MainWindow::on_toolButton_quotevert_clicked()
{
    modoOperativoQuote = kVerticale;
}
void MainWindow::on_toolButton_quoteangolo_clicked()
{
    modoOperativoQuote = kAngoloTecnigrafo;
}
void MainWindow::on_toolButton_quoteestremi_clicked()
{
    modoOperativoQuote = kPuntiEstremi;
}

void MainWindow::on_toolButton_poligono_2_clicked()
{
    modoOperativoPoligoni = modoPadiglione;
    ui->comboBox_Poligono->setCurrentIndex(2);
}

void MainWindow::on_actionMarker_triggered()
{
    applyPaletteKind(u"toolButton_Marker");
}

// The menu reaches a tool through its palette button, a moment later, as
// if the user had clicked it; a kind combo of the page is set at once.
namespace {
void cliccaDopo(QAbstractButton* button)
{
    button->animateClick(100);
}
} // namespace

void MainWindow::on_actionSegmenti_triggered()
{
    cliccaDopo(ui->toolButton_Linea);
}
void MainWindow::on_actionMuri_triggered()
{
    cliccaDopo(ui->toolButton_Muri);
}
void MainWindow::on_actionPorte_triggered()
{
    tipoDaMenu(this, ui->comboBox_porta_fin, 0, TYPE_OPENING, ui->toolButton_Aperture);
}
void MainWindow::on_actionFinestre_triggered()
{
    tipoDaMenu(this, ui->comboBox_porta_fin, 1, TYPE_OPENING, ui->toolButton_Aperture);
}
void MainWindow::on_actionSpezzate_triggered()
{
    tipoPoligonoDaMenu(0);
}
void MainWindow::on_actionSolai_triggered()
{
    tipoPoligonoDaMenu(1);
}
void MainWindow::on_actionTetti_triggered()
{
    tipoPoligonoDaMenu(2);
}
void MainWindow::tipoPoligonoDaMenu(int index)
{
    // The kind goes as the page's combo gives it: to the selected polygons,
    // else to the next ones drawn.
    ui->comboBox_Poligono->setCurrentIndex(index);
    on_comboBox_Poligono_activated(index);
    cliccaDopo(ui->toolButton_Poligoni);
}
void MainWindow::on_actionTesti_triggered()
{
    cliccaDopo(ui->toolButton_Testo);
}
void MainWindow::on_actionOggetti_triggered()
{
    cliccaDopo(ui->toolButton_Oggetti);
}

void MainWindow::on_toolButton_testo_clicked()
{
    modoOperativoTesti = modoTesto;
    testiInRettangolo(false);
}

void MainWindow::on_toolButton_testoinrettangolo_clicked()
{
    modoOperativoTesti = modoTestoRect;
    testiInRettangolo(true);
}

void MainWindow::testiInRettangolo(bool boxed)
{
    // One undo step, on the default text when no text is selected.
    pushUndoCommand(
        new PropertyCommand<bool>(Proprieta::TestoRettangolo, m_scene->selectedItems(), boxed, this));
}

void MainWindow::on_toolButtonPoligonoChiuso_clicked()
{
    chiudiPoligoni(true);
}

void MainWindow::on_toolButtonPoligonoAperto_clicked()
{
    chiudiPoligoni(false);
}

void MainWindow::chiudiPoligoni(bool closed)
{
    pushUndoCommand(new PropertyCommand<bool>(Proprieta::Chiuso, m_scene->selectedItems(), closed, this));
}

void MainWindow::on_actionStrumento_misura_triggered()
{
    if (ui->actionStrumento_misura->isChecked()) {
        m_scene->previousMode = m_scene->sceneMode;
        modoDisegno = true;
        if (!m_scene->label_Measure())
            m_scene->createLabelMeasure();
        if (QGraphicsTextItem* label = m_scene->label_Measure())
            label->show();
        m_scene->setMode(kMisure_1);
        if (m_view)
            m_view->viewport()->setCursor(m_scene->distanza_1());
        if (QGraphicsView* first = m_scene->views().value(0))
            first->viewport()->setCursor(m_scene->distanza_1());
    } else {
        if (QGraphicsTextItem* label = m_scene->label_Measure())
            label->hide();
        m_scene->setMode(m_scene->previousMode);
        modoDisegno = ui->toolButton_Disegna->isChecked();
    }
}

void MainWindow::on_actionMostra_pos_toggled(bool on)
{
    m_mostraPos = on;
    m_scene->update();
}

void MainWindow::on_actionElementi_intersecati_triggered(bool on)
{
    m_includiIntersecati = on;
}

void MainWindow::on_actionSenza_maniglie_triggered(bool on)
{
    m_senzaManiglie = on;
}
