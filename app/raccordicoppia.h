#pragma once

#include <functional>

class CTipoSegRec;
class MainWindow;
class Scene;

// The join and the fillets of two selected walls or of two selected
// segments, each made on the pair of its own kind: the rows of the pair
// states of the selection (AzioniSelezione) hold them.
class RaccordiCoppia
{
public:
    struct Modo
    {
        // Each false, doing nothing, when the scene's selection is no pair
        // of the kind.
        bool (*congiungiTaglia)(MainWindow& w, bool cancellaSpezzoni);
        bool (*raccorda)(MainWindow& w);
        // The radius is asked through chiediRaggio once the pair is found.
        bool (*raccordaRaggio)(MainWindow& w, const std::function<bool()>& chiediRaggio);
    };

    static const Modo muri;
    static const Modo segmenti;

    // The two selected segments, in the order the scene lists them.
    static bool dueSegmenti(Scene* scene, CTipoSegRec* out[2]);
};
