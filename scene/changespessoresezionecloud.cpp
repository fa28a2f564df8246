/*
 * Changes the one section thickness kept in the document's settings and passes it on to the
 * clouds. Undo and redo share applica and differ only in the value they hand it.
 */
#include "scene/changespessoresezionecloud.h"

#include <QObject>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"

ChangeSpessoreSezioneCloud::ChangeSpessoreSezioneCloud(Documento* window)
    : m_window(window)
{
    setText(QObject::tr("Spessore sezione"));
    // Both start from the present value, so a push without setSpessore changes no thickness.
    if (m_window)
        m_thickness = m_before = m_window->gPOE.spessoreSezione;
}

void ChangeSpessoreSezioneCloud::applica(qreal thickness)
{
    if (!m_window)
        return;
    m_window->gPOE.spessoreSezione = thickness;
    // Every cloud's slice takes the thickness; the 3D planes stay.
    CTipoCloudRec::spessoreSezioni(m_window, thickness);
    m_window->daAggiornare3D = true;
    m_window->finestra()->riempiPannello(kCloudPanel);
    // Undo also passes here and marks the document as modified.
    m_window->finestra()->setModificato(true);
}

void ChangeSpessoreSezioneCloud::undo()
{
    applica(m_before);
}

void ChangeSpessoreSezioneCloud::redo()
{
    applica(m_thickness);
}
