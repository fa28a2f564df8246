/*
 * Serialises a document held in plain structs into a big-endian byte stream, for tests that need a
 * file with chosen contents. The document's scrivi lays down the head, then the floors, the fills
 * and the material tables, handing one Scrittura down to the scrivi of the nested structs, which
 * append to it in turn. Nothing is written back later, so the order of the calls is the layout.
 * Fields the tests don't set are filler, and several counts can be overridden to disagree with the
 * records that follow. Assertions check the length of most fixed-size records.
 */
#include "mvltdocumento.h"

#include <algorithm>

#include <QtEndian>
#include <cstring>

// Takes an int and keeps its low 16 bits, so sizes and counts can be passed without a cast; 40000
// would go out as -25536.
void MvltDocumento::Scrittura::i16(int v)
{
    char b[2];
    qToBigEndian<qint16>(qint16(v), b);
    m_bytes.append(b, 2);
}

void MvltDocumento::Scrittura::i32(qint32 v)
{
    char b[4];
    qToBigEndian<qint32>(v, b);
    m_bytes.append(b, 4);
}

// The float's bit pattern is copied into an integer of the same width, as the byte swap is done on
// integers; memcpy does so without breaking the aliasing rules.
void MvltDocumento::Scrittura::f32(float v)
{
    quint32 bits = 0;
    std::memcpy(&bits, &v, 4);
    char b[4];
    qToBigEndian<quint32>(bits, b);
    m_bytes.append(b, 4);
}

void MvltDocumento::Scrittura::f64(double v)
{
    quint64 bits = 0;
    std::memcpy(&bits, &v, 8);
    char b[8];
    qToBigEndian<quint64>(bits, b);
    m_bytes.append(b, 8);
}

// The filler is 0x5A and not zero, so a reader that takes a value from a skipped field gets a
// conspicuous one instead of a plausible 0.
void MvltDocumento::Scrittura::salta(int n)
{
    m_bytes.append(QByteArray(n, char(0x5A)));
}

void MvltDocumento::Scrittura::s(const QByteArray& text)
{
    c(text.size());
    m_bytes.append(text);
}

// The length is the caller's and is not checked against the bytes, so the two can differ.
void MvltDocumento::Scrittura::sArb(qint16 n, const QByteArray& bytes)
{
    i16(n);
    m_bytes.append(bytes);
}

// Takes width + 1 bytes whatever the text: a count, then the text cut or zero-padded to width.
// "codice" in 30 gives 6, six letters and 24 zeros. A non-negative n replaces the count and leaves
// the field alone.
void MvltDocumento::Scrittura::fisso(const QByteArray& text, int width, int n)
{
    c(n < 0 ? text.size() : n);
    QByteArray field = text.left(width);
    field.append(QByteArray(width - field.size(), '\0'));
    m_bytes.append(field);
}

void MvltDocumento::Scrittura::colore(int r, int g, int b)
{
    i16(r);
    i16(g);
    i16(b);
}

void MvltDocumento::Scrittura::punto(double v, double h)
{
    f64(v);
    f64(h);
}

void MvltDocumento::Segmento::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(categoria);
    w.i16(insieme);
    w.punto(v1, h1);
    w.punto(v2, h2);
    w.salta(8);
    w.f64(quota1);
    w.f64(quota2);
    w.i16(stile);
    w.i16(colore);
    w.fisso(aref, 30);
    w.salta(25);
    // 4 for the two words, 32 for the points, 8 skipped, 16 for the heights, 4 for style and
    // colour, 31 for the name field and 25 skipped make 120. A field added here must be taken out
    // of a skip, or what follows shifts.
    Q_ASSERT(w.size() - start == 120);
}

// For h1 = 0, h2 = 400, thickness 20 and v = 100, the axis runs at 100, the front face at 110 and
// the back at 90; the left cap joins 90 to 110 at h = 0, the right one 110 to 90 at h = 400.
MvltDocumento::Muro MvltDocumento::Muro::lungoX(double h1, double h2, double thickness, double v)
{
    Muro m;
    const double t = thickness / 2;
    const double axis[4] = {v, h1, v, h2};
    // Scene y is -v: the front face at y = -t, the caps from face to face
    // round the outline.
    const double lines[4][4] = {
        {v + t, h1, v + t, h2}, {v - t, h1, v - t, h2}, {v - t, h1, v + t, h1}, {v + t, h2, v - t, h2}};
    std::copy(axis, axis + 4, m.asse);
    for (int i = 0; i < 4; ++i)
        std::copy(lines[i], lines[i] + 4, m.linee[i]);
    m.facce = true;
    m.spessore = thickness;
    return m;
}

