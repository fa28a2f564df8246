#include "print/righepiani.h"

#include <QComboBox>
#include <QIcon>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "print/sufogliodistampa.h"

void riempiRighePiani(QComboBox* combo, Documento* documento)
{
    combo->clear();
    if (!documento)
        return;
    const QIcon stampa(QStringLiteral(":/icons/actions/stampa.svg"));
    const QIcon conElementi(QStringLiteral(":/icons/actions/asterisk.svg"));
    const QIcon vuoto(QStringLiteral(":/icons/actions/pianovuoto.svg"));
    for (int i = 0; i < documento->mainHdl.size(); ++i) {
        CTipoLucRec* floor = documento->mainHdl.at(i);
        const QString nome = floor ? floor->getNomeLuc() : QString();
        QIcon icon = floor && !floor->visibileChildItems().isEmpty() ? conElementi : vuoto;
        if (suFoglioDiStampa(documento->layoutList, floor))
            icon = stampa;
        combo->addItem(icon, QStringLiteral("%1 %2").arg(i + 1).arg(nome));
    }
}
