#pragma once

#include "core/globaliunit.h"
#include "app/raccordicoppia.h"
#include "core/registrotipi.h"

#include <QLineF>

class CTipiElementi;
class QAction;
class QGraphicsScene;

namespace Ui {
class MainWindow;
}

// What the window offers for each state of the selection (a
// TipoSelezioneMultipla, the key of the rows): how the edit menu names it
// and which of its actions it enables, what the plan's context menu adds,
// and whether the fill picker opens on its first element. The states come
// from StatiSelezione's rows; the kind registry test checks that each has
// its row here.
class AzioniSelezione
{
public:
    using Azione = QAction* Ui::MainWindow::*;

    // The word of a 3D form of the first selected element.
    struct Forma
    {
        int tipo3D;
        const char* parola;
    };

    struct Riga
    {
        // The word the transforms and the Elabora family name; null names
        // nothing and leaves the texts as they were.
        const char* parola = nullptr;
        // Or the word by the 3D form of the first selected element, when it
        // is of the kind codiceForme; no word for another form.
        int codiceForme = -1;
        Forma forme[3] = {};
        // The five transforms' whole texts, in place of verb and word.
        const char* const* testiTrasforma = nullptr;
        // The stretch action's text when the selection is named.
        const char* stira = nullptr;
        // Only the transforms are named: the Elabora family and the stretch
        // keep their texts.
        bool soloTrasforma = false;
        // Texts of "Trasla" and "Espandi/Riduci" worded apart.
        const char* trasla = nullptr;
        const char* espandi = nullptr;
        // The actions that need a selection, and the stretch, enabled.
        bool conSelezione = true;
        bool stiraAttiva = true;
        // No parallel offset: Elabora and Duplica, here and on another
        // floor, are off while the offset is parallel.
        bool senzaParallelo = false;

        // The context menu: elements to delete, group and paste properties
        // onto (with none it offers to centre the view), properties to copy,
        // an object to take apart.
        bool elementi = true;
        bool copiaProprieta = true;
        bool separa = false;
        // The line whose angle the drafting angle takes from the first
        // selected element, null when it is of another class; null for a
        // selection with no angle to take.
        QLineF (*linea)(CTipiElementi* primo) = nullptr;
        // The conversion the selection offers; null for none.
        Azione converti = nullptr;
        // Walls fitted under and over a slab, with both selected.
        bool adeguaMuri = false;

        // The fill picker opens on the fill of the first selected element.
        bool riempimento = false;
        // Holes can be cut in the selection.
        bool fori = false;
        // The join and the fillets of the pair; null for a selection of no
        // pair of lines.
        const RaccordiCoppia::Modo* raccordi = nullptr;
    };

    static const RegistroTipi<Riga>& righe();
    // The state's row; a state with none names nothing and enables what a
    // selection enables.
    static const Riga& di(TipoSelezioneMultipla stato);
    // The word naming the selection: the row's, or its form's for the first
    // of the scene's selected items; null for none.
    static const char* parola(const Riga& riga, QGraphicsScene* scene);
};
