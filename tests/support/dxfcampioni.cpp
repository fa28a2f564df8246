/*
 * Makes sample DXF drawings as lists of code and value pairs, and encodes such a list as ASCII or
 * binary DXF, so one drawing can be read in both forms. The full sample adapts to the version
 * given: handles, text encoding, layouts and draw order appear only where the version has them.
 * Handles are counted in writing order, and some are worked out before their objects are written,
 * so the order of the calls matters. A separate generator writes a large file of lines straight to
 * text.
 */
#include "dxfcampioni.h"

#include <cstring>

#include "platform/dwgkit/dxfgruppi.h"

namespace {
using Gruppi = DxfCampioni::Gruppi;

void add(Gruppi& g, int code, const QByteArray& value)
{
    g.emplace_back(code, value);
}

void add(Gruppi& g, int code, double value)
{
    g.emplace_back(code, QByteArray::number(value, 'g', 17));
}

void add(Gruppi& g, int code, int value)
{
    g.emplace_back(code, QByteArray::number(value));
}

void section(Gruppi& g, const char* name)
{
    add(g, 0, "SECTION");
    add(g, 2, name);
}

void endsec(Gruppi& g)
{
    add(g, 0, "ENDSEC");
}

// The three coordinates lie ten codes apart: base 10 writes 10, 20 and 30, and base 11 writes 11,
// 21 and 31.
void point(Gruppi& g, int base, double x, double y, double z)
{
    add(g, base, x);
    add(g, base + 10, y);
    add(g, base + 20, z);
}

int versione(const QByteArray& acadver)
{
    // Drops the "AC" prefix: "AC1015" becomes 1015, which can be compared as a number.
    return acadver.mid(2).toInt();
}
} // namespace

QByteArray DxfCampioni::ascii(const Gruppi& gruppi)
{
    QByteArray out;
    for (const auto& g : gruppi) {
        // Short codes are padded to three places, so 0 becomes "  0"; a four-digit code such as
        // 1071 is left whole.
        out += QByteArray::number(g.first).rightJustified(3, ' ');
        out += '\n';
        out += g.second;
        out += '\n';
    }
    return out;
}

QByteArray DxfCampioni::binario(const Gruppi& gruppi, bool oneByteCodes)
{
    // The length of 22 takes in the literal's closing zero byte, which is part of the signature;
    // without the explicit size it would be lost.
    QByteArray out("AutoCAD Binary DXF\r\n\x1a", 22);
    for (const auto& g : gruppi) {
        // In the one-byte form a code under 255 takes a single byte. Larger ones follow a 255 byte
        // as two bytes, low one first: 1071 is 0x42F, written FF 2F 04. In the other form every
        // code takes two bytes.
        if (oneByteCodes && g.first < 255) {
            out += char(g.first);
        } else {
            if (oneByteCodes)
                out += char(255);
            out += char(g.first & 0xFF);
            out += char(g.first >> 8);
        }
        bool valido = false;
        switch (DxfGruppi::tipoDelCodice(g.first, &valido)) {
        case DxfGruppo::Testo:
            out += g.second;
            out += '\0';
            break;
        case DxfGruppo::Binario: {
            const QByteArray bytes = QByteArray::fromHex(g.second);
            // The length has one byte, so a chunk must not exceed 255 bytes.
            out += char(bytes.size());
            out += bytes;
            break;
        }
        case DxfGruppo::Reale: {
            const double v = g.second.toDouble();
            char b[8];
            std::memcpy(b, &v, 8);
            out += QByteArray(b, 8);
            break;
        }
        case DxfGruppo::Intero: {
            const int c = g.first;
            const qint64 v = g.second.trimmed().toLongLong();
            // The width of an integer depends on its code, and a reader that expects another width
            // loses its place in all that follows. Code 62 takes two bytes, 90 four, 160 eight and
            // 290 one.
            int size = 2;
            if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071)
                size = 4;
            else if (c >= 160 && c <= 169)
                size = 8;
            else if (c >= 290 && c <= 299)
                size = 1;
            char b[8];
            std::memcpy(b, &v, 8);
            out += QByteArray(b, size);
            break;
        }
        }
    }
    return out;
}

