#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QRgb>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"
#include "io/tipoghostopening.h"
#include "io/tipoghostwall.h"
#include "io/tipounattribstampadsk.h"

class CTipoDiagonaleFill;
class CTipoFillBitmap;
class CTipoHatchRecFill;
class CTipoLucRec;
class CTipoLuceRec;
class CTipoMateriale;
class CTipoObjRec;
class CTipoTasselloFill;
class Documento;
class QGraphicsItem;
class QIODevice;
struct LetturaDocumento;

// The reader of documents saved by the old Mac version (".mvlt"): a fixed
// sequence of big-endian fields with no tags, each block found by its place
// and by counts read earlier.
//
// The whole file is read aside first; only a file read to its end, holding
// nothing the import cannot build yet, takes the place of the window's
// drawing. Any other file leaves the document exactly as it was and
// errore() names the file and says why.
class BinaryInterpretsFile : public QObject
{
    Q_OBJECT

public:
    // What the import keeps of the old parameter block.
    struct tipoParametriMac
    {
        bool pfTipoVisualizzazione0 = false; // doors and windows shown as type 0
        bool pnAttenuati = false;
        bool pnAttVisAut = false;
        bool visSoloPnAtt = false;
        double larghezzaFoglio = 0;
        double altezzaFoglio = 0;
        QPointF camera;
        double altezzaCamera = 0;
        QPointF osservato;
        double altezzaOsservato = 0;
        double angoloCampo = 0; // degrees
        double ampiezzaCampo = 0;
        double distanzaMinima = 0;
        double distanzaMassima = 0;
        QRgb coloreSfondo3D = 0;
        short spessoreMuri = 0;
        double distanzaIntersezione = 0;
        bool bdPorteVis = false;
        short codicePendenza = 0;
        bool bdFinVis = false;
        bool hlFinVis = false;
        bool hlPorVis = false;
        bool dsPorFinVis = false;
        double scalaNaturale = 0;
        short luci = 0;        // lights stored in the file
        short numeroViste = 0; // saved views stored in the file
        // The dash lengths (cm) of the eight line types.
        QVector<QVector<double>> tipiLinea;
    };

    // Which fill of the window's lists an old fill of kind 0, 1 or 2 became.
    struct tipoMapFill
    {
        int tipo = undefined; // diagonali, autocad or tassello
        int indiceFile = 0;   // the old fill's number
        int indiceTassello = -1;
        int indiceHatch = -1;
        int indiceDiagonale = -1;
    };

    // name: how the messages call the file (a QFile's own name when empty).
    BinaryInterpretsFile(Documento* win, QIODevice* file, const QString& name = QString());
    ~BinaryInterpretsFile() override;

    // Told where the read stands, every hundred records and between blocks.
    void setLettura(const LetturaDocumento* lettura) { m_lettura = lettura; }

    // Reads the file and, when all of it is sound, replaces the drawing of
    // the document: true then. senza3D hides every floor in the 3D view.
    bool startInterpreter(bool senza3D, bool coloriDaMateriali);
    // The whole file read aside: the header, the parameter blocks, the
    // floor records and the tail (fills, textures, materials, views).
    bool leggiTutto(bool senza3D);
    // Records read that the import cannot build yet.
    qint64 nonCostruiti() const { return m_nonCostruiti; }
    QString errore() const { return m_errore; }
    bool guasto() const { return m_guasto; }

    // What was read aside.
    const tipoParametriMac& parametri() const { return m_parametriMac; }
    const QVector<QPointF>& puntiAttacco() const { return m_puntiAttacco; }
    double scalaDisegno() const { return m_scalaDisegno; }
    short pianoAttivo() const { return m_pianoAttivo; }
    short numeroTexture() const { return m_numeroTexture; }
    const QList<CTipoLucRec*>& piani() const { return m_piani; }
    const QVector<tipoGhostWall>& ghostWalls() const { return m_ghostWalls; }
    const QVector<tipoGhostOpening>& ghostOpenings() const { return m_ghostOpenings; }
    const QVector<tipoUnAttribStampaDSK>& attributiStampa() const { return m_attributiStampa; }

    // --- primitive reads: big-endian, zero past the end of the data ---
    qint8 leggic();
    bool leggib();
    qint16 leggii();
    quint16 leggiu();
    qint32 leggiLong();
    float leggif();
    double leggir();
    // Length byte then the bytes, up to a zero byte, MacRoman.
    QString leggiS();
    // Signed 16-bit length then the bytes, when the length is positive.
    QString leggiSArb();
    // Length byte and 30 bytes, MacRoman.
    QString LeggiStrAREF();
    // Length byte and 35 (11) bytes, UTF-8.
    QString LeggiStr35();
    QString LeggiStr11();
    static QString convertiFont(short number);
    // Line type and thickness index of a style code.
    static void EstraiTratteggio(short code, short& tipoLinea, short& spessore);

