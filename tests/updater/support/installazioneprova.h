#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include "updater/percorsiaggiornamento.h"

// An installation in a folder of its own (bin/, lib/, share/veltocad/), the
// key pair that signs its updates, and a record of every file in it.
class InstallazioneProva
{
public:
    explicit InstallazioneProva(const QString& programName);

    QString radice() const { return m_dir.path() + QStringLiteral("/inst"); }
    PercorsiAggiornamento percorsi() const;
    void scrivi(const QString& relative, const QByteArray& data, bool executable = false);
    void indirizzo(const QByteArray& json);
    QByteArray chiaveSegreta() const { return m_segreta; }
    QString cartella() const { return m_dir.path(); }

    // Each path under the installation with its bytes and mode.
    QMap<QString, QByteArray> istantanea() const;

private:
    QTemporaryDir m_dir;
    QString m_nome;
    QByteArray m_segreta;
};
