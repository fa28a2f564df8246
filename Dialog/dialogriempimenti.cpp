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

// The tab current when the last fills editor closed, for this run only.
short lastPanel = 0;

constexpr double kGradi = 57.29577951308232;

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
    dpcm = (screen ? screen->physicalDotsPerInch() : 96.0) / 2.54;
    ui->setupUi(this);
    ui->tabWidget->setCurrentIndex(lastPanel);

    const QString frameStyle = QStringLiteral(" .QFrame { background-color : lightgray } ");
    for (QFrame* frame : {ui->frame_2, ui->frame_3, ui->frame_4, ui->frame_5, ui->frame_6, ui->frame})
        frame->setStyleSheet(frameStyle);
    const QString comboStyle = QStringLiteral("background-color: lightgray");
    for (QComboBox* combo :
         std::initializer_list<QComboBox*>{ui->comboBitMap, ui->comboImmagini, ui->comboDiagonale,
                                           ui->comboHatch, ui->comboBoxTassello, ui->comboGradienti})
        combo->setStyleSheet(comboStyle);
    // Each list reads its swatches from its own rows.
    for (QComboBox* combo : std::initializer_list<QComboBox*>{ui->comboBitMap, ui->comboImmagini,
                                                              ui->comboBoxTassello, ui->comboGradienti})
        combo->setItemDelegate(new comboBrushDelegate(combo));

    pagineInerti();
    initDialog();
    merrorColumn = -1;
    merrorRow = -1;
    minputOK = true;
}

DialogRiempimenti::~DialogRiempimenti()
{
    lastPanel = short(ui->tabWidget->currentIndex());
    // The tile copy shares the library's drawing and never frees it.
    delete bitMapAttuale;
    delete imageAttuale;
    delete diagonaleAttuale;
    delete tasselloAttuale;
    delete gradienteAttuale;
    delete hatchAttuale;
    delete ui;
}

void DialogRiempimenti::pagineInerti()
{
    // Nothing answers these yet: shown, not editable.
    for (QWidget* page : {ui->tratteggio, ui->tab})
        page->setEnabled(false);
}

void DialogRiempimenti::initDialog()
{
    if (!win)
        return;
    numeroDecimaliTratteggio = win->FormatLunghezza()->numeroDecimali() + 2;
    initBitmap();
    initImmagini();
    initDiagonale();
    initHatch();
    initTassello();
    initGradiente();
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
    const QSignalBlocker block(ui->comboBitMap);
    ui->comboBitMap->clear();
    for (CTipoFillBitmap* fill : qAsConst(win->bitmapFill)) {
        ui->comboBitMap->addItem(fill->nomeFill());
        ui->comboBitMap->setItemData(ui->comboBitMap->count() - 1, fill->fillBrush(), Qt::DecorationRole);
    }
    delete bitMapAttuale;
    bitMapAttuale = new CTipoFillBitmap(win->oggetto());
    currentIndex = 0;
    if (win->bitmapFill.isEmpty())
        return;
    const CTipoFillBitmap* first = win->bitmapFill.first();
    bitMapAttuale->setNomeFill(first->nomeFill());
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
    rotazioneattuale = qAtan2(t.m12(), t.m11()) * kGradi;
    ui->angoloimmagine->setText(testo(win->FormatAngle(), rotazioneattuale));
    // Unblocked: a new whole-degree value runs the dial's own handler.
    ui->dialAngoloImmagine->setValue(posizioneQuadrante(rotazioneattuale));
    const QSizeF size = dimensioneMappata(imageAttuale->fillBrush());
    mostraDimensioniImmagine(size.width(), size.height(), numeroDecimaliTratteggio);
}

