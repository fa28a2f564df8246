/*
 * Waits for a widget's first paint event, then posts the task to the event loop, so it runs after
 * that paint.
 */
#include "avvioalprimodisegno.h"

#include <QEvent>
#include <QWidget>

AvvioAlPrimoDisegno::AvvioAlPrimoDisegno(QWidget* widget, std::function<void()> task)
    : QObject(widget)
    , m_task(std::move(task))
{
    widget->installEventFilter(this);
}

bool AvvioAlPrimoDisegno::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_queued) {
        m_queued = true;
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Runs from a local copy, since the task may destroy the widget, and this child
                // with it.
                const std::function<void()> task = m_task;
                deleteLater();
                task();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
