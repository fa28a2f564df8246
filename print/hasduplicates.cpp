/*
 * Puts the names into a set one by one and stops at the first repeat.
 */
#include "print/hasduplicates.h"

#include <QSet>

bool hasDuplicates(const QVector<QString>* names)
{
    if (!names)
        return false;
    QSet<QString> seen;
    for (const QString& name : *names) {
        if (seen.contains(name))
            return true;
        seen.insert(name);
    }
    return false;
}
