#pragma once

#include <QDataStream>
#include <QObject>
#include <QString>

// One pen thickness of the document's table: a name, the screen width in
// pixels and the real width in millimetres used for printing.
class CSpessoreLinee : public QObject
{
    Q_OBJECT

public:
    explicit CSpessoreLinee(QObject* parent = nullptr);

    QString nome() const { return mnome; }
    void setNome(const QString& nome) { mnome = nome; }
    int spessorePixel() const { return mspessorepixel; }
    void setSpesorePixel(int pixels) { mspessorepixel = pixels; }
    qreal HPGL2Spess() const { return mspessorereale; }
    void setHPGL2Spess(qreal millimetres) { mspessorereale = millimetres; }

    // The stored record: name, screen pixels, millimetres; an empty slot of
    // a table is written as a default entry. Every file that holds the
    // table reads and writes it through these.
    static constexpr qint64 kMinRecordBytes = 4 + 4 + 8;
    friend QDataStream& operator<<(QDataStream& out, const CSpessoreLinee& thickness);
    // A real width thinner than any pen prints reads as none.
    friend QDataStream& operator>>(QDataStream& in, CSpessoreLinee& thickness);
    // The same record: name and both widths.
    bool stessoRecord(const CSpessoreLinee& other) const;

private:
    QString mnome;
    int mspessorepixel = 0;
    qreal mspessorereale = 0;
};
