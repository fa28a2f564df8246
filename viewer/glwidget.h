/*
 * Declares the view's state and the calls that change it. The inline setters only store a value:
 * they ask for no repaint and recompute no matrix, so the caller follows them with setProjection
 * or update as needed. Clouds and their buffers run in parallel vectors, both owned by the widget
 * and replaced by loadClouds.
 */
#pragma once

#include <vector>

#include <QColor>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPoint>
#include <QStringList>
#include <QVector3D>

class ModelPoints;
class QLabel;
class QOpenGLShaderProgram;
class QProgressBar;
class QStatusBar;

// Fandrel's 3D view: the clouds as coloured points, with their box and three
// axis segments, seen through a camera the keyboard, mouse and wheel move.
// Positions are in scene space, whose y is the screen's up direction.
class GLWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
    Q_OBJECT

public:
    struct CameraData
    {
        QVector3D posizione;
        QVector3D osservato;
        QVector3D alto;
        // Distances of the near and far clipping planes, used by both projections. A change takes
        // effect at the next setProjection.
        float vicino;
        float lontano;
    };
    struct OrthographicCameraData
    {
        // Scene units across the shorter side of the widget.
        float ampiezza;
    };
    struct ViewAngleAspectCameraData
    {
        // Vertical field of view in degrees.
        float angolo;
        float aspetto;
    };

    GLWidget(QWidget* parent, QStatusBar* status = nullptr);
    ~GLWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Replaces every cloud by the files' clouds, re-centred on the origin.
    void loadClouds(const QStringList& files, QProgressBar* progress, QLabel* label);
    void reset();
    void frontView();
    void leftView();
    void rightView();
    void backView();
    void topView();
    void obliquaView();
    void cameraUP();
    void cameraDOWN();
    void cameraLEFT();
    void cameraRIGHT();
    // Also to be called after changing the projection kind, the angle, the orthographic width or
    // the clipping distances, since painting reuses the stored matrix.
    void setProjection(int w, int h);
    // p turned about c in the x-z plane by a radians, into x and z of out.
    static void RuotaPuntoPt3D(QVector3D p, QVector3D c, QVector3D& out, float a);
    void createBoundingBox();
    void createAxes();
    // The depth dz comes before the height dy; signs are ignored.
    void addWireBoundingBox(float dx, float dz, float dy, const QVector3D& centro);
    void add(const QVector3D& v);
    void addAxes(const QVector3D& v);
    // Needs the widget's context to be current.
    void initData();

    // The index follows the order of the files given to loadClouds.
    int getPunti(int index) const;
    long getTotPunti() const;
    void getBoundingBox(QVector3D& minimo, QVector3D& massimo) const;
    // The scene width covered by the last orthographic projection, 0 before there has been one.
    float getLarghezza() const { return m_larghezzaOrto; }
    float getAltezza() const { return m_altezzaOrto; }
    float getScale() const { return m_zoom; }

    bool getCanPaint() const { return m_canPaint; }
    // False leaves only the background on screen; loadClouds sets it back to true.
    void setCanPaint(bool v) { m_canPaint = v; }
    int getSizePoints() const { return m_sizePoints; }
    void setSizePoints(int v) { m_sizePoints = v; }
    bool getBoundingVis() const { return m_boxVisibile; }
    void setBoundingVis(bool v) { m_boxVisibile = v; }
    bool getAxesVis() const { return m_assiVisibili; }
    void setAxesVis(bool v) { m_assiVisibili = v; }
    bool getIsProjective() const { return m_prospettiva; }
    void setIsProjective(bool v) { m_prospettiva = v; }
    OrthographicCameraData getOrthographicCameraData() const { return m_orto; }
    void setOrthographicCameraData(const OrthographicCameraData& d) { m_orto = d; }
    ViewAngleAspectCameraData getViewAngleAspectCameraData() const { return m_angolo; }
    void setViewAngleAspectCameraData(const ViewAngleAspectCameraData& d) { m_angolo = d; }
    QColor getColorBackground() const { return m_sfondo; }
    // Takes effect only once setChange_background(true) has been called too, because paintGL sets
    // the clear colour only when that flag is up.
    void setColorBackground(const QColor& c) { m_sfondo = c; }
    void setChange_background(bool v) { m_sfondoCambiato = v; }

    int xRotation() const { return m_xRot; }
    int yRotation() const { return m_yRot; }
    int zRotation() const { return m_zRot; }
    QVector3D traslazione() const { return m_trasl; }
    // The widget keeps ownership: the pointers are invalid after the next loadClouds.
    const std::vector<ModelPoints*>& nuvole() const { return m_nuvole; }
    // The status text: camera and observed point as (x, z, y).
    QString testoStato() const;

    // The camera record, which the window writes after the camera dialog.
    CameraData camera;

