// The default arc and the arc page's own fields. Until the arc properties
// have undo commands of their own, the page edits the arcs directly and
// marks the document modified.
#include <QAction>
#include <QLineEdit>
#include <QToolButton>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipoarcorec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {

constexpr double kLimiteLunghezza = 1e99;
constexpr double kLimiteAngolo = 400;

// The value typed in field, once: false while it is empty, untouched or not
// a value within limit.
bool valoreDigitato(QLineEdit* field, MyFormatter* format, double limit, double& value)
{
    if (field->text().isEmpty() || !field->isModified()
        || !format->lineEditToReal(field, -limit, limit, value))
        return false;
    field->setModified(false);
    return true;
}

// An arc whose radius or angles changed: outline, grips and labels follow.
void ridisegnaArco(CTipoArcoRec* arc)
{
    arc->rebuildPath();
    arc->updateHandles();
    arc->updateLabels();
}

} // namespace

CTipoArcoRec* MainWindow::defaultArcPat()
{
    if (!m_defaultArcPat) {
        m_defaultArcPat = new CTipoArcoRec(nullptr, this);
        m_defaultArcPat->setObjectName(QStringLiteral("Default"));
        m_defaultArcPat->QObject::setParent(this);
        m_defaultArcPat->setPenSpessore(1);
    }
    return m_defaultArcPat;
}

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
    CTipoArcoRec::fillUserFields(this);
}

void MainWindow::on_raggioArco_editingFinished()
{
    double value = 0;
    if (!valoreDigitato(ui->raggioArco, FormatLunghezza(), kLimiteLunghezza, value))
        return;
    modificaArchi([value](CTipoArcoRec* arc) {
        arc->setRadius(value);
        ridisegnaArco(arc);
    });
}

void MainWindow::on_angoloIniziale_editingFinished()
{
    double value = 0;
    if (!valoreDigitato(ui->angoloIniziale, FormatAngle(), kLimiteAngolo, value))
        return;
    modificaArchi([value](CTipoArcoRec* arc) {
        arc->setAngoloIniziale(value);
        ridisegnaArco(arc);
    });
}

void MainWindow::on_angoloFinale_editingFinished()
{
    double value = 0;
    if (!valoreDigitato(ui->angoloFinale, FormatAngle(), kLimiteAngolo, value))
        return;
    modificaArchi([value](CTipoArcoRec* arc) {
        arc->setAngoloFinale(value);
        ridisegnaArco(arc);
    });
}

void MainWindow::on_toolButton_arcoaperto_clicked()
{
    ui->actionAperto->setChecked(true);
    ui->actionSettore->setChecked(false);
    if (scene())
        scene()->setTipoArco(arco);
    modificaArchi([](CTipoArcoRec* arc) {
        arc->setTipoArco(arco);
        arc->rebuildPath();
        arc->updateLabels();
    });
}

void MainWindow::on_toolButton_arcoconsettore_clicked()
{
    ui->actionAperto->setChecked(false);
    ui->actionSettore->setChecked(true);
    if (scene())
        scene()->setTipoArco(settore);
    modificaArchi([](CTipoArcoRec* arc) {
        arc->setTipoArco(settore);
        arc->rebuildPath();
        arc->updateLabels();
    });
}

void MainWindow::on_checkBox_bordovisibileArco_clicked(bool checked)
{
    if (m_scene)
        m_scene->UpdateBordiVisibiliArchi(checked);
}

void MainWindow::on_checkBox_sfondoopacoarco_clicked(bool checked)
{
    modificaArchi([checked](CTipoArcoRec* arc) { arc->setSfondoOpaco(checked); });
}
