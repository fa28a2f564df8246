#include "scene/modificalinea.h"

#include <QObject>

#include "elements/ctiposegrec.h"

ModificaLinea::ModificaLinea(CTipoSegRec* seg, QLineF newLine, QUndoCommand* parent)
    : QUndoCommand(parent)
    , m_seg(seg)
    , m_oldLine(seg->line())
    , m_newLine(newLine)
    , m_oldPos(seg->pos())
    , m_newPos(seg->pos())
{
    setText(QObject::tr("Modifica linea"));
}

ModificaLinea::ModificaLinea(CTipoSegRec* seg, QPointF newPos, QLineF newLine, QUndoCommand* parent)
    : ModificaLinea(seg, newLine, parent)
{
    m_newPos = newPos;
    m_changePos = true;
}

void ModificaLinea::redo()
{
    if (!m_seg)
        return;
    if (m_changePos)
        m_seg->setPosNoSignal(m_newPos);
    m_seg->setLine(m_newLine);
    m_seg->updateHandles();
    m_seg->updateLabels();
}

void ModificaLinea::undo()
{
    if (!m_seg)
        return;
    m_seg->setLine(m_oldLine);
    m_seg->setPosNoSignal(m_oldPos);
    m_seg->updateHandles();
    m_seg->updateLabels();
}
