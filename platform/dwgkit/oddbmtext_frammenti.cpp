// A multi-line text split into runs of one format, line by line.
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include "oddbmtext.h"
#include "odgitextstyle.h"

namespace {
// Line pitch over the line's tallest cap height, as one-spaced texts are
// laid out; and an estimate of a character's advance over its height,
// since the kit measures no glyphs.
constexpr double kPasso = 5.0 / 3.0;
// At height 10, a run of 4 characters counts as 24 wide, whatever its font.
constexpr double kAvanzamento = 0.6;

// The format in force at one point of the contents. It is copied whole when a group opens and into
// each run, so later codes do not alter earlier runs.
struct Formato
{
    QString font;
    double altezza = 0;
    OdCmEntityColor colore;
    bool bold = false, italic = false, sottolineato = false;
};

// One run of a line; impilato marks text that came from a stacking code.
struct Pezzo
{
    Formato formato;
    QString testo;
    bool impilato = false;
};

using Riga = std::vector<Pezzo>;

// The value of a code up to its ';' (or the end), from position i; i moves
// past the ';'.
QString valore(const QString& s, int& i)
{
    // Without a ';' the rest of the text is taken as the value, and i ends at the text's size,
    // which stops the caller's loop.
    const int fine = s.indexOf(QLatin1Char(';'), i);
    const QString v = s.mid(i, (fine < 0 ? s.size() : fine) - i);
    i = fine < 0 ? s.size() : fine + 1;
    return v;
}

// Parses the contents in one pass. Plain characters gather in testo under the format f; each code
// that changes the format, the line or the group first calls chiudi, so the gathered text keeps
// the format it was read with. The result has at least one line, and a line may be empty.
std::vector<Riga> righe(const QString& s, const Formato& primo)
{
    std::vector<Riga> out(1);
    std::vector<Formato> pila;
    Formato f = primo;
    QString testo;
    const auto chiudi = [&] {
        if (!testo.isEmpty())
            out.back().push_back({f, testo, false});
        testo.clear();
    };
    int i = 0;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('{')) {
            chiudi();
            // Saves the format, so that changes made inside the group end at its '}'.
            pila.push_back(f);
            ++i;
            continue;
        }
        if (c == QLatin1Char('}')) {
            chiudi();
            // A '}' without its '{' is dropped and leaves the format as it is.
            if (!pila.empty()) {
                f = pila.back();
                pila.pop_back();
            }
            ++i;
            continue;
        }
        // A backslash at the very end has no code letter after it and counts as plain text.
        if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
            testo += c;
            ++i;
            continue;
        }
        const QChar k = s.at(i + 1);
        // Moves past the backslash and the letter, so valore starts at the code's value, and an
        // escaped brace is not seen as a group.
        i += 2;
        switch (k.unicode()) {
        case 'P':
            chiudi();
            // Only the line changes: the format and any open groups carry on into the next one.
            out.emplace_back();
            break;
        case '\\':
        case '{':
        case '}':
            testo += k;
            break;
        case '~':
            testo += QChar(0x00A0);
            break;
        case 'f':
        case 'F': {
            chiudi();
            const QStringList parti = valore(s, i).split(QLatin1Char('|'));
            f.font = parti.value(0);
            // For "Arial|b1|i0" the font is Arial, bold on and italic off. A flag that is not
            // given keeps its current state, and other parts are ignored.
            for (int j = 1; j < parti.size(); ++j) {
                const QString& p = parti.at(j);
                if (p.startsWith(QLatin1Char('b')))
                    f.bold = p.mid(1) == QLatin1String("1");
                else if (p.startsWith(QLatin1Char('i')))
                    f.italic = p.mid(1) == QLatin1String("1");
            }
            break;
        }
        case 'H': {
            chiudi();
            QString v = valore(s, i);
            const bool relativa = v.endsWith(QLatin1Char('x')) || v.endsWith(QLatin1Char('X'));
            if (relativa)
                v.chop(1);
            bool ok = false;
            const double h = v.toDouble(&ok);
            // With an 'x' the value scales the current height: 0.5x at height 3 gives 1.5, and a
            // second 0.5x gives 0.75. Values that are not finite and positive change nothing.
            if (ok && std::isfinite(h) && h > 0)
                f.altezza = relativa ? f.altezza * h : h;
            break;
        }
        case 'C': {
            chiudi();
            bool ok = false;
            const int n = valore(s, i).toInt(&ok);
            // An index outside 0 to 256, or one that is no number, keeps the current colour.
            if (ok && n >= 0 && n <= 256)
                f.colore = OdCmEntityColor::fromIndex(n);
            break;
        }
        case 'c': {
            chiudi();
            bool ok = false;
            const qint64 n = valore(s, i).toLongLong(&ok);
            if (ok && n >= 0)
                f.colore = OdCmEntityColor::fromRgb(quint8(n >> 16), quint8(n >> 8), quint8(n));
            break;
        }
        case 'L':
        case 'l':
            chiudi();
            f.sottolineato = k == QLatin1Char('L');
            break;
        case 'S': {
            chiudi();
            QString v = valore(s, i);
            // All three separators end as a slash, so 1#2 and 1^2 both read 1/2.
            v.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
            if (!v.isEmpty())
                out.back().push_back({f, v, true});
            break;
        }
        default:
            // Codes of no meaning here stay as written.
            testo += c;
            testo += k;
            break;
        }
    }
    // Text after the last code has not been stored yet.
    chiudi();
    return out;
}

