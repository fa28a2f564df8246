#include "odifcutils.h"

#include "odifcfile.h"

namespace {
const QByteArray kContesto("IFCGEOMETRICREPRESENTATIONCONTEXT");
const QByteArray kSottocontesto("IFCGEOMETRICREPRESENTATIONSUBCONTEXT");

// The kit's tables lack the sub-context: its values are read by position.
QString testoIn(const OdDAI::ApplicationInstance* i, size_t posizione)
{
    const std::vector<IfcValue>& v = i->values();
    return posizione < v.size() && v[posizione].kind == IfcValue::String ? v[posizione].text : QString();
}

const OdDAI::ApplicationInstance* genitore(const OdDAI::ApplicationInstance* sotto)
{
    const std::vector<IfcValue>& v = sotto->values();
    return v.size() > 6 && v[6].kind == IfcValue::Ref ? v[6].ref : nullptr;
}

bool diModello(const OdDAI::ApplicationInstance* c, bool withPlan)
{
    if (!c || c->typeName() != kContesto)
        return false;
    const IfcValue* dimensione = c->attr("coordinatespacedimension");
    const bool tre = dimensione && dimensione->kind == IfcValue::Integer && dimensione->integer == 3;
    const QString tipo = testoIn(c, 1);
    return (tipo.compare(QLatin1String("Model"), Qt::CaseInsensitive) == 0 && tre) ||
           (withPlan && tipo.compare(QLatin1String("Plan"), Qt::CaseInsensitive) == 0);
}
} // namespace

namespace OdIfc {
namespace Utils {

std::vector<OdDAIObjectId> getDefaultRepresentationContextsSelection(const OdIfcFile* file, bool withPlan)
{
    std::vector<OdDAIObjectId> scelti;
    if (!file)
        return scelti;
    const OdDAI::ModelPtr model = file->getModel(OdDAI::sdaiRO);
    for (size_t k = 0; k < model->instanceCount(); ++k) {
        OdDAI::ApplicationInstance* i = model->instanceAt(k);
        if (diModello(i, withPlan)) {
            scelti.push_back(i->id());
        } else if (i->typeName() == kSottocontesto && diModello(genitore(i), withPlan)) {
            const QString nome = testoIn(i, 0);
            if (nome.isEmpty() || nome == QLatin1String("Body"))
                scelti.push_back(i->id());
        }
    }
    return scelti;
}

std::vector<OdDAIObjectId> getAllRepresentationContexts(const OdIfcFile* file)
{
    std::vector<OdDAIObjectId> tutti;
    if (!file)
        return tutti;
    const OdDAI::ModelPtr model = file->getModel(OdDAI::sdaiRO);
    for (size_t k = 0; k < model->instanceCount(); ++k) {
        OdDAI::ApplicationInstance* i = model->instanceAt(k);
        if (i->typeName() == kContesto || i->typeName() == kSottocontesto ||
            i->typeName() == "IFCREPRESENTATIONCONTEXT")
            tutti.push_back(i->id());
    }
    return tutti;
}

} // namespace Utils
} // namespace OdIfc
