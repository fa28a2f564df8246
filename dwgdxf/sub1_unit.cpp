/*
 * Takes the folder from the path through QFileInfo, without opening the file.
 */
#include "sub1_unit.h"

#include <QFileInfo>

QString getDirectoryFromFilePath(const QString& filePath)
{
    if (filePath.isEmpty())
        return QString();
    return QFileInfo(filePath).absolutePath();
}
