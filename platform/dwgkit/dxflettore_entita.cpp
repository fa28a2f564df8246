// The entities of a DXF file, each into its kit class.
#include <QCoreApplication>
#include <cmath>

#include "dxflettore.h"
#include "platform/odbase/oderror.h"

namespace {
// Messages are looked up in the translation context "OdDxf". With no translation loaded, Qt gives
// the source text back, so the placeholders can still be filled through arg.
QString tr(const char* text)
{
    return QCoreApplication::translate("OdDxf", text);
}

// Factor from degrees to radians: 90 becomes about 1.5708.
constexpr double kGradi = M_PI / 180.0;

// Line weights in hundredths of a millimetre, in rising order. pesoDi depends on that order,
// because it keeps the last entry that does not exceed its argument.
const int kPesi[] = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// Brings a 370 value to a weight of the table. -1, -2 and -3 are special weights and pass
// unchanged; anything lower becomes the default. Other values round down: 27 gives 25, and 300
// gives 211.
OdDb::LineWeight pesoDi(qint64 v)
{
    if (v < 0)
        return v >= -3 ? OdDb::LineWeight(v) : OdDb::kLnWtByLwDefault;
    int peso = 0;
    for (int p : kPesi) {
        if (p <= v)
            peso = p;
    }
    return OdDb::LineWeight(peso);
}

// x, y or z of a point group (10..18 with 20..28 and 30..38).
void punto(OdGePoint3d& p, const DxfGruppo& g, int base)
{
    // A call writes at most one coordinate and leaves p alone for a foreign code, so callers can
    // pass it every group of a record. With base 11, the codes 11, 21 and 31 go to x, y and z.
    if (g.codice == base)
        p.x = g.reale;
    else if (g.codice == base + 10)
        p.y = g.reale;
    else if (g.codice == base + 20)
        p.z = g.reale;
}

// The code test of punto without the storing, for a caller that must know whether a group of that
// point came at all.
bool diPunto(const DxfGruppo& g, int base)
{
    return g.codice == base || g.codice == base + 10 || g.codice == base + 20;
}

// Works as punto does, for a vector. Base 210 makes it take the extrusion groups 210, 220 and 230.
void vettore(OdGeVector3d& v, const DxfGruppo& g, int base)
{
    if (g.codice == base)
        v.x = g.reale;
    else if (g.codice == base + 10)
        v.y = g.reale;
    else if (g.codice == base + 20)
        v.z = g.reale;
}

// The kinds entita switches on. A kind added here needs an entry in tipoDi and a case in entita
// that creates its object through nuova, or finisciEntita would be called with a null pointer.
enum Tipo {
    Sconosciuto, Line, Circle, Arc, Ellipse, LwPolyline, Polyline, Vertex, SeqEnd, Spline, Text, MText, Attrib,
    AttDef, Insert, Hatch, Dimension, ArcDimension, Solid, Trace, Face, Point, Image, Wipeout, Solid3d, Region,
    Body, Leader, Mline, Ray, Xline, Shape, Tolerance, Viewport, Ole2Frame, Table, Mesh, Proxy
};

// The match is exact and case-sensitive. A name outside the table gives Sconosciuto, for which
// entita still creates an entity, so an unknown kind is kept rather than dropped.
Tipo tipoDi(const QByteArray& nome)
{
    static const QHash<QByteArray, Tipo> tipi = {
        {"LINE", Line}, {"CIRCLE", Circle}, {"ARC", Arc}, {"ELLIPSE", Ellipse}, {"LWPOLYLINE", LwPolyline},
        {"POLYLINE", Polyline}, {"VERTEX", Vertex}, {"SEQEND", SeqEnd}, {"SPLINE", Spline}, {"TEXT", Text},
        {"MTEXT", MText}, {"ATTRIB", Attrib}, {"ATTDEF", AttDef}, {"INSERT", Insert}, {"HATCH", Hatch},
        {"DIMENSION", Dimension}, {"ARC_DIMENSION", ArcDimension}, {"SOLID", Solid}, {"TRACE", Trace},
        {"3DFACE", Face}, {"POINT", Point}, {"IMAGE", Image}, {"WIPEOUT", Wipeout}, {"3DSOLID", Solid3d},
        {"REGION", Region}, {"BODY", Body}, {"LEADER", Leader}, {"MLINE", Mline}, {"RAY", Ray},
        {"XLINE", Xline}, {"SHAPE", Shape}, {"TOLERANCE", Tolerance}, {"VIEWPORT", Viewport},
        {"OLE2FRAME", Ole2Frame}, {"ACAD_TABLE", Table}, {"MESH", Mesh}, {"ACAD_PROXY_ENTITY", Proxy}};
    return tipi.value(nome, Sconosciuto);
}
} // namespace