void MvltDocumento::Muro::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(categoria);
    w.i16(insieme);
    w.i16(riempimento);
    for (int line = 0; line < 5; ++line) { // axis, front, back, left and right caps
        if (line > 0 && facce) {
            const double* l = linee[line - 1];
            w.punto(l[0], l[1]);
            w.punto(l[2], l[3]);
            continue;
        }
        w.punto(asse[0] + line, asse[1]);
        w.punto(asse[2] + line, asse[3]);
    }
    w.salta(32);
    w.c(visTestaSx);
    w.c(visTestaDx);
    w.f64(spessoreIgnorato);
    w.f64(spessore);
    w.f64(altezza1);
    w.f64(altezza0);
    w.f64(quota1);
    w.f64(quota0);
    w.f64(epsAgg);
    w.i16(colore);
    w.fisso(aref, 30);
    w.salta(1);
    for (short m : materiali)
        w.i16(m);
    w.salta(50);
    w.salta(4);
    w.salta(4);
    Q_ASSERT(w.size() - start == 356);
}

void MvltDocumento::Apertura::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(categoria);
    w.i16(insieme);
    w.salta(2);
    w.punto(asse[0], asse[1]);
    w.punto(asse[2], asse[3]);
    w.salta(32 * 8);
    w.salta(64);
    w.f64(davSoglia);
    w.f64(altezza);
    w.f64(spessDav);
    w.f64(ampMazz0);
    w.f64(ampMazz1);
    w.i16(tipoPF);
    w.i16(ante);
    w.i16(colore);
    w.fisso(aref, 30);
    w.salta(1);
    w.c(portaSI);
    w.salta(1);
    w.i16(materiale);
    w.salta(16);
    w.c(formaPF);
    w.salta(1);
    w.f64(valPF);
    w.f64(dimMazz0);
    w.f64(dimMazz1);
    w.c(dimAuto);
    w.c(hlVisib);
    w.c(dsVisib);
    w.salta(17);
    Q_ASSERT(w.size() - start == 502);
}

// The eight counts come before the records, and the records follow in the same order as their
// counts. Moving one loop without its count would make a reader take one kind of record for
// another.
void MvltDocumento::Piano::scrivi(Scrittura& w) const
{
    w.c(tipo);
    w.i32(master);
    w.f64(quota);
    w.salta(4 * 8);
    w.c(visibile);
    w.c(visibile3D);
    w.s(nome);
    w.s("nota");
    w.salta(3 * 2 + 4 * 8 + 4);
    w.c(sfondo);
    w.salta(2);
    w.c(attenuato);
    w.salta(2 * 4 + 15 * 8 + 2 + 4 + 1 + 4 * 2 + 1 + 4 + 1 + 2 + 2 + 4 + 4);
    w.i32(muri.size());
    w.i32(aperture.size());
    w.i32(segmenti.size());
    const int records[5] = {testi.size(), solai.size(), scale.size(), spezzate.size(), immagini.size()};
    // altri adds to the declared count without writing a record, so with altri at 0 the count
    // matches what follows.
    for (int k = 0; k < 5; ++k)
        w.i32(altri[k] + records[k]);
    for (const Segmento& s : segmenti)
        s.scrivi(w);
    for (const Muro& m : muri)
        m.scrivi(w);
    for (const Apertura& a : aperture)
        a.scrivi(w);
    for (const Testo& t : testi)
        t.scrivi(w);
    for (const Solaio& s : solai)
        s.scrivi(w);
    for (const Scala& s : scale)
        s.scrivi(w);
    for (const Spezzata& s : spezzate)
        s.scrivi(w);
    for (const Immagine& i : immagini)
        i.scrivi(w);
}

