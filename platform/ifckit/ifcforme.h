#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <vector>

// The shells IFC++ made of a file, as its helper writes them (text, one
// record a line):
//   VELTOCADIFC 1
//   S <context> <vertices> <faces> <-|r,g,b,a> <representation identifier>
//   v <x> <y> <z>               one per vertex, metres, placement applied
//   <n> <i1> ... <in>           one per face, indices into the shell's vertices
//   M <E|W> <text>              a message of the library
//   FINE <entities left out>
// The stream is outside data: counts, indices and numbers are checked, and
// a fault ends the reading with the shells complete before it.
class IfcForme
{
public:
    struct Guscio
    {
        int contesto = -1; // the file's instance name of the representation's context
        QByteArray identificatore;
        bool colorato = false;
        int rgba[4] = {0, 0, 0, 255};
        std::vector<double> vertici; // x, y, z of each vertex
        // Each face as its point count followed by its indices.
        std::vector<int> facce;
        int numeroFacce = 0;
    };
    struct Messaggio
    {
        bool errore = false;
        QString testo;
    };

    // Reads as much of the stream as is sound.
    static IfcForme leggi(const QByteArray& flusso);

    std::vector<Guscio> gusci;
    QVector<Messaggio> messaggi;
    int tralasciate = 0;
    // The closing line came: nothing was lost.
    bool completo = false;
    // Why the reading stopped early; empty when the stream was whole or
    // merely cut off.
    QString guasto;
    int erroriLibreria() const;
};
