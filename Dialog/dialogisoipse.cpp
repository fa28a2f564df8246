/*
 * Slices a point cloud at regular heights and turns the slices into contour polygons on the
 * current floor. initDialog has to run before the dialog is used, since it takes the cloud from
 * the selection and fills the fields. On OK the fields are read again, isoipse leaves its polygons
 * in the cloud's listaPoligoni, and the handler takes that list over, shapes or groups the
 * polygons as asked and records them in one undo macro. isoipse lets events run, so m_occupato
 * guards against a second OK or a close meanwhile.
 */
#include "Dialog/dialogisoipse.h"

#include <cmath>

#include <QCoreApplication>
#include <QUndoStack>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogisoipse.h"

DialogIsoipse::DialogIsoipse(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogIsoipse)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogIsoipse::~DialogIsoipse()
{
    delete ui;
}

void DialogIsoipse::initDialog()
{
    // Only the first selected item is considered; if it is not a cloud, m_cloud is null and OK is
    // refused.
    m_cloud = win && !win->m_list_currentSelection.isEmpty()
                  ? dynamic_cast<CTipoCloudRec*>(win->m_list_currentSelection.first())
                  : nullptr;
    if (m_cloud) {
        m_cloud->calcolaMaxMinPoligoni();
        // A cloud with no spacing to take keeps the dialog's own distances.
        if (std::isfinite(m_cloud->distanzaMassima) && std::isfinite(m_cloud->distanzaMinima)) {
            m_distanzaMassima = m_cloud->distanzaMassima;
            m_distanzaMinima = 2 * m_cloud->distanzaMinima;
        }
    }
    if (win) {
        MyFormatter* f = win->FormatCoordinate();
        ui->lineEdit_intervallo->setText(f->formatReal(m_intervallo));
        ui->lineEdit_distanzamassima->setText(f->formatReal(m_distanzaMassima));
        ui->lineEdit_distanzaminima->setText(f->formatReal(m_distanzaMinima));
        ui->lineEdit_spessoresezione->setText(f->formatReal(m_spessore));
    }
    ui->spinBox_numeroisoipse->setValue(m_numeroIsoipse);
    ui->checkBox->setChecked(m_raggruppa);
    m_ok = true;
}

bool DialogIsoipse::leggi(QLineEdit* field, double& value)
{
    double read = value;
    // m_ok keeps the outcome of the last field read, which the OK handler checks before reading
    // the fields again.
    m_ok = win && win->FormatLunghezza()->lineEditToReal(field, 0.01, 1e99, read);
    if (m_ok)
        value = read;
    return m_ok;
}

void DialogIsoipse::on_lineEdit_intervallo_editingFinished()
{
    leggi(ui->lineEdit_intervallo, m_intervallo);
}

void DialogIsoipse::on_lineEdit_spessoresezione_editingFinished()
{
    leggi(ui->lineEdit_spessoresezione, m_spessore);
}

void DialogIsoipse::on_lineEdit_distanzaminima_editingFinished()
{
    leggi(ui->lineEdit_distanzaminima, m_distanzaMinima);
}

void DialogIsoipse::on_lineEdit_distanzamassima_editingFinished()
{
    leggi(ui->lineEdit_distanzamassima, m_distanzaMassima);
}

// level counts intervals from height 0. With mainInterval 5, levels 0, 5 and -10 give 3 and level
// 7 gives 1; a mainInterval of 0 gives 1 throughout.
int DialogIsoipse::PoniSpess(int mainInterval, double level)
{
    // Counted in whole intervals the test needs no rounding of heights and
    // divides by nothing that can be 0.
    return mainInterval > 0 && std::fmod(level, double(mainInterval)) == 0 ? 3 : 1;
}

