/*
 * Keeps a list of the pictures in a data folder and places the chosen one in the drawing at the
 * width its file name gives. It also runs the external program that a derived dialog names, and
 * waits for it. The derived constructor must call preparaLista before anything else here, since
 * that hands over the widgets. List rows and m_nomi run in parallel, and each method that turns a
 * row into a file relies on it.
 */
#include "Dialog/dialogimmaginiinscala.h"

#include <cmath>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>

#include "core/letturaxyz.h"
#include "core/messagehook.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"

namespace {

constexpr int kLarghezzaMiniatura = 400;

void nonCaricata(const QString& path)
{
    MessageHook::show({QObject::tr("Cannot load %1.").arg(path), QString(), MessageHook::Kind::Notice,
                       QObject::tr("Image Viewer")});
}

} // namespace

QString DialogImmaginiInScala::cartellaDati(const QString& nome)
{
    // Qt puts the user's writable location first in this list.
    return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(0) + QLatin1Char('/')
           + nome;
}

DialogImmaginiInScala::DialogImmaginiInScala(QWidget* parent, const QString& nomeCartella, QChar separatore)
    : QDialog(parent)
    , win(Documento::di(parent))
    , m_cartella(cartellaDati(nomeCartella))
    , m_separatore(separatore)
{
}

void DialogImmaginiInScala::preparaLista(QListWidget* list, QLabel* name, const QList<QWidget*>& controls)
{
    m_lista = list;
    m_nome = name;
    m_controlli = controls;
    m_lista->setViewMode(QListView::IconMode);
    m_lista->setResizeMode(QListView::Adjust);
    m_lista->setIconSize(QSize(kLarghezzaMiniatura, kLarghezzaMiniatura));
    // A folder only now created has no pictures to list.
    if (QDir(m_cartella).exists())
        aggiorna();
    else
        QDir().mkpath(m_cartella);
}

void DialogImmaginiInScala::aggiorna()
{
    m_lista->clear();
    m_nomi.clear();
    // QDir::Time sorts by modification time, newest first, so fresh pictures head the list.
    const QStringList found = QDir(m_cartella).entryList(
        {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png")}, QDir::Files, QDir::Time);
    for (const QString& name : found) {
        const QString path = m_cartella + QLatin1Char('/') + name;
        const QPixmap pixmap(path);
        // An unreadable file gets neither a name nor a row, which keeps the two lists in step.
        if (pixmap.isNull()) {
            nonCaricata(path);
            continue;
        }
        m_nomi.append(name);
        auto* item = new QListWidgetItem(m_lista);
        // Only the width is fixed: a 1600 x 900 picture becomes 400 x 225.
        item->setData(Qt::DecorationRole, pixmap.scaledToWidth(kLarghezzaMiniatura, Qt::FastTransformation));
    }
}

void DialogImmaginiInScala::mostraNome(int row)
{
    // Row -1, sent when nothing is current, leaves the last name on show.
    if (row >= 0 && row < m_nomi.size())
        m_nome->setText(m_nomi.at(row));
}

void DialogImmaginiInScala::elimina()
{
    const int row = m_lista->currentRow();
    if (row < 0 || row >= m_nomi.size())
        return;
    const QString path = m_cartella + QLatin1Char('/') + m_nomi.at(row);
    if (!QFile::remove(path))
        utility::alertMessage(tr("Impossibile eliminare %1").arg(QDir::toNativeSeparators(path)));
    // takeItem makes a neighbour current while the old row numbers still hold, so the name is
    // removed after it: with a, b, c and b deleted, the slot hears row 2 and finds c. The item
    // taken belongs to the caller, hence the delete.
    delete m_lista->takeItem(row);
    m_nomi.removeAt(row);
}

DialogImmaginiInScala::Esito DialogImmaginiInScala::inserisci()
{
    const int row = m_lista->currentRow();
    if (row < 0 || row >= m_nomi.size())
        return Esito::NessunaImmagine;
    const QString name = m_nomi.at(row);
    const QString path = m_cartella + QLatin1Char('/') + name;
    const QImage image(path);
    if (image.isNull()) {
        nonCaricata(path);
        return Esito::NonCaricata;
    }
    // The name is outside data: a plain number, never an expression.
    double metres = 0;
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    // The text before the first separator is the width: \"12.5x8_img0.jpg\" with 'x' gives 12.5.
    // Writing !(metres > 0) refuses NaN along with zero and negatives, and the last test refuses a
    // width whose scale would overflow.
    if (!LetturaXYZ::leggiNumero(name.section(m_separatore, 0, 0), metres) || !(metres > 0)
        || !std::isfinite(metres * 100 / image.width())) {
        utility::alertMessage(tr("Il nome del file non indica la larghezza in metri"));
        return Esito::SenzaLarghezza;
    }
    if (!floor)
        return Esito::NessunaImmagine;
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    // Scene units are centimetres: 12.5 m over 2500 pixels gives 1250 / 2500 = 0.5 units per
    // pixel. The same factor on both axes keeps the proportions.
    const double s = metres * 100 / picture->pixmap().width();
    picture->setTransform(QTransform::fromScale(s, s));
    picture->setPos(0, 0);
    picture->setFlag(QGraphicsItem::ItemIsSelectable, true);
    picture->setFlag(QGraphicsItem::ItemIsMovable, true);
    picture->setMyDocument(win);
    picture->setScales(s, s);
    picture->addHandles();
    picture->addLabels();
    // Not a step of the history, but the drawing has changed.
    if (FinestraDocumento* window = win->finestra())
        window->setModificato(true);
    emit immagineInserita(picture);
    return Esito::Inserita;
}

bool DialogImmaginiInScala::eseguiProgramma(const QString& program, QProcess& process)
{
    // The program's output is not read: forwarded, it can never fill a pipe
    // and stall the program.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    bool started = true;
    // The loop is the receiver in both connections, so they end with it although the process
    // belongs to the caller and lives on.
    connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, &QEventLoop::quit);
    connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        // A program that never started emits no finished signal, so the loop is ended here. After
        // a crash finished does come, and the other errors are left to it.
        if (error == QProcess::FailedToStart) {
            started = false;
            loop.quit();
        }
    });
    for (QWidget* control : qAsConst(m_controlli))
        control->setEnabled(false);
    m_inAttesa = true;
    // start may report its failure before it returns, and quit has no effect on a loop not yet
    // running. Entering the loop after that would wait for ever, so the test below skips it.
    process.start(program, QStringList(), QIODevice::ReadWrite);
    // No time limit: the windows keep repainting while the program runs.
    if (process.state() != QProcess::NotRunning || started)
        loop.exec();
    m_inAttesa = false;
    for (QWidget* control : qAsConst(m_controlli))
        control->setEnabled(true);
    // Tells only whether the program started; a crash or an error code at its end still gives
    // true.
    return started;
}

// Escape and the window's close button also arrive here through QDialog, so this one test holds
// them back too.
void DialogImmaginiInScala::reject()
{
    // Nothing closes the dialog while the program it started runs.
    if (m_inAttesa)
        return;
    QDialog::reject();
}
