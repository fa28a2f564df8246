#include "Dialog/dialogsuperficiecloud.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTime>

#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/primopuntonuvola.h"
#include "elements/recthandle.h"
#include "ui_dialogsuperficiecloud.h"

DialogSUperficieCloud::DialogSUperficieCloud(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSUperficieCloud)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogSUperficieCloud::~DialogSUperficieCloud()
{
    delete ui;
}

void DialogSUperficieCloud::initDialog()
{
    m_cloud = win && !win->m_list_currentSelection.isEmpty()
                  ? dynamic_cast<CTipoCloudRec*>(win->m_list_currentSelection.first())
                  : nullptr;
    if (m_cloud && !m_cloud->boundingVolume().isNull() && !m_cloud->boundingVolume().isInfinite()) {
        const Ogre::Vector3 lo = m_cloud->boundingVolume().getMinimum();
        const Ogre::Vector3 hi = m_cloud->boundingVolume().getMaximum();
        m_minX = double(lo.x);
        m_maxX = double(hi.x);
        m_minZ = double(lo.z);
        m_maxZ = double(hi.z);
    }
    if (win)
        ui->lineEditDistanzaMinimaPunti->setText(win->FormatCoordinate()->formatReal(m_tolleranza));
    ui->spinBoxNumerRIghe->setValue(m_righe);
    ui->spinBoxNumerocolonne->setValue(m_colonne);
    // The spin boxes hold less than the defaults may: what they show is used.
    m_righe = ui->spinBoxNumerRIghe->value();
    m_colonne = ui->spinBoxNumerocolonne->value();
}

void DialogSUperficieCloud::on_lineEditDistanzaMinimaPunti_editingFinished()
{
    double value = m_tolleranza;
    m_ok = win && win->FormatCoordinate()->lineEditToReal(ui->lineEditDistanzaMinimaPunti, 0.01, 10000000, value);
    if (m_ok)
        m_tolleranza = value;
}

void DialogSUperficieCloud::on_spinBoxNumerRIghe_valueChanged(int value)
{
    m_righe = value;
}

void DialogSUperficieCloud::on_spinBoxNumerocolonne_valueChanged(int value)
{
    m_colonne = value;
}

void DialogSUperficieCloud::on_pushButton_clicked()
{
    if (!m_cloud || !win || !win->currentLayer() || m_occupato)
        return;
    m_occupato = true;
    ui->pushButton->setEnabled(false);
    ui->buttonBox->setEnabled(false);
    calcolaSSuperficieCLoud();
    if (!m_annullato)
        convertiInTriMesh();
    m_occupato = false;
    ui->pushButton->setEnabled(true);
    ui->buttonBox->setEnabled(true);
    if (m_annullato)
        reject();
}

Ogre::Vector3 DialogSUperficieCloud::CercaPuntoVicino(QPointF node, double, double tolerance)
{
    if (!m_ricerca || m_ricercaTolleranza != tolerance) {
        m_ricerca = std::make_unique<PrimoPuntoNuvola>(
            m_cloud, QRectF(QPointF(m_minX, m_minZ), QPointF(m_maxX, m_maxZ)), tolerance);
        m_ricercaTolleranza = tolerance;
    }
    Ogre::Vector3 found;
    if (m_ricerca->cerca(node, found))
        return found;
    return Ogre::Vector3(float(node.x()), float(kSenzaQuota), float(node.y()));
}

