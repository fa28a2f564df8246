// The document's start-up style libraries: favourite colours, materials,
// pen thicknesses, line types, strata and stratigraphies, from the
// settings files or built in.

#include "document/documento.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/cartelleimpostazioni.h"
#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/finestradocumento.h"
#include "styles/coloripreferiti.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/filemateriali.h"
#include "styles/ctipostrato.h"

namespace {

// The name is kept as the untranslated literal and translated when the list is filled, so it
// follows the language in force at that moment.
struct ColorePreferito
{
    const char* nome;
    QColor colore;
};

// The lengths in tratti alternate between drawn and blank, starting with drawn, so a pattern needs
// an even count. An empty one means an unbroken line.
struct TipoLineaBase
{
    const char* nome;
    QVector<qreal> tratti;
};

struct SpessoreBase
{
    const char* nome;
    int pixel;
    qreal mm;
};

// A row's position becomes the index that elements store, so inserting or reordering rows changes
// the thickness an existing index stands for. The numeral names are not marked for translation,
// and translate hands them back as they are when it finds no entry.
const SpessoreBase kSpessori[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Sottile"), 0, 0.05},
    {"1", 1, 0.15},
    {"2", 2, 0.3},
    {"3", 3, 0.42},
    {"4", 4, 0.6},
    {"5", 5, 0.8},
    {"6", 6, 1.0},
    {"7", 7, 1.3},
    {"8", 8, 1.6},
    {"9", 9, 1.9},
};

} // namespace

// Fills two parallel lists: the colour at a position belongs to the name at the same position, so
// both have to change together.
void Documento::creaColoriPreferiti()
{
    QFile file(CartelleImpostazioni::lookupC(LINGUAGGIO_SAVE, COLOR_SAVE));
    // A file that can't be opened leads to the built-ins without a word. The user is alerted only
    // when a file opens but can't be read.
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        // The encoding of Qt types depends on the stream version, so it is set before the first
        // read.
        in.setVersion(_DataStream_);
        ColoriPreferiti read;
        // A damaged file gives the built-ins, never half a list.
        if (read.leggi(in)) {
            coloriPreferiti = read.colori;
            nomiColoriPreferiti = read.nomi;
            return;
        }
        qCDebug(lcTraccia) << "favourite colours file damaged:" << file.fileName();
        utility::alertMessage(QCoreApplication::translate(
                                  "MainWindow",
                                  "Il file dei colori preferiti \"%1\" è danneggiato: si usano i colori predefiniti.")
                                  .arg(QDir::toNativeSeparators(file.fileName())));
    }

    const ColorePreferito builtIn[] = {
        {QT_TRANSLATE_NOOP("MainWindow", "Nero"), Qt::black},
        {QT_TRANSLATE_NOOP("MainWindow", "Rosso"), Qt::red},
        {QT_TRANSLATE_NOOP("MainWindow", "Verde"), Qt::green},
        {QT_TRANSLATE_NOOP("MainWindow", "Blu"), Qt::blue},
        {QT_TRANSLATE_NOOP("MainWindow", "Ciano"), Qt::cyan},
        {QT_TRANSLATE_NOOP("MainWindow", "Magenta"), Qt::magenta},
        {QT_TRANSLATE_NOOP("MainWindow", "Giallo"), Qt::yellow},
        {QT_TRANSLATE_NOOP("MainWindow", "Giallo scuro"), Qt::darkYellow},
        {QT_TRANSLATE_NOOP("MainWindow", "Arancione"), QColor(255, 170, 0)},
        {QT_TRANSLATE_NOOP("MainWindow", "Grigio chiaro"), Qt::lightGray},
        {QT_TRANSLATE_NOOP("MainWindow", "Grigio"), Qt::gray},
        {QT_TRANSLATE_NOOP("MainWindow", "Grigio Scuro"), Qt::darkGray},
        {QT_TRANSLATE_NOOP("MainWindow", "Trasparente"), Qt::transparent},
    };
    // Both lists are emptied because the method may run on a document that already has colours.
    // Appending to the old ones would leave duplicates.
    coloriPreferiti.clear();
    nomiColoriPreferiti.clear();
    for (const ColorePreferito& entry : builtIn) {
        nomiColoriPreferiti.append(QCoreApplication::translate("MainWindow", entry.nome));
        coloriPreferiti.append(entry.colore);
    }
}

