// The fills editor: the frame, its six pages filled from the window's
// lists, and the working copies each page edits.
#include "Dialog/dialogriempimenti.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QtMath>

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "styles/combobrushdelegate.h"
#include "styles/combodiagonaledelegate.h"
#include "styles/combohatchdelegate.h"
#include "styles/combospessoredelegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/spessorelineacombo.h"
#include "styles/tipolineacombo.h"
#include "styles/widgetbrush.h"
#include "styles/widgetdiagonale.h"
#include "ui_dialogriempimenti.h"

namespace {

// Degrees in a radian, for the results of qAtan2.
constexpr double kGradi = 57.29577951308232;

// Without a formatter the number is written plainly and decimals has no effect.
QString testo(MyFormatter* format, double value, int decimals)
{
    return format ? format->formatReal(value, 1, decimals) : QString::number(value);
}

QString testo(MyFormatter* format, double value)
{
    return format ? format->formatReal(value) : QString::number(value);
}

} // namespace

DialogRiempimenti::DialogRiempimenti(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogRiempimenti)
    , win(Documento::di(parent))
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Dots per centimetre; with no screen, 96 per inch gives about 37.8.
    dpcm = (screen ? screen->physicalDotsPerInch() : 96.0) / 2.54;
    ui->setupUi(this);
    // The document remembers the last page used; the destructor writes it back however the dialog
    // was closed.
    ui->tabWidget->setCurrentIndex(win ? win->schedaRiempimenti : 0);
    connect(ui->tableWidget, &QTableWidget::currentCellChanged, this,
            &DialogRiempimenti::myCurrentCellChanged);
    connect(ui->tableWidget, &QTableWidget::itemPressed, this, &DialogRiempimenti::myItemPressed);

    // The dot in the selector limits the style to plain QFrame objects; labels and other
    // subclasses inside the frames keep their look.
    const QString frameStyle = QStringLiteral(" .QFrame { background-color : lightgray } ");
    for (QFrame* frame : {ui->frame_2, ui->frame_3, ui->frame_4, ui->frame_5, ui->frame_6, ui->frame})
        frame->setStyleSheet(frameStyle);
    const QString comboStyle = QStringLiteral("background-color: lightgray");
    // The element type is spelled out because the diagonal and hatch combos are classes of their
    // own, and a bare list of mixed pointer types would not compile.
    for (QComboBox* combo :
         std::initializer_list<QComboBox*>{ui->comboBitMap, ui->comboImmagini, ui->comboDiagonale,
                                           ui->comboHatch, ui->comboBoxTassello, ui->comboGradienti})
        combo->setStyleSheet(comboStyle);
    // Each list reads its swatches from its own rows.
    for (QComboBox* combo : std::initializer_list<QComboBox*>{ui->comboBitMap, ui->comboImmagini,
                                                              ui->comboBoxTassello, ui->comboGradienti})
        combo->setItemDelegate(new comboBrushDelegate(combo));

    initDialog();
    // These are set after the pages are filled, so they start clean whatever handlers ran during
    // the filling.
    merrorColumn = -1;
    merrorRow = -1;
    minputOK = true;
}

DialogRiempimenti::~DialogRiempimenti()
{
    if (win)
        win->schedaRiempimenti = short(ui->tabWidget->currentIndex());
    // The tile copy shares the library's drawing and never frees it.
    delete bitMapAttuale;
    delete imageAttuale;
    // Null when the document has no diagonal fills, which delete accepts.
    delete diagonaleAttuale;
    delete tasselloAttuale;
    delete gradienteAttuale;
    delete hatchAttuale;
    delete ui;
}

void DialogRiempimenti::initDialog()
{
    // The guard for all the page functions below, which use win without testing it.
    if (!win)
        return;
    // Two decimals more than lengths usually have. It must be set before the pages are filled,
    // since they format their figures with it.
    numeroDecimaliTratteggio = win->FormatLunghezza()->numeroDecimali() + 2;
    initBitmap();
    initImmagini();
    initDiagonale();
    initHatch();
    initTassello();
    initGradiente();
    // The previews receive the working copies only now, because each page function deletes the old
    // copy and makes another. Whoever calls one of those functions alone must hand the new copy to
    // its preview again.
    ui->widgetbitmap->setBrush(bitMapAttuale);
    ui->widgetImmagini->setBrush(imageAttuale);
    ui->widgetimmagini2->setBrush(imageAttuale);
    ui->widgetdiagonale->setTratteggio(diagonaleAttuale);
    ui->widgetHatch->setTratteggio(hatchAttuale);
    // Set, not multiplied: "100" stays true after every rebuild.
    ui->widgetHatch->impostaScalaHatch(win->pixelCm() / 100.0);
    ui->label_scala->setText(QStringLiteral("100"));
    ui->widgetgradiente->setBrush(gradienteAttuale);
    ui->widgettassello->setBrush(tasselloAttuale);
    update();
}

