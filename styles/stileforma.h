#pragma once

#include <QColor>
#include <QPen>
#include <QVector>

class CTipoFill;
class QAbstractGraphicsShapeItem;
class CTipoMateriale;
class Documento;

// The style values the 2D shapes and the wall share: line type, pen
// thickness, area colour and fill. Each shape holds one and forwards its
// accessors here, so the rules live in one place; the pen stays the graphics
// item's, and the shape sets it back after these change it.
class StileForma
{
public:
    QColor coloreArea() const { return m_coloreArea; }
    void setColoreArea(const QColor& colour) { m_coloreArea = colour; }

    int indexFill() const { return m_indexFill; }
    // Stores the index whatever follows. Kind 0 clears the fill; kinds 1-6
    // take the window's entry when the index is in its list, and otherwise
    // keep the fill as it was unless clearFirst (the rectangle's rule).
    void setIndexFill(Documento* window, int index, int kind, bool clearFirst = false);
    // Kind of the fill object, 0 when there is none.
    int tipoFill() const;
    CTipoFill* fill() const { return m_fill; }
    // Links a fill object without touching the index.
    void setFill(CTipoFill* fill) { m_fill = fill; }

    int tipoLineaIndex() const { return m_tipoLineaIndex; }
    void setTipoLineaIndex(int index) { m_tipoLineaIndex = index; }
    int spessore() const { return m_spessore; }
    void setSpessore(int index) { m_spessore = index; }

    // Line type and thickness by the pen rules (PennaStile), remembering
    // the index: a line type outside the window's table changes nothing
    // (false); a thickness outside it becomes 2.
    bool setTratteggio(Documento* window, QPen& pen, int index);
    void setPenSpessore(Documento* window, QPen& pen, int index);

    // The rules above applied to a shape item's own pen, which is set back.
    static void setColorePenna(QAbstractGraphicsShapeItem* item, const QColor& colour);
    void setTratteggio(Documento* window, QAbstractGraphicsShapeItem* item, int index);
    void setPenSpessore(Documento* window, QAbstractGraphicsShapeItem* item, int index);
    // A new shape's pen: round caps, mitred joins, cosmetic.
    static QPen pennaIniziale();

    // Line type, thickness and fill index as a record stores them: through
    // the window's tables in floor files, objects and the clipboard.
    void indiciDaScrivere(const Documento* window, qint32& lineType, qint32& thickness,
                          qint32& fillIndex) const;
    // A material's position as a record stores it, by the same rule.
    static qint32 materialeDaScrivere(const Documento* window, const CTipoMateriale* material);
    // Takes a record's line type and thickness; an index the tables do not
    // hold leaves a translated value as it was and makes a plain one 0.
    void leggiIndiciLinea(const Documento* window, qint32 lineType, qint32 thickness);
    // A record's fill index brought back to the window's own; false when a
    // translated index is not in the table (the fill is then left alone).
    static bool indiceFillLetto(const Documento* window, qint32 fillKind, qint32& fillIndex);
    // The fill index a record stores: while a piece is written, its position
    // in the piece's list of that kind (-1 when not there); the window's own
    // index otherwise and for hatch patterns. Every record with a fill
    // goes through this and indiceFillLetto.
    static qint32 indiceFillDaScrivere(const Documento* window, qint32 fillIndex, int fillKind);

    // The window's fill of that kind and index, null when there is none.
    static CTipoFill* fillDellaLista(Documento* window, int kind, int index);
    // Shared by the shapes' records and pages. The window's list that maps
    // fill indices of that kind in floor files, objects and the clipboard,
    // null for a kind that keeps its own index.
    static const QVector<int>* tabellaRiempimenti(const Documento* window, int kind);
    // Position of a material in the window's list, from slot 1; 0 for none.
    static int indiceMateriale(const Documento* window, const CTipoMateriale* material);
    // The colour of a cadastral (DOCFA) typology 1 to 8; black for others.
    static QColor coloreTipologia(int tipologia);

private:
    QColor m_coloreArea = QColor(Qt::black);
    int m_indexFill = 0;
    CTipoFill* m_fill = nullptr;
    int m_tipoLineaIndex = 0;
    int m_spessore = 1;
};
