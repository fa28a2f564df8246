#include "scene/pointpropertycommand.h"

#include <QGraphicsItem>

#include "app/mainwindow.h"
#include "elements/mypuntographicitem.h"
#include "scene/scene.h"

template <typename T>
PointPropertyCommand<T>::PointPropertyCommand(T value, MainWindow* window, Getter get, Setter set,
                                              const QString& text)
    : win(window)
    , m_set(set)
    , myValue(value)
    , defaultValue(value)
{
    if (win && win->scene()) {
        const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
        for (QGraphicsItem* item : selected) {
            if (item->type() != QGraphicsItem::UserType + TYPE_PUNTO)
                continue;
            auto* point = static_cast<MyPuntoGraphicItem*>(item);
            m_points.append(point);
            m_oldValues.append((point->*get)());
        }
    }
    if (win)
        defaultValue = (win->defaultPunto()->*get)();
    setText(text);
}

template <typename T>
void PointPropertyCommand<T>::apply(bool newValue)
{
    if (!win)
        return;
    if (m_points.isEmpty()) {
        (win->defaultPunto()->*m_set)(newValue ? myValue : defaultValue);
    } else {
        for (int i = 0; i < m_points.size(); ++i) {
            MyPuntoGraphicItem* point = m_points.at(i);
            if (!point)
                continue;
            (point->*m_set)(newValue ? myValue : m_oldValues.at(i));
            point->update();
        }
    }
    win->daAggiornare3D = true;
    MyPuntoGraphicItem::fillUserFields(win);
    win->setWindowModified(true);
}

template class PointPropertyCommand<qreal>;
template class PointPropertyCommand<bool>;
