/*
 * Turns the sizes of an opening and its frame item into 3D parts: meshes swept along the outline
 * first, then prisms for the inner members. creaInfisso copies the sizes into one Misure, has
 * motivoRifiuto check them before anything is changed, and hands them to a Costruttore, whose
 * parts it groups into one object hung under the frame item. Paths and members are laid out with x
 * measured across the opening from its middle, while the vertical place is given apart, as a base
 * height. The curve and row arithmetic divides by the rise and the number of rows, so it relies on
 * that check having passed.
 */
#include "elements/creainfisso.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QTransform>

#include <OgreVector.h>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "document/vista3d.h"

namespace {

// Points of every curve the frame follows.
constexpr int kPuntiCurva = 40;

// The Italian literal is both the lookup key and the fallback: without a translation under this
// context Qt returns it unchanged, so rewording a message detaches it from its translations.
QString testo(const char* text)
{
    return QCoreApplication::translate("creaInfisso", text);
}

// The sizes the generator works with, in cm.
struct Misure
{
    double L = 0;  // width
    double H = 0;  // height
    double f = 0;  // rise of an arched head
    double w = 0;  // outer frame: face width
    double d = 0;  // outer frame: depth
    double cw = 0; // member between leaves: face width
    double cd = 0; // member between leaves: depth
    double ow = 0; // member between rows: face height
    double od = 0; // member between rows: depth
    int nA = 0;    // leaves side by side
    int nV = 0;    // rows one above the other
    int forma = 0; // head shape
    double g = 0;  // glass width of a leaf
    double gv = 0; // glass height of a row (rectangular frame)
};

Misure misure(const CTipoAperturaRec* opening, const CTipoInfissoRec* frame)
{
    Misure m;
    m.L = opening->larghezza();
    m.H = opening->getAltezza();
    m.f = opening->getValPF();
    m.forma = opening->getFormaPF();
    m.w = frame->sezioneLaterale().width();
    m.d = frame->sezioneLaterale().height();
    m.cw = frame->sezioneCebtrale().width();
    m.cd = frame->sezioneCebtrale().height();
    m.ow = frame->sezioneOrizzontale().width();
    m.od = frame->sezioneOrizzontale().height();
    m.nA = frame->numeroAnte();
    m.nV = frame->numeroVerticali();
    // What the jambs and the members between leaves leave over is shared equally: L 120, w 6, cw 8
    // and two leaves give (120 - 12 - 8) / 2 = 50. With no leaves g stays 0.
    if (m.nA > 0)
        m.g = (m.L - 2 * m.w - (m.nA - 1) * m.cw) / m.nA;
    // The same sharing up the height: H 150, w 6, ow 6 and two rows give (150 - 12 - 6) / 2 = 66.
    // altezzaFila corrects this for arched and circular heads.
    if (m.nV > 0)
        m.gv = (m.H - 2 * m.w - (m.nV - 1) * m.ow) / m.nV;
    return m;
}

// True for the heads whose curve is worked out from the rise f. The semicircular head is left out
// because its rise is half the width.
bool testaAdArco(int forma)
{
    return forma == CTipoAperturaRec::kPFcentroRibassato || forma == CTipoAperturaRec::kPFarcoRibassato;
}

// The lowered-centre head: radius of its circle and depth of its centre
// below the springing line.
void centroRibassato(const Misure& m, double& R, double& k)
{
    // Circle through both ends of a chord L with rise f, which must not be zero. L 120 and f 20
    // give R = 14400 / 160 + 10 = 100 and k = 80; the check is 60² + 80² = 100².
    R = m.L * m.L / (8 * m.f) + m.f / 2;
    k = R - m.f;
}

// The height of a row of glass as the head shape spreads the rows: an
// arched head adds its rise.
double altezzaFila(const Misure& m)
{
    // Each row takes an equal share of the extra height: a semicircular head over L 120 adds 60,
    // so two rows gain 30 each. The circular frame ignores gv and shares out the width instead.
    // Needs nV above zero.
    switch (m.forma) {
    case CTipoAperturaRec::kPFarcoSemicircolare: return m.gv + (m.L / 2) / m.nV;
    case CTipoAperturaRec::kPFcentroRibassato:
    case CTipoAperturaRec::kPFarcoRibassato: return m.gv + m.f / m.nV;
    case CTipoAperturaRec::kPFcircolare: return (m.L - 2 * m.w - (m.nV - 1) * m.ow) / m.nV;
    default: return m.gv;
    }
}

// Why the sizes cannot make a frame, empty when they can: each case would
// divide by zero or leave no glass between the members.
QString motivoRifiuto(const Misure& m)
{
    // The counts come first because altezzaFila, called in the last test, divides by nV.
    if (m.nA < 1 || m.nV < 1)
        return testo("L'infisso deve avere almeno un'anta e una fila di vetri.");
    if (!(m.L > 0))
        return testo("La larghezza dell'apertura deve essere maggiore di zero.");
    // Written as a negated comparison, here and in the other size tests, so that a NaN is refused
    // too; f <= 0 would let it through.
    if (testaAdArco(m.forma) && !(m.f > 0))
        return testo("La freccia dell'arco deve essere maggiore di zero.");
    if (!(m.g > 0) || !(altezzaFila(m) > 0))
        return testo("I profili dell'infisso non entrano nell'apertura.");
    return QString();
}

// Collects the parts of one frame as it makes them. It appends to m_parti and does not clear it,
// so one instance serves for one call of parti().
class Costruttore
{
public:
    Costruttore(Documento* win, CTipoLucRec* floor, const Misure& m, CTipoMateriale* material)
        : m_win(win)
        , m_floor(floor)
        , m(m)
        , m_materiale(material)
    {
        // A closed w by d rectangle centred on the origin. Being centred, it sticks out half a
        // face width on each side of the path, which is why the paths below are drawn inside the
        // opening's edge.
        const double hw = m.w / 2;
        const double hd = m.d / 2;
        m_profilo << QPointF(hw, hd) << QPointF(hw, -hd) << QPointF(-hw, -hd) << QPointF(-hw, hd)
                  << QPointF(hw, hd);
    }

