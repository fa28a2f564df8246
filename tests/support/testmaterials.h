#pragma once

class MainWindow;

// Adds plain materials to the window's list until it holds count of them.
void ensureMaterials(MainWindow* window, int count);
