/*
 * Each reader follows the same steps: daLeggere decides whether the field acts, the formatter
 * parses the text and checks the range, and the modified mark is cleared once the value is
 * accepted. False means either a field passed over or a value refused, and callers cannot tell
 * which.
 */
#include "app/campodigitato.h"

#include <QLineEdit>
#include <QObject>

#include "core/messagehook.h"
#include "core/myformatter.h"

bool CampoDigitato::daLeggere(const QLineEdit* field, Regola regola)
{
    if (!field || field->text().trimmed().isEmpty())
        return false;
    // NonVuoto ignores the modified mark, so an unchanged field is read again.
    return regola == NonVuoto || field->isModified();
}

bool CampoDigitato::reale(QLineEdit* field, const MyFormatter* format, double min, double max, double& value,
                          Regola regola)
{
    if (!daLeggere(field, regola) || !format->lineEditToReal(field, min, max, value))
        return false;
    field->setModified(false);
    return true;
}

bool CampoDigitato::intero(QLineEdit* field, const MyFormatter* format, int min, int max, int& value,
                           Regola regola)
{
    if (!daLeggere(field, regola) || !format->lineEditToInt(field, min, max, value))
        return false;
    field->setModified(false);
    return true;
}

bool CampoDigitato::positivo(QLineEdit* field, const MyFormatter* format, double max, double& value,
                             Regola regola)
{
    if (!daLeggere(field, regola) || !format->lineEditToReal(field, 0, max, value))
        return false;
    // The formatter has already written value by now, so a caller may use it only after a true
    // result.
    if (value <= 0) {
        MessageHook::show({QObject::tr("Valore troppo piccolo"),
                           QObject::tr("Deve essere maggiore di ") + format->formatReal(0),
                           MessageHook::Kind::FieldError});
        field->selectAll();
        return false;
    }
    field->setModified(false);
    return true;
}
