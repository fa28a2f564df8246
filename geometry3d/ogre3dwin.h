#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <Bites/OgreCameraMan.h>
#include <Bites/OgreInput.h>
#include <OgreAxisAlignedBox.h>
#include <OgreMaterial.h>
#include <OgreMesh.h>
#include <OgreRay.h>
#include <OgreTexture.h>

#include "document/richiestaimmagine.h"
#include "document/vista3d.h"
#include "geometry3d/ospbuckets.h"
#include "platform/ogreqt/contestoogreqt.h"

class camListener;
class cameraItem;
class CorpoInLotto;
class CTipoCloudRec;
class CTipoLuceRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoSolSpezRec;
class CTipoRetRec;
class CTipoEllisseRec;
class CTipoObjRec;
class CTipoScalaRec;
class DXFGraphicsItem;
class QGraphicsItem;
class QImage;
class QPolygonF;
struct tipoPolyRec;
class QTemporaryDir;
class ScenaIndicizzata;
class Triangoli3D;
class Documento;
class Lotti3D;
class myCameraMan;

namespace Ogre {
class Camera;
class Entity;
class Light;
class RenderSystem;
class RenderTarget;
class SceneManager;
class SceneNode;
} // namespace Ogre

// The 3D view of the drawing, installed in its document (Documento::
// setVista3D) once it starts. Its scene manager and camera are set when the
// view has been set up; until then the calls below change nothing.
class Ogre3DWin : public ContestoOgreQt, public Vista3D, public OgreBites::InputListener
{
    Q_OBJECT

public:
    explicit Ogre3DWin(Documento* window = nullptr);
    ~Ogre3DWin() override;

    bool presente() const override { return true; }

    // How the start went: running, no plug-in list, or no render system
    // that could open a window.
    enum class Avvio { Avviata, MancaPlugins, NessunRender };
    // Starts OGRE in the injected window from the plug-in list given;
    // OGRE's configuration and log files go to writableFolder.
    Avvio initAppEx(const QString& pluginsFile, const QString& writableFolder);
    void setup() override;
    // First state of a started view: light, camera and model. A document
    // already read into the window keeps its own lights and camera.
    void postInit(bool documentoLetto);
    void endRendering();
    void locateResources() override;

    Documento* getMainWindow() const { return m_window; }
    Ogre::RenderSystem* rs() const { return mRenderSystem; }
    bool isMRetina() const { return mIsRetina; }
    void setIsRetina(bool on) { mIsRetina = on; }
    bool inizializzata() const { return mInitialised; }

    // Detaches and destroys one element's body (an entity, or the record
    // of one its floor's batch draws), and frees its mesh and its node once
    // nothing else uses them.
    void removeEntity(CTipiElementi* element) override;
    void removeEntity(Ogre::MovableObject* body);

