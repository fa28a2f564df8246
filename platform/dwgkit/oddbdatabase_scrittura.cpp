// The database written as a file, and what the writer reads of it.
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "dxfscrittore.h"
#include "oddbdatabase.h"
#include "oddbentities.h"
#include "odwrfilebuf.h"

// The checks before the try throw without touching the stream. Once writing has begun, a failure
// cancels the stream and passes the error on, so a file is committed only after the whole drawing
// has been written.
void OdDbDatabase::writeFile(OdWrFileBuf* stream, OdDb::SaveType type, OdDb::DwgVersion version,
                             bool saveThumbnailImage, int dxfPrecision)
{
    // No preview goes into a DXF file; reals are always written in their
    // shortest exact form, which 16 digits never shorten.
    Q_UNUSED(saveThumbnailImage)
    Q_UNUSED(dxfPrecision)
    if (!stream || !stream->isOpen())
        throw OdError(eFileAccessErr, QCoreApplication::translate("OdDxf", "Il file da scrivere non è aperto"));
    if (type != OdDb::kDxf && type != OdDb::kDxb)
        throw OdError(eInvalidInput, QCoreApplication::translate("OdDxf", "Il kit di disegno scrive solo file DXF e DXB"));
    // The version table serves as the test: a version without a text in it cannot be written.
    if (OdDb::DwgVersionToStr(version).isEmpty())
        throw OdError(eUnsupportedVersion, QCoreApplication::translate("OdDxf", "Versione del disegno sconosciuta"));
    try {
        DxfScrittore scrittore(*this, stream, type, version, m_services);
        // Assigned only when scrivi returns, so if it throws, lastWriteOmissions still gives the
        // counts of the write before.
        m_omissions = scrittore.scrivi();
        stream->commit();
    } catch (...) {
        stream->cancel();
        throw;
    }
}

// Only counts above zero add a part. With 2 images and 1 hatch the untranslated text is "2
// immagini non scritte; 1 tratteggi non scritti".
QString OdDbWriteOmissions::description() const
{
    const auto tr = [](const char* t) { return QCoreApplication::translate("OdDxf", t); };
    QStringList parti;
    if (images)
        parti << tr("%1 immagini non scritte").arg(images);
    if (lineWeights)
        parti << tr("%1 spessori di linea non scritti").arg(lineWeights);
    if (hatches)
        parti << tr("%1 tratteggi non scritti").arg(hatches);
    if (others)
        parti << tr("%1 entità di tipo non scrivibile tralasciate").arg(others);
    if (trueColors)
        parti << tr("%1 colori resi col colore d'indice più vicino").arg(trueColors);
    if (hatchesAsSolids)
        parti << tr("%1 campiture scritte come triangoli").arg(hatchesAsSolids);
    if (mtextsAsTexts)
        parti << tr("%1 testi su più righe scritti riga per riga").arg(mtextsAsTexts);
    return parti.join(QStringLiteral("; "));
}

