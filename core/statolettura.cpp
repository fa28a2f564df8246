/*
 * Keeps a read's state as a direct child of the stream's device, where later calls find it again;
 * di creates it when absent, trovato only looks.
 */
#include "core/statolettura.h"

#include <QDataStream>
#include <QIODevice>

StatoLettura::StatoLettura(QObject* device)
    : QObject(device)
{
}

StatoLettura* StatoLettura::di(QDataStream& in)
{
    QIODevice* device = in.device();
    if (!device)
        return nullptr;
    if (auto* state = device->findChild<StatoLettura*>(QString(), Qt::FindDirectChildrenOnly))
        return state;
    return new StatoLettura(device);
}

const StatoLettura* StatoLettura::trovato(const QDataStream& in)
{
    const QIODevice* device = in.device();
    return device ? device->findChild<StatoLettura*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void StatoLettura::annotaErrore(const QString& why)
{
    // An empty reason does not take the place: a later one can still fill it.
    if (m_errore.isEmpty())
        m_errore = why;
}

void StatoLettura::esci()
{
    // An exit without a matching entry leaves the depth at 0.
    if (m_profondita > 0)
        --m_profondita;
}
