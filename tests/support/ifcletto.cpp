#include "ifcletto.h"

#include <QStringList>
#include <cmath>

#include "platform/ifckit/odifchostappservices.h"

IfcLetto::IfcLetto(const QString& path) : file(OdIfcHostAppServices().createDatabase(0))
{
    ok = file->readFile(path) == eOk;
    errore = file->readError();
}

QVector<OdDAI::ApplicationInstance*> IfcLetto::di(const char* type) const
{
    QVector<OdDAI::ApplicationInstance*> out;
    const OdDAI::ModelPtr model = file->getModel();
    for (size_t i = 0; i < model->instanceCount(); ++i) {
        if (model->instanceAt(i)->typeName() == type)
            out.append(model->instanceAt(i));
    }
    return out;
}

OdDAI::ApplicationInstance* IfcLetto::chiamato(const char* type, const QString& name) const
{
    for (OdDAI::ApplicationInstance* instance : di(type)) {
        if (ifcTesto(instance, "name") == name)
            return instance;
    }
    return nullptr;
}

OdDAI::ApplicationInstance* ifcRif(const OdDAI::ApplicationInstance* instance, const char* attribute)
{
    const IfcValue* v = instance ? instance->attr(attribute) : nullptr;
    return v && v->kind == IfcValue::Ref ? v->ref : nullptr;
}

QVector<OdDAI::ApplicationInstance*> ifcRifs(const OdDAI::ApplicationInstance* instance, const char* attribute)
{
    QVector<OdDAI::ApplicationInstance*> out;
    const IfcValue* v = instance ? instance->attr(attribute) : nullptr;
    if (v && v->kind == IfcValue::List) {
        for (const IfcValue& item : v->list)
            out.append(item.kind == IfcValue::Ref ? item.ref : nullptr);
    }
    return out;
}

QString ifcTesto(const OdDAI::ApplicationInstance* instance, const char* attribute)
{
    const IfcValue* v = instance ? instance->attr(attribute) : nullptr;
    return v ? v->text : QString();
}

double ifcReale(const OdDAI::ApplicationInstance* instance, const char* attribute)
{
    const IfcValue* v = instance ? instance->attr(attribute) : nullptr;
    return v && v->kind == IfcValue::Real ? v->real : std::nan("");
}

QVector<double> ifcCoordinate(const OdDAI::ApplicationInstance* point)
{
    QVector<double> out;
    const IfcValue* v = point ? point->attr("coordinates") : nullptr;
    if (v) {
        for (const IfcValue& c : v->list)
            out.append(c.real);
    }
    return out;
}

QVector<double> ifcPosizione(const OdDAI::ApplicationInstance* localPlacement)
{
    return ifcCoordinate(ifcRif(ifcRif(localPlacement, "relativeplacement"), "location"));
}

bool ifcVicini(const QVector<double>& a, const QVector<double>& b, double eps)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > eps)
            return false;
    }
    return true;
}

QString ifcScrivi(const QVector<double>& v)
{
    QStringList parts;
    for (double d : v)
        parts.append(QString::number(d, 'g', 12));
    return QLatin1Char('(') + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}
