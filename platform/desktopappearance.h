#pragma once

// Whether the desktop shows a dark appearance.
class DesktopAppearance
{
public:
    DesktopAppearance() = delete;

    // True for a dark window colour in the application palette (which the
    // platform theme takes from the desktop) or a GTK_THEME ending in ":dark".
    static bool isDark();
};
