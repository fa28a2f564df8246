#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// The field's text replaced by text as the user types it, then Return: the
// field is marked modified and ends its editing as a user's edit does.
void typeAndEnter(QLineEdit* field, const QString& text);

// A click of the left button on a button or box, and one key
// press on a combo box (Down or Up moves to the next or previous row, as a
// user's choice does, with its activated signal).
void clickWidget(QWidget* widget);
void comboStep(QWidget* combo, bool down);
