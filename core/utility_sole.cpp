// The sun's place in the sky and the calendar and clock of the sun dialogs.

#include "core/utility.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kGradiRad = 0.017453292519943295;
constexpr double kRadGradi = 57.29577951308232;

// Day of the year of each month's last day, in a common year.
constexpr int kFineMese[12] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

double declinazione(int giorno)
{
    return 23.45 * std::sin((giorno + 284) * 2 * M_PI / 365) * kGradiRad;
}

} // namespace

utility::PosizioneSole utility::posizioneSole(int giorno, double ora, double latitudineRad, double nord)
{
    PosizioneSole sole;
    const double delta = declinazione(giorno);
    // At noon itself the morning and afternoon branches meet: take the
    // afternoon one.
    if (ora == 12.0)
        ora = 12.01;
    const double omega = (ora - 12) * 15 * kGradiRad;
    const double phi = latitudineRad;
    const double senoE = std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::cos(omega);
    sole.elevazione = std::asin(std::max(-1.0, std::min(1.0, senoE)));
    // The azimuth from south as the angle of its own sine and cosine, so
    // that the equator needs no division by the latitude's sine.
    const double y = std::cos(delta) * std::fabs(std::sin(omega));
    const double x = std::sin(phi) * std::cos(delta) * std::cos(omega) - std::cos(phi) * std::sin(delta);
    sole.azimut = std::atan2(y, x);

    const double r = std::cos(sole.elevazione);
    const double a = ora < 12 ? sole.azimut - kRad90 : -(sole.azimut + kRad90);
    const double px = r * std::cos(a);
    const double py = r * std::sin(a);
    // The light element keeps a single-precision direction.
    const float dx = float(-px);
    const float dy = float(-py);
    const float dz = float(-std::sin(sole.elevazione));
    sole.direzione = QVector3D(dx, dy, dz);

    const float orizzontale = std::atan2(dx, dy) * 57.29578f - 90.0f;
    sole.orizzontale = double(orizzontale) + nord;
    if (sole.orizzontale < 0)
        sole.orizzontale += 360;
    const float s = std::sqrt(dx * dx + dy * dy);
    double verticale = std::fabs(std::atan(double(-dz) / double(s)) * kRadGradi);
    if (verticale > 90)
        verticale -= 90;
    sole.verticale = verticale;
    return sole;
}

bool utility::albaTramonto(int giorno, double latitudineRad, double& alba, double& tramonto)
{
    const double coseno = -(std::tan(declinazione(giorno)) * std::tan(latitudineRad));
    if (!(coseno >= -1 && coseno <= 1)) {
        alba = 0;
        tramonto = 24;
        return false;
    }
    const double w = std::acos(coseno) * kRadGradi / 15;
    alba = 12 - w;
    tramonto = 12 + w;
    return true;
}

void utility::GiornoAnnoToGiornoMese(int giornoAnno, int& giorno, int& mese)
{
    if (giornoAnno < 1 || giornoAnno > 365) {
        giorno = 1;
        mese = 1;
        return;
    }
    mese = 0;
    while (kFineMese[mese] < giornoAnno)
        ++mese;
    giorno = mese == 0 ? giornoAnno : giornoAnno - kFineMese[mese - 1];
}

int utility::GiornoMeseToGiornoAnno(int giorno, int mese)
{
    if (giorno < 1 || giorno > 31 || mese < 0 || mese > 11)
        return 1;
    // The day is not held to its month's length: 31 February is 3 March.
    return (mese == 0 ? 0 : kFineMese[mese - 1]) + giorno;
}

void utility::OraDecToOraMinuto(double oraDec, int& ora, int& minuto)
{
    ora = 12;
    minuto = 0;
    if (!(oraDec >= 0 && oraDec <= 24))
        return;
    oraDec += kTolleranzaZero;
    ora = int(oraDec);
    minuto = int((oraDec - ora) * 0.6 * 100);
}

QString utility::OraDecToOraMinutoStr(double oraDec)
{
    int ora = 0, minuto = 0;
    OraDecToOraMinuto(oraDec, ora, minuto);
    return QStringLiteral("%1:%2").arg(ora).arg(minuto);
}

double OraMinutoToOraDec(short ora, short minuto)
{
    if (quint16(ora) > 24 || quint16(minuto) > 60)
        return 0;
    return ora + minuto * 1.6666666666666667 / 100;
}
