// The stratigraphy list (documents, "stratigrafie.vltcfg") and the strata
// list ("strati.vltcfg", ".stra" files).

#include "app/mainwindow.h"

#include <QDataStream>

#include "io/cserialize.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"

namespace {

// Smallest records, to cap counts by the bytes left.
constexpr qint64 kStratigraphyBytes = 4 + 4 + 1 + 11 + 4 + 4 + 4;
constexpr qint64 kStratumBytes = 63;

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
void readRecords(QDataStream& stream, MainWindow* window, QVector<T*>& list, qint64 minBytes)
{
    list.clear();
    qint32 n = 0;
    if (!CSerialize::readCount(stream, n, minBytes))
        return;
    for (qint32 i = 0; i < n; ++i) {
        auto* record = new T(window);
        record->deserialize(stream);
        if (stream.status() != QDataStream::Ok) {
            delete record;
            return;
        }
        list.append(record);
    }
}

} // namespace

void MainWindow::saveStratigrafie(QDataStream& stream)
{
    writeRecords(stream, stratigrafia);
}

void MainWindow::loadStratigrafie(QDataStream& stream)
{
    readRecords(stream, this, stratigrafia, kStratigraphyBytes);
}

void MainWindow::saveStrati(QDataStream& stream)
{
    writeRecords(stream, strato);
}

void MainWindow::loadStrati(QDataStream& stream)
{
    readRecords(stream, this, strato, kStratumBytes);
}
