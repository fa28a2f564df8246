#include "dockbadge.h"

#include <QGuiApplication>

namespace {
const char kAppName[] = "VeltoCad";

QString& currentLabel()
{
    static QString label;
    return label;
}
} // namespace

void DockBadge::setLabel(const QString& label)
{
    currentLabel() = label;
    QString displayName = QLatin1String(kAppName);
    if (!label.isEmpty())
        displayName += QLatin1String(" (") + label + QLatin1Char(')');
    QGuiApplication::setApplicationDisplayName(displayName);
}

QString DockBadge::label()
{
    return currentLabel();
}
