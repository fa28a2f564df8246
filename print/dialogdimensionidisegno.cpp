#include "print/dialogdimensionidisegno.h"

#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

#include "core/myformatter.h"
#include "core/tracce.h"
#include "document/documento.h"
#include "print/dimensionidisegnoframe.h"
#include "print/printlayoutwindow.h"
#include "print/tipolayout.h"
#include "ui_dialogdimensionidisegno.h"

namespace {

constexpr double kMinimo = 0.01;
constexpr double kMassimo = 1000;

QSizeF paginaDi(const QPrinter* printer)
{
    return printer ? printer->pageLayout().paintRect(QPageLayout::Millimeter).size() / 10 : QSizeF();
}

} // namespace

DialogDimensioniDisegno::DialogDimensioniDisegno(QWidget* parent, PrintLayoutWindow* window)
    : QDialog(parent)
    , ui(new Ui::DialogDimensioniDisegno)
    , printLayoutWindow(window)
{
    ui->setupUi(this);
    // Page size and orientation are chosen through "Formato di stampa".
    ui->comboBox_paper_list->hide();
    ui->groupBox_orient->hide();
    if (printLayoutWindow) {
        ui->checkBox_DirectPrint->setChecked(printLayoutWindow->fastPrint());
        ui->checkBox_VectorialPrint->setChecked(printLayoutWindow->vectorialPrinting());
    }
}

DialogDimensioniDisegno::~DialogDimensioniDisegno()
{
    delete m_nuovoSetup;
    delete m_nuovaStampante;
    delete ui;
}

int DialogDimensioniDisegno::contaPagine(const QSizeF& sheet, const QSizeF& page)
{
    if (page.width() <= 0 || page.height() <= 0)
        return 0;
    return int((sheet.width() - 0.05) / page.width() + 1) * int((sheet.height() - 0.05) / page.height() + 1);
}

bool DialogDimensioniDisegno::stampaDirettaPer(const QString& printerName)
{
    const QString nome = printerName.toUpper();
    return nome == QLatin1String("PDF24") || nome == QLatin1String("PDFCREATOR");
}

QPrinter* DialogDimensioniDisegno::stampante() const
{
    if (m_nuovaStampante)
        return m_nuovaStampante;
    return mainWindow ? mainWindow->printer : nullptr;
}

QSizeF DialogDimensioniDisegno::paginaStampante() const
{
    return paginaDi(stampante());
}

void DialogDimensioniDisegno::mostraPagine(const QSizeF& page)
{
    ui->numeroPagine->setText(mainWindow->FormatCoefficienti()->formatInt(contaPagine(disegno.size(), page)));
}

void DialogDimensioniDisegno::initDialog(Documento* documento)
{
    mainWindow = documento;
    if (!mainWindow)
        return;
    const TipoLayout* sheet = mainWindow->layoutList.value(mainWindow->layoutCorrente, nullptr);
    disegno = sheet ? sheet->foglio : QRectF();
    scriviDimensioni();
    const QSizeF page = paginaStampante();
    ui->frameDimensione->disegno = disegno;
    ui->frameDimensione->pagina = QRectF(QPointF(0, 0), page);
    ui->frameDimensione->update();

    listaStampanti = QPrinterInfo::availablePrinters();
    mostraPagine(page);
    {
        const QSignalBlocker block(ui->comboBox_listaStampanti);
        for (const QPrinterInfo& info : qAsConst(listaStampanti))
            ui->comboBox_listaStampanti->addItem(info.printerName());
    }
    const QString current = mainWindow->printer ? mainWindow->printer->printerName() : QString();
    qCDebug(lcTraccia) << "nome " << current;
    // Only a printer other than the first one shown changes the row here.
    ui->comboBox_listaStampanti->setCurrentText(current);

    ui->checkBox_DirectPrint->setChecked(mainWindow->m_fastPrint);
    ui->checkBox_VectorialPrint->setChecked(mainWindow->m_vectorialPrinting);
    valido = true;
}

