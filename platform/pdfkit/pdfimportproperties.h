#pragma once

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "platform/dwgkit/oddbdatabase.h"
Q_DECLARE_METATYPE(OdDbDatabase*)

// The importer's named values, in the order they were put.
class PdfImportProperties
{
public:
    // A name put again keeps its place and takes the new value.
    void putAt(const QString& name, const QVariant& value);
    QVariant getAt(const QString& name) const;
    bool has(const QString& name) const;
    QStringList names() const;
    void clear() { m_values.clear(); }

private:
    QVector<QPair<QString, QVariant>> m_values;
};