    // --- blocks and records ---
    void leggiParametriMac13(short& k);
    void leggiPOX2MAC15();
    void LeggiParamStampaMac();
    void leggiSegmento(CTipoLucRec* sheet);
    void leggiMuro();
    void leggiPF();
    // The floor's wall pieces and openings read last, as walls of sheet.
    void costruisciMuri(CTipoLucRec* sheet, bool isFloor);
    void leggiTesto(CTipoLucRec* sheet);
    void leggiSolaio(CTipoLucRec* sheet);
    void leggiScala(CTipoLucRec* sheet);
    void leggiSpezzata(CTipoLucRec* sheet);
    // Pictures are read past, not imported.
    void leggiPICT(CTipoLucRec* sheet);
    qint64 immaginiSaltate() const { return m_immaginiSaltate; }

    // The ambient light and the lights, kept aside until the import applies.
    void LeggiLuciMac();
    // The fill block: fills kept aside, and what each old fill became.
    void LeggiRiempimentiMac15(QVector<tipoMapFill>& map);
    void LeggiListaVisteMAC();
    void LeggiListaTextureMAC(short n);
    void LeggiTuttiMaterialiMac(short n, QVector<tipoMapFill>* map);
    // Once the drawing is the document's: the numbers the element readers
    // left on each element become its colours, materials and fills.
    void resolveMaterial(QVector<QColor>* colours, QVector<tipoMapFill>* map);
    // The print placements as the document's one layout.
    void resolveLayerPrint();

    const QList<CTipoLuceRec*>& luci() const { return m_luci; }
    const tipoLuceAmbiente& luceAmbiente() const { return m_luceAmbiente; }
    const QVector<tipoMapFill>& mappaRiempimenti() const { return m_mappaRiempimenti; }
    const QVector<CTipoFillBitmap*>& riempimentiBitmap() const { return m_bitmapFill; }
    const QVector<CTipoDiagonaleFill*>& riempimentiDiagonali() const { return m_diagonaleFill; }
    const QVector<CTipoTasselloFill*>& riempimentiTassello() const { return m_tasselloFill; }
    const QVector<CTipoHatchRecFill*>& riempimentiHatch() const { return m_hatchFill; }
    // Old fills of a kind the import has no fill for.
    qint64 riempimentiScartati() const { return m_riempimentiScartati; }
    const QVector<CTipoMateriale*>& materiali() const { return m_materiali; }
    const QVector<QColor>& tabellaColori() const { return m_tabellaColori; }
    // The material table's check value did not match its length.
    bool materialiErrati() const { return m_materialiErrati; }

private:
    bool leggiByte(char* data, qint64 n);
    void salta(qint64 n);
    // False, marking the data damaged, when count records of at least
    // bytes each cannot fit in what is left.
    bool contaValida(qint64 count, qint64 bytes);
    QString testo(const QByteArray& bytes, int n, bool macRoman) const;
    QString stringaFissa(int field, bool macRoman);
    QPointF punto();
    QLineF linea();
    QRgb colore();
    void avanza(const QString& text) const;
    bool fallisce(const QString& why);
    bool leggiIntestazione();
    bool leggiPiano(int i, int count, CTipoLucRec* scratch, bool senza3D);
    bool leggiCoda();
    CTipoObjRec* disegnoTassello(const QList<QGraphicsItem*>& segments, CTipoLucRec* scratch);
    void applica();

    Documento* m_mainWin = nullptr;
    QIODevice* m_file = nullptr;
    QString m_nome;
    const LetturaDocumento* m_lettura = nullptr;
    bool m_guasto = false;
    QString m_errore;
    bool m_creaColoriPreferiti = false;
    double m_zValori[9] = {10, 20, 30, 40, 50, 60, 70, 80, 90};

    tipoParametriMac m_parametriMac;
    QVector<QPointF> m_puntiAttacco;
    double m_scalaDisegno = 100;
    short m_pianoAttivo = 20;
    short m_numeroTexture = 0;
    short m_tabellaK = 0;
    int m_numeroPiani = 0;
    QList<CTipoLucRec*> m_piani;
    QVector<tipoGhostWall> m_ghostWalls;
    QVector<tipoGhostOpening> m_ghostOpenings;
    QVector<tipoUnAttribStampaDSK> m_attributiStampa;
    // Records read that the import cannot build yet.
    qint64 m_nonCostruiti = 0;
    qint64 m_immaginiSaltate = 0;

    // Owns what the tail builds until the import applies it.
    QObject m_deposito;
    bool m_applicato = false;
    tipoLuceAmbiente m_luceAmbiente;
    QList<CTipoLuceRec*> m_luci;
    QVector<tipoMapFill> m_mappaRiempimenti;
    QVector<CTipoFillBitmap*> m_bitmapFill;
    QVector<CTipoDiagonaleFill*> m_diagonaleFill;
    QVector<CTipoTasselloFill*> m_tasselloFill;
    QVector<CTipoHatchRecFill*> m_hatchFill;
    qint64 m_riempimentiScartati = 0;
    QVector<CTipoMateriale*> m_materiali;
    QVector<QColor> m_tabellaColori;
    QVector<QColor> m_coloriPreferiti;
    QVector<QString> m_nomiColoriPreferiti;
    bool m_materialiErrati = false;
};
