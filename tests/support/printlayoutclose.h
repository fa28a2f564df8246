#pragma once

class MainWindow;

// The print-layout window closed (the page set-up it parented given back to
// the window) and every sheet with its placed floors gone, for the next test.
void closePrintLayout(MainWindow* window);
