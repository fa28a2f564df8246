#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

// IFC++'s check of a file through the ifccontrollo child beside the test:
// its JSON, or an error text in "failure".
QJsonObject controllaIfcpp(const QString& path);
// The failure and the error messages of a check.
QStringList erroriIfcpp(const QJsonObject& esito);
// The product of the check named name; empty when there is none.
QJsonObject prodottoIfcpp(const QJsonObject& esito, const QString& name);
