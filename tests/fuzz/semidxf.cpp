#include "semidxf.h"

#include "dxfdisegnoprova.h"
#include "platform/odbase/oderror.h"
#include "platform/dwgkit/odwrfilebuf.h"

bool SemiDxf::scriviScritti(const QDir& folder)
{
    ExHostAppServices services;
    const OdDbDatabasePtr db = DxfDisegnoProva::disegno(services);
    for (OdDb::DwgVersion v : {OdDb::vAC09, OdDb::vAC12, OdDb::vAC14, OdDb::vAC15, OdDb::vAC18, OdDb::vAC21,
                               OdDb::vAC24, OdDb::vAC27, OdDb::vAC32}) {
        for (OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
            const QString name = QStringLiteral("scritto-%1.%2")
                                     .arg(OdDb::DwgVersionToStr(v).toQString(), type == OdDb::kDxf ? "dxf" : "dxb");
            try {
                OdWrFileBuf file(OdString(folder.filePath(name)));
                db->writeFile(&file, type, v, false, 16);
            } catch (const OdError&) {
                return false;
            }
        }
    }
    return true;
}
