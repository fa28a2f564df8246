#pragma once

#include <QString>

class Documento;

// Reads the saved file into the window's scene; whether it was read whole.
bool readsInto(const QString& file, Documento* target);

// Reads the file into the window's scene with no dialog allowed to open
// and nothing told to the user; *ok whether it was read whole. Answers why
// the read failed, as the reader told its caller (empty when it was read).
QString readFailure(const QString& file, Documento* target, bool* ok = nullptr);
