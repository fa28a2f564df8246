#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

class CTipoLuceRec;

// A photoreal description of one light element: its renderer light type
// and named parameters. The pass does not read it; the lights panel edits
// its "name" and type.
class ExtendedLight : public QObject
{
    Q_OBJECT

public:
    explicit ExtendedLight(QString type, QObject* parent = nullptr);

    QString type() const { return m_type; }
    void setType(const QString& type) { m_type = type; }
    QMap<QString, QVariant> parameters() const { return m_parameters; }
    void setParameter(const QString& key, const QVariant& value) { m_parameters.insert(key, value); }
    // Invalid when the key is absent.
    QVariant parameter(const QString& key) const { return m_parameters.value(key); }
    // The element it stands for, not owned.
    CTipoLuceRec* ogreLight() const { return m_light; }
    void setOgreLight(CTipoLuceRec* light) { m_light = light; }

private:
    QString m_type;
    QMap<QString, QVariant> m_parameters;
    CTipoLuceRec* m_light = nullptr;
};