// Searches for the handle before the groups are interpreted, because nuova passes it to the
// database together with the new object. The result is 0 when no handle stands before the first
// 100.
quint64 DxfLettore::handleDelRecord() const
{
    for (const DxfGruppo& g : m_record) {
        if (g.codice == 5 || g.codice == 105)
            return g.handle();
        if (g.codice == 100)
            break; // the handle comes before the first subclass
    }
    return 0;
}

// Reads records up to the closing one, which is ENDBLK for a block and ENDSEC when block is null.
// A null from entita means there is nothing to append: the record closed a sequence, had no owner,
// or was already attached to its polyline or insert.
void DxfLettore::sezioneEntita(OdDbBlockTableRecord* block)
{
    // Vertices and attributes may attach only to an owner from the same section or block, so
    // pointers left by an earlier run are dropped here and again at the end.
    m_polyline = nullptr;
    m_insert = nullptr;
    for (;;) {
        leggiRecord();
        if (m_tipo == (block ? "ENDBLK" : "ENDSEC"))
            break;
        // These records mean that the expected end never came. The code relies on errore not
        // returning; otherwise a block would report both messages and the loop would read on past
        // the end.
        if (m_tipo == "ENDSEC" || m_tipo == "EOF" || m_tipo == "SECTION") {
            if (block)
                errore(m_rigaTipo, tr("il blocco \"%1\" non finisce con ENDBLK").arg(block->getName().toQString().left(40)));
            errore(m_rigaTipo, tr("la sezione non finisce con ENDSEC"));
        }
        // The space is asked for only after entita has read the groups, since group 67 sets the
        // paper space flag. Inside a block the flag has no say in where the entity goes.
        if (OdDbEntity* e = entita(m_tipo))
            aggiungi(e, block ? block : spazio(e->inPaperSpace()));
    }
    m_polyline = nullptr;
    m_insert = nullptr;
}

// Links the two in both directions by id. The object itself has belonged to the database since
// nuova, so no ownership moves here.
void DxfLettore::aggiungi(OdDbEntity* entity, OdDbBlockTableRecord* block)
{
    entity->setOwnerId(block->objectId());
    block->appendOdDbEntity(entity->objectId());
}

// Handles the groups shared by all kinds. True means the group is used up, and ogni then withholds
// it from the kind's own reader, so a kind cannot give another meaning to a code listed here.
// handleLetto belongs to the caller and must last for the whole record.
bool DxfLettore::comuneEntita(OdDbEntity* e, const DxfGruppo& g, bool& handleLetto)
{
    if (comuneOggetto(e, g, handleLetto))
        return true;
    switch (g.codice) {
    case 8:
        e->m_layerName = OdString(testo(g));
        return true;
    case 6:
        e->m_linetypeName = OdString(testo(g));
        return true;
    case 62:
        // A true colour wins over the index in either order: 62 is skipped once the colour is set
        // by RGB, while 420 overwrites. The sign is dropped and the value held to 0..256, so -7
        // gives 7 and 300 gives 256.
        if (!e->m_color.isByColor())
            e->m_color.setColor(OdCmEntityColor::fromIndex(int(qBound<qint64>(0, std::abs(g.intero), 256))));
        return true;
    case 420:
        // Red, green and blue are packed in one number, eight bits each: 16711680 gives 255, 0, 0.
        // The casts cut off whatever lies above each byte.
        e->m_color.setColor(OdCmEntityColor::fromRgb(quint8(g.intero >> 16), quint8(g.intero >> 8), quint8(g.intero)));
        return true;
    case 430:
        e->m_color.setColorName(OdString(testo(g)));
        return true;
    case 370:
        e->m_weight = pesoDi(g.intero);
        return true;
    case 60:
        e->m_visibility = g.intero ? OdDb::kInvisible : OdDb::kVisible;
        return true;
    case 48:
        e->m_linetypeScale = g.reale;
        return true;
    case 67:
        e->m_paperSpace = g.intero != 0;
        return true;
    case 39:
        e->m_thickness = g.reale;
        return true;
    case 210:
    case 220:
    case 230:
        vettore(e->m_normal, g, 210);
        return true;
    // Taken but not stored. The owner follows from where the record stands and is set with
    // setOwnerId, not read from 330.
    case 100:
    case 330:
        return true;
    default:
        return false;
    }
}