void DialogRiempimenti::initDiagonale()
{
    const QSignalBlocker block(ui->comboDiagonale);
    ui->comboDiagonale->clear();
    delete diagonaleAttuale;
    diagonaleAttuale = new CTipoDiagonaleFill(win->oggetto());
    if (win->diagonaleFill.isEmpty())
        return;
    ui->comboDiagonale->setMaximumHeight(25);
    for (CTipoDiagonaleFill* fill : qAsConst(win->diagonaleFill))
        ui->comboDiagonale->addItem(fill->nomeFill(), QVariant::fromValue(static_cast<void*>(fill)));
    win->digonaleFillCorrente = qBound(0, win->digonaleFillCorrente, win->diagonaleFill.size() - 1);
    currentIndexDiagonale = win->digonaleFillCorrente;
    ui->comboDiagonale->setCurrentIndex(currentIndexDiagonale);
    ui->comboDiagonale->setItemDelegate(new comboDiagonaleDelegate(ui->comboDiagonale));
    ui->comboDiagonale->setDialogRiempimenti(this);

    const CTipoDiagonaleFill* entry = win->diagonaleFill.at(currentIndexDiagonale);
    diagonaleAttuale->setNomeFill(entry->nomeFill());
    for (const CTipoTratteggioDiagonale* family : entry->diag) {
        if (!family)
            continue;
        // The copy's families go with the copy.
        auto* own = new CTipoTratteggioDiagonale(diagonaleAttuale);
        own->colore = family->colore;
        own->spessore = family->spessore;
        own->angolo = family->angolo;
        own->m_listTipoLinea = family->m_listTipoLinea;
        own->offSet = family->offSet;
        own->passo = family->passo;
        diagonaleAttuale->diag.append(own);
    }
    ui->nomeDiagonale->setText(entry->nomeFill());

    QTableWidget* table = ui->tableWidget;
    const QSignalBlocker blockTable(table);
    table->setRowCount(diagonaleAttuale->diag.size());
    for (int i = 0; i < diagonaleAttuale->diag.size(); ++i) {
        const CTipoTratteggioDiagonale* family = diagonaleAttuale->diag.at(i);
        table->setItem(i, 0, new QTableWidgetItem(testo(win->FormatAngle(), family->angolo)));
        table->setItem(
            i, 1,
            new QTableWidgetItem(testo(win->FormatLunghezza(), family->passo, numeroDecimaliTratteggio)));
        table->setItem(
            i, 2,
            new QTableWidgetItem(testo(win->FormatLunghezza(), family->offSet, numeroDecimaliTratteggio)));
        auto* colour = new QTableWidgetItem(QString());
        colour->setBackground(family->colore);
        table->setItem(i, 4, colour);

        auto* thickness = new SpessoreLineaCombo(table);
        thickness->setMaximumHeight(25);
        for (CSpessoreLinee* t : qAsConst(win->m_listSpessorePenne))
            thickness->addItem(t->nome(), QVariant::fromValue(t));
        thickness->setCurrentIndex(family->spessore);
        connect(thickness, QOverload<int>::of(&QComboBox::currentIndexChanged), thickness,
                &SpessoreLineaCombo::myCurrentIndexChanged);
        thickness->setRigaCorrent(i);
        thickness->setDialogRiempimenti(this);
        thickness->setItemDelegate(new comboSpessoreDelegate(thickness));
        table->setCellWidget(i, 3, thickness);

        auto* type = new TipoLineaCombo(table);
        type->setMaximumHeight(25);
        {
            const QSignalBlocker blockType(type);
            for (CTipoLinea* l : qAsConst(win->m_listTipoLinea))
                type->addItem(l->nome(), QVariant::fromValue(static_cast<void*>(l)));
            type->setCurrentIndex(family->m_listTipoLinea);
        }
        connect(type, QOverload<int>::of(&QComboBox::currentIndexChanged), type,
                &TipoLineaCombo::myCurrentIndexChanged);
        type->setRigaCorrent(i);
        type->setDialogRiempimenti(this);
        type->setItemDelegate(new comboTipoLineaDelegate(type));
        table->setCellWidget(i, 5, type);
    }
}

