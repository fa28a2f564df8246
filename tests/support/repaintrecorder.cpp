#include "repaintrecorder.h"

#include <QPaintEvent>
#include <QWidget>

RepaintRecorder::RepaintRecorder(QWidget* widget)
    : m_widget(widget)
{
    widget->installEventFilter(this);
}

RepaintRecorder::~RepaintRecorder()
{
    if (m_widget)
        m_widget->removeEventFilter(this);
}

void RepaintRecorder::clear()
{
    m_region = QRegion();
    m_count = 0;
}

bool RepaintRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && event->type() == QEvent::Paint) {
        m_region += static_cast<QPaintEvent*>(event)->region();
        ++m_count;
    }
    return false;
}
