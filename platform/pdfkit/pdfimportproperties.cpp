#include "pdfimportproperties.h"

void PdfImportProperties::putAt(const QString& name, const QVariant& value)
{
    for (auto& entry : m_values) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    m_values.append(qMakePair(name, value));
}

QVariant PdfImportProperties::getAt(const QString& name) const
{
    for (const auto& entry : m_values) {
        if (entry.first == name)
            return entry.second;
    }
    return QVariant();
}

bool PdfImportProperties::has(const QString& name) const
{
    for (const auto& entry : m_values) {
        if (entry.first == name)
            return true;
    }
    return false;
}

QStringList PdfImportProperties::names() const
{
    QStringList out;
    for (const auto& entry : m_values)
        out.append(entry.first);
    return out;
}
