#include "scene/changemmstraaltezzacommand.h"

#include <QObject>

#include "elements/mypuntographicitem.h"

ChangemMstraAltezzaCommand::ChangemMstraAltezzaCommand(bool show, MainWindow* window)
    : PointPropertyCommand<bool>(show, window, &MyPuntoGraphicItem::mostraAltezza,
                                 &MyPuntoGraphicItem::setMostraAltezza, QObject::tr("Mostra altezza"))
{
}
