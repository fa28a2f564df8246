#pragma once

#include <QString>

class MainWindow;

// Reads the saved file into the window's scene; whether it was read whole.
bool readsInto(const QString& file, MainWindow* target);

// Reads the file into the window's scene with no dialog allowed to open
// and nothing told to the user; *ok whether it was read whole. Answers why
// the read failed, as the reader told its caller (empty when it was read).
QString readFailure(const QString& file, MainWindow* target, bool* ok = nullptr);
