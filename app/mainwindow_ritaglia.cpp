// The cut along a drawn segment: every element the segment crosses through
// is split by its kind's own cut, in one undo step.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QUndoStack>

#include "core/xgeometriaunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"

int MainWindow::tipoElementiAttivo() const
{
    if (!ui)
        return 0;
    for (const ElementKinds::Kind* k = ElementKinds::begin(); k != ElementKinds::end(); ++k) {
        if (!k->paletteButton)
            continue;
        auto* button = findChild<QAbstractButton*>(QLatin1String(k->paletteButton));
        if (button && button->isChecked())
            return k->code;
    }
    return 0;
}
