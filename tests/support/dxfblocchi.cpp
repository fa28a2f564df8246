/*
 * Builds a small DXF text by chained calls, each of which appends groups to one of three buffers:
 * layers, blocks or entities. A flag set by blocco and cleared by fineBlocco decides whether
 * entities land in the block or in the model space. Nothing is assembled until dxf(), which wraps
 * the buffers in their sections, so layers may be added at any point in the chain.
 */
#include "dxfblocchi.h"

#include <cmath>

// A group is two lines, the code and then the value: g(8, "0") appends "8\n0\n" to the buffer that
// is current at that moment.
void DxfBlocchi::g(int code, const QByteArray& value)
{
    QByteArray& out = m_inBlock ? m_blocks : m_entities;
    out += QByteArray::number(code) + '\n' + value + '\n';
}

void DxfBlocchi::g(int code, double value)
{
    // Seventeen significant digits bring a double back exactly when the text is parsed.
    g(code, QByteArray::number(value, 'g', 17));
}

DxfBlocchi& DxfBlocchi::layer(const QByteArray& name, int aci, const QByteArray& linetype)
{
    // Goes to the layer buffer even while a block is open. Layer 0 is already written by dxf(), so
    // callers add only the others.
    m_layers += "0\nLAYER\n2\n" + name + "\n70\n0\n62\n" + QByteArray::number(aci) + "\n6\n" + linetype + '\n';
    return *this;
}

DxfBlocchi& DxfBlocchi::blocco(const QString& name, double baseX, double baseY)
{
    // Set before the first group, or the BLOCK header would land among the entities.
    m_inBlock = true;
    g(0, "BLOCK");
    g(8, "0");
    g(2, name.toUtf8());
    g(70, "0");
    g(10, baseX);
    g(20, baseY);
    g(30, 0.0);
    return *this;
}

DxfBlocchi& DxfBlocchi::fineBlocco()
{
    g(0, "ENDBLK");
    g(8, "0");
    // Cleared only after ENDBLK is written, so that the end mark stays in the block it closes.
    m_inBlock = false;
    return *this;
}

DxfBlocchi& DxfBlocchi::linea(double x1, double y1, double x2, double y2, int aci, const QByteArray& layer,
                              const QByteArray& linetype)
{
    g(0, "LINE");
    g(8, layer);
    if (!linetype.isEmpty())
        g(6, linetype);
    // By layer is what a reader assumes when group 62 is absent, so 256 is left out, while 0 must
    // be written.
    if (aci != 256)
        g(62, QByteArray::number(aci));
    g(10, x1);
    g(20, y1);
    g(30, 0.0);
    g(11, x2);
    g(21, y2);
    g(31, 0.0);
    return *this;
}

DxfBlocchi& DxfBlocchi::cerchio(double x, double y, double r, int aci)
{
    g(0, "CIRCLE");
    g(8, "0");
    if (aci != 256)
        g(62, QByteArray::number(aci));
    g(10, x);
    g(20, y);
    g(30, 0.0);
    g(40, r);
    return *this;
}

DxfBlocchi& DxfBlocchi::arco(double x, double y, double r, double fromDegrees, double toDegrees)
{
    g(0, "ARC");
    g(8, "0");
    g(10, x);
    g(20, y);
    g(30, 0.0);
    g(40, r);
    g(50, fromDegrees);
    g(51, toDegrees);
    return *this;
}

DxfBlocchi& DxfBlocchi::polilinea(double x, double y, double r, int vertices)
{
    g(0, "LWPOLYLINE");
    g(8, "0");
    g(90, QByteArray::number(vertices));
    // Bit 1 closes the polyline, so the first point is not repeated at the end.
    g(70, "1");
    for (int k = 0; k < vertices; ++k) {
        // With 4 vertices and r = 10 around the origin, k = 1 gives about (0, 10): the points run
        // counterclockwise from angle 0.
        g(10, x + r * std::cos(2 * M_PI * k / vertices));
        g(20, y + r * std::sin(2 * M_PI * k / vertices));
    }
    return *this;
}