// A 189-byte fixed part, then the points, 16 bytes apiece, then the contours. The point count sits
// in the fixed part, ahead of the points themselves.
void MvltDocumento::Spezzata::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(categoria);
    w.i16(insieme);
    w.i16(riempimento);
    w.i16(punti.size());
    w.salta(8);
    w.i16(tipo);
    w.i16(stile);
    w.i16(colore);
    w.salta(8);
    w.fisso(aref, 30);
    w.salta(1);
    w.punto(centro[0], centro[1]);
    w.salta(8);
    w.f64(raggio);
    w.f64(inizio);
    w.f64(ampiezza);
    w.c(chiuso);
    w.salta(17);
    w.i16(tipologia);
    w.salta(59);
    Q_ASSERT(w.size() - start == 189);
    for (const auto& p : punti)
        w.punto(p.first, p.second);
    // Without contours a single 0 closes the record. Otherwise a 1, the number of contours and
    // their end values follow: two contours take 4 + 4 + 8 = 16 bytes.
    if (contorni.isEmpty()) {
        w.i32(0);
        return;
    }
    w.i32(1);
    w.i32(contorni.size());
    for (qint32 end : contorni)
        w.i32(end);
}

void MvltDocumento::Testo::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(categoria);
    w.i16(insieme);
    w.salta(4);
    w.i16(font);
    w.i16(dimensione);
    w.f64(angolo);
    w.salta(8);
    w.punto(p1[0], p1[1]);
    w.punto(p2[0], p2[1]);
    w.i16(colore);
    w.salta(2);
    w.c(sfondo);
    w.c(riquadro);
    w.salta(14);
    w.i16(giustificazione);
    w.f64(altezzaRiquadro);
    w.salta(16);
    Q_ASSERT(w.size() - start == 106);
    // The text has no fixed width, so it lies outside the 106 bytes checked above, with its own
    // length in front.
    w.sArb(qint16(testo.size()), testo);
    w.salta(4);
}

void MvltDocumento::Solaio::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(categoria);
    w.i16(insieme);
    w.i16(riempimento);
    // A non-negative contaPunti is declared in place of the real size, yet the points written
    // below remain those in punti. contaTriangoli works the same way.
    w.i16(contaPunti < 0 ? punti.size() : contaPunti);
    w.salta(20);
    w.f64(livello);
    w.f64(spessore);
    w.fisso(aref, 30);
    w.salta(1);
    w.i16(colore);
    w.salta(2);
    w.i16(materialeSopra);
    w.i16(materialeSotto);
    w.c(chiuso);
    w.c(sopraVisibile);
    w.c(sottoVisibile);
    w.c(bordiVisibili);
    w.salta(60);
    w.f64(pendenza);
    w.salta(10);
    w.c(tipo);
    w.salta(1);
    w.i16(colonne);
    w.i16(righe);
    w.salta(4);
    w.i32(contaTriangoli < 0 ? triangoli.size() : contaTriangoli);
    Q_ASSERT(w.size() - start == 180);
    for (const auto& p : punti)
        w.punto(p.first, p.second);
    for (double q : quote)
        w.f64(q);
    // The triangle count is written for any tipo, but the triangles themselves just for '5' and
    // '6'. One with three corners takes 12 + 40 = 52 bytes.
    if (tipo == '5' || tipo == '6')
        for (const QVector<int>& t : triangoli) {
            for (int corner : t)
                w.i32(corner);
            w.salta(40);
        }
    w.salta(4);
}

void MvltDocumento::Scala::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(categoria);
    w.i16(insieme);
    w.i16(codice);
    w.punto(linea[0], linea[1]);
    w.punto(linea[2], linea[3]);
    w.salta(8);
    w.i16(pedate);
    w.f64(pedata);
    w.i16(pedateVisibili);
    w.f64(quota);
    w.f64(dislivello);
    w.f64(pianerottolo);
    w.i16(ventaglio);
    w.fisso(aref, 30);
    w.salta(1);
    // The first material stands apart from the other three, with the slab thickness and the arrow
    // flag in between, so the array can't be written in one loop.
    w.i16(materiali[0]);
    w.f64(soletta);
    w.c(freccia);
    w.salta(1);
    w.i16(materiali[1]);
    w.i16(materiali[2]);
    w.i16(materiali[3]);
    w.salta(16);
    w.f64(spessorePedata);
    w.f64(aggetto);
    w.c(struttura);
    w.salta(16);
    w.c(larghezzaFissa);
    w.salta(2);
    w.f64(larghezza);
    w.salta(4);
    Q_ASSERT(w.size() - start == 198);
}

