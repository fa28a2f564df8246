/*
 * Reads and writes the printer settings, the strata and the build-ups of a document as binary
 * records. Lists go through writeRecords and readRecords, which put a count before the records;
 * while strata or build-ups are read, an IndiceMateriali stands over the material list. Errors
 * travel in the stream's status, which callers have to check after a read. leggiListaStrati goes
 * further: it notes the list lengths first and uses tornaALunghezze to take back what a failed
 * read added.
 */
#include "document/documento.h"

#include <QDataStream>
#include <QGraphicsItem>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include "core/streamio.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/indicemateriali.h"

namespace {

constexpr qint32 kSeriePrinter = 123;

// After a failed read the stream yields 0 and keeps its bad status, so a run of these calls needs
// only one check at the end.
qint32 readInt(QDataStream& s)
{
    qint32 value = 0;
    s >> value;
    return value;
}

} // namespace

// The order and width of these fields are the file format. Any change here needs the same change
// in the reader below, and makes records already saved unreadable.
QDataStream& operator<<(QDataStream& s, const QPrinter& p)
{
    const QPageLayout layout = p.pageLayout();
    // The size is in whole points, so A4 is stored as 595 by 842.
    const QSize points = layout.pageSize().sizePoints();
    const QMarginsF margins = layout.margins();
    s << kSeriePrinter << p.printerName() << qint32(points.width()) << qint32(points.height())
      << qint32(p.collateCopies()) << qint32(p.colorMode()) << qint32(p.copyCount()) << p.creator()
      << p.docName() << qint32(p.duplex()) << qint32(p.fontEmbeddingEnabled()) << qint32(p.fullPage())
      << qint32(layout.orientation()) << p.outputFileName() << qint32(p.outputFormat())
      << qint32(p.pageOrder()) << qint32(p.paperSource()) << p.printProgram() << qint32(p.printRange())
      << p.printerName() << qint32(p.resolution()) << double(margins.left()) << double(margins.top())
      << double(margins.right()) << double(margins.bottom());
    return s;
}

QDataStream& operator>>(QDataStream& s, QPrinter& p)
{
    // Every field is read before any is applied: a damaged record leaves
    // the printer as it was, and no value outside its enumeration reaches
    // the toolkit.
    QString name, creator, docName, outputFile, program, nameAgain;
    // The leading number is read only to move past it; its value is not compared with
    // kSeriePrinter.
    readInt(s);
    s >> name;
    const qint32 width = readInt(s);
    const qint32 height = readInt(s);
    const qint32 collate = readInt(s);
    const qint32 colour = readInt(s);
    const qint32 copies = readInt(s);
    s >> creator >> docName;
    const qint32 duplex = readInt(s);
    const qint32 embedFonts = readInt(s);
    const qint32 fullPage = readInt(s);
    const qint32 orientation = readInt(s);
    s >> outputFile;
    const qint32 format = readInt(s);
    const qint32 order = readInt(s);
    const qint32 source = readInt(s);
    s >> program;
    const qint32 range = readInt(s);
    s >> nameAgain;
    const qint32 resolution = readInt(s);
    // The margins are read past: the printer keeps its own.
    double margin = 0;
    s >> margin >> margin >> margin >> margin;
    // Nothing has been applied to p yet, so a short record can simply be left here.
    if (s.status() != QDataStream::Ok)
        return s;
    // Both ends are included. Each test relies on the enumerators between first and last being
    // consecutive: GrayScale is 0 and Color is 1, so a stored 2 is refused.
    const auto within = [](qint32 value, int first, int last) { return value >= first && value <= last; };
    if (!within(colour, QPrinter::GrayScale, QPrinter::Color)
        || !within(duplex, QPrinter::DuplexNone, QPrinter::DuplexShortSide)
        || !within(orientation, QPageLayout::Portrait, QPageLayout::Landscape)
        || !within(format, QPrinter::NativeFormat, QPrinter::PdfFormat)
        || !within(order, QPrinter::FirstPageFirst, QPrinter::LastPageFirst)
        || !within(source, QPrinter::OnlyOne, QPrinter::LastPaperSource)
        || !within(range, QPrinter::AllPages, QPrinter::CurrentPage) || resolution <= 0) {
        // The bytes were all there, so the stream still reads Ok. The status is set by hand to let
        // the caller see that the record was refused.
        s.setStatus(QDataStream::ReadCorruptData);
        return s;
    }

    p.setPrinterName(name);
    p.setPageSize(QPageSize(QSize(width, height), QString(), QPageSize::FuzzyMatch));
    p.setCollateCopies(collate != 0);
    p.setColorMode(QPrinter::ColorMode(colour));
    p.setCopyCount(copies);
    p.setCreator(creator);
    p.setDocName(docName);
    p.setDuplex(QPrinter::DuplexMode(duplex));
    p.setFontEmbeddingEnabled(embedFonts != 0);
    p.setFullPage(fullPage != 0);
    QPageLayout layout;
    layout.setOrientation(QPageLayout::Orientation(orientation));
    p.setPageLayout(layout);
    p.setPageOrientation(QPageLayout::Orientation(orientation));
    // The output file, format and print program stay the window's own: a
    // document must not choose a file to overwrite or a program to run.
    p.setPageOrder(QPrinter::PageOrder(order));
    p.setPaperSource(QPrinter::PaperSource(source));
    p.setPrintRange(QPrinter::PrintRange(range));
    p.setPrinterName(nameAgain);
    p.setResolution(resolution);
    return s;
}

