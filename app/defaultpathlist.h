#pragma once

#include <QString>
#include <QVector>

// Text files of one entry per line (the remembered folders).
QVector<QString> loadListdefaultPath(const QString& fileName);
bool saveListdefaultPath(const QString& fileName, const QVector<QString>& list);

// "linkUpdate.json" of this installation.
QString getConfigPath();
