/*
 * Keeps an image definition's picture and pixel size in step, and looks up the dictionary of
 * definitions with or without making it.
 */
#include "oddbrasterimagedef.h"

#include "oddbdatabase.h"
#include "voceoggettinominati.h"

ODKIT_DEFINE_MEMBERS(OdDbRasterImageDef, OdDbObject, "IMAGEDEF", 0)

OdDbObjectId OdDbRasterImageDef::createImageDictionary(OdDbDatabase* db)
{
    return voceDelDizionario(db, "ACAD_IMAGE_DICT", true, false);
}

OdDbObjectId OdDbRasterImageDef::imageDictionary(OdDbDatabase* db)
{
    return voceDelDizionario(db, "ACAD_IMAGE_DICT", false, false);
}

void OdDbRasterImageDef::setImage(const QImage& image)
{
    m_image = image;
    // A null QImage has width and height 0, so it sets the size to 0 by 0.
    m_size = OdGePoint2d(image.width(), image.height());
}
