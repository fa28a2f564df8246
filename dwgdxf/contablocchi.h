#pragma once

#include <QHash>

#include "costoimportazione.h"
#include "platform/dwgkit/oddbobjectid.h"

class OdDbBlockTableRecord;
class OdDbEntity;

// What a layout's entities will make, references exploded, nested ones and
// the cells of multiple inserts as the block converter meets them, told
// from the block table before anything is made. Each block is counted
// once, on a stack of our own: a file's depth never reaches the program's.
// A block inside itself adds nothing more; counts stop at massimo() rather
// than overflow.
class ContaBlocchi
{
public:
    using Conteggio = CostoImportazione::Conteggio;
    static constexpr qint64 massimo() { return CostoImportazione::Conteggio::massimo(); }

    // What one entity of the layout makes: a block reference its block's
    // entities, anything else itself (a multiple insert at the top makes
    // nothing).
    Conteggio conta(OdDbEntity* entity);
    // What the entities of a layout make, in any order.
    Conteggio conta(const OdDbObjectIdArray& entities);
    // What one explosion of the block makes, all levels down.
    Conteggio contaBlocco(OdDbBlockTableRecord* block);

private:
    QHash<const OdDbBlockTableRecord*, Conteggio> m_contati;
};
