#pragma once

#include <QString>
#include <QWidget>

class QDialog;
class QLineEdit;

// The field's text replaced by text as the user types it, then Return: the
// field is marked modified and ends its editing as a user's edit does.
void typeAndEnter(QLineEdit* field, const QString& text);

// A click of the left button on a button or box, and one key
// press on a combo box (Down or Up moves to the next or previous row, as a
// user's choice does, with its activated signal).
void clickWidget(QWidget* widget);
void comboStep(QWidget* combo, bool down);

// The field focused, its text selected and replaced by text as the user
// types it, then the key end (none when Qt::Key_unknown).
void typeInto(QWidget* field, const QString& text, Qt::Key end = Qt::Key_unknown);

// The named child of a dialog or window; a form without it is a fault, and
// the test program stops there.
template <typename T>
T* child(QWidget& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// A click on the OK button of the dialog's "buttonBox".
void clickOk(QDialog& dialog);
