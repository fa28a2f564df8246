#include "Dialog/dialogdeletepointscloud.h"

#include <cmath>
#include <limits>

#include <QAbstractButton>
#include <QGraphicsScene>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVector>

#include "Dialog/dialognomegruppocloud.h"
#include "Dialog/riduzioneincorso.h"
#include "core/myformatter.h"
#include "core/spentodurante.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/areechiuse.h"
#include "elements/conversionielementi.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "scene/scene.h"
#include "ui_dialogdeletepointscloud.h"

namespace {

constexpr float kAlto = std::numeric_limits<float>::max();

// Only what the thinning turned off is turned on again.
const char* const kSpentoDallaRiduzione = "spentoDallaRiduzione";

// The level of the floor that holds an element, 0 without one.
double livello(CTipiElementi* element)
{
    CTipoLucRec* floor = element ? element->getLayer() : nullptr;
    return floor ? floor->getQuotaLuc() : 0;
}

// What the point test adds to a cloud's stored heights.
double baseNuvola(CTipoCloudRec* cloud)
{
    return cloud->quotaRIferimento() + livello(cloud);
}

poly3D prismaDi(const QPolygonF& polygon, double bottom, double top)
{
    poly3D p;
    p.pol = polygon;
    p.zMin = double(float(bottom));
    p.zMax = double(float(top));
    return p;
}

} // namespace

int DialogDeletePointsCloud::semplificaCloud(CTipoCloudRec* cloud, double distance)
{
    if (!cloud)
        return 0;
    if (Documento* document = cloud->myDocument())
        document->puliziaPuntiInterni = true;
    // No cell has a side of nothing: the cloud stays as it is.
    if (!(distance > 0) || !std::isfinite(distance))
        return cloud->numeroPunti();
    poly3D region;
    region.pol = cloud->mapToScene(cloud->rect());
    region.zMin = -1e99;
    region.zMax = 1e99;
    const QVector<poly3D> prisms{region};
    qint64 shown = 0;
    {
        const RiduzioneInCorso::Passo running;
        // Parts with or without a 3D form alike: an import thins before
        // anything is drawn.
        for (RAzEDPointcloud* part : *cloud->pointClouds())
            shown += part->reducePoints(distance, prisms, true);
    }
    aggiornaPuntiCancellati(cloud);
    return int(qMin<qint64>(shown, std::numeric_limits<int>::max()));
}

void DialogDeletePointsCloud::aggiornaPuntiCancellati(CTipoCloudRec* cloud)
{
    if (!cloud)
        return;
    const std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
    if (parts.empty())
        return;
    for (RAzEDPointcloud* part : parts)
        part->updatePoints();
    // Rectangle, position and section plane from the points left; the 3D
    // bounds with them.
    cloud->riadatta();
    Documento::vista3DDi(cloud->myDocument())->cloudSpostata(cloud);
}

DialogDeletePointsCloud::DialogDeletePointsCloud(QWidget* parent, Documento* document)
    : QDialog(parent)
    , ui(new Ui::DialogDeletePointsCloud)
    , m_document(document ? document : dynamic_cast<Documento*>(parent))
    , m_zTop(-kAlto)
    , m_zBottom(kAlto)
{
    ui->setupUi(this);
    calculateZMinMax(false);
    ui->frame_distanzaminima->hide();
    if (!m_document || m_document->puliziaPuntiInterni)
        ui->radioButton_Int->setChecked(true);
    else
        ui->radioButton_Ext->setChecked(true);
    if (m_nuvole.isEmpty())
        enableCtrl(false);
    setWindowTitle(windowTitle() + QStringLiteral(" (") + QString::number(m_nuvole.size()) + QLatin1Char(')'));
    if (m_document)
        ui->lineEdit_distanzaMinima->setText(m_document->FormatLunghezza()->formatReal(m_distanzaMinima));
    m_totale = m_rimanenti = m_totaleIniziale = numeroPunti();
    aggiornaNumeroPunti(m_totale, m_rimanenti);
    resetGroups();
    connect(RiduzioneInCorso::instance(), &RiduzioneInCorso::runningChanged, this,
            &DialogDeletePointsCloud::inRiduzione);
}

DialogDeletePointsCloud::~DialogDeletePointsCloud()
{
    delete ui;
}

