#pragma once

#include <QString>
#include <QVector>

// Whether a name occurs twice (case counts); false for none.
bool hasDuplicates(const QVector<QString>* names);
