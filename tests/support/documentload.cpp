/*
 * Loads a saved file into a document's scene and reports the outcome. The plain variant returns
 * only the flag; the other also collects the failure text through a callback and checks that the
 * reader opened no dialog.
 */
#include "documentload.h"

#include <QtTest>

#include "io/cserialize.h"
#include "io/letturadocumento.h"
#include "document/documento.h"
#include "messagerecord.h"

bool readsInto(const QString& file, Documento* target)
{
    bool ok = false;
    CSerialize::loadGraphics(file, target->scene(), &ok);
    return ok;
}

QString readFailure(const QString& file, Documento* target, bool* ok)
{
    MessageRecord record;
    LetturaDocumento lettura;
    QString why;
    int told = 0;
    lettura.fallita = [&why, &told](const QString& text) {
        why = text;
        ++told;
    };
    bool whole = false;
    CSerialize::loadGraphics(file, target->scene(), &whole, &lettura);
    if (ok)
        *ok = whole;
    // The reader tells the user nothing itself, and its caller once at most.
    QTest::qVerify(record.messages.isEmpty() && record.questions.isEmpty(), "nothing told mid-read",
                   qPrintable(record.texts().join(QStringLiteral("; "))), __FILE__, __LINE__);
    // A whole read must make no call to fallita and a failed one exactly one. A failed check is
    // recorded in the test, yet the reason is still returned.
    QTest::qVerify(told == (whole ? 0 : 1), "the failure told once", "", __FILE__, __LINE__);
    return why;
}