void DialogDeletePointsCloud::changeEvent(QEvent* event)
{
    // A change of language or style leaves the texts as they are.
    QDialog::changeEvent(event);
}

QVector<CTipoCloudRec*> DialogDeletePointsCloud::vive() const
{
    QVector<CTipoCloudRec*> clouds;
    for (const QPointer<CTipoCloudRec>& cloud : m_nuvole)
        if (cloud && !cloud->deleted())
            clouds.append(cloud.data());
    return clouds;
}

QVector<CTipoCloudRec*> DialogDeletePointsCloud::nuvole() const
{
    return vive();
}

std::uint64_t DialogDeletePointsCloud::numeroPunti() const
{
    std::uint64_t n = 0;
    for (CTipoCloudRec* cloud : vive())
        n += cloud->numeroPunti64();
    return n;
}

void DialogDeletePointsCloud::aggiungiNuvola(CTipoCloudRec* cloud)
{
    for (const QPointer<CTipoCloudRec>& held : qAsConst(m_nuvole))
        if (held == cloud)
            return;
    m_nuvole.append(cloud);
    connect(cloud, &QObject::destroyed, this, &DialogDeletePointsCloud::nuvolaUscita);
    connect(cloud, &CTipoCloudRec::presenzaCambiata, this, [this](bool present) {
        if (!present)
            nuvolaUscita();
    });
}

void DialogDeletePointsCloud::nuvolaUscita()
{
    if (m_chiusuraChiesta)
        return;
    m_chiusuraChiesta = true;
    // Not from inside the cloud's own destruction or delete: once events run.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A thinning in progress ends first, then closes.
            if (!m_riducendo)
                reject();
        },
        Qt::QueuedConnection);
}

void DialogDeletePointsCloud::calculateZMinMax(bool)
{
    m_zTop = -kAlto;
    m_zBottom = kAlto;
    if (!m_document || !m_document->scene())
        return;
    // Heights as the point test takes them: the cloud's reference height
    // and its floor's level on top of its stored box.
    const auto extent = [this](CTipoCloudRec* cloud) {
        aggiungiNuvola(cloud);
        const Ogre::AxisAlignedBox& box = cloud->boundingVolume();
        if (box.isNull())
            return;
        const double base = baseNuvola(cloud);
        m_zTop = qMax(m_zTop, float(box.getMaximum().y + base));
        m_zBottom = qMin(m_zBottom, float(box.getMinimum().y + base));
    };
    bool any = false;
    for (QGraphicsItem* item : m_document->scene()->selectedItems()) {
        if (auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(item)) {
            if (cloud->deleted())
                continue;
            any = true;
            extent(cloud);
        }
    }
    if (!any) {
        // A cloud taken out by a delete is no cloud to clean.
        const QList<CTipoCloudRec*> all = CTipoCloudRec::nuvole(m_document);
        if (all.size() == 1)
            extent(all.first());
    }
    MyFormatter* f = m_document->FormatLunghezza();
    if (m_zBottom <= m_zTop) {
        ui->lineEdit_min->setText(f->formatReal(double(m_zBottom)));
        ui->lineEdit_max->setText(f->formatReal(double(m_zTop)));
    }
}

const RegistroTipi<DialogDeletePointsCloud::Volume>& DialogDeletePointsCloud::volumi()
{
    static const RegistroTipi<Volume> registro(
        {
            // A slab stands from its level down by its thickness.
            {TYPE_POLYGON,
             [](QGraphicsItem* item, QPolygonF& contorno, double& base, double& cima) {
                 auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                 contorno = polygon->getScenePolygon();
                 base = polygon->quota - polygon->spessoreSolaio;
                 cima = polygon->quota;
                 return polygon->tipo3D() == solaio;
             }},
            {TYPE_CIRCLE,
             [](QGraphicsItem* item, QPolygonF& contorno, double& base, double& cima) {
                 auto* circle = static_cast<CTipoEllisseRec*>(item);
                 contorno = ConversioniElementi::itemToPolygon(circle, 40, true);
                 base = circle->quota();
                 cima = circle->quota() + circle->altezza();
                 return circle->tipo3D() == cilindro;
             }},
            {TYPE_RECT,
             [](QGraphicsItem* item, QPolygonF& contorno, double& base, double& cima) {
                 auto* rect = static_cast<CTipoRetRec*>(item);
                 contorno = rect->getScenePolygon();
                 base = rect->quota();
                 cima = rect->quota() + rect->altezza();
                 return rect->tipo3D() == prisma;
             }},
        },
        AreeChiuse::altriTipi());
    return registro;
}

