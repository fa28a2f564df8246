/*
 * Holds a document together with or without a window, 3D view or scene. finestra(), vista3D() and
 * scena() give what was installed or else a shared quiet object, so callers use the result with no
 * null check. The constructor fixes the pixel measures once and tags the document's own QObject,
 * through which di() finds its way back. Edits arrive at pushUndoCommand, which takes ownership of
 * the command and either hands it to the undo stack or runs and deletes it.
 */
#include "document/documento.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QObject>
#include <QScreen>
#include <QUndoStack>
#include <QVariant>

#include "document/finestradocumento.h"
#include "document/impaginazionitolte.h"
#include "document/nessunascena.h"
#include "document/nessunavista3d.h"
#include "document/statovista.h"
#include "document/tipoolocalita.h"

namespace {

// The property by which a document's own object finds its document.
constexpr char kDocumento[] = "veltocad.documento";

// What a document with no window is shown on: nothing.
FinestraDocumento* finestraQuieta()
{
    static FinestraDocumento quieta;
    return &quieta;
}

} // namespace

FinestraDocumento::~FinestraDocumento() = default;

StatoVista FinestraDocumento::statoVista() const
{
    return {};
}

std::unique_ptr<ImpaginazioniTolte> FinestraDocumento::togliImpaginazioni(CTipoLucRec*)
{
    return nullptr;
}

void FinestraDocumento::rendiImpaginazioni(std::unique_ptr<ImpaginazioniTolte>) {}

namespace {
qreal g_pixelCmFisso = 0;
} // namespace

void Documento::setPixelCmFisso(qreal pixelsPerCm)
{
    g_pixelCmFisso = pixelsPerCm;
}

qreal Documento::pixelCmSchermo()
{
    if (g_pixelCmFisso > 0)
        return g_pixelCmFisso;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Dots per inch over 2.54 cm: 127 dpi gives 50 pixels per cm. With no screen the answer is 1,
    // so it can still be divided by.
    return screen ? screen->physicalDotsPerInch() / 2.54 : 1;
}

Documento::Documento()
    : m_oggettoProprio(std::make_unique<QObject>())
{
    // Stored as a Documento* turned into void*; di() must cast back to exactly that type.
    m_oggettoProprio->setProperty(kDocumento, QVariant::fromValue(static_cast<void*>(this)));
    m_oggetto = m_oggettoProprio.get();
    initPOG();
    initPOF();
    initPOX();
    initPOE();
    undoStack = new QUndoStack();
    // Set while the stack is empty, as QUndoStack refuses a limit once it holds commands.
    undoStack->setUndoLimit(50);
    // The drawing scale follows the first screen for the whole run.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        dotsPerInch = screen->physicalDotsPerInch();
        m_pixelCmLogical = screen->logicalDotsPerInchX() / 2.54;
    }
    m_pixelCm = pixelCmSchermo();
    // Taken again from m_pixelCm so that the two agree when a value is pinned: 50 pixels per cm
    // gives 127.
    dotsPerInch = m_pixelCm * 2.54;
}

namespace {
Documento::AllaChiusura g_allaChiusura = nullptr;
}

void Documento::setAllaChiusura(AllaChiusura chiamata)
{
    g_allaChiusura = chiamata;
}

void Documento::chiusura()
{
    if (g_allaChiusura)
        g_allaChiusura(this);
}

Documento::~Documento()
{
    qDeleteAll(localitaLatitudine);
    delete undoStack;
}

FinestraDocumento* Documento::finestra() const
{
    return m_finestra ? m_finestra : finestraQuieta();
}

void Documento::setFinestra(FinestraDocumento* finestra)
{
    m_finestra = finestra;
}

Vista3D* Documento::vista3D() const
{
    return m_vista3D ? m_vista3D : nessunaVista3D();
}

void Documento::setVista3D(Vista3D* vista)
{
    m_vista3D = vista;
}

ScenaDocumento* Documento::scena() const
{
    static NessunaScena quieta;
    return m_scena ? m_scena : &quieta;
}

QGraphicsScene* Documento::scenaGrafica() const
{
    return m_scena ? m_scena->grafica() : nullptr;
}

Vista3D* Documento::nessunaVista3D()
{
    static NessunaVista3D quieta;
    return &quieta;
}

void Documento::pushUndoCommand(QUndoCommand* command)
{
    if (!command)
        return;
    // A tool's setting for the next element changes nothing drawn: it
    // takes effect at once, with no step and no modified mark.
    if (scena()->soloPredefinito(command)) {
        command->redo();
        delete command;
        return;
    }
    if (undoStack && !sospendiUndoRedo()) {
        // push runs redo() itself and owns the command from here on; the other two branches must
        // do both by hand.
        undoStack->push(command);
        return;
    }
    command->redo();
    delete command;
    // The stack saw nothing of this change, so the window is told directly.
    finestra()->setModificato(true);
}

void Documento::riempiPannello(Documento* documento, int pannello)
{
    if (documento)
        documento->finestra()->riempiPannello(pannello);
}

void Documento::apriPannello(Documento* documento, int pannello, const std::function<void()>& pressione)
{
    if (documento)
        documento->finestra()->apriPannello(pannello, pressione);
    else if (pressione)
        pressione();
}

Documento* Documento::di(const QObject* object)
{
    if (!object)
        return nullptr;
    // Finds an object that is itself a Documento, such as a window deriving from both; others are
    // asked for the property, which reads as null when unset.
    if (auto* documento = dynamic_cast<Documento*>(const_cast<QObject*>(object)))
        return documento;
    return static_cast<Documento*>(object->property(kDocumento).value<void*>());
}

void Documento::setOggetto(QObject* object)
{
    // Null goes back to the document's own object, so oggetto() stays usable.
    m_oggetto = object ? object : m_oggettoProprio.get();
}

void Documento::setMycamera(cameraItem* cam)
{
    mycamera = cam;
    if (cam)
        finestra()->mostraCamera(cam);
}

bool Documento::dettaglioStratigrafie(qreal denominator, bool inStampa) const
{
    if (inStampa)
        return m_stampaStratigrafia;
    // Strict comparison: with a threshold of 200, 1:100 shows the detail and 1:200 does not.
    return m_vediStratigrafia && denominator < m_scalaVediStratigrafia;
}

bool Documento::pitturaInStampa(const QPainter* painter) const
{
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    // With no painter or device, the print scale alone decides.
    return (device && device->devType() == QInternal::Printer) || mscalaStampa > 1;
}
