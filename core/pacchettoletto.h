#pragma once

#include <QDataStream>
#include <QLineF>
#include <QPointF>
#include <QTransform>

// The reading side of PacchettoFlusso: a run of fixed-size fields of a
// record taken from the stream in one read and handed out in order, as the
// stream would read them one by one. A stream of another form (single
// precision, an old version) reads them one by one as usual. A record cut
// short leaves the stream past its end and the missing values zero, as
// the stream's own reads do.
class PacchettoLetto
{
public:
    // size: the bytes of the fields that will be read, at most kSpazio.
    PacchettoLetto(QDataStream& in, int size);
    PacchettoLetto(const PacchettoLetto&) = delete;
    PacchettoLetto& operator=(const PacchettoLetto&) = delete;

    static constexpr int kSpazio = 512;

    PacchettoLetto& operator>>(qint32& value);
    PacchettoLetto& operator>>(double& value);
    PacchettoLetto& operator>>(QPointF& point);
    PacchettoLetto& operator>>(QLineF& line);
    PacchettoLetto& operator>>(QTransform& transform);

private:
    template <typename T>
    T intero();

    QDataStream& m_in;
    bool m_diretto;
    bool m_grande;
    int m_letti = 0;
    int m_usati = 0;
    char m_spazio[kSpazio];
};
