/*
 * Sets the section colour kept in the window's settings and refreshes what shows it; undo and redo
 * run the same routine with the old or the new colour.
 */
#include "scene/changecoloresezionecloud.h"

#include <QObject>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipocloudrec.h"

ChangeColoreSezioneCloud::ChangeColoreSezioneCloud(QColor colour, Documento* window)
    : m_window(window)
    , m_colour(colour)
{
    setText(QObject::tr("Colore sezione"));
    // The old colour is taken at construction, so the command must be built before the setting
    // changes.
    if (m_window)
        m_before = m_window->gPOE.colorePianoSezione;
}

void ChangeColoreSezioneCloud::applica(const QColor& colour)
{
    if (!m_window)
        return;
    // The setting is written first because the refreshes below are to show the new colour.
    m_window->gPOE.colorePianoSezione = colour;
    for (CTipoCloudRec* cloud : CTipoCloudRec::nuvole(m_window))
        cloud->update();
    // The planes are made again with a material of the new colour.
    Documento::vista3DDi(m_window)->aggiornaSezione();
    m_window->finestra()->riempiPannello(kCloudPanel);
    m_window->finestra()->setModificato(true);
}

void ChangeColoreSezioneCloud::undo()
{
    applica(m_before);
}

void ChangeColoreSezioneCloud::redo()
{
    applica(m_colour);
}
