#include "app/mainwindow.h"

#include <QDataStream>
#include <QPageLayout>
#include <QPageSize>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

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
