#include "print/tipolayoutpiano.h"

#include <QPicture>

#include "print/picturegraphicsitem.h"

TipoLayoutPiano::TipoLayoutPiano(QObject* parent)
    : QObject(parent)
{
}

TipoLayoutPiano::~TipoLayoutPiano()
{
    // The item does not own the picture it shows: the entry does.
    QPicture* shown = mypicture ? mypicture->getPicture() : nullptr;
    delete mypicture;
    if (shown != myOldPic)
        delete shown;
    delete myOldPic;
}
