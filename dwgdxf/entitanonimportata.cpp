#include "entitanonimportata.h"

#include <QCoreApplication>

EntitaNonImportata::EntitaNonImportata(const char* singolare, const char* plurale, bool (*conta)())
    : m_singolare(singolare)
    , m_plurale(plurale)
    , m_conta(conta)
{
}

void EntitaNonImportata::dump(OdDbEntity*, int, CTipiElementi*) const
{
    if (!m_conta || m_conta())
        ++m_quante;
}

QString EntitaNonImportata::testo() const
{
    const char* nome = m_quante == 1 ? m_singolare : m_plurale;
    return QStringLiteral("%1 %2").arg(m_quante).arg(QCoreApplication::translate("Dumpers", nome));
}
