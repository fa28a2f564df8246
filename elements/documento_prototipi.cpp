#include "document/documento.h"

#include <QAction>
#include <QDebug>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QUndoStack>
#include <functional>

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
#include "elements/mypuntographicitem.h"

namespace {

// A kind's prototype, made at its first use from its constructor's
// arguments: named "Default", of this document and freed with its object.
template <class K, class... A>
K* nuovoPrototipo(Documento* documento, A... args)
{
    auto* def = new K(args...);
    def->setObjectName(QStringLiteral("Default"));
    def->setMyDocument(documento);
    def->QObject::setParent(documento->oggetto());
    return def;
}

} // namespace

CTipoArcoRec* Documento::defaultArcPat()
{
    if (!m_defaultArcPat) {
        m_defaultArcPat = nuovoPrototipo<CTipoArcoRec>(this, nullptr, this);
        m_defaultArcPat->setPenSpessore(1);
    }
    return m_defaultArcPat;
}

CTipoLuceRec* Documento::defaultLight()
{
    if (!m_defaultLight)
        m_defaultLight = nuovoPrototipo<CTipoLuceRec>(this, kDirectionLight, nullptr);
    return m_defaultLight;
}

CTipoEllisseRec* Documento::defaultCircle()
{
    if (!m_defaultCircle)
        m_defaultCircle = nuovoPrototipo<CTipoEllisseRec>(this, nullptr, this);
    return m_defaultCircle;
}

CTipoMeshRec* Documento::defaultMesh()
{
    if (!m_defaultMesh) {
        m_defaultMesh = nuovoPrototipo<CTipoMeshRec>(this, nullptr, this, kGridMesh);
        // Never in a scene: nothing listens to its geometry.
        m_defaultMesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    }
    return m_defaultMesh;
}

CTipoQuoteRec* Documento::defaultDimension()
{
    if (!m_defaultDimension) {
        m_defaultDimension = nuovoPrototipo<CTipoQuoteRec>(this, nullptr);
        m_defaultDimension->setFont(QFont(QStringLiteral("Arial"), 9));
    }
    return m_defaultDimension;
}

CTipoAperturaRec* Documento::defaultOpening()
{
    if (!m_defaultOpening)
        m_defaultOpening = nuovoPrototipo<CTipoAperturaRec>(this, nullptr, this);
    return m_defaultOpening;
}

CTipoSolSpezRec* Documento::defaultPolygon()
{
    if (!m_defaultPolygon)
        m_defaultPolygon = nuovoPrototipo<CTipoSolSpezRec>(this, nullptr, this);
    return m_defaultPolygon;
}

CTipoRetRec* Documento::defaultRect()
{
    if (!m_defaultRect)
        m_defaultRect = nuovoPrototipo<CTipoRetRec>(this, nullptr, this);
    return m_defaultRect;
}

CTipoSegRec* Documento::defaultSegment()
{
    if (!m_defaultSegment)
        m_defaultSegment = nuovoPrototipo<CTipoSegRec>(this, nullptr, this);
    return m_defaultSegment;
}

CTipoScalaRec* Documento::defaultStairs()
{
    if (!m_defaultStair) {
        m_defaultStair = nuovoPrototipo<CTipoScalaRec>(this, nullptr, this);
        // The record keeps no tread depth and derives the width from the
        // rectangle: the prototype's must hold its flight, or reading the
        // defaults block would give new stairs no treads and no width.
        m_defaultStair->setRect(m_defaultStair->rettangoloDaCampi());
    }
    return m_defaultStair;
}

CTipoTxtRec* Documento::defaultText()
{
    if (!m_defaultText) {
        m_defaultText = new CTipoTxtRec(nullptr, this);
        // Freed with the window.
        static_cast<QGraphicsTextItem*>(m_defaultText)->setParent(oggetto());
        m_defaultText->setRotation(0);
        m_defaultText->setDefaultTextColor(Qt::black);
        m_defaultText->setFont(QFont(QStringLiteral("Arial"), 14));
    }
    return m_defaultText;
}

MyPuntoGraphicItem* Documento::defaultPunto()
{
    if (!m_defaultPunto)
        m_defaultPunto = nuovoPrototipo<MyPuntoGraphicItem>(this, static_cast<QGraphicsItem*>(nullptr));
    return m_defaultPunto;
}

CTipoMurRec* Documento::defaultWall()
{
    if (!m_defaultWall)
        m_defaultWall = nuovoPrototipo<CTipoMurRec>(this, nullptr, this);
    return m_defaultWall;
}
