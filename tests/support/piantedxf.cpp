/*
 * Builds DXF text from group codes and values: intestazione opens the file with header and layer
 * table, fine wraps blocks and entities in their sections and closes it, and the public methods
 * fill those two strings. Everything follows from indices, with no random numbers, so equal
 * arguments give equal bytes and partiPianta can count the exploded parts without building the
 * drawing.
 */
#include "piantedxf.h"

#include <cmath>

namespace {

constexpr int kBlocchi = 40;
const char* const kLayer[] = {"Muri", "Arredi", "Impianti", "Testi"};

QByteArray n(double v)
{
    return QByteArray::number(v, 'g', 10);
}

// The parts of block b: 10 to 50.
int partiBlocco(int b)
{
    // Block 0 has 10 + 13 = 23 parts, block 4 has 10 + 41 % 41 = 10 and block 39 has 10 + 286 % 41
    // = 50.
    return 10 + (7 * b + 13) % 41;
}

// The block of the plan's insert k: some used more than others, as in a
// plan.
int bloccoInserito(qint64 k)
{
    // Inserts 0 to 5 take blocks 0, 5, 12, 21, 32 and 45 % 40 = 5, so block 5 already repeats. k
    // has 64 bits so that its square does not overflow in a large plan.
    return int(((k * k + 4 * k) % 53) % kBlocchi);
}

QByteArray intestazione(const char* version)
{
    QByteArray out = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n";
    out += version;
    // The 4 after LAYER is the table's entry count and has to follow the length of kLayer.
    out += "\n9\n$INSUNITS\n70\n5\n0\nENDSEC\n0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n4\n";
    for (const char* layer : kLayer)
        out += QByteArray("0\nLAYER\n2\n") + layer + "\n70\n0\n62\n7\n6\nCONTINUOUS\n";
    out += "0\nENDTAB\n0\nENDSEC\n";
    return out;
}

// An entity's start: from DXF 2000 on, with the subclass markers that
// readers such as ezdxf require.
QByteArray inizio(const char* kind, const QByteArray& layer, const char* subclass = nullptr)
{
    QByteArray out = QByteArray("0\n") + kind + "\n";
    if (subclass)
        out += "100\nAcDbEntity\n";
    out += "8\n" + layer + "\n";
    if (subclass)
        out += QByteArray("100\n") + subclass + "\n";
    return out;
}

// marcatori goes with the version in the header: pianta writes AC1015 and sets it, the AC1009
// drawings leave it off.
QByteArray linea(const QByteArray& layer, double x1, double y1, double x2, double y2, bool marcatori = false)
{
    return inizio("LINE", layer, marcatori ? "AcDbLine" : nullptr) + "10\n" + n(x1) + "\n20\n" + n(y1)
           + "\n11\n" + n(x2) + "\n21\n" + n(y2) + "\n";
}

QByteArray fine(const QByteArray& blocks, const QByteArray& entities)
{
    return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + entities
           + "0\nENDSEC\n0\nEOF\n";
}

} // namespace

