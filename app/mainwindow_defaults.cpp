// The defaults block: prototypes, options, units, categories, window state,
// sun and render settings; inside every document and in "default2.vltcfg".

#include "app/mainwindow.h"

#include <QAction>
#include <QDebug>
#include <QFile>
#include <QGraphicsLineItem>
#include <QSaveFile>
#include <QSplitter>
#include <QStandardPaths>

#include "document/tipoolocalita.h"
#include "core/utility.h"
#include "elements/cameraitem.h"
#include "elements/ctipielementi.h"
#include "elements/elementkinds.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "geometry3d/osprayviewermain.h"
#include "io/cserialize.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"
#include "core/tracce.h"

namespace {

// Series from which the later fields of a block are present.
constexpr qint32 kSerieStatoFinestre = 107;
constexpr qint32 kSerieGeometria = 108;
constexpr qint32 kSerieSelezione = 109;
constexpr qint32 kSerieVettori = 113;
constexpr qint32 kSerieRender = 122;

constexpr qint32 kVersioneSole = 101;
// A kind this program does not build yet has no prototype: the writer puts
// kProtoAssente in its slot, which no record starts with, and the reader
// refuses a block that holds that kind's record rather than misread it.
constexpr qint32 kProtoAssente = -1;

CTipiElementi* prototype(MainWindow* window, int slot)
{
    const ElementKinds::Kind* kind = ElementKinds::ofPrototypeSlot(slot);
    return kind && kind->prototype ? kind->prototype(window) : nullptr;
}

QString defaultsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/")
           + DEFAULT_SAVE;
}

void ensureAbsentEntry(QVector<QString>& list)
{
    if (list.isEmpty())
        list.append(QCoreApplication::translate("MainWindow", "assente"));
}

} // namespace

void MainWindow::serializeDefault(QDataStream& stream)
{
    stream << qint32(serieDocumento);
    // The dimension prototype is never drawn: no labels or markers of its own.
    defaultDimension()->removeAllLabel();
    defaultDimension()->removeAllMarkers();
    for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
        if (CTipiElementi* element = prototype(this, slot))
            element->serialize(stream);
        else
            stream << kProtoAssente;
    }

    stream << qint32(gPOG.coloreSfondoRGB) << double(gPOF.passoFreccia) << double(gPOG.grigliaPassoX)
           << double(gPOG.grigliaPassoY) << gPOG.grigliaVisibile << gPOG.areaLavoro << gPOG.grigliaVisibile
           << qint32(posizionePannelloElementi);
    CSerialize::serializeParametri(stream, this);
    saveParametriUnitaMisura(stream);
    stream << listaCategorie << listaInsieme << qint32(gPOF.applicaComputoA) << gPOF.soloSubTotali;
    stream << saveState(0) << saveGeometry();
    stream << gPOG.selUltimoElem << gPOF.posizioneAttualeVisibile;
    stream << (ui ? ui->actionElementi_intersecati->isChecked() : m_includiIntersecati)
           << (ui ? ui->actionSenza_maniglie->isChecked() : m_senzaManiglie);

    const QList<int> sizes = ui ? ui->splitter->sizes() : QList<int>();
    const QList<int> sizes3D = ui ? ui->splitter_3D->sizes() : QList<int>();
    const QColor ambient = QColor::fromRgb(luceAmbiente.colore);
    const QVector<qint32> ints = {sizes.value(0),   sizes.value(1),   m_minuteSave,
                                  sizes3D.value(0), sizes3D.value(1), ambient.red(),
                                  ambient.green(),  ambient.blue(),   defaultDimension()->arrotondamento()};
    const QVector<bool> flags = {visibiliPolDocfa, gPOG.assiMsVisibili, m_insert2Click};
    const QVector<double> reals = {double(luceAmbiente.intensita)};
    stream << ints << flags << reals;

    saveParametriSole(stream);
    OSPRayViewerMain::serialize(stream, &m_ospPrefViewer, &m_ospImageOpt);
}

