#pragma once

#include <QDataStream>
#include <QObject>
#include <QString>
#include <QVector>

// A named dash pattern: lengths alternating dash and gap, beginning with a
// dash, in centimetres measured on the screen; empty for a solid line.
class CTipoLinea : public QObject
{
    Q_OBJECT

public:
    explicit CTipoLinea(QObject* parent = nullptr);

    QString nome() const { return mnome; }
    void setNome(const QString& nome) { mnome = nome; }
    // The pattern itself: callers read and edit it in place.
    QVector<qreal>* dashPattern() { return &mDashPattern; }

    void serialize(QDataStream& out);
    void deserialize(QDataStream& in);

    friend QDataStream& operator<<(QDataStream& out, CTipoLinea& lineType);
    friend QDataStream& operator>>(QDataStream& in, CTipoLinea& lineType);
    friend bool operator==(CTipoLinea& a, CTipoLinea& b);

private:
    QVector<qreal> mDashPattern;
    QString mnome;
};