    QList<QGraphicsItem*> parti()
    {
        tubi();
        montanti();
        traversi();
        return m_parti;
    }

private:
    // The centre of the member after leaf i, across the opening from its
    // middle.
    double xMontante(int i) const { return m.w + i * m.g + (i - 1) * m.cw + m.cw / 2 - m.L / 2; }

    // The polyline is a local that lives only as long as the call; aggiungiTubo makes the mesh
    // from it before it goes.
    void tubo(const QPolygonF& path, bool chiuso, double base, bool senzaRiempimento = false)
    {
        CTipoSolSpezRec percorso(path, nullptr);
        percorso.setMyDocument(m_win);
        percorso.setChiuso(chiuso);
        aggiungiTubo(percorso, base, senzaRiempimento);
    }

    // A path that yields no mesh is skipped, so the list from parti() can be shorter than the
    // number of pieces asked for.
    void aggiungiTubo(CTipoSolSpezRec& percorso, double base, bool senzaRiempimento)
    {
        CTipoMeshRec* mesh = CTipoMeshRec::CreaTubaggioVerticale(m_profilo, &percorso, m_win, false);
        if (!mesh)
            return;
        mesh->setMeshQuota(base);
        mesh->setMateriale(m_materiale);
        if (senzaRiempimento)
            mesh->setIndexFill(0, undefined);
        m_parti.append(mesh);
    }

    // The two jambs and the sill of an arched frame, from the top of one
    // jamb round to the top of the other.
    void stipiti()
    {
        // On these paths y grows downward: the jamb tops have negative y and the sill positive y.
        // The path's origin is the middle of the height, hence the base of H / 2. It stays open
        // because the head is a separate tube.
        const double rw = m.L - m.w;
        const double rh = m.H - m.d;
        QPolygonF path;
        path << QPointF(-rw / 2, -rh / 2 - m.w / 2) << QPointF(-rw / 2, rh / 2) << QPointF(rw / 2, rh / 2)
             << QPointF(rw / 2, -rh / 2 - m.w / 2);
        tubo(path, false, m.H / 2);
    }

    // Angles are in degrees, with 0 to 180 giving the upper half that the heads use.
    QPolygonF puntiArco(double radius, double from, double to, QPointF centre) const
    {
        CTipoArcoRec arc(nullptr, m_win);
        arc.setTipoArco(::arco);
        arc.setCenter(centre);
        arc.setRadius(radius);
        arc.setAngoloIniziale(from);
        arc.setAngoloFinale(to);
        return ConversioniElementi::curveToPolygon(&arc, kPuntiCurva);
    }

    // Takes full diameters and halves them into radii. The curve is centred on the origin, so the
    // base passed to tubo is the height of its centre.
    QPolygonF ellisse(double width, double height) const
    {
        CTipoEllisseRec ellipse(QRectF(0, 0, width, height), nullptr);
        ellipse.setMyDocument(m_win);
        ellipse.setRadius(width / 2);
        ellipse.setRadius2(height / 2);
        ellipse.setCenter(QPointF(0, 0));
        return ConversioniElementi::curveToPolygon(&ellipse, kPuntiCurva);
    }