void MainWindow::deserializeDefault(QDataStream& stream)
{
    qint32 serie = 0;
    stream >> serie;
    if (stream.status() != QDataStream::Ok)
        return;
    // The element records that follow are read by the rules of this series.
    setFileVersion(serie);
    for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
        if (CTipiElementi* element = prototype(this, slot)) {
            element->deserialize(stream);
        } else {
            qint32 mark = 0;
            stream >> mark;
            if (stream.status() == QDataStream::Ok && mark != kProtoAssente)
                ElementKinds::stopUnknownPrototype(stream, ElementKinds::ofPrototypeSlot(slot)->code);
        }
        if (stream.status() != QDataStream::Ok)
            return;
    }
    // What the dimension prototype read of points and labels is no setting.
    defaultDimension()->removeAllLabel();
    defaultDimension()->removeAllMarkers();
    defaultDimension()->setPolygon(QPolygonF());
    defaultDimension()->createSelectionPolygon();
    defaultDimension()->mz.clear();

    qint32 rgb = 0, panel = 0;
    double passo = 0, passoX = 0, passoY = 0;
    stream >> rgb >> passo >> passoX >> passoY >> gPOG.grigliaVisibile >> gPOG.areaLavoro
        >> gPOG.grigliaVisibile >> panel;
    if (stream.status() != QDataStream::Ok)
        return;
    gPOG.coloreSfondoRGB = QRgb(rgb);
    gPOF.passoFreccia = passo;
    gPOG.grigliaPassoX = passoX;
    gPOG.grigliaPassoY = passoY;
    posizionePannelloElementi = panel;
    CSerialize::deserializeParametri(stream, this);
    if (stream.status() != QDataStream::Ok)
        return;
    openParametriUnitaMisura(stream);
    if (stream.status() != QDataStream::Ok)
        return;

    if (stream.atEnd()) {
        ensureAbsentEntry(listaCategorie);
        ensureAbsentEntry(listaInsieme);
        return;
    }

    qint32 computo = 0;
    if (!CSerialize::readVector(stream, listaCategorie, 4)
        || !CSerialize::readVector(stream, listaInsieme, 4))
        return;
    stream >> computo >> gPOF.soloSubTotali;
    gPOF.applicaComputoA = computo;
    ensureAbsentEntry(listaCategorie);
    ensureAbsentEntry(listaInsieme);

    if (serie >= kSerieStatoFinestre)
        stream >> statoFinestre;
    if (serie >= kSerieGeometria)
        stream >> statoGeometria;
    if (serie >= kSerieSelezione) {
        stream >> gPOG.selUltimoElem >> gPOF.posizioneAttualeVisibile;
        if (mpuntoOrigine)
            mpuntoOrigine->setVisible(gPOF.posizioneAttualeVisibile);
    }
    if (serie >= kSerieVettori) {
        stream >> m_includiIntersecati >> m_senzaManiglie;
        if (ui) {
            ui->actionElementi_intersecati->setChecked(m_includiIntersecati);
            ui->actionSenza_maniglie->setChecked(m_senzaManiglie);
        }
        QVector<qint32> ints;
        QVector<bool> flags;
        QVector<double> reals;
        if (!CSerialize::readVector(stream, ints, 4) || !CSerialize::readVector(stream, flags, 1)
            || !CSerialize::readVector(stream, reals, 8))
            return;
        // Each group applies only when the vector holds all of it.
        if (ints.size() >= 2 && ui) {
            ui->splitter->setSizes({ints[0], ints[1]});
            ui->splitter->refresh();
        }
        if (ints.size() >= 3)
            m_minuteSave = ints[2];
        if (ints.size() >= 5 && ui) {
            ui->splitter_3D->setSizes({ints[3], ints[4]});
            ui->splitter_3D->refresh();
        }
        if (ints.size() >= 8)
            luceAmbiente.colore = qRgb(ints[5], ints[6], ints[7]);
        if (ints.size() >= 9 && ints[8] >= kArrNessuno && ints[8] <= kArr10)
            defaultDimension()->setArrotondamento(ints[8]);
        if (flags.size() > 0)
            visibiliPolDocfa = flags[0];
        if (flags.size() > 1)
            gPOG.assiMsVisibili = flags[1];
        if (flags.size() > 2)
            m_insert2Click = flags[2];
        if (reals.size() > 0)
            luceAmbiente.intensita = reals[0];
    }
    if (stream.status() != QDataStream::Ok)
        return;

    leggiParametriSole(stream);
    if (stream.status() != QDataStream::Ok)
        return;

    if (m_scene) {
        if (QGraphicsLineItem* axis = m_scene->getAxisMouseX())
            axis->setVisible(gPOG.assiMsVisibili);
        if (QGraphicsLineItem* axis = m_scene->getAxisMouseY())
            axis->setVisible(gPOG.assiMsVisibili);
    }
    if (ui)
        ui->actionMouse_con_assi->setChecked(gPOG.assiMsVisibili);
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();

    if (serie >= kSerieRender)
        OSPRayViewerMain::deserialize(stream, &m_ospPrefViewer, &m_ospImageOpt);
}

