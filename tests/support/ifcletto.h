#pragma once

#include <QString>
#include <QVector>

#include "platform/ifckit/odifcfile.h"

// An IFC file read back by the kit's strict reader, with what it holds.
struct IfcLetto
{
    explicit IfcLetto(const QString& path);
    // The instances of the type (upper case), in file order.
    QVector<OdDAI::ApplicationInstance*> di(const char* type) const;
    // The first instance of the type named name.
    OdDAI::ApplicationInstance* chiamato(const char* type, const QString& name) const;

    OdIfcFilePtr file;
    bool ok = false;
    QString errore;
};

OdDAI::ApplicationInstance* ifcRif(const OdDAI::ApplicationInstance* instance, const char* attribute);
QVector<OdDAI::ApplicationInstance*> ifcRifs(const OdDAI::ApplicationInstance* instance, const char* attribute);
// Text, enumeration item or GUID; empty when unset.
QString ifcTesto(const OdDAI::ApplicationInstance* instance, const char* attribute);
// NaN when unset.
double ifcReale(const OdDAI::ApplicationInstance* instance, const char* attribute);
QVector<double> ifcCoordinate(const OdDAI::ApplicationInstance* point);
// The location of a local placement.
QVector<double> ifcPosizione(const OdDAI::ApplicationInstance* localPlacement);
// Equal coordinate by coordinate within eps.
bool ifcVicini(const QVector<double>& a, const QVector<double>& b, double eps = 1e-9);
// "(x, y, z)" for failure texts.
QString ifcScrivi(const QVector<double>& v);