    void tubi()
    {
        // The centre line runs half a face width inside the opening: with L 120 and w 6 it lies at
        // 57 from the middle, and the tube covers 54 to 60.
        const double rw = m.L - m.w;
        switch (m.forma) {
        case CTipoAperturaRec::kPFnormale: {
            const double rh = m.H - m.w;
            QPolygonF path;
            // The fifth point goes w / 2 beyond the starting corner, so the last run reaches the
            // outer face (57 + 3 = 60) and does not stop at the centre line.
            path << QPointF(rw / 2, rh / 2) << QPointF(rw / 2, -rh / 2) << QPointF(-rw / 2, -rh / 2)
                 << QPointF(-rw / 2, rh / 2) << QPointF(rw / 2 + m.w / 2, rh / 2);
            tubo(path, true, m.H / 2);
            break;
        }
        case CTipoAperturaRec::kPFarcoSemicircolare:
            stipiti();
            // For the arched shapes H is the height of the springing line, so the head's path is
            // placed at H and rises above it.
            tubo(puntiArco(m.L / 2 - m.w / 2, 0, 180, QPointF(0, 0)), false, m.H);
            break;
        case CTipoAperturaRec::kPFcentroRibassato: {
            stipiti();
            double R = 0;
            double k = 0;
            centroRibassato(m, R, k);
            // Angle at which the circle meets the springing line: k 80 over a half width of 60
            // gives about 53.13 degrees, so the arc runs from there to 126.87.
            const double a0 = std::atan(k / (m.L / 2)) * 180 / M_PI;
            // The centre lies k below the springing line: k down the sheet.
            tubo(puntiArco(R - m.w / 2, a0, 180 - a0, QPointF(0, k)), false, m.H);
            break;
        }
        case CTipoAperturaRec::kPFarcoRibassato: {
            stipiti();
            CTipoSolSpezRec percorso(puntiArco(m.L / 2 - m.w / 2, 0, 180, QPointF(0, 0)), nullptr);
            percorso.setMyDocument(m_win);
            percorso.setChiuso(false);
            // The semicircle flattened to the rise.
            const double scala = (m.f - m.w / 2) / (m.L / 2 - m.w / 2);
            // Maps the centre line's top to f - w / 2: with L 120, f 20 and w 6 the factor is 17 /
            // 57, taking 57 to 17. The path has to be deformed before the sweep, so aggiungiTubo
            // is called directly.
            percorso.deforma(QPointF(0, 0), Ogre::Vector3::ZERO, 1, scala, 1);
            aggiungiTubo(percorso, m.H, false);
            break;
        }
        case CTipoAperturaRec::kPFcircolare:
            // The circle's diameter is the width; the height plays no part.
            tubo(ellisse(rw, rw), true, m.L / 2, true);
            break;
        case CTipoAperturaRec::kPFovale: tubo(ellisse(m.L - m.d, m.H - m.d), true, m.H / 2); break;
        default: break;
        }
    }

    // rect is the section in plan, relative to pos; height and base set the vertical extent. The
    // part is created on the floor and stays there until creaInfisso groups the list.
    CTipoRetRec* membro(const QRectF& rect, QPointF pos, double height, double base)
    {
        auto* part = new CTipoRetRec(rect, m_floor);
        part->setMyDocument(m_win);
        part->setTipo3D(prisma);
        part->setPos(pos);
        part->setAltezza(height);
        part->setQuota(base);
        part->setMateriale(m_materiale);
        m_parti.append(part);
        return part;
    }

    void montanti()
    {
        // Starts at 1 because the members stand between leaves: one leaf gives none. With L 120, w
        // 6, cw 8 and two leaves of 50, xMontante(1) is 6 + 50 + 4 - 60 = 0, the middle.
        for (int i = 1; i < m.nA; ++i) {
            const double x = xMontante(i);
            double height = m.H;
            double base = 0;
            switch (m.forma) {
            case CTipoAperturaRec::kPFarcoSemicircolare:
                // The upright ends on the curve above it: for L 120 and x 36 the root is 48, so it
                // stands 48 taller than H.
                height = m.H + std::sqrt(m.L * m.L / 4 - x * x);
                break;
            case CTipoAperturaRec::kPFcentroRibassato: {
                double R = 0;
                double k = 0;
                centroRibassato(m, R, k);
                // The same on the larger circle, less the depth of its centre: R 100, k 80 and x
                // 28 give 96 - 80 = 16 above H, and x 0 gives the full rise of 20.
                height = m.H + std::sqrt(R * R - x * x) - k;
                break;
            }
            case CTipoAperturaRec::kPFarcoRibassato:
                height = m.H + std::sqrt(m.L * m.L / 4 - x * x) * m.f / (m.L / 2);
                break;
            case CTipoAperturaRec::kPFcircolare: {
                // Here the upright is a chord, cut at both ends: L 120 and x 36 give y 48, so it
                // is 96 tall and starts at 60 - 48 = 12.
                const double y = std::sqrt(m.L * m.L / 4 - x * x);
                height = 2 * y;
                base = m.L / 2 - y;
                break;
            }
            case CTipoAperturaRec::kPFovale: {
                // The circle's half chord stretched by H / L: for L 120, H 180 and x 36 it is 48 *
                // 1.5 = 72, so the height is 144 and the base 18.
                const double y = std::sqrt(m.L * m.L / 4 - x * x) * m.H / m.L;
                height = 2 * y;
                base = m.H / 2 - y;
                break;
            }
            default: break;
            }
            membro(QRectF(-m.cw / 2, -m.cd / 2, m.cw, m.cd), QPointF(x, 0), height, base);
        }
    }

