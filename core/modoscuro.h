#pragma once

// True when the desktop appearance is dark: the style pickers paint their
// symbols light on it.
extern bool DARK_MODE_ENABLED;
