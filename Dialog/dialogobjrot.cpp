/*
 * Turns the selected object about the X, Y or Z axis by replacing it with a turned copy. On OK
 * accetta reads angle and axis, and CreaRotazione sorts the object's children, clones them, turns
 * the clones and joins them into m_nuovo; the old object then leaves in the same undo step. The
 * matrix members are set in CreaRotazione before the giro methods read them. applica holds the
 * walk over polygons and meshes, and the three axes differ in the giro method passed to it.
 */
#include "Dialog/dialogobjrot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <cmath>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/rigagridqobject.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "ui_dialogobjrot.h"

namespace {

constexpr double kAngoloMassimo = 360;
// A smaller turn is no turn.
constexpr double kAngoloMinimo = 0.01;
// A polygon thinner than this is a surface, not a slab.
constexpr double kSpessoreSuperficie = 0.1;

} // namespace

DialogObjRot::DialogObjRot(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogObjRot)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    // Closed first, then turned: a refusal is said over the drawing.
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogObjRot::accetta);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui->lineEdit_angolo, &QLineEdit::editingFinished, this, &DialogObjRot::controllaAngolo);
    if (win && win->FormatAngle())
        ui->lineEdit_angolo->setText(win->FormatAngle()->formatReal(m_angolo));
    ui->radioButton->setChecked(true);
}

DialogObjRot::~DialogObjRot()
{
    delete ui;
}

void DialogObjRot::controllaAngolo()
{
    if (win && win->FormatAngle())
        win->FormatAngle()->lineEditToReal(ui->lineEdit_angolo, -kAngoloMassimo, kAngoloMassimo, m_angolo);
}

void DialogObjRot::accetta()
{
    if (!win || !win->FormatAngle())
        return;
    double angle = 0;
    // Read again in silence (the field had its message when left). A failed
    // parse is said before the size of a turn is looked at: the angle left
    // from before says nothing of what was typed.
    if (!win->FormatAngle()->stringToReal(ui->lineEdit_angolo->text(), angle) || angle < -kAngoloMassimo
        || angle > kAngoloMassimo) {
        utility::alertMessage(tr("Errore in introduzione dati"));
        return;
    }
    // Assigned past the checks, so a text refused here does not reach m_angolo.
    m_angolo = angle;
    if (std::fabs(m_angolo) <= kAngoloMinimo)
        return;
    // 0, 1 and 2 stand for X, Y and Z; CreaRotazione picks the geometry method by this number.
    m_asse = ui->radioButton->isChecked() ? 0 : ui->radioButton_2->isChecked() ? 1 : 2;
    // On false no command has been pushed, so the undo history stays as it was.
    if (!CreaRotazione())
        return;
    m_nuovo->setSelectableMovable();
    m_nuovo->addHandles();
    m_nuovo->addLabels();
    QUndoStack* stack = win->getUndoStack();
    // The macro makes adding the copy and deleting the source one undo step; without it a single
    // undo would bring the source back beside the copy.
    if (stack)
        stack->beginMacro(QCoreApplication::translate("QObject", "Rotazione Oggetto"));
    win->pushUndoCommand(new AddCommand(m_nuovo, win->scene(), m_nuovo->parentItem(), true));
    win->pushUndoCommand(new DeleteCommand(m_sorgente));
    if (stack)
        stack->endMacro();
    // Selected once the add has cleared the selection: the object turned is
    // the one the user goes on with.
    m_nuovo->setSelected(true);
}

// Gives the pivot in plan. Without a local origin x and y are 0, so a caller may use them without
// looking at the result. There is no height: turns about X and Y pass through height 0.
bool DialogObjRot::GetLocalOrigin(double& x, double& y) const
{
    if (win && win->gPOX.origineLocale) {
        x = win->gPOF.origLocX;
        y = win->gPOF.origLocY;
        return true;
    }
    x = 0;
    y = 0;
    return false;
}

