#include "print/sufogliodistampa.h"

#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"

bool suFoglioDiStampa(const QVector<TipoLayout*>& sheets, const CTipoLucRec* floor)
{
    if (!floor)
        return false;
    for (const TipoLayout* sheet : sheets) {
        if (!sheet)
            continue;
        for (const TipoLayoutPiano* placed : sheet->layoutPiano) {
            if (placed && placed->piano == floor)
                return true;
        }
    }
    return false;
}
