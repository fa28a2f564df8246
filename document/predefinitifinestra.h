#pragma once

#include <QByteArray>
#include <QList>

// What of the defaults block only a window has: its layout, its splitters
// and two toggles of its menus. The document keeps what it last read, so a
// document with no window writes back what it was given.
struct PredefinitiFinestra
{
    QByteArray stato;      // toolbars and docks
    QByteArray geometria;  // place and size on the screen
    QList<int> divisore;   // plan view and element panel; empty when unknown
    QList<int> divisore3D; // plan and 3D view; empty when unknown
    bool includiIntersecati = false;
    bool senzaManiglie = false;
    // The block brought the render settings, which then stay as read.
    bool renderLetto = false;
};