void DialogObjRot::Ruota(double& a, double& b) const
{
    const double a0 = a;
    a = m11 * a0 + m12 * b;
    b = m21 * a0 + m22 * b;
}

bool DialogObjRot::CreaRotazione()
{
    double ox = 0, oy = 0;
    GetLocalOrigin(ox, oy);
    // Degrees to radians: 90 becomes about 1.5708, which makes m11 practically 0 and m12 1.
    const double a = m_angolo * 0.017453292519943295;
    m11 = std::cos(a);
    m12 = std::sin(a);
    m21 = -std::sin(a);
    m22 = std::cos(a);
    Scene* scene = win ? win->scene() : nullptr;
    const QList<QGraphicsItem*> selected = scene ? scene->listSelectedItemPrincipali() : QList<QGraphicsItem*>();
    // The first selected item is turned; any others are ignored.
    m_sorgente = selected.value(0, nullptr);
    if (!m_sorgente)
        return false;
    m_poligoni.clear();
    m_mesh.clear();
    // Sorted first, copied after: nothing is made of an object refused.
    QList<CTipoSolSpezRec*> poligoni;
    QList<CTipoMeshRec*> mesh;
    bool rotabile = true;
    for (QGraphicsItem* child : m_sorgente->childItems()) {
        // Adornments neither block the turn nor get copied; accetta gives the new object its own
        // handles and labels.
        if (ElementKinds::hasTrait(child, ElementKinds::Adornment))
            continue;
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(child)) {
            // The sign of the thickness does not matter: -0.05 is a surface, 0.2 a slab, and one
            // slab refuses the whole object.
            if (std::fabs(polygon->spessoreSolaio) < kSpessoreSuperficie)
                poligoni.append(polygon);
            else
                rotabile = false;
        } else if (auto* m = qgraphicsitem_cast<CTipoMeshRec*>(child)) {
            mesh.append(m);
        } else {
            qCDebug(lcTraccia) << "Elemento non rotabile:" << child->type() - QGraphicsItem::UserType;
            rotabile = false;
        }
    }
    if (!rotabile) {
        utility::alertMessage(tr("Sono presenti elementi che non possono essere ruotati correttamente!"));
        return false;
    }
    // The turn works on clones, so undoing the deletion brings the source back with its shape
    // unturned.
    for (CTipoSolSpezRec* polygon : qAsConst(poligoni))
        m_poligoni.append(static_cast<CTipoSolSpezRec*>(polygon->newclone()));
    for (CTipoMeshRec* m : qAsConst(mesh))
        m_mesh.append(static_cast<CTipoMeshRec*>(m->newclone()));
    if (m_asse == 0)
        CreaGeometriaX(ox, oy);
    else if (m_asse == 2)
        CreaGeometriaZ(ox, oy);
    else
        CreaGeometriaY(ox, oy);
    QList<QGraphicsItem*> items;
    for (CTipoSolSpezRec* polygon : qAsConst(m_poligoni))
        items.append(polygon);
    for (CTipoMeshRec* m : qAsConst(m_mesh))
        items.append(m);
    CTipoLucRec* floor = win->currentLayer();
    m_nuovo = CTipoObjRec::createObjFromList(win, items, floor, true);
    return m_nuovo != nullptr;
}

// y and z0 are taken first because both results need the old pair. At 90 degrees with oy 0, y 100
// at height 0 goes to y 0 at height -100. The unnamed parameter keeps the signature that Giro
// requires.
void DialogObjRot::giroX(QPointF& p, double& z, double, double oy) const
{
    const double c = m11, s = m12;
    const double y = p.y() - oy;
    const double z0 = z;
    p.setY(oy + c * y + s * z0);
    z = -s * y + c * z0;
}

// The same turn with x in place of y: at 90 degrees and ox 0, x 0 at height 100 goes to x 100 at
// height 0.
void DialogObjRot::giroY(QPointF& p, double& z, double ox, double) const
{
    const double c = m11, s = m12;
    const double x = p.x() - ox;
    const double z0 = z;
    p.setX(ox + c * x + s * z0);
    z = -s * x + c * z0;
}