// The tallest run sets the line's height; a line without runs takes the base height, so blank
// lines still use up space.
double altezzaRiga(const Riga& r, double base)
{
    double h = 0;
    for (const Pezzo& p : r)
        h = std::max(h, p.formato.altezza);
    return h > 0 ? h : base;
}

double larghezza(const Pezzo& p)
{
    return p.testo.size() * kAvanzamento * p.formato.altezza;
}
} // namespace

void OdDbMText::explodeFragments(OdDbMTextEnum fn, void* param, void*) const
{
    // Without a callback there is nobody to hand the runs to.
    if (!fn)
        return;
    Formato primo;
    primo.altezza = m_height;
    primo.colore = color().entityColor();
    // When the style does not open, the font name stays empty and bold and italic stay off, but
    // the runs are still handed out.
    if (auto* style = OdDbTextStyleTableRecord::cast(m_style.openObject())) {
        OdGiTextStyle gi;
        giFromDbTextStyle(style, gi);
        OdString typeface;
        int charset = 0, pitch = 0;
        gi.font(typeface, primo.bold, primo.italic, charset, pitch);
        // A style without a typeface is known by its font file instead.
        primo.font = typeface.isEmpty() ? gi.ttfFileName().toQString() : typeface.toQString();
    }
    const std::vector<Riga> linee = righe(m_contents.toQString(), primo);

    // Baselines below the first line's top, then the block moved to its
    // attachment point.
    std::vector<double> basi;
    std::vector<double> larghe;
    double y = 0;
    for (size_t i = 0; i < linee.size(); ++i) {
        const double h = altezzaRiga(linee[i], m_height);
        // The first baseline lies one height below the top, later ones a full pitch apart: three
        // lines of height 3 give -3, -8 and -13.
        y -= i == 0 ? h : kPasso * h;
        basi.push_back(y);
        double w = 0;
        for (const Pezzo& p : linee[i])
            w += larghezza(p);
        larghe.push_back(w);
    }
    const double alto = basi.empty() ? 0 : -basi.back();
    // Values outside 1 to 9 are clamped, since the row and column below are derived from it: 6
    // gives row 1, column 2, the middle right.
    const int a = std::max(1, std::min(9, m_attachment));
    const int riga = (a - 1) / 3, colonna = (a - 1) % 3;
    // Lifts the block by nothing, half or all of its height. With a last baseline at -13, a bottom
    // attachment brings it to 0 and a middle one to -6.5.
    const double dy = riga == 0 ? 0 : riga == 1 ? alto / 2 : alto;
    const double ang = rotation();
    const double cs = std::cos(ang), sn = std::sin(ang);
    for (size_t i = 0; i < linee.size(); ++i) {
        // Each line is aligned by its own width, so centred lines of different lengths share one
        // middle.
        double x = colonna == 0 ? 0 : colonna == 1 ? -larghe[i] / 2 : -larghe[i];
        for (const Pezzo& p : linee[i]) {
            OdDbMTextFragment frag;
            const double lx = x, ly = basi[i] + dy;
            // The offsets are turned about the attachment point, which itself stays in place.
            frag.location = OdGePoint3d(m_location.x + lx * cs - ly * sn, m_location.y + lx * sn + ly * cs, m_location.z);
            frag.text = OdString(p.testo);
            frag.capsHeight = p.formato.altezza;
            frag.color = p.formato.colore;
            frag.font = OdString(p.formato.font);
            frag.bold = p.formato.bold;
            frag.italic = p.formato.italic;
            frag.underlined = p.formato.sottolineato;
            frag.stackTop = p.impilato;
            x += larghezza(p);
            // An answer of 0 ends the whole walk, not just this line. The fragment is a local, so
            // its address must not be kept after the call.
            if (fn(&frag, param) == 0)
                return;
        }
    }
}
