/*
 * Rebuilds shells, library messages and a closing count from a line-based text stream, checking
 * each value before it is stored. It works in one forward pass: the line reader hands out finished
 * lines, the first must be the header, and the opening letters of each later record choose how it
 * is read. A shell record takes over the reader for its vertices and then its faces, and joins the
 * result only after its last face. Reading ends in one of three states: whole (completo set),
 * broken (guasto names the line) or cut off (neither), so callers need both fields to know whether
 * the shells are all there.
 */
#include "ifcforme.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {
// Beyond any building: ten thousand kilometres.
constexpr double kCoordinataMassima = 1e7;
// Inclusive limit on the points of one face. It also keeps the count and the field positions
// derived from it well within int.
constexpr int kPuntiFacciaMassimi = 100000;

// Holds bare pointers into the caller's buffer, so the byte array must outlive the reader and stay
// unchanged while it is in use. Lines are handed out as copies and may be kept.
class Righe
{
public:
    explicit Righe(const QByteArray& flusso) : m_p(flusso.constData()), m_fine(flusso.constData() + flusso.size()) {}

    // False at the end or on a last line the helper did not finish.
    bool prossima(QByteArray& riga)
    {
        if (m_p >= m_fine)
            return false;
        // When no newline is left, m_p stays where it is, so restanti() still counts the
        // unfinished tail. The check behind the closing line in leggi() relies on this.
        const char* a = static_cast<const char*>(memchr(m_p, '\n', size_t(m_fine - m_p)));
        if (!a)
            return false;
        riga = QByteArray(m_p, int(a - m_p));
        m_p = a + 1;
        ++m_numero;
        return true;
    }
    // Lines left at most, for counts.
    qint64 restanti() const { return m_fine - m_p; }
    // One-based number of the line last handed out, 0 before the first. A fault found while
    // parsing a line therefore names that very line.
    int numero() const { return m_numero; }

private:
    const char* m_p;
    const char* m_fine;
    int m_numero = 0;
};

// Accepts a decimal integer with both bounds included. Empty text, stray characters and values too
// big for 64 bits fail through ok, before the range is looked at; v is then 0 and must not be
// used.
bool intero(const QByteArray& t, qint64 minimo, qint64 massimo, qint64& v)
{
    bool ok = false;
    v = t.toLongLong(&ok);
    return ok && v >= minimo && v <= massimo;
}

// A free function needs its translation context spelled out: the catalogue entry is found by
// "IfcForme" together with the exact source text, so changing either one loses the translation.
QString tr(const char* testo)
{
    return QCoreApplication::translate("IfcForme", testo);
}
} // namespace

// The count is exact for the part of the stream that was read: leggi() drops warnings past its
// limit but keeps errors whatever their number.
int IfcForme::erroriLibreria() const
{
    int n = 0;
    for (const Messaggio& m : messaggi)
        n += m.errore ? 1 : 0;
    return n;
}

