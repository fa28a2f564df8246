/*
 * Runs one fuzz input through a strata reader and aborts the process when a check fails, so a
 * broken rule shows up as a crash. The window outlives refused inputs, which must leave it as it
 * was, and is dropped after an accepted one. An accepted list goes through the editor, then
 * through two rounds of writing and reading back.
 */
#include "fuzzstrati.h"

#include "fuzzlettore.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QTableWidget>

#include "Dialog/dialogstrati.h"
#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "styles/ctipostrato.h"

namespace {

// The window is this target's own; the process is the one every reader
// runs in, with no message waiting for a user.
struct Ambiente
{
    std::unique_ptr<MainWindow> window;

    Ambiente()
    {
        FuzzLettore::prepara();
        MessageHook::setShow([](const MessageHook::Message&) {});
    }

    // Builds the window on first use and again after an accepted input has reset it.
    MainWindow* finestra()
    {
        if (!window)
            window = std::make_unique<MainWindow>();
        return window.get();
    }
};

[[noreturn]] void ferma(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

Ambiente& ambiente()
{
    // Allocated once and not deleted, so no window is torn down by static destructors at exit.
    static Ambiente* a = new Ambiente;
    return *a;
}

QByteArray scritti(MainWindow* w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    w->saveStrati(out);
    return bytes;
}

} // namespace

int FuzzStrati::leggi(Lettore lettore, const uint8_t* data, size_t size)
{
    Ambiente& a = ambiente();
    MainWindow* w = a.finestra();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // A copy of the pointers: it reveals strata added, removed, replaced or reordered, not a field
    // edited inside one.
    const QVector<CtipoStrato*> before = w->strato;
    const int materials = w->materiale.size();

    // Gone before the window that is its parent.
    auto owned = std::make_unique<DialogStrati>(w);
    DialogStrati& dialog = *owned;
    dialog.initTable();
    auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tableWidgetStrati"));
    if (!table)
        ferma("the editor has no table");
    const int rows = table->rowCount();

    bool accepted = false;
    QVector<CtipoStrato*> read;
    if (lettore == Stra) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        accepted = DialogStrati::leggiFileStra(*w, buffer, read);
        if (!accepted && !read.isEmpty())
            ferma("a refused read handed strata");
    } else {
        const QString path = CartelleImpostazioni::fileUtenteLingua(w->LINGUAGGIO_SAVE, STRATI_SAVE);
        const bool written = CartelleImpostazioni::scriviDispositivo(
            path, false, [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
        if (!written)
            ferma("the settings file was not written");
        accepted = w->leggiStratiDefault();
        // Removed whether accepted or refused, so a later input or window does not find it.
        QFile::remove(path);
        if (accepted)
            read = w->strato;
    }
    FuzzLettore::setUltimoAccettato(accepted);
    if (!accepted) {
        // Materials may grow but not shrink: from 3, ending with 4 passes and ending with 2
        // aborts.
        if (w->strato != before || w->materiale.size() < materials)
            ferma("a refused input changed the library");
        dialog.initTable();
        if (table->rowCount() != rows)
            ferma("a refused input changed the rows");
        return 0;
    }

    // Shown, painted and applied as the editor does.
    w->strato = read;
    dialog.initTable();
    if (table->rowCount() != read.size())
        ferma("not one row per stratum read");
    dialog.resize(900, 400);
    dialog.grab();
    if (!dialog.accettaTabella())
        ferma("the rows read did not apply");
    // What Save would write reads back, and so does its own copy.
    const QByteArray first = scritti(w);
    QBuffer again;
    again.setData(first);
    again.open(QIODevice::ReadOnly);
    QVector<CtipoStrato*> back;
    // Compares the number of strata, not their contents.
    if (!DialogStrati::leggiFileStra(*w, again, back) || back.size() != read.size())
        ferma("the list written did not read back");
    // The order matters: the dialog goes first, then the window's list moves to the new strata,
    // and only then are the old ones deleted, so neither is left pointing at freed strata.
    owned.reset();
    w->strato = back;
    qDeleteAll(read);
    const QByteArray second = scritti(w);
    QBuffer third;
    third.setData(second);
    third.open(QIODevice::ReadOnly);
    QVector<CtipoStrato*> last;
    if (!DialogStrati::leggiFileStra(*w, third, last) || last.size() != read.size())
        ferma("the list written twice did not read back");
    qDeleteAll(last);
    // The lists it grew are the next input's business: a fresh window.
    a.window.reset();
    // Deferred deletions normally wait for an event loop, and none runs here, so they are carried
    // out explicitly before the next input.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