    // The model (ogre3dwin_modello.cpp): built from the floors shown in 3D,
    // emptied with its meshes, counters and photoreal buckets.
    void create3DModel();
    void clear3DModel();
    // One plan item by its kind; floors and imported drawings by their
    // children.
    void create3DModelElement(QGraphicsItem* item);
    // The update family: one element rebuilt while the 3D window shows;
    // the new entity, or null.
    Ogre::Entity* updateWall(CTipoMurRec* wall) override;
    Ogre::Entity* updateSlab(CTipoSolSpezRec* slab) override;
    Ogre::Entity* updateCubo(CTipoRetRec* rect);
    Ogre::Entity* updatePiramide(CTipoRetRec* rect);
    Ogre::Entity* updateRet(CTipoRetRec* rect) override;
    Ogre::Entity* updateObj(CTipoObjRec* object) override;
    void updateDXF(DXFGraphicsItem* block) override;
    // An object built as one element of the model.
    void addOggetto(CTipoObjRec* object) override;
    Ogre::Entity* updateEllisse(CTipoEllisseRec* ellipse) override;
    Ogre::Entity* updateStairse(CTipoScalaRec* stairs) override;
    Ogre::Entity* updateCilindro(CTipoEllisseRec* ellipse);
    Ogre::Entity* updateCono(CTipoEllisseRec* ellipse);
    void updateWalls(const QList<QGraphicsItem*>& items) override;
    void updateLayer(CTipoLucRec* floor) override;
    // The box of the element entities; null when there is none.
    Ogre::AxisAlignedBox modelBoundingBox() const;
    // f on the box of each element entity the model's box is made of.
    void perOgniScatola(const std::function<void(const Ogre::AxisAlignedBox&)>& f) const;
    void addPointofView();
    void hidePointofView();
    Ogre::SceneNode* pointOfViewNode() const { return mPointOfViewNode; }
    // The query flags of a section plane, this one alone (an entity has them
    // all until told otherwise); the model's box leaves such planes out.
    static constexpr Ogre::uint32 kQueryPianoSezione = 1U << 30;
    // Marks an entity made on a mesh of its own, which goes with it: no
    // other entity needs looking through for a user of that mesh.
    static constexpr const char* kMeshPropria = "meshPropria";

    // Walls (ogre3dwin_muri.cpp): one mesh "wall%1.mesh" a wall, its faces
    // grouped by role and material.
    Ogre::Entity* addWall(CTipoMurRec* wall) override;
    void addWallMesh(CTipoMurRec* wall, Ogre::MeshPtr& mesh, bool inObject);
    // Slabs, roofs and 3D polygons (ogre3dwin_solai.cpp): "slab%1.mesh",
    // top, edge band and bottom.
    Ogre::Entity* addSlab(CTipoSolSpezRec* slab) override;
    void addSlabMesh(CTipoSolSpezRec* slab, Ogre::MeshPtr& mesh, bool inObject);
    // Stairs (ogre3dwin_scale.cpp): "stair%1.mesh", treads, risers, sides
    // and underside, each split by material.
    Ogre::Entity* addStairs(CTipoScalaRec* stair) override;
    void addStairsMesh(CTipoScalaRec* stair, Ogre::MeshPtr& mesh, bool inObject);
    // The same from faces already built; a face of no stair part widens the
    // bounds only.
    void addStairsFacce(CTipoScalaRec* stair, const QVector<tipoPolyRec>& faces, Ogre::MeshPtr& mesh,
                        bool inObject);
    // Boxes, pyramids, cylinders and cones (ogre3dwin_solidi.cpp), through the
    // slab path and, for the sides, as a triangle mesh's surface; they take
    // their numbers from the slabs' counter.
    Ogre::Entity* addCube(CTipoRetRec* rect) override;
    Ogre::Entity* addPiramide(CTipoRetRec* rect) override;
    Ogre::Entity* addCilinder(CTipoEllisseRec* ellipse) override;
    Ogre::Entity* addCono(CTipoEllisseRec* ellipse) override;
    void addCubeMesh(CTipoRetRec* rect, Ogre::MeshPtr& mesh, bool inObject);
    void addPiramideMesh(CTipoRetRec* rect, Ogre::MeshPtr& mesh, bool inObject);
    void addCilinderMesh(CTipoEllisseRec* ellipse, Ogre::MeshPtr& mesh, bool inObject);
    void addConoMesh(CTipoEllisseRec* ellipse, Ogre::MeshPtr& mesh, bool inObject);
    // Objects (ogre3dwin_oggetti.cpp): one mesh "obj%1.mesh" an object, its
    // children at any depth appended to it; null when nothing of it shows,
    // and then the node (given or made) and the mesh are released.
    Ogre::Entity* addObject(CTipoObjRec* object, Ogre::SceneNode* node = nullptr);
    void addObject(CTipoObjRec* object, Ogre::MeshPtr& mesh, Ogre::SceneNode* node);
    void resetQuotaObj(double) override;
    double quotaObj() const { return mQuotaObj; }
    quint64 objCount() const { return mObjCount; }
    // The frame objects of the wall's openings, one child node each below
    // wallNode, at the wall's base and turned by its axis.
    void addApertureMesh(CTipoMurRec* wall, Ogre::SceneNode* wallNode);
    // Mean world position of the vertices of the entities on the node (not
    // its children); the origin when there is none.
    Ogre::Vector3 computeSceneNodeCentroid(Ogre::SceneNode* node);
    quint64 stairCount() const { return mStairCount; }
    quint64 wallCount() const { return mWallCount; }
    quint64 solidCount() const { return mSolidCount; }

