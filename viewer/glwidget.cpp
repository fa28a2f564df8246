/*
 * Loads point clouds, moves them so that their common box is centred on the origin, and draws them
 * with the box and axes. Geometry is first built in plain float arrays, which needs no OpenGL
 * context; initData then copies it into buffers, from initializeGL or from loadClouds once a
 * context exists. paintGL reads the buffers, the camera record and the rotation, zoom and
 * translation members on every frame. The projection matrix is separate and changes only in
 * setProjection.
 */
#include "viewer/glwidget.h"

#include <algorithm>
#include <limits>

#include <QLabel>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QProgressBar>

#include "viewer/modelpoints.h"
#include "viewer/tracce.h"

namespace {

// Used by both line programs, the axes and the box, which differ only in the attribute location
// bound before linking.
const char kVertexLinee[] =
    "attribute vec4 vertex;\n"
    "uniform mat4 projMatrix;\n"
    "uniform mat4 mvMatrix;\n"
    "uniform mat3 normalMatrix;\n"
    "void main() {\n"
    "   gl_Position = projMatrix * mvMatrix * vertex;\n"
    "}\n";
const char kFragmentLinee[] =
    "void main() {\n"
    "   gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0);\n"
    "}\n";
// The colour goes through unchanged from the vertex to the fragment stage, so each point keeps its
// own.
const char kVertexPunti[] =
    "attribute vec4 vertex;\n"
    "attribute vec4 colAttr;\n"
    "varying lowp vec4 col;\n"
    "uniform mat4 projMatrix;\n"
    "uniform mat4 mvMatrix;\n"
    "uniform mat3 normalMatrix;\n"
    "void main() {\n"
    "   col = colAttr;\n"
    "   gl_Position = projMatrix * mvMatrix * vertex;\n"
    "}\n";
const char kFragmentPunti[] =
    "varying lowp vec4 col;\n"
    "void main() {\n"
    "   gl_FragColor = col;\n"
    "}\n";

// The box a view shows when no chosen file gave a point.
const QVector3D kBoxMinIniziale(-5, -10, -2.5f);
// These repeat the starting values of m_boxMin and m_boxMax in the header, so an empty load gives
// the same box as a new widget. Its centre is the origin.
const QVector3D kBoxMaxIniziale(5, 10, 2.5f);

} // namespace

GLWidget::GLWidget(QWidget* parent, QStatusBar*)
    : QOpenGLWidget(parent)
    , m_bufferAssi(QOpenGLBuffer::VertexBuffer)
    , m_bufferBox(QOpenGLBuffer::VertexBuffer)
{
    camera.alto = QVector3D(0, 1, 0);
    camera.vicino = 0.01f;
    camera.lontano = 20000;
    setFocusPolicy(Qt::StrongFocus);
    // The string-based connection is made only if the parent has the slot, so the widget also
    // works under a parent without it.
    if (parent && parent->metaObject()->indexOfSlot("setTextStaus(QString)") >= 0)
        connect(this, SIGNAL(aggiornastatus(QString)), parent, SLOT(setTextStaus(QString)));
    m_nuvole.push_back(new ModelPoints);
    // This computes m_centro, which createAxes needs, so it comes first here and in loadClouds.
    createBoundingBox();
    createAxes();
    frontView();
}

GLWidget::~GLWidget()
{
    // There is no context if the widget was never initialised. Otherwise it must be current while
    // cleanup releases buffers and programs; the wrapper objects are deleted afterwards.
    if (context()) {
        makeCurrent();
        cleanup();
        doneCurrent();
    }
    for (QOpenGLBuffer* b : m_bufferNuvole)
        delete b;
    for (ModelPoints* m : m_nuvole)
        delete m;
}

QSize GLWidget::sizeHint() const
{
    // An invalid size tells the layout that the widget has no preference.
    return QSize();
}

QSize GLWidget::minimumSizeHint() const
{
    return QSize();
}

void GLWidget::cleanup()
{
    // Makes a second call, or one before initializeGL, do nothing. The context must be current
    // past this point.
    if (!m_programPunti && !m_programAssi && !m_programBox)
        return;
    for (QOpenGLBuffer* b : m_bufferNuvole)
        b->destroy();
    m_bufferBox.destroy();
    m_bufferAssi.destroy();
    delete m_programAssi;
    delete m_programBox;
    delete m_programPunti;
    // With null programs paintGL still clears the frame but draws nothing.
    m_programAssi = m_programBox = m_programPunti = nullptr;
}

