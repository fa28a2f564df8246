#pragma once

class Documento;
class QComboBox;

// One row per floor of the document's list, in order: its number from 1 and
// its name, the print icon for a floor placed on a sheet, else the icon of
// a floor with or without visible elements.
void riempiRighePiani(QComboBox* combo, Documento* documento);