    // The plan camera into the 3D camera and back (ogre3dwin_camera.cpp).
    void setCameraPos(cameraItem* cam) override;
    void setNearFar(cameraItem* cam) override;
    void setCameraUpdate(cameraItem* cam) override;
    void setCameraUpdateMovie(cameraItem* cam);
    void updateCamera() override;
    // Writes the 3D camera's pose into the plan camera; the document is
    // marked modified only when the pose changed.
    void cameraUpdate();
    void setModeNavigation(OgreBites::CameraStyle style);
    OgreBites::CameraStyle modeNavigation() const;
    // A new controller in the given style; the one it replaces is freed only
    // once no handler of it is running.
    void rinnovaController(OgreBites::CameraStyle style);
    myCameraMan* cameraMan() const { return mCameraMan.get(); }
    Ogre::SceneNode* cameraNode() const { return mCamNode; }
    Ogre::Camera* camera() const { return m_camera; }
    // The viewport's background from a camera's raster background colour.
    void setColorBackground3D(const QColor& colour);
    // The camera's projection on "myCam": its field angle in "Prospettiva",
    // its width (and the viewport's shape) in axonometry.
    void applicaProiezione(cameraItem* cam);
    // The width of an orthographic field, centred on the camera's eye and
    // looking at its observed point, that takes in the model beyond its near
    // plane (by the corners of each body's box there) with a tenth to spare
    // at the viewport's shape; 0 with nothing there.
    double ampiezzaPerModello(const cameraItem* cam) const;

    // Set after every frame the camera renders; a handler that must show a
    // result at once clears it and renders one frame.
    bool renderingTerminato = false;
    // Whether the window's next frame would show something its last one did
    // not: the scene's nodes report their own changes, the view the others
    // (materials, lights, camera lenses, batches, selection boxes).
    bool daMostrare() const;
    // The plan's scale denominator, which sizes the camera's steps.
    qreal scalaPianta() const;

    // Input of the 3D window (ogre3dwin_input.cpp).
    bool keyPressed(const OgreBites::KeyboardEvent& evt) override;
    bool keyReleased(const OgreBites::KeyboardEvent& evt) override;
    bool mousePressed(const OgreBites::MouseButtonEvent& evt) override;
    bool mouseReleased(const OgreBites::MouseButtonEvent& evt) override;
    bool mouseMoved(const OgreBites::MouseMotionEvent& evt) override;
    bool mouseWheelRolled(const OgreBites::MouseWheelEvent& evt) override;
    void windowResized(Ogre::RenderWindow* window) override;
    bool frameStarted(const Ogre::FrameEvent& evt) override;
    bool frameEnded(const Ogre::FrameEvent& evt) override;

    // Picking (ogre3dwin_pick.cpp): the element under the window point x, y
    // (logical pixels) selected in the plan, its floor made current and its
    // tool chosen; the body hit, or null.
    Ogre::MovableObject* pick(qreal x, qreal y);
    // The ray through the middle of the device pixel under the window point
    // x, y (logical pixels).
    Ogre::Ray raggioDa(qreal x, qreal y) const;
    // The plan's selection shown on the element's node; nothing before the
    // first model is built.
    void setSelectionEntity3D(Ogre::MovableObject* body, bool on) override;
    // The body and the frames below its node drawn by themselves, on the
    // GPU, with their own edges for the shadows.
    void staccaDalLotto(const CTipiElementi* element) override;
    bool modificatorePremuto() const { return mModifierPressed; }

