#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// A ZIP archive of stored (uncompressed) entries that keep their Unix
// modes, so that unzip gives an executable back as executable. It makes
// update archives for a release and for the tests.
class ScrittoreZip
{
public:
    // A file, or a symbolic link whose data is its target.
    void aggiungi(const QString& name, const QByteArray& data, quint32 mode = 0100644);
    // Every file under folder, named relative to it, with its own mode.
    bool aggiungiCartella(const QString& folder);
    bool scrivi(const QString& path) const;
    QByteArray dati() const;

private:
    struct Voce {
        QByteArray nome;
        QByteArray dati;
        quint32 modo;
    };
    QVector<Voce> m_voci;
};
