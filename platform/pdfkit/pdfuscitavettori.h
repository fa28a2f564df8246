#pragma once

#include <OutputDev.h>

#include <QTransform>
#include <vector>

#include "pdfpezzo.h"
#include "pdfritaglio.h"

class GfxPath;
class GfxUnivariateShading;

// Poppler's page walk turned into pieces of a drawing: strokes, fills,
// shown strings and pictures, in database units.
class PdfUscitaVettori : public OutputDev
{
public:
    struct Opzioni
    {
        bool vettori = true;
        bool riempimenti = true;
        bool testi = true;
        bool immagini = true;
        bool uniscio = true;
        bool tratteggi = true;
        bool spessori = true;
        bool ottimizza = true;
        bool sfumature = true;
        // Against the page's clip paths, its box, and pictures by the
        // clip's bounds.
        bool ritaglio = false;
        bool bordo = false;
        bool ritaglioImmagini = false;
    };
    // scala: database units per PDF point; rotazione in radians about the
    // page's lower-left corner; past segmentiMassimi the walk keeps
    // nothing more and asks poppler to stop.
    PdfUscitaVettori(const Opzioni& opzioni, double scala, double rotazione, qint64 segmentiMassimi);

    std::vector<PdfPezzo>& pezzi() { return m_pezzi; }
    // The segments the page's pieces will make as elements of a drawing,
    // curves traced within tolleranzaCurve.
    qint64 segmenti() const { return m_segmenti; }
    bool oltre() const { return m_segmenti > m_segmentiMassimi; }
    // How far, in database units, a curve's trace may stray from it at
    // scala database units per PDF point.
    static double tolleranzaCurve(double scala);

    bool upsideDown() override { return false; }
    bool useDrawChar() override { return true; }
    bool interpretType3Chars() override { return false; }
    bool needNonText() override { return true; }

    void startPage(int pageNum, GfxState* state, XRef* xref) override;
    void saveState(GfxState* state) override;
    void restoreState(GfxState* state) override;
    void clip(GfxState* state) override;
    void eoClip(GfxState* state) override;
    // Axial and radial shadings: one fill of the shaded area in their mean
    // colour, or nothing without them; others as poppler's own bands.
    bool useShadedFills(int type) override { return type == 2 || type == 3; }
    bool axialShadedFill(GfxState* state, GfxAxialShading* shading, double tMin, double tMax) override;
    bool radialShadedFill(GfxState* state, GfxRadialShading* shading, double sMin, double sMax) override;
    void stroke(GfxState* state) override;
    void fill(GfxState* state) override;
    void eoFill(GfxState* state) override;
    void endPage() override;
    void endTextObject(GfxState* state) override;
    void beginString(GfxState* state, const GooString* s) override;
    void endString(GfxState* state) override;
    void drawChar(GfxState* state, double x, double y, double dx, double dy, double originX, double originY,
                  CharCode code, int nBytes, const Unicode* u, int uLen) override;
    void drawImage(GfxState* state, Object* ref, Stream* str, int width, int height, GfxImageColorMap* colorMap,
                   bool interpolate, const int* maskColors, bool inlineImg) override;
    // Poppler draws no form inside more than this many others, and says
    // nothing of it: the forms it skips are counted here.
    static constexpr int kModuliAnnidatiMassimi = 100;
    void beginForm(Ref id) override;
    void endForm(Ref id) override;
    // The forms skipped so, with all they hold.
    int moduliTralasciati() const { return m_moduliTralasciati; }

private:
    QPointF inDisegno(const GfxState* state, double x, double y) const;
    void aggiungi(PdfPezzo piece);
    qint64 segmenti(const PdfPezzo& piece) const;
    void riempi(GfxState* state, bool evenOdd);
    // The current path's subpaths as loops, curves flattened.
    std::vector<std::vector<QPointF>> anelli(const GfxState* state) const;
    QPointF daDispositivo(double x, double y) const;
    void aggiungiSpline(PdfPezzo spline);
    bool sfumatura(GfxState* state, GfxUnivariateShading* shading, double t0, double t1);
    void aggiungiRettilinei(std::vector<QPointF> run, bool chiuso, const QColor& colore, int spessore);
    int spessoreDi(const GfxState* state) const;

    Opzioni m_opzioni;
    int m_moduliAperti = 0;
    int m_moduliTralasciati = 0;
    double m_scala;
    double m_cos, m_sin;
    std::vector<PdfPezzo> m_pezzi;
    qint64 m_segmenti = 0;
    qint64 m_segmentiMassimi;
    PdfRitaglio m_ritaglio;
    // The clip as pictures see it, kept only when they are cut.
    PdfRitaglio m_ritaglioImmagini;
    // The string being shown; the one before it in the same text object,
    // which it may continue (writers that place each glyph on its own).
    void chiudiTesto();
    bool m_inStringa = false;
    PdfPezzo m_testo;
    QPointF m_fineTesto;
    bool m_inAttesa = false;
    PdfPezzo m_attesa;
    QPointF m_fineAttesa;
};
