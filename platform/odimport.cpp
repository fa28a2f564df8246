#include "odimport.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

const char* const kEstensioni[] = {".dxf", ".dwg", ".dwf", ".DWG", ".DXF", ".DWF", ".pdf"};

} // namespace

bool odFileDelKit(const QString& path)
{
    for (const char* ext : kEstensioni) {
        if (path.endsWith(QLatin1String(ext)))
            return true;
    }
    return false;
}

QString odImportaFile(const QString& path)
{
    return QCoreApplication::translate("OdImport",
                                       "Il file \"%1\" non è stato letto: il kit di disegno non legge ancora "
                                       "i file DWG, DXF, DWF e PDF.")
        .arg(QFileInfo(path).fileName());
}
