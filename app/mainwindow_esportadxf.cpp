// "Piani" > "Esporta piano attivo": the DWG/DXF export of the active floor
// and its cadastral (DOCFA) sheet.
#include "app/mainwindow.h"

#include <QScopeGuard>

#include "Dialog/dialogdocfa.h"
#include "app/esportadxfdwg.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "io/fogliodocfa.h"
#include "scene/scene.h"

void MainWindow::on_actionDxf_Dwg_triggered()
{
    // The user answers in the options dialog unless the options are
    // already asked another way.
    ChiediScelteDxfDwg altro = impostaChiediScelteDxfDwg({});
    const bool conDialogo = !altro;
    if (conDialogo)
        altro = [this](bool tridimensionale, ScelteEsportaDxfDwg& scelte) {
            return chiediScelteConDialogo(this, tridimensionale, scelte);
        };
    impostaChiediScelteDxfDwg(altro);
    const auto ripristina = qScopeGuard([conDialogo] {
        if (conDialogo)
            impostaChiediScelteDxfDwg({});
    });
    EsportaDxfDwg(this, nullptr, this, 0, nullptr);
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
