#pragma once

#include <functional>

#include <QList>
#include <QPen>
#include <QString>
#include <QUndoCommand>
#include <QVector>

#include "core/registrotipi.h"
#include "elements/testoquota.h"
#include "scene/guardeditem.h"

class CTipiElementi;
class Documento;

// The undoable "Incolla proprietà". For each target it keeps a detached
// element of the target's kind holding the style the target had: undo and
// redo give that style back through the kind's own paste and keep the one
// they replace, so the two states alternate and every property the paste
// writes comes back, whatever the kind.
class IncollaProprieta : public QUndoCommand
{
public:
    // The parent is not used: the step always stands alone on the stack.
    IncollaProprieta(QList<CTipiElementi*> itemList, Documento* win, QUndoCommand* parent = nullptr);
    ~IncollaProprieta() override;

    void undo() override;
    void redo() override;

    // The number of targets whose style the step keeps.
    int conservati() const;

    // Runs op with holder standing in for the document's prototype of the
    // kind of code (the type code of an element); false for a kind that has
    // no prototype.
    static bool conPrototipo(Documento* win, int code, CTipiElementi* holder,
                             const std::function<void()>& op);
    // A fresh detached element that can stand in for the prototype of the
    // kind of code, or null.
    static CTipiElementi* nuovoPrototipo(Documento* win, int code);

    // A kind's prototype: how a holder stands in for the document's, and a
    // fresh holder of the kind.
    struct Prototipo
    {
        bool (*inveceDi)(Documento* win, CTipiElementi* holder, const std::function<void()>& op) = nullptr;
        CTipiElementi* (*nuovo)(Documento* win) = nullptr;
    };
    // The kinds with a prototype of their own; the others paste nothing.
    static const RegistroTipi<Prototipo>& prototipi();

private:
    struct Record
    {
        GuardedItem myItem;
        CTipiElementi* holder = nullptr;
        // What a kind's copy does not keep in the holder: a text's rich text
        // and rotation, the opacity of walls and openings, a light's pen.
        QString html;
        qreal rotation = 0;
        qreal opacity = 1;
        QPen pen;
        // A chain's measures, which its paste lays out again: as the user
        // left them before the paste, or as the paste made them.
        QVector<TestoQuota> misure;
    };

    CTipiElementi* fotografa(CTipiElementi* element) const;
    void scambia();

    QList<Record> m_records;
    Documento* m_win = nullptr;
    // The first redo is the paste itself: its measures are the pasted ones.
    bool m_fatto = false;
};
