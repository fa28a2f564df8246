#include "app/panels/pannellielementi.h"

#include "app/panels/doppioclicpagina.h"
#include "core/globaliunit.h"
#include "ui_mainwindow.h"

namespace {

// The camera's page is the 3D tool's; the element's press follows it.
void apriVista3D(MainWindow* win, const std::function<void()>& pressione)
{
    PannelliElementi::apriCamera(win);
    pressione();
}

} // namespace

const RegistroTipi<PannelliElementi::Pagina>& PannelliElementi::pagine()
{
    static const RegistroTipi<Pagina> pagine(
        {
            {kSegmentiPanel, {riempiSegmento, nullptr, apriSegmento}},
            {kTestoPanel, {riempiTesto, nullptr, apriTesto}},
            {kPoligonoPanel, {riempiPoligono, nullptr, apriPoligono}},
            {kCerchioPanel, {riempiCerchio, &Ui::MainWindow::toolButton_Cerchi, nullptr}},
            {kQuotePanel, {riempiQuota, nullptr, apriQuota}},
            {kArcoPanel, {riempiArco, &Ui::MainWindow::toolButton_Archi, nullptr}},
            {kMarkerPanel, {riempiPunto, nullptr, apriPunto}},
            {kRettangoloPanel, {riempiRettangolo, &Ui::MainWindow::toolButton_Rettangolo, nullptr}},
            {kImmaginePanel, {riempiImmagine, nullptr, nullptr}},
            {kMeshPanel, {riempiMesh, &Ui::MainWindow::toolButton_Mesh, nullptr}},
            {kMuroPanel, {riempiMuro, nullptr, nullptr}},
            {kScalaPanel, {riempiScala, &Ui::MainWindow::toolButton_Scale, nullptr}},
            {kOggettoPanel, {riempiOggetto, &Ui::MainWindow::toolButton_Oggetti, nullptr}},
            {kAperturaPanel, {riempiApertura, nullptr, nullptr}},
            {kLucePanel, {riempiLuce, nullptr, apriLuce}},
            {kCameraoPanel, {riempiCamera, nullptr, apriVista3D}},
            {kDWGDXFPanel, {riempiDisegno, nullptr, nullptr}},
            {kCloudPanel, {riempiCloud, &Ui::MainWindow::toolButton_cloud, nullptr}},
        },
        {kAltroPanel, kkAltroCloud});
    return pagine;
}

void PannelliElementi::riempi(Documento* documento, int pannello)
{
    if (const Pagina* p = pagine().riga(pannello))
        p->riempi(documento);
}

void PannelliElementi::apri(MainWindow* win, int pannello, const std::function<void()>& pressione)
{
    const std::function<void()> premi = pressione ? pressione : [] {};
    const Pagina* p = pagine().riga(pannello);
    if (p && p->pulsante)
        DoppioClicPagina::apri(win, p->pulsante, premi);
    else if (p && p->apri)
        p->apri(win, premi);
    else
        premi();
}
