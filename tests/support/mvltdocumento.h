#pragma once

#include <QByteArray>
#include <QVector>
#include <QtGlobal>

// An old Mac-version document (".mvlt") laid out field by field, as the old
// program wrote it: big-endian, no tags. Every record kind has its fields
// here with the values a test sets; what the reader skips is written as
// filler bytes, so that a reader that loses its place reads garbage.
class MvltDocumento
{
public:
    // The primitive writes of the format.
    class Scrittura
    {
    public:
        void c(int v) { m_bytes.append(char(v)); }
        void i16(int v);
        void i32(qint32 v);
        void f32(float v);
        void f64(double v);
        // n filler bytes, never zero, so that a skipped field is not a
        // harmless zero to a reader that mistakes it for a count.
        void salta(int n);
        // Length byte and the bytes.
        void s(const QByteArray& text);
        // Signed 16-bit length and the bytes.
        void sArb(qint16 n, const QByteArray& bytes);
        // Length byte n (the text's length when -1) and a field of width
        // bytes holding text, zero-padded.
        void fisso(const QByteArray& text, int width, int n = -1);
        void colore(int r, int g, int b);
        // A stored point: vertical, then horizontal.
        void punto(double v, double h);
        QByteArray bytes() const { return m_bytes; }
        int size() const { return m_bytes.size(); }

    private:
        QByteArray m_bytes;
    };

    struct Segmento
    {
        short categoria = 1, insieme = 2;
        double v1 = 100, h1 = 50, v2 = 300, h2 = 250;
        double quota1 = 10, quota2 = 20;
        short stile = 0x0023;
        short colore = 7;
        QByteArray aref = "SEG";
        void scrivi(Scrittura& w) const;
    };

    struct Muro
    {
        short categoria = 3, insieme = 4, riempimento = 5;
        double asse[4] = {0, 0, 0, 400}; // v1, h1, v2, h2
        double spessoreIgnorato = 99, spessore = 30;
        double altezza1 = 300, altezza0 = 280; // stored second first
        double quota1 = 15, quota0 = 5;
        double epsAgg = 2;
        short colore = 9;
        QByteArray aref = "MURO";
        short materiali[4] = {11, 12, 13, 14};
        int visTestaSx = 1, visTestaDx = 0;
        // Front, back, left and right cap as v1, h1, v2, h2; when not set,
        // lines beside the axis, one apart.
        bool facce = false;
        double linee[4][4] = {};
        // A wall lying along scene y = -v from x = h1 to h2, with its faces
        // thickness apart: front above the axis on screen.
        static Muro lungoX(double h1, double h2, double thickness, double v = 0);
        void scrivi(Scrittura& w) const;
    };

    struct Apertura
    {
        short categoria = 6, insieme = 7;
        double asse[4] = {0, 100, 0, 190};
        double davSoglia = 90, altezza = 210, spessDav = 3, ampMazz0 = 40, ampMazz1 = 50;
        short tipoPF = 2, ante = 2, colore = 8, materiale = 21;
        QByteArray aref = "PF";
        int portaSI = 1, formaPF = -2;
        double valPF = 1.5, dimMazz0 = 60, dimMazz1 = 70;
        int dimAuto = 1, hlVisib = 0, dsVisib = 1;
        void scrivi(Scrittura& w) const;
    };

    struct Testo
    {
        short categoria = 1, insieme = 2;
        short font = 14304, dimensione = 12;
        double angolo = 0;                              // degrees
        double p1[2] = {-100, 50}, p2[2] = {-100, 250}; // v, h
        short colore = 6;
        int sfondo = 1, riquadro = 1;
        short giustificazione = -1;
        double altezzaRiquadro = 40;
        QByteArray testo = "Cucina";
        void scrivi(Scrittura& w) const;
    };

