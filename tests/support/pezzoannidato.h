#pragma once

#include <QByteArray>

class Documento;
class QGraphicsItem;

// A floor file, or a library object, of deep as the program writes it but
// with no bound on how deep it nests: the program's own writer refuses what
// its reader would, and the reader's refusal is tested with these. shallow
// is a node of the same styles that the writer takes (a floor of
// window->mainHdl, or an object), whose file lends its header and tables.
// Empty when either cannot be written so.
QByteArray pezzoSenzaLimite(Documento* window, QGraphicsItem* shallow, QGraphicsItem* deep);
