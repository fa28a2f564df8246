#pragma once

class MyFormatter;
class QLineEdit;

// Reads the render dialogs' number fields through the document's formatter,
// so "0,05" is 0.05; a text that is no number is refused with a message and
// selected for correction.
class CampiRealiOspray
{
public:
    explicit CampiRealiOspray(const MyFormatter* formatter) : m_formatter(formatter) {}

    bool leggi(QLineEdit* campo, float& valore) const;
    // A whole number of at least minimo.
    bool leggiIntero(QLineEdit* campo, int minimo, int& valore) const;

private:
    bool rifiuta(QLineEdit* campo) const;

    const MyFormatter* m_formatter;
};
