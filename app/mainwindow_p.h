#pragma once

// Helpers the main window's own source files share; nothing outside app/
// includes this header.

#include <QString>

#include <memory>

class MyFormatter;
class QFileDialog;
class QObject;

namespace mainwindow_p {

// A file dialog outlives the action that showed it a little; a timer owned
// by owner closes and deletes it a few seconds later.
void chiudiDopo(QObject* owner, QFileDialog* dialog);

} // namespace mainwindow_p
