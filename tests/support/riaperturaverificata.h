#pragma once

#include <QString>

class Documento;

// Every document a test builds is saved as the window saves it and must be
// read back, whole, into a fresh document: checked as each one closes (a
// window's end, a test document's end) and as a floor fixture takes its
// floors out. The check is installed in every test program.
class RiaperturaVerificata
{
public:
    // Saves document in a folder of its own and reads it back; false, with
    // why, when either fails.
    static bool salvaERiapri(Documento* document, QString* why);
    // The check now: the current test fails when document does not reopen.
    static void verifica(Documento* document);
    // A document a test makes unreadable on purpose: its next check (as it
    // closes, or as its fixture takes the test's floors out) is skipped.
    static void esenta(Documento* document);
    // Sets the check on every document that closes.
    static void installa();
};
