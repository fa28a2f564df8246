#pragma once

#include <QtGlobal>

#include <functional>

// The memory this process may still take, read when asked: what the
// machine has free now, and the most it could ever give, each within the
// limits the process runs under (its address space, its data, its control
// group). In bytes; a figure that cannot be read puts no bound of its own.
class MemoriaMacchina
{
public:
    MemoriaMacchina() = delete;

    struct Misura
    {
        // What can be taken now without pushing anything else out.
        qint64 libera = 0;
        // The machine's whole memory, or the process's limit: past it
        // nothing fits at all.
        qint64 massima = 0;
    };

    // The reading in place: the machine's, or a test's.
    static Misura attuale();
    // The machine's own, whatever is in place.
    static Misura leggi();

    // Tests put a machine of their own in place; an empty function gives
    // the real one back. Answers the one it replaced.
    using Lettura = std::function<Misura()>;
    static Lettura setLetturaPerProve(Lettura lettura);
};
