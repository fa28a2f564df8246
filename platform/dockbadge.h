#pragma once

#include <QString>

// Linux has no Dock tile: the badge goes into the application display name,
// which the window system appends to window titles, so each process can still
// be told apart.
class DockBadge
{
public:
    DockBadge() = delete;

    static void setLabel(const QString& label);
    static QString label();
};