void DialogRiempimenti::initBitmap()
{
    // Clearing and refilling the combo changes its current row; blocked, those changes do not run
    // handlers against a working copy that is about to be replaced.
    const QSignalBlocker block(ui->comboBitMap);
    ui->comboBitMap->clear();
    for (CTipoFillBitmap* fill : qAsConst(win->bitmapFill)) {
        ui->comboBitMap->addItem(fill->nomeMostrato());
        ui->comboBitMap->setItemData(ui->comboBitMap->count() - 1, fill->fillBrush(), Qt::DecorationRole);
    }
    // A rebuild frees the previous copy. With an empty library the page is left with a fresh
    // default one, not a null pointer.
    delete bitMapAttuale;
    bitMapAttuale = new CTipoFillBitmap(win->oggetto());
    currentIndex = 0;
    if (win->bitmapFill.isEmpty())
        return;
    const CTipoFillBitmap* first = win->bitmapFill.first();
    bitMapAttuale->setNomeFill(first->nomeFill());
    // Name and brush are taken into the separate object, so the page can change them without
    // touching the library entry.
    bitMapAttuale->setFillBrush(first->fillBrush());
    ui->nomebitmap->setText(first->nomeFill());
}

void DialogRiempimenti::initImmagini()
{
    {
        const QSignalBlocker block(ui->comboImmagini);
        ui->comboImmagini->clear();
        for (CTipoFillImage* fill : qAsConst(win->bitmapImage)) {
            ui->comboImmagini->addItem(fill->nomeFill());
            ui->comboImmagini->setItemData(ui->comboImmagini->count() - 1, fill->fillBrush(),
                                           Qt::DecorationRole);
        }
    }
    delete imageAttuale;
    imageAttuale = new CTipoFillImage(win->oggetto());
    currentIndexImage = 0;
    if (win->bitmapImage.isEmpty())
        return;
    const CTipoFillImage* first = win->bitmapImage.first();
    imageAttuale->setNomeFill(first->nomeFill());
    imageAttuale->setFillBrush(first->fillBrush());
    ui->nomeImmagini->setText(first->nomeFill());
    const QTransform t = imageAttuale->fillBrush().transform();
    // The angle is read back from the brush's matrix: with m11 = 0.866 and m12 = 0.5 it is 30
    // degrees. The result lies between -180 and 180, and a uniform positive scale does not alter
    // it.
    rotazioneattuale = qAtan2(t.m12(), t.m11()) * kGradi;
    ui->angoloimmagine->setText(testo(win->FormatAngle(), rotazioneattuale));
    // Unblocked: a new whole-degree value runs the dial's own handler.
    ui->dialAngoloImmagine->setValue(posizioneQuadrante(rotazioneattuale));
    // Measured after the dial is set, so a change its handler makes to the brush is included.
    const QSizeF size = dimensioneMappata(imageAttuale->fillBrush());
    mostraDimensioniImmagine(size.width(), size.height(), numeroDecimaliTratteggio);
}

void DialogRiempimenti::initDiagonale()
{
    const QSignalBlocker block(ui->comboDiagonale);
    ui->comboDiagonale->clear();
    delete diagonaleAttuale;
    // Cleared at once because the empty case returns without making a new copy; a stale pointer
    // would be deleted again on the next rebuild or in the destructor.
    diagonaleAttuale = nullptr;
    if (win->diagonaleFill.isEmpty()) {
        mostraFamiglie();
        return;
    }
    ui->comboDiagonale->setMaximumHeight(25);
    // Each row carries a bare pointer to the library's own fill, so the list must be rebuilt
    // before any of those fills is freed.
    for (CTipoDiagonaleFill* fill : qAsConst(win->diagonaleFill))
        ui->comboDiagonale->addItem(fill->nomeFill(), QVariant::fromValue(static_cast<void*>(fill)));
    // The remembered row may be past the end: 5 with three fills becomes 2. The empty case must
    // have returned already, since size() - 1 would then be -1, below the lower bound. The
    // corrected row is kept in the document.
    win->digonaleFillCorrente = qBound(0, win->digonaleFillCorrente, win->diagonaleFill.size() - 1);
    ui->comboDiagonale->setCurrentIndex(win->digonaleFillCorrente);
    ui->comboDiagonale->setItemDelegate(new comboDiagonaleDelegate(ui->comboDiagonale));
    ui->comboDiagonale->setDialogRiempimenti(this);
    diagonaleAttuale = new CTipoDiagonaleFill(win->oggetto());
    // The combo's signals are blocked, so choosing the row above loads nothing; the fill is loaded
    // here, once the copy that receives it exists.
    caricaDiagonale(win->digonaleFillCorrente);
}

