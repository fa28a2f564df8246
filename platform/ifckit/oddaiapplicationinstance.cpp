#include "oddaiapplicationinstance.h"

#include "oddaimodel.h"

namespace OdDAI {

namespace {

bool identificatore(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool lettera = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
        if (!lettera && !(i > 0 && c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    return true;
}

// The value as the attribute's kind takes it; false when it does not.
bool converti(const IfcSchema& schema, const Model* model, const IfcSchema::Type& type,
              const OdRxValue& v, IfcValue& out)
{
    switch (type.kind) {
    case IfcSchema::String:
        if (v.kind() != OdRxValue::Text)
            return false;
        out.kind = IfcValue::String;
        out.text = v.text();
        return true;
    case IfcSchema::Guid:
        if ((v.kind() != OdRxValue::Guid && v.kind() != OdRxValue::Text)
            || !OdIfcGUID::isValid(v.text().toLatin1()))
            return false;
        out.kind = IfcValue::String;
        out.text = v.text();
        return true;
    case IfcSchema::Real:
        if (v.kind() == OdRxValue::Real)
            out.real = v.real();
        else if (v.kind() == OdRxValue::Integer)
            out.real = double(v.integer());
        else
            return false;
        out.kind = IfcValue::Real;
        return true;
    case IfcSchema::Integer:
        if (v.kind() != OdRxValue::Integer)
            return false;
        out.kind = IfcValue::Integer;
        out.integer = v.integer();
        return true;
    case IfcSchema::Boolean:
    case IfcSchema::Logical:
        if (v.kind() != OdRxValue::Boolean)
            return false;
        out.kind = type.kind == IfcSchema::Boolean ? IfcValue::Boolean : IfcValue::Logical;
        out.integer = v.integer();
        return true;
    case IfcSchema::Enum: {
        const std::vector<QByteArray>* items = schema.enumItems(type.name);
        if (v.kind() == OdRxValue::Text) {
            const QString name = v.text().toUpper();
            if (!identificatore(name))
                return false;
            if (items && std::find(items->begin(), items->end(), name.toLatin1()) == items->end())
                return false;
            out.kind = IfcValue::Enum;
            out.text = name;
            return true;
        }
        if (v.kind() != OdRxValue::Integer || !items || v.integer() < 0)
            return false;
        const auto n = static_cast<long long>(items->size());
        if (v.integer() == n) {
            // One past the last item: the kit's "unset".
            out.kind = IfcValue::Unset;
            return true;
        }
        if (v.integer() > n)
            return false;
        out.kind = IfcValue::Enum;
        out.text = QString::fromLatin1(items->at(size_t(v.integer())));
        return true;
    }
    case IfcSchema::Ref: {
        if (v.kind() != OdRxValue::Id || v.id().isNull())
            return false;
        ApplicationInstance* target = v.id().instance();
        if (target->model() != model || !target->entity()
            || !schema.isKindOf(*target->entity(), type.name))
            return false;
        out.kind = IfcValue::Ref;
        out.ref = target;
        return true;
    }
    case IfcSchema::List: {
        if (v.kind() != OdRxValue::List)
            return false;
        const long long n = static_cast<long long>(v.list().size());
        if (n != 0 && (n < type.min || (type.max >= 0 && n > type.max)))
            return false;
        IfcSchema::Type item;
        item.kind = type.itemKind;
        item.name = type.name;
        IfcValue list;
        list.kind = IfcValue::List;
        list.list.resize(size_t(n));
        for (size_t i = 0; i < size_t(n); ++i) {
            if (!converti(schema, model, item, v.list()[i], list.list[i]))
                return false;
        }
        out = std::move(list);
        return true;
    }
    }
    return false;
}

} // namespace

ApplicationInstance::ApplicationInstance(const IfcSchema* schema, const IfcSchema::Entity* entity,
                                         const QByteArray& typeName)
    : m_schema(schema)
    , m_entity(entity)
    , m_typeName(typeName)
{
    if (entity) {
        m_values.resize(entity->attributes.size());
        for (size_t i = 0; i < m_values.size(); ++i) {
            if (entity->attributes[i].derived)
                m_values[i].kind = IfcValue::Derived;
        }
    }
}

OdDAIObjectId ApplicationInstance::id() const
{
    return m_number ? OdDAIObjectId(const_cast<ApplicationInstance*>(this)) : OdDAIObjectId();
}

bool ApplicationInstance::assegna(int index, const OdRxValue& value)
{
    if (index < 0 || !m_entity)
        return false;
    const IfcSchema::Attribute& a = m_entity->attributes[size_t(index)];
    if (a.derived)
        return false;
    IfcValue v;
    if (!converti(*m_schema, m_model, a.type, value, v))
        return false;
    m_values[size_t(index)] = std::move(v);
    return true;
}

bool ApplicationInstance::putAttr(const char* name, const OdRxValue& value)
{
    return m_entity && assegna(IfcSchema::attributeIndex(*m_entity, QByteArray(name)), value);
}

bool ApplicationInstance::putAttr(OdIfc::OdIfcAttribute attribute, const OdRxValue& value)
{
    return putAttr(OdIfc::attributeName(attribute), value);
}

bool ApplicationInstance::putAttrCaseInsensitive(const char* name, const OdRxValue& value)
{
    return putAttr(QByteArray(name).toLower().constData(), value);
}

bool ApplicationInstance::testAttr(const char* name) const
{
    const IfcValue* v = attr(name);
    return v && v->kind != IfcValue::Unset && v->kind != IfcValue::Derived;
}

const IfcValue* ApplicationInstance::attr(const char* name) const
{
    if (!m_entity)
        return nullptr;
    const int i = IfcSchema::attributeIndex(*m_entity, QByteArray(name));
    return i < 0 ? nullptr : &m_values[size_t(i)];
}

} // namespace OdDAI
