#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

// An independent reading of DXF files: Debian's python3-ezdxf reads each
// file, audits it, and tells in JSON its version, the audit's errors and
// fixes, the tables and every model-space entity's type, layer and key
// values. The program itself never uses ezdxf.
struct EzdxfLettura
{
    bool ok = false;
    QString errore;    // why the reader could not run, when !ok
    QJsonArray files;  // one object per path, in the order given
};

// Runs /usr/bin/python3 (a PATH may put first a Python without ezdxf).
EzdxfLettura leggiConEzdxf(const QStringList& paths);
