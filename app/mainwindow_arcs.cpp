// The default arc and the arc page's own fields. Radius, angles and kind are
// undo steps over the selected arcs (or the default arc); the two switches
// of the page still edit the arcs directly and mark the document modified.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "app/campodigitato.h"
#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"
#include "app/panels/pannellielementi.h"

namespace {

constexpr double kLimiteLunghezza = 1e99;
constexpr double kLimiteAngolo = 400;

} // namespace

QList<CTipoArcoRec*> MainWindow::archiDelPannello()
{
    QList<CTipoArcoRec*> arcs;
    if (scene()) {
        const QList<QGraphicsItem*> selected = scene()->selectedItems();
        for (QGraphicsItem* item : selected) {
            if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item))
                arcs.append(arc);
        }
    }
    if (arcs.isEmpty())
        arcs.append(defaultArcPat());
    return arcs;
}

void MainWindow::modificaArchi(const std::function<void(CTipoArcoRec*)>& edit)
{
    for (CTipoArcoRec* arc : archiDelPannello()) {
        edit(arc);
        arc->update();
        if (arc != m_defaultArcPat)
            setWindowModified(true);
    }
    PannelliElementi::riempiArco(this);
}

void MainWindow::on_raggioArco_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::positivo(ui->raggioArco, FormatLunghezza(), kLimiteLunghezza, value) || !m_scene)
        return;
    m_scene->applicaProprieta(Proprieta::RaggioArco, value);
}

void MainWindow::on_angoloIniziale_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->angoloIniziale, FormatAngle(), -kLimiteAngolo, kLimiteAngolo, value)
        || !m_scene)
        return;
    m_scene->applicaProprieta(Proprieta::AngoloIniziale, value);
}

void MainWindow::on_angoloFinale_editingFinished()
{
    double value = 0;
    if (!CampoDigitato::reale(ui->angoloFinale, FormatAngle(), -kLimiteAngolo, kLimiteAngolo, value)
        || !m_scene)
        return;
    m_scene->applicaProprieta(Proprieta::AngoloFinale, value);
}

// The kind of new arcs and of the selected ones, as one undo step.
void MainWindow::on_toolButton_arcoaperto_clicked()
{
    ui->actionAperto->setChecked(true);
    ui->actionSettore->setChecked(false);
    if (!m_scene)
        return;
    m_scene->setTipoArco(arco);
    m_scene->applicaProprieta(Proprieta::TipoArco, arco);
}

void MainWindow::on_toolButton_arcoconsettore_clicked()
{
    ui->actionAperto->setChecked(false);
    ui->actionSettore->setChecked(true);
    if (!m_scene)
        return;
    m_scene->setTipoArco(settore);
    m_scene->applicaProprieta(Proprieta::TipoArco, settore);
}

void MainWindow::on_checkBox_bordovisibileArco_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::BordiVisibiliArco, checked);
}

void MainWindow::on_checkBox_sfondoopacoarco_clicked(bool checked)
{
    modificaArchi([checked](CTipoArcoRec* arc) { arc->setSfondoOpaco(checked); });
}
