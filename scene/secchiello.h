#pragma once

#include <QHash>
#include <QLineF>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QVector>

class CTipoLucRec;
class CTipoSegRec;
class Documento;

// The paint bucket: one object per click. The outlines of the current
// floor's elements near the click are turned into temporary segments, cut
// at their crossings, cleared of dead ends, and the tightest closed loop of
// pieces around the click becomes a new polygon (or slab) of the floor,
// added with one undo command. Nothing of the temporary work stays in the
// drawing: the temporary floor is never one of the document's floors.
//
// The pieces are kept as plain lines with their flags rather than as
// segments on the temporary floor: they are looked up through grids, so a
// click costs about linear time in the pieces found in the search rectangle.
class Secchiello : public QObject
{
    Q_OBJECT

public:
    explicit Secchiello(Documento* window, QObject* parent = nullptr);
    ~Secchiello() override;

    void setRaggiXY(double rx, double ry);
    // True when a polygon was created.
    bool SubRiempiConSpezzata(QPointF click);

private:
    struct Pezzo
    {
        QLineF line;
        bool inList = true;   // still one of the pieces
        bool deleted = false; // joined by the walk under way
    };

    bool RCSPreparaRiempiConSpezzata(CTipoLucRec* floor, CTipoLucRec* temporary);
    bool RCSConvertiASegmenti(CTipoLucRec* floor, CTipoLucRec* temporary);
    bool RCSTagliaSegmentiIntersecati(const QList<QLineF>& converted);
    bool RCSAggiungiSegmentoETaglia(const QLineF& piece);
    void RCSEliminaRamiSecchi();
    bool RCSCercaEstremoInSegDbl(int piece, QPointF p) const;
    bool RCSCostruisciSpezzata(const QLineF& launch);
    bool RCSCongiungiSegmentiInSpezzataMinima(int start, bool& created);
    bool RCSPuntiDiversiDbl(QPointF a, QPointF b) const;
    bool RCSPtInternoSegDbl(QPointF p, const QLineF& line) const;
    void creaPoligono(const QVector<QPointF>& vertices);

    // Grid of the lines produced by the cutting.
    void registraLinea(int index);
    // Grid of the pieces' ends, cells one tolerance wide.
    void indicizzaEstremi();
    template <typename F>
    void perEstremiVicini(QPointF p, F&& f) const;

    double m_tolerance = 1.0;
    Documento* m_window = nullptr;
    double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0;
    double m_rx = 0, m_ry = 0;
    QVector<Pezzo> m_pieces;
    QVector<QLineF> m_lines;
    QPointF m_click;
    CTipoLucRec* m_temporary = nullptr;

    double m_cell = 16;
    QHash<quint64, QVector<int>> m_lineGrid;
    QVector<int> m_seen;
    int m_turn = 0;
    // (piece << 1 | end) per cell.
    QHash<quint64, QVector<int>> m_endGrid;
};
