#include "styles/pennastile.h"

#include "document/documento.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"

namespace {

QVector<qreal> scaled(QVector<qreal> values, qreal factor)
{
    for (qreal& v : values)
        v *= factor;
    return values;
}

qreal orOne(qreal width)
{
    return width == 0 ? 1 : width;
}

} // namespace

qreal PennaStile::larghezzaSchermo(const Documento* document, int pixels)
{
    return document ? pixels * document->pixelCm() / kDivisoreSpessore : 0;
}

qreal PennaStile::larghezzaSpessore(const Documento* document, int& index)
{
    const int count = document ? document->m_listSpessorePenne.size() : 0;
    // The fallback lies in the table: an index outside it is written as it
    // stands and read back as entry 0, so a save would not reopen as saved.
    if (index < 0 || index >= count)
        index = count > 0 ? qMin(int(kSpessoreRipiego), count - 1) : kSpessoreRipiego;
    const CSpessoreLinee* entry = document ? document->m_listSpessorePenne.value(index, nullptr) : nullptr;
    return entry ? larghezzaSchermo(document, entry->spessorePixel()) : 0;
}

bool PennaStile::tratteggio(const Documento* document, QPen& pen, int index)
{
    if (!document || index < 0 || index >= document->m_listTipoLinea.size())
        return false;
    CTipoLinea* type = document->m_listTipoLinea.at(index);
    if (!type)
        return false;
    const QVector<qreal> dashes = *type->dashPattern();
    if (dashes.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
        return true;
    }
    qreal factor = document->pixelCm();
    if (pen.widthF() > 0)
        factor /= pen.widthF();
    pen.setDashPattern(scaled(dashes, factor));
    return true;
}

void PennaStile::spessore(const Documento* document, QPen& pen, int& index)
{
    const qreal oldWidth = pen.widthF();
    const qreal width = larghezzaSpessore(document, index);
    const bool entry = document && document->m_listSpessorePenne.value(index, nullptr);
    // The pen a pen equal to the last one became, shared: a floor's
    // thousands of segments of one pen, given their thickness after a
    // read, then hold one pen again instead of a copy each.
    struct Ultima
    {
        QPen prima;
        qreal larghezza = 0;
        bool voce = false;
        QPen dopo;
        bool valida = false;
    };
    thread_local Ultima ultima;
    if (ultima.valida && ultima.larghezza == width && ultima.voce == entry && pen == ultima.prima) {
        pen = ultima.dopo;
        return;
    }
    const QPen prima = pen;
    if (entry) {
        if (pen.style() != Qt::SolidLine && !pen.dashPattern().isEmpty())
            pen.setDashPattern(scaled(pen.dashPattern(), orOne(oldWidth) / orOne(width)));
        pen.setWidthF(width);
    }
    pen.setCosmetic(true);
    ultima = {prima, width, entry, pen, true};
}

QPen PennaStile::spessoreStampa(const Documento* document, QPen pen, int index)
{
    if (!document || index < 0 || index >= document->m_listSpessorePenne.size())
        return pen;
    const CSpessoreLinee* entry = document->m_listSpessorePenne.at(index);
    if (!entry)
        return pen;
    const qreal oldWidth = pen.widthF();
    const qreal width = entry->HPGL2Spess() * 10 * document->coeffSpessoriStampa;
    const bool dashed = pen.style() != Qt::SolidLine && !pen.dashPattern().isEmpty();
    pen.setWidthF(width);
    if (dashed)
        pen.setDashPattern(scaled(pen.dashPattern(), orOne(width) / orOne(oldWidth)));
    return pen;
}
