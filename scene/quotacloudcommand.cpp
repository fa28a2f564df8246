/*
 * Applies one reference level to a list of point clouds, or gives each its earlier level back,
 * through one shared routine that then refreshes the window.
 */
#include "scene/quotacloudcommand.h"

#include <QGraphicsScene>
#include <QObject>

#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"

QuotaCloudCommand::QuotaCloudCommand(QList<CTipoCloudRec*> clouds, qreal level, Documento* window,
                                     QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_clouds(clouds)
    , m_level(level)
    , m_window(window)
{
    setText(QObject::tr("Quota riferimento cloud"));
    // A null cloud still gets an entry, so both lists share indexes: levels 10, null, 30 are kept
    // as 10, 0, 30.
    for (CTipoCloudRec* cloud : qAsConst(m_clouds))
        m_before.append(cloud ? cloud->quotaRIferimento() : 0);
}

void QuotaCloudCommand::applica(bool isUndo)
{
    for (int i = 0; i < m_clouds.size(); ++i) {
        CTipoCloudRec* cloud = m_clouds.at(i);
        if (!cloud)
            continue;
        cloud->setQuotaRIferimento(isUndo ? m_before.at(i) : m_level);
        cloud->ricalcolaPianta = true;
        cloud->update3DVisibility();
        cloud->update();
    }
    // Without a window the clouds have still changed; only the refresh and the modified mark are
    // skipped.
    if (!m_window)
        return;
    m_window->finestra()->riempiPannello(kCloudPanel);
    m_window->finestra()->usaRenderOneFrame();
    if (QGraphicsScene* scene = m_window->scenaGrafica())
        scene->update();
    m_window->finestra()->setModificato(true);
}

void QuotaCloudCommand::undo()
{
    applica(true);
}

// QUndoStack::push calls this, which is why the constructor only records levels.
void QuotaCloudCommand::redo()
{
    applica(false);
}