// Rebuilds the material list with null in slot 0, so real materials start at index 1. Three
// materials read give a size, and a numMateriali, of 4.
void Documento::materialiDefault()
{
    materiale.clear();
    materiale.append(nullptr);
    // The same chain as Restore Defaults in the materials dialog.
    const FileMateriali::Lettura read = FileMateriali::leggiCatena(*this);
    materiale += read.materiali;
    // An error doesn't stop the load: whatever the chain returned is already in the list, and the
    // message is only shown.
    if (!read.errore.isEmpty()) {
        qCDebug(lcTraccia) << read.errore;
        utility::alertMessage(read.errore);
    }
    // Slot 1 is the current material: a library without one gets the
    // neutral material.
    if (materiale.size() < 2)
        materiale.append(utility::materialeNeutro(this));

    numMateriali = materiale.size();
    indexMaterialeAttuale = 1;
    // The at(1) can't go out of range, since the null slot and the fallback above guarantee two
    // entries.
    materialeAttuale = materiale.at(1);
    finestra()->mostraMaterialeAttuale();
}

// Builds the whole table in a local and assigns it at the end, so the document never holds a
// partly read one.
void Documento::initSpessoriLinee()
{
    QVector<CSpessoreLinee*> table;
    QFile file(CartelleImpostazioni::lookupA(SPESSORI_SAVE));
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        qint32 n = 0;
        // The least size of a record lets readCount refuse a count that the remaining bytes could
        // not hold, before the loop allocates anything for it.
        if (StreamIO::readCount(in, n, CSpessoreLinee::kMinRecordBytes)) {
            for (qint32 i = 0; i < n; ++i) {
                auto* entry = new CSpessoreLinee(oggetto());
                in >> *entry;
                // The break leaves the bad status on the stream. The check after the loop sees it
                // and discards the good entries too, because a shortened table would leave some
                // indices without a row.
                if (in.status() != QDataStream::Ok) {
                    delete entry;
                    break;
                }
                table.append(entry);
            }
        }
        // Elements index the table: a damaged file gives the built-ins.
        if (in.status() != QDataStream::Ok || table.isEmpty()) {
            qCDebug(lcTraccia) << "thickness file unusable:" << file.fileName();
            qDeleteAll(table);
            table.clear();
            utility::alertMessage(
                QCoreApplication::translate(
                    "MainWindow",
                    "Il file degli spessori \"%1\" è danneggiato: si usano gli spessori predefiniti.")
                    .arg(QDir::toNativeSeparators(file.fileName())));
        }
    }
    // Reached with an empty table both when the file is missing and when it was just rejected.
    // Only the second case has alerted the user.
    if (table.isEmpty()) {
        for (const SpessoreBase& entry : kSpessori) {
            auto* thickness = new CSpessoreLinee(oggetto());
            thickness->setNome(QCoreApplication::translate("MainWindow", entry.nome));
            thickness->setSpesorePixel(entry.pixel);
            thickness->setHPGL2Spess(entry.mm);
            table.append(thickness);
        }
    }
    m_listSpessorePenne = table;
    finestra()->aggiornaMenuSpessori();
}

