/*
 * Turns keys, mouse and wheel into the state the view is drawn from: a camera made of eye and
 * target, three model rotations, a translation and a zoom. The arrow keys move or orbit the
 * camera, while the mouse turns and shifts the model and leaves the camera where it is. The
 * standard views start again from reset() and then go through the rotation setters. Those setters
 * store, signal and ask for a repaint only when the value differs.
 */
#include "viewer/glwidget.h"

#include <algorithm>
#include <cmath>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "viewer/tracce.h"

namespace {

constexpr int kGiro = 5760; // sixteenths of a degree in a turn
constexpr float kOrbita = 3.0f * float(M_PI) / 180.0f;

// Six significant digits, so 12.5 stays "12.5" and 1234567 becomes "1.23457e+06".
QString numero(float v)
{
    return QString::number(double(v), 'g', 6);
}

} // namespace

QString GLWidget::testoStato() const
{
    const QVector3D& e = camera.posizione;
    const QVector3D& c = camera.osservato;
    // The third component is printed before the second, because the scene's vertical axis is y
    // while the text puts height last. The scene point (1, 3, 2) reads as (1,2,3).
    return QStringLiteral("%1(%2,%3,%4) %5(%6,%7,%8)")
        .arg(tr("Camera:"), numero(e.x()), numero(e.z()), numero(e.y()), tr("Punto Osservato:"), numero(c.x()),
             numero(c.z()), numero(c.y()));
}

void GLWidget::reset()
{
    m_xRot = m_yRot = m_zRot = 0;
    m_assiVisibili = m_boxVisibile = true;
    m_zoom = 1;
    m_sizePoints = 1;
    const QVector3D d = m_boxMax - m_boxMin;
    // The largest side of the box sets the orthographic size, with a margin of 1: a box of 4 x 2 x
    // 10 gives 10 here and 11 below.
    m_estensione = std::max({d.x(), d.y(), d.z()});
    m_orto.ampiezza = m_estensione + 1;
    if (m_trasl.x() != 0) {
        m_trasl.setX(0);
        emit xtrasChanged(0);
        update();
    }
    if (m_trasl.z() != 0) {
        m_trasl.setZ(0);
        emit ztrasChanged(0);
        update();
    }
    if (m_trasl.y() != 0) {
        m_trasl.setY(0);
        emit ytrasChanged(0);
        update();
    }
}

void GLWidget::vistaStandard(int x, int y, int z)
{
    // reset() must come first: it computes m_estensione, which places the eye two lines below.
    // With a largest side of 10 the eye stands at z = 20 and looks at the origin.
    reset();
    camera.osservato = QVector3D(0, 0, 0);
    camera.posizione = QVector3D(0, 0, m_estensione + 10);
    setProjection(width(), height());
    setXRotation(x);
    setYRotation(y);
    setZRotation(z);
    update();
}

// Angles are in sixteenths of a degree: 4320 is 270 degrees, 1440 is 90 and 2880 is 180. The side
// views differ only in the z rotation.
void GLWidget::frontView() { vistaStandard(4320, 0, 0); }
void GLWidget::leftView() { vistaStandard(4320, 0, 1440); }
void GLWidget::rightView() { vistaStandard(4320, 0, 4320); }
void GLWidget::backView() { vistaStandard(4320, 0, 2880); }
void GLWidget::topView() { vistaStandard(0, 0, 0); }
// 300 degrees about x and 16 about z.
void GLWidget::obliquaView() { vistaStandard(4800, 0, 256); }

// Moves eye and target together, so the viewing direction and their distance stay the same. The
// step is a hundredth of the given vector's length: 200 moves the camera by 2. A null vector
// normalizes to null and moves nothing.
void GLWidget::passo(const QVector3D& direzione, float verso)
{
    const float lunghezza = direzione.length() / 100;
    const QVector3D spostamento = direzione.normalized() * lunghezza * verso;
    camera.posizione += spostamento;
    camera.osservato += spostamento;
    update();
}

void GLWidget::cameraUP()
{
    passo(camera.osservato - camera.posizione, 1);
}

void GLWidget::cameraDOWN()
{
    passo(camera.osservato - camera.posizione, -1);
}

// Uses the horizontal perpendicular of the viewing direction. Looking along (0, 0, -10) gives
// (-10, 0, 0), a step to the left. The height plays no part, so a camera looking straight down has
// no sideways step.
void GLWidget::cameraLEFT()
{
    const QVector3D d = camera.osservato - camera.posizione;
    passo(QVector3D(d.z(), 0, -d.x()), 1);
}

void GLWidget::cameraRIGHT()
{
    const QVector3D d = camera.osservato - camera.posizione;
    passo(QVector3D(d.z(), 0, -d.x()), -1);
}

