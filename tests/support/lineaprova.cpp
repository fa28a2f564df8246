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
    const ContestoConversione& c = *contesto;
    auto* seg = new CTipoSegRec(QLineF(a.x * c.scala, -a.y * c.scala, b.x * c.scala, -b.y * c.scala), sheet,
                                sheet->myDocument());
    seg->setZValue(c.zval);
    seg->setSelectableMovable();
    visti.push_back(
        {c.coloreCorrente, toQString(c.tipoLineaCorrente), c.spessoreCorrente, c.zval, sheet->getNomeLuc()});
}
