#pragma once

#include <QString>

// One field of a PCD point record.
struct PCLField
{
    // "_" is a placeholder whose bytes the body readers skip.
    QString name;
    qint32 offset = 0;
    qint32 datatype = 0;
    qint32 count = 0;
};
