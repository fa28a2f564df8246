#include "lineaprova.h"

#include <QLineF>

#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/dbdumper.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "platform/dwgkit/oddbentities.h"

void LineaProva::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    auto* line = OdDbLine::cast(entity);
    auto* sheet = dynamic_cast<CTipoLucRec*>(parent);
    if (!line || !sheet)
        throw OdError(eNullPtr, QStringLiteral("convertitore chiamato senza linea o foglio"));
    if (lanciaAl >= 0 && int(visti.size()) == lanciaAl)
        throw OdError(eInvalidInput, QStringLiteral("entità rotta"));
    const OdGePoint3d a = line->startPoint(), b = line->endPoint();
    auto* seg =
        new CTipoSegRec(QLineF(a.x * gScale, -a.y * gScale, b.x * gScale, -b.y * gScale), sheet, sheet->myDocument());
    seg->setZValue(zval);
    seg->setSelectableMovable();
    visti.push_back({g_currentColor, toQString(g_currentLineType), g_currentWeight, zval, sheet->getNomeLuc()});
}
