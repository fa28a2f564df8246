// The tool palette: element kinds, selection and drawing mode, drawing modes.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDebug>

#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposolspezrec.h"
#include "palettecontract.h"
#include "scene/scene.h"

void MainWindow::applyPaletteKind(QStringView kindButton)
{
    const PaletteContract::Row* row = PaletteContract::find(kindButton);
    if (!row) {
        qWarning() << "Tipo della tavolozza sconosciuto:" << kindButton;
        return;
    }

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
    CTipoSolSpezRec::fillUserFields(this);
}
void MainWindow::on_toolButton_Cerchi_clicked()
{
    applyPaletteKind(u"toolButton_Cerchi");
}
void MainWindow::on_toolButton_Dimension_clicked()
{
    applyPaletteKind(u"toolButton_Dimension");
    CTipoQuoteRec::fillUserFields(this);
}
void MainWindow::on_toolButton_Archi_clicked()
{
    applyPaletteKind(u"toolButton_Archi");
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
}
void MainWindow::on_toolButton_Muri_clicked()
{
    applyPaletteKind(u"toolButton_Muri");
    CTipoMurRec::fillUserFields(this);
}
void MainWindow::on_toolButton_Scale_clicked()
{
    applyPaletteKind(u"toolButton_Scale");
}
void MainWindow::on_toolButton_Aperture_clicked()
{
    applyPaletteKind(u"toolButton_Aperture");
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
}

// Selecting: the functions act on the selection, the drawing modes matter
// only for texts (the text page stays up to switch free and boxed texts).
void MainWindow::on_toolButton_Freccia_clicked()
{
    m_scene->setMode(m_scene->previousMode);
    modoDisegno = false;
    const bool testi = ui->toolButton_Testo->isChecked();
    ui->stackedWidget_Funzioni->setCurrentIndex(testi ? PaletteContract::kFunzioniVuota
                                                      : PaletteContract::kFunzioniModifica);
    ui->stackedWidget_Funzioni->show();
    ui->stackedWidget_Palette_1->setVisible(testi);
}

void MainWindow::on_toolButton_Disegna_clicked()
{
    setUpdatesEnabled(true);
    m_scene->setMode(m_scene->previousMode);
    ui->toolButton_Disegna->setChecked(true);
    modoDisegno = true;
    m_scene->clearSelection();
    ui->stackedWidget_Funzioni->hide();
    ui->stackedWidget_Palette_1->show();
    m_statoSelezione = kNessuna;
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
