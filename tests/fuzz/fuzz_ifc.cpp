// The strict IFC reader on the bytes. What it accepts is written again by
// the kit, and that must read back and be written as the same bytes.
#include <cstdlib>

#include <QBuffer>

#ifndef FUZZ_SOLO_KIT
#include "fuzzlettore.h"
#endif
#include "platform/ifckit/ifcstepwriter.h"
#include "platform/ifckit/odifchostappservices.h"

namespace {

QByteArray scritto(const OdIfcFilePtr& file)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    try {
        if (!IfcStepWriter::write(*file, QStringLiteral("fuzz.ifc"), buffer))
            std::abort();
    } catch (const OdError&) {
        // A model the reader took is one the writer takes.
        std::abort();
    }
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(0);
    const OdResult letto = file->readBytes(bytes);
#ifndef FUZZ_SOLO_KIT
    FuzzLettore::setUltimoAccettato(letto == eOk);
#endif
    if (letto != eOk) {
        if (!file->readError().startsWith(QLatin1String("Riga ")))
            std::abort();
        return 0;
    }
    const QByteArray prima = scritto(file);
    OdIfcFilePtr again = OdIfcHostAppServices().createDatabase(file->schemaId());
    if (again->readBytes(prima) != eOk || scritto(again) != prima)
        std::abort();
    return 0;
}
