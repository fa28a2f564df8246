#pragma once

#include <QMargins>
#include <QMetaType>
#include <QVector>

class QWidget;

Q_DECLARE_METATYPE(QMargins)

// The spacing and contents margins of the main form's layouts, one row per
// widget that holds a layout. A margin side of -1 is the style's own.
struct FormLayoutRow
{
    const char* holder;
    int spacing;
    QMargins margins;
};

const QVector<FormLayoutRow>& formLayoutRows();

// The rows as a QTest data table: columns "spacing" and "margins", the
// holder's name as the tag.
void addFormLayoutData();

// Compares the layout of holder with a row; a side of -1 is left to the
// style. Failures are recorded in the running test.
void compareFormLayout(QWidget* holder, int spacing, const QMargins& margins);
