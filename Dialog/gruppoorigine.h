#pragma once

#include <QButtonGroup>

class QAbstractButton;

// Where a transform's dialog takes its centre: the origin (0), a click (1)
// or the selection's barycentre (2), with the stored choice checked. Without
// a selection there is no barycentre, and the origin stands for it.
class GruppoOrigine : public QButtonGroup
{
public:
    GruppoOrigine(QObject* parent, QAbstractButton* origine, QAbstractButton* click, QAbstractButton* baricentro,
                  int scelta, bool nessunaSelezione);
};
