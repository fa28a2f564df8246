#pragma once

#include <QString>
#include <QStringList>

class CTipoLucRec;
class Documento;

// A session that a test starts runs the test program again with the
// arguments (path, "new"). Called first in main: in such a run it writes the
// two arguments, one per line, to the file named by the marker variable and
// answers true (main then returns at once).
bool reportStartedSession(int argc, char** argv);
// Names the marker file the next started session writes.
void expectStartedSession(const QString& markerFile);
// The arguments the started session wrote, waiting up to 10 s for it.
QStringList startedSessionArguments(const QString& markerFile);

// The recent-files file of the program and the list it holds.
QString recentFilePath();
QStringList readRecentFile();

// Elements on all floors of the window.
int elementCount(const Documento& window);
// A new floor at the end of the window's floor list, in its scene, holding
// one segment when asked.
CTipoLucRec* addFloorWithSegment(Documento* window, bool withSegment);