bool DialogDeletePointsCloud::needLocalVolume() const
{
    if (!m_document || !m_document->scene())
        return false;
    for (QGraphicsItem* item : m_document->scene()->selectedItems()) {
        QPolygonF contorno;
        double base = 0, cima = 0;
        if (const Volume* volume = volumi().riga(item->type() - QGraphicsItem::UserType);
            volume && (*volume)(item, contorno, base, cima))
            return true;
    }
    return false;
}

void DialogDeletePointsCloud::controllaPoligoniCLoud()
{
    MyFormatter* f = m_document->FormatLunghezza();
    if (needLocalVolume()) {
        m_zTop = -kAlto;
        m_zBottom = kAlto;
    } else {
        double lo = 0, hi = 0;
        if (f->lineEditToReal(ui->lineEdit_min, -1e99, 1e99, lo) &&
            f->lineEditToReal(ui->lineEdit_max, -1e99, 1e99, hi) && hi > lo) {
            m_zBottom = float(lo);
            m_zTop = float(hi);
        }
    }
    m_prismi.clear();
    Scene* scene = m_document->scene();
    for (QGraphicsItem* item : scene->items(Qt::DescendingOrder)) {
        if (!item->isSelected())
            continue;
        const Volume* volume = volumi().riga(item->type() - QGraphicsItem::UserType);
        if (!volume)
            continue;
        QPolygonF contorno;
        double base = 0, cima = 0;
        if ((*volume)(item, contorno, base, cima)) {
            const double l = livello(dynamic_cast<CTipiElementi*>(item));
            m_prismi.append(prismaDi(contorno, l + base, l + cima));
        } else {
            m_prismi.append(prismaDi(contorno, -kAlto, kAlto));
        }
    }
    if (m_prismi.isEmpty())
        for (CTipoCloudRec* cloud : vive())
            m_prismi.append(prismaDi(cloud->mapToScene(cloud->rect()), double(m_zBottom), double(m_zTop)));
    m_totale = m_rimanenti = numeroPunti();
    aggiornaNumeroPunti(m_totale, m_rimanenti);
}

void DialogDeletePointsCloud::applica()
{
    if (!m_document || !m_document->scene())
        return;
    m_applicato = true;
    controllaPoligoniCLoud();
    if (m_semplifica)
        semplifica();
    else
        view3DDelete();
    aggiornaNumeroPunti(m_totale, m_rimanenti);
    ridisegna();
}

void DialogDeletePointsCloud::ridisegna()
{
    if (m_document && m_document->scene())
        m_document->scene()->invalidate(QRectF(), QGraphicsScene::AllLayers);
}

void DialogDeletePointsCloud::view3DDelete()
{
    MyFormatter* f = m_document->FormatLunghezza();
    double lo = 0, hi = 0;
    if (f->lineEditToReal(ui->lineEdit_min, -1e99, 1e99, lo) &&
        f->lineEditToReal(ui->lineEdit_max, -1e99, 1e99, hi) && hi > lo) {
        m_document->puliziaPuntiInterni = ui->radioButton_Int->isChecked();
        deletePointsClouds(m_document->puliziaPuntiInterni);
    } else {
        // Nothing is hidden without a band: every point is drawn again, as
        // the count says.
        resetDeleted();
    }
    m_document->finestra()->usaRenderOneFrame();
}

void DialogDeletePointsCloud::deletePointsClouds(bool interni)
{
    m_rimanenti = 0;
    for (CTipoCloudRec* cloud : vive()) {
        cloud->ricalcolaPianta = true;
        cloud->update();
        for (RAzEDPointcloud* part : *cloud->pointClouds())
            if (part->size() > 0)
                m_rimanenti += std::uint64_t(part->deleteFakePoints(m_prismi, interni));
    }
}

