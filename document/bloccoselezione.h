#pragma once

#include <functional>

class Documento;

// Selection changes made while it lives go in one block: the elements leave
// the document's list of the selection and the page alone (they read
// selezioneInBlocco), and the outermost block of a nesting sets the list
// once at its end with what allaFine gave it. A block inside another leaves
// that to the outer one. With no document it does nothing.
class BloccoSelezione
{
public:
    explicit BloccoSelezione(Documento* documento);
    ~BloccoSelezione();
    BloccoSelezione(const BloccoSelezione&) = delete;
    BloccoSelezione& operator=(const BloccoSelezione&) = delete;

    // True when no other block was open: this one settles the list.
    bool esterno() const { return m_documento && !m_giaInBlocco; }
    // Run at the end of an outermost block, once the elements follow their
    // selection again; ignored in an inner block.
    void allaFine(std::function<void()> fine);

private:
    Documento* m_documento;
    bool m_giaInBlocco = false;
    std::function<void()> m_fine;
};