void DialogIsoipse::isoipse(CTipoCloudRec* cloud)
{
    m_livelli.clear();
    m_penne.clear();
    if (!cloud)
        return;
    // The slice height is moved for each level below, so the cloud's own settings are saved here
    // and put back at the end.
    const double keptZ = cloud->zSez(), keptDelta = cloud->deltaZSez();
    const Ogre::AxisAlignedBox& box = cloud->boundingVolume();
    const double I = m_intervallo;
    if (box.isNull() || box.isInfinite() || !(I > 0))
        return;
    // Levels and slices in the same heights: those the plan draws.
    const float top = float(cloud->quotaAssoluta(double(box.getMaximum().y)));
    const float bottom = float(cloud->quotaAssoluta(double(box.getMinimum().y)));
    const double span = (double(top) - double(bottom)) / I;
    if (!std::isfinite(span) || span < 0)
        return;
    // Clamped before the conversion, since a tiny interval could give a span that does not fit an
    // int.
    m_numeroLivelli = int(std::min(span, 2e9));
    ui->progressBar->setMaximum(m_numeroLivelli);
    ui->progressBar->setValue(0);
    // With an interval of 100, a bottom of 250 gives 2 + 1 = 3, the first multiple above it. A
    // bottom of -250 gives -2 - 1 = -3, one step below the cloud.
    const double first = std::trunc(double(bottom) / I) + (bottom >= 0 ? 1 : -1);
    // Each level from its own count of intervals, so a small interval high
    // up still rises; a cloud's span bounds their number.
    const double most = span + 4;
    for (double n = 0; n < most; ++n) {
        // Lowered by a thousandth of the interval, so a level that coincides with the top is still
        // cut: with a top of 700, 699.9 passes the test below where 700 would not.
        const double level = (first + n) * I - 0.001 * I;
        if (!(float(level) < top))
            break;
        m_livelli.append(level);
        m_penne.append(PoniSpess(m_numeroIsoipse, first + n));
    }
    // n indexes both lists, so they must be complete before this call.
    cloud->puntiAiLivelli(m_livelli, [&](int n, QVector<QPointF>& points) {
        cloud->setZSez(m_livelli.at(n));
        cloud->poligoniDaPunti(std::move(points), m_penne.at(n), Qt::black);
        // There can be more levels than the bar's maximum: from 250 to 700 at 100 the span of 4.5
        // is cut to 4, but five levels are made.
        ui->progressBar->setValue(std::min(n + 1, ui->progressBar->maximum()));
        ui->progressBar->repaint();
        QCoreApplication::processEvents();
    });
    cloud->setZSez(keptZ);
    cloud->setDeltaZSez(keptDelta);
}

void DialogIsoipse::reject()
{
    // Escape and the window's close button arrive here too, so disabling the button box would not
    // be enough.
    if (!m_occupato)
        QDialog::reject();
}

void DialogIsoipse::on_buttonBox_accepted()
{
    if (m_occupato)
        return;
    const auto refuse = [] { utility::alertMessage(tr("Errore nei dati. Operazione non eseguita")); };
    if (!m_ok || !m_cloud || !win) {
        refuse();
        return;
    }
    if (!leggi(ui->lineEdit_distanzamassima, m_distanzaMassima)
        || !leggi(ui->lineEdit_distanzaminima, m_distanzaMinima)
        || !leggi(ui->lineEdit_spessoresezione, m_spessore) || !leggi(ui->lineEdit_intervallo, m_intervallo)) {
        refuse();
        return;
    }
    m_numeroIsoipse = ui->spinBox_numeroisoipse->value();
    m_raggruppa = ui->checkBox->isChecked();
    m_3d = ui->checkBox_3D->isChecked();
    m_cloud->distanzaMassima = m_distanzaMassima;
    m_cloud->distanzaMinima = m_distanzaMinima;
    m_cloud->setDeltaZSez(m_spessore);
    // isoipse appends to this list, so polygons left from before would mix with the new ones.
    m_cloud->listaPoligoni.clear();
    // Events run between levels: no second OK, no Cancel meanwhile.
    m_occupato = true;
    ui->buttonBox->setEnabled(false);
    isoipse(m_cloud);
    ui->buttonBox->setEnabled(true);
    m_occupato = false;
    // Copied before the clearing, which drops the cloud's pointers but does not delete the items.
    const QList<QGraphicsItem*> polygons = m_cloud->listaPoligoni;
    m_cloud->listaPoligoni.clear();
    CTipoLucRec* floor = win->currentLayer();
    Scene* scene = win->scene();
    // Nothing cut, nothing recorded.
    if (!polygons.isEmpty() && floor && scene) {
        if (m_3d) {
            for (QGraphicsItem* item : polygons) {
                auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                polygon->setTipo3D(solaio);
                // Each polygon becomes a slab one interval thick with its quota raised by as much:
                // at 100, a quota of 300 becomes 400.
                polygon->quota += m_intervallo;
                polygon->spessoreSolaio = m_intervallo;
                polygon->add3D();
            }
        }
        QUndoStack* stack = win->getUndoStack();
        // Without a stack, or with undo suspended, the 3D and grouping steps still run but nothing
        // is pushed.
        const bool record = stack && !win->sospendiUndoRedo();
        if (record)
            stack->beginMacro(tr("Isoipse"));
        if (m_raggruppa) {
            scene->clearSelection();
            if (CTipoObjRec* object = CTipoObjRec::createObjFromList(win, polygons, floor, true)) {
                object->setSelectableMovable();
                if (record)
                    stack->push(new AddCommand(object, scene, object->parentItem(), true));
                // Selected once the step has cleared the selection.
                object->setSelected(true);
                object->calcolaAltezza();
            }
        } else if (record) {
            for (QGraphicsItem* polygon : polygons)
                stack->push(new AddCommand(polygon, scene, polygon->parentItem(), true));
        }
        // record has not changed since beginMacro, so the macro is closed even when no object
        // could be created.
        if (record)
            stack->endMacro();
        win->finestra()->setModificato(true);
    }
    accept();
}
