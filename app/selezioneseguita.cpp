#include "app/selezioneseguita.h"

#include <QStackedWidget>
#include <QTimer>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

SelezioneSeguita::SelezioneSeguita(MainWindow* window)
    : QObject(window)
    , m_window(window)
{
    connect(window->scene(), &QGraphicsScene::selectionChanged, this, [this] { programma(false); });
    connect(window->undoStack, &QUndoStack::indexChanged, this, [this] { programma(true); });
}

void SelezioneSeguita::programma(bool passo)
{
    m_passo = m_passo || passo;
    if (m_programmato)
        return;
    m_programmato = true;
    QTimer::singleShot(0, this, &SelezioneSeguita::segui);
}

void SelezioneSeguita::segui()
{
    m_programmato = false;
    Scene* scene = m_window->scene();
    // A band, a drag or a block classifies when it ends.
    if (!scene || m_window->selezioneInBlocco || scene->selezioneInCorso()
        || (m_window->view() && m_window->view()->premuto())) {
        m_passo = false;
        return;
    }
    const bool cambiata = scene->listSelectedItemPrincipali() != m_classificata;
    if (cambiata) {
        m_window->m_list_currentSelection = scene->listSelectedItem(true, false);
        m_window->verificaSelezione(false, false);
    }
    // The page shown reads the selection as it now stands.
    if (cambiata || m_passo)
        m_window->riempiPannello(m_window->ui->stackedWidget->currentIndex());
    m_passo = false;
}
