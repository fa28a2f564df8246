#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QDateTime>
#include <QDebug>
#include <QGraphicsItem>
#include <QGuiApplication>

#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "scene/scene.h"

CTipoTxtRec* MainWindow::defaultText()
{
    if (!m_defaultText) {
        m_defaultText = new CTipoTxtRec(nullptr, this);
        // Freed with the window.
        static_cast<QGraphicsTextItem*>(m_defaultText)->setParent(this);
        m_defaultText->setRotation(0);
        m_defaultText->setDefaultTextColor(Qt::black);
        m_defaultText->setFont(QFont(QStringLiteral("Arial"), 14));
    }
    return m_defaultText;
}

MyPuntoGraphicItem* MainWindow::defaultPunto()
{
    if (!m_defaultPunto) {
        m_defaultPunto = new MyPuntoGraphicItem(static_cast<QGraphicsItem*>(nullptr));
        CTipiElementi* element = m_defaultPunto;
        element->setParent(this);
        element->setObjectName(QStringLiteral("Default"));
        m_defaultPunto->setMyDocument(this);
    }
    return m_defaultPunto;
}

bool MainWindow::currentStateId(QGraphicsItem* item)
{
    if (!item)
        return false;
    const int code = item->type() - QGraphicsItem::UserType;
    if (code == TYPE_INFISSO)
        return false;
    if (code == TYPE_MARKER || code == TYPE_PUNTO) {
        const MyMarkerGraphicItem* marker = dynamic_cast<const MyMarkerGraphicItem*>(item);
        if (marker && marker->markerType() == posizione)
            return false;
    }
    if ((QGuiApplication::keyboardModifiers() & Qt::ControlModifier) || selezionaTutto)
        return true;
    if (code == TYPE_CAMERA || code == TYPE_CAMERAHANDLE || code == TYPE_NEARFAR)
        return true;
    if (modoDisegno || !ui)
        return false;

    // Grips, labels and markers are picked as the element they belong to.
    int kind = code;
    if ((code == TYPE_HANDLE || code == TYPE_LABEL || code == TYPE_MARKER) && item->parentItem())
        kind = item->parentItem()->type() - QGraphicsItem::UserType;

    QAbstractButton* button = nullptr;
    switch (kind) {
    case TYPE_SEGMENTI: button = ui->toolButton_Linea; break;
    case TYPE_TEXT: button = ui->toolButton_Testo; break;
    case TYPE_POLYGON: button = ui->toolButton_Poligoni; break;
    case TYPE_CIRCLE: button = ui->toolButton_Cerchi; break;
    case TYPE_ARC: case TYPE_SECTOR: button = ui->toolButton_Archi; break;
    case TYPE_DIMENSION: button = ui->toolButton_Dimension; break;
    case TYPE_MARKER: case TYPE_PUNTO: button = ui->toolButton_Marker; break;
    case TYPE_RECT: button = ui->toolButton_Rettangolo; break;
    case TYPE_MESH: button = ui->toolButton_Mesh; break;
    case TYPE_OGGETTI: button = ui->toolButton_Oggetti; break;
    case TYPE_WALL: button = ui->toolButton_Muri; break;
    case TYPE_STAIRS: button = ui->toolButton_Scale; break;
    case TYPE_OPENING: button = ui->toolButton_Aperture; break;
    case TYPE_LIGHT: button = ui->toolButton_Luci; break;
    case TYPE_IMMAGINI: case TYPE_PICT: button = ui->toolButton_Immagini; break;
    case TYPE_DXFGRAPHICITEM: button = ui->toolButton_dxf; break;
    case TYPE_CLOUD: button = ui->toolButton_cloud; break;
    default: break;
    }
    return button && button->isChecked();
}

// --- Group move -----------------------------------------------------------------

namespace {

bool parentSelected(const QGraphicsItem* item)
{
    const QGraphicsItem* parent = item->parentItem();
    return parent && parent->isSelected();
}

bool locked(QGraphicsItem* item)
{
    const CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
    return element && element->bloccato();
}

bool isGrip(const QGraphicsItem* item)
{
    const int t = item->type();
    return t == QGraphicsItem::UserType + TYPE_HANDLE || t == QGraphicsItem::UserType + TYPE_CAMERAHANDLE;
}

} // namespace

void MainWindow::posizioniIniziali(QGraphicsItem* itemBase)
{
    if (!m_scene)
        return;
    listaSelezionata = m_scene->selectedItems();
    if (listaSelezionata.size() < 2)
        return;
    const QList<QGraphicsItem*> items = listaSelezionata;
    for (QGraphicsItem* q : items) {
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(q))
            element->setOldPos(q->scenePos());
        if (q == itemBase) {
            q->setFlag(QGraphicsItem::ItemIsMovable, !locked(q));
            q->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            continue;
        }
        q->setFlag(QGraphicsItem::ItemIsMovable, false);
        const QGraphicsItem* parent = q->parentItem();
        const int parentType = parent ? parent->type() - QGraphicsItem::UserType : 0;
        bool drop = parentSelected(q) || parentType == TYPE_OPENING || parentType == TYPE_INFISSO || locked(q);
        if (q->type() == QGraphicsItem::UserType + TYPE_HANDLE && parent && locked(q->parentItem()))
            drop = true;
        if (drop) {
            listaSelezionata.removeOne(q);
            q->setSelected(false);
        }
    }
}

void MainWindow::muoviAssieme(QGraphicsItem* itemBase, QPointF trasl)
{
    if (m_gruppoInMovimento)
        return;
    m_gruppoInMovimento = true;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();

    if (listaSelezionata.size() >= 2) {
        const QList<QGraphicsItem*> items = listaSelezionata;
        for (QGraphicsItem* q : items) {
            if (q == itemBase)
                continue;
            const bool grip = isGrip(q);
            const bool followsParent = parentSelected(q);
            if (!followsParent) {
                const QGraphicsItem::GraphicsItemFlags flags = q->flags();
                q->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                q->setFlag(QGraphicsItem::ItemIsMovable, true);
                if (grip && q->parentItem()) {
                    const QPointF p = q->parentItem()->mapFromScene(q->scenePos() + trasl);
                    q->setPos(p);
                    if (CTipiElementi* owner = dynamic_cast<CTipiElementi*>(q->parentItem())) {
                        const RectHandle* handle = dynamic_cast<RectHandle*>(q);
                        owner->updateCustomItem(handle ? handle->index() : 0, p);
                        owner->update3D();
                    }
                } else {
                    q->setPos(q->pos() + trasl);
                }
                q->setFlags(flags);
                q->setFlag(QGraphicsItem::ItemIsMovable, false);
            }
            if (!grip || !followsParent) {
                if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(q))
                    element->updatePositionChanged();
            }
            if (grip) {
                if (RectHandle* handle = dynamic_cast<RectHandle*>(q))
                    handle->setCanMove(false);
            }
        }
    }

    if (itemBase) {
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(itemBase))
            element->updatePositionChanged();
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }

    m_tempoDisegnoLocco = QDateTime::currentMSecsSinceEpoch() - start;
    m_gruppoInMovimento = false;
}

void MainWindow::restoreMove()
{
    qDebug() << "restoreMove";
    for (QGraphicsItem* q : qAsConst(listaSelezionata)) {
        if (!locked(q))
            q->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    listaSelezionata.clear();
}