void DialogRiempimenti::initHatch()
{
    const QSignalBlocker block(ui->comboHatch);
    ui->comboHatch->clear();
    delete hatchAttuale;
    hatchAttuale = new CTipoHatchRecFill(win->oggetto());
    // Emptied before the early return, so an empty library leaves no lines of an earlier hatch in
    // the table.
    ui->tableWidget_scalabile->setRowCount(0);
    if (win->hatchFill.isEmpty())
        return;
    ui->comboHatch->setMaximumHeight(25);
    for (CTipoHatchRecFill* fill : qAsConst(win->hatchFill))
        ui->comboHatch->addItem(fill->nomeFill(), QVariant::fromValue(static_cast<void*>(fill)));
    ui->comboHatch->setDialogRiempimenti(this);
    // Same correction as on the diagonal page, and again only valid for a list that is not empty.
    win->hatchFillCorrente = qBound(0, win->hatchFillCorrente, win->hatchFill.size() - 1);
    currentIndexHatch = win->hatchFillCorrente;
    ui->comboHatch->setCurrentIndex(currentIndexHatch);
    ui->comboHatch->setItemDelegate(new comboHatchDelegate(ui->comboHatch));

    const CTipoHatchRecFill* entry = win->hatchFill.at(currentIndexHatch);
    hatchAttuale->setNomeFill(entry->nomeFill());
    hatchAttuale->angle = entry->angle;
    hatchAttuale->scale = entry->scale;
    hatchAttuale->originPointX = entry->originPointX;
    hatchAttuale->originPointY = entry->originPointY;
    hatchAttuale->numTotLine = entry->numTotLine;
    // Both limits apply: a declared count of 5 with three stored lines copies three, and never
    // reads past the array.
    for (int i = 0; i < entry->numTotLine && i < entry->arrDash.size(); ++i) {
        const CTipoHatchRecFill::tipoDiagScalFill& from = entry->arrDash.at(i);
        CTipoHatchRecFill::tipoDiagScalFill line;
        line.nDash = from.nDash;
        line.angle = from.angle;
        line.baseX = from.baseX;
        line.baseY = from.baseY;
        line.offsetX = from.offsetX;
        line.offsetY = from.offsetY;
        // The whole dash sequence is copied, not only the first nDash values.
        std::copy(std::begin(from.dash), std::end(from.dash), std::begin(line.dash));
        hatchAttuale->arrDash.append(line);
    }
    // The count taken from the entry is replaced by the number of lines really copied, so later
    // loops and the label agree with the array.
    hatchAttuale->numTotLine = hatchAttuale->arrDash.size();

    ui->nomeHatch->setText(entry->nomeFill());
    ui->lineEdit_angolo->setText(testo(win->FormatAngle(), hatchAttuale->angle));
    ui->lineEdit_scala->setText(testo(win->FormatCoefficienti(), hatchAttuale->scale));
    ui->lineEdit_punto_origX->setText(
        testo(win->FormatCoordinate(), hatchAttuale->originPointX, numeroDecimaliTratteggio));
    ui->lineEdit_punto_origY->setText(
        testo(win->FormatCoordinate(), hatchAttuale->originPointY, numeroDecimaliTratteggio));
    ui->label_numline->setText(QString::number(hatchAttuale->numTotLine));

    // Comes last because the table shows the lines of the finished copy.
    mostraLineeHatch(numeroDecimaliTratteggio);
}

