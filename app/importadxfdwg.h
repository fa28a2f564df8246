#pragma once

#include <QString>

class DXFGraphicsItem;
class MainWindow;

// Imports a DXF or binary DXF drawing into the current floor: asks for the
// file when fileName is empty, reads it, asks for the layout, the unit and
// the options, and converts the layout. A DWG or DWF file gets one message
// and nothing else.
void ImportaDxfDwg(MainWindow* win, QString fileName);

// True for a drawing kind this program cannot read (DWG, DWF), whatever
// the case of its suffix.
bool formatoNonLetto(const QString& path);
// The message that names such a file.
QString messaggioSoloDxf(const QString& path);

// The drawing shown as the user meets it: selected, in view, with its page.
void mostraDisegnoImportato(MainWindow* win, DXFGraphicsItem* drawing);
