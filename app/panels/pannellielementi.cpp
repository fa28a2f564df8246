#include "app/panels/pannellielementi.h"

#include "app/mainwindow.h"
#include "app/panels/doppioclicpagina.h"
#include "core/globaliunit.h"
#include "ui_mainwindow.h"

void PannelliElementi::riempi(Documento* documento, int pannello)
{
    switch (pannello) {
    case kSegmentiPanel: riempiSegmento(documento); break;
    case kTestoPanel: riempiTesto(documento); break;
    case kPoligonoPanel: riempiPoligono(documento); break;
    case kCerchioPanel: riempiCerchio(documento); break;
    case kQuotePanel: riempiQuota(documento); break;
    case kArcoPanel: riempiArco(documento); break;
    case kMarkerPanel: riempiPunto(documento); break;
    case kRettangoloPanel: riempiRettangolo(documento); break;
    case kImmaginePanel: riempiImmagine(documento); break;
    case kMeshPanel: riempiMesh(documento); break;
    case kMuroPanel: riempiMuro(documento); break;
    case kScalaPanel: riempiScala(documento); break;
    case kOggettoPanel: riempiOggetto(documento); break;
    case kAperturaPanel: riempiApertura(documento); break;
    case kLucePanel: riempiLuce(documento); break;
    case kCameraoPanel: riempiCamera(documento); break;
    case kDWGDXFPanel: riempiDisegno(documento); break;
    case kCloudPanel: riempiCloud(documento); break;
    default: break;
    }
}

void PannelliElementi::apri(MainWindow* win, int pannello, const std::function<void()>& pressione)
{
    const std::function<void()> premi = pressione ? pressione : [] {};
    switch (pannello) {
    case kSegmentiPanel: apriSegmento(win, premi); break;
    case kTestoPanel: apriTesto(win, premi); break;
    case kPoligonoPanel: apriPoligono(win, premi); break;
    case kCerchioPanel: DoppioClicPagina::apri(win, &Ui::MainWindow::toolButton_Cerchi, premi); break;
    case kQuotePanel: apriQuota(win, premi); break;
    case kArcoPanel: DoppioClicPagina::apri(win, &Ui::MainWindow::toolButton_Archi, premi); break;
    case kMarkerPanel: apriPunto(win, premi); break;
    case kRettangoloPanel: DoppioClicPagina::apri(win, &Ui::MainWindow::toolButton_Rettangolo, premi); break;
    case kMeshPanel: DoppioClicPagina::apri(win, &Ui::MainWindow::toolButton_Mesh, premi); break;
    case kScalaPanel: DoppioClicPagina::apri(win, &Ui::MainWindow::toolButton_Scale, premi); break;
    case kOggettoPanel: DoppioClicPagina::apri(win, &Ui::MainWindow::toolButton_Oggetti, premi); break;
    case kCloudPanel: DoppioClicPagina::apri(win, &Ui::MainWindow::toolButton_cloud, premi); break;
    case kLucePanel: apriLuce(win, premi); break;
    case kCameraoPanel:
        apriCamera(win);
        premi();
        break;
    default: premi(); break;
    }
}
