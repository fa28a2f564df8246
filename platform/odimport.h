#pragma once

#include <QString>

// Drawings and PDF pages read through the drawing kit.
//
// True when the path names a file the kit is asked to read: DWG, DXF, DWF
// (extension all lower or all upper case) or a PDF page (".pdf").
bool odFileDelKit(const QString& path);
// Reads the file into the drawing; answers an empty text when it did, else
// why not, for the user. This kit reads no drawing yet.
QString odImportaFile(const QString& path);
