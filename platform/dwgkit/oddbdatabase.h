#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "oddbobject.h"
#include "platform/odbase/odgepoint3d.h"
#include "oddbtabelle.h"

class ExHostAppServices;
class OdWrFileBuf;

namespace OdDb {
enum SaveType { kDwg = 0, kDxf = 1, kDxb = 2 };
enum DwgVersion {
    kDHL_Unknown = 0,
    vAC09 = 16, // R11 and R12, "AC1009"
    vAC12 = 19, // R13
    vAC14 = 21,
    vAC15 = 23, // 2000
    vAC18 = 25, // 2004
    vAC21 = 27, // 2007
    vAC24 = 29, // 2010
    vAC27 = 31, // 2013
    vAC32 = 33  // 2018
};
// The $ACADVER text of a version ("AC1015"), empty for an unknown one.
OdString DwgVersionToStr(DwgVersion version);
// The version of an $ACADVER text; kDHL_Unknown when it names none.
DwgVersion DwgVersionFromStr(const OdString& text);
enum MeasurementValue { kEnglish = 0, kMetric = 1 };
}

// What the last write could not hold in its version: counts of what was
// left out or changed.
struct OdDbWriteOmissions
{
    int images = 0;          // IMAGE before R14
    int lineWeights = 0;     // before 2000
    int trueColors = 0;      // the nearest index before 2004
    int hatchesAsSolids = 0; // SOLID triangles before R14
    int mtextsAsTexts = 0;   // one TEXT per line in R12
    int hatches = 0;         // pattern hatches before R14
    int others = 0;          // kinds the writer does not write
    bool isEmpty() const
    {
        return !images && !lineWeights && !trueColors && !hatchesAsSolids && !mtextsAsTexts && !hatches && !others;
    }
    // One line for the user; empty when nothing was left out.
    QString description() const;
};

// The drawing: its objects by handle, the tables, the named-objects
// dictionary and the header values read.
class OdDbDatabase
{
public:
    explicit OdDbDatabase(ExHostAppServices* services = nullptr);
    ~OdDbDatabase();
    OdDbDatabase(const OdDbDatabase&) = delete;
    OdDbDatabase& operator=(const OdDbDatabase&) = delete;

    ExHostAppServices* appServices() const { return m_services; }

    OdDbObjectId getBlockTableId() const { return m_blocks; }
    OdDbObjectId getLayerTableId() const { return m_layers; }
    OdDbObjectId getLinetypeTableId() const { return m_linetypes; }
    OdDbObjectId getTextStyleTableId() const { return m_styles; }
    OdDbObjectId getModelSpaceId() const;
    OdDbObjectId getPaperSpaceId() const;
    OdDbObjectId getNamedObjectsDictionaryId() const { return m_namedObjects; }
    OdDbObjectId getLayoutDictionaryId() const;
    OdDbObjectId getLayerZeroId() const;
    // The object of that handle, or a null id.
    OdDbObjectId getOdDbObjectId(OdDbHandle handle) const;
    OdDbHandle handseed() const { return OdDbHandle(m_nextHandle); }

    OdDb::SaveType originalFileType() const { return m_fileType; }
    OdDb::DwgVersion originalFileVersion() const { return m_version; }
    OdString getFilename() const { return m_filename; }
    OdString getDWGCODEPAGE() const { return m_codePage; }
    int getINSUNITS() const { return m_insUnits; }
    OdDb::MeasurementValue getMEASUREMENT() const { return m_measurement; }
    OdDb::LineWeight getLWDEFAULT() const { return m_lwDefault; }
    int numObjects() const { return int(m_objects.size()); }

    // Header values the writer gives.
    OdGePoint3d getEXTMIN() const { return m_extMin; }
    OdGePoint3d getEXTMAX() const { return m_extMax; }
    void setEXTMIN(const OdGePoint3d& p) { m_extMin = p; }
    void setEXTMAX(const OdGePoint3d& p) { m_extMax = p; }
    double getLTSCALE() const { return m_ltScale; }
    void setLTSCALE(double s) { m_ltScale = s; }
    OdString summaryComments() const { return m_comments; }
    void setSummaryComments(const OdString& c) { m_comments = c; }
    // The active viewport: its centre and height in model space.
    OdGePoint2d activeViewCenter() const { return m_viewCenter; }
    double activeViewHeight() const { return m_viewHeight; }
    // Fits the active viewport and the extents to the model space's
    // entities (the origin when there are none).
    void zoomExtents();