DxfCampioni::Gruppi DxfCampioni::disegno(const QByteArray& acadver)
{
    const int v = versione(acadver);
    const bool handles = v > 1009;
    const bool utf8 = v >= 1021;
    // The same letters in the encoding of each version: UTF-8 from AC1021 on, and the single bytes
    // of code page 1252 before it.
    const QByteArray citta = utf8 ? QByteArray("Citt\xc3\xa0") : QByteArray("Citt\xe0");
    const QByteArray diametro = utf8 ? QByteArray("\xc3\x98") : QByteArray("\xd8");
    int next = 0x20;
    // Writes the next free handle in hexadecimal. The counter moves only when a handle is written,
    // so with handles on, next is always the one the coming object will get.
    const auto handle = [&](Gruppi& g) {
        if (handles)
            add(g, 5, QByteArray::number(next++, 16).toUpper());
    };
    Gruppi g;
    section(g, "HEADER");
    add(g, 9, "$ACADVER");
    add(g, 1, acadver);
    if (!utf8) {
        add(g, 9, "$DWGCODEPAGE");
        add(g, 3, "ANSI_1252");
    }
    if (handles) {
        add(g, 9, "$HANDSEED");
        add(g, 5, "FFF");
    }
    endsec(g);
    section(g, "TABLES");
    add(g, 0, "TABLE");
    add(g, 2, "LTYPE");
    handle(g);
    add(g, 0, "LTYPE");
    handle(g);
    add(g, 2, "Continuous");
    add(g, 70, 0);
    add(g, 0, "LTYPE");
    handle(g);
    add(g, 2, "Tratteggio");
    add(g, 3, "__ __");
    add(g, 73, 2);
    add(g, 40, 1.5);
    add(g, 49, 1.0);
    add(g, 49, -0.5);
    add(g, 0, "ENDTAB");
    add(g, 0, "TABLE");
    add(g, 2, "LAYER");
    handle(g);
    struct Layer
    {
        QByteArray name;
        int colour;
        int weight;
    };
    // A negative colour marks a layer that is switched off, so Spento is off with colour 5. Weight
    // -3 is the default and is not written.
    for (const Layer& l : {Layer{"0", 7, -3}, Layer{"Muri", 1, 50}, Layer{"Spento", -5, -3}, Layer{citta, 3, -3}}) {
        add(g, 0, "LAYER");
        handle(g);
        add(g, 2, l.name);
        add(g, 70, 0);
        add(g, 62, l.colour);
        add(g, 6, "Continuous");
        if (handles && l.weight != -3)
            add(g, 370, l.weight);
    }
    add(g, 0, "ENDTAB");
    int model = next, paper = next + 1;
    if (handles) {
        add(g, 0, "TABLE");
        add(g, 2, "BLOCK_RECORD");
        handle(g);
        // Taken after the table's own handle and before the loop, which gives these two values to
        // the first two records. The layouts refer to them later.
        model = next;
        paper = next + 1;
        for (const char* name : {"*Model_Space", "*Paper_Space", "Porta"}) {
            add(g, 0, "BLOCK_RECORD");
            handle(g);
            add(g, 2, name);
        }
        add(g, 0, "ENDTAB");
    } else {
        next += 3;
    }
    endsec(g);

    section(g, "BLOCKS");
    add(g, 0, "BLOCK");
    handle(g);
    add(g, 8, "0");
    add(g, 2, "Porta");
    add(g, 70, 0);
    point(g, 10, 0, 0, 0);
    add(g, 0, "LINE");
    handle(g);
    add(g, 8, "0");
    // Colour 0 is by block: the line takes the colour of the insert that places it.
    add(g, 62, 0);
    point(g, 10, 0, 0, 0);
    point(g, 11, 90, 0, 0);
    add(g, 0, "ENDBLK");
    handle(g);
    add(g, 8, "0");
    endsec(g);

    section(g, "ENTITIES");
    // Kept for the draw order table, which names this line by its handle.
    const int line = next;
    add(g, 0, "LINE");
    handle(g);
    add(g, 8, "Muri");
    point(g, 10, 1, 2, 0);
    point(g, 11, 4, 6, 0);
    add(g, 0, "CIRCLE");
    handle(g);
    add(g, 8, "Spento");
    add(g, 62, 3);
    if (handles)
        add(g, 370, 35);
    point(g, 10, 10, 10, 0);
    add(g, 40, 2.5);
    add(g, 0, "ARC");
    handle(g);
    // A reader has to cope with a layer that only an entity names.
    add(g, 8, "Nuovo"); // not in the table
    add(g, 62, 0);
    point(g, 10, 0, 0, 0);
    add(g, 40, 1.0);
    add(g, 50, 0.0);
    add(g, 51, 90.0);
    add(g, 0, "TEXT");
    handle(g);
    add(g, 8, citta);
    if (handles)
        add(g, 420, 0x102030);
    add(g, 62, 5);
    point(g, 10, 3, 4, 0);
    add(g, 40, 2.0);
    // Accented letters come both as raw bytes and as \U+ escapes, so one string exercises both
    // ways of decoding.
    add(g, 1, citta + " " + diametro + " \\U+00E0\\U+00D8");
    add(g, 0, "INSERT");
    handle(g);
    add(g, 8, "0");
    add(g, 2, "Porta");
    point(g, 10, 50, 60, 0);
    endsec(g);

    if (handles) {
        section(g, "OBJECTS");
        // The dictionaries name objects that are written after them, so their handles are worked
        // out ahead. With next at 0x34, root is 34, layouts 35, and Model, Layout1 and Tavola 36
        // to 38. Adding or moving an object below breaks these references.
        const int root = next, layouts = next + 1, lModel = next + 2, lLayout1 = next + 3, lTavola = next + 4;
        const auto hex = [](int h) { return QByteArray::number(h, 16).toUpper(); };
        add(g, 0, "DICTIONARY");
        handle(g);
        add(g, 3, "ACAD_LAYOUT");
        add(g, 350, hex(layouts));
        add(g, 0, "DICTIONARY");
        handle(g);
        add(g, 330, hex(root));
        // Not in tab order on purpose.
        add(g, 3, "Tavola");
        add(g, 350, hex(lTavola));
        add(g, 3, "Model");
        add(g, 350, hex(lModel));
        add(g, 3, "Layout1");
        add(g, 350, hex(lLayout1));
        struct Lay
        {
            const char* name;
            int tab;
            int block;
        };
        // Must keep the order in which the handles were set aside: Model, Layout1, Tavola.
        for (const Lay& l : {Lay{"Model", 0, model}, Lay{"Layout1", 1, paper}, Lay{"Tavola", 2, paper}}) {
            add(g, 0, "LAYOUT");
            handle(g);
            add(g, 330, hex(layouts));
            add(g, 100, "AcDbPlotSettings");
            add(g, 1, "Impostazione");
            add(g, 100, "AcDbLayout");
            add(g, 1, l.name);
            add(g, 71, l.tab);
            add(g, 330, hex(l.block));
        }
        if (v >= 1015) {
            add(g, 0, "SORTENTSTABLE");
            handle(g);
            add(g, 100, "AcDbSortentsTable");
            add(g, 330, hex(model));
            add(g, 331, hex(line));
            // Group 5 here is the sort handle paired with the line. FF0 is above every handle
            // given out, so the line, though written first, is drawn last.
            add(g, 5, "FF0");
        }
        endsec(g);
    }
    add(g, 0, "EOF");
    return g;
}

