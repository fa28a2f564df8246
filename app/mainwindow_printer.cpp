#include "app/mainwindow.h"

#include <QDataStream>
#include <QPageLayout>
#include <QPageSize>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

constexpr qint32 kSeriePrinter = 123;

qint32 readInt(QDataStream& s)
{
    qint32 value = 0;
    s >> value;
    return value;
}

} // namespace

QDataStream& operator<<(QDataStream& s, const QPrinter& p)
{
    const QPageLayout layout = p.pageLayout();
    const QSize points = layout.pageSize().sizePoints();
    const QMarginsF margins = layout.margins();
    s << kSeriePrinter << p.printerName() << qint32(points.width()) << qint32(points.height())
      << qint32(p.collateCopies()) << qint32(p.colorMode()) << qint32(p.copyCount()) << p.creator()
      << p.docName() << qint32(p.duplex()) << qint32(p.fontEmbeddingEnabled()) << qint32(p.fullPage())
      << qint32(layout.orientation()) << p.outputFileName() << qint32(p.outputFormat())
      << qint32(p.pageOrder()) << qint32(p.paperSource()) << p.printProgram() << qint32(p.printRange())
      << p.printerName() << qint32(p.resolution()) << double(margins.left()) << double(margins.top())
      << double(margins.right()) << double(margins.bottom());
    return s;
}

QDataStream& operator>>(QDataStream& s, QPrinter& p)
{
    readInt(s);
    QString text;
    s >> text;
    p.setPrinterName(text);
    const qint32 width = readInt(s);
    const qint32 height = readInt(s);
    p.setPageSize(QPageSize(QSize(width, height), QString(), QPageSize::FuzzyMatch));
    p.setCollateCopies(readInt(s) != 0);
    p.setColorMode(QPrinter::ColorMode(readInt(s)));
    p.setCopyCount(readInt(s));
    s >> text;
    p.setCreator(text);
    s >> text;
    p.setDocName(text);
    p.setDuplex(QPrinter::DuplexMode(readInt(s)));
    p.setFontEmbeddingEnabled(readInt(s) != 0);
    p.setFullPage(readInt(s) != 0);
    const QPageLayout::Orientation orientation = QPageLayout::Orientation(readInt(s));
    QPageLayout layout;
    layout.setOrientation(orientation);
    p.setPageLayout(layout);
    p.setPageOrientation(orientation);
    s >> text;
    p.setOutputFileName(text);
    p.setOutputFormat(QPrinter::OutputFormat(readInt(s)));
    p.setPageOrder(QPrinter::PageOrder(readInt(s)));
    p.setPaperSource(QPrinter::PaperSource(readInt(s)));
    s >> text;
    p.setPrintProgram(text);
    p.setPrintRange(QPrinter::PrintRange(readInt(s)));
    s >> text;
    p.setPrinterName(text);
    p.setResolution(readInt(s));
    // The margins are read past: the printer keeps its own.
    double margin = 0;
    s >> margin >> margin >> margin >> margin;
    return s;
}

void MainWindow::printerSerialize(QDataStream& stream, QPrinter& p)
{
    stream << p;
}

void MainWindow::printerDeserialize(QDataStream& stream, QPrinter& p)
{
    stream >> p;
    p.isValid();
}

void MainWindow::usaStampantePredefinita()
{
    delete printSetup;
    printSetup = nullptr;
    delete printer;
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    printer = defaultPrinter.isNull() ? new QPrinter(QPrinter::ScreenResolution)
                                      : new QPrinter(defaultPrinter, QPrinter::ScreenResolution);
    // The page set-up dialog serves only a system printer.
    if (printer->outputFormat() == QPrinter::NativeFormat)
        printSetup = new QPageSetupDialog(printer, this);
}
