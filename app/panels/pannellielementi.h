// The element pages of the property panel, filled from the selection or
// from the kind's default element. Each is in its kind's panel file; the
// window runs them for the elements and the scene through riempiPannello,
// and opens them for a double click on an element through apriPannello.
#pragma once

#include <functional>

#include <QtGlobal>

#include "core/registrotipi.h"

class cameraItem;
class Documento;
class MainWindow;
class QToolButton;

namespace Ui {
class MainWindow;
}

namespace PannelliElementi {

// How a page is filled and what a double click on its element opens.
struct Pagina
{
    void (*riempi)(Documento* documento);
    // The page's tool on the window, clicked by a double click on its
    // element with the whole selection kept.
    QToolButton* Ui::MainWindow::*pulsante;
    // Or the double click's own way; with neither the element's press runs
    // alone.
    void (*apri)(MainWindow* win, const std::function<void()>& pressione);
};

// The pages by their code (k...Panel); the pages of no element are named as
// having nothing.
const RegistroTipi<Pagina>& pagine();

// The page pannello (k...Panel); nothing for a page that is not an
// element's.
void riempi(Documento* documento, int pannello);

void riempiSegmento(Documento* documento);
void riempiTesto(Documento* documento);
void riempiPoligono(Documento* documento);
// The selected ellipse, the default circle with none, blank fields with
// several. It only shows.
void riempiCerchio(Documento* documento);
// With linked radii a change of one shows the other at once, unless the
// page stands for several ellipses.
void mostraRaggioCollegato(Documento* documento, bool campoY, qreal raggio);
void riempiQuota(Documento* documento);
// The selected arcs or the window's default arc.
void riempiArco(Documento* documento);
void riempiPunto(Documento* documento);
void riempiRettangolo(Documento* documento);
// The one selected picture; blank with none, and with several the page keeps
// its values.
void riempiImmagine(Documento* documento);
// The selected mesh, or the default mesh.
void riempiMesh(Documento* documento);
// The first selected wall, or the default wall when none is selected.
void riempiMuro(Documento* documento);
void riempiScala(Documento* documento);
// The last selected object; "predefinito" with none, blank fields with several.
void riempiOggetto(Documento* documento);
// The first selected opening, or the default opening when none is selected.
void riempiApertura(Documento* documento);
// The width and distance fields of the opening page: a selected opening's
// are edited there in any placement mode, the default opening's only in the
// modes that fix them.
void mostraCampiInserimento(MainWindow* win);
void riempiLuce(Documento* documento);
// The last selected imported drawing and its layers; "predefinito" with none,
// "multipla" and no rows with several.
void riempiDisegno(Documento* documento);
// The last selected cloud, else the floor's only cloud; "Multipla" with
// several selected, "Default" with none.
void riempiCloud(Documento* documento);
// The groups of the light page that the light kind tipo has.
void mostraGruppiLuce(MainWindow* win, int tipo);
// From the window's current camera.
void riempiCamera(Documento* documento);
// The camera's position fields, as a drag of camera moves it.
void mostraCampiCamera(MainWindow* win, const cameraItem* camera);

// The double click on an element of the page pannello: the page's tool is
// clicked with the whole selection kept, pressione (the element's own press)
// runs on the way.
void apri(MainWindow* win, int pannello, const std::function<void()>& pressione);
void apriSegmento(MainWindow* win, const std::function<void()>& pressione);
void apriQuota(MainWindow* win, const std::function<void()>& pressione);
void apriLuce(MainWindow* win, const std::function<void()>& pressione);
void apriPoligono(MainWindow* win, const std::function<void()>& pressione);
void apriTesto(MainWindow* win, const std::function<void()>& pressione);
void apriPunto(MainWindow* win, const std::function<void()>& pressione);
void apriCamera(MainWindow* win);

} // namespace PannelliElementi
