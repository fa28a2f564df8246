#pragma once

#include <cstdint>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include <QVector>

#include <OgreAxisAlignedBox.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreMesh.h>
#include <OgreVector.h>

#include "core/globaliunit.h"

namespace Ogre {
class Entity;
}

class CTipoCloudRec;
class Documento;
class QIODevice;

// One part of a point cloud: its points (x = scene x, y = height, z = scene
// y, cm), one colour per point (red in the low byte), a keep bit per point
// and what the 3D view shows of them. The points live here, not in the
// document; the ".cldc" side file holds them between sessions.
class RAzEDPointcloud
{
    Q_DECLARE_TR_FUNCTIONS(RAzEDPointcloud)

public:
    explicit RAzEDPointcloud(Documento* window = nullptr);
    // n points and, when colours is not null, their colours, copied; the
    // mesh is built at once under meshName in group.
    RAzEDPointcloud(Documento* window, const std::string& meshName, const std::string& group, std::size_t n,
                    const pcloud* points, const quint32* colours);
    virtual ~RAzEDPointcloud();
    // A copy of the points, colours, bits and name: no mesh, no entity.
    RAzEDPointcloud(const RAzEDPointcloud& other);
    RAzEDPointcloud& operator=(const RAzEDPointcloud&) = delete;

    static constexpr quint32 kMagic = 0x32648575;
    static constexpr qint16 kVersione = 2;

    void setItemCloud(CTipoCloudRec* cloud) { m_itemCloud = cloud; }
    CTipoCloudRec* itemCloud() const { return m_itemCloud; }
    Documento* finestra() const { return m_window; }

    // Replaces the points; colours and keep bits follow (all kept, shown).
    void setPunti(std::vector<float> xyz, std::vector<quint32> colours);
    std::uint64_t size() const { return m_punti.size() / 3; }
    const std::vector<float>& getPointsarray() const { return m_punti; }
    const std::vector<quint32>& getColorsarray() const { return m_colori; }
    // Set: the point is present; clear: hidden or marked for deletion.
    const std::vector<bool>& getDeletearray() const { return m_tenuti; }
    bool tenuto(std::uint64_t i) const { return m_tenuti[i]; }
    void setTenuto(std::uint64_t i, bool kept)
    {
        m_tenuti[i] = kept;
        m_versione = 0;
    }
    Ogre::Vector3 punto(std::uint64_t i) const
    {
        return Ogre::Vector3(m_punti[3 * i], m_punti[3 * i + 1], m_punti[3 * i + 2]);
    }

    // Changes with every change of the points, their colours or keep bits:
    // no two states of any parts ever share a value.
    std::uint64_t versione() const;

    // Room for n points, colours and keep bits, all kept (a fresh part).
    void allocMem(std::size_t n);
    void setSize(std::size_t n);
    // False for a part made without colours: its mesh has no colour source.
    bool haColori() const { return !m_colori.empty(); }

    QString nome() const { return m_nome; }
    void setNome(const QString& name) { m_nome = name; }
    // Whether the plan drawing and the section polygons take the part.
    bool visibilePianta() const { return m_visibile; }
    void setVisibilePianta(bool on) { m_visibile = on; }

    // Moves the kept points; refresh asks the element to fit its 3D display.
    void trasla(float dx, float dy, float dz, bool refresh);
    // Scales about centre; nothing when every factor is 1.
    void scale(const Ogre::Vector3& centre, float fx, float fy, float fz);
    // Turns the points about the vertical axis through centre (degrees,
    // counter-clockwise seen from above in the 3D axes).
    void cloudRotateZ(const Ogre::Vector3& centre, double angle);

    // Turns about centre by ax about x, then ay about the vertical, then az
    // about the plan y (degrees). The element fits its rectangle and centre
    // to the turned points itself.
    void rotate(const Ogre::Vector3& centre, float ax, float ay, float az);

    // What the 3D view shows; the points stay.
    void restore();
    void clear3d();
    // The points at or below (at or above) h shown; how many.
    int deleteSupInfPoints(double h, bool below);
    bool mostrato(std::uint64_t i) const { return m_mostrati[i]; }
    std::uint64_t mostrati() const;

    // Previews (razedpointcloud_editing.cpp): they set the keep bits and show
    // exactly the kept points, in array order; the arrays stay whole until
    // updatePoints keeps them, or resetDelete and refresh3DPoints drop them.
    // inside false keeps the points in the prisms, true those outside.
    int deleteFakePoints(const QVector<poly3D>& prisms, bool inside);
    // Thins on cubes of side cell the points the prisms do not keep whole
    // (inside false: those in the prisms stay whole); events run meanwhile.
    int reducePoints(double cell, const QVector<poly3D>& prisms, bool inside);
    void updatePoints();
    void resetDelete();
    // Hands this part's points, before target's own, to target; this part
    // is left empty. Points without colours come in white.
    void addPointsToGroup(RAzEDPointcloud* target);
    // Box of the kept points; with none, the inverted box of the largest
    // floats, still finite.
    Ogre::AxisAlignedBox calculateVolumeBox() const;

    // The 3D form (razedpointcloud_mesh.cpp): a point-list mesh over the
    // shown points, positions and colours in buffers of their own.
    void addPoints3D(const std::string& meshName, const std::string& group = "General");
    const Ogre::MeshPtr& msh() const { return m_mesh; }
    Ogre::Entity* entity() const { return m_entity; }
    void setEntity(Ogre::Entity* entity) { m_entity = entity; }
    // The buffers rebuilt with the first shown-count points.
    void refresh3DPoints();
    const Ogre::HardwareVertexBufferSharedPtr& bufferPosizioni() const { return m_bufPosizioni; }
    const Ogre::HardwareVertexBufferSharedPtr& bufferColori() const { return m_bufColori; }
    // The scene that held the mesh and entity has gone: let go of them.
    void dimentica3D();

    // The ".cldc" side file. save answers whether the file was written;
    // load reads into this part, which stays empty when the file is refused:
    // the user is told which file and why.
    bool save(const QString& path) const;
    bool load(const QString& path, Documento* window);
    // The same from a device, telling nothing: why, when refused.
    bool leggi(QIODevice& device, QString* why);
    bool scrivi(QIODevice& device) const;

private:
    // The height the prisms test a point at: its own plus the element's
    // reference height and its floor's level.
    double quotaAssoluta() const;
    // The shown points into fresh buffers; nothing without a mesh.
    void riscriviBuffer();

    Documento* m_window = nullptr;
    CTipoCloudRec* m_itemCloud = nullptr;
    QString m_nome = QStringLiteral("untitled");
    bool m_visibile = true;
    std::vector<float> m_punti;
    std::vector<quint32> m_colori;
    std::vector<bool> m_tenuti;
    std::vector<bool> m_mostrati;
    std::uint64_t m_contoMostrati = 0;
    // Zero after a change: the next versione() takes a fresh value.
    mutable std::uint64_t m_versione = 0;
    Ogre::MeshPtr m_mesh;
    Ogre::HardwareVertexBufferSharedPtr m_bufPosizioni;
    Ogre::HardwareVertexBufferSharedPtr m_bufColori;
    Ogre::Entity* m_entity = nullptr;
};
