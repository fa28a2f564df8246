// The circle page of the element panel.
#include "elements/ctipoellisserec.h"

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

// Keeps the circle page in step with the scene in two ways: riempiCerchio fills the whole page
// from the selected or default circle, and mostraRaggioCollegato rewrites one radius field by
// itself. They are tied by the text of the selection label. The first writes stSelezione there
// when several circles are selected and blanks the radii; the second reads that text back and
// leaves the fields alone. A change to what the label shows for several circles must therefore be
// made in both.
void PannelliElementi::riempiCerchio(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kCerchioPanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int i) { return i < 12; },
        QCoreApplication::translate("CTipiElementi", "Contenuto"));

    // The last ellipse met is the one shown.
    int count = 0;
    // Starting from the default circle means that shown needs no further test when the loop meets
    // no ellipse.
    CTipoEllisseRec* shown = win->defaultCircle();
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        // The exact type is compared here, which is what makes the static_cast below valid.
        if (item->type() != CTipoEllisseRec::Type)
            continue;
        ++count;
        shown = static_cast<CTipoEllisseRec*>(item);
    }
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* angle = win->FormatAngle();

    // At this point shown is just the last of several circles, so the method leaves before its
    // values reach the page.
    if (count > 1) {
        ui->tiposelezione_poligoni_2->setText(win->stSelezione);
        ui->lineEditRaggioX->clear();
        ui->lineEditRaggioY->clear();
        ui->lineEditQuotaC->clear();
        ui->lineEditAltezzaC->clear();
        ui->checkBoxCollegati->setChecked(false);
        ui->checkBox_smussa_cilindro->setChecked(false);
        CampiPannello::aspettoNeutro(ui, angle);
        return;
    }

    ui->stackedWidgetCerchio->setCurrentIndex(shown->isSolid() ? 1 : 0);
    CampiPannello::elementoMostrato(win, ui->tiposelezione_poligoni_2, count == 0, shown->materiale());

    ui->lineEditRaggioX->setText(length->formatReal(shown->raggioXScena()));
    ui->lineEditRaggioY->setText(length->formatReal(shown->raggioYScena()));
    ui->checkBoxCollegati->setChecked(shown->collegaRaggi());
    ui->lineEditQuotaC->setText(length->formatReal(shown->quota()));
    ui->lineEditAltezzaC->setText(length->formatReal(shown->altezza()));
    ui->checkBox_bordovisibileCerchio->setChecked(shown->bordiVisibili());
    ui->checkBox_sfondoopacocerchio->setChecked(shown->sfondoOpaco());
    ui->checkBox_smussa_cilindro->setChecked(shown->smussa());

    CampiPannello::colori(win, shown->pen().color(), shown->coloreArea());

    ui->spessori->setCurrentIndex(shown->spessore());
    ui->comboBoxMaterialeC->setCurrentIndex(CampiPannello::rigaMateriale(win, shown->materiale()));
    ui->tipilinea->setCurrentIndex(shown->tipoLineaIndex());
    ui->fillAree->update();
    ui->horizontalSliderTrasparenza->setValue(int(shown->opacity() * 100));


    // The page shows the element; it does not change it, whatever kind it
    // holds that the page has no row for.
    const tipoSolido kind = shown->tipoSolidoCorrente();
    // The cylinder is row 1 and the cone row 2; every other kind falls on row 0.
    ui->comboBox->setCurrentIndex(kind == cilindro ? 1 : kind == cono ? 2 : 0);
    if (count == 1)
        CampiPannello::coordinate(win, shown->pos(), shown->quota());

    CampiPannello::campiComuni(ui, shown);
    CampiPannello::rotazione(ui, angle, shown->transform());
}

// Writes raggio to the Y field when campoY is true and to the X field otherwise, in the window's
// length format. The element itself is not touched, and a document that is not a window is passed
// over.
void PannelliElementi::mostraRaggioCollegato(Documento* documento, bool campoY, qreal raggio)
{
    // Only a window has pages to fill.
    auto* win = dynamic_cast<MainWindow*>(documento);
    if (!win || !win->ui || win->ui->tiposelezione_poligoni_2->text() == win->stSelezione)
        return;
    QLineEdit* field = campoY ? win->ui->lineEditRaggioY : win->ui->lineEditRaggioX;
    // setText emits textChanged but not textEdited, and it clears the field's modified flag.
    field->setText(win->FormatLunghezza()->formatReal(raggio));
}
