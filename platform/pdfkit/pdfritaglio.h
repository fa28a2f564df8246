#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

// The clipping region of a page walk, in drawing units: none at first,
// narrowed by each clip, saved and restored with the graphics state.
class PdfRitaglio
{
public:
    using Anello = std::vector<QPointF>;

    bool attivo() const { return m_stato.back().attivo; }
    // The region becomes its part inside the loops (even-odd or non-zero).
    void interseca(const std::vector<Anello>& loops, bool evenOdd);
    void salva() { m_stato.push_back(m_stato.back()); }
    void ripristina()
    {
        if (m_stato.size() > 1)
            m_stato.pop_back();
    }
    // The parts of an open run (closed: back to its start) inside the region.
    std::vector<Anello> taglia(const Anello& run, bool closed) const;
    // The filled loops' part inside the region, as loops.
    std::vector<Anello> tagliaChiusi(const std::vector<Anello>& loops, bool evenOdd) const;
    bool contiene(QPointF p) const;
    QRectF limiti() const;

private:
    struct Stato
    {
        bool attivo = false;
        std::vector<Anello> anelli;
    };
    std::vector<Stato> m_stato{Stato()};
};