void DialogDimensioniDisegno::scriviDimensioni()
{
    MyFormatter* format = mainWindow->FormatCoefficienti();
    m_larghezzaScritta = format->formatReal(disegno.width());
    m_altezzaScritta = format->formatReal(disegno.height());
    ui->lineEditLarghezza->setText(m_larghezzaScritta);
    ui->lineEditAltezza->setText(m_altezzaScritta);
}

bool DialogDimensioniDisegno::leggiDimensione(QLineEdit* field, const QString& scritto, double esatto,
                                              double& value) const
{
    if (field->text() == scritto && esatto >= kMinimo && esatto <= kMassimo) {
        value = esatto;
        return true;
    }
    return mainWindow->FormatCoefficienti()->lineEditToReal(field, kMinimo, kMassimo, value);
}

void DialogDimensioniDisegno::setDimensione(QPointF point)
{
    if (!mainWindow)
        return;
    const QSizeF page = paginaStampante();
    if (page.width() <= 0 || page.height() <= 0)
        return;
    const int nx = int((point.x() - 0.05) / page.width() + 1);
    const int ny = int((point.y() - 0.05) / page.height() + 1);
    disegno = QRectF(0, 0, nx * page.width(), ny * page.height());
    ui->frameDimensione->disegno = disegno;
    scriviDimensioni();
    ui->frameDimensione->update();
    ui->numeroPagine->setText(mainWindow->FormatCoefficienti()->formatInt(nx * ny));
}

void DialogDimensioniDisegno::updatePaper(const QPrinterInfo& info)
{
    if (!mainWindow || info.isNull())
        return;
    {
        const QSignalBlocker block(ui->comboBox_paper_list);
        ui->comboBox_paper_list->clear();
        listaFormati.clear();
        const QList<QPageSize> sizes = info.supportedPageSizes();
        for (const QPageSize& size : sizes) {
            ui->comboBox_paper_list->addItem(size.name());
            listaFormati.append(size);
        }
        const QPrinter* from = stampante();
        const QPageLayout::Orientation orientation =
            from ? from->pageLayout().orientation() : QPageLayout::Portrait;
        const QPageSize pageSize = from ? from->pageLayout().pageSize() : QPageSize(QPageSize::A4);

        // Kept apart until OK: Cancel leaves the document's printer alone.
        delete m_nuovoSetup;
        m_nuovoSetup = nullptr;
        delete m_nuovaStampante;
        m_nuovaStampante = new QPrinter(info, QPrinter::ScreenResolution);
        m_nuovaStampante->setPageOrientation(orientation);
        m_nuovaStampante->setPageSize(pageSize);
        if (m_nuovaStampante->outputFormat() == QPrinter::NativeFormat)
            m_nuovoSetup = new QPageSetupDialog(m_nuovaStampante, nullptr);
    }
    const bool landscape = m_nuovaStampante->pageLayout().orientation() == QPageLayout::Landscape;
    ui->radioButton_Oriz->setChecked(landscape);
    ui->radioButton_Vert->setChecked(!landscape);
    ui->comboBox_paper_list->setCurrentText(m_nuovaStampante->pageLayout().pageSize().name());
    ui->checkBox_DirectPrint->setChecked(stampaDirettaPer(m_nuovaStampante->printerName()));
    paginaDaLayout();
}

void DialogDimensioniDisegno::paginaDaLayout()
{
    ui->frameDimensione->pagina = QRectF(QPointF(0, 0), paginaStampante());
    ui->frameDimensione->update();
}

void DialogDimensioniDisegno::updateOrientation(bool verticale)
{
    QPrinter* printer = stampante();
    if (!printer)
        return;
    const QPageLayout::Orientation orientation = verticale ? QPageLayout::Portrait : QPageLayout::Landscape;
    printer->setPageOrientation(orientation);
    // The set-up dialog works on the same printer.
    paginaDaLayout();
}