void MvltDocumento::Immagine::scrivi(Scrittura& w) const
{
    w.salta(4);
    w.s(nome);
    w.salta(32);
    w.i32(dimensione);
    // A negative size is still declared as it is, but brings no data bytes; the 12 closing bytes
    // follow either way.
    w.salta(qMax(dimensione, 0));
    w.salta(12);
}

// Sections go out in file order. The offsets noted beside the fields count from the start of
// section 1, so a changed skip moves the later ones; the assertions at 234, 1130 and 1310 show
// which stretch went wrong.
void MvltDocumento::Parametri::scrivi(Scrittura& w) const
{
    // Section 1, 1310 bytes, by offset.
    const int start = w.size();
    w.salta(17);
    w.c(pfTipo0);
    w.c(pnAttenuati);
    w.c(pnAttVisAut);
    w.c(visSoloPnAtt);
    w.salta(89);
    w.f64(2100); // sheet width, offset 110
    w.f64(2970);
    w.salta(108);
    Q_ASSERT(w.size() - start == 234);
    w.f32(camera[0]);
    w.f32(camera[1]);
    w.f32(camera[2]);
    w.salta(4);
    w.f32(osservato[0]);
    w.f32(osservato[1]);
    w.f32(osservato[2]);
    w.salta(20);
    w.f64(angoloCampo); // 282
    w.f64(ampiezzaCampo);
    w.f64(distanzaMinima);
    w.f64(distanzaMassima);
    w.colore(sfondo3D[0], sfondo3D[1], sfondo3D[2]); // 314
    w.salta(106);
    w.i16(2); // 426: wall pen index
    w.salta(26);
    w.f64(distanzaIntersezione); // 454: wall intersection distance
    w.salta(52);
    w.c(bdPorteVis); // 514
    w.salta(55);
    w.i16(codicePendenza); // 570: slope code
    w.salta(558);
    Q_ASSERT(w.size() - start == 1130);
    w.c(bdFinVis);
    w.c(hlFinVis);
    w.c(hlPorVis);
    w.c(dsPorFinVis);
    w.salta(40);
    w.f64(scalaNaturale); // 1174
    w.salta(128);
    Q_ASSERT(w.size() - start == 1310);
    // Section 2: the line types.
    for (const TipoLinea& t : tipiLinea) {
        w.i16(t.n);
        w.salta(8);
        for (double d : t.tratti)
            w.f64(d);
    }
    w.salta(70);
    for (int i = 0; i < 6; ++i) { // section 4
        w.fisso("sez4", 35);
        w.salta(3 * 8 + 2 + 8);
    }
    w.i16(sezione5[0]);
    w.i16(sezione5[1]);
    // Negative counts are written as they stand but add no entries: 2 and -1 are followed by two
    // entries of 31 bytes.
    for (int i = 0; i < qMax<int>(sezione5[0], 0) + qMax<int>(sezione5[1], 0); ++i)
        w.fisso("codice", 30);
    // Section 6: the lights.
    w.salta(2 + 2);
    w.c(ambienteAcceso);
    w.salta(1);
    w.f32(intensitaAmbiente);
    w.colore(coloreAmbiente[0], coloreAmbiente[1], coloreAmbiente[2]);
    w.i16(luci.size());
    for (const Luce& l : luci)
        l.scrivi(w);
    // Section 7.
    const int seven = w.size();
    w.salta(162);
    // This value also sizes the entries that end the section, three more than k, and the table
    // after the fills; viste sizes the list of views near the end of the document. Both must agree
    // with what is written there.
    w.i16(k);
    w.salta(54);
    w.i16(viste);
    w.salta(642 + 5100 + 2);
    Q_ASSERT(w.size() - seven == 5964);
    for (int i = 0; i < k + 3; ++i)
        w.salta(6);
}

