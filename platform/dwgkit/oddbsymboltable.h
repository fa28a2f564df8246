#pragma once

// The drawing's tables, their records, dictionaries and the objects the
// import reads beside the entities. They are small records of the file's
// values, kept together.
#include <QHash>
#include <QImage>
#include <memory>
#include <utility>
#include <vector>

#include "odcmcolor.h"
#include "platform/odbase/odgepoint3d.h"
#include "oddbobject.h"

namespace OdDb {
enum LineWeight {
    kLnWt000 = 0, kLnWt005 = 5, kLnWt009 = 9, kLnWt013 = 13, kLnWt015 = 15, kLnWt018 = 18, kLnWt020 = 20,
    kLnWt025 = 25, kLnWt030 = 30, kLnWt035 = 35, kLnWt040 = 40, kLnWt050 = 50, kLnWt053 = 53, kLnWt060 = 60,
    kLnWt070 = 70, kLnWt080 = 80, kLnWt090 = 90, kLnWt100 = 100, kLnWt106 = 106, kLnWt120 = 120,
    kLnWt140 = 140, kLnWt158 = 158, kLnWt200 = 200, kLnWt211 = 211,
    kLnWtByLayer = -1, kLnWtByBlock = -2, kLnWtByLwDefault = -3
};
enum Visibility { kVisible = 0, kInvisible = 1 };
}

class OdDbSymbolTableRecord : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbSymbolTableRecord)
public:
    OdString getName() const { return m_name; }
    void setName(const OdString& name) { m_name = name; }
    // DXF flags (70): 16 from an external reference, ...
    int flags() const { return m_flags; }
    void setFlags(int f) { m_flags = f; }

private:
    OdString m_name;
    int m_flags = 0;
};

// A table: records by name, in file order; names compare case-blind.
class OdDbSymbolTable : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbSymbolTable)
public:
    // The record's id, or a null id.
    OdDbObjectId getAt(const OdString& name) const;
    bool has(const OdString& name) const { return !getAt(name).isNull(); }
    const OdDbObjectIdArray& records() const { return m_records; }
    // A name already present keeps its first record.
    void add(OdDbSymbolTableRecord* record);
    // A new record enters the table's database; a name already present
    // raises OdError.
    OdDbObjectId add(std::unique_ptr<OdDbSymbolTableRecord> record);

private:
    OdDbObjectIdArray m_records;
    QHash<QString, OdDbObjectId> m_byName;
};

class OdDbLayerTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbLayerTableRecord)
public:
    OdCmColor color() const { return m_color; }
    void setColor(const OdCmColor& c) { m_color = c; }
    // A layer off is written as a negative colour.
    bool isOff() const { return m_off; }
    void setIsOff(bool off) { m_off = off; }
    bool isFrozen() const { return flags() & 1; }
    bool isLocked() const { return flags() & 4; }
    bool isPlottable() const { return m_plottable; }
    void setIsPlottable(bool p) { m_plottable = p; }
    OdDbObjectId linetypeObjectId() const { return m_linetype; }
    void setLinetypeObjectId(OdDbObjectId id) { m_linetype = id; }
    OdDb::LineWeight lineWeight() const { return m_weight; }
    void setLineWeight(OdDb::LineWeight w) { m_weight = w; }

private:
    OdCmColor m_color = OdCmColor(OdCmEntityColor::fromIndex(7));
    bool m_off = false;
    bool m_plottable = true;
    OdDbObjectId m_linetype;
    OdDb::LineWeight m_weight = OdDb::kLnWtByLwDefault;
};

class OdDbLinetypeTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbLinetypeTableRecord)
public:
    OdString comments() const { return m_comments; }
    void setComments(const OdString& c) { m_comments = c; }
    double patternLength() const { return m_length; }
    void setPatternLength(double l) { m_length = l; }
    int numDashes() const { return int(m_dashes.size()); }
    // Dash i: positive drawn, negative a gap, 0 a dot.
    double dashLengthAt(int i) const;
    void addDash(double length) { m_dashes.push_back(length); }
    // New dashes are 0 long.
    void setNumDashes(int count);
    void setDashLengthAt(int i, double length);
    bool isScaledToFit() const { return m_scaledToFit; }
    void setIsScaledToFit(bool fit) { m_scaledToFit = fit; }

private:
    OdString m_comments;
    double m_length = 0;
    std::vector<double> m_dashes;
    bool m_scaledToFit = false;
};

class OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbTextStyleTableRecord)
public:
    OdString fileName() const { return m_file; }
    void setFileName(const OdString& f) { m_file = f; }
    OdString bigFontFileName() const { return m_bigFont; }
    void setBigFontFileName(const OdString& f) { m_bigFont = f; }
    double textSize() const { return m_size; }
    void setTextSize(double s) { m_size = s; }
    double xScale() const { return m_xScale; }
    void setXScale(double s) { m_xScale = s; }
    double obliquingAngle() const { return m_oblique; }
    void setObliquingAngle(double a) { m_oblique = a; }
    // The height last used with the style.
    double priorSize() const { return m_priorSize; }
    void setPriorSize(double s) { m_priorSize = s; }
    // A TrueType face; files write it beside the font file.
    void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily);

