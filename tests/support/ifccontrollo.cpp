#include "ifccontrollo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

QJsonObject controllaIfcpp(const QString& path)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ifccontrollo"),
                  {QStringLiteral("controllo"), path});
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {{QStringLiteral("failure"), QString::fromLocal8Bit(process.readAllStandardError())}};
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

QStringList erroriIfcpp(const QJsonObject& esito)
{
    QStringList out;
    if (esito.contains(QStringLiteral("failure")))
        out.append(esito.value(QStringLiteral("failure")).toString());
    for (const QJsonValue& m : esito.value(QStringLiteral("messages")).toArray()) {
        if (m.toObject().value(QStringLiteral("type")).toString() == QLatin1String("error"))
            out.append(m.toObject().value(QStringLiteral("text")).toString());
    }
    return out;
}

QJsonObject prodottoIfcpp(const QJsonObject& esito, const QString& name)
{
    for (const QJsonValue& p : esito.value(QStringLiteral("products")).toArray()) {
        if (p.toObject().value(QStringLiteral("name")).toString() == name)
            return p.toObject();
    }
    return {};
}
