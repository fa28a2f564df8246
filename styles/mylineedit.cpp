#include "styles/mylineedit.h"

#include <QKeyEvent>

myLineEdit::myLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

bool myLineEdit::event(QEvent* event)
{
    // Caught here rather than in keyPressEvent: the widget's own focus
    // chain would take the Tab key before keyPressEvent sees it.
    if (event->type() == QEvent::KeyPress && m_next && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        m_next->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QLineEdit::event(event);
}
