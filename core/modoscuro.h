#pragma once

// Whether the desktop appearance is dark: the style pickers paint their
// symbols light on it. The window sets it from the desktop as it starts.
namespace ModoScuro {
bool attivo();
void imposta(bool scuro);
} // namespace ModoScuro
