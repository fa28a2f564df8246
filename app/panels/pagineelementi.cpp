#include "app/panels/pagineelementi.h"

#include "app/panels/pannellielementi.h"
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

const RegistroTipi<PagineElementi::Pagina>& PagineElementi::pagine()
{
    using namespace PannelliElementi;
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
