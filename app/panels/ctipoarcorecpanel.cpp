// The arc page of the element panel.
#include "elements/ctipoarcorec.h"

#include <cmath>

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

// Shows the arc selection on the panel, reading from an element and writing to the window's
// widgets. The element is the selected arc when there is exactly one, and the window's default arc
// when there is none; with several the measures go blank and the method leaves before it reads a
// single arc. The page object is tested first, because the window and its widgets are both taken
// from it.
void PannelliElementi::riempiArco(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kArcoPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int row) { return row <= 8; }, CTipoArcoRec::tr("Contenuto"));

    int count = 0;
    CTipoArcoRec* found = CampiPannello::primoSelezionato<CTipoArcoRec>(win->scene(), count);
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* angle = win->FormatAngle();

    if (count > 1) {
        ui->tiposelezione_poligoni_3->setText(win->stSelezione);
        ui->raggioArco->clear();
        ui->angoloIniziale->clear();
        ui->angoloFinale->clear();
        // Neither kind: the pair stops being exclusive for the while.
        ui->toolButton_arcoaperto->setAutoExclusive(false);
        ui->toolButton_arcoconsettore->setAutoExclusive(false);
        // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, so both
        // flags have to be off before these two calls and go back on after them.
        ui->toolButton_arcoaperto->setChecked(false);
        ui->toolButton_arcoconsettore->setChecked(false);
        ui->toolButton_arcoaperto->setAutoExclusive(true);
        ui->toolButton_arcoconsettore->setAutoExclusive(true);
        ui->horizontalSliderTrasparenza->setValue(100);
        // 270 is the dial's place for no rotation, the value the code at the end also gets from an
        // angle of 0.
        ui->dial_Rotazione->setValue(270);
        ui->lineEditAngoloRotazione->setText(angle->formatReal(0));
        return;
    }

    const bool single = count == 1;
    CTipoArcoRec* arc = single ? found : win->defaultArcPat();
    ui->tiposelezione_poligoni_3->setText(single ? win->stSingolo : CTipoArcoRec::tr("predefinito"));
    ui->raggioArco->setText(length->formatReal(arc->radius()));
    ui->angoloIniziale->setText(angle->formatReal(arc->angoloIniziale()));
    ui->angoloFinale->setText(angle->formatReal(arc->angoloFinale()));
    // Fields filled here count as unchanged until the user types.
    ui->raggioArco->setModified(false);
    ui->angoloIniziale->setModified(false);
    ui->angoloFinale->setModified(false);
    // A kind other than arco lights the sector button, whichever it is, so exactly one of the two
    // ends up on.
    ui->toolButton_arcoaperto->setChecked(arc->TipoArco() == arco);
    ui->toolButton_arcoconsettore->setChecked(arc->TipoArco() != arco);
    ui->checkBox_bordovisibileArco->setChecked(arc->bordiVisibili());
    ui->checkBox_sfondoopacoarco->setChecked(arc->sfondoOpaco());

    CampiPannello::colori(win, arc->pen().color(), arc->coloreArea());
    ui->tipilinea->setCurrentIndex(arc->tipoLineaIndex());
    ui->spessori->setCurrentIndex(arc->spessore());
    ui->fillAree->update();
    ui->horizontalSliderTrasparenza->setValue(int(arc->opacity() * 100));

    const QTransform t = arc->transform();
    const qreal a = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    ui->lineEditAngoloRotazione->setText(angle->formatReal(-a));
    if (single)
        CampiPannello::coordinate(win, arc->pos(), 0);
    CampiPannello::campiComuni(ui, arc);
    // The dial runs a quarter turn behind the transform's angle: 0 gives -90 and so 270, 30 gives
    // 300, 120 gives 30. atan2 stays within -180 and 180, so one added turn is enough.
    int dial = int(a - 90);
    if (dial < 0)
        dial += 360;
    ui->dial_Rotazione->setValue(dial);
}
