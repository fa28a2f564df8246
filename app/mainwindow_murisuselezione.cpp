// Walls traced on the selection, and the wall-to-roof commands' steps.

#include "mainwindow.h"

#include <QUndoStack>

#include <algorithm>

#include "app/murisuselezione.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {

// A macro that gathered no command leaves no step behind.
class MacroSeFatto
{
public:
    MacroSeFatto(MainWindow* window, const QString& text)
        : m_window(window)
        , m_stack(window->sospendiUndoRedo() ? nullptr : window->undoStack)
    {
        if (!m_stack)
            return;
        m_indexBefore = m_stack->index();
        m_modifiedBefore = window->modificato();
        m_stack->beginMacro(text);
    }
    ~MacroSeFatto()
    {
        if (!m_stack)
            return;
        m_stack->endMacro();
        const int last = m_stack->index() - 1;
        if (m_stack->index() == m_indexBefore + 1 && m_stack->command(last)->childCount() == 0) {
            const_cast<QUndoCommand*>(m_stack->command(last))->setObsolete(true);
            m_stack->undo();
            // The dropped step marked the drawing changed; nothing was.
            if (!m_modifiedBefore)
                m_window->setModificato(false);
        }
    }
    MacroSeFatto(const MacroSeFatto&) = delete;
    MacroSeFatto& operator=(const MacroSeFatto&) = delete;

private:
    MainWindow* m_window = nullptr;
    QUndoStack* m_stack = nullptr;
    int m_indexBefore = 0;
    bool m_modifiedBefore = false;
};

} // namespace

void MainWindow::on_actionAdegua_muri_sopra_falda_triggered()
{
    MacroSeFatto macro(this, tr("Muri sopra falda"));
    muriSopraSottoFalda(true);
}

void MainWindow::on_actionAdegua_muri_sotto_falda_triggered()
{
    MacroSeFatto macro(this, tr("Muri sotto falda"));
    muriSopraSottoFalda(false);
}

void MainWindow::on_toolButton_muri_soprafalda_clicked()
{
    on_actionAdegua_muri_sopra_falda_triggered();
}

void MainWindow::on_toolButton_muri_sotttofalda_clicked()
{
    on_actionAdegua_muri_sotto_falda_triggered();
}

void MainWindow::on_toolButton_muri_su_selezione_clicked()
{
    on_actionGenera_muri_su_selezione_triggered();
}

void MainWindow::on_actionGenera_muri_su_selezione_triggered()
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Attenzione! Non ci sono elementi selezionati"));
        return;
    }
    CTipoLucRec* floor = currentLayer();
    if (!floor)
        return;
    const bool tracciabile = std::any_of(selected.cbegin(), selected.cend(), [](QGraphicsItem* item) {
        return MuriSuSelezione::righe().riga(item->type() - QGraphicsItem::UserType) != nullptr;
    });
    if (!tracciabile) {
        mostraMessaggioStato(
            tr("Seleziona segmenti, poligoni, cerchi, archi o rettangoli su cui generare i muri"));
        return;
    }
    MacroSeFatto macro(this, tr("Genera muri su selezione"));
    // Segments keep the user's mode; a closed shape's offset copy is
    // traced centred, so the walls fall on the side the mode names
    // whatever the shape's sense.
    const int modo = tipoTracciamentoMuro();
    const double h = defaultWall()->spessP(0);
    const double d = modo == 0 ? -h : (modo == 2 ? h : 0.0);

    MuriSuSelezione muri(this, m_scene, floor, d);
    for (QGraphicsItem* item : selected)
        muri.traccia(item);
    dimenticaMuroPrecedente();
}
