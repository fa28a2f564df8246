/*
 * Moves the clouds' horizontal section as an undoable step. Undo and redo both run applica, one
 * with the height found at construction, the other with the height set before the push.
 */
#include "scene/changequotasezionecloud.h"

#include <QObject>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"

ChangeQuotaSezioneCloud::ChangeQuotaSezioneCloud(Documento* window)
    : m_window(window)
{
    setText(QObject::tr("Quota sezione Cloud"));
    if (!m_window)
        return;
    m_floor = m_window->pnAtt;
    // With a floor at level 300 and an offset of 120 this gives 420; applica(420) turns it back
    // into 120.
    if (CTipoLucRec* floor = m_window->currentLayer())
        m_before = floor->getQuotaLuc() + floor->quotaSezioneCLoud();
    // Without a call to setQuota, redo applies the height already in force.
    m_height = m_before;
}

void ChangeQuotaSezioneCloud::applica(qreal height)
{
    // The floor is looked up by key at each run; if the key finds none, nothing changes.
    CTipoLucRec* floor = m_window ? m_window->mainHdl.value(m_floor, nullptr) : nullptr;
    if (!floor)
        return;
    // The offset is from the level of the floor that keeps it, whichever
    // floor is active now.
    floor->setQuotaSezioneCloud(height - floor->getQuotaLuc());
    CTipoCloudRec::spostaSezioni(m_window, height);
    m_window->finestra()->usaRenderOneFrame();
    m_window->daAggiornare3D = true;
    m_window->finestra()->riempiPannello(kCloudPanel);
    m_window->finestra()->setModificato(true);
}

void ChangeQuotaSezioneCloud::undo()
{
    applica(m_before);
}

void ChangeQuotaSezioneCloud::redo()
{
    applica(m_height);
}
