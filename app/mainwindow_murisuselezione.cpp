// Walls traced on the selection, and the wall-to-roof commands' steps.

#include "mainwindow.h"

#include <QUndoStack>

#include <algorithm>

#include "core/utility.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/costruttoremuri.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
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

// The walls are centred on the copy, which the offset has already moved
// to where the tracing mode wants their axis.
constexpr int kCentrato = 1;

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
        return qgraphicsitem_cast<CTipoSegRec*>(item) || qgraphicsitem_cast<CTipoSolSpezRec*>(item)
               || qgraphicsitem_cast<CTipoEllisseRec*>(item) || qgraphicsitem_cast<CTipoArcoRec*>(item)
               || qgraphicsitem_cast<CTipoRetRec*>(item);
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

    const auto copia = [](QGraphicsItem* item) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        return element ? dynamic_cast<QGraphicsItem*>(element->newclone()) : nullptr;
    };
    const auto sposta = [d](QGraphicsItem* item) {
        if (d != 0.0)
            dynamic_cast<CTipiElementi*>(item)->espandiRiduci(QPointF(d, d));
    };
    // The converted outline of a copy; the copy itself goes in the
    // conversion's own step.
    const auto tracciaConvertito = [&](QGraphicsItem* copy, int vertici) {
        CTipoSolSpezRec* converted = utility::itemToSol(copy, vertici, floor, true);
        if (converted)
            CostruttoreMuri::lungoPoligono(converted, nullptr, kCentrato);
        pushUndoCommand(new DeleteCommand(copy));
        if (converted)
            pushUndoCommand(new DeleteCommand(converted));
    };

    for (QGraphicsItem* item : selected) {
        if (auto* segment = qgraphicsitem_cast<CTipoSegRec*>(item)) {
            CostruttoreMuri::lungoSegmento(segment);
        } else if (qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
            auto* copy = static_cast<CTipoSolSpezRec*>(copia(item));
            if (!copy)
                continue;
            sposta(copy);
            copy->updateSelectionPolygon();
            pushUndoCommand(new AddCommand(copy, m_scene, floor));
            if (copy->arrotonda()) {
                copy->createSmothedPath();
                tracciaConvertito(copy, gPOE.maxSegSpezzata);
            } else {
                CostruttoreMuri::lungoPoligono(copy, nullptr, kCentrato);
                pushUndoCommand(new DeleteCommand(copy));
            }
        } else if (qgraphicsitem_cast<CTipoEllisseRec*>(item) || qgraphicsitem_cast<CTipoArcoRec*>(item)) {
            QGraphicsItem* copy = copia(item);
            if (!copy)
                continue;
            sposta(copy);
            pushUndoCommand(new AddCommand(copy, m_scene, floor));
            tracciaConvertito(copy, 40);
        } else if (qgraphicsitem_cast<CTipoRetRec*>(item)) {
            QGraphicsItem* copy = copia(item);
            if (!copy)
                continue;
            pushUndoCommand(new AddCommand(copy, m_scene, floor));
            sposta(copy);
            tracciaConvertito(copy, 40);
        }
    }
    dimenticaMuroPrecedente();
}
