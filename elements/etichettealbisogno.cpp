#include "elements/etichettealbisogno.h"

#include <QGraphicsItem>

#include "elements/ctipielementi.h"

namespace {

// The item's own data key; the toolkit keeps data only for items given some.
constexpr int kDataEtichetteInAttesa = 257;

} // namespace

void EtichetteAlBisogno::rimanda(QGraphicsItem* item)
{
    if (item)
        item->setData(kDataEtichetteInAttesa, true);
}

bool EtichetteAlBisogno::inAttesa(const QGraphicsItem* item)
{
    return item && item->data(kDataEtichetteInAttesa).toBool();
}

void EtichetteAlBisogno::fai(QGraphicsItem* item)
{
    if (!inAttesa(item))
        return;
    item->setData(kDataEtichetteInAttesa, QVariant());
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->addLabels();
}
