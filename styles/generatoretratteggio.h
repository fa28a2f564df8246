#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QVector>

class CTipoHatchRecFill;

// The segments a scalable hatch pattern lays inside one outline, in the
// outline's own coordinates. A pure function of pattern and outline: the
// painting caches what it returns.
class GeneratoreTratteggio
{
public:
    // Lines of one family; past it the family is not laid at all.
    static constexpr int kMaxLinee = 100000;
    // Segments and edges met by all the families of one pattern together:
    // a family that would pass what the ones before it left is not laid.
    static constexpr int kMaxSegmenti = 2000000;
    static constexpr double kMaxIncroci = 2e7;

    // One line family, already in radians and with its dash list.
    struct Famiglia
    {
        double angolo = 0; // radians, in the outline's frame
        QPointF base;
        QPointF offset;         // along and across the line, in its own frame
        QVector<double> tratti; // > 0 dash, < 0 gap, 0 dot
    };

    // The whole pattern: its families under one angle, scale and base point.
    struct Motivo
    {
        QVector<Famiglia> famiglie;
        double angolo = 0; // radians
        double scala = 1;
        QPointF base;
        // Segments one paint may take; never more than kMaxSegmenti.
        double massimoSegmenti = kMaxSegmenti;
    };

    GeneratoreTratteggio() = delete;

    // A hatch-pattern fill read as the painting reads it: each of its first
    // numTotLine lines and the overall angle with their signs turned, since
    // the outline's y axis points down.
    static Motivo motivoDi(const CTipoHatchRecFill& fill);

    // The segments of every family inside outline (odd-even), dots as
    // segments whose ends coincide. A family whose figures are not finite,
    // or that would lay more lines or dashes than a paint can take, gives
    // none.
    static QVector<QLineF> segmenti(const Motivo& motivo, const QPolygonF& outline);
    // The same over several rings read together odd-even: holes stay empty.
    // troncato, when given, tells whether a family was left out for the
    // caps below.
    static QVector<QLineF> segmenti(const Motivo& motivo, const QVector<QPolygonF>& outlines,
                                    bool* troncato = nullptr);

    // How many times segmenti has run in this process.
    static quint64 calcoli();
};
