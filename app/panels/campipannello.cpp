#include "app/panels/campipannello.h"

#include <cmath>

#include <QTransform>
#include <QtMath>

#include "app/codicipannello.h"
#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipielementi.h"
#include "styles/stileforma.h"
#include "ui_mainwindow.h"

CampiPannello::Blocco::Blocco(const QList<QWidget*>& widgets)
{
    m_blockers.reserve(size_t(widgets.size()));
    for (QWidget* w : widgets)
        m_blockers.push_back(std::make_unique<QSignalBlocker>(w));
}

int CampiPannello::rigaMateriale(const MainWindow* win, const CTipoMateriale* material)
{
    return StileForma::indiceMateriale(win, material);
}

void CampiPannello::abilitaComputazione(QComboBox* combo, bool (*abilitato)(int), const QString& ultimo)
{
    for (int i = 0; i < 13 && i < combo->count(); ++i)
        utility::setComboBoxItemEnabled(combo, i, abilitato(i));
    if (combo->count() > 12)
        combo->setItemText(12, ultimo);
}

void CampiPannello::campiComuni(Ui::MainWindow* ui, const CTipiElementi* element)
{
    ui->lineEdit_codice->setText(element->codice());
    classeIfc(ui, element->classeIFC());
    ui->comboBox_computazione->setCurrentIndex(element->tipoDiComputazione());
    ui->checkBox_obj_invisibile_stampa->setChecked(element->invisibileInStamoa());
    ui->comboBox_categoria->setCurrentIndex(element->categoria());
    ui->comboBox_insieme->setCurrentIndex(element->insieme());
}

void CampiPannello::classeIfc(Ui::MainWindow* ui, const QString& classe)
{
    ui->lineEdit_classeifc->setText(classe);
    const QSignalBlocker quiet(ui->comboBox_3);
    ui->comboBox_3->setCurrentIndex(CodiciPannello::classiIfc().indexOf(classe));
}

void CampiPannello::coordinate(MainWindow* win, const QPointF& pos, double z)
{
    MyFormatter* coord = win->FormatCoordinate();
    win->ui->xassolute->setText(coord->formatReal(pos.x()));
    win->ui->yassolute->setText(coord->formatReal(-pos.y()));
    win->ui->zassolute->setText(coord->formatReal(z));
}

QList<QWidget*> CampiPannello::widgetComuni(Ui::MainWindow* ui)
{
    return {ui->horizontalSliderTrasparenza,
            ui->lineEditAngoloRotazione,
            ui->dial_Rotazione,
            ui->xassolute,
            ui->yassolute,
            ui->zassolute,
            ui->lineEdit_codice,
            ui->lineEdit_classeifc,
            ui->checkBox_obj_invisibile_stampa,
            ui->comboBox_categoria,
            ui->comboBox_insieme};
}

QList<QWidget*> CampiPannello::widgetStile(Ui::MainWindow* ui)
{
    return {ui->sceltaColore, ui->sceltaColoreAree, ui->tipilinea, ui->spessori, ui->fillAree};
}

void CampiPannello::aspettoNeutro(Ui::MainWindow* ui, MyFormatter* angle)
{
    ui->horizontalSliderTrasparenza->setValue(100);
    ui->lineEditAngoloRotazione->setText(angle->formatReal(0));
    ui->dial_Rotazione->setValue(270);
}

void CampiPannello::rotazione(Ui::MainWindow* ui, MyFormatter* angle, const QTransform& transform)
{
    const qreal a = qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
    ui->lineEditAngoloRotazione->setText(angle->formatReal(-a));
    qreal dial = a - 90;
    if (dial < 0)
        dial += 360;
    // A whole turn read back from the transform may fall a hair short.
    ui->dial_Rotazione->setValue(int(dial + 1e-9));
}