namespace {

// Smallest records, to cap counts by the bytes left.
constexpr qint64 kStratigraphyBytes = 4 + 4 + 1 + 11 + 4 + 4 + 4;
constexpr qint64 kStratumBytes = 63;

// The list must hold no null, since each entry is used without a test.
template <typename T>
void writeRecords(QDataStream& stream, const QVector<T*>& list)
{
    stream << qint32(list.size());
    for (T* record : list)
        record->serialize(stream);
}

// Replaces list; the old entries are only dropped, since elements may still
// point to them.
template <typename T>
void readRecords(QDataStream& stream, Documento* window, QVector<T*>& list, qint64 minBytes)
{
    // The list is emptied before the count is known, so a bad count leaves it empty and not as it
    // was.
    list.clear();
    qint32 n = 0;
    if (!StreamIO::readCount(stream, n, minBytes))
        return;
    for (qint32 i = 0; i < n; ++i) {
        auto* record = new T(window);
        record->deserialize(stream);
        // Only the record that failed is deleted. Those before it stay in the list, so a caller
        // that wants all or nothing has to look at the status and clean up.
        if (stream.status() != QDataStream::Ok) {
            delete record;
            return;
        }
        list.append(record);
    }
}

} // namespace

void Documento::saveStratigrafie(QDataStream& stream)
{
    writeRecords(stream, stratigrafia);
}

void Documento::loadStratigrafie(QDataStream& stream)
{
    // Every stratum carries its material whole: find it by hash.
    IndiceMateriali lookup(materiale, &indiceMaterialiInLettura);
    readRecords(stream, this, stratigrafia, kStratigraphyBytes);
}

void Documento::saveStrati(QDataStream& stream)
{
    writeRecords(stream, strato);
}

void Documento::loadStrati(QDataStream& stream)
{
    // Not named again, but it has to live until the read below is over, so it can't be a
    // temporary.
    IndiceMateriali lookup(materiale, &indiceMaterialiInLettura);
    readRecords(stream, this, strato, kStratumBytes);
}

// Takes the lengths that tornaALunghezze needs to undo a read. numMateriali is saved on its own
// because it is a separate member, not derived from the list's size.
Documento::LunghezzeListe Documento::lunghezzeListe() const
{
    return {int(materiale.size()), numMateriali, int(listaCategorie.size()), int(listaInsieme.size())};
}

// Cuts the lists back to earlier lengths, which is right only if entries were merely appended
// since. With 12 materials before and 15 now, the last three are deleted. Nothing may still point
// to them.
void Documento::tornaALunghezze(const LunghezzeListe& lengths)
{
    while (materiale.size() > lengths.materiali)
        delete materiale.takeLast();
    numMateriali = lengths.numMateriali;
    listaCategorie.resize(lengths.categorie);
    listaInsieme.resize(lengths.insiemi);
}

// Gives back the complete list or an empty one, and never touches strato. An empty result is a
// failure only if the stream's status says so.
QVector<CtipoStrato*> Documento::leggiListaStrati(QDataStream& stream)
{
    const LunghezzeListe before = lunghezzeListe();
    QVector<CtipoStrato*> read;
    {
        // The inner block ends this lookup before the rollback below deletes materials, so it
        // never outlives the entries it was built over.
        IndiceMateriali lookup(materiale, &indiceMaterialiInLettura);
        readRecords(stream, this, read, kStratumBytes);
    }
    // No build-up is thinner than nothing.
    for (const CtipoStrato* stratum : qAsConst(read)) {
        // One negative thickness condemns the whole list, while 0 is accepted.
        if (stratum->spessoreStrato < 0)
            stream.setStatus(QDataStream::ReadCorruptData);
    }
    if (stream.status() != QDataStream::Ok) {
        // Nobody holds them yet, nor the materials, categories and sets
        // they brought.
        qDeleteAll(read);
        read.clear();
        tornaALunghezze(before);
    }
    return read;
}

void Documento::printerSerialize(QDataStream& stream, QPrinter& p)
{
    stream << p;
}

// Returns nothing: a record that was cut short or refused shows only in the stream's status.
void Documento::printerDeserialize(QDataStream& stream, QPrinter& p)
{
    stream >> p;
    p.isValid();
}
