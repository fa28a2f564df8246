#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Writes PCD files as the format lays them out, for the tests, the bench
// and the fuzz seeds: a header of keyword lines and a body of point-major
// records written as text, raw, or field by field with LZF.
class FilePcd
{
public:
    struct Campo
    {
        QByteArray nome;
        int size;
        char type;
        int count;
    };
    enum Corpo { Testo, Binario, Compresso };

    FilePcd(QVector<Campo> campi, quint64 punti);

    int pointStep() const;
    int offset(int campo) const;
    // One point record, pointStep bytes each, in point order; zero at first.
    QByteArray records;
    // A value into element e of field f of point p, by the field's type.
    void imposta(quint64 p, int f, int e, double valore);

    QByteArray intestazione(Corpo corpo) const;
    QByteArray corpo(Corpo corpo) const;
    QByteArray file(Corpo tipo) const { return intestazione(tipo) + corpo(tipo); }
    static bool scrivi(const QString& path, const QByteArray& bytes);

    // The compressed body of any bytes: C, U, then the LZF data.
    static QByteArray comprimi(const QByteArray& bytes);

private:
    QVector<Campo> m_campi;
    quint64 m_punti;
};
