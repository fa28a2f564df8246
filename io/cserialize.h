#pragma once

#include <QColor>
#include <QDataStream>
#include <QObject>
#include <QVector>

#include <functional>

#include "core/registrotipi.h"
#include "core/streamio.h"

class Documento;
class QGraphicsItem;
struct LetturaDocumento;
class QImage;
class Scene;

// Reader and writer of documents, floor files and library objects.
class CSerialize : public QObject, public StreamIO
{
    Q_OBJECT

public:
    explicit CSerialize(QObject* parent = nullptr);

    // --- documents and item tree ---
    // Writes the whole document of window; true when the file now holds it.
    // On failure any old file is left as it was and *errore says why, for
    // the caller to tell the user.
    static bool saveGraphics(const QString& path, Documento* window, QString* errore = nullptr);
    // Reads the document at path into the window that owns scene. Answers
    // the last floor read; *ok is true only when the whole document was read.
    // A refused file leaves the window untouched; a damaged one leaves it
    // without the half-read drawing. The user is told nothing here.
    // The window's widgets show the document only once all of it is read;
    // lettura, when given, hears the progress, learns the file's series and
    // why the read failed.
    static QGraphicsItem* loadGraphics(const QString& path, Scene* scene, bool* ok = nullptr,
                                       LetturaDocumento* lettura = nullptr);
    // Why a save refused a drawing nested deeper than its reader reads.
    static QString annidatoTroppo();
    // The readers' message for a file that open() refused, saying why.
    static QString messaggioApertura(const class QFile& file);

    // The header shared by documents, floor files and library objects. A
    // null preview writes the flag false and no image.
    static void writeHeader(QDataStream& out, const QImage& preview, qint32 series);
    // Reads and checks the header; on refusal error holds the message.
    static bool readHeader(QDataStream& in, qint32& series, QString& error, QImage* preview = nullptr);

    // One node of the item tree and, recursively, its children.
    static void serializeGraphics(QGraphicsItem* item, QDataStream& out);
    // A sheet read with no parent leaves the scene while its elements are
    // read; before it goes back, primaDellaScena is given it, for what costs
    // less out of the scene.
    static void deSerializeGraphics(QGraphicsItem*& item, QDataStream& in, Documento* window,
                                    QGraphicsItem*& parent,
                                    const std::function<void(QGraphicsItem*)>& primaDellaScena = {});
    // The record of a node by the item's type code; the caller writes the code.
    static void SerializeTypeOut(QGraphicsItem* item, QDataStream& out);
    // Reads the code and the record and creates the item under parent. A
    // code this build cannot read marks the stream corrupt.
    static void SerializeTypeIn(QGraphicsItem*& item, QDataStream& in, Documento* window,
                                QGraphicsItem*& parent);
    // The children of item that go into files, in child order.
    static QList<QGraphicsItem*> childVisibleItems(QGraphicsItem* item);

    // --- floor files, library objects and clipboard records ---
    // The clipboard format of copied elements.
    static QString mimeAppunti() { return QStringLiteral("Velto.Cad"); }
    // Write the floor at index of mainHdl, or object, with the style entries
    // they use; false, with *errore saying why, when the file was not written.
    static bool saveLayer(const QString& path, int index, Documento* window, QString* errore = nullptr);
    static bool saveLibraryObject(const QString& path, class CTipoObjRec* object, Documento* window,
                                  QImage* preview, const QColor& background = Qt::transparent,
                                  QString* errore = nullptr);
    // Read a floor file as a new last floor, or a library object onto the
    // active floor, merging their style entries. Null when nothing was
    // added: a refused or damaged file leaves the window as it was, and
    // *errore says why; the user is told nothing here.
    static QGraphicsItem* loadLayer(const QString& path, Scene* scene, QString* errore = nullptr);
    static QGraphicsItem* loadLibraryObject(const QString& path, Scene* scene, QString* errore = nullptr);
    // Adds to the window's used-resource lists what item and its children use.
    static void creaListaMaterialiRiempimenti(QGraphicsItem* item, Documento* window);
    // What an element of each kind adds to the lists of thicknesses, line
    // types, fills and materials a piece writes; the other kinds add none.
    using Elenca = void (*)(QGraphicsItem* item, Documento* window);
    static const RegistroTipi<Elenca>& elenchi();
    static void appendFill(class CTipoFill* fill, int index, Documento* window);
    // The clipboard record of the given elements (the selection, openings
    // included): an opening inside a copied wall, a hole and a label add no
    // entry of their own, and an element of an imported drawing goes as a
    // plain element placed where the drawing shows it.
    static QByteArray copiaAppunti(const QList<class CTipiElementi*>& items, Documento* window);
    // Creates the record's items on the active floor into pasted. Any fault
    // refuses the whole record: nothing is created, the styles stay as they
    // were, and *errore holds the reader's reason when it had one.
    static bool incollaAppunti(const QByteArray& record, Documento* window, QList<QGraphicsItem*>& pasted,
                               QString* errore = nullptr);

    // --- options and layouts ---
    // The option records inside the defaults block. The reader fills the
    // records and the saved views only: the window's mostraOpzioni applies
    // them once the whole read is over.
    static void serializeParametri(QDataStream& out, Documento* window);
    static void deserializeParametri(QDataStream& in, Documento* window);
    // The print-layout sheets and the floors placed on them.
    static void serializeLayouts(QDataStream& out, Documento* window);
    static void deserializeLayouts(QDataStream& in, Documento* window);
};
