// The object page of the element panel: the selected object's sizes,
// level, flags and materials; blank for several, "predefinito" for none.
#include "elements/ctipoobjrec.h"

#include <cmath>

#include <QCoreApplication>
#include <QListWidget>
#include <QtMath>

#include "app/mainwindow.h"
#include "app/panels/campipannello.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "ui_mainwindow.h"

// Fills the object page from the one selected object, reading its size from its outline in the
// scene and its materials from a list rebuilt on the spot. The selection is counted first, and the
// two other cases leave early, so everything after them can rely on exactly one object. There is
// no default object to read: with none selected just the label and the 3D box are set, and the
// other fields keep their text.
void PannelliElementi::riempiOggetto(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kOggettoPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    // An object has no single solid to measure along one edge.
    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int row) { return row != 1 && row != 9 && row != 12; },
        QCoreApplication::translate("CTipiElementi", "Contenuto"));

    // The last object of the selection is the one shown.
    int count = 0;
    CTipoObjRec* shown = nullptr;
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item)) {
            ++count;
            shown = object;
        }
    }
    if (count == 0) {
        ui->tiposelezione_oggetto->setText(QCoreApplication::translate("CTipiElementi", "predefinito"));
        ui->checkBox_visible_3D->setChecked(true);
        return;
    }
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* angle = win->FormatAngle();
    if (count > 1) {
        ui->tiposelezione_oggetto->setText(win->stSelezione);
        for (QLineEdit* field : {ui->lineEditbase, ui->lineEditalunghezza, ui->lineEditaltezza,
                                 ui->lineEditquota, ui->lineEditQuotaR, ui->lineEditAltezzaR})
            field->clear();
        ui->checkBox_visible_3D->setChecked(false);
        ui->CheckBoxCollegatiOggetto->setChecked(false);
        CampiPannello::aspettoNeutro(ui, angle);
        return;
    }

    ui->tiposelezione_oggetto->setText(win->stSingola);
    const QTransform t = shown->transform();
    const qreal a = qRadiansToDegrees(std::atan2(t.m12(), t.m11()));
    // atan2 gives -180 to 180 and the field counts from 0 to 360, so -30 shows as 330.
    ui->lineEdit_rotazione->setText(angle->formatReal(a < 0 ? a + 360 : a));
    // The mapped rectangle keeps its corners in order, so the first two sides give base and length
    // with the object's scale included. Rotation does not alter them: an unscaled 100 by 50 object
    // turned by 30 degrees still reads 100 and 50, while its upright bounds in the scene would be
    // about 112 wide.
    const QPolygonF p = shown->mapToScene(shown->boundingRect());
    ui->lineEditbase->setText(length->formatReal(QLineF(p.at(0), p.at(1)).length()));
    ui->lineEditalunghezza->setText(length->formatReal(QLineF(p.at(1), p.at(2)).length()));
    ui->lineEditaltezza->setText(length->formatReal(shown->altezza()));
    ui->lineEditquota->setText(length->formatReal(shown->quotaElemento()));
    for (QLineEdit* field :
         {ui->lineEditbase, ui->lineEditalunghezza, ui->lineEditaltezza, ui->lineEditquota})
        field->setModified(false);
    ui->checkBox_visible_3D->setChecked(shown->visible3D());
    ui->horizontalSliderTrasparenza->setValue(int(shown->opacity() * 100));
    ui->CheckBoxCollegatiOggetto->setChecked(shown->collegati());
    CampiPannello::rotazione(ui, angle, t);
    CampiPannello::coordinate(win, shown->pos(), shown->quotaElemento());
    CampiPannello::campiComuni(ui, shown);

    // The list is emptied, rebuilt and only then read, so the rows follow the materials the object
    // has now. The object is passed to its own method as the one to look through.
    shown->clearMaterialList();
    shown->creaListaMateriali(shown);
    ui->listWidget_materialioggetto->clear();
    for (CTipoMateriale* material : shown->materialList()) {
        if (!material)
            continue;
        // Giving the list widget to the constructor adds the row and makes the widget its owner,
        // so no separate insertion or delete is needed.
        auto* row = new QListWidgetItem(material->nomeMateriale, ui->listWidget_materialioggetto);
        // The row keeps a bare pointer, good only while the material lives; it must be read back
        // as void* before the cast.
        row->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(material)));
    }
}
