#pragma once

#include <QString>

// The user's protected store of secrets, one text per account of the
// program's service "VeltoCad". The program reads and writes through the
// store in use: the desktop's keyring unless a test installed another.
class Portachiavi
{
public:
    enum class Esito {
        Trovata, // the entry exists (also when it holds an empty text)
        Assente, // no entry for the account
        Errore,  // the store could not answer; the reason is in errore
    };

    virtual ~Portachiavi();

    // Waits for the store, which may first ask the user to unlock it.
    virtual Esito leggi(const QString& conto, QString& valore, QString& errore) = 0;
    // Replaces the entry; false with the reason when the store refused it.
    virtual bool scrivi(const QString& conto, const QString& valore, QString& errore) = 0;

    static const QString& servizio();
    static Portachiavi& attuale();
    // Puts store (not owned) in place of the keyring; nullptr gives it back.
    static void installa(Portachiavi* store);
};
