#include "ifcstepwriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>
#include <QSet>
#include <charconv>
#include <cmath>

#include "oddaimodel.h"
#include "odifcfile.h"
#include "platform/odbase/oderror.h"

namespace {

constexpr int kBlocco = 1 << 16;

class Uscita
{
public:
    explicit Uscita(QIODevice& out) : m_out(out) { m_buffer.reserve(kBlocco + 4096); }
    void append(const QByteArray& s) { m_buffer.append(s); svuotaSePieno(); }
    void append(const char* s) { m_buffer.append(s); svuotaSePieno(); }
    void append(char c) { m_buffer.append(c); }
    bool fine()
    {
        svuota();
        return m_ok;
    }

private:
    void svuotaSePieno()
    {
        if (m_buffer.size() >= kBlocco)
            svuota();
    }
    void svuota()
    {
        if (m_ok && !m_buffer.isEmpty() && m_out.write(m_buffer) != m_buffer.size())
            m_ok = false;
        m_buffer.clear();
    }

    QIODevice& m_out;
    QByteArray m_buffer;
    bool m_ok = true;
};

[[noreturn]] void rifiuta(const OdDAI::ApplicationInstance& instance, const IfcSchema::Attribute& a, const char* why)
{
    const QString text = QCoreApplication::translate("OdIfcFile", why)
                             .arg(instance.number())
                             .arg(QString::fromLatin1(instance.typeName()), QString::fromLatin1(a.name));
    throw OdError(eInvalidInput, text);
}

void scriviValore(Uscita& out, const IfcValue& v)
{
    switch (v.kind) {
    case IfcValue::Unset: out.append('$'); break;
    case IfcValue::Derived: out.append('*'); break;
    case IfcValue::Real: out.append(IfcStepWriter::real(v.real)); break;
    case IfcValue::Integer: out.append(QByteArray::number(v.integer)); break;
    case IfcValue::Boolean: out.append(v.integer ? ".T." : ".F."); break;
    case IfcValue::Logical: out.append(v.integer == 1 ? ".T." : v.integer == 0 ? ".F." : ".U."); break;
    case IfcValue::Enum:
        out.append('.');
        out.append(v.text.toLatin1());
        out.append('.');
        break;
    case IfcValue::String: out.append(IfcStepWriter::string(v.text)); break;
    case IfcValue::Ref:
        out.append('#');
        out.append(QByteArray::number(v.ref->number()));
        break;
    case IfcValue::NameRef:
        out.append('#');
        out.append(QByteArray::number(v.integer));
        break;
    case IfcValue::List:
        out.append('(');
        for (size_t i = 0; i < v.list.size(); ++i) {
            if (i)
                out.append(',');
            scriviValore(out, v.list[i]);
        }
        out.append(')');
        break;
    case IfcValue::Typed:
        out.append(v.text.toLatin1());
        out.append('(');
        if (!v.list.empty())
            scriviValore(out, v.list[0]);
        out.append(')');
        break;
    }
}

bool finito(const IfcValue& v)
{
    if (v.kind == IfcValue::Real)
        return std::isfinite(v.real);
    for (const IfcValue& item : v.list) {
        if (!finito(item))
            return false;
    }
    return true;
}

QByteArray listaTesti(const QStringList& texts)
{
    QByteArray s("(");
    for (int i = 0; i < texts.size(); ++i) {
        if (i)
            s.append(',');
        s.append(IfcStepWriter::string(texts.at(i)));
    }
    s.append(')');
    return s;
}

} // namespace

QByteArray IfcStepWriter::real(double value)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    QByteArray digits(buffer, int(r.ptr - buffer));
    const int e = digits.indexOf('e');
    QByteArray mantissa = e >= 0 ? digits.left(e) : digits;
    QByteArray exponent = e >= 0 ? digits.mid(e + 1) : QByteArray();
    if (!mantissa.contains('.'))
        mantissa.append('.');
    if (exponent.isEmpty())
        return mantissa;
    return mantissa + 'E' + exponent;
}

