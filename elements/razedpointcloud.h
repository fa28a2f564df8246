#pragma once

#include <cstdint>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include <OgreVector.h>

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
    void setTenuto(std::uint64_t i, bool kept) { m_tenuti[i] = kept; }
    Ogre::Vector3 punto(std::uint64_t i) const
    {
        return Ogre::Vector3(m_punti[3 * i], m_punti[3 * i + 1], m_punti[3 * i + 2]);
    }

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
    // The same about the x axis (axis 0), the plan y (1) or the vertical (2).
    void ruota(int axis, const Ogre::Vector3& centre, double angle);

    // What the 3D view shows; the points stay.
    void restore();
    void clear3d();
    void deleteSupInfPoints(double h, bool below);
    bool mostrato(std::uint64_t i) const { return m_mostrati[i]; }
    std::uint64_t mostrati() const;

    // The ".cldc" side file. save answers whether the file was written;
    // load reads into this part, which stays empty when the file is refused:
    // the user is told which file and why.
    bool save(const QString& path) const;
    bool load(const QString& path, Documento* window);
    // The same from a device, telling nothing: why, when refused.
    bool leggi(QIODevice& device, QString* why);
    bool scrivi(QIODevice& device) const;

private:
    Documento* m_window = nullptr;
    CTipoCloudRec* m_itemCloud = nullptr;
    QString m_nome = QStringLiteral("untitled");
    bool m_visibile = true;
    std::vector<float> m_punti;
    std::vector<quint32> m_colori;
    std::vector<bool> m_tenuti;
    std::vector<bool> m_mostrati;
};
