#include "documentload.h"

#include "io/cserialize.h"
#include "mainwindow.h"

bool readsInto(const QString& file, MainWindow* target)
{
    bool ok = false;
    CSerialize::loadGraphics(file, target->scene(), &ok);
    return ok;
}