    // A slab or mesh record; the first point is the element's origin.
    struct Solaio
    {
        short categoria = 1, insieme = 2, riempimento = 3;
        QVector<QPair<double, double>> punti = {{0, 0}, {0, 100}, {-100, 100}, {-100, 0}}; // (v, h)
        QVector<double> quote = {0, 0, 0, 0};
        int contaPunti = -1; // the stored N; the number of points when -1
        double livello = 30, spessore = 25;
        QByteArray aref = "SOL";
        short colore = 4, materialeSopra = 5, materialeSotto = 6;
        int chiuso = 1, sopraVisibile = 1, sottoVisibile = 0, bordiVisibili = 1;
        double pendenza = 35;
        char tipo = '1';
        short colonne = 0, righe = 0;
        QVector<QVector<int>> triangoli;
        int contaTriangoli = -1; // the stored K; the number of triangles when -1
        void scrivi(Scrittura& w) const;
    };

    struct Scala
    {
        short categoria = 1, insieme = 2, codice = 9;
        double linea[4] = {0, 0, -100, 0}; // v1, h1, v2, h2
        short pedate = 10;
        double pedata = 30;
        short pedateVisibili = 4;
        double quota = 5, dislivello = 176, pianerottolo = 60;
        short ventaglio = 0;
        QByteArray aref = "SCALA";
        short materiali[4] = {11, 12, 13, 14}; // treads, risers, sides, underside
        double soletta = 15;
        int freccia = 1;
        double spessorePedata = 4, aggetto = 3;
        int struttura = 1, larghezzaFissa = 0;
        double larghezza = 999;
        void scrivi(Scrittura& w) const;
    };

    struct Spezzata
    {
        short categoria = 1, insieme = 2, riempimento = 3;
        QVector<QPair<double, double>> punti = {{0, 0}, {0, 100}, {-100, 100}}; // (v, h)
        short tipo = 2; // 1 ellipse, 2 polygon, 3 open arc, other polyline
        short stile = 0x0012;
        short colore = 5;
        QByteArray aref = "SPEZ";
        double centro[2] = {-50, 40};                      // v, h
        double raggio = 20, inizio = 1.0, ampiezza = -0.5; // radians
        int chiuso = 1;
        short tipologia = 7;
        // Contour ends, written after a flag of 1 when not empty.
        QVector<qint32> contorni;
        void scrivi(Scrittura& w) const;
    };

    struct Immagine
    {
        QByteArray nome = "foto";
        qint32 dimensione = 1000;
        void scrivi(Scrittura& w) const;
    };

    struct Piano
    {
        char tipo = '0'; // '0': a floor; anything else: a sheet of one
        qint32 master = 20;
        double quota = 0;
        char visibile = '1', visibile3D = '1', sfondo = '1', attenuato = '0';
        QByteArray nome = "Piano terra";
        QVector<Segmento> segmenti;
        QVector<Muro> muri;
        QVector<Apertura> aperture;
        QVector<Testo> testi;
        QVector<Solaio> solai;
        QVector<Scala> scale;
        QVector<Spezzata> spezzate;
        QVector<Immagine> immagini;
        // Texts, slabs, stairs, polylines and pictures: counts written
        // beyond the records above.
        qint32 altri[5] = {0, 0, 0, 0, 0};
        void scrivi(Scrittura& w) const;
    };

    // The fill block: one old fill with each of its four descriptions.
    struct SegmentoTassello
    {
        double v1 = 0, h1 = 0, v2 = 0, h2 = 50;
        short stile = 0x0012;
        short colore = 2;
    };

    struct LineaHatch
    {
        double angolo = 0.7853981633974483; // radians
        double baseX = 0, baseY = 0, offsetX = 0, offsetY = 10;
        int rgb[3] = {0, 128, 255}; // stored as unsigned 16-bit values
        double peso = 0.5;
        short nDash = 1;
        double tratti[6] = {5, -2, 0, 0, 0, 0};
    };

    struct Riempimento
    {
        short tipo = 0; // 0 line families, 1 hatch pattern, 2 tile
        QByteArray nome = "Tratteggio";
        quint8 disegno[8] = {0xFF, 0x00, 0xAA, 0x55, 0xFF, 0x00, 0xAA, 0x55};
        // The line-family count word: |m - 1| + 1 families are written.
        short m = 1;
        // Angle, spacing and offset in points, colour number, thickness;
        // family b is written with b added to its angle.
        short famiglia[5] = {45, 72, 36, 3, 1};
        // coeffScala, offsetIniX, offsetIniY, offsetTasselloX,
        // offsetTasselloY, coeffDefX, coeffDefY, angolo.
        double tassello[8] = {1, 0, 0, 10, 10, 1, 1, 0};
        QVector<SegmentoTassello> segmenti; // written for kind 2 only
        int contaSegmenti = -1;             // the stored s; segmenti' size when -1
        double angolo = 1.5707963267948966, scala = 2, origine[2] = {1, 2};
        QVector<LineaHatch> linee = {LineaHatch()};
    };