// Widens one box over the points of the model space's entities, then sets the extents, view centre
// and view height from it.
void OdDbDatabase::zoomExtents()
{
    // The box starts inside out, so the first finite point sets both its corners. If x0 is still
    // above x1 at the end, no point was counted.
    double x0 = INFINITY, y0 = INFINITY, z0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY, z1 = -INFINITY;
    const auto metti = [&](double x, double y, double z) {
        // One bad coordinate drops the whole point, because an infinity would stretch the box
        // without limit.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
            return;
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        z0 = std::min(z0, z);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
        z1 = std::max(z1, z);
    };
    const auto p3 = [&](const OdGePoint3d& p) { metti(p.x, p.y, p.z); };
    // Two opposite corners of the surrounding square are enough: centre (5, 5) and radius 2 add
    // (3, 3) and (7, 7).
    const auto tondo = [&](const OdGePoint3d& c, double r) {
        metti(c.x - r, c.y - r, c.z);
        metti(c.x + r, c.y + r, c.z);
    };
    auto* model = OdDbBlockTableRecord::cast(getModelSpaceId().openObject());
    // Without a model space the loop runs over an empty list, and the drawing gets the defaults
    // for an empty one.
    for (const OdDbObjectId& id : model ? model->entities() : OdDbObjectIdArray()) {
        OdRxObject* o = id.openObject();
        if (auto* l = OdDbLine::cast(o)) {
            p3(l->startPoint());
            p3(l->endPoint());
        } else if (auto* c = OdDbCircle::cast(o)) {
            tondo(c->center(), c->radius());
        } else if (auto* a = OdDbArc::cast(o)) {
            // The whole circle is counted, so the box can be larger than the arc itself.
            tondo(a->center(), a->radius());
        } else if (auto* p = OdDbPolyline::cast(o)) {
            for (int i = 0; i < p->numVerts(); ++i)
                metti(p->getPointAt(i).x, p->getPointAt(i).y, p->elevation());
        } else if (auto* pb = OdDbPolylineBase::cast(o)) {
            for (const OdDbObjectId& v : pb->vertexIterator()) {
                // Face records can stand in the same list as the vertices, but they describe
                // faces, so their positions are left out.
                if (auto* vv = OdDbVertex::cast(v.openObject()); vv && !OdDbFaceRecord::cast(vv))
                    p3(vv->position());
            }
        } else if (auto* pt = OdDbPoint::cast(o)) {
            p3(pt->position());
        } else if (auto* f = OdDbFace::cast(o)) {
            // All four corners are added; a repeated corner does no harm, since it leaves the
            // minimum and maximum as they are.
            for (int i = 0; i < 4; ++i) {
                OdGePoint3d q;
                f->getVertexAt(i, q);
                p3(q);
            }
        } else if (auto* m = OdDbMText::cast(o)) {
            p3(m->location());
        } else if (auto* t = OdDbText::cast(o)) {
            p3(t->position());
        } else if (auto* im = OdDbRasterImage::cast(o)) {
            OdGePoint3d q;
            OdGeVector3d u, v;
            im->getOrientation(q, u, v);
            p3(q);
            metti(q.x + u.x + v.x, q.y + u.y + v.y, q.z + u.z + v.z);
        } else if (auto* h = OdDbHatch::cast(o)) {
            // A loop may hold vertices or edges, so both lists are read. The points are 2D, and
            // the hatch's elevation gives their z.
            for (int l = 0; l < h->numLoops(); ++l) {
                const OdDbHatchLoop& loop = h->getLoopAt(l);
                for (const OdGePoint2d& v : loop.vertices)
                    metti(v.x, v.y, h->elevation());
                for (const OdDbHatchEdge& e : loop.edges) {
                    if (e.type == OdDbHatchEdge::kLine) {
                        metti(e.start.x, e.start.y, h->elevation());
                        metti(e.end.x, e.end.y, h->elevation());
                    } else if (e.type == OdDbHatchEdge::kCirArc) {
                        // Like an arc entity, an arc edge counts as its full circle.
                        tondo(OdGePoint3d(e.center.x, e.center.y, h->elevation()), e.radius);
                    }
                }
            }
        }
    }
    // Testing x is enough, since metti changes all three coordinates together. The height becomes
    // 1, not 0, so the view keeps a usable size.
    if (x0 > x1) {
        m_extMin = m_extMax = OdGePoint3d();
        m_viewCenter = OdGePoint2d();
        m_viewHeight = 1;
        return;
    }
    m_extMin = OdGePoint3d(x0, y0, z0);
    m_extMax = OdGePoint3d(x1, y1, z1);
    m_viewCenter = OdGePoint2d((x0 + x1) / 2, (y0 + y1) / 2);
    // The view is 1.5 times as wide as it is high.
    m_viewHeight = std::max({y1 - y0, (x1 - x0) / 1.5, 1e-9});
}

void odDbSetDWGCODEPAGE(OdDbDatabase& db, OdCodePageId codePage)
{
    // An undefined code page is stored as "ANSI_1252"; otherwise the enum's value is the number,
    // so CP_ANSI_1251 gives "ANSI_1251".
    const int numero = codePage == CP_UNDEFINED ? 1252 : int(codePage);
    db.setDWGCODEPAGE(OdString(QStringLiteral("ANSI_%1").arg(numero)));
}

// Returns a copy of the comments: changes to it reach the drawing only through oddbPutSummaryInfo.
// A null database gives an empty info.
OdDbDatabaseSummaryInfo oddbGetSummaryInfo(OdDbDatabase* db)
{
    OdDbDatabaseSummaryInfo info;
    info.database = db;
    if (db)
        info.comments = db->summaryComments();
    return info;
}

void oddbPutSummaryInfo(const OdDbDatabaseSummaryInfo& info)
{
    // An info made from a null database is refused here, as there is no drawing to write it to.
    if (!info.database)
        throw OdError(eNullPtr);
    info.database->setSummaryComments(info.comments);
}
