/*
 * Fills material lists and values for tests and collects the materials an item tree uses.
 */
#include "testmaterials.h"

#include <QGraphicsItem>

#include "document/documento.h"
#include "elements/slotmateriali.h"
#include "styles/ctipomateriale.h"

// Only ever adds: with 2 materials and a count of 5 it appends 3, while a list already longer
// stays as it is.
void ensureMaterials(Documento* window, int count)
{
    while (window->materiale.size() < count)
        window->materiale.append(new CTipoMateriale(window->oggetto()));
}

// Sets these six fields and leaves the others as they were.
void sampleMaterial(CTipoMateriale& material)
{
    material.nomeMateriale = QStringLiteral("Prova");
    material.coloreMatRGB = QColor(10, 20, 30, 200);
    material.coloreSpeculareRGB = QColor(1, 2, 3);
    material.coloreTrasparenzaRGB = QColor(200, 200, 200);
    material.coefficienteAmbientale = 0.5;
    material.controlloSpeculare = 2.25;
}

// Goes depth first, so a child's whole subtree comes before the next child. A material used in
// several slots is listed once for each.
QVector<CTipoMateriale*> slotsUnder(QGraphicsItem* item)
{
    QVector<CTipoMateriale*> list;
    for (int i = 0; i < SlotMateriali::numero(item); ++i)
        list << SlotMateriali::leggi(item, i);
    for (QGraphicsItem* child : item->childItems())
        list << slotsUnder(child);
    return list;
}
