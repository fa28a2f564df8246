// The object page's fields: base, length, height and their link are undo
// steps over the selected objects; the elevation is written at once.
#include <QLineEdit>

#include <OgreMovableObject.h>
#include <OgreSceneNode.h>

#include "app/campodigitato.h"
#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {

constexpr double kMisuraMinima = 0.01;
constexpr double kLimite = 1e99;

// The length typed in field, once: false while it is empty, untouched or
// refused by the formatter (which tells the user why).
bool misuraDigitata(MainWindow* win, QLineEdit* field, double& value)
{
    return CampoDigitato::reale(field, win->FormatLunghezza(), kMisuraMinima, kLimite, value);
}

} // namespace

void MainWindow::on_lineEditbase_editingFinished()
{
    double value = 0;
    if (m_scene && misuraDigitata(this, ui->lineEditbase, value))
        m_scene->applicaProprieta(Proprieta::BaseOggetto, value);
}

void MainWindow::on_lineEditalunghezza_editingFinished()
{
    double value = 0;
    if (m_scene && misuraDigitata(this, ui->lineEditalunghezza, value))
        m_scene->applicaProprieta(Proprieta::LunghezzaOggetto, value);
}

void MainWindow::on_lineEditaltezza_editingFinished()
{
    double value = 0;
    if (m_scene && misuraDigitata(this, ui->lineEditaltezza, value))
        m_scene->applicaProprieta(Proprieta::AltezzaOggetto, value);
}

void MainWindow::on_CheckBoxCollegatiOggetto_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::CollegamentoOggetto, checked);
}

void MainWindow::on_lineEditquota_editingFinished()
{
    if (!m_scene || m_statoSelezione == kNessuna || ui->lineEditquota->text().isEmpty())
        return;
    double value = 0;
    if (!FormatLunghezza()->lineEditToReal(ui->lineEditquota, -kLimite, kLimite, value))
        return;
    bool changed = false;
    const QList<CTipiElementi*> selected = m_scene->listSelectedItem(false, false);
    for (CTipiElementi* element : selected) {
        auto* object = dynamic_cast<CTipoObjRec*>(element);
        if (!object || object->deleted())
            continue;
        object->setQuotaELemento(value);
        object->updatePositionChanged();
        if (Ogre::MovableObject* model = object->get3DOgreModel()) {
            if (Ogre::SceneNode* node = model->getParentSceneNode()) {
                const Ogre::Vector3 at = node->getPosition();
                node->setPosition(at.x, Ogre::Real(value), at.z);
            }
        }
        changed = true;
    }
    // No undo step, but closing must still ask to save.
    if (changed)
        setModificato(true);
}
