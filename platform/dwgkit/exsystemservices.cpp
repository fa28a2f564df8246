/*
 * Gives Qt's temporary folder unless a host overrides the method.
 */
#include "exsystemservices.h"

#include <QDir>

QString ExSystemServices::temporaryPath() const
{
    return QDir::tempPath();
}
