#pragma once

#include <QImage>

#include "oddbobject.h"
#include "platform/odbase/odgepoint3d.h"

class OdDbRasterImageDef : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbRasterImageDef)
public:
    OdString sourceFileName() const { return m_file; }
    void setSourceFileName(const OdString& f) { m_file = f; }
    OdGePoint2d size() const { return m_size; }
    void setSize(const OdGePoint2d& s) { m_size = s; }
    // A picture the kit made itself (a PDF page's), kept in memory: no
    // file stands behind it, and it is not written.
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    // The named-objects dictionary's "ACAD_IMAGE_DICT", made when missing.
    static OdDbObjectId createImageDictionary(OdDbDatabase* db);
    static OdDbObjectId imageDictionary(OdDbDatabase* db);

private:
    OdString m_file;
    OdGePoint2d m_size;
    QImage m_image;
};
