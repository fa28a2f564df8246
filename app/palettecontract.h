#pragma once

#include <QStringView>
#include <QVector>

#include "core/globaliunit.h"

class Documento;

// What choosing an element kind on the tool palette does: the scene mode it
// sets and the pages it turns the palette, the function strip and the
// property panel to. One row per kind button of the palette; the kind
// handlers only read this table.
class PaletteContract
{
public:
    // Pages of stackedWidget_Palette_1 (the drawing modes of a kind).
    enum PalettePage {
        kPaletteInvariata = -1, // the page showing is kept
        kPaletteTesti = 0,
        kPaletteVuota = 1,    // kinds without drawing modes
        kPaletteSegmenti = 2, // segments and walls
        kPaletteCerchi = 3,
        kPaletteRettangoli = 4,
        kPaletteArchi = 5,
        kPaletteQuote = 6,
        kPalettePoligoni = 7,
        kPaletteScale = 8,
        kPaletteMesh = 9,
        kPaletteAperture = 10
    };

    // Pages of stackedWidget_Funzioni (the editing functions).
    enum FunzioniPage { kFunzioniModifica = 0, kFunzioniCloud = 1, kFunzioniVuota = 2, kFunzioniOggetti = 3 };

    // How a kind reaches its scene mode.
    enum class ModeRule {
        Set,         // Scene::setMode, and remembered as the previous mode
        SetDirectly, // written to the scene's mode fields without Scene::setMode
        Previous     // the scene goes back to its previous mode
    };

    struct Row
    {
        const char* button; // object name of the kind button
        ModeRule rule;
        Mode mode;         // unused with ModeRule::Previous
        Mode twoClickMode; // the mode when insertion by two clicks is on
        int palettePage;   // PalettePage
        int functionPage;  // FunzioniPage
        int propertyPage;  // page of the property panel stackedWidget
        // Fills the property page from the selection or the default
        // element; null while the kind has no page of its own yet.
        void (*filler)(Documento* window);
        // The pencil button refreshes the page through it.
        bool fillsOnRefresh;
    };

    // The rows in the creation order of the kind buttons.
    static const QVector<Row>& rows();
    // The row of a kind button, or null for any other name.
    static const Row* find(QStringView button);
    // The mode a row sets, given the scene's previous mode and the
    // two-click insertion setting.
    static Mode modeFor(const Row& row, Mode previousMode, bool insert2Click);
};
