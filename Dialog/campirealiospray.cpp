/*
 * Both readers trim the field's text, parse it through the formatter and write the caller's
 * variable only on success. Every refusal goes through rifiuta, whose constant false becomes the
 * reader's result, so a refused field leaves the old value in place.
 */
#include "Dialog/campirealiospray.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QtMath>

#include "core/myformatter.h"
#include "core/utility.h"

bool CampiRealiOspray::leggi(QLineEdit* campo, float& valore) const
{
    double v = 0;
    // An empty field is no number either: it used to store 0, and an
    // exposure of 0 renders black.
    const QString testo = campo->text().trimmed();
    // Finiteness is tested after narrowing to float: 1e300 is a finite double but too large for
    // the float that is stored.
    if (testo.isEmpty() || !m_formatter->stringToReal(testo, v) || !qIsFinite(float(v)))
        return rifiuta(campo);
    valore = float(v);
    return true;
}

bool CampiRealiOspray::leggiIntero(QLineEdit* campo, int minimo, int& valore) const
{
    int v = 0;
    const QString testo = campo->text().trimmed();
    if (testo.isEmpty() || !m_formatter->stringToInt(testo, v) || v < minimo)
        return rifiuta(campo);
    valore = v;
    return true;
}

bool CampiRealiOspray::rifiuta(QLineEdit* campo) const
{
    utility::alertMessage(QCoreApplication::translate("CampiRealiOspray", "Valore non valido"));
    campo->setFocus(Qt::OtherFocusReason);
    campo->selectAll();
    return false;
}