    // Lights (ogre3dwin.cpp): one OGRE light "Light_<n>" per live plan light,
    // numbered afresh by createListLights.
    void createListLights();
    void addLight(CTipoLuceRec* light) override;
    void updateLight(CTipoLuceRec* light) override;
    // Nothing happens for a null light.
    void updateLight(Ogre::Light* light3D, CTipoLuceRec* light);
    void updateAllLights() override;
    void removeLight(CTipoLuceRec* light) override;
    // Back faces lit by their own side, for the two-sided materials of a
    // view without cast shadows.
    void enableTwoSided(bool on);

    // Materials (ogre3dwin_materiali.cpp): "neutral", "SectionColor" and one
    // per document material from slot 1 on, each under its engine name.
    void createList3DMaterial();
    void addMaterial3D(CTipoMateriale* material);
    void createMaterialSection(const QString& name);
    // The section planes' material, kept here for the cloud sections.
    const Ogre::MaterialPtr& colorSection() const { return m_colorSection; }
    // A picture too large for the GPU or for the engine's 16-bit sizes is
    // scaled down first.
    Ogre::TexturePtr textureFromImage(const QImage& picture, const std::string& name);
    // The engine name of a document material's material: "neutral" for none;
    // otherwise one of its own, so that a document name never replaces a
    // built-in material or another document material.
    static std::string nomeMateriale3D(const CTipoMateriale* material);
    static std::string nomeTexture3D(const CTipoMateriale* material);
    // The largest side of a texture the view uploads as it is.
    int latoMassimoTexture() const;

    // Meshes (ogre3dwin_mesh.cpp): built as new 3D meshes bound to the
    // element and held by it; null when the mesh's floor is not shown in 3D.
    void addMesh(CTipoMeshRec* mesh) override;
    Ogre::Entity* addTrimesh(CTipoMeshRec* mesh);
    Ogre::Entity* addGridmesh(CTipoMeshRec* mesh);
    // A mesh element's surface appended to shape (a back copy as well with
    // cast shadows), its triangles handed to the photoreal buckets.
    void addTrimeshMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& shape, bool inObject, double objectHeight);
    void addGridmeshMesh(CTipoMeshRec* mesh, Ogre::MeshPtr& shape, bool inObject, double objectHeight);
    // One submesh of shape from a triangle buffer of owner's; front false
    // makes the back copy (reversed winding, negated normals). Nothing when
    // owner's floor is not shown in 3D.
    void createSimpleTriMesh(const Triangoli3D& part, Ogre::MeshPtr& shape, bool front,
                             const CTipiElementi* owner);
    int trimeshCount() const { return mTrimeshCount; }
    int gridmeshCount() const { return mGridmeshCount; }
    // Rebuilds a mesh while the 3D window shows; nothing changed otherwise.
    void updateMesh(CTipoMeshRec* mesh) override;

    Ogre::SceneManager* sceneManager() const { return m_sceneMgr; }
    // The floors' batches of the last build.
    const Lotti3D& lotti() const { return *m_lotti; }
    // The surfaces of the last build by material, for the photoreal renderer.
    OspBuckets& ospBuckets() { return m_ospBuckets; }
    const OspBuckets& ospBuckets() const { return m_ospBuckets; }

    // Images (ogre3dwin_capture.cpp): the camera rendered into the texture
    // "MainRenderTarget" and read back, whatever the window's size. getImage
    // asks the window for the size; getImageRect keeps its texture for the
    // next call of the same size. Null images on failure.
    QImage getImage();
    QImage getImageRect(int width, int height);
    QImage getImagePreview();
    QImage getImageFromRenderTarget(Ogre::RenderTarget* target);
    // The same read-back through a PNG encoding and decoding.
    QImage getImageFromRenderTargetPng(Ogre::RenderTarget* target);
    void save3dView();
    void copy3dView();
    void cleanupTexture();
    // Whether a read-back buffer of bytes is within its limit of 256 MiB.
    static bool bufferAmmesso(size_t bytes);
    // What the window answers for the images, set by it: the size question
    // (false when cancelled), the file to save to (empty when cancelled),
    // its resolution in dpi and its print size in cm. Unset, nothing is
    // asked and the defaults hold.
    std::function<bool(RichiestaImmagine&)> chiediDimensioniImmagine;
    std::function<QString()> chiediFileImmagine;
    std::function<int()> risoluzioneImmagini;
    std::function<QSizeF()> dimensioniStampaImmagini;
    // Point clouds (ogre3dwin_clouds.cpp): a node "cloudnode<n>" a cloud, a
    // point mesh "cloud%1" and entity "encloud%1" a visible part; the last
    // entity, or null when no part is visible.
    Ogre::Entity* addPointsCloud(CTipoCloudRec* cloud) override;
    quint64 cloudCount() const { return mCloudCount; }
    // The cloud turned to angle degrees about x, the plan y or the vertical
    // (by angle when relative), its parts and plane following.
    void cloudRotateX(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud);
    void cloudRotateY(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud);
    void cloudRotateZ(const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud, bool relative);
    void cloudSpostata(CTipoCloudRec* cloud) override;
    // The clouds' horizontal section: height and thickness for every cloud,
    // and the planes made again from the current floor's switches.
    void modificaAltezzaSezione(double z);
    void modificaSpessoreSezione(double thickness);
    void aggiornaSezione() override;
    void pianoSezioneCloud(CTipoCloudRec* cloud) override;
    void togliPianoSezioneCloud(CTipoCloudRec* cloud) override;

