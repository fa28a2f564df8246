/*
 * Saves three face switches of the window's gPOX, turns them on, and restores them in the
 * destructor, so nested guards must end in reverse order.
 */
#include "geometry3d/faccetutte.h"

#include "document/documento.h"

FacceTutte::FacceTutte(Documento* window)
    : m_window(window)
{
    // With a null window, both ends do nothing.
    if (!m_window)
        return;
    m_sol = m_window->gPOX.SFancheSol;
    m_obj = m_window->gPOX.SFancheObj;
    m_infSupMuri = m_window->gPOX.SFancheInfSupMuri;
    m_window->gPOX.SFancheSol = true;
    m_window->gPOX.SFancheObj = true;
    m_window->gPOX.SFancheInfSupMuri = true;
}

FacceTutte::~FacceTutte()
{
    if (!m_window)
        return;
    m_window->gPOX.SFancheSol = m_sol;
    m_window->gPOX.SFancheObj = m_obj;
    m_window->gPOX.SFancheInfSupMuri = m_infSupMuri;
}