void MainWindow::saveParametriSole(QDataStream& stream)
{
    stream << qint32(kVersioneSole) << qint32(localitaLatitudine.size());
    for (const TipooLocalita* place : qAsConst(localitaLatitudine))
        stream << double(place->latititudine) << place->Localita;
    stream << qint32(gPOX.numGiorno) << qint32(gPOX.numOra) << qint32(gPOX.numMinuto)
           << double(gPOF.oraDecimale) << double(gPOX.orientamentoNord) << gPOX.spengiTutteLeLuci
           << qint32(gPOX.ixLatitudine);
}

void MainWindow::leggiParametriSole(QDataStream& stream)
{
    qint32 version = 0, nPlaces = 0;
    stream >> version;
    // A place is at least a latitude and an empty name.
    if (!CSerialize::readCount(stream, nPlaces, 8 + 4))
        return;
    QVector<TipooLocalita*> places;
    places.reserve(nPlaces);
    for (qint32 i = 0; i < nPlaces && stream.status() == QDataStream::Ok; ++i) {
        double latitude = 0;
        QString name;
        stream >> latitude >> name;
        places.append(new TipooLocalita(name, latitude));
    }
    qint32 day = 0, hour = 0, minute = 0, place = 0;
    double decimalHour = 0, north = 0;
    bool lightsOff = false;
    stream >> day >> hour >> minute >> decimalHour >> north >> lightsOff;
    if (version > 100)
        stream >> place;
    if (stream.status() != QDataStream::Ok) {
        qDeleteAll(places);
        return;
    }
    qDeleteAll(localitaLatitudine);
    localitaLatitudine = places;
    gPOX.numGiorno = day;
    gPOX.numOra = hour;
    gPOX.numMinuto = minute;
    gPOF.oraDecimale = decimalHour;
    gPOX.orientamentoNord = north;
    gPOX.spengiTutteLeLuci = lightsOff;
    if (version > 100)
        gPOX.ixLatitudine = place;
}

void MainWindow::salvaParametriSoleDefault()
{
    QSaveFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/")
                   + SUNLIGHT_SAVE);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.setVersion(_DataStream_);
    saveParametriSole(out);
    if (out.status() == QDataStream::Ok)
        file.commit();
}

void MainWindow::aggiornaMenuCategoria()
{
    if (!ui)
        return;
    const QSignalBlocker blocker(ui->comboBox_categoria);
    ui->comboBox_categoria->clear();
    for (const QString& name : qAsConst(listaCategorie))
        ui->comboBox_categoria->addItem(name);
}

void MainWindow::aggiornaMenuInsieme()
{
    if (!ui)
        return;
    const QSignalBlocker blocker(ui->comboBox_insieme);
    ui->comboBox_insieme->clear();
    for (const QString& name : qAsConst(listaInsieme))
        ui->comboBox_insieme->addItem(name);
}

void MainWindow::on_actionSalva_ambiente_operativo_triggered()
{
    // Written aside and swapped in whole: a failed write keeps the old file.
    QSaveFile file(defaultsPath());
    bool written = false;
    if (file.open(QIODevice::WriteOnly)) {
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        serializeDefault(out);
        written = out.status() == QDataStream::Ok && file.commit();
    }
    if (!written) {
        utility::alertMessage(tr("Impossibile salvare l'ambiente operativo: %1").arg(file.errorString()));
        return;
    }

    QSaveFile camera(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/")
                     + CAMERA_SAVE);
    if (mycamera && camera.open(QIODevice::WriteOnly)) {
        QDataStream out(&camera);
        out.setVersion(_DataStream_);
        mycamera->serialize(out);
        if (out.status() == QDataStream::Ok)
            camera.commit();
    }
}

void MainWindow::on_actionTest_1_triggered()
{
    const QString path = defaultsPath();
    qCDebug(lcTraccia) << path;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        deserializeDefault(in);
        mostraOpzioni();
        utility::alertMessage(tr("Preferenze Default Ricaricate"));
        file.close();
    }
    if (ui)
        ui->dockWidget->show();
}
