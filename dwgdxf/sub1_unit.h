#pragma once

#include <QString>

// The absolute, cleaned folder of a file path (the file need not exist); a
// relative path is taken from the current folder, an empty one stays empty.
QString getDirectoryFromFilePath(const QString& filePath);