// Makes new objects on each call and touches no member of the document, so the caller decides what
// becomes of the list. The names are used as written, without translation.
QVector<CTipoLinea*> Documento::tipiLineaPredefiniti(QObject* parent)
{
    // The unbroken line has to stay first, because lineeDefault selects index 0. In "tratto punto"
    // the pen draws 0.353, skips 0.212, draws 0.001 as the dot and skips 0.212 again.
    const TipoLineaBase builtIn[] = {
        {"Continua", {}},
        {"Punti", {0.071, 0.143}},
        {"tratteggio 1", {0.143, 0.143}},
        {"tratteggio 2", {0.214, 0.214}},
        {"tratteggio 3", {0.286, 0.286}},
        {"tratteggio 4", {0.357, 0.357}},
        {"tratteggio 5", {0.429, 0.429}},
        {"tratto punto", {0.353, 0.212, 0.001, 0.212}},
        {"tratto due punti", {0.212, 0.212, 0.001, 0.212, 0.001, 0.212}},
    };
    QVector<CTipoLinea*> list;
    for (const TipoLineaBase& entry : builtIn) {
        auto* lineType = new CTipoLinea(parent);
        lineType->setNome(QString::fromLatin1(entry.nome));
        *lineType->dashPattern() = entry.tratti;
        list.append(lineType);
    }
    return list;
}

void Documento::lineeDefault()
{
    m_listTipoLinea = tipiLineaPredefiniti(oggetto());
    mTipoLineaIndex = 0;
    finestra()->aggiornaMenuTipiLinea();
}

// Leaves the list with at least one stratum: when the file is missing, damaged or empty, a single
// new one is appended. The alert waits until then, so the list is already usable while the message
// is up.
void Documento::stratiDefault()
{
    strato.clear();
    QString damaged;
    if (!leggiStratiDefault(&damaged))
        strato.append(new CtipoStrato(this));
    if (!damaged.isEmpty())
        utility::alertMessage(damaged);
}

// Returns true only when strato was replaced; on false it is untouched. The text in damaged is set
// for a damaged file alone, so a caller can tell that from a missing or empty one.
bool Documento::leggiStratiDefault(QString* damaged)
{
    QFile file(CartelleImpostazioni::lookupB(LINGUAGGIO_SAVE, STRATI_SAVE));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    const QVector<CtipoStrato*> read = leggiListaStrati(in);
    file.close();
    // The status has to be tested before the list is: a damaged file also comes back as an empty
    // list, and would pass for one that holds no strata.
    if (in.status() != QDataStream::Ok) {
        qCDebug(lcTraccia) << "strata file damaged:" << file.fileName();
        if (damaged)
            *damaged = QCoreApplication::translate(
                           "MainWindow", "Il file degli strati \"%1\" è danneggiato: si usano gli strati predefiniti.")
                           .arg(QDir::toNativeSeparators(file.fileName()));
        return false;
    }
    // A window works with one stratum at least: a file of none leaves the
    // window's own.
    if (read.isEmpty())
        return false;
    // The strata replaced are only dropped: a dialog's rows may still hold them.
    strato = read;
    finestra()->aggiornaMenuStratigrafie();
    return true;
}

// On failure returns false and puts the reason in error, which may be null when the path is the
// problem.
bool Documento::salvaStratiDefault(QString* error)
{
    const QString path = CartelleImpostazioni::fileUtenteLingua(LINGUAGGIO_SAVE, STRATI_SAVE);
    if (path.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("MainWindow", "cartella della lingua non valida");
        return false;
    }
    return CartelleImpostazioni::scrivi(
        path, [this](QDataStream& out) { saveStrati(out); }, error);
}

bool Documento::leggiStratigrafieDefault()
{
    const QString path = CartelleImpostazioni::lookupB(LINGUAGGIO_SAVE, STRATIGRAFIE_SAVE);
    qCDebug(lcTraccia) << "stratigrafie:" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        utility::alertMessage(QCoreApplication::translate("MainWindow", "Nessuna stratigrafia caricata!"));
        return false;
    }
    const bool read = leggiFileStratigrafie(file);
    file.close();
    // The menu is refreshed before the result is looked at, so it is brought up to date after a
    // failed read as well.
    finestra()->aggiornaMenuStratigrafie();
    if (!read) {
        qCDebug(lcTraccia) << "stratigraphy file damaged:" << path;
        utility::alertMessage(QCoreApplication::translate("MainWindow", "Nessuna stratigrafia caricata!"));
    }
    return read;
}
