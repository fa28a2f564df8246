// Entry point of the custom render file "ospray.vltcfg": read through the
// render window's "Personalizzato" entry, shown in both render dialogs,
// applied with their OK and written back with Save; what was written must
// read back into the same record.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>

#include "Dialog/dialogimageoptospary.h"
#include "Dialog/dialogprefospray.h"
#include "documentoprova.h"
#include "fuzzlettore.h"
#include "geometry3d/osprayviewermain.h"

namespace {

void ferma(const char* perche)
{
    std::fprintf(stderr, "fuzz_ospray: %s\n", perche);
    std::abort();
}

QByteArray leggiFile()
{
    QFile f(OSPRayViewerMain::customRenderPath());
    if (!f.open(QIODevice::ReadOnly))
        ferma("il file scritto non si riapre");
    return f.readAll();
}

QByteArray record(PreferencesOSPray p, ImageOptionOSPray o)
{
    QByteArray b;
    QDataStream out(&b, QIODevice::WriteOnly);
    OSPRayViewerMain::serialize(out, &p, &o);
    return b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzLettore::prepara();
    static DocumentoProva* doc = new DocumentoProva;
    static OSPRayViewerMain* w = new OSPRayViewerMain(doc);
    {
        QFile f(OSPRayViewerMain::customRenderPath());
        if (!f.open(QIODevice::WriteOnly)
            || f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            ferma("il file d'ingresso non si scrive");
    }
    w->resetDefaultImgOpt();
    w->on_comboBox_activated(3);
    if (w->preferences()->dimImg.width() < 1 || w->preferences()->dimImg.height() < 1)
        ferma("un'immagine vuota arriva al render");

    bool applicato = false;
    {
        DialogPrefOspray pref(w);
        DialogImageOptOspary immagine(w);
        immagine.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // A number the fields cannot take back (not finite) is refused there.
        applicato = immagine.result() == QDialog::Accepted && pref.savePrefOspRay();
    }
    if (applicato) {
        const QByteArray scritto = leggiFile();
        if (scritto != record(*w->preferences(), *w->imageOptions()))
            ferma("il file non è il record della finestra");
        PreferencesOSPray p;
        ImageOptionOSPray o;
        QDataStream in(scritto);
        OSPRayViewerMain::deserialize(in, &p, &o);
        if (in.status() != QDataStream::Ok || !in.atEnd())
            ferma("il record scritto non si rilegge intero");
        o.midOut = w->imageOptions()->midOut;
        if (record(p, o) != scritto)
            ferma("il record riletto non è quello scritto");
    }
    FuzzLettore::setUltimoAccettato(applicato);
    return 0;
}
