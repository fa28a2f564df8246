#pragma once

#include <QRectF>
#include <QString>
#include <QTest>
#include <QTextStream>

#include <algorithm>

#include "app/mainwindow.h"
#include "scene/graphicsview.h"
#include "support/benchsupport.h"

// Opens file in w, shown at the benches' size, as the user opens a document,
// with the whole working area in view and the view painted out. False, with
// the reason written to out, where that fails.
inline bool openWholeAreaInView(MainWindow& w, const QString& file, QTextStream& out)
{
    w.resize(1600, 1000);
    w.show();
    settle();
    if (!w.loadFile(file)) {
        out << "read failed\n";
        return false;
    }
    // Active again after the reader's box, as the user's: the keys reach the
    // window's shortcuts.
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) {
        out << "the window was not activated\n";
        return false;
    }
    GraphicsView* view = w.view();
    QWidget* viewport = view->viewport();
    const QRectF area = w.gPOG.areaLavoro;
    view->setScala(std::min(viewport->width() / area.width(), viewport->height() / area.height()));
    view->centerOn(area.center());
    untilPainted(viewport);
    return true;
}
