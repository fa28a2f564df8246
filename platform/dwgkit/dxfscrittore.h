#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "dxfuscita.h"
#include "oddbdatabase.h"
#include "oddbentities.h"

class ExHostAppServices;
class QTextCodec;

// Writes a database as an ASCII or binary DXF file of a version from R12
// to 2018. Three layouts: R12 without subclasses or objects; R13 and R14
// with owners, subclasses, classes, block records and the root dictionary;
// 2000 on as R14 with line weights, true colours from 2004 and UTF-8 from
// 2007. What a version lacks is given the nearest thing it holds, or left
// out and counted.
class DxfScrittore
{
public:
    DxfScrittore(OdDbDatabase& db, OdWrFileBuf* file, OdDb::SaveType type, OdDb::DwgVersion version,
                 ExHostAppServices* progress);
    ~DxfScrittore();
    // Raises OdError; the file is not committed.
    OdDbWriteOmissions scrivi();

private:
    bool r13() const { return m_version >= OdDb::vAC12; }
    bool r14() const { return m_version >= OdDb::vAC14; }
    bool r2000() const { return m_version >= OdDb::vAC15; }
    bool r2004() const { return m_version >= OdDb::vAC18; }
    quint64 nuovo() { return m_prossimo++; }
    static quint64 h(const OdDbObject* o) { return o ? o->getDbHandle().value() : 0; }
    static quint64 h(OdDbObjectId id) { return h(id.openObject()); }
    void sotto(const char* classe);
    void passo();

    // dxfscrittore.cpp: the sections and tables.
    void header();
    void classi();
    void tabelle();
    void inizioTabella(const char* nome, quint64 handle, int quanti, const char* classe);
    void inizioRecord(const char* tipo, quint64 handle, quint64 tabella, const char* classe, bool handle105 = false);
    void blocchi();
    void oggetti();
    std::vector<const OdDbBlockTableRecord*> blocchiDaScrivere() const;

    // dxfscrittore_entita.cpp: the entities, each in what its version holds.
    void entita(const OdDbEntity* e, quint64 owner);
    void inizioEntita(const OdDbEntity* e, const char* tipo, quint64 handle, quint64 owner,
                      const char* classe = nullptr);
    void colore(const OdCmColor& c, bool layer, bool spento, bool conta = true);
    void polilinea(const OdDbPolyline* p, quint64 owner);
    void polilineaVecchia(const OdDbPolyline* p, quint64 owner);
    void vertici(const OdDbPolylineBase* p, quint64 owner);
    void tratteggio(const OdDbHatch* t, quint64 owner);
    void triangoli(const OdDbHatch* t, quint64 owner);
    void testoMultiplo(const OdDbMText* m, quint64 owner);
    void righeDiTesto(const OdDbMText* m, quint64 owner);
    void immagine(const OdDbRasterImage* i, quint64 owner);
    void testoLungo(const QString& testo);

    OdDbDatabase& m_db;
    OdWrFileBuf* m_file;
    OdDb::SaveType m_type;
    OdDb::DwgVersion m_version;
    ExHostAppServices* m_progress;
    QTextCodec* m_codec = nullptr;
    DxfUscita m_out;
    quint64 m_prossimo = 1;
    qint64 m_segnaposto = -1; // where $HANDSEED goes
    OdDbWriteOmissions m_omessi;
    // Progress: one step per percent of the entities written.
    qint64 m_totale = 1, m_fatte = 0;
    int m_passi = 0;
    // The hatches that each boundary object reacts to.
    QHash<const OdDbObject*, std::vector<quint64>> m_reattori;
    // The reactors of the images, one per image, made for the file.
    QHash<const OdDbObject*, quint64> m_reattoreImmagine;
    std::vector<std::pair<const OdDbRasterImage*, quint64>> m_immagini;
};
