#include "styles/stileforma.h"

#include <QAbstractGraphicsShapeItem>

#include "document/documento.h"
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
#include "styles/pennastile.h"
#include "styles/materialicombobox.h"

namespace {

template <typename T>
CTipoFill* entry(const QVector<T*>& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}

} // namespace

const QVector<int>* StileForma::tabellaRiempimenti(const Documento* window, int kind)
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

int StileForma::indiceMateriale(const Documento* window, const CTipoMateriale* material)
{
    return MaterialiComboBox::materialeIndex(material, window);
}

QColor StileForma::coloreTipologia(int tipologia)
{
    switch (tipologia) {
    case 1: return QColor(0, 0, 255);
    case 2: return QColor(0, 255, 0);
    case 3: return QColor(255, 0, 255);
    case 4: return QColor(0, 128, 128);
    case 5: return QColor(255, 255, 0);
    case 6: return QColor(223, 135, 28);
    case 7: return QColor(196, 191, 248);
    case 8: return QColor(192, 192, 192);
    default: return QColor(Qt::black);
    }
}

CTipoFill* StileForma::fillDellaLista(Documento* window, int kind, int index)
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

void StileForma::setIndexFill(Documento* window, int index, int kind, bool clearFirst)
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

bool StileForma::setTratteggio(Documento* window, QPen& pen, int index)
{
    if (!PennaStile::tratteggio(window, pen, index))
        return false;
    m_tipoLineaIndex = index;
    return true;
}

void StileForma::setPenSpessore(Documento* window, QPen& pen, int index)
{
    if (!window)
        return;
    PennaStile::spessore(window, pen, index);
    m_spessore = index;
}

void StileForma::setColorePenna(QAbstractGraphicsShapeItem* item, const QColor& colour)
{
    QPen p = item->pen();
    p.setColor(colour);
    item->setPen(p);
}

void StileForma::setTratteggio(Documento* window, QAbstractGraphicsShapeItem* item, int index)
{
    QPen p = item->pen();
    if (setTratteggio(window, p, index))
        item->setPen(p);
}

void StileForma::setPenSpessore(Documento* window, QAbstractGraphicsShapeItem* item, int index)
{
    QPen p = item->pen();
    setPenSpessore(window, p, index);
    item->setPen(p);
}

QPen StileForma::pennaIniziale()
{
    QPen p;
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    p.setCosmetic(true);
    return p;
}

void StileForma::indiciDaScrivere(const Documento* window, qint32& lineType, qint32& thickness,
                                  qint32& fillIndex) const
{
    lineType = m_tipoLineaIndex;
    thickness = m_spessore;
    fillIndex = m_fill ? m_indexFill : 0;
    if (!window || !window->salvaApriOggetto)
        return;
    lineType = window->indiceTipiLinea.indexOf(lineType);
    thickness = window->indiceSpessori.indexOf(thickness);
    if (m_fill)
        fillIndex = indiceFillDaScrivere(window, fillIndex, tipoFill());
}

qint32 StileForma::indiceFillDaScrivere(const Documento* window, qint32 fillIndex, int fillKind)
{
    const QVector<int>* table =
        window && window->salvaApriOggetto ? tabellaRiempimenti(window, fillKind) : nullptr;
    return table ? table->indexOf(fillIndex) : fillIndex;
}

qint32 StileForma::materialeDaScrivere(const Documento* window, const CTipoMateriale* material)
{
    const qint32 index = indiceMateriale(window, material);
    return window && window->salvaApriOggetto ? window->indiceMateriali.indexOf(index) : index;
}

void StileForma::leggiIndiciLinea(const Documento* window, qint32 lineType, qint32 thickness)
{
    if (window && window->salvaApriOggetto) {
        if (lineType >= 0 && lineType < window->indiceTipiLinea.size())
            m_tipoLineaIndex = window->indiceTipiLinea.at(lineType);
        if (thickness >= 0 && thickness < window->indiceSpessori.size())
            m_spessore = window->indiceSpessori.at(thickness);
        return;
    }
    const int lineTypes = window ? window->m_listTipoLinea.size() : 0;
    const int thicknesses = window ? window->m_listSpessorePenne.size() : 0;
    m_tipoLineaIndex = lineType >= 0 && lineType < lineTypes ? lineType : 0;
    m_spessore = thickness >= 0 && thickness < thicknesses ? thickness : 0;
}

bool StileForma::indiceFillLetto(const Documento* window, qint32 fillKind, qint32& fillIndex)
{
    const QVector<int>* table =
        window && window->salvaApriOggetto ? tabellaRiempimenti(window, fillKind) : nullptr;
    if (!table)
        return true;
    if (fillIndex < 0 || fillIndex >= table->size())
        return false;
    fillIndex = table->at(fillIndex);
    return true;
}
