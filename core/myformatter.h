#pragma once

#include <QChar>
#include <QString>

class QLineEdit;
class QTableWidgetItem;

// Factors from the internal units (cm, cm², cm³) to the displayed ones.
constexpr double kcm2mm = 10.0;
constexpr double kcmq2mmq = 100.0;
constexpr double kcmc2mmc = 1000.0;
constexpr double kcm2m = 0.01;
constexpr double kcmq2mq = 0.0001;
constexpr double kcmc2mc = 0.000001;
constexpr double kcm2km = 0.00001;
constexpr double kcmq2kmq = 1e-10;
constexpr double kcmc2kmc = 1e-15;
constexpr double kcm2inch = 0.39370079;
constexpr double kcmq2inchq = 0.155000312046624;
constexpr double kcmc2inchc = 0.061023745303002;
constexpr double kcm2feet = 0.0328084;
constexpr double kcmq2feetq = 0.00107639111056;
constexpr double kcmc2feetc = 3.531467011169671e-5;

// Turns internal values (cm, cm², cm³, degrees) into text in the user's unit
// and reads typed text back. One formatter serves one kind of quantity.
class MyFormatter
{
public:
    // The numbers are stored in the settings: never renumber.
    enum UnitOfMeasure {
        KUMutente = 0,
        kmillimetri = 1,
        kcentimetri = 2,
        kmetri = 3,
        kchilometri = 4,
        kpollici = 5,
        kpiedi = 6,
        kpiediFraz = 7
    };

    enum UnitOfAngles { ksessadecimali = 0, kcentesimali = 1 };

    MyFormatter();
    MyFormatter(double fc, int nd, int c);

    void setFattoreConversione(double fc) { mfattoreConversione = fc; }
    double fattoreConversione() const { return mfattoreConversione; }
    void setNumeroDecimali(int nd) { mnumeroDecimali = nd; }
    int numeroDecimali() const { return mnumeroDecimali; }
    void setCampo(int c) { mcampo = c; }
    void setFormattazione(double fc, int nd, int c)
    {
        mfattoreConversione = fc;
        mnumeroDecimali = nd;
        mcampo = c;
    }
    void setRealRange(double max, double min)
    {
        mmaxReal = max;
        mminReal = min;
    }
    UnitOfMeasure unitaDiMisura() const { return munitOfMeasure; }
    UnitOfAngles unitaMisuraAngoli() const { return munitOfAngles; }

    void setUnitaDiMisura(UnitOfMeasure unit);
    void setUnitaDiMisuraArea(UnitOfMeasure unit);
    void setUnitaDiMisuraVolume(UnitOfMeasure unit);
    void setUnitaAngoli(UnitOfAngles unit);

    QString formatReal(double d) const;
    QString formatReal(double d, int campo, int numeroDecimali) const;
    QString formatInt(int i) const;
    QString CmToPolliciFraz(double valCm, int campo) const;

    QString unitaDiMisuraStr() const;
    QString unitaDiMisuraStrArea() const;
    QString unitaDiMisuraStrVolume() const;

    bool stringToReal(const QString& text, double& result) const;
    bool stringToInt(const QString& text, int& result) const;
    bool PolliciFrazToCm(const QString& text, double& valCm, bool okMsg) const;

    bool lineEditToReal(QLineEdit* le, double& result) const;
    bool lineEditToReal(QLineEdit* le, double min, double max, double& result) const;
    bool lineEditToReal(QTableWidgetItem* item, double min, double max, double& result) const;
    bool lineEditToInt(QLineEdit* le, int min, int max, int& result) const;
    bool lineEditToInt(QTableWidgetItem* item, int min, int max, int& result) const;

private:
    // The common part of the validating readers: false after the message box
    // when the text does not parse or lies outside [min, max].
    bool checkReal(const QString& text, double min, double max, double& result) const;
    bool checkInt(const QString& text, int min, int max, int& result) const;

    double mfattoreConversione = 1.0;
    int mnumeroDecimali = 2;
    int mcampo = 0;
    double mmaxReal = 1e99;
    double mminReal = -1e99;
    UnitOfMeasure munitOfMeasure = kcentimetri;
    UnitOfAngles munitOfAngles = ksessadecimali;

public:
    // Written in place of '.' in formatted text; the system's by default.
    QChar separatoreDecimale;
};