void GLWidget::initializeGL()
{
    initializeOpenGLFunctions();
    glEnable(GL_DEPTH_TEST);
    // Not among the toolkit's portable functions; the desktop context has it.
    m_glPointSize = reinterpret_cast<PointSize>(context()->getProcAddress("glPointSize"));
    struct Programma
    {
        // References to the members, so the loop below stores each program and its uniform
        // locations directly in the widget.
        QOpenGLShaderProgram*& program;
        const char* vertex;
        const char* fragment;
        int& proj;
        int& mv;
    };
    Programma programmi[] = {
        {m_programAssi, kVertexLinee, kFragmentLinee, m_projAssi, m_mvAssi},
        {m_programBox, kVertexLinee, kFragmentLinee, m_projBox, m_mvBox},
        {m_programPunti, kVertexPunti, kFragmentPunti, m_projPunti, m_mvPunti},
    };
    // The order of the table matters: entry 0 is bound at location 3 and entry 1 at 4, and the
    // last uses 0 and 1. paintGL passes these same numbers.
    for (int i = 0; i < 3; ++i) {
        Programma& p = programmi[i];
        p.program = new QOpenGLShaderProgram(this);
        p.program->addShaderFromSourceCode(QOpenGLShader::Vertex, p.vertex);
        p.program->addShaderFromSourceCode(QOpenGLShader::Fragment, p.fragment);
        if (i == 0)
            p.program->bindAttributeLocation("vertex", 3);
        else if (i == 1)
            p.program->bindAttributeLocation("vertex", 4);
        else {
            p.program->bindAttributeLocation("vertex", 0);
            p.program->bindAttributeLocation("colAttr", 1);
        }
        // Locations bound before linking take effect at the link.
        p.program->link();
        p.program->bind();
        // Uniform locations are known only after the link.
        p.proj = p.program->uniformLocation("projMatrix");
        p.mv = p.program->uniformLocation("mvMatrix");
        p.program->release();
    }
    // The frame is cleared with the background from the first paint on.
    m_sfondoCambiato = true;
    initData();
}

// Rebuilds every buffer from the float arrays; the context must be current. The data is copied, so
// a later change to the arrays shows only after another call.
void GLWidget::initData()
{
    for (QOpenGLBuffer* b : m_bufferNuvole) {
        b->destroy();
        delete b;
    }
    m_bufferNuvole.clear();
    for (ModelPoints* m : m_nuvole) {
        auto* b = new QOpenGLBuffer(QOpenGLBuffer::VertexBuffer);
        b->create();
        if (b->bind()) {
            b->setUsagePattern(QOpenGLBuffer::StaticDraw);
            b->allocate(m->vertices.data(), int(m->floatCount * sizeof(float)));
            b->release();
        }
        // Added even if the bind failed, so that buffer i still belongs to cloud i, as paintGL
        // assumes.
        m_bufferNuvole.push_back(b);
    }
    const auto carica = [](QOpenGLBuffer& b, const std::vector<float>& v, int n) {
        b.destroy();
        b.create();
        if (b.bind()) {
            b.setUsagePattern(QOpenGLBuffer::StaticDraw);
            b.allocate(v.data(), int(n * sizeof(float)));
            b.release();
        }
    };
    carica(m_bufferBox, m_verticiBox, m_floatBox);
    carica(m_bufferAssi, m_verticiAssi, m_floatAssi);
    m_attributiDaImpostare = true;
}