void DialogDeletePointsCloud::semplifica()
{
    MyFormatter* f = m_document->FormatLunghezza();
    double lo = 0, hi = 0, d = m_distanzaMinima;
    if (!f->lineEditToReal(ui->lineEdit_min, -1e99, 1e99, lo) ||
        !f->lineEditToReal(ui->lineEdit_max, -1e99, 1e99, hi) ||
        !f->lineEditToReal(ui->lineEdit_distanzaMinima, 0, 1e99, d)) {
        resetDeleted();
        return;
    }
    // Cells of side nothing are no cells.
    if (!(d > 0)) {
        utility::alertMessage(tr("La distanza minima fra i punti deve essere maggiore di zero"));
        ui->lineEdit_distanzaMinima->setFocus();
        resetDeleted();
        return;
    }
    m_distanzaMinima = d;
    const bool interni = ui->radioButton_Int->isChecked();
    m_document->puliziaPuntiInterni = interni;
    // Here the band of the fields replaces the volumes' own.
    QVector<poly3D> prisms = m_prismi;
    for (poly3D& p : prisms) {
        p.zMin = double(float(lo));
        p.zMax = double(float(hi));
    }
    m_rimanenti = 0;
    {
        const QPointer<DialogDeletePointsCloud> alive(this);
        const QVector<CTipoCloudRec*> clouds = vive();
        QVector<QPointer<CTipoCloudRec>> held;
        for (CTipoCloudRec* cloud : clouds)
            held.append(cloud);
        m_riducendo = true;
        const RiduzioneInCorso::Passo running;
        for (const QPointer<CTipoCloudRec>& cloud : held) {
            if (!cloud || cloud->deleted())
                continue;
            cloud->ricalcolaPianta = true;
            cloud->update();
            for (RAzEDPointcloud* part : *cloud->pointClouds())
                m_rimanenti += std::uint64_t(part->reducePoints(d, prisms, interni));
            if (!alive)
                return;
        }
        m_riducendo = false;
    }
    if (m_chiusuraChiesta) {
        reject();
        return;
    }
    ridisegna();
    m_document->finestra()->usaRenderOneFrame();
}

void DialogDeletePointsCloud::inRiduzione(bool running)
{
    spentoDurante(ui->buttonBox, running, kSpentoDallaRiduzione);
    spentoDurante(ui->pushButton_creaGruppo, running, kSpentoDallaRiduzione);
    spentoDurante(ui->groupBox_semplificazione, running, kSpentoDallaRiduzione);
    spentoDurante(ui->groupBox_int_ext, running, kSpentoDallaRiduzione);
    spentoDurante(ui->groupBox_Polygon, running, kSpentoDallaRiduzione);
}

void DialogDeletePointsCloud::resetDeleted()
{
    for (CTipoCloudRec* cloud : vive()) {
        cloud->ricalcolaPianta = true;
        cloud->update();
        for (RAzEDPointcloud* part : *cloud->pointClouds()) {
            part->resetDelete();
            part->refresh3DPoints();
        }
    }
    if (m_document)
        m_document->finestra()->usaRenderOneFrame();
}

void DialogDeletePointsCloud::resetGroups()
{
    m_gruppoPunti.clear();
    m_nomiGruppi.clear();
    m_dimensioniGruppi.clear();
    m_gruppiCreati = false;
    int i = 0;
    for (CTipoCloudRec* cloud : vive()) {
        for (RAzEDPointcloud* part : cloud->parti()) {
            m_gruppoPunti.emplace_back(std::size_t(part->size()), quint8(i));
            m_dimensioniGruppi.append(part->size());
            m_nomiGruppi.append(part->nome());
            ++i;
        }
    }
}

void DialogDeletePointsCloud::aggiornaNumeroPunti(std::uint64_t total, std::uint64_t remaining)
{
    const double percent = total == 0 ? 0.0 : double(remaining) * 100.0 / double(total);
    const QString share = m_document ? m_document->FormatCoefficienti()->formatReal(percent, 0, 2)
                                     : QString::number(percent, 'f', 2);
    ui->label_4->setText(tr("Punti totali: %1  Punti rimanenti: %2  % %3")
                             .arg(QStringLiteral("%L1").arg(qulonglong(total)),
                                  QStringLiteral("%L1").arg(qulonglong(remaining)), share));
}

