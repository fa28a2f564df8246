#pragma once

#include <QHash>
#include <QString>
#include <QVector>

class CTipoMateriale;

// A lookup over a material list for the length of one read: records read
// are matched through a hash of what they paint, not by walking the list
// (CTipoMateriale::indexOf given it). While it lives, inUso, when given,
// names it, as a document names the one of its own list
// (Documento::indiceMaterialiInLettura) for the records it reads; the one
// named before is named again after it. Entries must not be edited
// meanwhile; entries appended to the list are taken in at the next lookup.
class IndiceMateriali
{
public:
    explicit IndiceMateriali(QVector<CTipoMateriale*>& list, IndiceMateriali** inUso = nullptr);
    ~IndiceMateriali();
    IndiceMateriali(const IndiceMateriali&) = delete;
    IndiceMateriali& operator=(const IndiceMateriali&) = delete;

    // Whether it looks over list.
    bool su(const QVector<CTipoMateriale*>& list) const { return &m_list == &list; }

    // The first slot from 1 painted like material whose name contains its
    // name; -1 when none.
    int trova(const CTipoMateriale& material);
    // The last slot painted like material under the very same name; -1.
    int trovaUguale(const CTipoMateriale& material);
    bool nomeUsato(const QString& name);

private:
    void aggiorna();

    QVector<CTipoMateriale*>& m_list;
    QHash<uint, QVector<int>> m_slots;
    QHash<QString, int> m_nomi;
    int m_presi = 1;
    IndiceMateriali** m_inUso = nullptr;
    IndiceMateriali* m_precedente = nullptr;
};