    // Between the jambs, from the inner face of one to that of the other.
    void traversi()
    {
        const double fila = altezzaFila(m);
        for (int j = 1; j < m.nV; ++j) {
            // Passes the bottom rail, j rows of glass and the crosspieces already placed. With w
            // 6, rows of 66 and ow 6 the first lies from 72 to 78; the next row ends at 144,
            // leaving 6 for the top rail.
            const double base = m.w + j * fila + (j - 1) * m.ow;
            membro(QRectF(0, -m.od / 2, m.L - 2 * m.w, m.od), QPointF(-m.L / 2 + m.w, 0), m.ow, base);
        }
    }

    Documento* m_win;
    CTipoLucRec* m_floor;
    // A reference, so the Misure passed in must outlive this object; in creaInfisso both are
    // locals and the sizes are declared first.
    const Misure& m;
    CTipoMateriale* m_materiale;
    QPolygonF m_profilo;
    QList<QGraphicsItem*> m_parti;
};

} // namespace

void creaInfisso(CTipoAperturaRec* opening, bool ruota)
{
    CTipoMurRec* wall = opening ? qgraphicsitem_cast<CTipoMurRec*>(opening->parentItem()) : nullptr;
    CTipoInfissoRec* frame = opening ? opening->infisso() : nullptr;
    if (!wall || !frame)
        return;
    Documento* win = opening->myDocument();
    const Misure m = misure(opening, frame);
    // A shape outside this range skips the size check and gets no object, but its frame item is
    // still placed. The test relies on the enumerators between the two being consecutive shapes
    // that tubi handles.
    const bool costruisce = m.forma >= CTipoAperturaRec::kPFnormale && m.forma <= CTipoAperturaRec::kPFovale;
    if (costruisce) {
        // Checked before the first write, so a refusal leaves the frame item and its object as
        // they were.
        const QString motivo = motivoRifiuto(m);
        if (!motivo.isEmpty()) {
            utility::alertMessage(motivo);
            return;
        }
    }

    const double base = std::min(wall->quotaP(0), wall->quotaP(1));
    // Must come before the object is placed, which uses offsetCentroY. Thicknesses of 15 and 15
    // with 5 from getSpessDavPF give 10, negated when getBiPF is set; in the automatic case the
    // stored offset is kept.
    if (!opening->getDimAutoPF()) {
        const double offset = (wall->spessP(0) + wall->spessP(1)) / 2 - opening->getSpessDavPF();
        frame->offsetCentroY = opening->getBiPF() ? -offset : offset;
    }
    // The turn is combined with the transform the item already has, so repeating it on a placed
    // frame would turn it again.
    if (ruota)
        frame->setTransform(QTransform().rotate(-wall->getAxeScene().angle()), true);
    frame->setRect(QRectF(0, -wall->spessP(0), m.L, 2 * wall->spessP(0)));

    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (costruisce && floor) {
        Costruttore costruttore(win, floor, m, opening->getMatInterno());
        CTipoObjRec* object = CTipoObjRec::createObjFromList(win, costruttore.parti(), floor, true);
        if (object) {
            object->setQuotaELemento(base + opening->getDavSoglia());
            object->setParentItem(frame);
            // With the flag off, setPos does not report the move through itemChange. The earlier
            // state is put back, whichever it was. The position is in the frame's coordinates, so
            // the parent is set first, and L / 2 brings the parts' middle to the middle of the
            // frame's rectangle.
            const bool notify = object->flags() & QGraphicsItem::ItemSendsGeometryChanges;
            object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            object->setPos(m.L / 2, -frame->offsetCentroY);
            object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, notify);
            object->setSelectableMovable();
            // Added once height, parent and position are set, so that the body is built from the
            // final placement.
            if (Documento::vista3DDi(win)->presente())
                object->add3D();
            // Made for the user, whatever the tools pick.
            const bool before = win->selezionaTutto;
            win->selezionaTutto = true;
            object->selectItem();
            win->selezionaTutto = before;
            frame->setIdOggetto(object);
            opening->setInfisso(frame);
        }
    }
    if (Documento::vista3DDi(win)->presente())
        wall->update3D();
}
