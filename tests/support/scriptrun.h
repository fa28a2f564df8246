#pragma once

#include <QByteArray>
#include <QString>

// What one of the project's check scripts said about a tree.
struct ScriptRun
{
    int code = -1;
    QString output;
};

// Runs scripts/<name> of the source tree on root, with its output and
// errors together; code -1 when it did not end normally.
ScriptRun runScript(const QString& name, const QString& root);

// Writes content to path, making its folders.
bool writeFile(const QString& path, const QByteArray& content);