void DialogRiempimenti::initTassello()
{
    const QSignalBlocker block(ui->comboBoxTassello);
    ui->comboBoxTassello->clear();
    for (CTipoTasselloFill* fill : qAsConst(win->tasselloFill)) {
        ui->comboBoxTassello->addItem(fill->nomeFill());
        ui->comboBoxTassello->setItemData(ui->comboBoxTassello->count() - 1, fill->fillBrush(),
                                          Qt::DecorationRole);
    }
    delete tasselloAttuale;
    tasselloAttuale = new CTipoTasselloFill(win->oggetto(), &CTipoObjRec::nuovoTassello);
    currentIndexTassello = 0;
    if (win->tasselloFill.isEmpty())
        return;
    const CTipoTasselloFill* first = win->tasselloFill.first();
    tasselloAttuale->setNomeFill(first->nomeFill());
    tasselloAttuale->setFillBrush(first->fillBrush());
    tasselloAttuale->image = first->image;
    // Only the pointer is copied. A change made to the drawing through this copy would show in the
    // library's tile as well.
    tasselloAttuale->oggetto = first->oggetto;
    tasselloAttuale->offsetIniX = first->offsetIniX;
    tasselloAttuale->offsetIniY = first->offsetIniY;
    tasselloAttuale->offsetTasselloX = first->offsetTasselloX;
    tasselloAttuale->offsetTasselloY = first->offsetTasselloY;
    tasselloAttuale->coeffDefX = first->coeffDefX;
    tasselloAttuale->coeffDefY = first->coeffDefY;
    tasselloAttuale->coeffScala = first->coeffScala;
    tasselloAttuale->angolo = first->angolo;

    ui->nomeTassello->setText(first->nomeFill());
    ui->angolotassello->setText(testo(win->FormatAngle(), tasselloAttuale->angolo));
    {
        // The dial shows whole degrees; the tile keeps its own angle.
        const QSignalBlocker blockDial(ui->dialAngolotassello);
        // Blocked, unlike the dial of the images page: otherwise an angle of 30.5 could be
        // replaced by the dial's whole degrees just by opening the page.
        ui->dialAngolotassello->setValue(posizioneQuadrante(tasselloAttuale->angolo));
    }
    const int d = numeroDecimaliTratteggio;
    ui->offsetinizialex->setText(testo(win->FormatLunghezza(), tasselloAttuale->offsetIniX, d));
    ui->offsetinizialey->setText(testo(win->FormatLunghezza(), tasselloAttuale->offsetIniY, d));
    ui->offsettassellox->setText(testo(win->FormatLunghezza(), tasselloAttuale->offsetTasselloX, d));
    ui->offsettasselloy->setText(testo(win->FormatLunghezza(), tasselloAttuale->offsetTasselloY, d));
    ui->coeffdefx->setText(testo(win->FormatCoefficienti(), tasselloAttuale->coeffDefX));
    ui->coeffdefy->setText(testo(win->FormatCoefficienti(), tasselloAttuale->coeffDefY));
    ui->coeffscala->setText(testo(win->FormatCoefficienti(), tasselloAttuale->coeffScala));
    // A tile without a drawing gets an empty box, so both sizes read zero.
    const QRectF box = tasselloAttuale->oggetto ? tasselloAttuale->oggetto->riquadroTassello() : QRectF();
    // The size shown is the drawing's box times the common scale times the factor of that axis: a
    // width of 20 with 0.5 and 1.5 gives 15.
    ui->dimensionetassellox->setText(testo(
        win->FormatLunghezza(), box.width() * tasselloAttuale->coeffScala * tasselloAttuale->coeffDefX, d));
    ui->dimensionetasselloy->setText(testo(
        win->FormatLunghezza(), box.height() * tasselloAttuale->coeffScala * tasselloAttuale->coeffDefY, d));
}

void DialogRiempimenti::initGradiente()
{
    const QSignalBlocker block(ui->comboGradienti);
    ui->comboGradienti->clear();
    for (CTipoGradienteFill* fill : qAsConst(win->gradienteFill)) {
        ui->comboGradienti->addItem(fill->nomeFill());
        ui->comboGradienti->setItemData(ui->comboGradienti->count() - 1, fill->fillBrush(),
                                        Qt::DecorationRole);
    }
    delete gradienteAttuale;
    gradienteAttuale = new CTipoGradienteFill(win->oggetto());
    // Unlike the other pages, which start at 0, -1 says that no library entry is current, as is
    // the case with an empty list.
    currentIndexGradiente = -1;
    rotazioneGradiente = 0;
    if (win->gradienteFill.isEmpty()) {
        // The defaults, ready for "Aggiungi".
        mostraGradiente();
        // The empty case still shows the new object's defaults and refreshes the gradient, so the
        // page is usable before any entry exists.
        aggiornaGradiente();
        return;
    }
    // Loading goes through the shared function, which needs the new working copy made above.
    caricaGradiente(0);
}

// A negative decimals leaves the precision to the formatter; zero or more sets it. The document
// must exist, since win is used untested.
void DialogRiempimenti::mostraDimensioniImmagine(double width, double height, int decimals)
{
    MyFormatter* format = win->FormatLunghezza();
    ui->largezzaimmagine->setText(decimals < 0 ? testo(format, width) : testo(format, width, decimals));
    ui->altezzaimmagine->setText(decimals < 0 ? testo(format, height) : testo(format, height, decimals));
}