// Resolves names to table ids once all groups are read, because 8 and 6 may stand anywhere among
// them. An entity without a layer name goes on layer "0". A case of entita that returns early has
// to call this itself.
void DxfLettore::finisciEntita(OdDbEntity* e)
{
    const QString layer = e->m_layerName.toQString();
    e->m_layer = layerPerNome(layer.isEmpty() ? QStringLiteral("0") : layer);
    e->m_linetype = inTabella(m_db.getLinetypeTableId(), e->m_linetypeName.toQString());
}

// Turns the record in m_record into an entity: the name picks the class, for some kinds after a
// first pass over the flags, then the database takes the object and the groups fill it. The caller
// must append the result; null means the record adds nothing to the block directly.
OdDbEntity* DxfLettore::entita(const QByteArray& nome)
{
    const Tipo tipo = tipoDi(nome);
    // Vertices and attributes belong to the entity before them.
    if (tipo == SeqEnd) {
        // SEQEND closes whatever sequence is open and creates no object.
        m_polyline = nullptr;
        m_insert = nullptr;
        return nullptr;
    }
    // A vertex with no open polyline has no owner and is left out. The next test does the same for
    // attributes and m_insert.
    if (tipo == Vertex && !m_polyline)
        return nullptr;
    if (tipo == Attrib && !m_insert)
        return nullptr;
    // Any other record ends the sequence even when SEQEND is missing, so a later stray VERTEX
    // cannot join an older polyline.
    if (tipo != Vertex)
        m_polyline = nullptr;
    if (tipo != Attrib)
        m_insert = nullptr;

    OdDbEntity* e = nullptr;
    const quint64 handle = handleDelRecord();
    // The database owns the object from the start, so the raw pointers used below stay non-owning.
    // e is set as well because comune and the end of the function work on it, while the return
    // value keeps the exact class for the kind's own fields.
    const auto nuova = [&](auto* object) {
        m_db.adopt(std::unique_ptr<OdDbObject>(object), OdDbHandle(handle));
        e = object;
        return object;
    };
    bool handleLetto = false;
    const auto comune = [&](const DxfGruppo& g) { return comuneEntita(e, g, handleLetto); };
    // For the kinds from which only the common groups are taken.
    const auto resto = [&] {
        for (const DxfGruppo& g : m_record)
            comune(g);
    };
    // A group that only the kind reads, or the common ones.
    const auto ogni = [&](auto&& f) {
        // Must run after nuova, since comune writes through e. f sees only the groups that comune
        // refused.
        for (const DxfGruppo& g : m_record) {
            if (!comune(g))
                f(g);
        }
    };

    switch (tipo) {
    case Line: {
        auto* l = nuova(new OdDbLine);
        ogni([&](const DxfGruppo& g) { leggiLinea(l, g); });
        break;
    }
    case Circle: {
        auto* c = nuova(new OdDbCircle);
        ogni([&](const DxfGruppo& g) {
            punto(c->m_center, g, 10);
            if (g.codice == 40)
                c->m_radius = g.reale;
        });
        break;
    }
    case Arc: {
        auto* a = nuova(new OdDbArc);
        // Arc angles come in degrees: 270 in group 50 and 90 in group 51 are stored as about 4.712
        // and 1.571.
        ogni([&](const DxfGruppo& g) {
            punto(a->m_center, g, 10);
            if (g.codice == 40)
                a->m_radius = g.reale;
            else if (g.codice == 50)
                a->m_startAngle = g.reale * kGradi;
            else if (g.codice == 51)
                a->m_endAngle = g.reale * kGradi;
        });
        break;
    }
    case Ellipse: {
        auto* el = nuova(new OdDbEllipse);
        // Here 41 and 42 are ellipse parameters already in radians, so they are stored without
        // kGradi, unlike the arc's 50 and 51.
        ogni([&](const DxfGruppo& g) {
            punto(el->m_center, g, 10);
            vettore(el->m_major, g, 11);
            if (g.codice == 40)
                el->m_ratio = g.reale;
            else if (g.codice == 41)
                el->m_start = g.reale;
            else if (g.codice == 42)
                el->m_end = g.reale;
        });
        break;
    }
    case LwPolyline: {
        auto* p = nuova(new OdDbPolyline);
        ogni([&](const DxfGruppo& g) {
            switch (g.codice) {
            case 90:
                // The cast to size_t would turn a negative count into an enormous one, so
                // contaLimitata has to see the group before reserve does. The count only sizes the
                // memory; the vertices themselves come from the 10 groups.
                contaLimitata(g);
                p->m_points.reserve(size_t(g.intero));
                break;
            case 70:
                p->m_flags = int(g.intero);
                break;
            case 43:
                p->m_constantWidth = g.reale;
                break;
            case 38:
                p->m_elevation = g.reale;
                break;
            case 10:
                // Group 10 opens a vertex and adds one element to all four lists. They stay
                // equally long, which is why testing m_points alone is enough before back() on the
                // others. With 43 = 2 read earlier, 10 = 5, 20 = 7 and 42 = 1 give the point (5,
                // 7), bulge 1 and both widths 2.
                p->m_points.emplace_back(g.reale, 0.0);
                p->m_bulges.push_back(0);
                p->m_startWidths.push_back(p->m_constantWidth);
                p->m_endWidths.push_back(p->m_constantWidth);
                break;
            case 20:
                if (!p->m_points.empty())
                    p->m_points.back().y = g.reale;
                break;
            case 40:
                if (!p->m_points.empty())
                    p->m_startWidths.back() = g.reale;
                break;
            case 41:
                if (!p->m_points.empty())
                    p->m_endWidths.back() = g.reale;
                break;
            case 42:
                if (!p->m_points.empty())
                    p->m_bulges.back() = g.reale;
                break;
            default:
                break;
            }
        });
        break;
    }
    case Polyline: {
        // The class depends on the flags, and the object must exist before its groups are read, so
        // the flags need a pass of their own.
        int flags = 0;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 70)
                flags = int(g.intero);
        }
        OdDbPolylineBase* p = nullptr;
        // The mesh bits are tested before the 3D bit, and a 2D polyline is what remains. Flags 9,
        // that is 8 + 1, give a 3D polyline.
        if (flags & 64)
            p = nuova(new OdDbPolyFaceMesh);
        else if (flags & 16)
            p = nuova(new OdDbPolygonMesh);
        else if (flags & 8)
            p = nuova(new OdDb3dPolyline);
        else
            p = nuova(new OdDb2dPolyline);
        ogni([&](const DxfGruppo& g) {
            switch (g.codice) {
            case 70:
                p->m_flags = int(g.intero);
                break;
            // Of the polyline's own point only z counts, as the elevation; x and y fall through to
            // the default.
            case 30:
                p->m_elevation = g.reale;
                break;
            case 40:
                p->m_startWidth = g.reale;
                break;
            case 41:
                p->m_endWidth = g.reale;
                break;
            case 71:
                p->m_mCount = int(g.intero);
                break;
            case 72:
                p->m_nCount = int(g.intero);
                break;
            case 75:
                p->m_curveType = int(g.intero);
                break;
            default:
                break;
            }
        });
        // This case returns from inside the switch, so it finishes the entity itself. Setting
        // m_polyline makes the VERTEX records that follow attach to p.
        finisciEntita(p);
        m_polyline = p;
        return p;
    }
    case Vertex: {
        OdDbVertex* v = nullptr;
        int flags = 0;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 70)
                flags = int(g.intero);
        }
        // The owner decides the class of the vertex. In a polyface mesh bit 64 tells positions
        // from faces: 192 contains it and gives a vertex, 128 does not and gives a face record.
        if (OdDbPolyFaceMesh::cast(m_polyline))
            v = (flags & 64) ? static_cast<OdDbVertex*>(nuova(new OdDbPolyFaceMeshVertex))
                             : static_cast<OdDbVertex*>(nuova(new OdDbFaceRecord));
        else if (OdDbPolygonMesh::cast(m_polyline))
            v = nuova(new OdDbPolygonMeshVertex);
        else if (OdDb3dPolyline::cast(m_polyline))
            v = nuova(new OdDb3dPolylineVertex);
        else
            v = nuova(new OdDb2dVertex);
        // Each cast gives null for the other classes, so widths and bulge are read only for 2D
        // vertices and 71 to 74 only for faces, where 73 fills index 2.
        auto* v2 = OdDb2dVertex::cast(v);
        auto* faccia = OdDbFaceRecord::cast(v);
        ogni([&](const DxfGruppo& g) {
            punto(v->m_position, g, 10);
            if (g.codice == 70)
                v->m_flags = int(g.intero);
            else if (v2 && g.codice == 40)
                v2->m_startWidth = g.reale;
            else if (v2 && g.codice == 41)
                v2->m_endWidth = g.reale;
            else if (v2 && g.codice == 42)
                v2->m_bulge = g.reale;
            else if (faccia && g.codice >= 71 && g.codice <= 74)
                faccia->m_indices[g.codice - 71] = int(g.intero);
        });
        // The polyline owns the vertex and lists it in file order. Returning null keeps
        // sezioneEntita from appending it to the block as well.
        finisciEntita(v);
        v->setOwnerId(m_polyline->objectId());
        m_polyline->m_vertices.push_back(v->objectId());
        return nullptr;
    }
    case Spline: {
        auto* s = nuova(new OdDbSpline);
        // Knots, weights, control points and fit points go into separate lists in file order. 10
        // opens a control point and 11 a fit point, with y and z at 0 until their groups come; a
        // 20 or 21 before any such point is ignored.
        ogni([&](const DxfGruppo& g) {
            switch (g.codice) {
            case 70:
                s->m_flags = int(g.intero);
                break;
            case 71:
                s->m_degree = int(g.intero);
                break;
            case 72:
                contaLimitata(g);
                s->m_knots.reserve(size_t(g.intero));
                break;
            case 73:
                contaLimitata(g);
                s->m_control.reserve(size_t(g.intero));
                break;
            case 74:
                contaLimitata(g);
                s->m_fit.reserve(size_t(g.intero));
                break;
            case 40:
                s->m_knots.push_back(g.reale);
                break;
            case 41:
                s->m_weights.push_back(g.reale);
                break;
            case 10:
                s->m_control.emplace_back(g.reale, 0.0, 0.0);
                break;
            case 20:
            case 30:
                if (!s->m_control.empty())
                    (g.codice == 20 ? s->m_control.back().y : s->m_control.back().z) = g.reale;
                break;
            case 11:
                s->m_fit.emplace_back(g.reale, 0.0, 0.0);
                break;
            case 21:
            case 31:
                if (!s->m_fit.empty())
                    (g.codice == 21 ? s->m_fit.back().y : s->m_fit.back().z) = g.reale;
                break;
            case 12:
                s->m_tangenteInizio.x = g.reale;
                break;
            case 22:
                s->m_tangenteInizio.y = g.reale;
                break;
            case 32:
                s->m_tangenteInizio.z = g.reale;
                break;
            case 13:
                s->m_tangenteFine.x = g.reale;
                break;
            case 23:
                s->m_tangenteFine.y = g.reale;
                break;
            case 33:
                s->m_tangenteFine.z = g.reale;
                break;
            default:
                break;
            }
        });
        break;
    }
    case Text: {
        auto* t = nuova(new OdDbText);
        ogni([&](const DxfGruppo& g) { leggiTesto(t, g, false); });
        // The style id waits for the end of the loop because group 7 may be the last one read.
        t->m_style = inTabella(m_db.getTextStyleTableId(), t->m_styleName.toQString());
        break;
    }
    case Attrib:
    case AttDef: {
        OdDbText* t = tipo == Attrib ? static_cast<OdDbText*>(nuova(new OdDbAttribute))
                                     : static_cast<OdDbText*>(nuova(new OdDbAttributeDefinition));
        // Exactly one of att and def is non-null. The lambda counts on it: wherever att is null it
        // uses def without a test.
        auto* att = OdDbAttribute::cast(t);
        auto* def = OdDbAttributeDefinition::cast(t);
        std::shared_ptr<OdDbMText> mtext;
        std::vector<QString> pezzi;
        ogni([&](const DxfGruppo& g) {
            if (g.codice == 101) { // the multi-line text the attribute holds follows
                mtext = std::make_shared<OdDbMText>();
                return;
            }
            // The embedded text uses codes such as 1, 10 and 40 again. Sent to leggiTesto, they
            // would overwrite the attribute's own text, position and height.
            if (mtext) {
                leggiMText(mtext.get(), g, pezzi);
                return;
            }
            if (g.codice == 2) {
                if (att)
                    att->m_tag = OdString(testo(g));
                else
                    def->m_tag = OdString(testo(g));
            } else if (g.codice == 3 && def) {
                def->m_prompt = OdString(testo(g));
            } else if (g.codice == 70) {
                (att ? att->m_attFlags : def->m_attFlags) = int(g.intero);
            } else if (g.codice == 74) {
                // Attributes carry the vertical alignment in 74, where TEXT has it in 73. Their 73
                // means something else and is skipped.
                t->m_vertical = int(g.intero);
            } else if (g.codice != 73) {
                leggiTesto(t, g, true);
            }
        });
        if (mtext && att) {
            QString all;
            for (const QString& p : pezzi)
                all += p;
            mtext->m_contents = OdString(all + mtext->m_contents.toQString());
            att->m_mtext = mtext;
        }
        t->m_style = inTabella(m_db.getTextStyleTableId(), t->m_styleName.toQString());
        // As with a vertex, the attribute hangs on its owner, here the open insert, and null keeps
        // it out of the block's own list.
        if (tipo == Attrib) {
            finisciEntita(t);
            t->setOwnerId(m_insert->objectId());
            m_insert->m_attributes.push_back(t->objectId());
            return nullptr;
        }
        break;
    }
    case MText: {
        auto* m = nuova(new OdDbMText);
        std::vector<QString> pezzi;
        ogni([&](const DxfGruppo& g) { leggiMText(m, g, pezzi); });
        // Long text arrives as pieces in group 3 with the last part in group 1. Pieces "ab" and
        // "cd" with "ef" already in m_contents give "abcdef".
        QString all;
        for (const QString& p : pezzi)
            all += p;
        m->m_contents = OdString(all + m->m_contents.toQString());
        m->m_style = inTabella(m_db.getTextStyleTableId(), m->m_styleName.toQString());
        break;
    }
    case Insert:
    case Table: {
        // Missing counts mean one column and one row. 70 = 3 without a 71 gives 3 by 1, enough to
        // need the multiple insert class.
        int colonne = 1, righe = 1;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 70)
                colonne = int(g.intero);
            else if (g.codice == 71)
                righe = int(g.intero);
        }
        OdDbBlockReference* r = nullptr;
        if (tipo == Table)
            r = nuova(new OdDbTable);
        else if (colonne > 1 || righe > 1)
            r = nuova(new OdDbMInsertBlock);
        else
            r = nuova(new OdDbBlockReference);
        auto* multi = OdDbMInsertBlock::cast(r);
        bool seguono = false;
        ogni([&](const DxfGruppo& g) {
            punto(r->m_position, g, 10);
            switch (g.codice) {
            case 2:
                r->m_blockName = OdString(testo(g));
                break;
            case 41:
                r->m_scale.x = g.reale;
                break;
            case 42:
                r->m_scale.y = g.reale;
                break;
            case 43:
                r->m_scale.z = g.reale;
                break;
            case 50:
                r->m_rotation = g.reale * kGradi;
                break;
            case 66:
                seguono = g.intero != 0;
                break;
            default:
                break;
            }
            // multi is null for a plain insert and for a table, so their 70 and 71 are not stored.
            if (multi) {
                if (g.codice == 70)
                    multi->m_columns = int(g.intero);
                else if (g.codice == 71)
                    multi->m_rows = int(g.intero);
                else if (g.codice == 44)
                    multi->m_columnSpacing = g.reale;
                else if (g.codice == 45)
                    multi->m_rowSpacing = g.reale;
            }
        });
        // A block defined later in the file is found at the end.
        r->m_block = inTabella(m_db.getBlockTableId(), r->m_blockName.toQString());
        // The entry carries the name and a zero handle, since a block is referred to by name. r
        // stays valid in the list because the database owns the object. An empty name leaves no
        // entry.
        if (r->m_block.isNull() && !r->m_blockName.isEmpty())
            m_riferimenti.push_back({r, 0, Riferimento::BloccoDiRiferimento, r->m_blockName.toQString()});
        finisciEntita(r);
        // Attributes are accepted only if group 66 announced them. Otherwise m_insert stays null,
        // as set at the top, and the ATTRIB records that follow are left out.
        if (seguono)
            m_insert = r;
        return r;
    }
    case Hatch: {
        auto* h = nuova(new OdDbHatch);
        // In a hatch the meaning of a code depends on its position, so leggiHatch walks m_record
        // itself, common groups included, in place of ogni.
        leggiHatch(h);
        break;
    }
    case Dimension:
    case ArcDimension: {
        int t = 0;
        for (const DxfGruppo& g : m_record) {
            if (g.codice == 70)
                t = int(g.intero);
        }
        OdDbDimension* d = nullptr;
        if (tipo == ArcDimension)
            d = nuova(new OdDbArcDimension);
        else {
            // The low three bits hold the kind and the higher ones are flags: 33 gives 1, an
            // aligned dimension, and 160 gives 0, a rotated one. Both 6 and 7 end in the default.
            switch (t & 7) {
            case 0: d = nuova(new OdDbRotatedDimension); break;
            case 1: d = nuova(new OdDbAlignedDimension); break;
            case 2: d = nuova(new OdDb2LineAngularDimension); break;
            case 3: d = nuova(new OdDbDiametricDimension); break;
            case 4: d = nuova(new OdDbRadialDimension); break;
            case 5: d = nuova(new OdDb3PointAngularDimension); break;
            default: d = nuova(new OdDbOrdinateDimension); break;
            }
        }
        ogni([&](const DxfGruppo& g) { leggiDimensione(d, g); });
        // The block that draws the dimension may also come later in the file, so a name not found
        // is put on m_riferimenti just as for an insert.
        d->m_block = inTabella(m_db.getBlockTableId(), d->m_blockName.toQString());
        if (d->m_block.isNull() && !d->m_blockName.isEmpty())
            m_riferimenti.push_back({d, 0, Riferimento::BloccoDiRiferimento, d->m_blockName.toQString()});
        break;
    }
    case Solid:
    case Trace: {
        // Only the chosen branch runs, so a single object reaches the database. A trace is handled
        // through its base class OdDbSolid.
        OdDbSolid* s = tipo == Solid ? nuova(new OdDbSolid) : nuova(new OdDbTrace);
        ogni([&](const DxfGruppo& g) {
            // Corner i has the base 10 + i, so corner 2 takes 12, 22 and 32. The codes of
            // different corners never meet, because i stays below 10.
            for (int i = 0; i < 4; ++i)
                punto(s->m_points[i], g, 10 + i);
        });
        break;
    }
    case Face: {
        auto* f = nuova(new OdDbFace);
        ogni([&](const DxfGruppo& g) {
            for (int i = 0; i < 4; ++i)
                punto(f->m_points[i], g, 10 + i);
            if (g.codice == 70)
                f->m_invisible = int(g.intero);
        });
        break;
    }
    case Point: {
        auto* p = nuova(new OdDbPoint);
        ogni([&](const DxfGruppo& g) {
            punto(p->m_position, g, 10);
            if (g.codice == 50)
                p->m_rotation = g.reale * kGradi;
        });
        break;
    }
    case Image:
    case Wipeout: {
        OdDbRasterImage* im = tipo == Image ? nuova(new OdDbRasterImage) : nuova(new OdDbWipeout);
        // An image definition is referred to by handle, so its entry has the handle and an empty
        // name, the reverse of a block reference.
        ogni([&](const DxfGruppo& g) {
            punto(im->m_origin, g, 10);
            vettore(im->m_u, g, 11);
            vettore(im->m_v, g, 12);
            if (g.codice == 13)
                im->m_size.x = g.reale;
            else if (g.codice == 23)
                im->m_size.y = g.reale;
            else if (g.codice == 340)
                m_riferimenti.push_back({im, g.handle(), Riferimento::ImageDef, QString()});
        });
        break;
    }
    case Solid3d: nuova(new OdDb3dSolid); resto(); break;
    case Region: nuova(new OdDbRegion); resto(); break;
    case Body: nuova(new OdDbBody); resto(); break;
    case Leader: nuova(new OdDbLeader); resto(); break;
    case Mline: nuova(new OdDbMline); resto(); break;
    case Ray: nuova(new OdDbRay); resto(); break;
    case Xline: nuova(new OdDbXline); resto(); break;
    case Shape: nuova(new OdDbShape); resto(); break;
    case Tolerance: nuova(new OdDbFcf); resto(); break;
    case Viewport: nuova(new OdDbViewport); resto(); break;
    case Ole2Frame: nuova(new OdDbOle2Frame); resto(); break;
    case Mesh: nuova(new OdDbSubDMesh); resto(); break;
    case Proxy: nuova(new OdDbProxyEntity); resto(); break;
    // Only the first 64 bytes of the name are kept. Latin-1 maps every byte to one character, so
    // the conversion cannot fail.
    case Sconosciuto:
        // A kind the kit does not know: the common values and its name.
        nuova(new OdDbEntity)->setNomeNelFile(QString::fromLatin1(nome.left(64)));
        resto();
        break;
    case SeqEnd:
        break;
    }
    // e is set at this point: SEQEND returned at the top, and the other cases that break out have
    // all passed through nuova.
    finisciEntita(e);
    return e;
}

