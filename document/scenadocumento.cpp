#include "document/scenadocumento.h"

#include <QGraphicsScene>

ScenaDocumento::~ScenaDocumento() = default;

ScenaDocumento* ScenaDocumento::di(const QGraphicsScene* scene)
{
    return dynamic_cast<ScenaDocumento*>(const_cast<QGraphicsScene*>(scene));
}

Documento* ScenaDocumento::documentoDi(const QGraphicsScene* scene)
{
    const ScenaDocumento* own = di(scene);
    return own ? own->mainWin() : nullptr;
}
