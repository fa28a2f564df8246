// Without libFuzzer: replays the files and folders named on the command
// line through the same entry point, one input at a time.
#include <cstdio>
#include <cstdint>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv)
{
    QStringList files;
    for (int i = 1; i < argc; ++i) {
        const QString path = QFile::decodeName(argv[i]);
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        } else {
            files.append(path);
        }
    }
    files.sort();
    if (files.isEmpty()) {
        std::fprintf(stderr, "nessun input da rileggere\n");
        return 2;
    }
    for (const QString& path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        std::fprintf(stderr, "%s (%lld byte): %s\n", qPrintable(path), static_cast<long long>(bytes.size()),
                     FuzzLettore::ultimoAccettato() ? "letto" : "rifiutato");
    }
    std::fprintf(stderr, "%d input riletti\n", int(files.size()));
    return 0;
}
