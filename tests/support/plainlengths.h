#pragma once

class MainWindow;

// Lengths shown as centimetres with one decimal and a point, in one field,
// so that tests can compare the texts the panels show.
void usePlainLengths(MainWindow* window);
