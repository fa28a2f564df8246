// The edit menu follows the selection: the transforms name what they will
// move, the actions that need a selection are enabled with one, and undo and
// redo carry the text of the step they take.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QGraphicsItem>
#include <QUndoStack>

#include "app/azioniselezione.h"
#include "scene/scene.h"

void MainWindow::abilitaSeGestita(QAction* action, bool on)
{
    // An action with nothing behind it stays disabled whatever is selected.
    action->setEnabled(on && actionHasHandler(action));
}

void MainWindow::aggiustaMenu(TipoSelezioneMultipla kind)
{
    if (!ui)
        return;
    aggiornaSeparaInSegmenti();
    QAction* const trasforma[] = {ui->actionTrasla, ui->actionRuota, ui->actionInverti, ui->actionDeforma,
                                  ui->actionRototrasla};
    static const char* const verbiTrasforma[] = {
        QT_TRANSLATE_NOOP("QObject", "Trasla"), QT_TRANSLATE_NOOP("QObject", "Ruota"),
        QT_TRANSLATE_NOOP("QObject", "Inverti"), QT_TRANSLATE_NOOP("QObject", "Deforma"),
        QT_TRANSLATE_NOOP("QObject", "Rototrasla")};
    QAction* const elabora[] = {ui->actionElabora, ui->actionDuplica, ui->actionEsapndi_Riduci};
    static const char* const verbiElabora[] = {QT_TRANSLATE_NOOP("QObject", "Elabora"),
                                               QT_TRANSLATE_NOOP("QObject", "Duplica"),
                                               QT_TRANSLATE_NOOP("QObject", "Espandi/Riduci")};
    QAction* const conSelezione[] = {ui->actionElabora, ui->actionDuplica, ui->actionElabora_su_altro_piano,
                                     ui->actionDuplica_su_altro_piano, ui->actionEsapndi_Riduci};

    const AzioniSelezione::Riga& riga = AzioniSelezione::di(kind);
    for (QAction* a : conSelezione)
        abilitaSeGestita(a, riga.conSelezione);
    abilitaSeGestita(ui->actionStira_Piano_Attivo, riga.stiraAttiva);
    if (riga.senzaParallelo && gPOF.elaboraParallelo) {
        for (QAction* a : {ui->actionElabora, ui->actionDuplica, ui->actionElabora_su_altro_piano,
                           ui->actionDuplica_su_altro_piano})
            abilitaSeGestita(a, false);
    }

    const char* parola = AzioniSelezione::parola(riga, m_scene);
    if (!parola && !riga.testiTrasforma)
        return;
    const QString w = parola ? QObject::tr(parola) : QString();
    for (int i = 0; i < 5; ++i)
        trasforma[i]->setText(riga.testiTrasforma ? QObject::tr(riga.testiTrasforma[i])
                                                  : QObject::tr(verbiTrasforma[i]) + QLatin1Char(' ') + w
                                                        + QStringLiteral("..."));
    if (!riga.soloTrasforma) {
        if (parola) {
            for (int i = 0; i < 3; ++i)
                elabora[i]->setText(QObject::tr(verbiElabora[i]) + QLatin1Char(' ') + w);
        }
        ui->actionStira_Piano_Attivo->setText(QObject::tr(riga.stira));
    }
    if (riga.trasla)
        ui->actionTrasla->setText(QObject::tr(riga.trasla));
    if (riga.espandi)
        ui->actionEsapndi_Riduci->setText(QObject::tr(riga.espandi));
}

namespace {

// A step taken back or done again leaves selected what its elements were
// left: a wall it had replaced comes back unselected. The window's list and
// the status bar follow the scene, so the next tool takes what is shown.
void selezioneDallaScena(MainWindow& w)
{
    Scene* scene = w.scene();
    if (!scene)
        return;
    w.m_list_currentSelection = scene->listSelectedItem(true, false);
    w.verificaSelezione(false, false);
}

} // namespace

void MainWindow::on_actionAnnulla_triggered()
{
    if (undoStack)
        undoStack->undo();
    selezioneDallaScena(*this);
    usaRenderOneFrame();
}

void MainWindow::on_actionRipristina_triggered()
{
    if (undoStack)
        undoStack->redo();
    selezioneDallaScena(*this);
    usaRenderOneFrame();
}

void MainWindow::updateUndoMenu(const QString& undoText)
{
    if (ui)
        ui->actionAnnulla->setText(tr("Annulla ") + undoText);
}

void MainWindow::updateRedoMenu(const QString& redoText)
{
    if (ui)
        ui->actionRipristina->setText(tr("Ripeti ") + redoText);
}
