#include "Dialog/gruppoorigine.h"

#include <QAbstractButton>

GruppoOrigine::GruppoOrigine(QObject* parent, QAbstractButton* origine, QAbstractButton* click,
                             QAbstractButton* baricentro, int scelta, bool nessunaSelezione)
    : QButtonGroup(parent)
{
    addButton(origine, 0);
    addButton(click, 1);
    addButton(baricentro, 2);
    if (scelta != 1 && scelta != 2)
        scelta = 0;
    if (nessunaSelezione) {
        baricentro->setEnabled(false);
        if (scelta == 2)
            scelta = 0;
    }
    button(scelta)->setChecked(true);
}
