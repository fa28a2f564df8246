#pragma once

#include <QByteArray>

class CTipiElementi;

// The record element writes, laid out as a file of an older series reads
// it: the fields later series added are taken out again. It covers what
// prototypes carry: the lists with the locked flag (from 121), the opacity
// (from 112) and the opening's frame mark (from 114).
QByteArray olderRecord(CTipiElementi* element, int series);