void DialogDimensioniDisegno::on_pushButton_clicked()
{
    QPrinter* printer = stampante();
    if (!printer)
        return;
    QPageSetupDialog setup(printer, this);
    if (setup.exec() == QDialog::Accepted)
        paginaDaLayout();
}

void DialogDimensioniDisegno::on_lineEditLarghezza_editingFinished()
{
    if (!mainWindow)
        return;
    double value = 0;
    valido = leggiDimensione(ui->lineEditLarghezza, m_larghezzaScritta, disegno.width(), value);
    if (!valido)
        return;
    disegno.setWidth(value);
    m_larghezzaScritta = ui->lineEditLarghezza->text();
    ui->frameDimensione->disegno = disegno;
    ui->frameDimensione->update();
    mostraPagine(ui->frameDimensione->pagina.size());
}

void DialogDimensioniDisegno::on_lineEditAltezza_editingFinished()
{
    if (!mainWindow)
        return;
    double value = 0;
    valido = leggiDimensione(ui->lineEditAltezza, m_altezzaScritta, disegno.height(), value);
    if (!valido)
        return;
    disegno.setHeight(value);
    m_altezzaScritta = ui->lineEditAltezza->text();
    ui->frameDimensione->disegno = disegno;
    ui->frameDimensione->update();
    mostraPagine(ui->frameDimensione->pagina.size());
}

void DialogDimensioniDisegno::accept()
{
    if (!mainWindow)
        return;
    double width = 0;
    double height = 0;
    // A refused size leaves the dialog open, its field selected.
    valido = leggiDimensione(ui->lineEditLarghezza, m_larghezzaScritta, disegno.width(), width);
    if (valido)
        valido = leggiDimensione(ui->lineEditAltezza, m_altezzaScritta, disegno.height(), height);
    if (!valido)
        return;
    disegno.setWidth(width);
    disegno.setHeight(height);
    QDialog::accept();
}

void DialogDimensioniDisegno::on_buttonBox_accepted()
{
    // The form accepts first; a refused OK left the dialog open.
    if (result() != QDialog::Accepted || !valido || !mainWindow)
        return;
    TipoLayout* sheet = mainWindow->layoutList.value(mainWindow->layoutCorrente, nullptr);
    if (sheet)
        sheet->foglio = disegno;
    if (m_nuovaStampante) {
        delete mainWindow->printSetup;
        delete mainWindow->printer;
        mainWindow->printer = m_nuovaStampante;
        mainWindow->printSetup = m_nuovoSetup;
        if (m_nuovoSetup && printLayoutWindow)
            m_nuovoSetup->setParent(printLayoutWindow, Qt::Dialog);
        m_nuovaStampante = nullptr;
        m_nuovoSetup = nullptr;
    }
    mainWindow->m_fastPrint = ui->checkBox_DirectPrint->isChecked();
    if (printLayoutWindow) {
        printLayoutWindow->setVectorialPrinting(ui->checkBox_VectorialPrint->isChecked());
        printLayoutWindow->segnaModificato();
    } else {
        mainWindow->m_vectorialPrinting = ui->checkBox_VectorialPrint->isChecked();
    }
}

void DialogDimensioniDisegno::on_comboBox_listaStampanti_currentIndexChanged(int index)
{
    qCDebug(lcTraccia) << index << "cambio stampante";
    if (index >= 0 && index < listaStampanti.size())
        updatePaper(listaStampanti.at(index));
}

void DialogDimensioniDisegno::on_comboBox_paper_list_currentIndexChanged(int index)
{
    QPrinter* printer = stampante();
    if (!printer || index < 0 || index >= listaFormati.size())
        return;
    printer->setPageSize(listaFormati.at(index));
    paginaDaLayout();
}

void DialogDimensioniDisegno::on_radioButton_Vert_clicked()
{
    updateOrientation(true);
}

void DialogDimensioniDisegno::on_radioButton_Oriz_clicked()
{
    updateOrientation(false);
}
