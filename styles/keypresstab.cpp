/*
 * Moves the focus between coordinate fields on Tab, finding each field by its object name. The
 * filter looks up the successor's name, searches the window for a line edit so named, and leaves
 * the event to the base class when either step fails.
 */
#include "styles/keypresstab.h"

#include <QKeyEvent>
#include <QLineEdit>

KeyPressTab::KeyPressTab(QObject* parent)
    : QObject(parent)
{
}

QString KeyPressTab::successorOf(const QString& fieldName)
{
    // Each group closes on itself: from dx, three Tabs pass dy and dz and return to dx. Renaming a
    // field's object breaks its link here.
    static const char* const ring[][2] = {
        {"xassolute", "yassolute"},
        {"yassolute", "zassolute"},
        {"zassolute", "xassolute"},
        {"dx", "dy"},
        {"dy", "dz"},
        {"dz", "dx"},
        {"lunghezza", "angolo"},
        {"angolo", "lunghezza"},
    };
    for (const auto& link : ring) {
        if (fieldName == QLatin1String(link[0]))
            return QLatin1String(link[1]);
    }
    return QString();
}

bool KeyPressTab::eventFilter(QObject* obj, QEvent* event)
{
    // Shift+Tab arrives as Key_Backtab and is left to the toolkit.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        const QString next = successorOf(obj->objectName());
        if (!next.isEmpty()) {
            // The fields sit in the owner's form, under the same window.
            QWidget* field = qobject_cast<QWidget*>(obj);
            QWidget* window = field ? field->window() : nullptr;
            QLineEdit* target = window ? window->findChild<QLineEdit*>(next) : nullptr;
            if (target) {
                target->setFocus(Qt::OtherFocusReason);
                target->selectAll();
                // Consuming the key stops the normal Tab handling from moving the focus a second
                // time.
                return true;
            }
        }
    }
    return QObject::eventFilter(obj, event);
}
