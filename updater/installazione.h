#pragma once

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

// The installation of a verified archive over an installation (bin/, lib/,
// share/), in stages: the entries are listed and checked, the archive is
// unpacked into a staging folder inside the installation, and each file is
// swapped in by renames, the old one kept aside until the new program has
// started. Any failure puts the installation back as it was.
class Installazione
{
public:
    Installazione(const QString& root, const QString& programName);
    ~Installazione();

    // Lists, checks and unpacks the archive, then swaps its files in.
    // Empty on success; otherwise why, with the installation untouched.
    QString installa(const QString& archivePath);
    // After the new program started: the old files go.
    void conferma();
    // When the new program could not start: the old files come back.
    void ripristina();

    // The program that starts after the swap: root/bin/<name>.
    QString programma() const;

    // An archive entry that could write outside the installation.
    static bool nomeSicuro(const QString& name);
    // How long unzip may take at each stage.
    static constexpr int kAttesaMs = 300000;

private:
    QString elenca(const QString& archivePath, QStringList* names) const;
    QString scompatta(const QString& archivePath);
    QString scambia();
    void togliCartellaProvvisoria();

    QString m_radice;
    QString m_nomeProgramma;
    QString m_provvisoria;
    // Each installed file with the name its old one was kept under (empty
    // when there was none).
    QVector<QPair<QString, QString>> m_scambiati;
    QStringList m_cartelleNuove;
};
