#pragma once

#include <QBrush>
#include <QObject>
#include <QString>

#include "core/globaliunit.h"

class Documento;
class QDataStream;

// A named fill style; each kind is its own subclass. The main window is the
// parent of every fill and keeps one library per kind.
class CTipoFill : public QObject
{
    Q_OBJECT

public:
    explicit CTipoFill(QObject* parent = nullptr);

    virtual int tipo() const { return undefined; }
    virtual void serialize(QDataStream& out);
    virtual void deserialize(QDataStream& in);

    QString nomeFill() const { return m_nomeFill; }
    void setNomeFill(const QString& name) { m_nomeFill = name; }
    // The name as the interface shows it: the built-in solid fill keeps its
    // stored name in documents and settings, and reads in Italian on screen.
    QString nomeMostrato() const;
    // The stored name of the built-in solid fill, first of the bitmap fills.
    static QString nomePieno() { return QStringLiteral("Solid Pattern"); }
    QBrush fillBrush() const { return m_fillBrush; }
    void setFillBrush(const QBrush& brush) { m_fillBrush = brush; }

    void copia(QDataStream& out) { serialize(out); }
    // Position of this very object in the window's library of its kind.
    int indexFill(Documento* window) const;

    // The content hash of the brush's texture (empty without one), computed
    // once per texture content and kept.
    QByteArray hashTexture() const;
    // A hash of fields that equal fills share: finds the candidates of a
    // merge without walking the library.
    uint chiaveUnione() const;

protected:
    QString m_nomeFill;
    QBrush m_fillBrush;

private:
    mutable qint64 m_chiaveTexture = 0;
    mutable QByteArray m_hashTexture;
};

bool operator==(CTipoFill& a, CTipoFill& b);
QDataStream& operator<<(QDataStream& out, CTipoFill& fill);
QDataStream& operator>>(QDataStream& in, CTipoFill& fill);
