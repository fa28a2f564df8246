/*
 * Frees the print-layout window, the placed floors and the sheets, then empties the list, so that
 * layoutList holds no freed sheet.
 */
#include "printlayoutclose.h"

#include <QPageSetupDialog>

#include "app/mainwindow.h"
#include "print/printlayoutwindow.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"

void closePrintLayout(MainWindow* window)
{
    if (window->printWin) {
        // Deleting a QWidget deletes its children, so the set-up dialog is moved out first.
        if (window->printSetup)
            window->printSetup->setParent(window, Qt::Dialog);
        delete window->printWin;
        window->printWin = nullptr;
    }
    for (TipoLayout* sheet : qAsConst(window->layoutList))
        qDeleteAll(sheet->layoutPiano);
    qDeleteAll(window->layoutList);
    window->layoutList.clear();
    window->layoutCorrente = 0;
}