    struct Luce
    {
        short tipo = 3; // 3 point, 2 directional, other spot
        float intensita = 0.8f;
        int colore[3] = {257 * 255, 257 * 128, 0};
        int accesa = 1;
        float x = 100, y = 200, z = 300;
        float direzione[3] = {0, 1, 0};
        float semiAngolo = 0.5f; // radians
        void scrivi(Scrittura& w) const;
    };

    struct Texture
    {
        QByteArray nome = "texture";
        qint32 dimensione = 0; // bytes of data; dimensione + 50 follow when above 0
        void scrivi(Scrittura& w) const;
    };

    struct Materiale
    {
        int colore[3] = {257 * 10, 257 * 20, 257 * 30};    // the colour table's entry
        int coloreMat[3] = {257 * 40, 257 * 50, 257 * 60}; // the material's colour
        QByteArray nome = "Mattone";
        float ambiente = 0.75f;
        int speculare[3] = {257 * 70, 257 * 80, 257 * 90};
        float controllo = 0.25f;
        int trasparenza[3] = {65535, 257 * 100, 257 * 110}; // red / 257: the alpha
    };

    struct TipoLinea
    {
        short n = 0;
        double tratti[6] = {0, 0, 0, 0, 0, 0}; // typographic points
    };

    struct Parametri
    {
        bool pfTipo0 = true, pnAttenuati = false, pnAttVisAut = true, visSoloPnAtt = true;
        float camera[3] = {100, 200, 160};       // x, y, height
        float osservato[3] = {300, 400, 120};    // x, y, height
        double angoloCampo = 1.5707963267948966; // radians
        double ampiezzaCampo = 600, distanzaMinima = 10, distanzaMassima = 50000;
        int sfondo3D[3] = {257 * 10, 257 * 20, 257 * 30};
        bool bdPorteVis = false, bdFinVis = false, hlFinVis = true, hlPorVis = true, dsPorFinVis = true;
        double scalaNaturale = 50;
        double distanzaIntersezione = 5; // how far walls look for each other
        short codicePendenza = 1; // 1: slopes in degrees
        TipoLinea tipiLinea[8];
        short sezione5[2] = {2, 0};
        int ambienteAcceso = 1;
        float intensitaAmbiente = 0.5f;
        int coloreAmbiente[3] = {257 * 200, 257 * 200, 257 * 200};
        QVector<Luce> luci;
        short k = 0;
        short viste = 0;
        void scrivi(Scrittura& w) const;
    };

    struct Stampa
    {
        double scala = 100, dx = 5, dy = 6;
        short piano = 20;
    };

    QVector<QPair<double, double>> punti; // (v, h)
    // The texture count NT: each texture list's length and the material
    // table's; the number of materials when -1.
    int texture = -1;
    double scala = 100;
    qint32 c = -1;
    short pianoAttivo = 20;
    Parametri parametri;
    QVector<Stampa> stampa;
    QVector<Piano> piani;
    // The floor count of the header; the number of floors when -1.
    int pianiDichiarati = -1;
    // The tail: the fills (the stored count word is -size, or
    // parolaRiempimenti when there are none), the texture lists, the
    // material table with its check value (NT, or NT + 1 when
    // controlloErrato) and parametri.viste saved views.
    QVector<Riempimento> riempimenti;
    qint16 parolaRiempimenti = 0;
    Texture textureVoce;
    QVector<Materiale> materiali;
    bool controlloErrato = false;

    QByteArray bytes() const;
    // Where the floor records start in bytes().
    int inizioPiani() const;

private:
    // Up to the floor records only, when soloTesta.
    QByteArray scrivi(bool soloTesta) const;
};
