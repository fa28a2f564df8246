#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include <QGraphicsItem>
#include <QGuiApplication>

#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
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
