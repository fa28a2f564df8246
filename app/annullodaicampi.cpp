/*
 * Filters the ShortcutOverride event, which Qt sends to the focused field before it tries the
 * window's shortcuts.
 */
#include "app/annullodaicampi.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

AnnulloDaiCampi::AnnulloDaiCampi(QWidget* window)
    : QObject(window)
{
    // The fields are looked up once: a line edit created later is not watched.
    const QList<QLineEdit*> fields = window->findChildren<QLineEdit*>();
    for (QLineEdit* field : fields)
        field->installEventFilter(this);
}

bool AnnulloDaiCampi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* field = qobject_cast<QLineEdit*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!field || field->isReadOnly() || field->isModified()
        || !(key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)))
        return false;
    // Left unclaimed, the key goes to the window's shortcut.
    event->ignore();
    // True keeps the event from the line edit, which would otherwise claim the key.
    return true;
}
