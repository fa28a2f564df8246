#pragma once

class Documento;
class MyFormatter;

// Lengths shown as centimetres with one decimal and a point, in one field,
// so that tests can compare the texts the panels show.
void usePlainLengths(Documento* window);

// One decimal after a point, in one field.
void usePlainFigures(MyFormatter* formatter);
