#include "mainwindow.h"

bool MainWindow::salvaDocumento()
{
    // Nothing can write a document yet: report the save as not done, so a
    // close never drops the drawing.
    return false;
}