private:
    // The rows of the kinds' bodies drive the builders below.
    friend class Corpi3D;

    void ruotaNuvola(int axis, const Ogre::Vector3& centre, double angle, CTipoCloudRec* cloud, bool relative);
    void dimenticaNuvola(CTipoCloudRec* cloud);
    void creaLuce(CTipoLuceRec* light);
    Ogre::Entity* costruisciMesh(CTipoMeshRec* mesh, bool triangoli);
    void applicaCulling(const Ogre::MaterialPtr& material) const;
    bool ombre() const;
    // create3DModelElement's work, for an item whose floor shows in 3D.
    void creaCorpo3D(QGraphicsItem* item);
    // The shared admission of the builders: a live element, no prototype,
    // on a floor the 3D view shows.
    bool ammesso(const CTipiElementi* element) const;
    // The common steps of the update family; false when nothing is rebuilt.
    // An element inside an object has its whole object rebuilt instead.
    bool daRicostruire(CTipiElementi* element);
    bool rifaiContenitore(CTipiElementi* element);
    // The frames' entities of the wall's openings, with their nodes.
    void togliInfissi(CTipoMurRec* wall);
    // Node below the root at the element's origin, bounds moved into its
    // frame, body tagged and held by the element.
    // An empty mesh goes, with no body.
    Ogre::MovableObject* posaEntita(CTipiElementi* element, QGraphicsItem* item, Ogre::MeshPtr& mesh);
    // The same for a mesh kept even empty.
    Ogre::MovableObject* posaCorpo(CTipiElementi* element, QGraphicsItem* item, Ogre::MeshPtr& mesh);
    // A new mesh of an element, named name: during a full build one for its
    // floor's batch (Lotti3D::bozza). The engine finds a mesh it removes by
    // going through the list of its group: the elements' meshes are spread
    // over groups of a few hundred, so that an edit that replaces a mesh
    // costs the same beside many elements as beside few.
    Ogre::MeshPtr meshElemento(const std::string& name);
    Ogre::MeshPtr meshPropria(const std::string& name);
    // Whether the builders gave the mesh nothing to show.
    bool senzaParti(const Ogre::MeshPtr& mesh) const;
    // The body of element filled into mesh, bound to it: the record of a
    // full build (its floor's batch is to draw it), else an entity, with
    // its edges for the shadows.
    Ogre::MovableObject* corpoDi(CTipiElementi* element, Ogre::MeshPtr& mesh);
    // A node for a body, below the root or, in a full build, below none
    // until the build is over.
    Ogre::SceneNode* nodoCorpo();
    void liberaNodo(Ogre::SceneNode* node);
    // A full build makes its bodies straight into the floors' batches.
    bool m_costruzioneInLotti = false;
    // The record's body drawn by itself: an entity on its node, made of
    // its triangles, in its place for its element.
    Ogre::Entity* corpoDaSolo(CorpoInLotto* record);
    // addObject's work, the body a record or an entity.
    Ogre::MovableObject* oggetto(CTipoObjRec* object, Ogre::SceneNode* node);
    void scollegaAlbero(QGraphicsItem* item);
    // The one path of the builders of walls, slabs, stairs, solids and
    // faceted meshes: the element's faces in triangles, each in the plan
    // frame of at (of its outermost object inside one) raised by element's
    // floor, go to the photoreal buckets and to a triangle buffer of their
    // part and material; each shown part's buffers, in order, become
    // submeshes of mesh (twice with cast shadows), whose bounds widen.
    struct PartiElemento
    {
        // parte: a face's part by its role, < 0 for none (it widens the
        // bounds only); every part shown unless visibile says otherwise.
        PartiElemento(CTipiElementi* element, QGraphicsItem* at, bool inObject, int parti,
                      std::function<int(const QString&)> parte)
            : element(element), at(at), inObject(inObject), parti(parti), parte(std::move(parte))
        {
        }
        // The parts in the order of their faces' roles: a face of another
        // role is of none.
        PartiElemento(CTipiElementi* element, QGraphicsItem* at, bool inObject, const QStringList& ruoli)
            : PartiElemento(element, at, inObject, ruoli.size(),
                            [ruoli](const QString& role) { return int(ruoli.indexOf(role)); })
        {
        }
        CTipiElementi* element;
        QGraphicsItem* at;
        bool inObject;
        int parti;
        std::function<int(const QString&)> parte;
        std::function<bool(int)> visibile = [](int) { return true; };
        // Equal vertices of a buffer shared.
        bool condividi = false;
        // The part the photoreal buckets take whole, a mesh a buffer in
        // scene coordinates and in materialeInMesh, smooth when shared.
        int parteInMesh = -1;
        CTipoMateriale* materialeInMesh = nullptr;
    };
    void addElementMesh(const PartiElemento& spec, const QVector<tipoPolyRec>& faces, Ogre::MeshPtr& mesh);
    // A smooth surface of item's, on element's floor: shared vertices in
    // item's coordinates with heights above quota, texture coordinates
    // stored (one a vertex) or computed from origin, in the scene.
    struct SuperficieLiscia
    {
        QGraphicsItem* item;
        CTipiElementi* element;
        const QVector<QPointF>& punti;
        const QVector<double>& quote;
        const QVector<QPointF>& uv;
        const std::vector<int>& angoli;
        CTipoMateriale* materiale;
        double quota;
        QPointF origine;
    };
    void addSuperficieLiscia(const SuperficieLiscia& surface, Ogre::MeshPtr& shape, bool inObject,
                             double objectHeight);
    // The sides of a pyramid or a cone of item's: a fan from outline at the
    // base to apex at height above it, smooth or faceted, in material.
    void addVentaglioMesh(CTipiElementi* element, QGraphicsItem* item, const QPolygonF& outline, QPointF apex,
                          double height, bool smooth, CTipoMateriale* material, Ogre::MeshPtr& mesh,
                          bool inObject);
    // The faces of an element in triangles, every face switch on.
    QVector<tipoPolyRec> facceTriangoli(CTipiElementi* element);
    // The slab path's parts: top, edge band (whole to the photoreal buckets,
    // in band's material) and bottom, equal vertices shared when share.
    static PartiElemento partiSolaio(CTipiElementi* element, QGraphicsItem* at, bool inObject, bool share,
                                     CTipoMateriale* band);
    // A solid's plate through the slab path, as a polygon element of kind
    // over outline would give it: in item's frame, its top at elevation (and
    // its containers' heights), thickness deep, all in material; element
    // gives its floor and document.
    void addPiastraMesh(CTipiElementi* element, QGraphicsItem* item, const QPolygonF& outline, int kind,
                        double thickness, double elevation, bool bevel, CTipoMateriale* material,
                        Ogre::MeshPtr& mesh, bool inObject);
    // The common steps of the solids: admitted, numbered, filled, placed.
    Ogre::Entity* solido(CTipiElementi* element, QGraphicsItem* item, const char* kind,
                         const std::function<void(Ogre::MeshPtr&)>& fill);
    void applicaLuceAmbiente();
    void posaCamera(cameraItem* cam);
    void muoviMarcatore(cameraItem* cam);
    // At the press of an orbit: it turns about what the camera looks at, or
    // about the model's middle when that is off the model (outside the
    // middle half of its box), which the camera then looks at from where it
    // stands.
    void scegliPernoOrbita();
    // The 3D camera's pose into cam, its observed point distanza along the
    // line of sight.
    void scriviCamera(cameraItem* cam, Ogre::Real distanza);
    // A change the scene's nodes do not see, marked for the next frame.
    void segnaCambiato();
    // The scene manager as the view makes it; null before the set-up.
    ScenaIndicizzata* scenaIndicizzata() const;
    // The change marked and a frame asked for it.
    void chiediFrame();
    void svuotaSelezionePianta();
    // A body built for an element shows the element's plan selection, so
    // that a rebuild looks as the edits before it left the view.
    static void scatolaDaSelezione(Ogre::MovableObject* body, const QGraphicsItem* item);
    // One frame when the last one has ended: the flag is cleared first.
    void frameSeDovuto();

    Documento* m_window = nullptr;
    Ogre::SceneManager* m_sceneMgr = nullptr;
    Ogre::Camera* m_camera = nullptr;
    Ogre::SceneNode* mCamNode = nullptr;
    Ogre::SceneNode* mPointOfViewNode = nullptr;
    std::unique_ptr<myCameraMan> mCameraMan;
    // Controllers replaced while one of their handlers ran.
    std::vector<std::unique_ptr<myCameraMan>> m_controllerDaLiberare;
    int m_inHandler = 0;
    std::unique_ptr<camListener> m_camListener;
    Ogre::RenderSystem* mRenderSystem = nullptr;
    bool mInitialised = false;
    bool mModifierPressed = false;
    // Set once the first model has been built.
    bool mPrimoModello = false;
    bool mIsRetina = false;
    int mLightCount = 0;
    int mTrimeshCount = 0;
    int mGridmeshCount = 0;
    quint64 mSolidCount = 0;
    quint64 mWallCount = 0;
    quint64 mStairCount = 0;
    quint64 mObjCount = 0;
    quint64 mCloudCount = 0;
    quint64 m_mesheElementi = 0;
    double mQuotaObj = 0;
    mutable int m_latoMassimoTexture = 0;
    Ogre::MaterialPtr m_colorSection;
    // The shader library of the two-sided lighting, written at start.
    std::unique_ptr<QTemporaryDir> m_cartellaShader;
    OspBuckets m_ospBuckets;
    std::unique_ptr<Lotti3D> m_lotti;
};
