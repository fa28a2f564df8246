/*
 * Lets the user look at the selected points in an external program and place one of the pictures
 * it saved. A click on the clouds button copies the points into shared memory, runs the program
 * until it ends, detaches from the memory and lists the folder again. Listing, deleting and
 * inserting are done by the base dialog, which the slots here call.
 */
#include "Dialog/dialogfandrel.h"

#include <cstring>

#include <QMetaEnum>

#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/mypuntographicitem.h"
#include "ui_dialogfandrel.h"

DialogFandrel::DialogFandrel(QWidget* parent, const QString& program)
    : DialogImmaginiInScala(parent, QStringLiteral("Calvestra_Clouds"), QLatin1Char('x'))
    , ui(new Ui::DialogFandrel)
    , m_programma(program)
{
    ui->setupUi(this);
    preparaLista(ui->listWidget, ui->nomeImmagine, {ui->listWidget, ui->clouds, ui->cancella, ui->buttonBox});
}

DialogFandrel::~DialogFandrel()
{
    if (m_blocco.isAttached())
        m_blocco.detach();
    delete ui;
}

QVector<float> DialogFandrel::puntiSelezionati(Documento* win)
{
    QVector<float> points;
    if (!win)
        return points;
    for (CTipiElementi* element : qAsConst(win->m_list_currentSelection)) {
        // The selection holds CTipiElementi pointers, so the scene item is reached by a cross
        // cast; type() is tested before the static_cast below relies on it.
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (!item || item->type() != QGraphicsItem::UserType + TYPE_PUNTO)
            continue;
        auto* point = static_cast<MyPuntoGraphicItem*>(item);
        const QPointF at = point->scenePos();
        const QColor colour = point->getColorItem();
        points << float(at.x()) << float(at.y()) << float(point->quotaElemento()) << float(colour.redF())
               << float(colour.greenF()) << float(colour.blueF());
    }
    return points;
}

bool DialogFandrel::creaBlocco(const QVector<float>& points)
{
    // setKey does nothing when the key is unchanged, so a block still attached is given up here
    // before create is called.
    m_blocco.setKey(chiaveBlocco());
    if (m_blocco.isAttached())
        m_blocco.detach();
    const int bytes = int(points.size() * sizeof(float));
    if (!m_blocco.create(bytes, QSharedMemory::ReadWrite) && m_blocco.error() == QSharedMemory::AlreadyExists) {
        // A run that crashed leaves its block behind with no one attached:
        // the last one to leave takes it away.
        if (m_blocco.attach())
            m_blocco.detach();
        m_blocco.create(bytes, QSharedMemory::ReadWrite);
    }
    // create also attaches, so this one test covers both attempts. Three points make 18 floats, a
    // block of 72 bytes.
    if (!m_blocco.isAttached())
        return false;
    m_blocco.lock();
    // The system may round the block up to whole pages, hence the smaller of the two sizes.
    std::memcpy(m_blocco.data(), points.constData(), size_t(qMin(m_blocco.size(), bytes)));
    m_blocco.unlock();
    return true;
}

void DialogFandrel::on_clouds_clicked()
{
    const QVector<float> points = puntiSelezionati(win);
    // An empty selection makes no block and a failed one is reported; the viewer is started in
    // either case.
    if (!points.isEmpty() && !creaBlocco(points))
        utility::alertMessage(
            tr("Impossibile preparare i punti per il Fandrel: %1").arg(m_blocco.errorString()));
    QProcess process;
    connect(&process, &QProcess::errorOccurred, this, &DialogFandrel::handleError);
    if (!eseguiProgramma(m_programma, process))
        MessageHook::show({QObject::tr("Impossibile aprire il Fandrel"), QString(), MessageHook::Kind::Notice,
                           QObject::tr("Fandrel")});
    // The viewer has ended by now. Detaching before it had attached could free the block, as the
    // last one to leave removes it.
    if (m_blocco.isAttached())
        m_blocco.detach();
    aggiorna();
}

void DialogFandrel::handleError(QProcess::ProcessError error)
{
    qCDebug(lcTraccia) << "Error occurred:" << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error);
}

void DialogFandrel::on_listWidget_currentRowChanged(int row)
{
    mostraNome(row);
}

void DialogFandrel::inserisciEChiudi()
{
    const Esito esito = inserisci();
    // A picture that cannot be loaded, or whose name gives no width, keeps the dialog open for
    // another choice.
    if (esito == Esito::Inserita || esito == Esito::NessunaImmagine)
        done(QDialog::Accepted);
}

void DialogFandrel::on_listWidget_itemDoubleClicked(QListWidgetItem*)
{
    inserisciEChiudi();
}

void DialogFandrel::on_buttonBox_accepted()
{
    inserisciEChiudi();
}

void DialogFandrel::on_buttonBox_rejected()
{
    reject();
}

void DialogFandrel::on_cancella_clicked()
{
    elimina();
}
