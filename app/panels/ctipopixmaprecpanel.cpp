// The picture page of the element panel, filled from the one selected
// picture; blank with none, and with several it keeps what it shows.
#include "elements/ctipopixmaprec.h"

#include <cmath>

#include <QBitmap>
#include <QCoreApplication>
#include <QtMath>

#include "app/mainwindow.h"
#include "app/panels/campipannello.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

// Fills the picture page from the selected picture, working out rotation and resolution from its
// transform and the pixel facts from its pixmap. The three editing buttons are switched off at the
// start and on again once a single picture is certain. The cases of none and of several both
// return in between, so they need no code of their own for the buttons. Unlike the size and the
// rotation, the pixel dimensions in the text box do not depend on how the picture is placed.
void PannelliElementi::riempiImmagine(Documento* documento)
{
    const CampiPannello::Pagina pagina(documento, kImmaginePanel);
    if (!pagina)
        return;
    MainWindow* win = pagina.win;
    Ui::MainWindow* ui = pagina.ui;

    CampiPannello::abilitaComputazione(
        ui->comboBox_computazione, [](int row) { return row <= 8 || row == 10; },
        QCoreApplication::translate("CTipiElementi", "Contenuto"));
    ui->pushButton_ricampiona->setEnabled(false);
    ui->pushButton_creatrasparenza->setEnabled(false);
    ui->pushButton_luminositacontrasto->setEnabled(false);

    int count = 0;
    CTipoPixmapRec* picture = CampiPannello::primoSelezionato<CTipoPixmapRec>(win->scene(), count);
    if (count == 0) {
        ui->tiposelezione_immagine->setText(QCoreApplication::translate("CTipiElementi", "predefinito"));
        // No picture is drawn from a default one: the values of the last
        // picture shown belong to nothing now.
        for (QLineEdit* field : {ui->lineEdit_rotazione, ui->lineEditDPIXImmagine, ui->lineEditDPIYImmagine,
                                 ui->lineEditBaseImmagine, ui->lineEditAltezzaImmagine})
            field->clear();
        ui->textEditInfo->clear();
        return;
    }
    // Several pictures share no values: the page keeps the last single one.
    if (count >= 2)
        return;

    ui->tiposelezione_immagine->setText(win->stSingola);
    ui->pushButton_ricampiona->setEnabled(true);
    ui->pushButton_creatrasparenza->setEnabled(true);
    ui->pushButton_luminositacontrasto->setEnabled(true);

    const QTransform m = picture->transform();
    // The angle is brought to the range from 0 to 360 before use, and the dial then stands a
    // quarter turn behind it: 0 goes to 270, 90 to 0 and 120 to 30.
    qreal a = qRadiansToDegrees(std::atan2(m.m12(), m.m11()));
    if (a < 0)
        a += 360;
    ui->lineEdit_rotazione->setText(win->FormatAngle()->formatReal(a));
    CampiPannello::coordinate(win, picture->pos(), 0);
    qreal dial = a - 90;
    if (dial < 0)
        dial += 360;
    // A whole degree read back from the transform may fall a hair short.
    ui->dial->setValue(int(dial + 1e-9));

    MyFormatter* coefficient = win->FormatCoefficienti();
    const qreal natural = win->gPOF.scalaNaturale;
    // Each row of the matrix is one pixel step mapped to the scene, and its length is the pixel's
    // size there. Taking the length rather than m11 or m22 alone keeps it right for a turned
    // picture: at 90 degrees m11 is 0 and m12 holds the scale.
    const qreal perPixelX = std::hypot(m.m11(), m.m12());
    const qreal perPixelY = std::hypot(m.m21(), m.m22());
    // An inch is 2.54 cm, so a pixel of 0.0254 at a natural scale of 1 gives 100 dots per inch. A
    // transform flattened to zero width shows 0 instead of dividing by zero.
    ui->lineEditDPIXImmagine->setText(
        coefficient->formatReal(perPixelX != 0 ? 2.54 / perPixelX * natural : 0));
    ui->lineEditDPIYImmagine->setText(
        coefficient->formatReal(perPixelY != 0 ? 2.54 / perPixelY * natural : 0));
    // The small addition guards the cut to a whole number: 0.29 * 100 comes out just below 29 in
    // floating point and would show as 28.
    ui->horizontalSliderTrasparenza->setValue(int(picture->opacity() * 100 + 1e-9));

    const QSizeF size = picture->misuraScena();
    MyFormatter* length = win->FormatLunghezza();
    ui->lineEditBaseImmagine->setText(length->formatReal(size.width()));
    ui->lineEditAltezzaImmagine->setText(length->formatReal(size.height()));
    ui->checkBoxCollegatiDimensioni->setChecked(picture->collegati());

    const QPixmap pixmap = picture->pixmap();
    // append adds a paragraph to what is there, so without this the lines of the previous picture
    // would stay above the new ones.
    ui->textEditInfo->clear();
    ui->textEditInfo->append(QCoreApplication::translate("CTipoPixmapRec", "Dim : ")
                             + coefficient->formatInt(pixmap.width()) + QStringLiteral("x")
                             + coefficient->formatInt(pixmap.height()) + QStringLiteral("px"));
    // A QBitmap holds one bit per pixel and gets a fixed text; for other pixmaps the depth is
    // asked, so a depth of 32 reads "32 bit".
    const QString depth = pixmap.isQBitmap() ? QStringLiteral("1 bit")
                                             : QString::number(pixmap.depth()) + QStringLiteral(" bit");
    ui->textEditInfo->append(QCoreApplication::translate("CTipoPixmapRec", "Prof: ") + depth);
}
