#include "entitasconosciute.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The kinds a user meets most, named as CAD programs name them; any other
// goes by its name in the file.
struct NomeTipo
{
    const char* dxf;
    const char* singolare;
    const char* plurale;
};
const NomeTipo kNomi[] = {
    {"HELIX", QT_TRANSLATE_NOOP("Dumpers", "elica"), QT_TRANSLATE_NOOP("Dumpers", "eliche")},
    {"MULTILEADER", QT_TRANSLATE_NOOP("Dumpers", "multidirettrice"), QT_TRANSLATE_NOOP("Dumpers", "multidirettrici")},
    {"PDFUNDERLAY", QT_TRANSLATE_NOOP("Dumpers", "PDF sottoposto"), QT_TRANSLATE_NOOP("Dumpers", "PDF sottoposti")},
    {"MPOLYGON", QT_TRANSLATE_NOOP("Dumpers", "poligono multiplo"), QT_TRANSLATE_NOOP("Dumpers", "poligoni multipli")},
    {"EXTRUDEDSURFACE", QT_TRANSLATE_NOOP("Dumpers", "superficie estrusa"),
     QT_TRANSLATE_NOOP("Dumpers", "superfici estruse")},
};
} // namespace

void EntitaSconosciute::dump(OdDbEntity* entity, int, CTipiElementi*) const
{
    QString nome = entity ? entity->nomeNelFile() : QString();
    // A kind the kit knows only as a base (a dimension of no known
    // subtype) by its class's name in files.
    if (nome.isEmpty() && entity && entity->isA())
        nome = entity->isA()->dxfName();
    for (Conteggio& c : m_conteggi) {
        if (c.nome == nome) {
            ++c.quante;
            return;
        }
    }
    m_conteggi.append({nome, 1});
}

QString EntitaSconosciute::testo() const
{
    QStringList parti;
    for (const Conteggio& c : m_conteggi) {
        const NomeTipo* noto = nullptr;
        for (const NomeTipo& n : kNomi) {
            if (c.nome == QLatin1String(n.dxf))
                noto = &n;
        }
        if (noto)
            parti << QStringLiteral("%1 %2").arg(c.quante).arg(QCoreApplication::translate(
                         "Dumpers", c.quante == 1 ? noto->singolare : noto->plurale));
        else if (c.nome.isEmpty())
            parti << QCoreApplication::translate("Dumpers", "%n entità di tipo sconosciuto", nullptr, c.quante);
        else
            parti << QCoreApplication::translate("Dumpers", "%n entità %1", nullptr, c.quante).arg(c.nome);
    }
    return parti.join(QLatin1String(", "));
}
