#pragma once

#include <QColor>
#include <QString>
#include <QVector>

class QDataStream;

// The favourite colours with their names, as "colors3.vltcfg" and the
// ".colr" exchange files hold them: a count, then name and colour pairs.
class ColoriPreferiti
{
public:
    QVector<QString> nomi;
    QVector<QColor> colori;

    void scrivi(QDataStream& out) const;
    // Reads a whole list. A short or damaged stream, or a count the data do
    // not hold, leaves this list as it was, marks the stream and answers
    // false: a foreign file never grows the list without end.
    bool leggi(QDataStream& in);
};
