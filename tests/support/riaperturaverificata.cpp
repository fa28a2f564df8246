#include "riaperturaverificata.h"

#include <QCoreApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "app/mainwindow.h"
#include "document/documento.h"
#include "documentoprova.h"
#include "io/cserialize.h"
#include "io/letturadocumento.h"

namespace {

QSet<const Documento*>& esenti()
{
    static QSet<const Documento*> set;
    return set;
}

// The document the saves are read into, made once, gone with the
// application; never checked itself.
DocumentoProva* g_lettore = nullptr;

DocumentoProva* lettore()
{
    if (!g_lettore) {
        g_lettore = new DocumentoProva;
        // Still named while it goes: its own closing is not checked.
        qAddPostRoutine([] {
            delete g_lettore;
            g_lettore = nullptr;
        });
    }
    return g_lettore;
}

bool inVerifica = false;

void allaChiusura(Documento* document)
{
    RiaperturaVerificata::verifica(document);
}

} // namespace

bool RiaperturaVerificata::salvaERiapri(Documento* document, QString* why)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("riapertura.vltc"));
    QString error;
    if (!CSerialize::saveGraphics(path, document, &error)) {
        if (why)
            *why = QStringLiteral("non si salva: ") + error;
        return false;
    }
    LetturaDocumento lettura;
    lettura.fallita = [&error](const QString& text) { error = text; };
    bool ok = false;
    CSerialize::loadGraphics(path, lettore()->scene(), &ok, &lettura);
    QFile::remove(path);
    if (!ok && why)
        *why = QStringLiteral("salvato, non si riapre: ") + error;
    return ok;
}

void RiaperturaVerificata::verifica(Documento* document)
{
    // A window half way through a read or a long step has nothing whole to
    // save; a test that failed already has told what went wrong.
    if (inVerifica || !QCoreApplication::instance() || !document || document == g_lettore || !document->scene()
        || esenti().remove(document) || QTest::currentTestFailed())
        return;
    if (auto* window = dynamic_cast<MainWindow*>(document); window && (window->m_caricamentoDocumento || window->isOccupied()))
        return;
    inVerifica = true;
    QString why;
    const bool ok = salvaERiapri(document, &why);
    inVerifica = false;
    if (ok)
        return;
    const QByteArray message = QByteArray("il documento del test ") + why.toUtf8();
    if (QTest::currentTestFunction())
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    else
        qFatal("%s", message.constData());
}

void RiaperturaVerificata::esenta(Documento* document)
{
    esenti().insert(document);
}

void RiaperturaVerificata::installa()
{
    Documento::setAllaChiusura(allaChiusura);
}
