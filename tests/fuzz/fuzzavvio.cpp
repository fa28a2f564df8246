/*
 * Puts the fuzzer's bytes in the place of one settings file, starts a main window on them and
 * checks that it is usable: at most one message box, filled tables, a view with a drawable scale.
 * The window's document is then saved, opened in a second window and saved again; the two saves
 * must match if the first start showed no message. The settings file stays in place through both
 * starts, and one message filter serves the whole process. A broken expectation ends in abort().
 */
#include "fuzzavvio.h"

#include "fuzzlettore.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>

#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "savedpreview.h"

namespace {

// Counts the message boxes that show, with their texts (the process closes
// them as they open).
class ContaMessaggi : public QObject
{
public:
    using QObject::QObject;
    // Grows until it is cleared: leggi() empties it before the first start and copies it right
    // after.
    QStringList testi;

protected:
    // Installed on the application, so it sees the events of every object and picks out message
    // boxes as they show. It only watches: the base class's answer lets the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched))
                testi.append(box->text());
        }
        return QObject::eventFilter(watched, event);
    }
};

[[noreturn]] void ferma(const char* why, const QStringList& messages = QStringList())
{
    std::fprintf(stderr, "%s\n", why);
    for (const QString& text : messages)
        std::fprintf(stderr, "  messaggio: %s\n", qPrintable(text));
    std::abort();
}

QByteArray contenuto(const QString& path)
{
    QFile file(path);
    // A file that does not open reads as empty, so callers cannot tell the two apart.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString cartella()
{
    return CartelleImpostazioni::cartellaUtente() + QStringLiteral("/fuzz-avvio");
}

// A window as the program starts one, settled by the event loop's first
// pass, painted whole, scroll bars and all.
std::unique_ptr<MainWindow> avvia()
{
    auto w = std::make_unique<MainWindow>();
    QCoreApplication::sendPostedEvents();
    // The picture is thrown away; grabbing it forces a full paint without the window being shown.
    w->grab();
    return w;
}

// The document the window saves, the preview aside.
QByteArray salva(MainWindow* w, const QString& path)
{
    // Removed first, so that a save that writes nothing cannot pass with the contents left by an
    // earlier input.
    QFile::remove(path);
    if (!CSerialize::saveGraphics(path, w))
        ferma("la finestra avviata non salva il documento");
    return pastPreview(contenuto(path));
}

// The tables a window works with hold something usable.
void verificaTabelle(MainWindow* w, const QStringList& messages)
{
    // Index 1 must exist and be non-null, which takes at least two entries, and the separate
    // counter must agree with the list.
    if (w->materiale.size() < 2 || !w->materiale.at(1) || w->numMateriali != w->materiale.size())
        ferma("materiali inutilizzabili", messages);
    if (w->m_listSpessorePenne.isEmpty() || w->m_listTipoLinea.isEmpty())
        ferma("spessori o tipi linea vuoti", messages);
    // Parallel lists, matched by index: 12 colours need 12 names.
    if (w->coloriPreferiti.size() != w->nomiColoriPreferiti.size())
        ferma("colori e nomi dei colori discordi", messages);
    if (w->strato.isEmpty())
        ferma("nessuno strato", messages);
    const QTransform t = w->view()->transform();
    // The finite test is not redundant: NaN <= 0 is false, so the sign test alone would let a NaN
    // scale through.
    if (!std::isfinite(t.m11()) || !std::isfinite(t.m22()) || t.m11() <= 0 || t.m22() <= 0)
        ferma("la vista non si può disegnare", messages);
}

} // namespace

