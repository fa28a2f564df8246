#pragma once

#include <QString>

class MainWindow;

// Reads the saved file into the window's scene; whether it was read whole.
bool readsInto(const QString& file, MainWindow* target);
