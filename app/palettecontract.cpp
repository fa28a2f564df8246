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

const QVector<PaletteContract::Row>& PaletteContract::rows()
{
    using R = ModeRule;
    static const QVector<Row> table = {
        {"toolButton_Linea", R::Set, kDrawLine, kSetClickMouseSeg_1, kPaletteSegmenti, kFunzioniModifica,
         kSegmentiPanel, &CTipoSegRec::fillUserFields, true},
        {"toolButton_Testo", R::Set, kDrawText, kDrawText, kPaletteTesti, kFunzioniVuota, kTestoPanel,
         &CTipoTxtRec::fillUserFields, true},
        {"toolButton_Poligoni", R::Set, kDrawPolygon, kDrawPolygon, kPalettePoligoni, kFunzioniModifica,
         kPoligonoPanel, &CTipoSolSpezRec::fillUserFields, true},
        {"toolButton_Cerchi", R::Set, kDrawCircle, kSetClickMouseCircle_1, kPaletteCerchi, kFunzioniModifica,
         kCerchioPanel, &CTipoEllisseRec::fillUserFields, true},
        {"toolButton_Dimension", R::Set, kDrawDimension, kDrawDimension, kPaletteQuote, kFunzioniModifica,
         kQuotePanel, &CTipoQuoteRec::fillUserFields, true},
        {"toolButton_Archi", R::Set, kDrawArc, kSetClickMouseArc_1, kPaletteArchi, kFunzioniModifica,
         kArcoPanel, &CTipoArcoRec::fillUserFields, true},
        {"toolButton_Marker", R::Set, kDrawPunto, kDrawPunto, kPaletteVuota, kFunzioniModifica, kMarkerPanel,
         &MyPuntoGraphicItem::fillUserFields, true},
        {"toolButton_Rettangolo", R::Set, kDrawRect, kSetClickMouseRect_1, kPaletteRettangoli,
         kFunzioniModifica, kRettangoloPanel, &CTipoRetRec::fillUserFields, true},
        {"toolButton_Mesh", R::Set, kDrawMesh, kDrawMesh, kPaletteMesh, kFunzioniModifica, kMeshPanel,
         &CTipoMeshRec::fillUserFields, true},
        {"toolButton_Oggetti", R::Set, kSelectObject, kSelectObject, kPaletteVuota, kFunzioniOggetti,
         kOggettoPanel, nullptr, false},
        {"toolButton_Muri", R::Set, kDrawWall, kSetClickMouseMur_1, kPaletteSegmenti, kFunzioniModifica,
         kMuroPanel, &CTipoMurRec::fillUserFields, true},
        {"toolButton_Scale", R::Set, kDrawStair, kSetClickMouseStair_1, kPaletteScale, kFunzioniModifica,
         kScalaPanel, &CTipoScalaRec::fillUserFields, true},
        {"toolButton_Aperture", R::Set, kDrawOpening, kSetClickMouseOpening_1, kPaletteVuota,
         kFunzioniModifica, kAperturaPanel, &CTipoAperturaRec::fillUserFields, true},
        {"toolButton_3D", R::Previous, kNoMode, kNoMode, kPaletteVuota, kFunzioniVuota, kCameraoPanel,
         nullptr, false},
        {"toolButton_Luci", R::Set, kDrawLight, kDrawLight, kPaletteVuota, kFunzioniVuota, kLucePanel,
         &CTipoLuceRec::fillUserFields, true},
        {"toolButton_Immagini", R::Set, kSelectImage, kSelectImage, kPaletteInvariata, kFunzioniVuota,
         kImmaginePanel, nullptr, true},
        {"toolButton_dxf", R::SetDirectly, kSelectObject, kSelectObject, kPaletteVuota, kFunzioniVuota,
         kDWGDXFPanel, nullptr, false},
        {"toolButton_cloud", R::Set, kSelectCloud, kSelectCloud, kPaletteVuota, kFunzioniCloud, kCloudPanel,
         nullptr, false},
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