DxfBlocchi& DxfBlocchi::testo(double x, double y, double h, const QByteArray& text)
{
    g(0, "TEXT");
    g(8, "0");
    g(10, x);
    g(20, y);
    g(30, 0.0);
    g(40, h);
    g(1, text);
    return *this;
}

DxfBlocchi& DxfBlocchi::attdef(const QByteArray& tag, const QByteArray& text, int flags, double x, double y)
{
    g(0, "ATTDEF");
    g(8, "0");
    g(10, x);
    g(20, y);
    g(30, 0.0);
    g(40, 2.5);
    g(1, text);
    // The tag serves as the prompt (3) as well as the name (2); group 1 holds the default text.
    g(3, tag);
    g(2, tag);
    g(70, QByteArray::number(flags));
    return *this;
}

DxfBlocchi& DxfBlocchi::insert(const QString& name, double x, double y, double sx, double sy, double degrees,
                               int aci, const QByteArray& layer, const QByteArray& linetype, bool attributes)
{
    g(0, "INSERT");
    g(8, layer);
    if (!linetype.isEmpty())
        g(6, linetype);
    if (aci != 256)
        g(62, QByteArray::number(aci));
    // Group 66 announces that attributes follow, so the caller goes on with attrib for each and
    // ends with seqend.
    if (attributes)
        g(66, "1");
    g(2, name.toUtf8());
    g(10, x);
    g(20, y);
    g(30, 0.0);
    g(41, sx);
    g(42, sy);
    g(43, 1.0);
    g(50, degrees);
    return *this;
}

DxfBlocchi& DxfBlocchi::minsert(const QString& name, double x, double y, int columns, int rows, double dx, double dy)
{
    g(0, "INSERT");
    g(8, "0");
    g(2, name.toUtf8());
    g(10, x);
    g(20, y);
    g(30, 0.0);
    g(70, QByteArray::number(columns));
    g(71, QByteArray::number(rows));
    // Spacing is between neighbouring copies: 3 columns with dx = 10 stand at x, x + 10 and x +
    // 20.
    g(44, dx);
    g(45, dy);
    return *this;
}

DxfBlocchi& DxfBlocchi::attrib(const QByteArray& tag, const QByteArray& value, int flags, double x, double y)
{
    g(0, "ATTRIB");
    g(8, "0");
    g(10, x);
    g(20, y);
    g(30, 0.0);
    g(40, 2.5);
    g(1, value);
    g(2, tag);
    g(70, QByteArray::number(flags));
    return *this;
}

DxfBlocchi& DxfBlocchi::seqend()
{
    g(0, "SEQEND");
    g(8, "0");
    return *this;
}

DxfBlocchi& DxfBlocchi::gruppi(const QByteArray& raw)
{
    (m_inBlock ? m_blocks : m_entities) += raw;
    return *this;
}

QByteArray DxfBlocchi::dxf() const
{
    // The tables come before the blocks and entities that name their layers and line types. The
    // caller's layers are put inside the LAYER table, after layer 0.
    QByteArray out = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + m_acadver + "\n0\nENDSEC\n";
    out += "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n3\n"
           "0\nLTYPE\n2\nCONTINUOUS\n70\n0\n3\nSolid line\n72\n65\n73\n0\n40\n0.0\n"
           "0\nLTYPE\n2\nDASHED\n70\n0\n3\nDashed\n72\n65\n73\n2\n40\n0.75\n49\n0.5\n49\n-0.25\n"
           "0\nENDTAB\n0\nTABLE\n2\nLAYER\n70\n9\n0\nLAYER\n2\n0\n70\n0\n62\n7\n6\nCONTINUOUS\n";
    out += m_layers;
    out += "0\nENDTAB\n0\nENDSEC\n";
    out += "0\nSECTION\n2\nBLOCKS\n" + m_blocks + "0\nENDSEC\n";
    out += "0\nSECTION\n2\nENTITIES\n" + m_entities + "0\nENDSEC\n0\nEOF\n";
    return out;
}