private:
    OdString m_file;
    OdString m_bigFont;
    double m_size = 0;
    double m_xScale = 1;
    double m_oblique = 0;
    double m_priorSize = 0;
    OdString m_typeface;
    bool m_bold = false, m_italic = false;
    int m_charset = 0, m_pitchAndFamily = 0;
};

class OdDbSortentsTable;
class OdDbEntity;

// A block: its entities in file order; the model and paper spaces are
// blocks with a layout.
class OdDbBlockTableRecord : public OdDbSymbolTableRecord
{
    ODKIT_DECLARE_MEMBERS(OdDbBlockTableRecord)
public:
    OdGePoint3d origin() const { return m_origin; }
    void setOrigin(const OdGePoint3d& p) { m_origin = p; }
    bool isLayout() const { return !m_layout.isNull(); }
    OdDbObjectId getLayoutId() const { return m_layout; }
    void setLayoutId(OdDbObjectId id) { m_layout = id; }
    bool isFromExternalReference() const { return (flags() & 4) != 0; }
    bool isAnonymous() const { return (flags() & 1) != 0; }
    const OdDbObjectIdArray& entities() const { return m_entities; }
    void appendOdDbEntity(OdDbObjectId id) { m_entities.push_back(id); }
    // A new entity enters the block's database at the end of the block.
    OdDbObjectId appendOdDbEntity(std::unique_ptr<OdDbEntity> entity);
    // The block's draw-order table; with createIfNotFound a missing one is
    // made (empty: file order).
    OdDbSortentsTable* getSortentsTable(bool createIfNotFound = false);
    void setSortentsTableId(OdDbObjectId id) { m_sortents = id; }

private:
    OdGePoint3d m_origin;
    OdDbObjectId m_layout;
    OdDbObjectIdArray m_entities;
    OdDbObjectId m_sortents;
};

class OdDbBlockTable : public OdDbSymbolTable
{
    ODKIT_DECLARE_MEMBERS(OdDbBlockTable)
public:
    static OdString modelSpaceName() { return OdString("*Model_Space"); }
    static OdString paperSpaceName() { return OdString("*Paper_Space"); }
    OdDbObjectId getModelSpaceId() const { return getAt(modelSpaceName()); }
    OdDbObjectId getPaperSpaceId() const { return getAt(paperSpaceName()); }
};

// Named entries in insertion order; names compare case-blind.
class OdDbDictionary : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbDictionary)
public:
    OdDbObjectId getAt(const OdString& name) const;
    bool has(const OdString& name) const { return !getAt(name).isNull(); }
    int numEntries() const { return int(m_entries.size()); }
    const std::vector<std::pair<OdString, OdDbObjectId>>& entries() const { return m_entries; }
    // An existing name is given the new id.
    void setAt(const OdString& name, OdDbObjectId id);

private:
    std::vector<std::pair<OdString, OdDbObjectId>> m_entries;
};

class OdDbLayout : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbLayout)
public:
    OdString getLayoutName() const { return m_name; }
    void setLayoutName(const OdString& n) { m_name = n; }
    int getTabOrder() const { return m_tabOrder; }
    void setTabOrder(int order) { m_tabOrder = order; }
    OdDbObjectId getBlockTableRecordId() const { return m_block; }
    void setBlockTableRecordId(OdDbObjectId id) { m_block = id; }

private:
    OdString m_name;
    int m_tabOrder = 0;
    OdDbObjectId m_block;
};

// A block's draw order: entities given a sort handle are drawn as if they
// had that handle; the rest by their own.
class OdDbSortentsTable : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbSortentsTable)
public:
    OdDbObjectId blockId() const { return m_block; }
    void setBlockId(OdDbObjectId id) { m_block = id; }
    void setSortHandle(OdDbObjectId entity, OdDbHandle sortHandle);
    // The block's entities, back to front; erased ones are left out.
    void getFullDrawOrder(OdDbObjectIdArray& ids) const;

private:
    OdDbObjectId m_block;
    QHash<OdDbObject*, quint64> m_sort;
};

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

// The raster settings of the drawing ("ACAD_IMAGE_VARS").
class OdDbRasterVariables : public OdDbObject
{
    ODKIT_DECLARE_MEMBERS(OdDbRasterVariables)
public:
    enum FrameSettings { kImageFrameInvalid = -1, kImageFrameOff = 0, kImageFrameAbove = 1, kImageFrameBelow = 2 };
    enum ImageQuality { kImageQualityInvalid = -1, kImageQualityDraft = 0, kImageQualityHigh = 1 };
    // Made in the named-objects dictionary when missing.
    static OdDbRasterVariables* openRasterVariables(OdDbDatabase* db);
    FrameSettings imageFrame() const { return m_frame; }
    void setImageFrame(FrameSettings f) { m_frame = f; }
    ImageQuality imageQuality() const { return m_quality; }
    void setImageQuality(ImageQuality q) { m_quality = q; }

private:
    FrameSettings m_frame = kImageFrameAbove;
    ImageQuality m_quality = kImageQualityHigh;
};