DxfCampioni::Gruppi DxfCampioni::conEntita(const QByteArray& kind, const Gruppi& groups, const QByteArray& acadver)
{
    Gruppi g;
    section(g, "HEADER");
    add(g, 9, "$ACADVER");
    add(g, 1, acadver);
    endsec(g);
    section(g, "ENTITIES");
    add(g, 0, kind);
    // Handle and layer are written here, so groups should hold only what comes after them.
    add(g, 5, "1A");
    add(g, 8, "Prova");
    g.insert(g.end(), groups.begin(), groups.end());
    endsec(g);
    add(g, 0, "EOF");
    return g;
}

QByteArray DxfCampioni::grande(int count)
{
    QByteArray out;
    out.reserve(count * 120);
    out += "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    const int side = 1000;
    for (int i = 0; i < count; ++i) {
        // Lines fill a grid 1000 wide with a step of 100: i = 1234 starts at (23400, 100).
        // Positions repeat after a million lines, but the handles stay distinct.
        const double x = (i % side) * 100.0;
        const double y = double(i / side % side) * 100.0;
        out += "  0\nLINE\n  5\n";
        out += QByteArray::number(i + 0x100, 16).toUpper();
        out += "\n  8\nMuri\n 10\n";
        out += QByteArray::number(x, 'f', 3);
        out += "\n 20\n";
        out += QByteArray::number(y, 'f', 3);
        out += "\n 30\n0.0\n 11\n";
        out += QByteArray::number(x + 80.0, 'f', 3);
        out += "\n 21\n";
        out += QByteArray::number(y + 40.0, 'f', 3);
        out += "\n 31\n0.0\n";
    }
    out += "  0\nENDSEC\n  0\nEOF\n";
    return out;
}
