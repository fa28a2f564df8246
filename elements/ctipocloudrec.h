#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QVector>

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include "elements/ctiporetrec.h"
#include "elements/immaginenuvola.h"

class CTipoObjRec;
class CTipoPixmapRec;
class RAzEDPointcloud;

// A point cloud on a floor: in plan the rectangle over its points, with the
// points of a horizontal slice painted inside. The points are in its parts,
// which it owns; documents hold only the names of the parts' side files.
class CTipoCloudRec : public CTipoRetRec
{
    Q_OBJECT

public:
    explicit CTipoCloudRec(QGraphicsItem* parent);
    ~CTipoCloudRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_CLOUD };
    int type() const override { return Type; }
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    // --- data ---
    double distanzaMassima = 50.0;
    double distanzaMinima = 2.0;
    // The parts, with their points where the rectangle is (a drag moves
    // them at its release, or here when they are asked for before it).
    std::vector<RAzEDPointcloud*>* pointClouds()
    {
        allineaPunti();
        return &m_parti;
    }
    const std::vector<RAzEDPointcloud*>& parti() const
    {
        allineaPunti();
        return m_parti;
    }
    // Takes the part.
    void aggiungiParte(RAzEDPointcloud* part);
    bool flagRiservato = true;
    double zSez() const { return m_zSez; }
    void setZSez(double z) { m_zSez = z; }
    double deltaZSez() const { return m_deltaZSez; }
    void setDeltaZSez(double d) { m_deltaZSez = d; }
    double rotazioneX() const { return m_rotazioneX; }
    double rotazioneY() const { return m_rotazioneY; }
    double rotazioneZ() const { return m_rotazioneZ; }
    void setRotazioneX(double a) { m_rotazioneX = a; }
    void setRotazioneY(double a) { m_rotazioneY = a; }
    void setRotazioneZ(double a) { m_rotazioneZ = a; }
    // The section plane in the 3D scene, which the 3D view makes and keeps
    // here; the scene owns them.
    Ogre::SceneNode* sectionNode() const { return m_pianoNodo; }
    Ogre::Entity* sectionEntity() const { return m_pianoEntita; }
    void setSectionPlane(Ogre::Entity* entity, Ogre::SceneNode* node)
    {
        m_pianoEntita = entity;
        m_pianoNodo = node;
    }

    Ogre::Vector3 getCenterCloud() const
    {
        allineaPunti();
        return m_centro;
    }
    void setCenterCloud(const Ogre::Vector3& c) { m_centro = c; }
    const Ogre::AxisAlignedBox& boundingVolume() const { return m_volume; }
    void setBoundingVolume(const Ogre::AxisAlignedBox& box) { m_volume = box; }
    // Stored count; the parts may hold more than 32 bits count.
    qint32 totalePunti = 0;
    void setTotalePunti(quint64 n);
    double quotaRIferimento() const { return m_quotaRiferimento; }
    void setQuotaRIferimento(double q) { m_quotaRiferimento = q; }
    // A stored height y as an absolute height: y + the reference height +
    // the level of the cloud's floor, as the plan slice tests it.
    double quotaAssoluta(double y) const;
    QList<QGraphicsItem*> listaPoligoni;
    QVector<QPointF> puntiPianta;
    bool ricalcolaPianta = true;
    std::vector<quint32> coloriPianta;

    CTipoLucRec* getLayerCloud();
    qint32 numeroPunti() const;
    quint64 numeroPunti64() const;
    void calculateBoundingBox(Ogre::AxisAlignedBox& box) const;
    Ogre::AxisAlignedBox calculateVolumeBox() const;
    Ogre::Vector3 baricentroCLoud() const;

    // --- record ---
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    // A copy with copies of the parts; copying properties from a cloud
    // copies nothing.
    bool clone(CTipiElementi* other) override;
    CTipiElementi* newclone() override;
    void copiaProprieta() override {}
    void incollaProprieta() override {}
    void removeFrom3D() override {}
    // The clouds of the document's floors that are not deleted.
    static QList<CTipoCloudRec*> nuvole(Documento* window);
    // The private folder of clipboard side files, made on first use.
    static QString cartellaAppunti();

    // --- section (ctipocloudrec_section.cpp) ---
    void createOrUpdatePlaneSection();
    void destroySectionPlane();
    // Every live cloud of the document: the section at absolute height z,
    // or of the given thickness; the plan slices cut again.
    static void spostaSezioni(Documento* window, double z);
    static void spessoreSezioni(Documento* window, double thickness);
    void calcolaMaxMinPoligoni();
    void createSectionPolygon(double spessore, QColor colore);
    // The polylines of these slice points (plan x, z) at the present zSez,
    // appended to the polygon list as createSectionPolygon does.
    void poligoniDaPunti(QVector<QPointF> points, double spessore, QColor colore);
    // The slice points of every level (absolute heights, thickness deltaZSez),
    // sorted out of one pass over the points (a few when the slices hold more
    // than memory should): done(level index, points), level after level.
    void puntiAiLivelli(const QVector<double>& livelli,
                        const std::function<void(int, QVector<QPointF>&)>& done) const;
    CTipoObjRec* creaOggetto();
    // The slice points in plan (x, z), part after part.
    QVector<QPointF> puntiSezione() const;

    // --- plan, editing, 3D (ctipocloudrec_paint.cpp) ---
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    void aggiornaPos() override;
    void updatePositionChanged() override;
    void trasla(qreal dx, qreal dy) override;
    void ruota(QPointF centre, qreal angle, bool relative, bool unused) override;
    void ruotaCloud(Ogre::Vector3 centre, double angle, bool relative, bool unused);
    // The cloud turned about axis (0 x, 1 the plan y, 2 the vertical) through
    // centre to angle degrees (by angle when relative); the rectangle follows.
    void ruotaAsse(int axis, Ogre::Vector3 centre, double angle, bool relative);
    double rotazione(int axis) const;
    void deforma(QPointF centre, Ogre::Vector3 cloudCentre, qreal fx, qreal fy, qreal fz) override;
    using CTipoRetRec::deforma;
    void inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool asseX, bool asseY) override;
    void rototrasla(QPointF centre, QPointF target, qreal angle, qreal scale) override;
    void update3D() override { update3DVisibility(); }
    void update3DVisibility();
    Ogre::MovableObject* add3D() override { return nullptr; }
    CTipoPixmapRec* image(double dpi);
    // The pixel size of the picture image(dpi) makes, empty for no scale.
    QSizeF dimensioniImmagine(double dpi) const;
    // The rectangle fitted to the points, the centre and the section after it.
    void riadatta();
    // After the parts' points changed: the count, the 3D box and the plan
    // rectangle follow them.
    void adattaAiPunti();
    // Cached slice points painted since the last rebuild.
    int puntiInCache() const { return puntiPianta.size(); }

    // Taken out of the drawing by a delete, or put back by its undo.
    void setDeleted(bool d) override;

    // No grips or labels: the rectangle only frames the points.
    void addHandles() override {}
    void updateHandles() override {}
    void addLabels() override {}
    void updateLabels() override {}

