#pragma once

#include <memory>

#include <QDialog>
#include <QList>

#include <OgreVector.h>

class CTipoCloudRec;
class CTipoMeshRec;
class Documento;
class PrimoPuntoNuvola;

namespace Ui {
class DialogSUperficieCloud;
}

// A terrain-like triangle mesh from one point cloud: the cloud's plan extent
// sampled on a grid of columns and rows, each node taking the first point
// stored within a square window; the newest mesh stays on OK and goes on
// Cancel. No undo step.
class DialogSUperficieCloud : public QDialog
{
    Q_OBJECT

public:
    // A node no point reached.
    static constexpr double kSenzaQuota = -99999;

    explicit DialogSUperficieCloud(QWidget* parent);
    ~DialogSUperficieCloud() override;

    void initDialog();
    // One profile per column: its nodes' plan points and heights.
    void calcolaSSuperficieCLoud();
    // The first point stored within tolerance of node (plan x, z), or the
    // node at kSenzaQuota; the middle argument is not read.
    Ogre::Vector3 CercaPuntoVicino(QPointF node, double unused, double tolerance);
    void convertiInTriMesh();
    void addHandlesSuperficie(CTipoMeshRec* mesh);

    CTipoMeshRec* mesh() const { return m_mesh; }
    double tolleranza() const { return m_tolleranza; }

public slots:
    void accept() override;
    void reject() override;

private slots:
    void on_lineEditDistanzaMinimaPunti_editingFinished();
    void on_spinBoxNumerRIghe_valueChanged(int value);
    void on_spinBoxNumerocolonne_valueChanged(int value);
    void on_pushButton_clicked();

private:
    struct Profilo
    {
        QVector<QPointF> punti;
        QVector<double> quote;
    };
    void togliMesh();

    Ui::DialogSUperficieCloud* ui;
    Documento* win = nullptr;
    CTipoCloudRec* m_cloud = nullptr;
    double m_tolleranza = 20;
    int m_righe = 20;
    int m_colonne = 20;
    double m_minX = 0, m_maxX = 0, m_minZ = 0, m_maxZ = 0;
    bool m_ok = true;
    QList<Profilo> m_profili;
    CTipoMeshRec* m_mesh = nullptr;
    std::unique_ptr<PrimoPuntoNuvola> m_ricerca;
    double m_ricercaTolleranza = -1;
    // While a press computes (events still run): the buttons are off, and a
    // Cancel (Escape, the close box) is kept for when the columns stop.
    bool m_occupato = false;
    bool m_annullato = false;
};
