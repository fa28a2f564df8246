#pragma once

#include <QImage>
#include <QString>

class QRect;

class QWidget;

// What a change leaves queued (the scene's processing of changed items, its
// update signal, the window's repaint) delivered until nothing is left.
void settlePaint();

// The widget's pixels as they stand in its window's backing store: what the
// user sees, repainted only where the program asked.
QImage shownPixels(QWidget* widget);

// The same widget painted whole, now, into the same backing store.
QImage freshPixels(QWidget* widget);

// The pixels of two pictures of one size that differ by more than the few
// levels the raster engine's antialiasing gives a line cut at a repaint's
// edge: anything missing or left behind differs by far more. where, when
// given, grows to hold them.
int differingPixels(const QImage& one, const QImage& other, QRect* where = nullptr);

// Empty when what is shown equals the fresh render; otherwise the failure's
// message for step, with both pictures saved in the temporary folder under
// name.
QString pixelMismatch(const QImage& shown, const QImage& fresh, const QString& name, const QString& step);
// The same with the differing pixels counted by differing.
QString pixelMismatch(const QImage& shown, const QImage& fresh, const QString& name, const QString& step,
                      int (*differing)(const QImage&, const QImage&, QRect*));

// pixelMismatch of what the widget shows now against a fresh render of it,
// read in that order: the fresh render overwrites what is shown.
QString screenMismatch(QWidget* widget, const QString& name, const QString& step);
