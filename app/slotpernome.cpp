#include "slotpernome.h"

#include <algorithm>

#include <QDebug>
#include <QHash>
#include <QMetaMethod>
#include <QObject>
#include <QVector>

namespace {

// The signal a slot's name asks for: the exact signature, or else the first
// declared signal with that name and at least the slot's arguments.
QMetaMethod segnaleCercato(const QObject* sender, const char* signal, const char* slot)
{
    const QMetaObject* meta = sender->metaObject();
    const int exact = meta->indexOfSignal(signal);
    if (exact >= 0)
        return meta->method(exact);
    const int prefix = int(qstrlen(signal)) - 1; // without the closing ')'
    QMetaMethod first;
    QList<QByteArray> compatible;
    for (int k = 0; k < meta->methodCount(); ++k) {
        const QMetaMethod m = meta->method(k);
        if (m.methodType() != QMetaMethod::Signal
            || qstrncmp(m.methodSignature().constData(), signal, prefix))
            continue;
        if (!first.isValid())
            first = m;
        compatible << m.methodSignature();
    }
    if (compatible.size() > 1)
        qWarning() << "QMetaObject::connectSlotsByName: Connecting slot" << slot
                   << "with the first of the following compatible signals:" << compatible;
    return first;
}

} // namespace

void SlotPerNome::collega(QObject* owner)
{
    if (!owner)
        return;
    const QMetaObject* meta = owner->metaObject();
    QObjectList objects = owner->findChildren<QObject*>(QString());
    objects << owner;
    // Names to their objects, in the order the toolkit tries them.
    QHash<QByteArray, QVector<int>> byName;
    QVector<int> nameLength(objects.size());
    for (int j = 0; j < objects.size(); ++j) {
        const QByteArray name = objects.at(j)->objectName().toLatin1();
        nameLength[j] = name.size();
        if (!name.isEmpty())
            byName[name].append(j);
    }

    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        const QByteArray signature = method.methodSignature();
        const char* slot = signature.constData();
        if (!signature.startsWith("on_"))
            continue;
        // Every '_' may end an object's name; the objects are tried in order.
        QVector<int> candidates;
        for (int u = signature.indexOf('_', 3); u > 3; u = signature.indexOf('_', u + 1)) {
            const auto found = byName.constFind(QByteArray::fromRawData(slot + 3, u - 3));
            if (found != byName.constEnd())
                candidates += found.value();
        }
        std::sort(candidates.begin(), candidates.end());

        bool connected = false;
        for (int j : qAsConst(candidates)) {
            QObject* sender = objects.at(j);
            const QMetaMethod signal = segnaleCercato(sender, slot + nameLength.at(j) + 4, slot);
            if (signal.isValid() && QObject::connect(sender, signal, owner, method)) {
                connected = true;
                break;
            }
        }
        if (connected) {
            // The overloads made for default arguments are the same slot.
            while (meta->method(i + 1).attributes() & QMetaMethod::Cloned)
                ++i;
        } else if (!(method.attributes() & QMetaMethod::Cloned)) {
            const int paren = signature.indexOf('(');
            if (signature.lastIndexOf('_', paren - 1) > 3)
                qWarning("QMetaObject::connectSlotsByName: No matching signal for %s", slot);
        }
    }
}
