#pragma once

#include <QString>

// Where an update reads and writes. An installation is bin/, lib/ and
// share/veltocad/; the archive's entries are relative to the folder above
// bin/.
class PercorsiAggiornamento
{
public:
    // Those of the running Updater, beside the program in bin/.
    static PercorsiAggiornamento predefiniti();
    // Those of an installation whose programs are in programFolder.
    static PercorsiAggiornamento diInstallazione(const QString& programFolder);

    QString cartellaProgramma;  // bin/, where Updater and the program stand
    QString radice;             // the folder above bin/
    QString fileIndirizzo;      // share/veltocad/linkUpdate.json
    QString catalogo;           // share/veltocad/translations/Updater_en.qm
    QString chiavePubblica;     // share/veltocad/aggiornamento.pub
    QString cartellaCache;      // the user's cache folder
    QString fileArchivio() const { return cartellaCache + QStringLiteral("/VeltoCad_upgrade.zip"); }
    QString fileProva() const { return cartellaProgramma + QStringLiteral("/nothing.txt"); }
};
