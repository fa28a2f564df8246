#include "quantities/windowcomputo.h"

#include <cmath>

#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"

double WindowComputo::DistanzaPt3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    const double dz = z1 - z2;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The surfaces are the mesh's own geometry; the bill of quantities asks it.
double WindowComputo::SuperficieMesh(const CTipoMeshRec* mesh)
{
    return mesh ? mesh->superficieGriglia() : 0;
}

double WindowComputo::SuperficieTrimesh(const CTipoMeshRec* mesh)
{
    return mesh ? mesh->superficieTriangoli() : 0;
}

double WindowComputo::SuperficiePoligonoInclinatoHdl(const CTipoSolSpezRec* polygon)
{
    return polygon ? polygon->superficieInclinata() : 0;
}