void DialogDeletePointsCloud::enableCtrl(bool on)
{
    ui->pushButton_creaGruppo->setEnabled(on);
    ui->groupBox_semplificazione->setEnabled(on);
    ui->groupBox_int_ext->setEnabled(on);
    ui->groupBox_Polygon->setEnabled(on);
    for (QDialogButtonBox::StandardButton b : {QDialogButtonBox::Ok, QDialogButtonBox::Apply, QDialogButtonBox::Reset})
        if (QPushButton* button = ui->buttonBox->button(b))
            button->setEnabled(on);
    if (!on) {
        ui->lineEdit_min->clear();
        ui->lineEdit_max->clear();
    }
}

void DialogDeletePointsCloud::on_buttonBox_clicked(QAbstractButton* button)
{
    if (m_riducendo)
        return;
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::Apply: applica(); break;
    case QDialogButtonBox::Ok: conferma(); break;
    case QDialogButtonBox::Cancel: reject(); break;
    case QDialogButtonBox::Reset:
        resetDeleted();
        resetGroups();
        aggiornaNumeroPunti(m_totaleIniziale, m_totaleIniziale);
        ridisegna();
        break;
    default: break;
    }
}

void DialogDeletePointsCloud::reject()
{
    // Not while a thinning runs over the points: the pass ends first.
    if (m_riducendo)
        return;
    resetDeleted();
    ridisegna();
    QDialog::reject();
}

void DialogDeletePointsCloud::conferma()
{
    QMessageBox box;
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setText(tr("<b>Operazione:</b> %1")
                    .arg(m_gruppiCreati ? tr("Creazione gruppi") : tr("Cancellazione / Semplificazione")));
    box.setInformativeText(tr("Se prosegui le modifiche effettuate saranno definitive e l'operazione non è "
                              "modificabile.\nVuoi continuare?"));
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return;
    const QPointer<DialogDeletePointsCloud> alive(this);
    if (!m_applicato)
        applica();
    if (!alive || m_chiusuraChiesta)
        return;
    if (m_gruppiCreati)
        creaGruppi();
    else
        for (CTipoCloudRec* cloud : vive())
            for (RAzEDPointcloud* part : *cloud->pointClouds())
                part->updatePoints();
    for (CTipoCloudRec* cloud : vive()) {
        cloud->adattaAiPunti();
        cloud->destroySectionPlane();
        cloud->createOrUpdatePlaneSection();
        Documento::vista3DDi(m_document)->cloudSpostata(cloud);
    }
    // Not an undo step, but a change to save.
    m_document->finestra()->setModificato(true);
    Documento::riempiPannello(m_document, kCloudPanel);
    QDialog::accept();
    emit modelloDaRifare();
    m_document->finestra()->usaRenderOneFrame();
    ridisegna();
}

void DialogDeletePointsCloud::creaGruppi()
{
    const QVector<CTipoCloudRec*> clouds = vive();
    if (clouds.isEmpty())
        return;
    CTipoCloudRec* cloud = clouds.first();
    std::vector<RAzEDPointcloud*>& parts = *cloud->pointClouds();
    const int groups = m_dimensioniGruppi.size();
    std::vector<std::vector<float>> xyz(static_cast<std::size_t>(groups));
    std::vector<std::vector<quint32>> colours(static_cast<std::size_t>(groups));
    for (int g = 0; g < groups; ++g) {
        xyz[std::size_t(g)].reserve(std::size_t(3 * m_dimensioniGruppi[g]));
        colours[std::size_t(g)].reserve(std::size_t(m_dimensioniGruppi[g]));
    }
    for (std::size_t i = 0; i < parts.size() && i < m_gruppoPunti.size(); ++i) {
        const RAzEDPointcloud* part = parts[i];
        const std::vector<float>& p = part->getPointsarray();
        const std::vector<quint32>& c = part->getColorsarray();
        const bool own = part->haColori();
        const std::vector<quint8>& of = m_gruppoPunti[i];
        for (std::size_t j = 0, n = std::size_t(part->size()); j < n && j < of.size(); ++j) {
            const std::size_t g = of[j];
            xyz[g].insert(xyz[g].end(), {p[3 * j], p[3 * j + 1], p[3 * j + 2]});
            // Points without colours come in white among coloured ones.
            colours[g].push_back(own ? c[j] : 0xffffffffu);
        }
    }
    for (RAzEDPointcloud* part : parts)
        delete part;
    parts.clear();
    for (int g = 0; g < groups; ++g) {
        auto* part = new RAzEDPointcloud(m_document);
        part->setNome(m_nomiGruppi[g]);
        part->setPunti(std::move(xyz[std::size_t(g)]), std::move(colours[std::size_t(g)]));
        part->setItemCloud(cloud);
        parts.push_back(part);
    }
    cloud->ricalcolaPianta = true;
}