    // Writes the drawing as DXF (kDxf) or binary DXF (kDxb) of a version
    // from R12 to 2018 and commits the file; raises OdError, leaving the
    // file as it was, for another kind or version, a value that is not
    // finite or a failed write. No preview is written.
    void writeFile(OdWrFileBuf* stream, OdDb::SaveType type, OdDb::DwgVersion version,
                   bool saveThumbnailImage = false, int dxfPrecision = 16);
    const OdDbWriteOmissions& lastWriteOmissions() const { return m_omissions; }

    // Made by the reader and by createDatabase.
    template <class T>
    T* addObject(OdDbHandle handle = OdDbHandle())
    {
        auto object = std::make_unique<T>();
        T* raw = object.get();
        adopt(std::move(object), handle);
        return raw;
    }
    // Takes the object and gives it the handle, or the next free one when
    // the handle is null or taken.
    void adopt(std::unique_ptr<OdDbObject> object, OdDbHandle handle);
    void setTableIds(OdDbObjectId blocks, OdDbObjectId layers, OdDbObjectId linetypes, OdDbObjectId styles);
    void setNamedObjectsDictionaryId(OdDbObjectId id) { m_namedObjects = id; }
    void setOriginalFile(OdDb::SaveType type, OdDb::DwgVersion version, const OdString& filename);
    void setDWGCODEPAGE(const OdString& cp) { m_codePage = cp; }
    void setINSUNITS(int units) { m_insUnits = units; }
    void setMEASUREMENT(OdDb::MeasurementValue m) { m_measurement = m; }
    void setLWDEFAULT(OdDb::LineWeight w) { m_lwDefault = w; }
    void reserveHandles(quint64 seed);
    // While a file is read, objects without a handle of their own get one
    // only at the end, once every handle of the file is known.
    void setDeferHandles(bool defer);
    // The tables, the two spaces, layer 0, the standard line types and the
    // layout dictionary with "Model" and "Layout1", where missing.
    void completeDefaults();

private:
    ExHostAppServices* m_services;
    std::vector<std::unique_ptr<OdDbObject>> m_objects;
    QHash<quint64, OdDbObject*> m_byHandle;
    quint64 m_nextHandle = 1;
    bool m_defer = false;
    std::vector<OdDbObject*> m_withoutHandle;
    OdDbObjectId m_blocks, m_layers, m_linetypes, m_styles, m_namedObjects;
    OdDb::SaveType m_fileType = OdDb::kDwg;
    OdDb::DwgVersion m_version = OdDb::vAC32;
    OdString m_filename;
    OdString m_codePage = OdString("ANSI_1252");
    int m_insUnits = 0;
    OdDb::MeasurementValue m_measurement = OdDb::kEnglish;
    OdDb::LineWeight m_lwDefault = OdDb::kLnWt025;
    OdGePoint3d m_extMin, m_extMax;
    double m_ltScale = 1;
    OdString m_comments;
    OdGePoint2d m_viewCenter;
    double m_viewHeight = 1;
    OdDbWriteOmissions m_omissions;
};

// The code page that the drawing's texts are written in before 2007.
enum OdCodePageId { CP_UNDEFINED = 0, CP_ANSI_1250 = 1250, CP_ANSI_1251 = 1251, CP_ANSI_1252 = 1252 };
void odDbSetDWGCODEPAGE(OdDbDatabase& db, OdCodePageId codePage);

// The drawing's summary information, as far as files carry it.
struct OdDbDatabaseSummaryInfo
{
    OdDbDatabase* database = nullptr;
    OdString comments;
    void setComments(const OdString& c) { comments = c; }
    OdString getComments() const { return comments; }
};
OdDbDatabaseSummaryInfo oddbGetSummaryInfo(OdDbDatabase* db);
void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo& info);

using OdDbDatabasePtr = std::shared_ptr<OdDbDatabase>;
