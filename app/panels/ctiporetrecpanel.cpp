// The rectangle page of the element panel.
#include "elements/ctiporetrec.h"

#include <cmath>

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QToolButton>
#include <QtMath>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

// Shows one rectangle, or the default one when none is selected. With two or more it blanks the
// size and height fields, hands the shared appearance fields to aspettoNeutro() and returns before
// a single shape is read.
void PannelliElementi::riempiRettangolo(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kRettangoloPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    // The predicate accepts rows 0 to 11 and rejects those from 12 on.
    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int row) { return row <= 11; },
        QCoreApplication::translate("CTipiElementi", "Contenuto"));

    // The last rectangle of the selection is the one shown.
    int count = 0;
    // Starting from the default rectangle spares the empty selection a branch of its own: count
    // stays 0 and shown already points at the default, which must not be null because it is read
    // below.
    CTipoRetRec* shown = win->defaultRect();
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* r = qgraphicsitem_cast<CTipoRetRec*>(item)) {
            ++count;
            shown = r;
        }
    }
    ui->checkBox_visualizzapoligoni_2->setChecked(win->visibiliPolDocfa);
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* angle = win->FormatAngle();

    if (count >= 2) {
        ui->tiposelezione_poligoni_5->setText(win->stSelezione);
        ui->lineEditBase->clear();
        ui->lineEditAltezza->clear();
        ui->lineEditQuotaR->clear();
        ui->lineEditAltezzaR->clear();
        ui->checkBoxCollegati_2->setChecked(false);
        CampiPannello::aspettoNeutro(ui, angle);
        return;
    }

    // The stacked page and the combo row have to agree on the kind: dueDim takes page 1 and row 0,
    // prisma takes page 0 and row 1, and another solid kind takes page 0 and row 2.
    const tipoSolido kind = shown->tipoSolidoRet();
    if (kind != dueDim) {
        ui->stackedWidget_Rettangolo->setCurrentIndex(0);
        ui->comboBoxRettangolo->setCurrentIndex(kind == prisma ? 1 : 2);
    } else {
        ui->stackedWidget_Rettangolo->setCurrentIndex(1);
        ui->comboBoxRettangolo->setCurrentIndex(0);
    }

    // The flag is true when nothing is selected, which tells the helper that the default rectangle
    // is on show.
    CampiPannello::elementoMostrato(win, ui->tiposelezione_poligoni_5, count == 0, shown->materiale());

    ui->lineEditBase->setText(length->formatReal(shown->baseScena()));
    ui->lineEditAltezza->setText(length->formatReal(shown->altezzaScena()));
    ui->checkBoxCollegati_2->setChecked(shown->collegaDimensioni());
    ui->lineEditQuotaR->setText(length->formatReal(shown->quota()));
    ui->lineEditAltezzaR->setText(length->formatReal(shown->altezza()));
    ui->checkBox_bordovisibileRettangolo->setChecked(shown->bordiVisibili());
    ui->checkBox_sfondoopacorett->setChecked(shown->sfondoOpaco());
    ui->comboBox_tipologia_rettangoli->setCurrentIndex(shown->tipologia());

    CampiPannello::colori(win, shown->pen().color(), shown->coloreArea());
    ui->tipilinea->setCurrentIndex(shown->tipoLineaIndex());
    ui->spessori->setCurrentIndex(shown->spessore());
    ui->fillAree->update();
    // Opacity runs from 0 to 1 and the slider takes whole percent, so 0.5 becomes 50; the cast
    // drops any fraction.
    ui->horizontalSliderTrasparenza->setValue(int(shown->opacity() * 100));

    // count is 0 or 1 here. The position is written for a selected rectangle and skipped for the
    // default one, with quota() passed as its height.
    if (count == 1)
        CampiPannello::coordinate(win, shown->pos(), shown->quota());
    CampiPannello::campiComuni(ui, shown);
    CampiPannello::rotazione(ui, angle, shown->transform());
}
