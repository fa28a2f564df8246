#pragma once

#include <QByteArray>
#include <QString>

#include "platform/odbase/odgepoint3d.h"

class OdWrFileBuf;
class QTextCodec;

// Writes the groups of a DXF file, as text or binary, into a file buffer.
// Reals are written in the shortest form that reads back to the same
// double, whatever the locale; a value that is not finite raises OdError.
class DxfUscita
{
public:
    // Binary files of R12 have one-byte codes; texts are UTF-8 from 2007,
    // before in the code page's codec with \U+ for what it cannot hold.
    DxfUscita(OdWrFileBuf* file, bool binario, bool codiciCorti, QTextCodec* codec);

    void testo(int codice, const QString& valore);
    void testo(int codice, const char* valore);
    void reale(int codice, double valore);
    void intero(int codice, qint64 valore);
    void handle(int codice, quint64 valore);
    void punto(int codice, const OdGePoint3d& p);
    void punto(int codice, double x, double y);
    void vettore(int codice, const OdGeVector3d& v) { punto(codice, OdGePoint3d(v.x, v.y, v.z)); }
    // A text of that many zeros, filled in once its value is known; answers
    // where it is in the file.
    qint64 segnaposto(int codice, int larghezza);
    void riempi(qint64 dove, const QByteArray& valore);
    // Hands what is kept to the file; at the end, and now and then.
    void svuota();
    qint64 scritti() const { return m_scritti + m_buffer.size(); }

private:
    void codice(int c);
    void valoreTesto(const QByteArray& bytes);
    QByteArray codifica(const QString& valore) const;
    void forse();

    OdWrFileBuf* m_file;
    bool m_binario;
    bool m_codiciCorti;
    QTextCodec* m_codec;
    QByteArray m_buffer;
    qint64 m_scritti = 0;
};
