#include "scene/paintingflags.h"

#include "document/documento.h"

PaintingFlags::PaintingFlags(Documento* win)
    : m_win(win)
{
    if (!m_win)
        return;
    m_insidePicture = m_win->insidePicture;
    m_renderOffScreen = m_win->renderOffScreen;
    m_scalaStampa = m_win->mscalaStampa;
    m_rapporto = m_win->m_rapportoRisoluzione;
    m_creaImmagine = m_win->m_faseCreaImmagine;
}

PaintingFlags::~PaintingFlags()
{
    if (!m_win)
        return;
    m_win->insidePicture = m_insidePicture;
    m_win->renderOffScreen = m_renderOffScreen;
    m_win->mscalaStampa = m_scalaStampa;
    m_win->m_rapportoRisoluzione = m_rapporto;
    m_win->m_faseCreaImmagine = m_creaImmagine;
}
