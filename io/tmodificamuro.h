#pragma once

#include <QHash>
#include <QLineF>
#include <QPair>
#include <QPointF>
#include <QVector>

#include "io/tipoghostopening.h"
#include "io/tipoghostwall.h"

// Joins the pieces an old Mac-version floor keeps of one wall: wall piece,
// opening, wall piece ... on one axis. Works on the importer's two lists
// and marks every piece it uses (unito, usato), so none is used twice.
// Walls and openings are numbered from 1 in list order.
class TModificaMuro
{
public:
    TModificaMuro(QVector<tipoGhostWall>* walls, QVector<tipoGhostOpening>* openings);

    // The run of wall n through its openings, from both ends. True when
    // neither walk ended right after an opening.
    bool ScansionaMurPorFin(int n);
    // One step at end 1 (the axis's first end) or 2; wall and opening are
    // the last taken in this walk (0 for none). False when a piece was
    // taken, true when nothing was found.
    bool CercaCoass(int& wall, int& opening, short end);
    void deletedWallIndex(int k);
    void deletedPFIndex(int k);

    // The result of the last scan.
    QLineF asse() const { return m_asse; }
    int muroPrimoEstremo() const { return m_e1; }
    int muroSecondoEstremo() const { return m_e2; }

private:
    // The pieces of one list by squares of the plan, so that a step looks
    // only at those near its search box, in list order.
    class Indice
    {
    public:
        void costruisci(const QVector<QLineF>& lines);
        // Numbers (from 1), ascending, of the pieces whose squares meet
        // the box.
        QVector<int> vicini(double left, double right, double low, double high) const;
        bool costruito = false;

    private:
        QHash<QPair<int, int>, QVector<int>> m_celle;
        QVector<int> m_ovunque;
    };

    bool nelRiquadro(const QLineF& line) const;
    // Moves the search point to the end of line farther from it.
    void versoEstremoLontano(const QLineF& line);
    void estendi(short end);

    QVector<tipoGhostWall>* m_muri;
    QVector<tipoGhostOpening>* m_aperture;
    Indice m_indiceMuri;
    Indice m_indiceAperture;
    QLineF m_asse;
    QPointF m_punto;
    double m_xPiu = 0, m_xMeno = 0, m_yPiu = 0, m_yMeno = 0;
    int m_numMuri = 0;
    int m_numAperture = 0;
    int m_e1 = 0;
    int m_e2 = 0;
    int m_stato = 0;
    double m_tolleranza = 0.01;
};
