/*
 * Imports an old binary drawing into a Documento in two phases. leggiTutto walks the device once,
 * front to back: header, parameter blocks, floor and sheet records, then the tail with fills,
 * textures, materials and views; what it reads gathers in members. applica then swaps that
 * material into the window, and startInterpreter calls it only when the whole read succeeded. The
 * format has no index, so the reading calls must keep their order and consume exact byte counts.
 * One flag, m_guasto, carries failure: once set, the primitives return zeros or empty strings and
 * stop moving, and the callers test it at chosen points.
 */
#include "io/binaryinterpretsfile.h"

#include <QFile>
#include <QGraphicsItem>
#include <QIODevice>
#include <QLoggingCategory>
#include <QTextCodec>
#include <QUndoStack>
#include <QtEndian>
#include <QtMath>
#include <climits>
#include <cstring>

#include "core/globaliunit.h"
#include "core/scalanaturale.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"
#include "io/letturadocumento.h"
#include "io/rifinituraapertura.h"
#include "scene/scene.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotassellofill.h"

namespace {

// Fixed sizes of the format, in bytes.
constexpr int kSezioneOpzioni = 1310;
// A 2-byte count, 8 bytes passed over and six 8-byte dashes: 2 + 8 + 48 = 58.
constexpr int kVoceTipoLinea = 58;
constexpr int kTipiLinea = 8;
constexpr int kSezioneOpzioniEstese = 5964;
// These record sizes must equal what the matching reader consumes, since contaValida uses them to
// judge whether a count fits. Here punto takes 16 bytes and the skip after it 6, so 22.
constexpr qint64 kPuntoAttacco = 22;
constexpr qint64 kAttribStampa = 66;
// Two shorts, a line of 32 bytes, 8 skipped, two doubles, two shorts, a 31-byte string and 25
// skipped: 4 + 32 + 8 + 16 + 4 + 31 + 25 = 120. Changing leggiSegmento means redoing this sum.
constexpr qint64 kRecordSegmento = 120;
constexpr qint64 kRecordMuro = 356;
constexpr qint64 kRecordApertura = 502;
// One length byte and the 30-byte field that LeggiStrAREF reads.
constexpr qint64 kStringaAREF = 31;
// The shortest text, slab, stair, polyline and picture records.
constexpr qint64 kRecordTesto = 110;
constexpr qint64 kRecordSolaio = 200;
constexpr qint64 kRecordScala = 198;
constexpr qint64 kRecordSpezzata = 189;
constexpr qint64 kRecordImmagine = 2 + 2 + 1 + 4 * 8 + 4 + 8 + 4;
// The shortest floor record: both strings empty and no records.
constexpr qint64 kPianoMinimo = 1 + 4 + 8 + 32 + 1 + 1 + 1 + 1 + 42 + 1 + 2 + 1 + 161 + 32;
// Old dash lengths are typographic points.
constexpr double kPuntoInCm = 2.54 / 72.0;
// Floor for a converted dash, so that a zero or negative length in the file does not reach the
// dash pattern.
constexpr double kTrattoMinimo = 0.001;
constexpr double kDistanzaMassima = 9999;
// Floor numbers are stored 20 too high: a stored 20 is the floor at index 0, 21 the one at index
// 1. It is subtracted for print placements, master floors and the active floor.
constexpr double kQuotaSpostamento = 20;

// There is no bounds check: the offset plus the size of T must lie inside the block. The callers
// keep to this by using fixed offsets into blocks whose size is a constant.
template <typename T>
T grande(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<T>(bytes.constData() + offset);
}

// The bytes are swapped as an integer and only then copied into a double, because a half-swapped
// pattern must not pass through a floating-point variable and a pointer cast would break the
// aliasing rules.
double realeA(const QByteArray& bytes, int offset)
{
    const quint64 bits = grande<quint64>(bytes, offset);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float floatA(const QByteArray& bytes, int offset)
{
    const quint32 bits = grande<quint32>(bytes, offset);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Channels are 16 bits wide. Dividing by 257 maps the full range onto 0 to 255 exactly, as 65535 /
// 257 = 255.
QRgb coloreA(const QByteArray& bytes, int offset)
{
    return qRgb(grande<quint16>(bytes, offset) / 257, grande<quint16>(bytes, offset + 2) / 257,
                grande<quint16>(bytes, offset + 4) / 257);
}

} // namespace

// The device is borrowed, not owned, and is rewound so that reading starts at its first byte
// wherever the caller left it. The name serves the messages; when none is given, a QFile supplies
// its own.
BinaryInterpretsFile::BinaryInterpretsFile(Documento* win, QIODevice* file, const QString& name)
    : m_mainWin(win)
    , m_file(file)
    , m_nome(name)
{
    if (m_nome.isEmpty())
        if (auto* f = qobject_cast<QFile*>(file))
            m_nome = f->fileName();
    if (m_file)
        m_file->seek(0);
}

// m_deposito is a member, so it is destroyed after this body has run and the tiles can still be
// reached here. After applica the list m_piani is empty and m_applicato is set, so nothing the
// document took over is deleted.
BinaryInterpretsFile::~BinaryInterpretsFile()
{
    // Floors, lights and tile drawings never handed to the document go with
    // the reader; the fills and materials go with m_deposito.
    qDeleteAll(m_piani);
    if (!m_applicato) {
        qDeleteAll(m_luci);
        for (CTipoTasselloFill* tile : qAsConst(m_tasselloFill)) {
            delete tile->oggetto;
            tile->oggetto = nullptr;
        }
    }
}

// --- primitives ---

bool BinaryInterpretsFile::leggiByte(char* data, qint64 n)
{
    // Failure is sticky: after the first bad read every later one yields zeros without touching
    // the device. That lets the record readers take a whole record without testing each field, and
    // check m_guasto once at the end.
    if (m_guasto || !m_file || n < 0) {
        m_guasto = true;
        std::memset(data, 0, size_t(qMax<qint64>(n, 0)));
        return false;
    }
    // A short read counts as damage, and the bytes that did arrive are wiped so that no
    // half-filled number is decoded.
    if (m_file->read(data, n) != n) {
        m_guasto = true;
        std::memset(data, 0, size_t(n));
        return false;
    }
    return true;
}

// Moves forward over bytes that are not kept. A skip of zero is fine, a negative one marks the
// file as damaged.
void BinaryInterpretsFile::salta(qint64 n)
{
    if (m_guasto)
        return;
    // The remaining length is tested first because a QFile accepts a seek past its end, and the
    // damage would then show only at some later read.
    if (n < 0 || !m_file || m_file->bytesAvailable() < n) {
        m_guasto = true;
        return;
    }
    m_file->seek(m_file->pos() + n);
}

// Guards loops and allocations against counts the file cannot back up. With 60000 bytes left, 1000
// segments of 120 bytes are refused, since 60000 / 120 = 500. The size of one entry must not be
// zero.
bool BinaryInterpretsFile::contaValida(qint64 count, qint64 bytes)
{
    if (m_guasto)
        return false;
    // A zero or negative count passes as an empty list. Callers that multiply or reserve with it
    // must therefore clamp it to zero themselves, as the qMax calls do.
    if (count <= 0)
        return true;
    // Dividing the bytes left, rather than multiplying the count, keeps a huge count from
    // overflowing.
    if (!m_file || count > m_file->bytesAvailable() / bytes) {
        m_guasto = true;
        return false;
    }
    return true;
}

qint8 BinaryInterpretsFile::leggic()
{
    char c = 0;
    leggiByte(&c, 1);
    return qint8(c);
}

bool BinaryInterpretsFile::leggib()
{
    return leggic() != 0;
}

// Same 16 bits as leggiu, read as signed: 0xFFFF comes back as -1 instead of 65535.
qint16 BinaryInterpretsFile::leggii()
{
    return qint16(leggiu());
}

quint16 BinaryInterpretsFile::leggiu()
{
    char b[2];
    leggiByte(b, 2);
    return qFromBigEndian<quint16>(b);
}

qint32 BinaryInterpretsFile::leggiLong()
{
    char b[4];
    leggiByte(b, 4);
    return qFromBigEndian<qint32>(b);
}

float BinaryInterpretsFile::leggif()
{
    char b[4];
    leggiByte(b, 4);
    const quint32 bits = qFromBigEndian<quint32>(b);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

double BinaryInterpretsFile::leggir()
{
    char b[8];
    leggiByte(b, 8);
    const quint64 bits = qFromBigEndian<quint64>(b);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Decodes at most n bytes and stops at the first NUL, so padding or leftovers behind a terminator
// do not enter the text.
QString BinaryInterpretsFile::testo(const QByteArray& bytes, int n, bool macRoman) const
{
    QByteArray used = bytes.left(qMax(0, n));
    const int zero = used.indexOf('\0');
    if (zero >= 0)
        used.truncate(zero);
    if (!macRoman)
        return QString::fromUtf8(used);
    // The codec is looked up once and shared by later calls. Where Qt has none, Latin-1 keeps the
    // ASCII part right and only accented letters may differ.
    static QTextCodec* const codec = QTextCodec::codecForName("MacRoman");
    return codec ? codec->toUnicode(used) : QString::fromLatin1(used);
}

// A length byte followed by that many characters. The cast to quint8 matters: lengths from 128 to
// 255 would otherwise come out negative.
QString BinaryInterpretsFile::leggiS()
{
    const int n = quint8(leggic());
    QByteArray bytes(n, '\0');
    if (n > 0)
        leggiByte(bytes.data(), n);
    return m_guasto ? QString() : testo(bytes, n, true);
}

// Like leggiS with a 16-bit signed length. Zero or less gives an empty string without marking
// damage, while a length beyond the end of the file does mark it.
QString BinaryInterpretsFile::leggiSArb()
{
    const int n = leggii();
    if (n <= 0 || !contaValida(n, 1))
        return QString();
    QByteArray bytes(n, '\0');
    leggiByte(bytes.data(), n);
    return m_guasto ? QString() : testo(bytes, n, true);
}

// Consumes one length byte and the whole field whatever the length says, so the fields behind it
// stay aligned. A length of 5 in a field of 30 still moves 31 bytes.
QString BinaryInterpretsFile::stringaFissa(int field, bool macRoman)
{
    const int n = quint8(leggic());
    QByteArray bytes(field, '\0');
    leggiByte(bytes.data(), field);
    // A length beyond the field takes the whole field.
    return m_guasto ? QString() : testo(bytes, qMin(n, field), macRoman);
}

QString BinaryInterpretsFile::LeggiStrAREF()
{
    return stringaFissa(30, true);
}

QString BinaryInterpretsFile::LeggiStr35()
{
    return stringaFissa(35, false);
}

QString BinaryInterpretsFile::LeggiStr11()
{
    return stringaFissa(11, false);
}

// Maps the file's font numbers to family names. A number outside the table is logged and becomes
// Arial, so an unknown font does not stop the import.
QString BinaryInterpretsFile::convertiFont(short number)
{
    switch (number) {
    case 4032: return QStringLiteral("Times New Roman");
    case 11008: return QStringLiteral("Palatino");
    case 11904: return QStringLiteral("Georgia");
    case 14304: return QStringLiteral("Helvetica");
    case 18400:
    case -2001: return QStringLiteral("Arial");
    case 22912: return QStringLiteral("Tahoma");
    case 25408: return QStringLiteral("Arial Narrow");
    case 29440: return QStringLiteral("Univers LT Std");
    case -4060: return QStringLiteral("Futura");
    case -2005: return QStringLiteral("Baskerville");
    case -3: return QStringLiteral("Geneva");
    default: break;
    }
    qCDebug(lcTraccia) << "Font non riconosciuto ID:" << number;
    return QStringLiteral("Arial");
}

// Unpacks two values of 0 to 15 from one number: the low four bits are the thickness, the next
// four the line type. A code of 53 is 3 * 16 + 5, hence type 3 and thickness 5; higher bits are
// dropped.
void BinaryInterpretsFile::EstraiTratteggio(short code, short& tipoLinea, short& spessore)
{
    tipoLinea = short((code >> 4) & 15);
    spessore = short(code & 15);
}

// The file stores the vertical coordinate first, and its sign is turned because y grows downward
// in a Qt scene. The two reads stay separate statements since C++ does not fix the order in which
// call arguments are evaluated.
QPointF BinaryInterpretsFile::punto()
{
    const double v = leggir();
    const double h = leggir();
    return QPointF(h, -v);
}

QLineF BinaryInterpretsFile::linea()
{
    const QPointF p1 = punto();
    const QPointF p2 = punto();
    return QLineF(p1, p2);
}

QRgb BinaryInterpretsFile::colore()
{
    const int r = leggiu() / 257;
    const int g = leggiu() / 257;
    const int b = leggiu() / 257;
    return qRgb(r, g, b);
}

void BinaryInterpretsFile::avanza(const QString& text) const
{
    if (m_lettura && m_lettura->avanzamento)
        m_lettura->avanzamento(text);
}

// Keeps the first message and ignores later ones, so the original cause survives. It returns false
// in every case so that a caller can return its result directly.
bool BinaryInterpretsFile::fallisce(const QString& why)
{
    if (m_errore.isEmpty())
        m_errore = why;
    return false;
}

// --- parameter blocks ---

void BinaryInterpretsFile::leggiParametriMac13(short& k)
{
    // Set before any reading, so the caller has a defined table size even when one of the blocks
    // is cut short.
    k = 0;
    // The block is loaded whole and its fields are picked by offset, which leaves the device right
    // behind it however few fields are used.
    QByteArray s(kSezioneOpzioni, '\0');
    if (!leggiByte(s.data(), s.size()))
        return;
    tipoParametriMac& p = m_parametriMac;
    p.pfTipoVisualizzazione0 = s.at(17) != 0;
    p.pnAttenuati = s.at(18) != 0;
    p.pnAttVisAut = s.at(19) != 0;
    p.visSoloPnAtt = s.at(20) != 0;
    p.larghezzaFoglio = realeA(s, 110);
    p.altezzaFoglio = realeA(s, 118);
    // The vertical is negated here as in punto, because these floats do not go through it.
    p.camera = QPointF(floatA(s, 234), -floatA(s, 238));
    p.altezzaCamera = floatA(s, 242);
    p.osservato = QPointF(floatA(s, 250), -floatA(s, 254));
    p.altezzaOsservato = floatA(s, 258);
    p.angoloCampo = qRadiansToDegrees(realeA(s, 282));
    p.ampiezzaCampo = realeA(s, 290);
    p.distanzaMinima = realeA(s, 298);
    // Capped at 9999; a smaller distance in the file is kept.
    p.distanzaMassima = qMin(realeA(s, 306), kDistanzaMassima);
    p.coloreSfondo3D = coloreA(s, 314);
    p.spessoreMuri = grande<qint16>(s, 426);
    p.distanzaIntersezione = realeA(s, 454);
    p.bdPorteVis = s.at(514) != 0;
    p.codicePendenza = grande<qint16>(s, 570);
    p.bdFinVis = s.at(1130) != 0;
    p.hlFinVis = s.at(1131) != 0;
    p.hlPorVis = s.at(1132) != 0;
    p.dsPorFinVis = s.at(1133) != 0;
    p.scalaNaturale = realeA(s, 1174);

    // The line types: the dashes in use, by pairs.
    p.tipiLinea.clear();
    for (int i = 0; i < kTipiLinea; ++i) {
        QByteArray e(kVoceTipoLinea, '\0');
        if (!leggiByte(e.data(), e.size()))
            return;
        const int n = grande<qint16>(e, 0);
        // Dashes come in dash-and-gap pairs, so the count becomes 0, 2, 4 or 6: a count of 5 uses
        // four, a count of 1 uses two, and anything above 6 stays within the six the entry holds.
        const int used = n >= 6 ? 6 : n >= 4 ? 4 : n >= 1 ? 2 : 0;
        QVector<double> dashes;
        for (int d = 0; d < used; ++d)
            dashes.append(qMax(realeA(e, 10 + 8 * d) * kPuntoInCm, kTrattoMinimo));
        // A dash no drawing holds leaves that type continuous, as the
        // window's camera stays for a camera out of range.
        if (!StreamIO::misureValide(dashes)) {
            qCDebug(lcTraccia) << "old file: line type" << i << "has dashes out of range";
            dashes.clear();
        }
        // Added even when empty, so that the position in the list stays equal to the type's number
        // in the file.
        p.tipiLinea.append(dashes);
    }

    salta(70);
    salta(6 * 70);
    // Both counts stand before the first list, so they have to be read together ahead of the two
    // skips.
    const qint16 a = leggii();
    const qint16 b = leggii();
    if (contaValida(a, kStringaAREF))
        salta(qMax<qint64>(a, 0) * kStringaAREF);
    if (contaValida(b, kStringaAREF))
        salta(qMax<qint64>(b, 0) * kStringaAREF);

    // The lights lie between the two string lists and the extended options, so this call cannot
    // move.
    LeggiLuciMac();

    QByteArray x(kSezioneOpzioniEstese, '\0');
    if (!leggiByte(x.data(), x.size()))
        return;
    // Also handed back to the caller: leggiCoda needs it later for the size of the table after the
    // fills.
    k = grande<qint16>(x, 162);
    p.numeroViste = grande<qint16>(x, 218);
    // The list holds k + 3 entries of 6 bytes: 18 bytes for k = 0, 6 for k = -2. Below -2 there is
    // nothing to skip.
    if (k >= -2 && contaValida(k + 3, 6))
        salta(6 * (qint64(k) + 3));
}

// Passes over a block of which nothing is kept: 85 fixed bytes, then six lists in a row, each with
// its own 16-bit count and its own entry size.
void BinaryInterpretsFile::leggiPOX2MAC15()
{
    salta(85);
    const qint64 sizes[] = {2, 1, 1, 4, 8, 255};
    for (qint64 size : sizes) {
        const qint16 c = leggii();
        if (contaValida(c, size))
            salta(qMax<qint64>(c, 0) * size);
    }
}

// Reads the print placements, one entry of 66 bytes per sheet placed. A count of zero or less
// leaves the list empty and is no error; resolveLayerPrint runs later, once the floors are in the
// window.
void BinaryInterpretsFile::LeggiParamStampaMac()
{
    m_attributiStampa.clear();
    salta(1);
    const qint16 n = leggii();
    if (n <= 0 || !contaValida(n, kAttribStampa))
        return;
    m_attributiStampa.resize(n);
    for (tipoUnAttribStampaDSK& entry : m_attributiStampa) {
        entry.scala = leggir();
        entry.dx = leggir();
        entry.dy = leggir();
        // Out of range, a floor no file can have: the placement is left out.
        entry.piano = qint16(qBound(-1, int(leggii()) - int(kQuotaSpostamento), int(SHRT_MAX)));
        // Read only to move past its 36 bytes; the entry's name stays empty.
        LeggiStr35();
        entry.nome.clear();
        salta(4);
    }
}

// --- segment, wall and door-and-window records ---

void BinaryInterpretsFile::leggiSegmento(CTipoLucRec* sheet)
{
    // The whole record is read into locals before anything is built, so a damaged one leaves no
    // half-set segment on the sheet.
    const short category = leggii();
    const short set = leggii();
    const QLineF line = linea();
    salta(8);
    const double q1 = leggir();
    const double q2 = leggir();
    const short style = leggii();
    const short colour = leggii();
    const QString aref = LeggiStrAREF();
    salta(25);
    // As for walls: ends past what a drawing holds would have every paint
    // of the segment stroke that far, its dashes one by one.
    if (!StreamIO::misuraValida(line.p1()) || !StreamIO::misuraValida(line.p2())
        || !StreamIO::misuraValida(q1) || !StreamIO::misuraValida(q2))
        m_guasto = true;
    if (m_guasto)
        return;
    auto* seg = new CTipoSegRec(sheet, m_mainWin);
    seg->setZValue(m_zValori[7]);
    seg->setCatInsieme(0, category);
    seg->setCatInsieme(1, set);
    // The item sits at the first end and its line is relative to it. A segment from (100, 50) to
    // (130, 90) gets position (100, 50) and the ends (0, 0) and (30, 40).
    seg->setPosNoSignal(line.p1());
    seg->setP1P2NoUNDO(QPointF(0, 0), line.p2() - line.p1());
    seg->setQuotaSegP1(q1);
    seg->setQuotaSegP2(q2);
    short lineType = 0;
    short thickness = 0;
    EstraiTratteggio(style, lineType, thickness);
    // The pen follows the file's line types once they replace the window's.
    seg->setTipoLineaIndex(lineType);
    seg->setPenSpessore(thickness);
    // Resolved into a material once the materials are read.
    seg->setData(0, colour);
    seg->setAREF(aref);
}

// Only collects the wall's data. The walls are built by costruisciMuri after the sheet's openings
// have been read too, so nothing is drawn here.
void BinaryInterpretsFile::leggiMuro()
{
    tipoGhostWall w;
    w.categoria = leggii();
    w.insieme = leggii();
    w.riempimento = leggii();
    w.asse = linea();
    w.fronte = linea();
    w.retro = linea();
    w.testaSx = linea();
    w.testaDx = linea();
    salta(32);
    w.visTestaSx = quint8(leggic());
    w.visTestaDx = quint8(leggic());
    leggir(); // an older thickness, unused
    w.spessore = leggir();
    // The file puts the entry with index 1 before that with index 0, for the heights and for the
    // levels below.
    w.altezza[1] = leggir();
    w.altezza[0] = leggir();
    w.quota[1] = leggir();
    w.quota[0] = leggir();
    w.epsAgg = leggir();
    w.colore = leggii();
    w.aref = LeggiStrAREF();
    salta(1);
    for (short& material : w.materiali)
        material = leggii();
    salta(50);
    salta(2 + 2);
    salta(4);
    w.unito = 0;
    // Geometry past what a drawing holds would send the merge and the
    // outlines astray.
    const QLineF lines[] = {w.asse, w.fronte, w.retro, w.testaSx, w.testaDx};
    bool valid = StreamIO::misuraValida(w.spessore) && StreamIO::misuraValida(w.altezza[0])
                 && StreamIO::misuraValida(w.altezza[1]) && StreamIO::misuraValida(w.quota[0])
                 && StreamIO::misuraValida(w.quota[1]) && StreamIO::misuraValida(w.epsAgg);
    for (const QLineF& line : lines)
        valid = valid && StreamIO::misuraValida(line.p1()) && StreamIO::misuraValida(line.p2());
    if (!valid)
        m_guasto = true;
    // A wall with a measure out of range is not kept, and the flag it set also ends the loop in
    // leggiPiano.
    if (!m_guasto)
        m_ghostWalls.append(w);
}

// The counterpart of leggiMuro for doors and windows: the record goes to m_ghostOpenings and waits
// there for costruisciMuri. The reads and skips add up to kRecordApertura, 502 bytes.
void BinaryInterpretsFile::leggiPF()
{
    tipoGhostOpening o;
    o.categoria = leggii();
    o.insieme = leggii();
    salta(2);
    o.asse = linea();
    salta(32 * 8);
    salta(64);
    o.davSoglia = leggir();
    o.altezza = leggir();
    o.spessDav = leggir();
    o.ampMazz[0] = leggir();
    o.ampMazz[1] = leggir();
    o.tipoPF = leggii();
    o.ante = leggii();
    o.colore = leggii();
    o.aref = LeggiStrAREF();
    salta(1);
    o.portaSI = quint8(leggic());
    salta(1);
    o.materiale = leggii();
    salta(16);
    o.formaPF = leggic();
    salta(1);
    o.valPF = leggir();
    o.dimMazz[0] = leggir();
    o.dimMazz[1] = leggir();
    o.dimAuto = quint8(leggic());
    o.hlVisib = quint8(leggic());
    o.dsVisib = quint8(leggic());
    salta(17);
    o.usato = 0;
    const double sizes[] = {o.davSoglia,  o.altezza, o.spessDav,   o.ampMazz[0],
                            o.ampMazz[1], o.valPF,   o.dimMazz[0], o.dimMazz[1]};
    bool valid = StreamIO::misuraValida(o.asse.p1()) && StreamIO::misuraValida(o.asse.p2());
    for (double size : sizes)
        valid = valid && StreamIO::misuraValida(size);
    if (!valid)
        m_guasto = true;
    if (!m_guasto)
        m_ghostOpenings.append(o);
}

// --- the driver ---

bool BinaryInterpretsFile::leggiIntestazione()
{
    salta(8 + 2);
    // Taken here but checked only at the end of the header, when the bytes left are those that
    // really follow it.
    const qint16 floors = leggii();
    salta(2 + 3 * 8 + 4);
    const qint16 points = leggii();
    if (!contaValida(points, kPuntoAttacco))
        return false;
    m_puntiAttacco.clear();
    for (int i = 0; i < points && !m_guasto; ++i) {
        const QPointF p = punto();
        salta(2 + 2 + 1 + 1);
        // A point the document cannot hold stops the read, as any element's.
        if (!StreamIO::misuraValida(p))
            m_guasto = true;
        m_puntiAttacco.append(p);
    }
    salta(2 + 2);
    m_numeroTexture = leggii();
    salta(2 + 2 + 4 * 4 + 6 * 8);
    // These strings are not used, yet they must be read one by one because their length varies.
    for (int i = 0; i < 4; ++i)
        leggiS();
    m_scalaDisegno = leggir();
    qCDebug(lcTraccia) << "scala disegno" << m_scalaDisegno;
    salta(4 * 2 + 4 * 4 + 6 * 8);
    leggiS();
    leggiS();
    // Holds the last index rather than the count: 2 means three entries, 12 bytes, and -1 means
    // none.
    const qint32 c = leggiLong();
    if (c >= 0 && contaValida(qint64(c) + 1, 4))
        salta((qint64(c) + 1) * 4);
    m_pianoAttivo = leggii();
    salta(4 * 8);
    qCDebug(lcTraccia) << "Paino attivo:" << m_pianoAttivo;
    if (m_guasto)
        return false;
    // A drawing scale is a positive denominator; texture lists and floor
    // records must fit in what follows.
    if (!(m_scalaDisegno > 0) || !qIsFinite(m_scalaDisegno) || m_numeroTexture < 0
        || !contaValida(floors, kPianoMinimo)) {
        m_guasto = true;
        return false;
    }
    // The number covers floors and tracing sheets alike, so m_piani may end up shorter than
    // m_numeroPiani.
    m_piani.reserve(qMax<int>(floors, 0));
    m_numeroPiani = floors;
    avanza(tr("Piano:%1").arg(m_pianoAttivo));
    return true;
}

// Reads one record, either a floor or a sheet laid over a floor. A floor gets its own CTipoLucRec
// in m_piani; a sheet is read into the shared scratch one, whose items are then grouped into a
// single object on its master floor. The master is looked up among the floors read so far, so it
// has to come earlier in the file.
bool BinaryInterpretsFile::leggiPiano(int i, int count, CTipoLucRec* scratch, bool senza3D)
{
    // Flags in this record are characters, not numbers: the digit '0' marks a floor here, while
    // for the visibility flags below it means off.
    const bool isFloor = leggic() == '0';
    const qint32 master = leggiLong();
    CTipoLucRec* sheet = scratch;
    if (isFloor) {
        qCDebug(lcTraccia) << "Piano:" << i + 1 << "master:" << master;
        avanza(tr("Piano:%1").arg(i + 1));
        sheet = new CTipoLucRec(nullptr);
        sheet->setMyDocument(m_mainWin);
        // Listed at once, before its contents are read, so that the destructor frees it if the
        // rest of the record is damaged.
        m_piani.append(sheet);
    } else if (i % 100 == 0) {
        qCDebug(lcTraccia) << "Lucidi:" << i << "su" << count << "master:" << master;
        avanza(tr("Lucidi:%1 di %2").arg(i + 1).arg(count));
    }
    const double level = leggir();
    salta(4 * 8);
    const bool visible = leggic() != '0';
    const bool visible3D = leggic() != '0';
    const QString name = leggiS();
    leggiS();
    salta(3 * 2 + 4 * 8 + 4);
    const bool background = leggic() != '0';
    salta(2);
    const bool attenuated = leggic() != '0';
    salta(2 * 4 + 15 * 8 + 2 + 4 + 1 + 4 * 2 + 1 + 4 + 1 + 2 + 2 + 4 + 4);
    qint32 counts[8];
    for (qint32& n : counts)
        n = leggiLong();
    // The fixed part is complete at this point. Stopping here keeps zeros from a failed read from
    // being taken for names, levels and counts.
    if (m_guasto)
        return false;
    sheet->setNomeLuc(name);
    sheet->setObjectName(name);
    sheet->setQuotaLuc(level);
    sheet->setRotazioneLuc(0);
    sheet->setIxSfondo(-1);
    sheet->setLucAttenuato(attenuated);
    sheet->setMasterLuc(int(master - kQuotaSpostamento));
    sheet->setSfondoVis(background);
    sheet->setLcVis(visible);
    if (isFloor)
        sheet->setLcVis3D(visible3D && !senza3D);

    const qint32 walls = counts[0];
    const qint32 openings = counts[1];
    const qint32 segments = counts[2];
    // The three counts are tested against the same remaining bytes, each by itself. This bounds
    // the loops and the reserve calls below; a sum that is too large is still caught by the reads.
    if (!contaValida(segments, kRecordSegmento) || !contaValida(walls, kRecordMuro)
        || !contaValida(openings, kRecordApertura))
        return false;
    for (qint32 j = 0; j < segments && !m_guasto; ++j) {
        if (j % 100 == 0) {
            qCDebug(lcTraccia) << "Lettura segmenti" << j << "/" << segments;
            avanza(tr("Lettura segmenti:%1 di %2: %3").arg(j).arg(segments).arg(name));
        }
        leggiSegmento(sheet);
    }
    // The two lists serve one record at a time, and without clearing them the walls of the
    // previous one would be built again here.
    m_ghostWalls.clear();
    m_ghostOpenings.clear();
    m_ghostWalls.reserve(qMax(walls, 0));
    m_ghostOpenings.reserve(qMax(openings, 0));
    for (qint32 j = 0; j < walls && !m_guasto; ++j) {
        if (j % 100 == 0)
            avanza(tr("Lettura Muri %1 di %2: %3").arg(j + 1).arg(walls).arg(name));
        leggiMuro();
    }
    for (qint32 j = 0; j < openings && !m_guasto; ++j) {
        if (j % 100 == 0)
            avanza(tr("Lettura Aperture %1 di %2: %3").arg(j + 1).arg(openings).arg(name));
        leggiPF();
    }
    if (m_guasto)
        return false;
    // Needs the walls and the openings together, so it comes after both loops and only when both
    // ended without damage.
    costruisciMuri(sheet, isFloor);
    const qint32 texts = counts[3];
    const qint32 slabs = counts[4];
    const qint32 stairs = counts[5];
    const qint32 polylines = counts[6];
    const qint32 pictures = counts[7];
    // Text, slab, stair, polyline and picture records vary in length, so the test uses the
    // shortest possible one. Each test waits until the records before it have been consumed, which
    // makes it stricter than testing all eight counts at the start.
    if (!contaValida(texts, kRecordTesto))
        return false;
    for (qint32 j = 0; j < texts && !m_guasto; ++j)
        leggiTesto(sheet);
    if (!contaValida(slabs, kRecordSolaio) || !contaValida(stairs, kRecordScala))
        return false;
    for (qint32 j = 0; j < slabs && !m_guasto; ++j) {
        if (j % 100 == 0)
            avanza(tr("Solai:%1 di %2: %3").arg(j + 1).arg(slabs).arg(name));
        leggiSolaio(sheet);
    }
    for (qint32 j = 0; j < stairs && !m_guasto; ++j)
        leggiScala(sheet);
    if (m_guasto)
        return false;
    if (!contaValida(polylines, kRecordSpezzata) || !contaValida(pictures, kRecordImmagine))
        return false;
    for (qint32 j = 0; j < polylines && !m_guasto; ++j)
        leggiSpezzata(sheet);
    for (qint32 j = 0; j < pictures && !m_guasto; ++j)
        leggiPICT(sheet);
    if (m_guasto)
        return false;
    // Master 21 means index 1, so two floors must already be in m_piani. The range test comes
    // first because QList's at does not accept an index out of range.
    if (!isFloor && master - kQuotaSpostamento >= 0 && master - kQuotaSpostamento < m_piani.size()
        && m_mainWin && m_mainWin->scene()) {
        CTipoLucRec* floor = m_piani.at(int(master - kQuotaSpostamento));
        CTipoObjRec* object = CTipoObjRec::createObjFromList(m_mainWin, scratch->childItems(), floor, false);
        if (object) {
            object->setMyDocument(m_mainWin);
            object->setQuotaELemento(level);
            if (attenuated) {
                object->setOpacity(0.049);
                object->setVisibileSoloInStampa(true);
            }
            object->setSelectableMovable();
            object->setFlag(QGraphicsItem::ItemIgnoresTransformations, false);
            object->setZValue(m_zValori[8]);
            object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        }
    }
    return true;
}

// Runs the whole reading phase and leaves the window's lists to applica. Every failure, including
// a device not open for reading, ends in the same message through danneggiato.
bool BinaryInterpretsFile::leggiTutto(bool senza3D)
{
    const auto danneggiato = [this] {
        return fallisce(tr("Il file \"%1\" non è un vecchio documento di Velto.Cad o è danneggiato: "
                           "l'importazione è stata interrotta.")
                            .arg(m_nome));
    };
    if (!m_file || !m_file->isReadable())
        return danneggiato();
    if (!leggiIntestazione())
        return danneggiato();
    const int floors = m_numeroPiani;
    short k = 0;
    leggiParametriMac13(k);
    m_tabellaK = k;
    leggiPOX2MAC15();
    LeggiParamStampaMac();
    // The three parameter readers return nothing, so their damage is picked up here, before any
    // floor is created.
    if (m_guasto)
        return danneggiato();

    {
        // The scratch sheet lives only in this block. Items still hanging from it are deleted with
        // it, as Qt deletes child items with their parent, both at the normal end and on an early
        // return.
        CTipoLucRec scratch(nullptr);
        scratch.setMyDocument(m_mainWin);
        for (int i = 0; i < floors; ++i) {
            if (!leggiPiano(i, floors, &scratch, senza3D))
                return danneggiato();
        }
    }
    qCDebug(lcTraccia) << "Fine Lettura Lucidi";
    avanza(tr("Fine lettura lucidi"));
    if (!leggiCoda())
        return danneggiato();
    return true;
}

bool BinaryInterpretsFile::leggiCoda()
{
    avanza(tr("Lettura Riempimenti"));
    // The fills come first because the map they fill in is passed on to the material reader below.
    LeggiRiempimentiMac15(m_mappaRiempimenti);
    // The table after the fills; 98 entries were written one short.
    if (m_tabellaK > 0)
        salta(m_tabellaK == 98 ? 6 * 97 : 6 * qint64(m_tabellaK));
    avanza(tr("Lettura Texture"));
    LeggiListaTextureMAC(m_numeroTexture);
    avanza(tr("Lettura Materiali"));
    LeggiTuttiMaterialiMac(m_numeroTexture, &m_mappaRiempimenti);
    avanza(tr("Lettura Riempimenti"));
    LeggiListaTextureMAC(m_numeroTexture);
    LeggiListaVisteMAC();
    avanza(tr("Crea Impaginazione"));
    LeggiListaTextureMAC(m_numeroTexture);
    avanza(tr("Aggiorna viste"));
    LeggiListaTextureMAC(m_numeroTexture);
    avanza(tr("Aggiorna piani"));
    LeggiListaTextureMAC(m_numeroTexture);
    avanza(tr("Aggiorna Luci"));
    LeggiListaTextureMAC(m_numeroTexture);
    // The steps above do not report failure one by one; damage in any of them shows here through
    // the flag.
    return !m_guasto;
}

// Replaces the content of the window with what was read. The order matters: first everything that
// points into the old drawing is emptied, then the old floors leave the scene, then the new lists
// go in, and the passes that depend on them and the menus come last.
void BinaryInterpretsFile::applica()
{
    Documento* w = m_mainWin;
    // Nothing may keep pointing into the drawing that goes.
    if (w->undoStack)
        w->undoStack->clear();
    if (Scene* scene = w->scene())
        scene->clearSelection();
    w->m_list_currentSelection.clear();
    w->listaSelezionata.clear();
    // The replaced floors go through the garbage set, which the window
    // empties once no event can reach them.
    for (CTipoLucRec* floor : qAsConst(w->mainHdl)) {
        if (floor->scene())
            floor->scene()->removeItem(floor);
        w->m_garbageCollector.insert(floor);
    }
    w->mainHdl.clear();
    Scene* scene = w->scene();
    if (scene) {
        scene->setzValueMassimo(m_zValori[8]);
        scene->setzValueMinimo(m_zValori[0]);
    }
    if (CTipoLucRec* overlay = w->overlayLayer) {
        // Works on a copy of the child list, since taking an old light out of the scene can change
        // the overlay's own list during the loop.
        const QList<QGraphicsItem*> children = overlay->childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() != QGraphicsItem::UserType + TYPE_LIGHT)
                continue;
            if (child->scene())
                child->scene()->removeItem(child);
            w->m_garbageCollector.insert(child);
        }
        // From here the overlay owns the lights as their parent. m_luci still lists them, and
        // m_applicato is what keeps the destructor from deleting them a second time.
        for (CTipoLuceRec* light : qAsConst(m_luci))
            light->setParentItem(overlay);
        for (int i = 0; i < m_puntiAttacco.size(); ++i) {
            auto* point = new MyPuntoGraphicItem(i, attacco, m_puntiAttacco.at(i), overlay);
            point->setMyDocument(w);
            point->setFlag(QGraphicsItem::ItemIsMovable, true);
        }
    } else {
        // Without an overlay the lights have no parent to go to, so they are deleted now, and the
        // list is emptied to leave no dangling pointers.
        qDeleteAll(m_luci);
        m_luci.clear();
    }

    const tipoParametriMac& p = m_parametriMac;
    w->gPOG.pnAttenuati = p.pnAttenuati;
    w->gPOG.pnAttVisAut = p.pnAttVisAut;
    w->gPOG.visSoloPnAtt = p.visSoloPnAtt;
    w->gPOG.coloreSfondo3D = p.coloreSfondo3D;
    w->gPOF.bdPorteVis = p.bdPorteVis;
    w->gPOF.bdFinVis = p.bdFinVis;
    w->gPOF.hlFinVis = p.hlFinVis;
    w->gPOF.hlPorVis = p.hlPorVis;
    w->gPOE.dsPorFinVis = p.dsPorFinVis;
    // A scale that fails the test leaves the window's own in force.
    if (ScalaNaturale::valida(p.scalaNaturale))
        w->gPOF.scalaNaturale = p.scalaNaturale;
    // A camera no document keeps would make the drawing unreadable once
    // saved: the window's own stays.
    const bool cameraInMisura = StreamIO::misuraValida(p.camera) && StreamIO::misuraValida(p.osservato)
                                && StreamIO::misureValide({p.altezzaCamera, p.altezzaOsservato, p.angoloCampo,
                                                           p.ampiezzaCampo, p.distanzaMinima, p.distanzaMassima});
    // Null both when a value is out of range and when the window has no camera, so one test covers
    // the two cases and the camera is never set in part.
    cameraItem* camera = cameraInMisura ? w->mycamera : nullptr;
    if (camera) {
        camera->setPSceneNoUndo(0, p.camera);
        camera->setPSceneNoUndo(1, p.osservato);
        camera->setAltezzaCamera(p.altezzaCamera);
        camera->setAltezzaOsservato(p.altezzaOsservato);
        camera->setAngoloCampo(p.angoloCampo);
        camera->setAmpiezzaCampo(p.ampiezzaCampo);
        camera->setDistanzaMinima(p.distanzaMinima);
        camera->setDistanzaMassima(p.distanzaMassima);
        camera->setTipoProiezione(0);
    }
    QVector<CTipoLinea*> lineTypes;
    // The continuous type takes index 0 and the file's types follow from index 1. A segment with
    // type 0 is therefore continuous and one with type 3 uses the third entry of p.tipiLinea, at
    // position 2.
    auto* solid = new CTipoLinea(Documento::oggettoDi(w));
    solid->setNome(QObject::tr("Continua"));
    lineTypes.append(solid);
    for (int i = 0; i < p.tipiLinea.size(); ++i) {
        auto* type = new CTipoLinea(Documento::oggettoDi(w));
        type->setNome(QObject::tr("Tipo:%1").arg(i));
        for (double dash : p.tipiLinea.at(i))
            type->dashPattern()->append(dash);
        lineTypes.append(type);
    }
    w->m_listTipoLinea = lineTypes;
    w->setTratteggioCorrente(0);

    // Ownership passes to the window. Clearing m_piani right after is what stops the destructor
    // from deleting floors now in use.
    w->mainHdl = m_piani;
    m_piani.clear();
    for (CTipoLucRec* floor : qAsConst(w->mainHdl)) {
        if (scene)
            scene->addItem(floor);
        // Elements of a floor take their grips once they are in the scene.
        RifinituraApertura::rifinisci(floor);
    }
    // A stored 22 gives floor 2, cut to 1 when the file has two floors. The empty list is treated
    // apart because its upper bound would be -1, below the lower one.
    w->pnAtt =
        w->mainHdl.isEmpty() ? 0 : qBound(0, m_pianoAttivo - int(kQuotaSpostamento), w->mainHdl.size() - 1);

    // The file's fills, materials and lights replace the window's; what the
    // lists held stays with the window, as elements of the garbage may
    // still point to it.
    QObject* owner = Documento::oggettoDi(w);
    // The list is copied because each setParent call takes an object out of m_deposito and so
    // alters the list being walked.
    const QObjectList built = m_deposito.children();
    for (QObject* child : built)
        child->setParent(owner);
    w->bitmapFill = m_bitmapFill;
    w->bitmapImage.clear();
    w->diagonaleFill = m_diagonaleFill;
    w->tasselloFill = m_tasselloFill;
    w->gradienteFill.clear();
    w->hatchFill = m_hatchFill;
    w->materiale = m_materiali;
    w->numMateriali = m_materiali.size();
    // Picks the second material when there is one, otherwise index 0. With no materials at all,
    // value() yields a null pointer rather than reading past the list.
    w->indexMaterialeAttuale = m_materiali.size() > 1 ? 1 : 0;
    w->materialeAttuale = m_materiali.value(w->indexMaterialeAttuale);
    if (m_creaColoriPreferiti) {
        w->coloriPreferiti = m_coloriPreferiti;
        w->nomiColoriPreferiti = m_nomiColoriPreferiti;
    }
    w->luceAmbiente = m_luceAmbiente;
    // From this point the destructor leaves the lights and the tile drawings alone, as the
    // document holds them.
    m_applicato = true;

    // Runs once the floors and materials are in the window. The colour numbers come from the
    // records: leggiSegmento, for one, leaves its own in the item's data slot 0.
    resolveMaterial(&m_tabellaColori, &m_mappaRiempimenti);
    resolveLayerPrint();
    if (CTipoLucRec* overlay = w->overlayLayer) {
        const QList<QGraphicsItem*> children = overlay->childItems();
        for (QGraphicsItem* child : children) {
            // The overlay also holds the attachment points added above; the cast gives null for
            // items that are not lights and passes them by.
            if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(child)) {
                light->setRotation(light->angoloOrizzontale());
                light->update();
            }
        }
    }
    // A square of 100000 units a side, centred on the origin, whatever the file contains.
    w->gPOG.areaLavoro = QRectF(-50000, -50000, 100000, 100000);
    w->m_apertoFile = true;
    // The menus are rebuilt last, when the floors, line types and colours they depend on have been
    // replaced.
    w->finestra()->aggiornaMenuPiani();
    w->finestra()->aggiornaMenuTipiLinea();
    if (m_creaColoriPreferiti)
        w->finestra()->aggiornaMenuColori();
}

// Returns true when the drawing has been imported, even if pictures or fills were left out; those
// cases are only reported. With no window it returns false at once and sets no message, while a
// failed read leaves its text in m_errore.
bool BinaryInterpretsFile::startInterpreter(bool senza3D, bool coloriDaMateriali)
{
    m_creaColoriPreferiti = coloriDaMateriali;
    if (!m_mainWin)
        return false;
    const bool read = leggiTutto(senza3D);
    // The material pass still reports its progress.
    if (read)
        applica();
    // Called after success and after failure alike, so whoever shows the progress can close it. It
    // stands after applica and before the alerts.
    if (m_lettura && m_lettura->finita)
        m_lettura->finita();
    if (!read)
        return false;
    // The counts are reported once per import, after the drawing is in place, instead of
    // interrupting the read at each item.
    if (m_immaginiSaltate > 0)
        utility::alertMessage(tr("Le immagini del file \"%1\" non sono state importate: %2.")
                                  .arg(m_nome)
                                  .arg(m_immaginiSaltate));
    if (m_riempimentiScartati > 0)
        utility::alertMessage(tr("I riempimenti del file \"%1\" di un tipo sconosciuto non sono stati "
                                 "importati: %2.")
                                  .arg(m_nome)
                                  .arg(m_riempimentiScartati));
    if (m_materialiErrati)
        utility::alertMessage(
            tr("La tabella dei materiali del file \"%1\" non è coerente: i materiali potrebbero essere errati.")
                .arg(m_nome));
    return true;
}
