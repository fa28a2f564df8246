// The extended selection: the elements held by (or crossing) one selected
// element, or by a lasso traced free hand when nothing is selected.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QGraphicsItem>
#include <QIcon>

#include "core/utility.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

bool MainWindow::pulsanteDisegnaPremuto() const
{
    return ui && ui->toolButton_Disegna->isChecked();
}

void MainWindow::on_actionlasso_triggered()
{
    if (modoSelezione == kIntersecati)
        on_actionSeleziona_intersecati_triggered();
    else
        on_actionSeleziona_inclusi_triggered();
}

void MainWindow::on_actionInclusi_triggered()
{
    modoSelezione = kInclusi;
    ui->actionlasso->setIcon(QIcon(QStringLiteral(":/icons/actions/lassoincluso.svg")));
    spuntaModoSelezione();
}

void MainWindow::on_actionIntersecati_triggered()
{
    modoSelezione = kIntersecati;
    ui->actionlasso->setIcon(QIcon(QStringLiteral(":/icons/actions/lassointersecato.svg")));
    spuntaModoSelezione();
}

void MainWindow::spuntaModoSelezione()
{
    // The two modes are one choice: the menu checks the one in use.
    ui->actionIntersecati->setCheckable(true);
    ui->actionInclusi->setChecked(modoSelezione == kInclusi);
    ui->actionIntersecati->setChecked(modoSelezione == kIntersecati);
}

void MainWindow::on_actionSeleziona_inclusi_triggered()
{
    selezioneLasso(true);
}

void MainWindow::on_actionSeleziona_intersecati_triggered()
{
    selezioneLasso(false);
}

void MainWindow::selezioneLasso(bool inclusi)
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.size() > 1) {
        utility::alertMessage(tr("Devi selezionare un solo elemento grafico"));
        return;
    }

    if (selected.isEmpty()) {
        // The lasso is a free-hand outline; its end selects (Scene::polyEnd).
        // An outline already begun would become its start.
        m_scene->annullaElementiInSospeso();
        setSelezioneInclusi(inclusi);
        setSelezioneIntersecati(!inclusi);
        modoDisegno = true;
        m_scene->setModoDisegno(true);
        mdoOperativoCorrente = modoOperativoPoligoni;
        m_scene->previousMode = m_scene->sceneMode;
        m_scene->sceneMode = kDrawPolygon;
        modoOperativoPoligoni = modoManoLibera;
        if (m_view)
            m_view->viewport()->setCursor(m_scene->lasso());
        mostraMessaggioStato(inclusi ? tr("Traccia col mouse la curva che racchiude gli elementi da selezionare")
                                     : tr("Traccia col mouse la curva che attraversa gli elementi da selezionare"));
        return;
    }

    QGraphicsItem* contenitore = selected.first();
    const bool fase = m_scene->faseInserimento();
    m_scene->setFaseInserimento(true);
    const QList<QGraphicsItem*> candidati =
        inclusi ? m_scene->myCollideItems(contenitore)
                : m_scene->collidingItems(contenitore, Qt::IntersectsItemShape);
    // With Control (Command) held the pick filter takes every kind, so
    // every candidate may be selected.
    const bool tutti = controlPremuto() || commandPremuto();
    QList<QGraphicsItem*> presi;
    for (QGraphicsItem* item : candidati) {
        if (item == contenitore || !m_scene->isElementoPrincipale(item))
            continue;
        if (tutti)
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        presi.append(item);
    }
    // The elements refuse what the palette's pick filter refuses.
    for (QGraphicsItem* item : qAsConst(presi))
        item->setSelected(true);
    contenitore->setSelected(false);
    m_scene->setFaseInserimento(fase);
    m_scene->selezioneCambiata(false);
    refreshPanel();
}

void MainWindow::lasciaLasso()
{
    if (!selezioneInclusi() && !selezioneIntersecati())
        return;
    // Else the next polygon drawn would select instead, and free hand.
    setSelezioneInclusi(false);
    setSelezioneIntersecati(false);
    modoOperativoPoligoni = mdoOperativoCorrente;
}
