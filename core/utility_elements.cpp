// Element helpers: segment terminators and memory reports.

#include "core/utility.h"

#include <QDebug>
#include <QFile>
#include <QGraphicsItem>
#include <QMessageBox>

#include "elements/mymarkergraphicitem.h"
#include "scene/scene.h"

bool utility::checkTerminatorSeg(MarkerType kind)
{
    switch (kind) {
    case quadrato:
    case cerchio:
    case croce:
    case freccie:
    case frecciepiene:
    case trattino:
        return true;
    default:
        return false;
    }
}

int utility::getIndexFromterminator(MarkerType kind)
{
    switch (kind) {
    case freccie: return 1;
    case frecciepiene: return 2;
    case trattino: return 3;
    case quadrato: return 4;
    case cerchio: return 5;
    default: return 0;
    }
}

int utility::checkTerminator(Scene* scene)
{
    if (!scene)
        return 0;
    QList<QGraphicsItem*> doomed;
    const QList<QGraphicsItem*> items = scene->items();
    for (QGraphicsItem* item : items) {
        if (item->type() != QGraphicsItem::UserType + TYPE_SEGMENTI)
            continue;
        const QList<QGraphicsItem*> children = item->childItems();
        for (QGraphicsItem* child : children) {
            // Everything under a segment but its grips and its label is a
            // terminator marker.
            const int code = child->type() - QGraphicsItem::UserType;
            if (code == TYPE_HANDLE || code == TYPE_LABEL)
                continue;
            const auto* marker = dynamic_cast<const MyMarkerGraphicItem*>(child);
            if (marker && !checkTerminatorSeg(marker->markerType()))
                doomed.append(child);
        }
    }
    for (QGraphicsItem* marker : doomed) {
        scene->removeItem(marker);
        delete marker;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), tr("Totali terminatori cancellati:%1").arg(doomed.size()),
                    QMessageBox::Ok);
    box.exec();
    return doomed.size();
}

namespace {

// One "Name:   value kB" line of a /proc status file.
QString procField(const QString& file, const QByteArray& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        if (line.startsWith(key))
            return QString::fromLatin1(line.mid(key.size()).trimmed());
    }
    return QString();
}

} // namespace

void utility::printMemoryUsage()
{
    qDebug() << "Memoria virtuale:" << procField(QStringLiteral("/proc/self/status"), "VmSize:")
             << "residente:" << procField(QStringLiteral("/proc/self/status"), "VmRSS:");
}

void utility::printAvailableMemory()
{
    qDebug() << "Memoria disponibile:" << procField(QStringLiteral("/proc/meminfo"), "MemAvailable:");
}
