#pragma once

#include <QString>

// Where the drawing walk tells how far it is: a bar from 0 to 100 and a
// line of text. The window shows them in its read/write box; without one
// nothing is shown.
class AvanzamentoImport
{
public:
    virtual ~AvanzamentoImport();
    virtual void setValore(int percento);
    virtual void setTesto(const QString& testo);
    // Whether the user asked to stop; asked between the drawing's entities.
    virtual bool annullato() const;
    // A turn for the box, a few times a second while the walk goes on: it
    // repaints and hears its cancel. The drawing is out of the scene until
    // the walk ends, so nothing of it is laid out or painted meanwhile.
    virtual void tieniVivo();
};
