#include "semipcd.h"

#include <cstring>

#include <QDir>

#include "filepcd.h"

namespace {

FilePcd nuvola(int punti)
{
    FilePcd pcd({{"x", 4, 'F', 1}, {"y", 4, 'F', 1}, {"z", 4, 'F', 1}, {"rgb", 4, 'U', 1}, {"n", 2, 'I', 2}}, punti);
    for (int p = 0; p < punti; ++p) {
        pcd.imposta(p, 0, 0, p * 0.5 - 3);
        pcd.imposta(p, 1, 0, -p * 0.25);
        pcd.imposta(p, 2, 0, p % 7);
        pcd.imposta(p, 3, 0, (p * 2654435761u) & 0xffffff);
        pcd.imposta(p, 4, 0, p * 1000 - 9000);
        pcd.imposta(p, 4, 1, -p);
    }
    return pcd;
}

void parola(QByteArray& bytes, int at, quint32 value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

} // namespace

bool scriviSemiPcd(const QDir& root)
{
    if (!root.mkpath(QStringLiteral("pcd")))
        return false;
    const auto scrivi = [&root](const char* name, const QByteArray& bytes) {
        return FilePcd::scrivi(root.filePath(QStringLiteral("pcd/") + QLatin1String(name)), bytes);
    };
    const FilePcd pcd = nuvola(20);
    const QByteArray header = pcd.intestazione(FilePcd::Compresso);
    const QByteArray compressed = pcd.file(FilePcd::Compresso);
    bool ok = scrivi("testo.pcd", pcd.file(FilePcd::Testo)) && scrivi("binario.pcd", pcd.file(FilePcd::Binario))
              && scrivi("compresso.pcd", compressed);
    FilePcd segnaposto({{"x", 4, 'F', 1}, {"_", 4, 'F', 2}, {"y", 8, 'F', 1}}, 6);
    for (int p = 0; p < 6; ++p)
        segnaposto.imposta(p, 2, 0, p * 1.5);
    ok = ok && scrivi("segnaposto-compresso.pcd", segnaposto.file(FilePcd::Compresso))
         && scrivi("segnaposto-testo.pcd", segnaposto.file(FilePcd::Testo));

    // Compressed bodies whose U is not what POINTS says, and one whose
    // U promises more than its LZF data gives.
    ok = ok && scrivi("u-sopra.pcd", header + nuvola(25).corpo(FilePcd::Compresso))
         && scrivi("u-sotto.pcd", header + nuvola(15).corpo(FilePcd::Compresso));
    QByteArray longer = compressed;
    quint32 u = 0;
    std::memcpy(&u, longer.constData() + header.size() + 4, 4);
    parola(longer, header.size() + 4, u + 4);
    ok = ok && scrivi("lzf-corto.pcd", longer);
    // C past the end of the file, and C beyond 4 GiB once added to P.
    QByteArray past = compressed;
    parola(past, header.size(), 0xfffffff0u);
    ok = ok && scrivi("c-oltre.pcd", past) && scrivi("binario-corto.pcd", pcd.file(FilePcd::Binario).chopped(1));

    const struct
    {
        const char* name;
        const char* text;
    } headers[] = {
        {"dieci-righe.pcd", "VERSION .7\nFIELDS x y z rgb\nSIZE 4 4 4 4\nTYPE F F F U\nCOUNT 1 1 1 1\nWIDTH 3\n"
                            "HEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS 3\nDATA ascii\n1 2 3 16744448\nnan 0 0 0\n"
                            "4 5 6 255\n"},
        {"solo-fields.pcd", "FIELDS x y z\nPOINTS 2\nDATA ascii\n1 2 3\n4\n"},
        {"minuscole.pcd", "FIELDS x y z\nSIZE 8 2 1\nTYPE f i u\nPOINTS 2\nDATA ascii\n1.5 -300 200\n2 40000 -5\n"},
        {"tabulazioni.pcd", "FIELDS\tx\ty\nSIZE\t4\t4\nTYPE\tF\tF\nPOINTS 1\nDATA ascii\n1 2\n"},
        {"riga-vuota.pcd", "FIELDS x y z\n\nPOINTS 3\nDATA ascii\n1 2 3\n"},
        {"height-senza-width.pcd", "FIELDS x\nHEIGHT 4\nPOINTS 4\nDATA ascii\n1\n2\n3\n4\n"},
        {"dieci-per-dieci.pcd", "FIELDS x\nWIDTH 10\nHEIGHT 10\nPOINTS 99\nDATA ascii\n1\n"},
        {"count-zero.pcd", "FIELDS x y\nSIZE 4 4\nTYPE F F\nCOUNT 1 0\nPOINTS 1\nDATA ascii\n1 2\n"},
        {"viewpoint-quattro.pcd", "FIELDS x\nWIDTH 1\nHEIGHT 1\nPOINTS 1\nVIEWPOINT 0 0 0 1\nDATA ascii\n1\n"},
        {"binary-maiuscola.pcd", "FIELDS x\nPOINTS 1\nDATA Binary\n7\n"},
        {"size-tre.pcd", "FIELDS x c\nSIZE 4 3\nTYPE F U\nCOUNT 1 2\nPOINTS 2\nDATA ascii\n1 2 3\n4 5 6\n"},
        {"righe-corte.pcd", "FIELDS x y z\nPOINTS 4\nDATA ascii\n1 2 3\n\n   \n4\n"},
        {"width-per-height.pcd", "FIELDS x\nWIDTH 65536\nHEIGHT 65537\nPOINTS 65536\nDATA binary\n"},
        {"oltre-4-gib.pcd", "FIELDS x y z w\nPOINTS 300000000\nDATA binary\n"},
        {"size-uno-type-f.pcd", "FIELDS x\nSIZE 1\nTYPE F\nCOUNT 1\nPOINTS 4\nDATA binary\nabcd"},
        {"points-negativo.pcd", "FIELDS x\nPOINTS -5\nDATA ascii\n1\n"},
        {"data-senza-valore.pcd", "FIELDS x\nPOINTS 1\nDATA\n1\n"},
        {"size-dopo-points.pcd", "FIELDS x\nPOINTS 2\nSIZE 8\nTYPE F\nDATA binary\n0123456789abcdef"},
        {"count-dopo-size.pcd", "FIELDS x y\nSIZE 4 4\nTYPE F F\nCOUNT 3 1\nSIZE 4 4\nPOINTS 1\nDATA binary\n"
                                "0123456789abcdef"},
    };
    for (const auto& h : headers)
        ok = ok && scrivi(h.name, QByteArray(h.text));
    return ok;
}
