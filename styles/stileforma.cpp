#include "styles/stileforma.h"

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"

namespace {

// The divisor of the thickness rule, fixed (not the points per cm).
constexpr qreal kDivisoreSpessore = 28;
constexpr int kSpessoreRipiego = 2;

template <typename T>
CTipoFill* entry(const QVector<T*>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

} // namespace

CTipoFill* StileForma::fillDellaLista(MainWindow* window, int kind, int index)
{
    if (!window)
        return nullptr;
    switch (kind) {
    case bitmap: return entry(window->bitmapFill, index);
    case image: return entry(window->bitmapImage, index);
    case diagonali: return entry(window->diagonaleFill, index);
    case tassello: return entry(window->tasselloFill, index);
    case autocad: return entry(window->hatchFill, index);
    case gradiente: return entry(window->gradienteFill, index);
    default: return nullptr;
    }
}

const QVector<int>* StileForma::tabellaRiempimenti(const MainWindow* window, int kind)
{
    if (!window)
        return nullptr;
    switch (kind) {
    case bitmap: return &window->riempimentiBitMap;
    case image: return &window->riempimentiImage;
    case diagonali: return &window->riempimentiDiagonale;
    case tassello: return &window->riempimentiTassello;
    case gradiente: return &window->riempimentiGradiente;
    default: return nullptr;
    }
}

void StileForma::setIndexFill(MainWindow* window, int index, int kind, bool clearFirst)
{
    m_indexFill = index;
    if (clearFirst || kind == undefined)
        m_fill = nullptr;
    if (kind == undefined)
        return;
    if (CTipoFill* found = fillDellaLista(window, kind, index))
        m_fill = found;
}

int StileForma::tipoFill() const
{
    return m_fill ? m_fill->tipo() : undefined;
}

bool StileForma::setTratteggio(MainWindow* window, QPen& pen, int index)
{
    if (!window || index < 0 || index >= window->m_listTipoLinea.size() || !window->m_listTipoLinea.at(index))
        return false;
    const QVector<qreal> dashes = *window->m_listTipoLinea.at(index)->dashPattern();
    m_tipoLineaIndex = index;
    if (dashes.isEmpty()) {
        pen.setStyle(Qt::SolidLine);
        return true;
    }
    qreal factor = window->getPixelCm();
    if (pen.widthF() > 0)
        factor /= pen.widthF();
    QVector<qreal> scaled = dashes;
    for (qreal& d : scaled)
        d *= factor;
    pen.setStyle(Qt::CustomDashLine);
    pen.setDashPattern(scaled);
    return true;
}

qreal StileForma::larghezzaSpessore(MainWindow* window, int& index)
{
    if (!window)
        return 0;
    if (index < 0 || index >= window->m_listSpessorePenne.size())
        index = kSpessoreRipiego;
    const CSpessoreLinee* entry = window->m_listSpessorePenne.value(index, nullptr);
    const int pixels = entry ? entry->spessorePixel() : 0;
    return pixels * window->pixelCm() / kDivisoreSpessore;
}

void StileForma::setPenSpessore(MainWindow* window, QPen& pen, int index)
{
    if (!window)
        return;
    const qreal w1 = larghezzaSpessore(window, index);
    m_spessore = index;
    const qreal w0 = pen.widthF();
    pen.setWidthF(w1);
    if (pen.style() != Qt::SolidLine && !pen.dashPattern().isEmpty()) {
        const qreal ratio = (w0 == 0 ? 1 : w0) / (w1 == 0 ? 1 : w1);
        QVector<qreal> dashes = pen.dashPattern();
        for (qreal& d : dashes)
            d *= ratio;
        pen.setDashPattern(dashes);
    }
    pen.setCosmetic(true);
}
