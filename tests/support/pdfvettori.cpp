#include "pdfvettori.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

namespace {
constexpr double kLato = 300;

// The writer's painter has y down from the top.
QPointF sulFoglio(QPointF p)
{
    return QPointF(p.x(), kLato - p.y());
}

QByteArray contenuto(const QByteArray& stream)
{
    return "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream";
}

QByteArray linea(QLineF l)
{
    return QByteArray::number(l.x1()) + ' ' + QByteArray::number(l.y1()) + " m " + QByteArray::number(l.x2()) + ' '
           + QByteArray::number(l.y2()) + " l S\n";
}
} // namespace

namespace PdfVettori {

QLineF linea()
{
    return QLineF(10, 280, 82, 280);
}

QRectF quadratoRosso()
{
    return QRectF(100, 150, 50, 50);
}

QList<QPointF> bezier()
{
    return {QPointF(10, 100), QPointF(40, 150), QPointF(80, 50), QPointF(110, 100)};
}

QPointF testoAt()
{
    return QPointF(150, 50);
}

QRectF immagineRect()
{
    return QRectF(200, 240, 40, 20);
}

QByteArray paginaCompleta()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    writer.setPageSize(QPageSize(QSizeF(kLato, kLato), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(sulFoglio(linea().p1()), sulFoglio(linea().p2()));
    const QRectF red = quadratoRosso();
    painter.fillRect(QRectF(sulFoglio(red.topLeft() + QPointF(0, red.height())), red.size()), Qt::red);
    const QList<QPointF> b = bezier();
    QPainterPath curve(sulFoglio(b.at(0)));
    curve.cubicTo(sulFoglio(b.at(1)), sulFoglio(b.at(2)), sulFoglio(b.at(3)));
    painter.setPen(QPen(Qt::blue, 1));
    painter.drawPath(curve);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(int(altezzaTesto()));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(sulFoglio(testoAt()), QStringLiteral("Città"));
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(coloreImmagine());
    const QRectF at = immagineRect();
    painter.drawImage(QRectF(sulFoglio(at.topLeft() + QPointF(0, at.height())), at.size()), picture);
    painter.end();
    return bytes;
}

QByteArray aMano(const QList<QByteArray>& objects, const QByteArray& trailer, const QByteArray& version)
{
    QByteArray pdf = "%PDF-" + version + "\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R " + trailer
           + " >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

QLineF lineaBase()
{
    return QLineF(10, 10, 82, 10);
}

QLineF lineaMuri()
{
    return QLineF(10, 50, 100, 50);
}

QLineF lineaArredi()
{
    return QLineF(10, 90, 100, 120);
}

QByteArray dueLivelli()
{
    const QByteArray stream = "0 0 0 RG 1 w\n" + ::linea(lineaBase()) + "/OC /oc1 BDC\n" + ::linea(lineaMuri())
                              + "EMC\n/OC /oc2 BDC\n" + ::linea(lineaArredi()) + "EMC";
    return aMano({
        "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] /D << /Order [5 0 R 6 0 R] "
        "/OFF [6 0 R] >> >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Properties << /oc1 5 0 R "
        "/oc2 6 0 R >> >> /Contents 4 0 R >>",
        contenuto(stream),
        "<< /Type /OCG /Name (Muri) >>",
        "<< /Type /OCG /Name (Arredi) >>",
    });
}

QByteArray ogniTipoDueLivelli()
{
    const auto gruppo = [](const QByteArray& tag, int dx) -> QByteArray {
        const QByteArray x = QByteArray::number(dx);
        return "/OC /" + tag + " BDC\nq 1 0 0 1 " + x + " 0 cm\n0 0 0 RG 2 w 10 10 m 82 10 l S\n"
               "1 0 0 rg 10 30 40 40 re f\n0 0 1 RG 10 100 m 30 140 60 60 80 100 c S\n"
               "BT /F1 12 Tf 0 g 10 160 Td (Citt\340) Tj ET\n"
               "q 30 0 0 20 10 180 cm BI /W 2 /H 2 /CS /RGB /BPC 8 ID\n"
               + QByteArray("\x00\xa0\x00\xff\xff\x00\x00\x00\xff\xa0\x00\x00", 12)
               + "\nEI Q\nQ\nEMC\n";
    };
    const QByteArray stream = gruppo("oc1", 0) + gruppo("oc2", 100);
    return aMano({
        "<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [5 0 R 6 0 R] /D << /Order [5 0 R 6 0 R] "
        "/OFF [6 0 R] >> >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 220] /Resources << /Properties << /oc1 5 0 R "
        "/oc2 6 0 R >> /Font << /F1 7 0 R >> >> /Contents 4 0 R >>",
        contenuto(stream),
        "<< /Type /OCG /Name (Muri) >>",
        "<< /Type /OCG /Name (Arredi) >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    });
}

QByteArray ritagliata()
{
    QByteArray pixels;
    for (int i = 0; i < 16; ++i)
        pixels += QByteArray("\x00\x80\x00", 3);
    const QByteArray stream = "0 0 0 RG 1 w -50 10 m 100 10 l S\nq 50 50 100 100 re W n\n0 100 m 200 100 l S\n"
                              "1 0 0 rg 0 0 100 100 re f\nBT /F1 12 Tf 0 g 10 60 Td (x) Tj ET\n"
                              "q 200 0 0 200 0 0 cm BI /W 4 /H 4 /CS /RGB /BPC 8 ID\n"
                              + pixels + "\nEI Q\nQ";
    return aMano({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Font << /F1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        contenuto(stream),
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    });
}

QByteArray sfumata()
{
    return aMano({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /Shading << /Sh1 5 0 R >> >> "
        "/Contents 4 0 R >>",
        contenuto("q 20 20 100 100 re W n /Sh1 sh Q"),
        "<< /ShadingType 2 /ColorSpace /DeviceRGB /Coords [20 0 120 0] /Extend [true true] /Function << "
        "/FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >>",
    });
}

QByteArray conWidget()
{
    return aMano({
        "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] >> >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [5 0 R] /Contents 4 0 R >>",
        contenuto("0 0 0 RG 10 10 m 82 10 l S"),
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (campo) /Rect [20 100 120 140] /F 4 /P 3 0 R "
        "/AP << /N 6 0 R >> >>",
        "<< /Type /XObject /Subtype /Form /BBox [0 0 100 40] /Length 26 >>\nstream\n0 0 1 RG 0 20 m 100 20 l S\n"
        "endstream",
    });
}

QByteArray paginaVuota()
{
    return aMano({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>",
        contenuto(QByteArray()),
    });
}

QByteArray xrefRotta()
{
    QByteArray pdf = dueLivelli();
    const int at = pdf.indexOf("xref\n");
    QByteArray tail = pdf.mid(at);
    for (int i = 1; i <= 6; ++i) {
        const int line = tail.indexOf(" 00000 n ");
        tail.replace(line - 10, 10, QByteArray::number(7 * i).rightJustified(10, '0'));
        tail.replace(line, 9, " 00000 N ");
    }
    tail.replace(" 00000 N ", " 00000 n ");
    return pdf.left(at) + tail;
}

QByteArray danneggiato()
{
    return "%PDF-1.4\n1 0 obj\n<< /Type /Cat";
}

QByteArray paginaDiNumeri(int kib)
{
    QByteArray numbers;
    numbers.reserve(kib * 1024 + 8);
    for (int i = 0; numbers.size() < kib * 1024; ++i)
        numbers += QByteArray::number(i % 1000) + ' ';
    return aMano({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>",
        contenuto(numbers),
    });
}

QByteArray moduliAnnidati(int livelli, int volte)
{
    // Objects 1 to 4: catalogue, pages, page, its content; the forms from 5.
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Resources << /XObject << /F 5 0 R >> >> "
        "/Contents 4 0 R >>",
        contenuto("/F Do"),
    };
    for (int k = 1; k <= livelli; ++k) {
        QByteArray stream = "0 0 0 RG 10 " + QByteArray::number(k) + " m 20 " + QByteArray::number(k) + " l S";
        QByteArray resources;
        if (k < livelli) {
            stream += QByteArray(" /F Do").repeated(volte);
            resources = " /Resources << /XObject << /F " + QByteArray::number(5 + k) + " 0 R >> >>";
        }
        objects << "<< /Type /XObject /Subtype /Form /BBox [0 0 200 200]" + resources + " /Length "
                       + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream";
    }
    return aMano(objects);
}
} // namespace PdfVettori