QByteArray PianteDxf::pianta(int entita, double lato, double x0, double y0)
{
    QByteArray blocks;
    for (int b = 0; b < kBlocchi; ++b) {
        blocks += inizio("BLOCK", "0", "AcDbBlockBegin") + "2\nBL" + QByteArray::number(b)
                  + "\n70\n0\n10\n0\n20\n0\n";
        for (int k = 0; k < partiBlocco(b); ++k) {
            // Part k points 15 degrees further round than the one before; r grows from 0.1 to just
            // under 0.4, so with the 0.05 circles a block stays within 0.45 of its origin.
            const double a = (k + b) * M_PI / 12, r = 0.1 + 0.3 * k / partiBlocco(b);
            if (k % 4 == 3)
                blocks += inizio("CIRCLE", "0", "AcDbCircle") + "10\n" + n(r * std::cos(a)) + "\n20\n"
                          + n(r * std::sin(a)) + "\n40\n0.05\n";
            else
                blocks += linea("0", 0, 0, r * std::cos(a), r * std::sin(a), true);
        }
        blocks += inizio("ENDBLK", "0", "AcDbBlockEnd");
    }
    // The smallest square grid that holds the entities: 10 of them need side 4, so step is lato /
    // 4.
    const int side = int(std::ceil(std::sqrt(double(entita))));
    const double step = lato / side;
    QByteArray body;
    body.reserve(entita * 110);
    for (int i = 0; i < entita; ++i) {
        const double x = x0 + (i % side) * step, y = y0 + (i / side) * step;
        const QByteArray layer = kLayer[i % 4];
        switch (i % 10) {
        case 6:
        case 7: {
            body += inizio("LWPOLYLINE", layer, "AcDbPolyline") + "90\n6\n70\n1\n";
            for (int k = 0; k < 6; ++k) {
                const double a = k * M_PI / 3;
                body += "10\n" + n(x + step * (0.4 + 0.35 * std::cos(a))) + "\n20\n"
                        + n(y + step * (0.4 + 0.35 * std::sin(a))) + "\n";
            }
            break;
        }
        case 8:
            body += inizio("TEXT", layer, "AcDbText") + "10\n" + n(x) + "\n20\n" + n(y + step * 0.5)
                    + "\n40\n" + n(step * 0.15) + "\n1\nStanza " + QByteArray::number(i)
                    + "\n100\nAcDbText\n";
            break;
        case 9:
            // The block sits at the cell's centre and reaches less than 0.45 step, so it stays
            // inside the cell. Entity 9 inserts block 0 at full scale turned by 63 degrees, entity
            // 19 block 5 at 0.8 turned by 133.
            body += inizio("INSERT", layer, "AcDbBlockReference") + "2\nBL"
                    + QByteArray::number(bloccoInserito(i / 10)) + "\n10\n" + n(x + step / 2) + "\n20\n"
                    + n(y + step / 2) + "\n41\n" + n(step * (i % 3 ? 0.8 : 1.0)) + "\n42\n"
                    + n(step * (i % 3 ? 0.8 : 1.0)) + "\n50\n" + QByteArray::number((i * 7) % 360) + "\n";
            break;
        default: body += linea(layer, x, y, x + step * 0.8, y + step * 0.4, true); break;
        }
    }
    return intestazione("AC1015") + fine(blocks, body);
}

qint64 PianteDxf::partiPianta(int entita)
{
    qint64 parts = 0;
    // Walks the indices where pianta puts an insert. For 25 entities they are 9 and 19, with
    // blocks 0 and 5, so 23 + 17 = 40 parts.
    for (int i = 9; i < entita; i += 10)
        parts += partiBlocco(bloccoInserito(i / 10));
    return parts;
}

QByteArray PianteDxf::arredi(int inserts, int linee, double lato, double x0, double y0)
{
    // A cupboard: its outline and the doors' lines, within a unit.
    QByteArray blocks = "0\nBLOCK\n8\n0\n2\nARMADIO\n70\n0\n10\n0\n20\n0\n";
    for (int k = 0; k < linee; ++k)
        blocks += linea("0", 0, double(k) / linee, 1, double(k) / linee);
    blocks += "0\nENDBLK\n8\n0\n";
    const int side = int(std::ceil(std::sqrt(double(inserts))));
    const double step = lato / side;
    QByteArray body;
    for (int i = 0; i < inserts; ++i)
        body += "0\nINSERT\n8\nArredi\n2\nARMADIO\n10\n" + n(x0 + (i % side) * step) + "\n20\n"
                + n(y0 + (i / side) * step) + "\n41\n" + n(step * 0.6) + "\n42\n" + n(step * 0.6) + "\n";
    return intestazione("AC1009") + fine(blocks, body);
}

QByteArray PianteDxf::moltiplicato(int livelli, int volte)
{
    QByteArray blocks;
    // With livelli 3 and volte 2, L0 inserts L1 twice, L1 inserts L2 twice and L2 holds 2 lines: 8
    // in all. livelli must be at least 1, because the drawing inserts L0 regardless.
    for (int level = 0; level < livelli; ++level) {
        blocks += "0\nBLOCK\n8\n0\n2\nL" + QByteArray::number(level) + "\n70\n0\n10\n0\n20\n0\n";
        for (int k = 0; k < volte; ++k) {
            if (level + 1 < livelli)
                blocks += "0\nINSERT\n8\n0\n2\nL" + QByteArray::number(level + 1) + "\n10\n" + n(2 * k)
                          + "\n20\n0\n";
            else
                blocks += linea("0", k, 0, k, 1);
        }
        blocks += "0\nENDBLK\n8\n0\n";
    }
    return intestazione("AC1009")
           + fine(blocks, "0\nINSERT\n8\n0\n2\nL0\n10\n0\n20\n0\n" + linea("0", 0, 50, 10, 50));
}