void GLWidget::paintGL()
{
    // The frame is not cleared for us: colour and depth go first.
    if (m_sfondoCambiato) {
        glClearColor(float(m_sfondo.redF()), float(m_sfondo.greenF()), float(m_sfondo.blueF()),
                     float(m_sfondo.alphaF()));
        m_sfondoCambiato = false;
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Tested after the clear, so the background is still painted while drawing is switched off.
    if (!m_canPaint)
        return;
    m_camera.setToIdentity();
    m_camera.lookAt(camera.posizione, camera.osservato, camera.alto);
    // The calls multiply on the right, so a vertex meets them in reverse: translation, zoom, then
    // the turns about z, y and x. The translation is therefore in unzoomed scene units. Angles are
    // in sixteenths of a degree: 1440 turns by 90.
    m_mondo.setToIdentity();
    m_mondo.rotate(m_xRot / 16.0f, 1, 0, 0);
    m_mondo.rotate(m_yRot / 16.0f, 0, 1, 0);
    m_mondo.rotate(m_zRot / 16.0f, 0, 0, 1);
    m_mondo.scale(m_zoom);
    m_mondo.translate(m_trasl);
    const QMatrix4x4 mv = m_camera * m_mondo;

    const auto linee = [&](QOpenGLShaderProgram* p, int proj, int mvLoc, QOpenGLBuffer& b, int attributo,
                           float spessore, int n) {
        if (!p || !p->bind())
            return;
        p->setUniformValue(proj, m_proiezione);
        p->setUniformValue(mvLoc, mv);
        if (b.bind()) {
            // Every paint wires its own buffer: the two line programs share
            // the context's attribute state with the points.
            glEnableVertexAttribArray(GLuint(attributo));
            glVertexAttribPointer(GLuint(attributo), 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
            glLineWidth(spessore);
            // Three floats make a vertex and two vertices a segment: the box's 72 floats give 24
            // vertices and 12 edges.
            glDrawArrays(GL_LINES, 0, n / 3);
            glDisableVertexAttribArray(GLuint(attributo));
            b.release();
        }
        p->release();
    };
    if (m_assiVisibili)
        linee(m_programAssi, m_projAssi, m_mvAssi, m_bufferAssi, 3, 2, m_floatAssi);
    if (m_boxVisibile)
        linee(m_programBox, m_projBox, m_mvBox, m_bufferBox, 4, 1, m_floatBox);

    // Both sizes are checked because loadClouds replaces the clouds before it rebuilds the
    // buffers.
    for (std::size_t i = 0; i < m_bufferNuvole.size() && i < m_nuvole.size(); ++i) {
        if (!m_programPunti || !m_programPunti->bind())
            continue;
        m_programPunti->setUniformValue(m_projPunti, m_proiezione);
        m_programPunti->setUniformValue(m_mvPunti, mv);
        if (m_bufferNuvole[i]->bind()) {
            glEnableVertexAttribArray(0);
            glEnableVertexAttribArray(1);
            // Each point is seven floats, x, y, z and four colour components: a stride of 28
            // bytes, with the colour starting at byte 12.
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 7 * sizeof(float), nullptr);
            glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, 7 * sizeof(float),
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
            // Null if the context did not supply the function; the points then keep OpenGL's
            // default size.
            if (m_glPointSize)
                m_glPointSize(GLfloat(m_sizePoints));
            glDrawArrays(GL_POINTS, 0, m_nuvole[i]->floatCount / 7);
            glDisableVertexAttribArray(0);
            glDisableVertexAttribArray(1);
            m_bufferNuvole[i]->release();
        }
        m_programPunti->release();
    }
    m_attributiDaImpostare = false;
}

void GLWidget::resizeGL(int w, int h)
{
    setProjection(w, h);
}

void GLWidget::setProjection(int w, int h)
{
    m_proiezione.setToIdentity();
    // The aspect ratio comes from the widget's size, not from m_angolo.aspetto.
    const float aspetto = float(w) / float(h);
    if (m_prospettiva) {
        m_proiezione.perspective(m_angolo.angolo, aspetto, camera.vicino, camera.lontano);
        return;
    }
    // The width setting spans the shorter side. With 21, an 800 by 400 view gets half sizes 21 and
    // 10.5, and a 400 by 800 view 10.5 and 21, so the scale is equal on both axes.
    const float meta = m_orto.ampiezza / 2;
    float mezzaL, mezzaA;
    if (w > h) {
        mezzaL = aspetto * meta;
        mezzaA = meta;
    } else {
        mezzaL = meta;
        mezzaA = meta / aspetto;
    }
    m_proiezione.ortho(-mezzaL, mezzaL, -mezzaA, mezzaA, camera.vicino, camera.lontano);
    // Reached only in the orthographic case; a perspective view leaves the last orthographic
    // extents in place.
    m_larghezzaOrto = 2 * mezzaL;
    m_altezzaOrto = 2 * mezzaA;
}

void GLWidget::createBoundingBox()
{
    m_centro = (m_boxMin + m_boxMax) / 2;
    qCDebug(lcFandrel) << "centro" << m_centro;
    m_verticiBox.clear();
    m_floatBox = 0;
    m_verticiBox.reserve(72);
    const QVector3D d = m_boxMax - m_boxMin;
    // The depth goes before the height in this call. Its sign has no effect, since
    // addWireBoundingBox takes absolute values.
    addWireBoundingBox(d.x(), -d.z(), d.y(), m_centro);
}

void GLWidget::add(const QVector3D& v)
{
    m_verticiBox.push_back(v.x());
    m_verticiBox.push_back(v.y());
    m_verticiBox.push_back(v.z());
    m_floatBox += 3;
}

void GLWidget::addAxes(const QVector3D& v)
{
    m_verticiAssi.push_back(v.x());
    m_verticiAssi.push_back(v.y());
    m_verticiAssi.push_back(v.z());
    m_floatAssi += 3;
}

void GLWidget::addWireBoundingBox(float dx, float dz, float dy, const QVector3D& c)
{
    const float x0 = c.x() - std::abs(dx) / 2, x1 = c.x() + std::abs(dx) / 2;
    const float y0 = c.y() - std::abs(dy) / 2, y1 = c.y() + std::abs(dy) / 2;
    const float z0 = c.z() - std::abs(dz) / 2, z1 = c.z() + std::abs(dz) / 2;
    // Four edges for the bottom rectangle and four for the top; the next loop adds the four
    // uprights. Every edge lists both its ends because GL_LINES shares no vertices.
    for (float y : {y0, y1}) {
        add({x0, y, z0}); add({x1, y, z0});
        add({x1, y, z0}); add({x1, y, z1});
        add({x1, y, z1}); add({x0, y, z1});
        add({x0, y, z1}); add({x0, y, z0});
    }
    for (float x : {x0, x1})
        for (float z : {z0, z1}) {
            add({x, y0, z});
            add({x, y1, z});
        }
}

void GLWidget::createAxes()
{
    m_verticiAssi.clear();
    m_floatAssi = 0;
    m_verticiAssi.reserve(18);
    // The far ends are half the box size measured from the origin, which fits because the box is
    // centred there. The starting box gives ends at (5, 0, 0), (0, -10, 0) and (0, 0, 2.5); the y
    // segment runs downwards.
    const QVector3D d = m_boxMax - m_boxMin;
    addAxes(m_centro);
    addAxes({d.x() / 2, m_centro.y(), m_centro.z()});
    addAxes(m_centro);
    addAxes({m_centro.x(), -d.y() / 2, m_centro.z()});
    addAxes(m_centro);
    addAxes({m_centro.x(), m_centro.y(), d.z() / 2});
}

void GLWidget::loadClouds(const QStringList& files, QProgressBar* progress, QLabel* label)
{
    // Holds back drawing until clouds, box and axes agree again.
    m_canPaint = false;
    for (ModelPoints* m : m_nuvole) {
        m->cleanup();
        delete m;
    }
    m_nuvole.clear();
    const float grande = std::numeric_limits<float>::max();
    // Inverted extremes, so the first cloud with points replaces them all. A cloud without points
    // is left out of the box but still stored, which keeps indices in step with the file list.
    QVector3D minimo(grande, grande, grande), massimo(-grande, -grande, -grande);
    for (const QString& f : files) {
        if (label)
            label->setText(f);
        auto* m = new ModelPoints;
        m->load(f, progress);
        if (m->floatCount > 0) {
            minimo = QVector3D(std::min(minimo.x(), m->boxMin[0]), std::min(minimo.y(), m->boxMin[1]),
                               std::min(minimo.z(), m->boxMin[2]));
            massimo = QVector3D(std::max(massimo.x(), m->boxMax[0]), std::max(massimo.y(), m->boxMax[1]),
                                std::max(massimo.z(), m->boxMax[2]));
        }
        m_nuvole.push_back(m);
    }
    if (getTotPunti() == 0) {
        // Nothing to centre on: the start box keeps the camera in reach.
        minimo = kBoxMinIniziale;
        massimo = kBoxMaxIniziale;
    }
    const QVector3D centro = (minimo + massimo) / 2;
    for (ModelPoints* m : m_nuvole)
        for (int i = 0; i + 2 < m->floatCount; i += 7) {
            m->setData(i, m->vertices[std::size_t(i)] - centro.x());
            m->setData(i + 1, m->vertices[std::size_t(i) + 1] - centro.y());
            m->setData(i + 2, m->vertices[std::size_t(i) + 2] - centro.z());
        }
    m_boxMin = minimo - centro;
    m_boxMax = massimo - centro;
    m_canPaint = true;
    createBoundingBox();
    createAxes();
    qCDebug(lcFandrel) << "Centro" << centro;
    // Before the widget is first initialised there is nothing to upload to; initializeGL calls
    // initData itself later.
    if (context()) {
        makeCurrent();
        initData();
        doneCurrent();
    }
    frontView();
    m_attributiDaImpostare = true;
    update();
}

int GLWidget::getPunti(int index) const
{
    if (index < 0 || std::size_t(index) >= m_nuvole.size())
        return 0;
    // Seven floats per point. An index outside the list counts as 0 points.
    return m_nuvole[std::size_t(index)]->floatCount / 7;
}

long GLWidget::getTotPunti() const
{
    long n = 0;
    for (ModelPoints* m : m_nuvole)
        n += m->floatCount / 7;
    return n;
}

void GLWidget::getBoundingBox(QVector3D& minimo, QVector3D& massimo) const
{
    // These corners are relative to the common centre, not in the files' own coordinates.
    minimo = m_boxMin;
    massimo = m_boxMax;
}
