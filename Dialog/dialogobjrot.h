#pragma once

#include <QDialog>
#include <QList>

class CTipoMeshRec;
class CTipoObjRec;
class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;

namespace Ui {
class DialogObjRot;
}

// Turns the selected object of surfaces (flat polygons and meshes) in
// space about an axis through the local origin: X or Y lay it over, Z
// turns it in plan. The turned copies replace the object in one undo step.
class DialogObjRot : public QDialog
{
    Q_OBJECT

public:
    explicit DialogObjRot(QWidget* parent);
    ~DialogObjRot() override;

    // Sorts the object's contents into copies, turns them and groups them;
    // false, the drawing as it was, when something in it cannot be turned.
    bool CreaRotazione();
    void CreaGeometriaX(const double& ox, const double& oy);
    void CreaGeometriaY(const double& ox, const double& oy);
    void CreaGeometriaZ(const double& ox, const double& oy);
    // The local origin when it is in use, else (0, 0) and false.
    bool GetLocalOrigin(double& x, double& y) const;
    // (a, b) through the turn's matrix.
    void Ruota(double& a, double& b) const;

    CTipoObjRec* nuovoOggetto() const { return m_nuovo; }

    // The angle field when its editing ends: its message for a bad value.
    void controllaAngolo();
    // OK: the turn, in one undo step.
    void accetta();

private:
    // One vertex of scene plan point p and absolute height z about the
    // axis through (ox, oy).
    using Giro = void (DialogObjRot::*)(QPointF& p, double& z, double ox, double oy) const;
    void giroX(QPointF& p, double& z, double ox, double oy) const;
    void giroY(QPointF& p, double& z, double ox, double oy) const;
    void giroZ(QPointF& p, double& z, double ox, double oy) const;
    void applica(Giro giro, double ox, double oy);
    // The outline, its extra contours and its holes, heights measured from
    // level.
    void ruotaPoligono(CTipoSolSpezRec* polygon, double level, Giro giro, double ox, double oy);
    void ruotaMesh(CTipoMeshRec* mesh, Giro giro, double ox, double oy);

    Ui::DialogObjRot* ui = nullptr;
    Documento* win = nullptr;
    double m_angolo = 0;
    int m_asse = 0;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    QGraphicsItem* m_sorgente = nullptr;
    CTipoObjRec* m_nuovo = nullptr;
    QList<CTipoSolSpezRec*> m_poligoni;
    QList<CTipoMeshRec*> m_mesh;
};