void DialogSUperficieCloud::calcolaSSuperficieCLoud()
{
    m_profili.clear();
    // The points may have moved since the last press.
    m_ricerca.reset();
    ui->progressBar->setRange(0, 100);
    ui->progressBar->setValue(0);
    QElapsedTimer clock;
    clock.start();
    const int C = m_colonne, R = m_righe;
    if (C < 1 || R < 1 || !m_cloud)
        return;
    const double dx = (m_maxX - m_minX) / C;
    const double dz = (m_maxZ - m_minZ) / R;
    // Heights above the floor the mesh goes on, from the plan's absolute ones.
    const CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    const double level = floor ? floor->getQuotaLuc() : 0;
    for (int k = 0; k < C; ++k) {
        const double x = m_minX + k * dx;
        Profilo profile;
        profile.punti.reserve(R);
        profile.quote.reserve(R);
        for (int i = 0; i < R; ++i) {
            const Ogre::Vector3 v = CercaPuntoVicino(QPointF(x, m_minZ + i * dz), 0, m_tolleranza);
            profile.punti.append(QPointF(double(v.x), double(v.z)));
            profile.quote.append(double(v.y) == kSenzaQuota ? kSenzaQuota
                                                            : m_cloud->quotaAssoluta(double(v.y)) - level);
        }
        m_profili.append(profile);
        const qint64 elapsed = clock.elapsed();
        const int done = k + 1;
        const qint64 remaining = std::max<qint64>(0, C * (elapsed / done) - elapsed);
        const QTime left = QTime::fromMSecsSinceStartOfDay(int(std::min<qint64>(remaining, 86399999)));
        ui->label_4->setText(left.toString());
        // The share done, whatever the number of columns.
        ui->progressBar->setValue(int(qint64(done) * 100 / C));
        QCoreApplication::processEvents();
        if (m_annullato)
            return;
    }
}

void DialogSUperficieCloud::togliMesh()
{
    if (!m_mesh)
        return;
    m_mesh->removeFrom3D();
    if (win)
        win->listaMeshModificate.removeAll(m_mesh);
    delete m_mesh;
    m_mesh = nullptr;
}

void DialogSUperficieCloud::convertiInTriMesh()
{
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!floor)
        return;
    // A press replaces the mesh of the press before.
    togliMesh();
    const int R = m_righe;
    auto* mesh = new CTipoMeshRec(floor, win, kTriMesh);
    mesh->setMyDocument(win);
    mesh->setSelectableMovable();
    qDeleteAll(mesh->triMesh);
    mesh->triMesh.clear();
    mesh->vertici.clear();
    mesh->ztry.clear();
    mesh->uv.clear();
    for (const Profilo& profile : qAsConst(m_profili)) {
        mesh->vertici += profile.punti;
        mesh->ztry += profile.quote;
    }
    m_mesh = mesh;
    const QVector<double>& z = mesh->ztry;
    const auto has = [&](int v) { return z.at(v) > kSenzaQuota; };
    const auto triangle = [&](int a, int b, int c) {
        auto* t = new TipoTryMesh(mesh);
        t->pointIndices[0] = a;
        t->pointIndices[1] = b;
        t->pointIndices[2] = c;
        mesh->triMesh.append(t);
    };
    for (int k = 0; k + 1 < m_profili.size(); ++k) {
        for (int j = 0; j + 1 < R; ++j) {
            const int a = k * R + j, b = a + 1, c = (k + 1) * R + j, d = c + 1;
            if (has(a) && has(b) && has(c))
                triangle(a, b, c);
            if (has(b) && has(d) && has(c))
                triangle(b, d, c);
        }
    }
    mesh->createSelectionPolygon();
    addHandlesSuperficie(mesh);
    ui->progressBar->setValue(ui->progressBar->maximum());
    ui->label_4->setText(QStringLiteral("00:00:00"));
    QCoreApplication::processEvents();
    mesh->add3D();
}

void DialogSUperficieCloud::addHandlesSuperficie(CTipoMeshRec* mesh)
{
    if (!mesh)
        return;
    for (int i = 0; i < mesh->vertici.size() && i < mesh->ztry.size(); ++i) {
        if (mesh->ztry.at(i) == kSenzaQuota)
            continue;
        auto* grip = new RectHandle(i, mesh->vertici.at(i), mesh);
        grip->setZValue(10000);
    }
}

void DialogSUperficieCloud::accept()
{
    if (m_occupato)
        return;
    if (m_mesh && win)
        win->finestra()->setModificato(true);
    QDialog::accept();
}

void DialogSUperficieCloud::reject()
{
    if (m_occupato) {
        m_annullato = true;
        return;
    }
    togliMesh();
    QDialog::reject();
}
