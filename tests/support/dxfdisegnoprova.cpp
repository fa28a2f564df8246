#include "dxfdisegnoprova.h"

#include <array>

#include "platform/dwgkit/oddbentities.h"

namespace {
template <class T>
T* apri(OdDbObjectId id)
{
    return T::cast(id.openObject());
}
} // namespace

OdCmEntityColor DxfDisegnoProva::veroColore()
{
    return OdCmEntityColor::fromRgb(200, 100, 50);
}

QString DxfDisegnoProva::layerAccentato()
{
    return QStringLiteral("Citt\u00e0_\u00d8");
}

QString DxfDisegnoProva::testo()
{
    return QStringLiteral("{\\fArial|b1|i1;Citt\u00e0 \u00d8\\Pseconda riga \u03a9}");
}

OdDbDatabasePtr DxfDisegnoProva::disegno(ExHostAppServices& services)
{
    OdDbDatabasePtr db = services.createDatabase(true, OdDb::kEnglish);
    odDbSetDWGCODEPAGE(*db, CP_ANSI_1252);
    auto* lts = apri<OdDbSymbolTable>(db->getLinetypeTableId());
    auto lt = OdDbLinetypeTableRecord::createObject();
    lt->setName(OdString("Type_Line_0"));
    lt->setComments(OdString("Tratteggio"));
    lt->setNumDashes(2);
    lt->setDashLengthAt(0, 0.5);
    lt->setDashLengthAt(1, -0.25);
    lt->setPatternLength(0.75);
    lt->setIsScaledToFit(false);
    const OdDbObjectId ltId = lts->add(std::move(lt));

    auto* layers = apri<OdDbSymbolTable>(db->getLayerTableId());
    const auto layer = [&](const QString& name, OdCmEntityColor c, bool off) {
        auto l = OdDbLayerTableRecord::createObject();
        l->setName(OdString(name));
        l->setColor(c);
        l->setIsOff(off);
        l->setLinetypeObjectId(ltId);
        layers->add(std::move(l));
    };
    layer(QStringLiteral("Piano_terra"), OdCmEntityColor::fromIndex(3), false);
    layer(layerAccentato(), OdCmEntityColor::fromIndex(5), false);
    layer(QStringLiteral("Spento"), OdCmEntityColor::fromIndex(1), true);

    auto* styles = apri<OdDbSymbolTable>(db->getTextStyleTableId());
    auto st = OdDbTextStyleTableRecord::createObject();
    st->setName(OdString("Velto"));
    st->setFont(OdString("Arial"), true, true, 0, 34);
    st->setFileName(OdString("arial.ttf"));
    st->setPriorSize(2.5);
    const OdDbObjectId styleId = styles->add(std::move(st));

    auto* ms = apri<OdDbBlockTableRecord>(db->getModelSpaceId());
    auto line = OdDbLine::createObject();
    line->setDatabaseDefaults(db.get());
    line->setStartPoint(OdGePoint3d(0, 0, 0));
    line->setEndPoint(OdGePoint3d(1, 0, 0));
    line->setLayer(OdString("Piano_terra"));
    line->setLinetype(OdString("Type_Line_0"));
    line->setLineWeight(OdDb::kLnWt030);
    ms->appendOdDbEntity(std::move(line));

    auto poly = OdDbPolyline::createObject();
    poly->setLayer(OdString(layerAccentato()));
    poly->setColor(veroColore());
    poly->addVertexAt(0, OdGePoint2d(10, 10));
    poly->addVertexAt(1, OdGePoint2d(20, 10), 0.5);
    poly->addVertexAt(2, OdGePoint2d(20, 20));
    poly->addVertexAt(3, OdGePoint2d(10, 20));
    poly->setClosed(true);
    poly->setThickness(3);
    ms->appendOdDbEntity(std::move(poly));

    auto circle = OdDbCircle::createObject();
    circle->setCenter(OdGePoint3d(-5, 5, 0));
    circle->setRadius(2);
    circle->setColorIndex(1);
    const OdDbObjectId circleId = ms->appendOdDbEntity(std::move(circle));

    auto arc = OdDbArc::createObject();
    arc->setCenter(OdGePoint3d(0, -8, 0));
    arc->setRadius(1.5);
    arc->setStartAngle(0.25);
    arc->setEndAngle(2.5);
    ms->appendOdDbEntity(std::move(arc));

    auto hatch = OdDbHatch::createObject();
    hatch->setPattern(OdDbHatch::kPreDefined, OdString("SOLID"));
    hatch->setColorIndex(4);
    ms->appendOdDbEntity(std::move(hatch));
    auto* h = OdDbHatch::cast(ms->entities().back().openObject());
    h->setAssociative(true);
    h->appendLoop(OdDbHatchLoop::kExternal, OdDbObjectIdArray{circleId});

    auto text = OdDbMText::createObject();
    text->setLayer(OdString(layerAccentato()));
    text->setAttachment(1);
    text->setRotation(0.3);
    text->setLocation(OdGePoint3d(3, 4, 0));
    text->setTextHeight(2.5);
    text->setContents(OdString(testo()));
    ms->appendOdDbEntity(std::move(text));
    OdDbMText::cast(ms->entities().back().openObject())->setTextStyle(styleId);

    auto point = OdDbPoint::createObject();
    point->setPosition(OdGePoint3d(7, -7, 1));
    ms->appendOdDbEntity(std::move(point));

    const OdDbObjectId images = OdDbRasterImageDef::createImageDictionary(db.get());
    auto* dict = apri<OdDbDictionary>(images);
    auto def = db->addObject<OdDbRasterImageDef>();
    def->setOwnerId(images);
    def->setSourceFileName(OdString("foto.png"));
    def->setSize(OdGePoint2d(640, 480));
    dict->setAt(OdString("foto"), def->objectId());
    auto image = OdDbRasterImage::createObject();
    image->setImageDefId(def->objectId());
    image->setOrientation(OdGePoint3d(30, 0, 0), OdGeVector3d(64, 0, 0), OdGeVector3d(0, 48, 0));
    ms->appendOdDbEntity(std::move(image));
    OdDbRasterVariables::openRasterVariables(db.get())->setImageFrame(OdDbRasterVariables::kImageFrameOff);

    auto face = OdDbFace::createObject();
    face->setVertexAt(0, OdGePoint3d(0, 0, 0));
    face->setVertexAt(1, OdGePoint3d(1, 0, 0));
    face->setVertexAt(2, OdGePoint3d(1, 1, 1));
    face->setVertexAt(3, OdGePoint3d(0, 1, 1));
    face->makeEdgeInvisibleAt(2);
    ms->appendOdDbEntity(std::move(face));

    ms->appendOdDbEntity(OdDb3dPolyline::createObject());
    auto* p3 = OdDb3dPolyline::cast(ms->entities().back().openObject());
    for (int i = 0; i < 3; ++i) {
        auto v = OdDb3dPolylineVertex::createObject();
        v->setPosition(OdGePoint3d(i, i * i, i * 0.5));
        p3->appendVertex(std::move(v));
    }

    ms->appendOdDbEntity(OdDbPolygonMesh::createObject());
    auto* mesh = OdDbPolygonMesh::cast(ms->entities().back().openObject());
    mesh->setMSize(2);
    mesh->setNSize(2);
    for (int i = 0; i < 4; ++i) {
        auto v = OdDbPolygonMeshVertex::createObject();
        v->setPosition(OdGePoint3d(40 + i / 2, i % 2, i * 0.25));
        mesh->appendVertex(std::move(v));
    }

    ms->appendOdDbEntity(OdDbPolyFaceMesh::createObject());
    auto* pf = OdDbPolyFaceMesh::cast(ms->entities().back().openObject());
    const OdGePoint3d corners[] = {{50, 0, 0}, {51, 0, 0}, {51, 1, 0}, {50, 1, 1}};
    for (const OdGePoint3d& c : corners) {
        auto v = OdDbPolyFaceMeshVertex::createObject();
        v->setPosition(c);
        pf->appendVertex(std::move(v));
    }
    for (const auto& f : {std::array<int, 3>{1, 2, 3}, std::array<int, 3>{1, 3, -4}}) {
        auto r = OdDbFaceRecord::createObject();
        for (int i = 0; i < 3; ++i)
            r->setVertexAt(i, f[size_t(i)]);
        pf->appendFaceRecord(std::move(r));
    }

    db->setLTSCALE(2);
    db->zoomExtents();
    OdDbDatabaseSummaryInfo info = oddbGetSummaryInfo(db.get());
    info.setComments(OdString("Esportato"));
    oddbPutSummaryInfo(info);
    return db;
}

