#include "print/tipolayoutpiano.h"

#include <QPicture>

#include "print/picturegraphicsitem.h"

TipoLayoutPiano::TipoLayoutPiano(QObject* parent)
    : QObject(parent)
{
}

TipoLayoutPiano::~TipoLayoutPiano()
{
    delete mypicture;
    delete myOldPic;
}
