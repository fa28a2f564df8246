#pragma once

#include <QPoint>
#include <QTransform>

// The views as a document stores them: the plan view's transform and
// scroll position, the vector view's transform. The window gives them to
// the writer and takes them back from the reader.
struct StatoVista
{
    QTransform pianta;
    QTransform vettoriale;
    QPoint scorrimento;
};
