/*
 * Turns a list of clouds about a shared centre, with redo and undo both running through applica.
 * The constructor reads each cloud's angle before the first redo changes it, so clouds at 10 and
 * 40 turned to 90 go back to 10 and 40.
 */
#include "scene/ruotacloudcommand.h"

#include <QObject>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"

RuotaCloudCommand::RuotaCloudCommand(Ogre::Vector3 centre, QList<CTipoCloudRec*> clouds, qreal angle,
                                     int axis, Documento* window, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_clouds(clouds)
    , m_axis(axis)
    , m_angle(angle)
    , m_centre(centre)
    , m_window(window)
{
    setText(axis == 0   ? QObject::tr("Ruota cloud X")
            : axis == 1 ? QObject::tr("Ruota cloud Y")
                        : QObject::tr("Ruota cloud Z"));
    // A null cloud still adds a 0, which keeps m_before index for index with m_clouds.
    for (CTipoCloudRec* cloud : qAsConst(m_clouds))
        m_before.append(cloud ? cloud->rotazione(axis) : 0);
}

void RuotaCloudCommand::applica(bool isUndo)
{
    for (int i = 0; i < m_clouds.size(); ++i) {
        if (CTipoCloudRec* cloud = m_clouds.at(i))
            cloud->ruotaAsse(m_axis, m_centre, isUndo ? m_before.at(i) : m_angle, false);
    }
    // Without a window the clouds have turned all the same; only the 3D flag, the panel and the
    // modified mark are left out.
    if (!m_window)
        return;
    m_window->daAggiornare3D = true;
    m_window->finestra()->riempiPannello(kCloudPanel);
    m_window->finestra()->setModificato(true);
}

void RuotaCloudCommand::undo()
{
    applica(true);
}

void RuotaCloudCommand::redo()
{
    applica(false);
}
