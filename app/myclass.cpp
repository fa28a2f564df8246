/*
 * Hands the label text straight to DockBadge, so callers need not include the platform header.
 */
#include "myclass.h"

#include "platform/dockbadge.h"

void MyClass::showLabel(const QString& text)
{
    DockBadge::setLabel(text);
}