// Stays in plan and leaves the height alone: at 90 degrees about 0, 0 the point 100, 0 goes to 0,
// -100.
void DialogObjRot::giroZ(QPointF& p, double&, double ox, double oy) const
{
    const double c = m11, s = m12;
    const double x = p.x() - ox;
    const double y = p.y() - oy;
    p = QPointF(ox + c * x + s * y, oy - s * x + c * y);
}

void DialogObjRot::CreaGeometriaX(const double& ox, const double& oy)
{
    applica(&DialogObjRot::giroX, ox, oy);
}

void DialogObjRot::CreaGeometriaY(const double& ox, const double& oy)
{
    applica(&DialogObjRot::giroY, ox, oy);
}

void DialogObjRot::CreaGeometriaZ(const double& ox, const double& oy)
{
    applica(&DialogObjRot::giroZ, ox, oy);
}

void DialogObjRot::applica(Giro giro, double ox, double oy)
{
    for (CTipoSolSpezRec* polygon : qAsConst(m_poligoni)) {
        const double level = polygon->quotaElemento();
        ruotaPoligono(polygon, level, giro, ox, oy);
        // The holes' heights are measured from the level of their shape.
        for (CTipoSolSpezRec* hole : polygon->holes())
            ruotaPoligono(hole, level, giro, ox, oy);
        polygon->updateSelectionPolygon();
    }
    for (CTipoMeshRec* mesh : qAsConst(m_mesh)) {
        ruotaMesh(mesh, giro, ox, oy);
        mesh->createSelectionPolygon();
    }
}

// The pivot is in scene coordinates and the heights are relative to level, so both are made
// absolute for the turn and converted back after it. With level 300, height 0, y 100 and 90
// degrees about X at oy 0, the point goes to y 300 at absolute height -100, stored as -400.
void DialogObjRot::ruotaPoligono(CTipoSolSpezRec* polygon, double level, Giro giro, double ox, double oy)
{
    // Every contour lies in the one vertex list, its heights beside it.
    QPolygonF points = polygon->mapToScene(polygon->polygon());
    QVector<qreal> heights = polygon->mz;
    // A polygon with fewer heights than points gets 0 for the rest, so the loop can index both.
    heights.resize(points.size());
    for (int i = 0; i < points.size(); ++i) {
        double z = heights[i] + level;
        (this->*giro)(points[i], z, ox, oy);
        heights[i] = z - level;
    }
    polygon->setPolygon(polygon->mapFromScene(points));
    polygon->setArrayQuote(heights);
    // The corners keep the heights they were turned to.
    polygon->setComplanare(false);
}

void DialogObjRot::ruotaMesh(CTipoMeshRec* mesh, Giro giro, double ox, double oy)
{
    const double level = mesh->quotaElemento();
    // Outside kGridMesh the vertices form one list with ztry beside it. They change in place, so
    // each keeps its index.
    if (mesh->m_tipoMesh != kGridMesh) {
        mesh->ztry.resize(mesh->vertici.size());
        for (int i = 0; i < mesh->vertici.size(); ++i) {
            QPointF p = mesh->mapToScene(mesh->vertici[i]);
            double z = mesh->ztry[i] + level;
            (this->*giro)(p, z, ox, oy);
            mesh->vertici[i] = mesh->mapFromScene(p);
            mesh->ztry[i] = z - level;
        }
        return;
    }
    // A grid keeps its points by rows, each row with its own heights; the one level read above
    // serves them all.
    for (RigaGridQObject* row : qAsConst(mesh->m_rigaGrid)) {
        row->zgrid.resize(row->poly.size());
        for (int i = 0; i < row->poly.size(); ++i) {
            QPointF p = mesh->mapToScene(row->poly[i]);
            double z = row->zgrid[i] + level;
            (this->*giro)(p, z, ox, oy);
            row->poly[i] = mesh->mapFromScene(p);
            row->zgrid[i] = z - level;
        }
    }
}
