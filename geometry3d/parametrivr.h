#pragma once

class QDataStream;
class QString;

// The hidden-line view's options, kept in "vectorial2.vltcfg": the smallest
// face area, the planarity tolerance, the crease angle and the tolerances
// of the union of faces.
class ParametriVR
{
public:
    double minArea = 0.5;
    double planarTol = 0.001;
    double alfa = 20;
    double tolUnionX = 0.01;
    double tolUnionY = 0.01;
    double tolUnionZ = 0.01;
    bool isRealUnion = true;

    void saveParametriVR(QDataStream& out) const;
    // A short stream, or a value that is not a finite number, leaves the
    // record as it was and marks the stream.
    bool loadParametriVR(QDataStream& in);

    // Writes "vectorial2.vltcfg" in the user's settings folder.
    bool salvaFile(QString* error = nullptr) const;

    bool operator==(const ParametriVR& other) const;
    bool operator!=(const ParametriVR& other) const { return !(*this == other); }
};

// The vector view's parameters of the whole program: the removal, the
// window's options file and the options dialog share this one record.
ParametriVR& parametriVR();
