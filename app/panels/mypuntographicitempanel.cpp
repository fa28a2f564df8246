// The point page of the element panel, and the double click that opens it.
#include "elements/mypuntographicitem.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QToolButton>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "app/panels/campipannello.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

void PannelliElementi::apriPunto(MainWindow* win, const std::function<void()>& pressione)
{
    win->selezionaTutto = true;
    if (win->ui)
        win->ui->toolButton_Marker->animateClick(100);
    pressione();
    win->selezionaTutto = false;
}

void PannelliElementi::riempiPunto(Documento* documento)
{
    // Only a window has pages to fill.
    auto* window = dynamic_cast<MainWindow*>(documento);
    if (!window || !window->ui || !window->scene())
        return;
    Ui::MainWindow* ui = window->ui;
    for (int i = 0; i <= 12; ++i)
        utility::setComboBoxItemEnabled(ui->comboBox_computazione, i, i == 0);
    if (ui->comboBox_computazione->count() > 12)
        ui->comboBox_computazione->setItemText(12, MyPuntoGraphicItem::tr("Contenuto"));

    QList<MyPuntoGraphicItem*> selected;
    const QList<QGraphicsItem*> items = window->scene()->selectedItems();
    for (QGraphicsItem* item : items) {
        if (qgraphicsitem_cast<MyPuntoGraphicItem*>(item))
            selected << static_cast<MyPuntoGraphicItem*>(item);
    }
    if (selected.size() > 1) {
        ui->tiposelezione_Punti->setText(window->stSelezione);
        return;
    }
    MyPuntoGraphicItem* source = selected.isEmpty() ? window->defaultPunto() : selected.constFirst();

    const QSignalBlocker b1(ui->comboBox_tipodipunto);
    const QSignalBlocker b2(ui->spessori);
    const QSignalBlocker b3(ui->horizontalSliderTrasparenza);
    const QSignalBlocker b4(ui->checkBoxMostraALtezza);
    const QSignalBlocker b5(ui->horizontalSliderScala);
    const QSignalBlocker b6(ui->comboBox_computazione);
    const QSignalBlocker b7(ui->checkBox_obj_invisibile_stampa);

    // The kind combo lists quotasolaio right after attacco's neighbours.
    const int tipo = source->markerType();
    ui->comboBox_tipodipunto->setCurrentIndex(tipo == quotasolaio ? 7 : tipo);
    ui->tiposelezione_Punti->setText(
        selected.isEmpty() ? QCoreApplication::translate("CTipiElementi", "predefinito") : window->stSingolo);
    ui->sceltaColore->setColor(source->pen().color());
    ui->spessori->setCurrentIndex(source->spessore());
    ui->horizontalSliderTrasparenza->setValue(int(source->opacity() * 100));
    if (selected.size() == 1)
        CampiPannello::coordinate(window, source->scenePos(), source->quotaElemento());
    ui->checkBoxMostraALtezza->setChecked(source->mostraAltezza());
    // The slider is the scale in tenths, as its release reads it back: one
    // less would shrink the points at every panel refresh and release.
    ui->horizontalSliderScala->setValue(std::clamp(int(std::lround(source->scala() * 10)), 1, 100));
    // A point's code is its own label.
    ui->lineEdit_codice->setText(source->testo());
    CampiPannello::classeIfc(ui, source->classeIFC());
    ui->comboBox_computazione->setCurrentIndex(source->tipoDiComputazione());
    ui->checkBox_obj_invisibile_stampa->setChecked(source->invisibileInStamoa());
}
