#pragma once

// What a command that takes a floor out of the list keeps of the print
// sheets' entries that placed it, to give them back on undo. Only the print
// layouts know what is inside; below them it is held and handed back whole.
class ImpaginazioniTolte
{
public:
    virtual ~ImpaginazioniTolte() = default;
};
