#pragma once

#include <QColor>
#include <QPen>
#include <QVector>

class CTipoFill;
class MainWindow;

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
    void setIndexFill(MainWindow* window, int index, int kind, bool clearFirst = false);
    // Kind of the fill object, 0 when there is none.
    int tipoFill() const;
    CTipoFill* fill() const { return m_fill; }
    // Links a fill object without touching the index.
    void setFill(CTipoFill* fill) { m_fill = fill; }

    int tipoLineaIndex() const { return m_tipoLineaIndex; }
    void setTipoLineaIndex(int index) { m_tipoLineaIndex = index; }
    int spessore() const { return m_spessore; }
    void setSpessore(int index) { m_spessore = index; }

    // Line type: the entry's dashes (cm on screen) become the pen's pattern,
    // which the toolkit measures in pen widths. Width, colour, cosmetic flag
    // and thickness index are left alone. False (nothing changed) for an
    // index outside the window's table.
    bool setTratteggio(MainWindow* window, QPen& pen, int index);
    // Pen thickness: an index outside the table becomes 2; the pen gets the
    // entry's width and becomes cosmetic, its dashes rescaled to keep their
    // length on screen.
    void setPenSpessore(MainWindow* window, QPen& pen, int index);
    // The screen width of thickness entry index (after the rule above,
    // which index is brought to): pixels of the entry x pixels per cm / 28.
    static qreal larghezzaSpessore(MainWindow* window, int& index);

    // The window's fill of that kind and index, null when there is none.
    static CTipoFill* fillDellaLista(MainWindow* window, int kind, int index);
    // The window's translation list of a fill kind while a floor file, a
    // library object or a clipboard copy is written or read; null for the
    // kinds that travel with their own index.
    static const QVector<int>* tabellaRiempimenti(const MainWindow* window, int kind);

private:
    QColor m_coloreArea = QColor(Qt::black);
    int m_indexFill = 0;
    CTipoFill* m_fill = nullptr;
    int m_tipoLineaIndex = 0;
    int m_spessore = 1;
};
