#include "registrotracce.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QTimer>

namespace {

RegistroTracce* g_registro = nullptr;

} // namespace

RegistroTracce::RegistroTracce()
{
    g_registro = this;
    m_precedente = qInstallMessageHandler(&RegistroTracce::gestore);
    QLoggingCategory::setFilterRules(QStringLiteral("veltocad.trace=true"));
}

RegistroTracce::~RegistroTracce()
{
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(m_precedente);
    g_registro = nullptr;
}

void RegistroTracce::gestore(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (RegistroTracce* self = g_registro) {
        self->righe.append(message);
        emit self->riga(message);
        if (self->m_precedente)
            self->m_precedente(type, context, message);
    }
}

int RegistroTracce::trova(const QString& text, int from) const
{
    for (int i = from; i < righe.size(); ++i)
        if (righe.at(i).contains(text))
            return i;
    return -1;
}

bool RegistroTracce::attendi(const QString& text, int limitMs)
{
    if (contiene(text))
        return true;
    QEventLoop loop;
    bool seen = false;
    const auto connection = connect(this, &RegistroTracce::riga, &loop, [&](const QString& line) {
        if (line.contains(text)) {
            seen = true;
            loop.quit();
        }
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    disconnect(connection);
    return seen;
}
