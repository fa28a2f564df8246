/*
 * Raises selezioneInBlocco while a block lives and puts back the value found before it, so nested
 * blocks must end in the reverse order of their making.
 */
#include "document/bloccoselezione.h"

#include <utility>

#include "document/documento.h"

BloccoSelezione::BloccoSelezione(Documento* documento)
    : m_documento(documento)
{
    if (!m_documento)
        return;
    m_giaInBlocco = m_documento->selezioneInBlocco;
    m_documento->selezioneInBlocco = true;
}

BloccoSelezione::~BloccoSelezione()
{
    if (!m_documento)
        return;
    // Restored before m_fine runs, so the callback already finds the flag down.
    m_documento->selezioneInBlocco = m_giaInBlocco;
    if (esterno() && m_fine)
        m_fine();
}

void BloccoSelezione::allaFine(std::function<void()> fine)
{
    if (esterno())
        m_fine = std::move(fine);
}