void DialogRiempimenti::initHatch()
{
    const QSignalBlocker block(ui->comboHatch);
    ui->comboHatch->clear();
    delete hatchAttuale;
    hatchAttuale = new CTipoHatchRecFill(win->oggetto());
    ui->tableWidget_scalabile->setRowCount(0);
    if (win->hatchFill.isEmpty())
        return;
    ui->comboHatch->setMaximumHeight(25);
    for (CTipoHatchRecFill* fill : qAsConst(win->hatchFill))
        ui->comboHatch->addItem(fill->nomeFill(), QVariant::fromValue(static_cast<void*>(fill)));
    ui->comboHatch->setDialogRiempimenti(this);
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
    for (int i = 0; i < entry->numTotLine && i < entry->arrDash.size(); ++i) {
        const CTipoHatchRecFill::tipoDiagScalFill& from = entry->arrDash.at(i);
        CTipoHatchRecFill::tipoDiagScalFill line;
        line.nDash = from.nDash;
        line.angle = from.angle;
        line.baseX = from.baseX;
        line.baseY = from.baseY;
        line.offsetX = from.offsetX;
        line.offsetY = from.offsetY;
        std::copy(std::begin(from.dash), std::end(from.dash), std::begin(line.dash));
        hatchAttuale->arrDash.append(line);
    }
    hatchAttuale->numTotLine = hatchAttuale->arrDash.size();

    ui->nomeHatch->setText(entry->nomeFill());
    ui->lineEdit_angolo->setText(testo(win->FormatAngle(), hatchAttuale->angle));
    ui->lineEdit_scala->setText(testo(win->FormatCoefficienti(), hatchAttuale->scale));
    ui->lineEdit_punto_origX->setText(
        testo(win->FormatCoordinate(), hatchAttuale->originPointX, numeroDecimaliTratteggio));
    ui->lineEdit_punto_origY->setText(
        testo(win->FormatCoordinate(), hatchAttuale->originPointY, numeroDecimaliTratteggio));
    ui->label_numline->setText(QString::number(hatchAttuale->numTotLine));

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
    const QRectF box = tasselloAttuale->oggetto ? tasselloAttuale->oggetto->riquadroTassello() : QRectF();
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
    currentIndexGradiente = 0;
    if (win->gradienteFill.isEmpty())
        return;
    const CTipoGradienteFill* first = win->gradienteFill.first();
    gradienteAttuale->setNomeFill(first->nomeFill());
    gradienteAttuale->setFillBrush(first->fillBrush());
    gradienteAttuale->stop = {first->stop.value(0, 0), first->stop.value(1, 1)};
    gradienteAttuale->color = {first->color.value(0), first->color.value(1)};
    gradienteAttuale->tipoGradiente = first->tipoGradiente;

    ui->nomegradiente->setText(first->nomeFill());
    const QTransform t = gradienteAttuale->fillBrush().transform();
    rotazioneattuale = qAtan2(t.m12(), t.m11()) * kGradi;
    ui->angologradiente->setText(testo(win->FormatAngle(), rotazioneattuale));
    ui->dialangologradiente->setValue(posizioneQuadrante(rotazioneattuale));
    ui->coloreiniziale->setColor(gradienteAttuale->color.at(0));
    ui->colorefinale->setColor(gradienteAttuale->color.at(1));
    ui->posizioneiniziale->setText(testo(win->FormatCoefficienti(), gradienteAttuale->stop.at(0)));
    ui->posizionefinale->setText(testo(win->FormatCoefficienti(), gradienteAttuale->stop.at(1)));
    const QSignalBlocker blockLinear(ui->radioLineare);
    const QSignalBlocker blockRadial(ui->radioRadiale);
    if (gradienteAttuale->tipoGradiente == 0)
        ui->radioLineare->setChecked(true);
    else
        ui->radioRadiale->setChecked(true);
}

void DialogRiempimenti::mostraDimensioniImmagine(double width, double height, int decimals)
{
    MyFormatter* format = win->FormatLunghezza();
    ui->largezzaimmagine->setText(decimals < 0 ? testo(format, width) : testo(format, width, decimals));
    ui->altezzaimmagine->setText(decimals < 0 ? testo(format, height) : testo(format, height, decimals));
}