signals:
    // The cloud left the drawing (false) or came back (true); its
    // destruction says destroyed().
    void presenzaCambiata(bool present);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool sceneEvent(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The z before the selection's raise, given back exactly on deselection.
    qreal m_zPrimaDellaSelezione = 0;
    // The record; a clipboard copy writes its parts into the private folder
    // even while its document is being saved.
    void scrivi(QDataStream& out, bool appunti);
    // The parts follow the rectangle: moved by what its scene centre moved
    // since the centre was last set.
    void seguiRettangolo();
    // The parts moved to the rectangle a drag left them behind, and the
    // slice cut again from them. Const for the readers of the points.
    void allineaPunti() const;
    // Where the item stands in its parent: the slice's plan points are
    // its coordinates of the points.
    QTransform posa() const;
    // Each colour's slice points, in the order of the first paint.
    const std::vector<std::pair<quint32, QVector<QPointF>>>& lotti();
    // Position at the rectangle's centre, the rectangle centred on it.
    void ricentra();
    void liberaParti();

    std::vector<RAzEDPointcloud*> m_parti;
    Ogre::Entity* m_pianoEntita = nullptr;
    Ogre::SceneNode* m_pianoNodo = nullptr;
    double m_zSez = 0;
    double m_deltaZSez = 5.0;
    double m_rotazioneX = 0, m_rotazioneY = 0, m_rotazioneZ = 0;
    // The cloud's own centre (rotations turn about it) and the rectangle's
    // scene centre where the points were last put: a move of the rectangle
    // from there moves the points, and the centre with them.
    Ogre::Vector3 m_centro = Ogre::Vector3::ZERO;
    QPointF m_ancora;
    Ogre::AxisAlignedBox m_volume;
    double m_quotaRiferimento = 0;
    bool m_trascina = false;
    // In a drag the points stay where they stood at m_posaPunti (the
    // slice's cache with them) while the rectangle moves; m_ultimoCentro is
    // its centre at the last move.
    bool m_puntiIndietro = false;
    QTransform m_posaPunti;
    QPointF m_ultimoCentro;
    // The cache's rebuild count, the box of its points, its colour batches
    // and its picture at the last painter's scale.
    quint64 m_generazione = 0;
    // The place of the pose the cache was cut at, when that pose is a plain
    // move (its points are the points less that place), and whether that
    // cut found hidden points to mark.
    QPointF m_posaTaglio;
    bool m_taglioTraslato = false;
    bool m_nascostiAlTaglio = false;
    // The points of each part the cut took, by index.
    std::vector<std::pair<const RAzEDPointcloud*, std::vector<std::uint64_t>>> m_indiciTaglio;
    // The parts' versions the indices hold for, and the heights the cut
    // took them between (with the cloud's own height added): while these
    // stand, a cut takes the same points, wherever they moved in plan.
    std::vector<std::uint64_t> m_versioniTaglio;
    double m_quotaTaglio = 0, m_bassoTaglio = 0, m_altoTaglio = 0;
    // Whether the parts shown in plan are those the cut went over.
    bool stessePartiDelTaglio() const;
    // Whether the indices hold for the parts as they are now.
    bool indiciValidi() const;
    // Whether a move of the points by (dx, dz) rounds none the cut took.
    bool taglioEsatto(float dx, float dz) const;
    // Whether the points the cut took, moved exactly by (dx, dz), and the
    // rectangle, moved exactly as much, leave the cache as a cut now would
    // make it, to the last bit; it then follows them.
    bool taglioSegue(double dx, double dz);
    QRectF m_boxPianta;
    std::vector<std::pair<quint32, QVector<QPointF>>> m_lotti;
    bool m_lottiPronti = false;
    ImmagineNuvola m_immagine;
};
