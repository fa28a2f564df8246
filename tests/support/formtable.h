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

// The widgets of the property panel's pages: the page, the name, the class
// the form gives it ("tool-box page" for a page of a QToolBox), the widget
// it sits in (empty: only the page is checked), its caption (nullptr: not
// checked) and its tooltip.
struct FormWidgetRow
{
    int page;
    const char* name;
    const char* cls;
    const char* holder;
    const char* text;
    const char* tip;
};

const QVector<FormWidgetRow>& formWidgetRows();

// The rows of the pages first to last as a QTest data table: column "row"
// (the place in formWidgetRows()), the widget's name as the tag.
void addFormWidgetData(int first, int last);

// Checks one row against the window's widgets and the page the row names.
// Failures are recorded in the running test.
void compareFormWidget(const QWidget* window, const QWidget* page, const FormWidgetRow& row);
