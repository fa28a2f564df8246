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

CTipoArcoRec* Documento::defaultArcPat()
{
    if (!m_defaultArcPat) {
        m_defaultArcPat = new CTipoArcoRec(nullptr, this);
        m_defaultArcPat->setObjectName(QStringLiteral("Default"));
        m_defaultArcPat->QObject::setParent(oggetto());
        m_defaultArcPat->setPenSpessore(1);
    }
    return m_defaultArcPat;
}

CTipoLuceRec* Documento::defaultLight()
{
    if (!m_defaultLight) {
        m_defaultLight = new CTipoLuceRec(kDirectionLight, nullptr);
        m_defaultLight->setObjectName(QStringLiteral("Default"));
        m_defaultLight->setMyDocument(this);
        m_defaultLight->QObject::setParent(oggetto());
    }
    return m_defaultLight;
}

CTipoEllisseRec* Documento::defaultCircle()
{
    if (!m_defaultCircle) {
        m_defaultCircle = new CTipoEllisseRec(nullptr, this);
        m_defaultCircle->setObjectName(QStringLiteral("Default"));
        m_defaultCircle->QObject::setParent(oggetto());
    }
    return m_defaultCircle;
}

CTipoMeshRec* Documento::defaultMesh()
{
    if (!m_defaultMesh) {
        m_defaultMesh = new CTipoMeshRec(nullptr, this, kGridMesh);
        m_defaultMesh->setObjectName(QStringLiteral("Default"));
        m_defaultMesh->QObject::setParent(oggetto());
        // Never in a scene: nothing listens to its geometry.
        m_defaultMesh->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    }
    return m_defaultMesh;
}

CTipoQuoteRec* Documento::defaultDimension()
{
    if (!m_defaultDimension) {
        m_defaultDimension = new CTipoQuoteRec(nullptr);
        m_defaultDimension->setObjectName(QStringLiteral("Default"));
        m_defaultDimension->setMyDocument(this);
        m_defaultDimension->setFont(QFont(QStringLiteral("Arial"), 9));
        m_defaultDimension->QObject::setParent(oggetto());
    }
    return m_defaultDimension;
}

CTipoAperturaRec* Documento::defaultOpening()
{
    if (!m_defaultOpening) {
        m_defaultOpening = new CTipoAperturaRec(nullptr, this);
        m_defaultOpening->setObjectName(QStringLiteral("Default"));
        m_defaultOpening->QObject::setParent(oggetto());
    }
    return m_defaultOpening;
}

CTipoSolSpezRec* Documento::defaultPolygon()
{
    if (!m_defaultPolygon) {
        m_defaultPolygon = new CTipoSolSpezRec(nullptr, this);
        m_defaultPolygon->setObjectName(QStringLiteral("Default"));
        m_defaultPolygon->QObject::setParent(oggetto());
    }
    return m_defaultPolygon;
}

CTipoRetRec* Documento::defaultRect()
{
    if (!m_defaultRect) {
        m_defaultRect = new CTipoRetRec(nullptr, this);
        m_defaultRect->setObjectName(QStringLiteral("Default"));
        m_defaultRect->QObject::setParent(oggetto());
    }
    return m_defaultRect;
}

CTipoSegRec* Documento::defaultSegment()
{
    if (!m_defaultSegment) {
        m_defaultSegment = new CTipoSegRec(nullptr, this);
        m_defaultSegment->setObjectName(QStringLiteral("Default"));
        m_defaultSegment->QObject::setParent(oggetto());
    }
    return m_defaultSegment;
}

CTipoScalaRec* Documento::defaultStairs()
{
    if (!m_defaultStair) {
        m_defaultStair = new CTipoScalaRec(nullptr, this);
        m_defaultStair->setObjectName(QStringLiteral("Default"));
        m_defaultStair->QObject::setParent(oggetto());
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
    if (!m_defaultPunto) {
        m_defaultPunto = new MyPuntoGraphicItem(static_cast<QGraphicsItem*>(nullptr));
        CTipiElementi* element = m_defaultPunto;
        element->setParent(oggetto());
        element->setObjectName(QStringLiteral("Default"));
        m_defaultPunto->setMyDocument(this);
    }
    return m_defaultPunto;
}

CTipoMurRec* Documento::defaultWall()
{
    if (!m_defaultWall) {
        m_defaultWall = new CTipoMurRec(nullptr, this);
        m_defaultWall->setObjectName(QStringLiteral("Default"));
        m_defaultWall->QObject::setParent(oggetto());
    }
    return m_defaultWall;
}
