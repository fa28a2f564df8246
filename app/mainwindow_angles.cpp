// The drafting-machine angle: its menu of favourite angles, the dialog for
// any other, and the angle taken from a selected wall or segment.
#include <QAction>
#include <QActionGroup>
#include <QDebug>
#include <QMenu>
#include <QSignalBlocker>
#include <QtMath>

#include "Dialog/dialogsceltaangolo.h"
#include "app/azioniselezione.h"
#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"
#include "core/tracce.h"

namespace {

// The entry of index is checked; an angle of no entry (-1) checks none.
void spuntaVoce(QMenu* menu, int index)
{
    // Entries that cannot be checked are skipped, so the dialog entry, whose data is -1, never
    // gets a mark. With index 2 only the second favourite is checked.
    for (QAction* action : menu->actions()) {
        if (action->isCheckable())
            action->setChecked(index >= 0 && action->data().toInt() == index);
    }
}

} // namespace

// Rebuilds the whole menu from angoliPreferiti. Each entry carries a number that actionReaction
// decodes: 0 for free, 1 and up for the favourites, -1 for the dialog.
void MainWindow::aggiornaMenuAngoliTecnigrafo()
{
    if (!ui)
        return;
    QMenu* menu = ui->menuTracciamento;
    const QSignalBlocker blocker(menu);
    // The old entries go with the group that held them.
    if (m_gruppoAngoli)
        m_gruppoAngoli->deleteLater();
    menu->clear();
    m_gruppoAngoli = new QActionGroup(this);
    m_gruppoAngoli->setExclusive(true);
    const auto aggiungi = [&](const QString& text, int data, bool checkable) {
        QAction* action = menu->addAction(text);
        action->setData(data);
        action->setCheckable(checkable);
        m_gruppoAngoli->addAction(action);
    };
    aggiungi(tr("Libero"), 0, true);
    MyFormatter* f = FormatAngle();
    // The data is i + 1 because 0 is taken by the free entry: with favourites 30 and 45, the entry
    // for 45 carries 2 and is read back as at(2 - 1). The formatted text is for display only.
    for (int i = 0; i < angoliPreferiti.size(); ++i)
        aggiungi(QStringLiteral("%1°").arg(f->formatReal(angoliPreferiti.at(i))), i + 1, true);
    aggiungi(tr("Scegli..."), -1, false);
    spuntaVoce(menu, angoloAttuale);
}

// Turns the chosen entry into a drawing mode and an angle. An index beyond the current favourites
// matches no branch and leaves both as they were.
void MainWindow::actionReaction(QAction* action)
{
    const int index = action->data().toInt();
    if (index == 0) {
        modoOperativo = modoSegmentoLibero;
        angoloAttuale = 0;
        gPOF.angoloTecnigrafoUtente = 0;
    } else if (index > 0 && index <= angoliPreferiti.size()) {
        angoloAttuale = index;
        const double v = angoliPreferiti.at(index - 1);
        qCDebug(lcTraccia) << "angolo preferito" << v;
        // A favourite of 0 is the horizontal/vertical mode, not the free one.
        if (qAbs(v) <= 1e-12) {
            modoOperativo = modoSegOrtog;
            gPOF.angoloTecnigrafoUtente = 0;
        } else {
            modoOperativo = modoSegObliquo;
            gPOF.angoloTecnigrafoUtente = v;
        }
    } else if (index == -1) {
        DialogSceltaAngolo dialog(this);
        const bool accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) {
            spuntaVoce(ui->menuTracciamento, angoloAttuale);
            const double a = dialog.getAngleValue();
            // An angle of 0 typed here means the free mode, whereas a favourite of 0 means the
            // orthogonal one.
            if (qAbs(a) <= 1e-12) {
                modoOperativo = modoSegmentoLibero;
                angoloAttuale = 0;
                gPOF.angoloTecnigrafoUtente = 0;
            } else {
                modoOperativo = modoSegObliquo;
                // -1 stands for an angle outside the menu, so spuntaVoce clears every mark, also
                // after a rebuild.
                angoloAttuale = -1;
                gPOF.angoloTecnigrafoUtente = a;
            }
        }
    }
    // Runs after a cancelled dialog too, putting the mark back on the entry still in force.
    spuntaVoce(ui->menuTracciamento, angoloAttuale);
    // The scene gets the opposite sign: 30 is passed as -30.
    if (m_scene)
        m_scene->setAngleMouseAxes(-gPOF.angoloTecnigrafoUtente);
    ui->toolButton_Tecnigrafo->update();
}

void MainWindow::on_actionAcquisisci_angolo_triggered()
{
    const QString why = tr("Seleziona un solo muro o segmento per acquisirne l'angolo");
    if (m_list_currentSelection.isEmpty()) {
        mostraMessaggioStato(why);
        return;
    }
    // The row for the current kind of selection may have no linea function. The empty QLineF used
    // then is null, just like a line of no length, and both lead to the message.
    const AzioniSelezione::Riga& riga = AzioniSelezione::di(m_statoSelezione);
    const QLineF line = riga.linea ? riga.linea(m_list_currentSelection.constFirst()) : QLineF();
    if (!line.isNull()) {
        modoOperativo = modoSegObliquo;
        // QLineF measures counter-clockwise from the positive x axis, from 0 up to 360, and the
        // direction counts: a horizontal line drawn right to left gives 180, not 0.
        gPOF.angoloTecnigrafoUtente = line.angle();
        angoloAttuale = -1;
        spuntaVoce(ui->menuTracciamento, angoloAttuale);
    } else {
        // The fixed-angle mode is chosen all the same.
        mostraMessaggioStato(why);
    }
    ui->toolButton_Tecnigrafo->update();
    ui->toolButton_segmento_angolo_fisso->setChecked(true);
}
