#pragma once

class Documento;

// Adds plain materials to the window's list until it holds count of them.
void ensureMaterials(Documento* window, int count);