// Maps each kind to the user file it stands for; those that depend on the language are all looked
// up under Italian. A value outside the cases gives an empty path.
QString FuzzAvvio::percorso(File file)
{
    const QString language = QStringLiteral("italian/");
    switch (file) {
    case Predefiniti:
        return CartelleImpostazioni::fileUtente(DEFAULT_SAVE);
    case Camera:
        return CartelleImpostazioni::fileUtente(CAMERA_SAVE);
    case Unita:
        return CartelleImpostazioni::fileUtente(UNIT_SAVE);
    case Riempimenti:
        return CartelleImpostazioni::fileUtenteLingua(language, FILLS_SAVE);
    case Materiali:
        return CartelleImpostazioni::fileUtenteLingua(language, MATERIALS_SAVE);
    case Strati:
        return CartelleImpostazioni::fileUtenteLingua(language, STRATI_SAVE);
    case Stratigrafie:
        return CartelleImpostazioni::fileUtenteLingua(language, STRATIGRAFIE_SAVE);
    case Spessori:
        return CartelleImpostazioni::fileUtente(SPESSORI_SAVE);
    case Colori:
        return CartelleImpostazioni::fileUtenteLingua(language, COLOR_SAVE);
    case Sole:
        return CartelleImpostazioni::fileUtente(SUNLIGHT_SAVE);
    case Vettoriale:
        return CartelleImpostazioni::fileUtente(VECTORIAL_SAVE);
    }
    return QString();
}

int FuzzAvvio::leggi(File file, const uint8_t* data, size_t size)
{
    FuzzLettore::prepara();
    // Installed once per process: a new filter for each input would pile up on the application.
    static ContaMessaggi* conta = [] {
        auto* c = new ContaMessaggi(qApp);
        qApp->installEventFilter(c);
        return c;
    }();
    const QString first = cartella() + QStringLiteral("/primo.vltc");
    const QString second = cartella() + QStringLiteral("/secondo.vltc");
    QDir().mkpath(cartella());

    const QString path = percorso(file);
    QDir().mkpath(QFileInfo(path).absolutePath());
    const bool written = CartelleImpostazioni::scriviDispositivo(
        path, false, [data, size](QIODevice& device) {
            // A short write counts as a failure, so the window never starts on a truncated input.
            return device.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size);
        });
    if (!written)
        ferma("il file delle impostazioni non si scrive");
    // Lives until leggi() returns, so the second window also starts with this file in place.
    // abort() does not run it, which leaves the file on disk after a failure.
    const auto togli = qScopeGuard([&path] { QFile::remove(path); });

    conta->testi.clear();
    std::unique_ptr<MainWindow> w = avvia();
    // A copy, because the second start may add its own messages to the filter's list.
    const QStringList messages = conta->testi;
    // One message is a proper refusal of the file; a second one for the same file is a failure.
    if (messages.size() > 1)
        ferma("più di un messaggio all'avvio", messages);
    verificaTabelle(w.get(), messages);
    const QByteArray saved = salva(w.get(), first);
    FuzzLettore::setUltimoAccettato(messages.isEmpty());
    w.reset();
    // No event loop runs here, so objects handed to deleteLater() would outlive the window and
    // gather from input to input unless flushed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // What it saved opens and saves again as it was. A start that told a
    // refusal lays its window out otherwise, which the block records: that
    // save has only to open.
    w = avvia();
    if (!w->loadFile(first))
        ferma("il documento salvato non si riapre", messages);
    const QByteArray again = salva(w.get(), second);
    if (messages.isEmpty() && again != saved) {
        // Finds the first difference: "abcd" against "abXd" gives 2. If one save is the start of
        // the other, it stops at the shorter length.
        int at = 0;
        while (at < saved.size() && at < again.size() && saved.at(at) == again.at(at))
            ++at;
        std::fprintf(stderr, "byte %d di %d/%d\n", at, int(saved.size()), int(again.size()));
        // The dumps hold the same bytes that were compared, preview removed, so the printed offset
        // points straight into them.
        if (qEnvironmentVariableIsSet("FUZZ_DUMP")) {
            QFile fa(QStringLiteral("/tmp/fz/primo.bin")), fb(QStringLiteral("/tmp/fz/secondo.bin"));
            if (fa.open(QIODevice::WriteOnly))
                fa.write(saved);
            if (fb.open(QIODevice::WriteOnly))
                fb.write(again);
        }
        ferma("il secondo salvataggio non è il primo", messages);
    }
    w.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
