#pragma once

#include <QVector>

class CTipoMateriale;
class Documento;
class QGraphicsItem;

// Adds plain materials to the window's list until it holds count of them.
void ensureMaterials(Documento* window, int count);

// Gives a material the plain fields the record tests write and compare:
// "Prova", colours (10, 20, 30, 200), (1, 2, 3), (200, 200, 200), ambient
// 0.5, specular 2.25.
void sampleMaterial(CTipoMateriale& material);

// Every material slot under item, its own first, then its children's.
QVector<CTipoMateriale*> slotsUnder(QGraphicsItem* item);