// Turns p about the vertical line through c by a radians and writes x and z; the y of out is left
// as it was. A point 10 in front of c on z, turned by 90 degrees, lands 10 along x.
void GLWidget::RuotaPuntoPt3D(QVector3D p, QVector3D c, QVector3D& out, float a)
{
    // p and c are copies: out may be either of them.
    const float s = std::sin(a), co = std::cos(a);
    out.setX((p.z() - c.z()) * s + (p.x() - c.x()) * co + c.x());
    out.setZ((p.z() - c.z()) * co - (p.x() - c.x()) * s + c.z());
}

// Brings an angle into 0 to 5760, both ends included: -8 becomes 5752 and 5768 becomes 8. A full
// turn is kept as 5760 and not folded to 0.
int GLWidget::normalizza(int angle)
{
    while (angle < 0)
        angle += kGiro;
    while (angle > kGiro)
        angle -= kGiro;
    return angle;
}

// The comparison after normalizing is what ends a loop between the view and a control that listens
// to the signal and sets the angle back: the second call finds nothing changed. The other setters
// below rely on the same test.
void GLWidget::setXRotation(int angle)
{
    angle = normalizza(angle);
    if (angle != m_xRot) {
        m_xRot = angle;
        emit xRotationChanged(angle);
        update();
    }
}

void GLWidget::setYRotation(int angle)
{
    angle = normalizza(angle);
    if (angle != m_yRot) {
        m_yRot = angle;
        emit yRotationChanged(angle);
        update();
    }
}

void GLWidget::setZRotation(int angle)
{
    angle = normalizza(angle);
    if (angle != m_zRot) {
        m_zRot = angle;
        emit zRotationChanged(angle);
        update();
    }
}

void GLWidget::setTrasX(int dx)
{
    if (float(dx) != m_trasl.x()) {
        m_trasl.setX(float(dx));
        emit xtrasChanged(dx);
        update();
    }
}

void GLWidget::setTrasY(int dy)
{
    if (float(dy) != m_trasl.y()) {
        m_trasl.setY(float(dy));
        emit ytrasChanged(dy);
        update();
    }
}

void GLWidget::setTrasZ(int dz)
{
    if (float(dz) != m_trasl.z()) {
        m_trasl.setZ(float(dz));
        emit ztrasChanged(dz);
        update();
    }
}

void GLWidget::keyPressEvent(QKeyEvent* event)
{
    m_sfondoCambiato = true;
    const bool controllo = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        cameraUP();
        break;
    case Qt::Key_Down:
        cameraDOWN();
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (controllo) {
            const float a = event->key() == Qt::Key_Left ? kOrbita : -kOrbita;
            // With Control the eye circles the target at its own height, 3 degrees a key press,
            // and the target stays put.
            RuotaPuntoPt3D(camera.posizione, camera.osservato, camera.posizione, a);
            update();
        } else if (event->key() == Qt::Key_Left) {
            cameraLEFT();
        } else {
            cameraRIGHT();
        }
        break;
    case Qt::Key_0:
        qCDebug(lcFandrel) << "rotazioni" << m_xRot / 16 << m_yRot / 16 << m_zRot / 16;
        break;
    default:
        break;
    }
    // Sent after the switch, so the text holds the position the key has just produced.
    emit aggiornastatus(testoStato());
}

void GLWidget::mousePressEvent(QMouseEvent* event)
{
    // The starting point for the first move event, which works with differences from this
    // position.
    m_ultimaPos = event->localPos().toPoint();
}

void GLWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->localPos().toPoint();
    const int dx = pos.x() - m_ultimaPos.x();
    const int dy = pos.y() - m_ultimaPos.y();
    if (event->buttons() & Qt::LeftButton) {
        // Eight sixteenths make half a degree a pixel: a drag of 10 pixels adds 80, or 5 degrees.
        setXRotation(m_xRot + 8 * dy);
        setYRotation(m_yRot + 8 * dx);
    } else if (event->buttons() & Qt::RightButton) {
        setXRotation(m_xRot + 8 * dy);
        setZRotation(m_zRot + 8 * dx);
    } else if (event->buttons() & Qt::MiddleButton) {
        const int tx = int(float(dx) + m_trasl.x());
        // Screen y grows downwards, so dy is subtracted to make the model follow the pointer.
        const int ty = int(m_trasl.y() - float(dy));
        if (float(tx) != m_trasl.x()) {
            m_trasl.setX(float(tx));
            emit xtrasChanged(tx);
            update();
        }
        if (float(ty) != m_trasl.y()) {
            m_trasl.setY(float(ty));
            emit ytrasChanged(ty);
            update();
        }
    }
    // Stored whatever button is down, so the next event measures only its own movement.
    m_ultimaPos = pos;
}

void GLWidget::wheelEvent(QWheelEvent* event)
{
    double z = double(m_zoom) + (event->angleDelta().y() > 0 ? 0.01 : -0.01);
    m_zoom = float(z);
    // The floor keeps the zoom positive however long the wheel is turned down.
    if (m_zoom < 0.01f)
        m_zoom = 0.01f;
    update();
}
