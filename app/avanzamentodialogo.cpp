/*
 * Passes progress to the box and turns its rejected signal into a flag the walk can poll; with a
 * null box the calls do nothing.
 */
#include "avanzamentodialogo.h"

#include <QCoreApplication>
#include <QProgressBar>

#include "Dialog/dialogreadwritedxfdwg.h"

AvanzamentoDialogo::AvanzamentoDialogo(DialogReadWriteDxfDwg* box)
    : m_box(box)
{
    // With m_ascolto as context, the connection ends when this object is destroyed.
    if (m_box)
        QObject::connect(m_box, &QDialog::rejected, &m_ascolto, [this] { m_annullato = true; });
}

void AvanzamentoDialogo::setValore(int percento)
{
    if (m_box)
        m_box->progressBar()->setValue(percento);
}

void AvanzamentoDialogo::setTesto(const QString& testo)
{
    if (m_box)
        m_box->setNameFile(testo);
}

void AvanzamentoDialogo::tieniVivo()
{
    if (m_box && m_box->isVisible())
        QCoreApplication::processEvents();
}
