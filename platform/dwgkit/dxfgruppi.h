#pragma once

#include <QByteArray>
#include <QtGlobal>

// One group of a DXF file: its code and value, and where it was met (the
// line of the value in an ASCII file, the group's number in a binary one).
struct DxfGruppo
{
    enum Tipo { Testo, Reale, Intero, Binario };
    int codice = 0;
    int riga = 0;
    Tipo tipo = Testo;
    double reale = 0;
    qint64 intero = 0;
    QByteArray testo; // raw bytes of a text, or the bytes of a binary chunk

    // The text read as a handle: hexadecimal, 0 when it is none.
    quint64 handle() const;
};

// Reads the groups of an ASCII or binary DXF file one at a time; a group
// whose code or value cannot be read raises OdError naming its line.
class DxfGruppi
{
public:
    explicit DxfGruppi(const QByteArray& data);

    bool binario() const { return m_binario; }
    // The next group; false at the end of the data.
    bool prossimo(DxfGruppo& g);
    // The group just read is read again by the next call.
    void rimetti() { m_rimesso = true; }
    qint64 letti() const { return m_pos; }
    qint64 restanti() const { return m_data.size() - m_pos; }
    int riga() const { return m_riga; }

    static DxfGruppo::Tipo tipoDelCodice(int codice, bool* valido);

private:
    bool prossimoTesto(DxfGruppo& g);
    bool prossimoBinario(DxfGruppo& g);
    [[noreturn]] void errore(int riga, const QString& messaggio) const;
    void valoreTesto(DxfGruppo& g, const char* inizio, const char* fine);

    QByteArray m_data;
    qint64 m_pos = 0;
    int m_riga = 0;
    bool m_binario = false;
    bool m_codiciCorti = false; // binary files of R12: one-byte codes
    bool m_rimesso = false;
    DxfGruppo m_ultimo;
};