void DxfLettore::leggiLinea(OdDbLine* e, const DxfGruppo& g)
{
    punto(e->m_start, g, 10);
    punto(e->m_end, g, 11);
}

// Called once per group, so it touches only the field its code names and keeps no state between
// calls. attributo says that 73 is not the vertical alignment.
void DxfLettore::leggiTesto(OdDbText* t, const DxfGruppo& g, bool attributo)
{
    punto(t->m_position, g, 10);
    punto(t->m_alignment, g, 11);
    switch (g.codice) {
    case 1:
        t->m_text = OdString(testo(g));
        break;
    case 7:
        t->m_styleName = OdString(testo(g));
        break;
    case 40:
        t->m_height = g.reale;
        break;
    case 41:
        t->m_widthFactor = g.reale;
        break;
    case 50:
        t->m_rotation = g.reale * kGradi;
        break;
    case 51:
        t->m_oblique = g.reale * kGradi;
        break;
    case 72:
        t->m_horizontal = int(g.intero);
        break;
    case 73:
        if (!attributo)
            t->m_vertical = int(g.intero);
        break;
    default:
        break;
    }
}

// Serves both MTEXT and the text embedded in an attribute, one group at a time. Pieces from group
// 3 only pile up in pezzi; the caller has to put them before m_contents after the last group.
void DxfLettore::leggiMText(OdDbMText* m, const DxfGruppo& g, std::vector<QString>& pezzi)
{
    punto(m->m_location, g, 10);
    // Any of 11, 21 and 31 marks the direction as given, so later code can tell it from the
    // default vector.
    if (diPunto(g, 11)) {
        vettore(m->m_direction, g, 11);
        m->m_hasDirection = true;
        return;
    }
    switch (g.codice) {
    case 1:
        m->m_contents = OdString(testo(g));
        break;
    case 3:
        pezzi.push_back(testo(g));
        break;
    case 7:
        m->m_styleName = OdString(testo(g));
        break;
    case 40:
        m->m_height = g.reale;
        break;
    case 41:
        m->m_width = g.reale;
        break;
    case 50:
        m->m_rotation = g.reale * kGradi;
        break;
    case 71:
        m->m_attachment = int(g.intero);
        break;
    default:
        break;
    }
}

// One reader for all dimension classes: the points go into the same fields whatever the kind, so
// their role depends on the class entita chose.
void DxfLettore::leggiDimensione(OdDbDimension* d, const DxfGruppo& g)
{
    punto(d->m_defPoint, g, 10);
    punto(d->m_text, g, 11);
    punto(d->m_p13, g, 13);
    punto(d->m_p14, g, 14);
    punto(d->m_p15, g, 15);
    punto(d->m_p16, g, 16);
    switch (g.codice) {
    case 1:
        d->m_textString = OdString(testo(g));
        break;
    case 2:
        d->m_blockName = OdString(testo(g));
        break;
    case 3:
        d->m_style = OdString(testo(g));
        break;
    case 42:
        d->m_measurement = g.reale;
        break;
    case 50:
        d->m_rotation = g.reale * kGradi;
        break;
    case 70:
        // The whole value is kept, flags included, though entita chose the class from the low
        // three bits alone: 33 is stored as 33.
        d->m_type = int(g.intero);
        break;
    default:
        break;
    }
}