// Takes records in any order between the header and the closing line, but a shell's vertices and
// faces must follow its S line without interruption: a message in between is a fault.
IfcForme IfcForme::leggi(const QByteArray& flusso)
{
    IfcForme f;
    Righe righe(flusso);
    QByteArray riga;
    // Returns a copy of what has been gathered so far, so earlier shells and messages survive a
    // fault. The shell being read is still a local of the loop and is lost.
    const auto rotto = [&]() {
        f.guasto = tr("dati delle forme danneggiati alla riga %1").arg(righe.numero());
        return f;
    };
    // An empty stream, or one without a single finished line, counts as cut off and not as
    // damaged: guasto stays empty and completo false.
    if (!righe.prossima(riga))
        return f;
    if (riga != "VELTOCADIFC 1")
        return rotto();
    while (righe.prossima(riga)) {
        if (riga.startsWith("M ")) {
            // Four characters are the least a message can have: "M E " is valid and carries an
            // empty text. The length test must come first, since the others index into the line.
            if (riga.size() < 4 || (riga[2] != 'E' && riga[2] != 'W') || riga[3] != ' ')
                return rotto();
            // Text is cut to 400 characters. Once 1000 messages are held, further warnings are
            // dropped while errors are still added, so the list can grow past 1000.
            Messaggio m;
            m.errore = riga[2] == 'E';
            m.testo = QString::fromUtf8(riga.mid(4)).left(400);
            // Counted all, kept the first few: a library may warn on and on.
            if (f.messaggi.size() < 1000 || m.errore)
                f.messaggi.append(m);
            continue;
        }
        if (riga.startsWith("FINE ")) {
            qint64 n = 0;
            // The upper bound of 2^30 makes the narrowing to int below lossless.
            if (!intero(riga.mid(5), 0, 1LL << 30, n))
                return rotto();
            f.tralasciate = int(n);
            // Nothing may follow the closing line.
            if (righe.prossima(riga) || righe.restanti() > 0)
                return rotto();
            // The one place where completo becomes true: the closing line was valid and not even
            // an unfinished line came after it.
            f.completo = true;
            return f;
        }
        if (!riga.startsWith("S "))
            return rotto();
        // Splitting on single spaces turns a doubled space into an empty field, which the number
        // checks then refuse. An identifier with spaces yields more than six fields, hence a
        // minimum here and no exact count.
        const QList<QByteArray> campi = riga.split(' ');
        if (campi.size() < 5)
            return rotto();
        Guscio g;
        qint64 contesto = 0, nv = 0, nf = 0;
        // A shell must have at least one vertex and one face. The 2^28 limit keeps both counts
        // inside int, which the face indices and numeroFacce are stored as.
        if (!intero(campi[1], -1, 1LL << 31, contesto) || !intero(campi[2], 1, 1LL << 28, nv) ||
            !intero(campi[3], 1, 1LL << 28, nf))
            return rotto();
        g.contesto = int(contesto);
        // A dash means no colour: colorato stays false and rgba keeps its opaque black default.
        // Otherwise exactly four components from 0 to 255 are required, and colorato is set only
        // after all four have passed.
        if (campi[4] != "-") {
            const QList<QByteArray> c = campi[4].split(',');
            if (c.size() != 4)
                return rotto();
            for (int k = 0; k < 4; ++k) {
                qint64 v = 0;
                if (!intero(c[k], 0, 255, v))
                    return rotto();
                g.rgba[k] = int(v);
            }
            g.colorato = true;
        }
        // Cut from the line by offset and not taken from campi[5], so that spaces inside the
        // identifier survive. The offset is the length of the first five fields plus their five
        // separators: for "S 12 8 6 255,0,0,255 Body" it is 1+2+1+1+11+5 = 21, where "Body"
        // starts.
        g.identificatore = campi.size() > 5 ? riga.mid(campi[0].size() + campi[1].size() + campi[2].size() +
                                                       campi[3].size() + campi[4].size() + 5)
                                            : QByteArray();
        // Every vertex takes at least six bytes of what is left: no more is
        // asked of memory, whatever the count says.
        g.vertici.reserve(size_t(std::min<qint64>(nv, righe.restanti() / 6)) * 3);
        // Running out of lines here or among the faces is a cut-off stream: the half-read shell is
        // dropped and guasto stays empty.
        for (qint64 i = 0; i < nv; ++i) {
            if (!righe.prossima(riga))
                return f;
            const QList<QByteArray> v = riga.split(' ');
            if (v.size() != 4 || v[0] != "v")
                return rotto();
            for (int k = 1; k < 4; ++k) {
                bool ok = false;
                const double c = v[k].toDouble(&ok);
                if (!ok || !std::isfinite(c) || std::abs(c) > kCoordinataMassima)
                    return rotto();
                g.vertici.push_back(c);
            }
        }
        for (qint64 i = 0; i < nf; ++i) {
            if (!righe.prossima(riga))
                return f;
            const QList<QByteArray> v = riga.split(' ');
            qint64 n = 0;
            // The line must hold exactly the announced number of indices: "4 0 1 2 3" has n = 4
            // and five fields. Fewer than three points make no face.
            if (!intero(v[0], 3, kPuntiFacciaMassimi, n) || v.size() != n + 1)
                return rotto();
            // Faces of different sizes share one flat list, so "4 0 1 2 3" adds 4, 0, 1, 2, 3. To
            // reach the next face, skip the count plus that many entries.
            g.facce.push_back(int(n));
            for (qint64 k = 1; k <= n; ++k) {
                qint64 indice = 0;
                // Indices start at zero and must be below this shell's own vertex count; with 8
                // vertices, 7 is the last valid one. Users can then index vertici at 3 * index
                // without a further check.
                if (!intero(v[int(k)], 0, nv - 1, indice))
                    return rotto();
                g.facce.push_back(int(indice));
            }
        }
        g.numeroFacce = int(nf);
        // Reached only with every vertex and face read, so a shell in gusci always has consistent
        // counts and indices.
        f.gusci.push_back(std::move(g));
    }
    // The lines ran out before a closing line came. What was read is sound, but completo stays
    // false to tell that something may be missing.
    return f;
}
