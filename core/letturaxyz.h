#pragma once

#include <QChar>
#include <QStringView>

// How the columns of a point list are laid out: the meaning of each of the
// first five columns (LetturaXYZ::Campo) and the separator between them.
struct tFormatoXYZ
{
    int indexCampi[5] = {0, 1, 2, 3, 3};
    QChar separatore = QLatin1Char('\t');
    // The separator's entry in the format dialog: Tab, ",", ";", ":", blank.
    int indexSeparatore = 0;
};

// Reads one line of a point list (".xyz", ".txt") into a point in
// centimetres. The file's numbers are plain numbers with a dot or a comma as
// decimal mark: neither the user's unit nor typed expressions apply, only
// the unit of the file.
class LetturaXYZ
{
public:
    LetturaXYZ() = delete;

    enum Campo { kX = 0, kY, kZ, kIgnora };
    enum Unita { kMillimetri = 0, kCentimetri, kMetri, kPiedi, kPollici };
    enum Esito {
        RigaVuota, // nothing but blanks: no point and nothing to report
        Punto,
        Rifiutata, // not a point: skipped and counted
    };
    static constexpr int kColonne = 5;
    static constexpr int kSeparatori = 5;
    static constexpr int kUnita = 5;

    struct PuntoXYZ
    {
        double x = 0;
        double y = 0;
        double z = 0;
    };
    // What an import did: the points added and the lines it could not read.
    struct Conteggio
    {
        bool aperto = false;
        long long punti = 0;
        long long rifiutate = 0;
    };

    // Centimetres per unit of the file, for an Unita (centimetres for any other).
    static double fattoreUnita(int indexUM);
    // The separator of the format dialog's entry (Tab for any other).
    static QChar carattereSeparatore(int indexSeparatore);
    // A plain decimal number, blanks around it allowed; false for anything
    // else (expressions, units, several decimal marks, not finite).
    static bool leggiNumero(QStringView text, double& value);
    // One line: the columns marked X, Y or Z among the first five are read
    // and scaled by fattore; the others and any beyond the fifth are not
    // looked at. A line with fewer than two columns is no point.
    static Esito leggiRiga(QStringView line, const tFormatoXYZ& formato, double fattore, PuntoXYZ& punto);
};
