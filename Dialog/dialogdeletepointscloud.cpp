#include "Dialog/dialogdeletepointscloud.h"

#include <cmath>
#include <limits>

#include <QVector>

#include "document/documento.h"
#include "document/vista3d.h"
#include "elements/ctipocloudrec.h"
#include "elements/razedpointcloud.h"

namespace {
bool m_pointisInt = true;
} // namespace

bool DialogDeletePointsCloud::pointisInt()
{
    return m_pointisInt;
}

void DialogDeletePointsCloud::setPointisInt(bool inside)
{
    m_pointisInt = inside;
}

int DialogDeletePointsCloud::semplificaCloud(CTipoCloudRec* cloud, double distance)
{
    if (!cloud)
        return 0;
    m_pointisInt = true;
    // No cell has a side of nothing: the cloud stays as it is.
    if (!(distance > 0) || !std::isfinite(distance))
        return cloud->numeroPunti();
    poly3D region;
    region.pol = cloud->mapToScene(cloud->rect());
    region.zMin = -1e99;
    region.zMax = 1e99;
    const QVector<poly3D> prisms{region};
    qint64 shown = 0;
    // Parts with or without a 3D form alike: an import thins before
    // anything is drawn.
    for (RAzEDPointcloud* part : *cloud->pointClouds())
        shown += part->reducePoints(distance, prisms, true);
    aggiornaPuntiCancellati(cloud);
    return int(qMin<qint64>(shown, std::numeric_limits<int>::max()));
}

void DialogDeletePointsCloud::aggiornaPuntiCancellati(CTipoCloudRec* cloud)
{
    if (!cloud)
        return;
    const std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
    if (parts.empty())
        return;
    for (RAzEDPointcloud* part : parts)
        part->updatePoints();
    // Rectangle, position and section plane from the points left; the 3D
    // bounds with them.
    cloud->riadatta();
    Documento::vista3DDi(cloud->myDocument())->cloudSpostata(cloud);
}
