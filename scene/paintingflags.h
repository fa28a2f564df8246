#pragma once

#include <QtGlobal>

class Documento;

// The painting flags of a document as they were, back when it goes: a
// rendering in a temporary image scene sets them on every path.
class PaintingFlags
{
public:
    explicit PaintingFlags(Documento* win);
    ~PaintingFlags();
    PaintingFlags(const PaintingFlags&) = delete;
    PaintingFlags& operator=(const PaintingFlags&) = delete;

private:
    Documento* m_win;
    bool m_insidePicture = false;
    bool m_renderOffScreen = false;
    qreal m_scalaStampa = 1;
    qreal m_rapporto = 1;
    bool m_creaImmagine = false;
};