// The offset of the first floor is found by writing the head alone and measuring it, so it follows
// changes in names, points or parameters without a constant to maintain.
int MvltDocumento::inizioPiani() const
{
    return scrivi(true).size();
}

QByteArray MvltDocumento::bytes() const
{
    return scrivi(false);
}

QByteArray MvltDocumento::scrivi(bool soloTesta) const
{
    Scrittura w;
    w.salta(8 + 2);
    // A negative pianiDichiarati means the real number of floors; another value is declared as
    // given, while the floors written stay those in piani.
    w.i16(pianiDichiarati < 0 ? piani.size() : pianiDichiarati);
    w.salta(2 + 3 * 8 + 4);
    w.i16(punti.size());
    for (const auto& p : punti) {
        w.punto(p.first, p.second);
        w.salta(2 + 2 + 1 + 1);
    }
    w.salta(2 + 2);
    w.i16(texture < 0 ? materiali.size() : texture);
    w.salta(2 + 2 + 4 * 4 + 6 * 8);
    for (int i = 0; i < 4; ++i)
        w.s("intestazione");
    w.f64(scala);
    w.salta(4 * 2 + 4 * 4 + 6 * 8);
    w.s("autore");
    w.s("");
    // The number written is one less than the entries after it: 2 is followed by 0, 1 and 2.
    w.i32(c);
    for (int i = 0; i < c + 1; ++i)
        w.i32(i);
    w.i16(pianoAttivo);
    w.salta(4 * 8);
    parametri.scrivi(w);
    // The second options block: 85 bytes and six counted arrays.
    w.salta(85);
    const int sizes[] = {2, 1, 1, 4, 8, 255};
    // Each array is declared with one element, and the number in sizes is that element's length in
    // bytes.
    for (int size : sizes) {
        w.i16(1);
        w.salta(size);
    }
    w.salta(1);
    w.i16(stampa.size());
    for (const Stampa& s : stampa) {
        w.f64(s.scala);
        w.f64(s.dx);
        w.f64(s.dy);
        w.i16(s.piano);
        w.fisso("stampa", 35);
        w.salta(4);
    }
    // The head ends here, before the first floor; inizioPiani relies on this point.
    if (soloTesta)
        return w.bytes();
    for (const Piano& p : piani)
        p.scrivi(w);

    // The fill block.
    w.salta(8);
    // Fills are announced by a negative count, so three go out as -3. With none, parolaRiempimenti
    // takes the place of the count.
    w.i16(riempimenti.isEmpty() ? parolaRiempimenti : -riempimenti.size());
    for (const Riempimento& f : riempimenti) {
        w.i16(f.tipo);
        w.s(f.nome);
        for (quint8 row : f.disegno)
            w.c(row);
        w.i16(f.m);
        // The number of rows is |m - 1| + 1: 3 gives three, 1 gives one, 0 gives two and -2 gives
        // four. They differ in the first word, which grows by one per row.
        for (int b = 0; b < qAbs(f.m - 1) + 1; ++b) {
            w.i16(f.famiglia[0] + b);
            for (int v = 1; v < 5; ++v)
                w.i16(f.famiglia[v]);
        }
    }
    w.salta(8);
    const auto segmentCount = [](const Riempimento& f) {
        return f.contaSegmenti < 0 ? f.segmenti.size() : f.contaSegmenti;
    };
    // The fills are stored by column: the counts and tiles of all fills come first, then the
    // segments, then the hatch lines. The loops can't be merged into one per fill without changing
    // the layout.
    for (const Riempimento& f : riempimenti) {
        w.i16(segmentCount(f));
        w.salta(8);
        w.salta(8);
        for (double d : f.tassello)
            w.f64(d);
    }
    for (const Riempimento& f : riempimenti) {
        // Segments follow just for type 2 with a positive declared count. Setting contaSegmenti to
        // 0 therefore drops them, while a larger count than the list holds still writes the list
        // as it is.
        if (f.tipo != 2 || segmentCount(f) <= 0)
            continue;
        for (const SegmentoTassello& s : f.segmenti) {
            w.punto(s.v1, s.h1);
            w.punto(s.v2, s.h2);
            w.salta(8);
            w.i16(s.stile);
            w.i16(s.colore);
        }
    }
    for (const Riempimento& f : riempimenti) {
        w.f64(f.angolo);
        w.f64(f.scala);
        w.f64(f.origine[0]);
        w.f64(f.origine[1]);
        w.i16(f.linee.size());
        for (const LineaHatch& l : f.linee) {
            const int start = w.size();
            w.f64(l.angolo);
            w.f64(l.baseX);
            w.f64(l.baseY);
            w.f64(l.offsetX);
            w.f64(l.offsetY);
            for (int c : l.rgb)
                w.i16(c);
            w.f64(l.peso);
            // nDash is written apart from the dashes, and tratti goes out whole whatever its
            // value, which keeps the record at 104 bytes.
            w.i16(l.nDash);
            for (double d : l.tratti)
                w.f64(d);
            Q_ASSERT(w.size() - start == 104);
        }
    }
    // The table after the fills: 98 entries were written one short.
    const int k = parametri.k;
    if (k > 0)
        w.salta(k == 98 ? 6 * 97 : 6 * k);

    // A non-negative texture sets the length of both the texture lists and the material table,
    // independent of how many materials there are.
    const int nt = texture < 0 ? materiali.size() : texture;
    const auto textures = [&] {
        for (int i = 0; i < nt; ++i)
            textureVoce.scrivi(w);
    };
    textures();
    // The material table, column by column; a table shorter than NT is
    // filled with default materials.
    QVector<Materiale> table = materiali;
    // The resize also cuts: two materials with texture 5 gain three defaults, with texture 1 the
    // second is left out. The columns below all run over this table, so their lengths agree.
    table.resize(qMax(nt, 0));
    w.salta(8 + 2);
    for (const Materiale& m : table)
        w.colore(m.colore[0], m.colore[1], m.colore[2]);
    for (const Materiale& m : table)
        w.colore(m.coloreMat[0], m.coloreMat[1], m.coloreMat[2]);
    for (const Materiale& m : table)
        w.fisso(m.nome, 30);
    w.salta(table.size() * (2 + 7));
    for (const Materiale& m : table)
        w.f32(m.ambiente);
    w.salta(table.size() * 4);
    for (const Materiale& m : table)
        w.colore(m.speculare[0], m.speculare[1], m.speculare[2]);
    for (const Materiale& m : table)
        w.f32(m.controllo);
    w.salta(table.size() * 4);
    for (const Materiale& m : table)
        w.colore(m.trasparenza[0], m.trasparenza[1], m.trasparenza[2]);
    w.salta(table.size() * 42);
    // The count is repeated after the table as a check word; controlloErrato makes it one too
    // high, giving a document whose check fails.
    w.i16(nt + (controlloErrato ? 1 : 0));
    textures();
    for (int i = 0; i < parametri.viste; ++i) {
        w.s("vista" + QByteArray::number(i));
        w.salta(10 * 4 + 4 * 8);
    }
    // Four more copies of the texture list, after the one before the material table and the one
    // after it, six in all.
    for (int list = 3; list <= 6; ++list)
        textures();
    return w.bytes();
}

// A fixed 60 bytes, so the lights can be stored back to back behind their count.
void MvltDocumento::Luce::scrivi(Scrittura& w) const
{
    const int start = w.size();
    w.i16(tipo);
    w.f32(intensita);
    w.colore(colore[0], colore[1], colore[2]);
    w.c(accesa);
    w.salta(1 + 2);
    w.f32(x);
    w.f32(y);
    w.f32(z);
    w.salta(2 + 2);
    for (float d : direzione)
        w.f32(d);
    w.salta(4 + 4 + 4);
    w.f32(semiAngolo);
    Q_ASSERT(w.size() - start == 60);
}

void MvltDocumento::Texture::scrivi(Scrittura& w) const
{
    w.salta(8 + 8 + 8 + 1 + 1 + 8 + 8 + 2);
    w.s(nome);
    w.i32(dimensione);
    // The 50 extra bytes belong to the image data: a size of 100 brings 150 bytes, while 0 or less
    // ends the entry at the size itself.
    if (dimensione > 0)
        w.salta(dimensione + 50);
}
