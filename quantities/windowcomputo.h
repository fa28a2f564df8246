#pragma once

class CTipoMeshRec;
class CTipoSolSpezRec;

// The bill of quantities. For now only its surface measures, which the
// elements' quantity texts share with it.
class WindowComputo
{
public:
    static double DistanzaPt3D(double x1, double y1, double z1, double x2, double y2, double z2);
    // Surface in space of a grid mesh, each cell as two triangles, cm².
    static double SuperficieMesh(const CTipoMeshRec* mesh);
    // Surface in space of a triangle mesh, cm².
    static double SuperficieTrimesh(const CTipoMeshRec* mesh);
    // True surface of a slab or roof polygon along its vertex heights, cm².
    static double SuperficiePoligonoInclinatoHdl(const CTipoSolSpezRec* polygon);
};