void DialogDeletePointsCloud::on_pushButton_ingombro_clicked()
{
    calculateZMinMax(false);
}

void DialogDeletePointsCloud::on_pushButton_spessoresez_clicked()
{
    if (!m_document)
        return;
    // What the cloud panel shows: the active floor's section height and the
    // window's thickness.
    CTipoLucRec* floor = m_document->currentLayer();
    const double h = floor ? floor->quotaSezioneCLoud() : 0;
    const double t = m_document->gPOE.spessoreSezione;
    MyFormatter* f = m_document->FormatLunghezza();
    const double c = (floor ? floor->getQuotaLuc() : 0) + h;
    ui->lineEdit_min->setText(f->formatReal(c - t / 2));
    ui->lineEdit_max->setText(f->formatReal(c + t / 2));
}

void DialogDeletePointsCloud::on_radioButton_cancella_clicked()
{
    m_cancella = true;
    m_semplifica = false;
    ui->frame_distanzaminima->hide();
}

void DialogDeletePointsCloud::on_radioButton_semplifica_clicked()
{
    m_cancella = false;
    m_semplifica = true;
    ui->frame_distanzaminima->show();
}

void DialogDeletePointsCloud::on_lineEdit_distanzaMinima_editingFinished()
{
    if (!m_document)
        return;
    double d = 0;
    if (m_document->FormatLunghezza()->lineEditToReal(ui->lineEdit_distanzaMinima, 0, 1e99, d))
        m_distanzaMinima = d;
}

void DialogDeletePointsCloud::on_checkBox_riduci_finestra_clicked(bool checked)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->frame_2), static_cast<QWidget*>(ui->groupBox_semplificazione),
                       static_cast<QWidget*>(ui->groupBox_int_ext), static_cast<QWidget*>(ui->groupBox_Polygon),
                       static_cast<QWidget*>(ui->pushButton_creaGruppo), static_cast<QWidget*>(ui->buttonBox)})
        w->setVisible(!checked);
    layout()->setSizeConstraint(checked ? QLayout::SetFixedSize : QLayout::SetMinAndMaxSize);
}

void DialogDeletePointsCloud::on_pushButton_creaGruppo_clicked()
{
    const QVector<CTipoCloudRec*> clouds = vive();
    if (clouds.size() != 1) {
        utility::alertMessage(
            tr("Per poter creare gruppi è necessario che sia seleionata una sola nuvola di punti"));
        return;
    }
    // One byte a point names its group: a further one would fold onto 0.
    if (m_dimensioniGruppi.size() >= kMassimoGruppi) {
        utility::alertMessage(tr("Una nuvola può avere al massimo 256 gruppi"));
        return;
    }
    DialogNomeGruppoCLoud ask(this);
    if (ask.exec() != QDialog::Accepted)
        return;
    m_gruppiCreati = true;
    const int g = m_dimensioniGruppi.size();
    m_nomiGruppi.append(ask.nomeGruppo());
    m_dimensioniGruppi.append(0);
    const std::vector<RAzEDPointcloud*>& parts = clouds.first()->parti();
    for (std::size_t i = 0; i < parts.size() && i < m_gruppoPunti.size(); ++i) {
        std::vector<quint8>& of = m_gruppoPunti[i];
        const RAzEDPointcloud* part = parts[i];
        for (std::size_t j = 0, n = std::size_t(part->size()); j < n && j < of.size(); ++j) {
            if (!part->tenuto(j))
                continue;
            --m_dimensioniGruppi[of[j]];
            of[j] = quint8(g);
            ++m_dimensioniGruppi[g];
        }
    }
    for (std::uint64_t size : qAsConst(m_dimensioniGruppi)) {
        if (size == 0) {
            utility::alertMessage(tr("Uno o più gruppi sono privi di punti"));
            break;
        }
    }
}
