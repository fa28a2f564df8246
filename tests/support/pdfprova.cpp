#include "pdfprova.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "pdfvettori.h"

QRectF quadratoNero(int page)
{
    return QRectF(page / 10.0, 0.1, 0.1, 0.1);
}

QRectF quadratoQuasiBianco()
{
    return QRectF(0.6, 0.6, 0.1, 0.1);
}

QByteArray pdfDiProva(int pages, QSizeF millimetres)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const QSizeF size(writer.width(), writer.height());
    const auto onPage = [&size](QRectF r) {
        return QRectF(r.x() * size.width(), r.y() * size.height(), r.width() * size.width(),
                      r.height() * size.height());
    };
    for (int i = 1; i <= pages; ++i) {
        if (i > 1)
            writer.newPage();
        painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
        painter.fillRect(onPage(quadratoNero(i)), Qt::black);
        if (i == 1)
            painter.fillRect(onPage(quadratoQuasiBianco()), quasiBianco());
    }
    painter.end();
    return bytes;
}

bool scriviPdfDiProva(const QString& path, int pages, QSizeF millimetres)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(pdfDiProva(pages, millimetres)) > 0;
}

QByteArray pdfProtetto()
{
    // Keys that match no password: neither the empty user nor the empty
    // owner password opens it.
    const QByteArray o(32, '\x5a');
    const QByteArray u(32, '\xa5');
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>",
        "<< /Filter /Standard /V 1 /R 2 /O <" + o.toHex() + "> /U <" + u.toHex() + "> /P -4 >>",
    };
    const QByteArray id = QByteArray(16, '\x11').toHex();
    return PdfVettori::aMano(objects, "/Encrypt 4 0 R /ID [<" + id + "> <" + id + ">]", "1.4");
}
