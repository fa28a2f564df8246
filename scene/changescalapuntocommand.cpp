#include "scene/changescalapuntocommand.h"

#include <QObject>

#include "elements/mypuntographicitem.h"

ChangeScalaPuntoCommand::ChangeScalaPuntoCommand(qreal scale, MainWindow* window)
    : PointPropertyCommand<qreal>(scale, window, &MyPuntoGraphicItem::scala, &MyPuntoGraphicItem::setScala,
                                  QObject::tr("Scala marker"))
{
}