public slots:
    void setXRotation(int angle);
    void setYRotation(int angle);
    void setZRotation(int angle);
    void setTrasX(int dx);
    void setTrasY(int dy);
    void setTrasZ(int dz);
    // Releases the OpenGL objects but keeps the clouds and float arrays. The context must be
    // current.
    void cleanup();

signals:
    void xRotationChanged(int angle);
    void yRotationChanged(int angle);
    void zRotationChanged(int angle);
    void xtrasChanged(int dx);
    void ytrasChanged(int dy);
    void ztrasChanged(int dz);
    void aggiornastatus(QString message);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    void vistaStandard(int x, int y, int z);
    void passo(const QVector3D& direzione, float verso);
    static int normalizza(int angle);

    // The rotations are in sixteenths of a degree, as paintGL divides them by 16.
    int m_xRot = 0;
    int m_yRot = 0;
    int m_zRot = 0;
    QPoint m_ultimaPos;
    bool m_prospettiva = false;
    bool m_canPaint = true;
    // Only wrappers at construction; the OpenGL buffers behind them are created in initData.
    QOpenGLBuffer m_bufferAssi;
    QOpenGLBuffer m_bufferBox;
    // Entry i holds the vertices of m_nuvole[i].
    std::vector<QOpenGLBuffer*> m_bufferNuvole;
    std::vector<ModelPoints*> m_nuvole;
    QOpenGLShaderProgram* m_programAssi = nullptr;
    QOpenGLShaderProgram* m_programBox = nullptr;
    QOpenGLShaderProgram* m_programPunti = nullptr;
    // -1 stands for no location until initializeGL looks them up.
    int m_projAssi = -1, m_mvAssi = -1;
    int m_projBox = -1, m_mvBox = -1;
    int m_projPunti = -1, m_mvPunti = -1;
    std::vector<float> m_verticiBox;
    // Number of floats in m_verticiBox: add raises it by three, and createBoundingBox resets it
    // along with the vector.
    int m_floatBox = 0;
    std::vector<float> m_verticiAssi;
    int m_floatAssi = 0;
    float m_larghezzaOrto = 0;
    float m_altezzaOrto = 0;
    QMatrix4x4 m_proiezione;
    QMatrix4x4 m_camera;
    QMatrix4x4 m_mondo;
    bool m_assiVisibili = true;
    bool m_boxVisibile = true;
    int m_sizePoints = 1;
    // Already centred on the origin, as the axes require; loadClouds keeps every later box so.
    QVector3D m_boxMin{-5, -10, -2.5f};
    QVector3D m_boxMax{5, 10, 2.5f};
    QVector3D m_centro;
    bool m_attributiDaImpostare = true;
    // Raised by initializeGL and lowered by paintGL after it has set the clear colour.
    bool m_sfondoCambiato = false;
    QColor m_sfondo = Qt::black;
    OrthographicCameraData m_orto{21};
    ViewAngleAspectCameraData m_angolo{60, 4.0f / 3.0f};
    float m_zoom = 1;
    // Added to the vertices before the zoom, so the same value moves the picture further when
    // zoomed in.
    QVector3D m_trasl;
    float m_estensione = 20;
    using PointSize = void (*)(GLfloat);
    // Looked up in initializeGL, and may remain null.
    PointSize m_glPointSize = nullptr;
};
