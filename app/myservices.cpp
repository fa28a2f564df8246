#include "myservices.h"

#include <QCoreApplication>
#include <QDebug>
#include <QProgressBar>

#include "Dialog/dialogreadwritedxfdwg.h"
#include "app/mainwindow.h"
#include "exchange/importifc.h"
#include "core/utility.h"
#include "platform/odbase/oderror.h"
#include "platform/dwgkit/odkit.h"
#include "platform/dwgkit/odstaticrxobject.h"
#include "core/tracce.h"

namespace {
// Smallest move of the bar worth a repaint: 0.7 percentage points, in
// thousandths of the limit.
constexpr int kPassoMinimoMillesimi = 7;
} // namespace

MyServices& MyServices::attuale()
{
    static OdStaticRxObject<MyServices> servizi;
    return servizi;
}

void MyServices::init(MainWindow* window)
{
    m_mainWindow = window;
    try {
        odInitialize(this);
    } catch (const OdError& error) {
        const QString description = error.description();
        qCDebug(lcTraccia) << "Dxf-dwg not Initialized!" << int(error.code()) << description;
        utility::alertMessage(QCoreApplication::translate("MyServices", "Dxf-dwg: %1").arg(description));
    }
}

void MyServices::uninit()
{
    odUninitialize();
    // Once: a second call finds the kit stopped.
    if (m_mainWindow && m_mainWindow->m_needDestroyIFC) {
        m_mainWindow->m_needDestroyIFC = false;
        deinitializeIFC();
    }
    qCDebug(lcTraccia) << "bye bye cruel word :(°°°°";
}

void MyServices::createProgressBar(DialogReadWriteDxfDwg* dialog)
{
    qCDebug(lcTraccia) << "start1";
    m_mainDialog = dialog;
    if (!dialog)
        return;
    dialog->open();
    dialog->show();
}

void MyServices::destroyProgressBar()
{
    if (m_mainDialog)
        m_mainDialog->close();
    m_mainDialog = nullptr;
}

void MyServices::start(const OdString& displayString)
{
    Q_UNUSED(displayString)
    if (m_mainDialog)
        m_mainDialog->progressBar()->setValue(0);
}

void MyServices::stop()
{
    qCDebug(lcTraccia) << "progress meter stop";
}

void MyServices::setLimit(int max)
{
    m_limit = max;
    m_count = 0;
    m_shown = 0;
}

void MyServices::meterProgress()
{
    const qint64 before = m_count;
    m_count = before + 1;
    // Both percentages against the limit as this step found it.
    const qint64 limit = m_limit;
    if (before >= m_limit)
        m_limit *= 2;
    if (limit <= 0)
        return;
    // More than 0.7 percentage points since the last repaint, counted in
    // whole numbers so that exactly 0.7 never passes.
    const bool worthRepaint = (m_count - m_shown) * 1000 > qint64(kPassoMinimoMillesimi) * limit;
    if (worthRepaint && m_mainDialog) {
        m_mainDialog->progressBar()->setValue(int(m_count * 100 / limit));
        m_shown = m_count;
        QCoreApplication::processEvents();
    }
}
