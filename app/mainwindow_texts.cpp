#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsItem>
#include <QGuiApplication>

#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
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
