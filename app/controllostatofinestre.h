#ifndef CONTROLLOSTATOFINESTRE_H
#define CONTROLLOSTATOFINESTRE_H

#include <QByteArray>
#include <QSet>
#include <QString>

// Whether a docks-and-tool-bars state is one QMainWindow::saveState wrote
// for a window with these docks and bars. The toolkit trusts the counts and
// indices of the state it is given: a damaged one makes it allocate without
// bound or index out of its arrays, so a state is read through here first.
class ControlloStatoFinestre
{
public:
    ControlloStatoFinestre(QSet<QString> pannelli, QSet<QString> barre);

    bool accettabile(const QByteArray& stato, int versione) const;

private:
    QSet<QString> m_pannelli;
    QSet<QString> m_barre;
};

#endif // CONTROLLOSTATOFINESTRE_H
