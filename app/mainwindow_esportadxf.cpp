// "Piani" > "Esporta piano attivo": the DWG/DXF export of the active floor
// and its cadastral (DOCFA) sheet; "Archivio" > "Esporta": the 3D model.
#include "app/mainwindow.h"

#include <QScopeGuard>

#include "Dialog/dialogdocfa.h"
#include "app/esportadxfdwg.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "io/fogliodocfa.h"
#include "scene/scene.h"

namespace {
// The user answers in the options dialog unless the options are already
// asked another way.
void esportaConOpzioni(MainWindow* window, short tipoEspor)
{
    ChiediScelteDxfDwg altro = impostaChiediScelteDxfDwg({});
    const bool conDialogo = !altro;
    if (conDialogo)
        altro = [window](bool tridimensionale, ScelteEsportaDxfDwg& scelte) {
            return chiediScelteConDialogo(window, tridimensionale, scelte);
        };
    impostaChiediScelteDxfDwg(altro);
    const auto ripristina = qScopeGuard([conDialogo] {
        if (conDialogo)
            impostaChiediScelteDxfDwg({});
    });
    EsportaDxfDwg(window, nullptr, window, tipoEspor, nullptr);
}
} // namespace

void MainWindow::on_actionDxf_Dwg_triggered()
{
    esportaConOpzioni(this, 0);
}

void MainWindow::on_actionModello_3D_triggered()
{
    esportaConOpzioni(this, 1);
}

void MainWindow::on_actionDOCFA_triggered()
{
    CTipoLucRec* piano = currentLayer();
    if (!piano)
        return;
    DialogDocfa dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const short foglio = short(dialog.getSheet());
    const float scala = dialog.getScale();

    // The sheet is a copy written in metres: the user's unit, the undo
    // history and the screen come back whatever happens on the way.
    MyFormatter* formatter = FormatLunghezza();
    const double fattore = formatter->fattoreConversione();
    const bool sospeso = sospendiUndoRedo();
    const bool aggiorna = updatesEnabled();
    formatter->setFattoreConversione(0.01);
    setUpdatesEnabled(false);
    setSospendiUndoRedo(true);
    auto* copia = static_cast<CTipoLucRec*>(piano->newclone());
    const auto ripristina = qScopeGuard([&] {
        delete copia;
        setSospendiUndoRedo(sospeso);
        setUpdatesEnabled(aggiorna);
        formatter->setFattoreConversione(fattore);
    });
    if (!copia->scene() && scene())
        scene()->addItem(copia);
    duplicateLayer(piano, copia);
    if (creaRettangoloDocfa(copia, foglio, scala)) {
        copia->setData(0, scala);
        EsportaDxfDwg(this, nullptr, this, 2, copia);
    } else {
        utility::alertMessage(tr("La scala è troppo grande per il foglio scelto!"));
    }
}
