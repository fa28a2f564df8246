#pragma once

#include <QString>
#include <QStringList>

// Where the settings and library files are looked for: the user's folder
// (with its language folder), the program folder and the shipped libraries.
class CartelleImpostazioni
{
public:
    // The user's application-data folder.
    static QString cartellaUtente();
    // The first candidate that exists; with none, the last one, which then
    // fails to open.
    static QString primoEsistente(const QStringList& candidates);
    // The user's folder, then the program folder.
    static QString lookupA(const QString& name);
    // The user's language folder, the user's folder, the shipped libraries.
    static QString lookupB(const QString& language, const QString& name);
    // As B, with the program folder's language folder last.
    static QString lookupC(const QString& language, const QString& name);
};
