#include "palettecontract.h"

#include <QLatin1String>

const QVector<PaletteContract::Row>& PaletteContract::rows()
{
    using R = ModeRule;
    static const QVector<Row> table = {
        {"toolButton_Linea", R::Set, kDrawLine, kSetClickMouseSeg_1, kPaletteSegmenti, kFunzioniModifica,
         kSegmentiPanel},
        {"toolButton_Testo", R::Set, kDrawText, kDrawText, kPaletteTesti, kFunzioniVuota, kTestoPanel},
        {"toolButton_Poligoni", R::Set, kDrawPolygon, kDrawPolygon, kPalettePoligoni, kFunzioniModifica,
         kPoligonoPanel},
        {"toolButton_Cerchi", R::Set, kDrawCircle, kSetClickMouseCircle_1, kPaletteCerchi, kFunzioniModifica,
         kCerchioPanel},
        {"toolButton_Dimension", R::Set, kDrawDimension, kDrawDimension, kPaletteQuote, kFunzioniModifica,
         kQuotePanel},
        {"toolButton_Archi", R::Set, kDrawArc, kSetClickMouseArc_1, kPaletteArchi, kFunzioniModifica,
         kArcoPanel},
        {"toolButton_Marker", R::Set, kDrawPunto, kDrawPunto, kPaletteVuota, kFunzioniModifica, kMarkerPanel},
        {"toolButton_Rettangolo", R::Set, kDrawRect, kSetClickMouseRect_1, kPaletteRettangoli,
         kFunzioniModifica, kRettangoloPanel},
        {"toolButton_Mesh", R::Set, kDrawMesh, kDrawMesh, kPaletteMesh, kFunzioniModifica, kMeshPanel},
        {"toolButton_Oggetti", R::Set, kSelectObject, kSelectObject, kPaletteVuota, kFunzioniOggetti,
         kOggettoPanel},
        {"toolButton_Muri", R::Set, kDrawWall, kSetClickMouseMur_1, kPaletteSegmenti, kFunzioniModifica,
         kMuroPanel},
        {"toolButton_Scale", R::Set, kDrawStair, kSetClickMouseStair_1, kPaletteScale, kFunzioniModifica,
         kScalaPanel},
        {"toolButton_Aperture", R::Set, kDrawOpening, kSetClickMouseOpening_1, kPaletteVuota,
         kFunzioniModifica, kAperturaPanel},
        {"toolButton_3D", R::Previous, kNoMode, kNoMode, kPaletteVuota, kFunzioniVuota, kCameraoPanel},
        {"toolButton_Luci", R::Set, kDrawLight, kDrawLight, kPaletteVuota, kFunzioniVuota, kLucePanel},
        {"toolButton_Immagini", R::Set, kSelectImage, kSelectImage, kPaletteInvariata, kFunzioniVuota,
         kImmaginePanel},
        {"toolButton_dxf", R::SetDirectly, kSelectObject, kSelectObject, kPaletteVuota, kFunzioniVuota,
         kDWGDXFPanel},
        {"toolButton_cloud", R::Set, kSelectCloud, kSelectCloud, kPaletteVuota, kFunzioniCloud, kCloudPanel},
    };
    return table;
}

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
    if (row.rule == ModeRule::Previous)
        return previousMode;
    return insert2Click ? row.twoClickMode : row.mode;
}
