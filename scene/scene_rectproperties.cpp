// The setters that give one rectangle one value.
#include "scene/scene.h"

#include <QCoreApplication>

#include "document/documento.h"
#include "elements/ctiporetrec.h"

// Gives one rectangle its solid type, rebuilds its 3D body and renames its tooltip from the type
// read back afterwards. Types other than prism and pyramid get the plain rectangle's name; an item
// of another class is refused unchanged.
bool Scene::changeTipoSolidoRettangolo(QGraphicsItem* item, tipoSolido tipo)
{
    auto* r = qgraphicsitem_cast<CTipoRetRec*>(item);
    if (!r)
        return false;
    r->setTipo3D(tipo);
    r->update();
    if (m_mainWin)
        m_mainWin->aggiornaSubito3D = true;
    r->update3D();
    switch (r->tipoSolidoRet()) {
    case prisma: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Parallelepipedo")); break;
    case piramide: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Piramide")); break;
    default: r->setToolTip(QCoreApplication::translate("QGraphicsScene", "Retangolo")); break;
    }
    return true;
}

