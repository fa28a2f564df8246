#pragma once

#include <QImage>

class QWidget;

// What a change leaves queued (the scene's processing of changed items, its
// update signal, the window's repaint) delivered until nothing is left.
void settlePaint();

// The widget's pixels as they stand in its window's backing store: what the
// user sees, repainted only where the program asked.
QImage shownPixels(QWidget* widget);

// The same widget painted whole, now, into the same backing store.
QImage freshPixels(QWidget* widget);
