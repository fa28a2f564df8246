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
    // Every field is read before any is applied: a damaged record leaves
    // the printer as it was, and no value outside its enumeration reaches
    // the toolkit.
    QString name, creator, docName, outputFile, program, nameAgain;
    readInt(s);
    s >> name;
    const qint32 width = readInt(s);
    const qint32 height = readInt(s);
    const qint32 collate = readInt(s);
    const qint32 colour = readInt(s);
    const qint32 copies = readInt(s);
    s >> creator >> docName;
    const qint32 duplex = readInt(s);
    const qint32 embedFonts = readInt(s);
    const qint32 fullPage = readInt(s);
    const qint32 orientation = readInt(s);
    s >> outputFile;
    const qint32 format = readInt(s);
    const qint32 order = readInt(s);
    const qint32 source = readInt(s);
    s >> program;
    const qint32 range = readInt(s);
    s >> nameAgain;
    const qint32 resolution = readInt(s);
    // The margins are read past: the printer keeps its own.
    double margin = 0;
    s >> margin >> margin >> margin >> margin;
    if (s.status() != QDataStream::Ok)
        return s;
    const auto within = [](qint32 value, int first, int last) { return value >= first && value <= last; };
    if (!within(colour, QPrinter::GrayScale, QPrinter::Color)
        || !within(duplex, QPrinter::DuplexNone, QPrinter::DuplexShortSide)
        || !within(orientation, QPageLayout::Portrait, QPageLayout::Landscape)
        || !within(format, QPrinter::NativeFormat, QPrinter::PdfFormat)
        || !within(order, QPrinter::FirstPageFirst, QPrinter::LastPageFirst)
        || !within(source, QPrinter::OnlyOne, QPrinter::LastPaperSource)
        || !within(range, QPrinter::AllPages, QPrinter::CurrentPage) || resolution <= 0) {
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }

    p.setPrinterName(name);
    p.setPageSize(QPageSize(QSize(width, height), QString(), QPageSize::FuzzyMatch));
    p.setCollateCopies(collate != 0);
    p.setColorMode(QPrinter::ColorMode(colour));
    p.setCopyCount(copies);
    p.setCreator(creator);
    p.setDocName(docName);
    p.setDuplex(QPrinter::DuplexMode(duplex));
    p.setFontEmbeddingEnabled(embedFonts != 0);
    p.setFullPage(fullPage != 0);
    QPageLayout layout;
    layout.setOrientation(QPageLayout::Orientation(orientation));
    p.setPageLayout(layout);
    p.setPageOrientation(QPageLayout::Orientation(orientation));
    p.setOutputFileName(outputFile);
    p.setOutputFormat(QPrinter::OutputFormat(format));
    p.setPageOrder(QPrinter::PageOrder(order));
    p.setPaperSource(QPrinter::PaperSource(source));
    p.setPrintProgram(program);
    p.setPrintRange(QPrinter::PrintRange(range));
    p.setPrinterName(nameAgain);
    p.setResolution(resolution);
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
