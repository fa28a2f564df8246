#pragma once

#include <cfloat>

#include <OgreAxisAlignedBox.h>
#include <OgreMesh.h>
#include <OgreVector.h>

// The smallest box that holds what was grown into it, in drawing axes
// (scene x, height, scene y).
struct Limiti3D
{
    Ogre::Vector3 min{FLT_MAX, FLT_MAX, FLT_MAX};
    Ogre::Vector3 max{-FLT_MAX, -FLT_MAX, -FLT_MAX};
    void cresci(double x, double h, double y)
    {
        const Ogre::Vector3 p{Ogre::Real(x), Ogre::Real(h), Ogre::Real(y)};
        min.makeFloor(p);
        max.makeCeil(p);
    }
    bool vuoto() const { return min.x > max.x; }
    // Widens the mesh's bounds to hold this box too.
    void allarga(Ogre::Mesh& mesh) const
    {
        if (vuoto())
            return;
        Ogre::AxisAlignedBox box(min, max);
        const Ogre::AxisAlignedBox& current = mesh.getBounds();
        if (!current.isNull())
            box.merge(current);
        mesh._setBounds(box, false);
    }
};
