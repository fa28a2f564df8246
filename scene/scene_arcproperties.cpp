// The values an arc takes.
#include "scene/scene.h"

#include <cmath>

bool Scene::raggioArcoValido(qreal raggio)
{
    return raggio > 0 && std::isfinite(raggio);
}

bool Scene::angoloArcoValido(qreal angolo)
{
    return std::isfinite(angolo);
}
