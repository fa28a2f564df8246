/*
 * Keeps the effect of each kind button as data: how the scene mode is reached, the modes for
 * ordinary and two-click insertion, three page indexes and the function that fills the property
 * page. rows() owns the table, find() searches it by button name and modeFor() turns a row into a
 * mode. Nothing here touches the window or the scene; applying a row is the caller's part.
 */
#include "palettecontract.h"

#include <QLatin1String>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "app/panels/pannellielementi.h"

// The table is built once, on the first call, and is const, so references and row pointers taken
// from it stay valid.
const QVector<PaletteContract::Row>& PaletteContract::rows()
{
    using R = ModeRule;
    // Columns are positional and follow Row: the two modes share a type and the three pages are
    // plain ints, so swapped values would still compile. A kind with no separate two-click mode
    // repeats its mode, as toolButton_Testo does with kDrawText, which spares modeFor() a special
    // case. A null filler goes with a false last column; keep the two in step.
    static const QVector<Row> table = {
        {"toolButton_Linea", R::Set, kDrawLine, kSetClickMouseSeg_1, kPaletteSegmenti, kFunzioniModifica,
         kSegmentiPanel, &PannelliElementi::riempiSegmento, true},
        {"toolButton_Testo", R::Set, kDrawText, kDrawText, kPaletteTesti, kFunzioniVuota, kTestoPanel,
         &PannelliElementi::riempiTesto, true},
        {"toolButton_Poligoni", R::Set, kDrawPolygon, kDrawPolygon, kPalettePoligoni, kFunzioniModifica,
         kPoligonoPanel, &PannelliElementi::riempiPoligono, true},
        {"toolButton_Cerchi", R::Set, kDrawCircle, kSetClickMouseCircle_1, kPaletteCerchi, kFunzioniModifica,
         kCerchioPanel, &PannelliElementi::riempiCerchio, true},
        {"toolButton_Dimension", R::Set, kDrawDimension, kDrawDimension, kPaletteQuote, kFunzioniModifica,
         kQuotePanel, &PannelliElementi::riempiQuota, true},
        {"toolButton_Archi", R::Set, kDrawArc, kSetClickMouseArc_1, kPaletteArchi, kFunzioniModifica,
         kArcoPanel, &PannelliElementi::riempiArco, true},
        {"toolButton_Marker", R::Set, kDrawPunto, kDrawPunto, kPaletteVuota, kFunzioniModifica, kMarkerPanel,
         &PannelliElementi::riempiPunto, true},
        {"toolButton_Rettangolo", R::Set, kDrawRect, kSetClickMouseRect_1, kPaletteRettangoli,
         kFunzioniModifica, kRettangoloPanel, &PannelliElementi::riempiRettangolo, true},
        {"toolButton_Mesh", R::Set, kDrawMesh, kDrawMesh, kPaletteMesh, kFunzioniModifica, kMeshPanel,
         &PannelliElementi::riempiMesh, true},
        {"toolButton_Oggetti", R::Set, kSelectObject, kSelectObject, kPaletteVuota, kFunzioniOggetti,
         kOggettoPanel, nullptr, false},
        {"toolButton_Muri", R::Set, kDrawWall, kSetClickMouseMur_1, kPaletteSegmenti, kFunzioniModifica,
         kMuroPanel, &PannelliElementi::riempiMuro, true},
        {"toolButton_Scale", R::Set, kDrawStair, kSetClickMouseStair_1, kPaletteScale, kFunzioniModifica,
         kScalaPanel, &PannelliElementi::riempiScala, true},
        {"toolButton_Aperture", R::Set, kDrawOpening, kSetClickMouseOpening_1, kPaletteVuota,
         kFunzioniModifica, kAperturaPanel, &PannelliElementi::riempiApertura, true},
        {"toolButton_3D", R::Previous, kNoMode, kNoMode, kPaletteVuota, kFunzioniVuota, kCameraoPanel,
         nullptr, false},
        {"toolButton_Luci", R::Set, kDrawLight, kDrawLight, kPaletteVuota, kFunzioniVuota, kLucePanel,
         &PannelliElementi::riempiLuce, true},
        {"toolButton_Immagini", R::Set, kSelectImage, kSelectImage, kPaletteInvariata, kFunzioniVuota,
         kImmaginePanel, &PannelliElementi::riempiImmagine, true},
        {"toolButton_dxf", R::SetDirectly, kSelectObject, kSelectObject, kPaletteVuota, kFunzioniVuota,
         kDWGDXFPanel, nullptr, false},
        {"toolButton_cloud", R::Set, kSelectCloud, kSelectCloud, kPaletteVuota, kFunzioniCloud, kCloudPanel,
         &PannelliElementi::riempiCloud, true},
    };
    return table;
}

// The match is exact and case-sensitive: "toolButton_Muri" finds the wall row, "toolButton_muri"
// gives null, so callers must test the answer.
const PaletteContract::Row* PaletteContract::find(QStringView button)
{
    for (const Row& row : rows()) {
        if (button == QLatin1String(row.button))
            return &row;
    }
    return nullptr;
}

Mode PaletteContract::modeFor(const Row& row, Mode previousMode, bool insert2Click)
{
    // Tested before insert2Click so that the row's kNoMode entries are never returned:
    // toolButton_3D with a previous mode of kDrawWall answers kDrawWall.
    if (row.rule == ModeRule::Previous)
        return previousMode;
    // Set and SetDirectly give the same answer here; the caller must read row.rule to tell them
    // apart. For toolButton_Muri the result is kSetClickMouseMur_1 with two-click insertion on and
    // kDrawWall with it off.
    return insert2Click ? row.twoClickMode : row.mode;
}
