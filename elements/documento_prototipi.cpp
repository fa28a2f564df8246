/*
 * Hands out the window's default element for each kind listed here, making it the first time it is
 * asked for and returning the same one from then on. Each accessor tests its own member and, when
 * that is empty, calls nuovoPrototipo, which gets the element from ElementKinds::makePrototype by
 * slot and casts it to the accessor's type. Callers share the one object, so a change made through
 * the returned pointer is seen by whoever asks next.
 */
#include "document/documento.h"

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/mypuntographicitem.h"

namespace {

// The window's prototype of slot, made by the maker its kind registered in
// the table of kinds.
template <class K>
K* nuovoPrototipo(Documento* window, ElementKinds::PrototypeSlot slot)
{
    // In a build without asserts a null from the maker passes through the cast unchanged. The
    // accessor then returns null and asks the maker again at the next call.
    CTipiElementi* made = ElementKinds::makePrototype(slot, window);
    Q_ASSERT_X(made, "Documento", "a kind with prototype slots registered no maker");
    // The cast is unchecked: K has to be the class that the maker of this slot builds. Pairing
    // ProtoWall with CTipoArcoRec would compile and give a pointer of the wrong type.
    return static_cast<K*>(made);
}

} // namespace

CTipoArcoRec* Documento::defaultArcPat()
{
    // The member is set only after the maker has returned. A maker that asked for this same
    // prototype would find it still empty and recurse without end; the same goes for the accessors
    // below.
    if (!m_defaultArcPat)
        m_defaultArcPat = nuovoPrototipo<CTipoArcoRec>(this, ElementKinds::ProtoArc);
    return m_defaultArcPat;
}

CTipoLuceRec* Documento::defaultLight()
{
    if (!m_defaultLight)
        m_defaultLight = nuovoPrototipo<CTipoLuceRec>(this, ElementKinds::ProtoLight);
    return m_defaultLight;
}

CTipoEllisseRec* Documento::defaultCircle()
{
    if (!m_defaultCircle)
        m_defaultCircle = nuovoPrototipo<CTipoEllisseRec>(this, ElementKinds::ProtoCircle);
    return m_defaultCircle;
}

CTipoMeshRec* Documento::defaultMesh()
{
    if (!m_defaultMesh)
        m_defaultMesh = nuovoPrototipo<CTipoMeshRec>(this, ElementKinds::ProtoMesh);
    return m_defaultMesh;
}

CTipoQuoteRec* Documento::defaultDimension()
{
    if (!m_defaultDimension)
        m_defaultDimension = nuovoPrototipo<CTipoQuoteRec>(this, ElementKinds::ProtoDimension);
    return m_defaultDimension;
}

CTipoAperturaRec* Documento::defaultOpening()
{
    if (!m_defaultOpening)
        m_defaultOpening = nuovoPrototipo<CTipoAperturaRec>(this, ElementKinds::ProtoOpening);
    return m_defaultOpening;
}

CTipoSolSpezRec* Documento::defaultPolygon()
{
    if (!m_defaultPolygon)
        m_defaultPolygon = nuovoPrototipo<CTipoSolSpezRec>(this, ElementKinds::ProtoPolygon);
    return m_defaultPolygon;
}

CTipoRetRec* Documento::defaultRect()
{
    if (!m_defaultRect)
        m_defaultRect = nuovoPrototipo<CTipoRetRec>(this, ElementKinds::ProtoRect);
    return m_defaultRect;
}

CTipoSegRec* Documento::defaultSegment()
{
    if (!m_defaultSegment)
        m_defaultSegment = nuovoPrototipo<CTipoSegRec>(this, ElementKinds::ProtoSegment);
    return m_defaultSegment;
}

CTipoScalaRec* Documento::defaultStairs()
{
    if (!m_defaultStair)
        m_defaultStair = nuovoPrototipo<CTipoScalaRec>(this, ElementKinds::ProtoStair);
    return m_defaultStair;
}

CTipoTxtRec* Documento::defaultText()
{
    if (!m_defaultText)
        m_defaultText = nuovoPrototipo<CTipoTxtRec>(this, ElementKinds::ProtoText);
    return m_defaultText;
}

MyPuntoGraphicItem* Documento::defaultPunto()
{
    if (!m_defaultPunto)
        m_defaultPunto = nuovoPrototipo<MyPuntoGraphicItem>(this, ElementKinds::ProtoPoint);
    return m_defaultPunto;
}

CTipoMurRec* Documento::defaultWall()
{
    if (!m_defaultWall)
        m_defaultWall = nuovoPrototipo<CTipoMurRec>(this, ElementKinds::ProtoWall);
    return m_defaultWall;
}
