#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <OgreAxisAlignedBox.h>
#include <OgreVector.h>

#include "core/globaliunit.h"

class AvanzamentoLettura;
class LettoreLas;
class RAzEDPointcloud;

// The point files of a cloud import: point lists in text form and PTS files,
// and LAS files. Each file becomes one part: its points in the 3D view's
// axes (x east, y up, z the plan's y), in centimetres, less the selection's
// centre, with a colour each or none.
class LetturaNuvola
{
    Q_DECLARE_TR_FUNCTIONS(LetturaNuvola)

public:
    struct Opzioni
    {
        // Centimetres per unit of the file.
        double fattore = 1;
        // A point nearer than this to the last one kept, on every axis, is dropped.
        float distanza = 0;
        bool centra = false;
        // LAS colours of 8 bits, not 16.
        bool colori8bit = false;
    };
    // The centre of a selection: the first file with points sets it, when
    // centring is on; the later ones move by the same.
    struct Centro
    {
        Ogre::Vector3 valore = Ogre::Vector3::ZERO;
        bool fissato = false;
    };
    struct Esito
    {
        bool aperto = false;
        // The file's box, moved by the centre.
        Ogre::AxisAlignedBox box;
        qint64 totale = 0;
        qint64 letti = 0;
        qint64 tenuti = 0;
        // Lines whose coordinates are missing, not numbers or out of range.
        qint64 scartate = 0;
        // Records a LAS header counts that its file does not hold.
        qint64 mancanti = 0;
    };

    // By suffix: "las" and "laz" in any case are LAS files, the rest text.
    // inseriti is the selection's running count of kept points.
    static Esito leggi(const QString& path, const Opzioni& opzioni, Centro& centro, RAzEDPointcloud& parte,
                       qint64& inseriti, AvanzamentoLettura* avanzamento);
    static Esito leggiTesto(const QString& path, const Opzioni& opzioni, Centro& centro, RAzEDPointcloud& parte,
                            qint64& inseriti, AvanzamentoLettura* avanzamento);
    static Esito leggiLas(const QString& path, const Opzioni& opzioni, Centro& centro, RAzEDPointcloud& parte,
                          qint64& inseriti, AvanzamentoLettura* avanzamento);

    // The point lines of a text file and their box (x f, z f, -y f); -1
    // when it cannot be opened, the box then untouched.
    static qint64 countTotalLines(const QString& path, Ogre::AxisAlignedBox& box, float f);
    // A null box stays null; any other moves and is finite.
    static void translateAxisAlignedBox(Ogre::AxisAlignedBox& box, const Ogre::Vector3& v);
    // False when some point lies nearer than d to p on all three axes.
    static bool filtraNuvola(const QVector<pcloud>& points, const pcloud& p, double d);
    // The box of (x f, z f, y f) over every record, read from the first.
    static void calculateBoundingBoxLas(LettoreLas& reader, Ogre::AxisAlignedBox& box, double f);

    // The progress is refreshed every this many lines or points.
    static qint64 passo(qint64 totale);

private:
    static void fissaCentro(const Opzioni& opzioni, Centro& centro, const Ogre::AxisAlignedBox& box);
};
