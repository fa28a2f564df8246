#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "elements/partecomune.h"

// A text's record as a text writes it and reads it back: the markup of its
// document, its place and look, then the common part of an element. A
// text kept with no item of its own (a dimension's measure) keeps this.
struct RecordTesto
{
    QString html;
    qreal rotazione = 0;
    qreal scala = 1;
    QPointF pos;
    QFont font;
    QTransform trasformazione;
    bool sfondo = false;
    QColor coloreArea = QColor(Qt::white);
    qreal opacita = 1;
    QColor colore;
    qreal z = 0;
    bool dimFix = false;
    QRectF rectDraw;
    qreal larghezza = -1;
    qint32 allineamento = Qt::AlignLeft;
    // The document's margin, kept first in the common part's real list.
    qreal margine = 0;
    bool conMargine = false;
    ParteComune comune;

    void scrivi(QDataStream& out) const;
    // False on damage, the stream then failed. series is the file's; kind
    // the type code of the item it was written by, for the messages.
    bool leggi(QDataStream& in, int series, int kind);
    // The text's own fields, before the common part.
    void scriviTesto(QDataStream& out) const;
    bool leggiTesto(QDataStream& in, int series, int kind);
    // The margin the common part's real list read gives, when it has one.
    static bool leggiMargine(QDataStream& in, const QVector<qreal>& reals, int kind, qreal& margin);

    // Whether the reader takes these measures back.
    static bool valoriValidi(qreal rotation, qreal scale, qreal z, qreal width, const QPointF& pos,
                             const QTransform& transform, const QRectF& rectDraw);
};