QByteArray IfcStepWriter::string(const QString& text)
{
    QByteArray s;
    s.reserve(text.size() + 2);
    s.append('\'');
    const int n = text.size();
    for (int i = 0; i < n;) {
        const ushort c = text.at(i).unicode();
        if (c >= 0x20 && c < 0x7f) {
            if (c == '\'')
                s.append("''");
            else if (c == '\\')
                s.append("\\\\");
            else
                s.append(char(c));
            ++i;
            continue;
        }
        // A run of characters of one plane: \X2\ for 16 bits each, \X4\ beyond.
        const bool esteso = text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate();
        s.append(esteso ? "\\X4\\" : "\\X2\\");
        while (i < n) {
            const QChar q = text.at(i);
            if (q.unicode() >= 0x20 && q.unicode() < 0x7f)
                break;
            const bool coppia = q.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate();
            if (coppia != esteso)
                break;
            if (coppia) {
                const uint code = QChar::surrogateToUcs4(q, text.at(i + 1));
                s.append(QByteArray::number(code, 16).toUpper().rightJustified(8, '0'));
                i += 2;
            } else {
                s.append(QByteArray::number(q.unicode(), 16).toUpper().rightJustified(4, '0'));
                ++i;
            }
        }
        s.append("\\X0\\");
    }
    s.append('\'');
    return s;
}

bool IfcStepWriter::write(const OdIfcFile& file, const QString& fileName, QIODevice& device)
{
    const OdDAI::OdHeaderSectionPtr header = file.getHeaderSection();
    const OdDAI::ModelPtr model = file.getModel();
    Uscita out(device);
    out.append("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(");
    out.append(listaTesti(header->fileDescription()->description()));
    out.append(',');
    out.append(string(header->fileDescription()->implementationLevel()));
    out.append(");\nFILE_NAME(");
    out.append(string(header->name.isEmpty() ? fileName : header->name));
    out.append(',');
    out.append(string(header->timeStamp.isEmpty()
                          ? QDateTime::currentDateTime().toString(Qt::ISODate)
                          : header->timeStamp));
    out.append(',');
    out.append(listaTesti(header->author));
    out.append(',');
    out.append(listaTesti(header->organization));
    out.append(',');
    out.append(string(header->preprocessorVersion));
    out.append(',');
    out.append(string(header->originatingSystem));
    out.append(',');
    out.append(string(header->authorization));
    out.append(");\nFILE_SCHEMA(");
    QStringList schemas = header->schemas;
    if (schemas.isEmpty() && model->schema())
        schemas.append(QString::fromLatin1(model->schema()->fileSchema()));
    out.append(listaTesti(schemas));
    out.append(");\nENDSEC;\nDATA;\n");

    QSet<QString> guids;
    for (size_t k = 0; k < model->instanceCount(); ++k) {
        const OdDAI::ApplicationInstance& instance = *model->instanceAt(k);
        const IfcSchema::Entity* entity = instance.entity();
        const std::vector<IfcValue>& values = instance.values();
        if (entity) {
            for (size_t i = 0; i < values.size(); ++i) {
                const IfcSchema::Attribute& a = entity->attributes[i];
                const IfcValue& v = values[i];
                if (v.kind == IfcValue::Unset && !a.optional && !a.derived)
                    rifiuta(instance, a, QT_TRANSLATE_NOOP("OdIfcFile", "#%1 %2: manca l'attributo obbligatorio %3"));
                if (!finito(v))
                    rifiuta(instance, a, QT_TRANSLATE_NOOP("OdIfcFile", "#%1 %2: l'attributo %3 non è un numero finito"));
                if (v.kind == IfcValue::List && v.list.empty() && !a.optional)
                    rifiuta(instance, a, QT_TRANSLATE_NOOP("OdIfcFile", "#%1 %2: la lista obbligatoria %3 è vuota"));
                if (a.type.kind == IfcSchema::Guid && v.kind == IfcValue::String && !guids.contains(v.text))
                    guids.insert(v.text);
                else if (a.type.kind == IfcSchema::Guid && v.kind == IfcValue::String)
                    rifiuta(instance, a, QT_TRANSLATE_NOOP("OdIfcFile", "#%1 %2: il valore di %3 è già di un'altra istanza"));
            }
        }
        out.append('#');
        out.append(QByteArray::number(instance.number()));
        out.append('=');
        out.append(instance.typeName());
        out.append('(');
        for (size_t i = 0; i < values.size(); ++i) {
            if (i)
                out.append(',');
            // An optional list left empty is not set.
            if (values[i].kind == IfcValue::List && values[i].list.empty() && entity)
                out.append('$');
            else
                scriviValore(out, values[i]);
        }
        out.append(");\n");
    }
    out.append("ENDSEC;\nEND-ISO-10303-21;\n");
    return out.fine();
}
