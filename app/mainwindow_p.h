#pragma once

// Helpers the main window's own source files share; nothing outside app/
// includes this header.

#include <QString>

class MyFormatter;
class QFileDialog;
class QObject;

namespace mainwindow_p {

// The user's settings folder of the program.
QString appData();

// The formatter in slot, made on first use and freed with owner.
MyFormatter* formatterOf(MyFormatter*& slot, QObject* owner);

// A file dialog outlives the action that showed it a little; a timer owned
// by owner closes and deletes it a few seconds later.
void chiudiDopo(QObject* owner, QFileDialog* dialog);

} // namespace mainwindow_p
