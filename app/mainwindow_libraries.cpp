// The start-up style libraries (favourite colours, materials, pen
// thicknesses, line types, fills, strata, stratigraphies, drafting angles),
// the sun preset and the combo boxes that show them.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "app/mainwindow_p.h"
#include "core/utility.h"
#include "io/cserialize.h"
#include "platform/installpaths.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "core/tracce.h"

using mainwindow_p::appData;

namespace {

// Fills files of 2021 and earlier carry no series: they are series 110.
constexpr int kUltimoAnnoSenzaSerie = 2021;
constexpr qint32 kSerieRiempimentiSenzaSerie = 110;
constexpr qint32 kSerieRiempimentiMinima = 100;
// Smallest records, to cap the counts of damaged files by the bytes left.
constexpr qint64 kColoreBytes = 4 + 11;
constexpr qint64 kMaterialeBytes = 4;

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

// The first candidate that exists; with none, the last one, which then
// fails to open.
QString firstExisting(const QStringList& candidates)
{
    for (const QString& path : candidates) {
        if (utility::fileExists(path))
            return path;
    }
    return candidates.last();
}

// The user's folder, then the program folder.
QString lookupA(const QString& name)
{
    return firstExisting({appData() + QLatin1Char('/') + name, programFolder() + QLatin1Char('/') + name});
}

// The user's language folder, the user's folder, the shipped libraries.
QString lookupB(const QString& language, const QString& name)
{
    return firstExisting({appData() + QLatin1Char('/') + language + name, appData() + QLatin1Char('/') + name,
                          utility::getResoucesFolderMac() + QLatin1Char('/') + language + name});
}

// As B, with the program folder's language folder last.
QString lookupC(const QString& language, const QString& name)
{
    return firstExisting({appData() + QLatin1Char('/') + language + name, appData() + QLatin1Char('/') + name,
                          programFolder() + QLatin1Char('/') + language + name});
}

struct ColorePreferito
{
    const char* nome;
    QColor colore;
};

struct TipoLineaBase
{
    const char* nome;
    QVector<qreal> tratti;
};

struct SpessoreBase
{
    const char* nome;
    int pixel;
    qreal mm;
};

const SpessoreBase kSpessori[] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Sottile"), 0, 0.05},
    {"1", 1, 0.15},
    {"2", 2, 0.3},
    {"3", 3, 0.42},
    {"4", 4, 0.6},
    {"5", 5, 0.8},
    {"6", 6, 1.0},
    {"7", 7, 1.3},
    {"8", 8, 1.6},
    {"9", 9, 1.9},
};

// Marker kinds of the dimension and terminator boxes, row by row.
const int kMarkerRighe[] = {freccie, frecciepiene, trattino, quadrato, cerchio, croce};

void fillColorBox(QComboBox* box, const QVector<QColor>& colors, const QVector<QString>& names)
{
    const QSignalBlocker block(box);
    box->clear();
    for (int i = 0; i < colors.size(); ++i) {
        box->addItem(names.value(i));
        box->setItemData(i, colors.at(i), Qt::DecorationRole);
    }
}

void paintWithColor(ColorButton* button, const QPalette& palette, const QColor& color)
{
    button->setAutoFillBackground(true);
    button->setPalette(palette);
    button->setColor(color);
    button->update();
}

QBrush swatchOf(const CTipoMateriale* material, const QSize& size)
{
    const CtipoTexture* texture = material->textureDiffuse;
    if (texture && material->textureAttiva && texture->hBitDiffuse && !texture->hBitDiffuse->isNull())
        return QBrush(QPixmap::fromImage(
            texture->hBitDiffuse->scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation)));
    return QBrush(material->coloreMatRGB);
}

} // namespace

void MainWindow::creaColoriPreferiti()
{
    QFile file(lookupC(LINGUAGGIO_SAVE, COLOR_SAVE));
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        qint32 n = 0;
        QVector<QColor> colors;
        QVector<QString> names;
        if (CSerialize::readCount(in, n, kColoreBytes)) {
            colors.resize(n);
            names.resize(n);
            for (int i = 0; i < n && in.status() == QDataStream::Ok; ++i)
                in >> names[i] >> colors[i];
        }
        // A damaged file gives the built-ins, never half a list.
        if (in.status() == QDataStream::Ok) {
            coloriPreferiti = colors;
            nomiColoriPreferiti = names;
            return;
        }
        qDebug() << "favourite colours file damaged:" << file.fileName();
    }

    const ColorePreferito builtIn[] = {
        {QT_TR_NOOP("Nero"), Qt::black},
        {QT_TR_NOOP("Rosso"), Qt::red},
        {QT_TR_NOOP("Verde"), Qt::green},
        {QT_TR_NOOP("Blu"), Qt::blue},
        {QT_TR_NOOP("Ciano"), Qt::cyan},
        {QT_TR_NOOP("Magenta"), Qt::magenta},
        {QT_TR_NOOP("Giallo"), Qt::yellow},
        {QT_TR_NOOP("Giallo scuro"), Qt::darkYellow},
        {QT_TR_NOOP("Arancione"), QColor(255, 170, 0)},
        {QT_TR_NOOP("Grigio chiaro"), Qt::lightGray},
        {QT_TR_NOOP("Grigio"), Qt::gray},
        {QT_TR_NOOP("Grigio Scuro"), Qt::darkGray},
        {QT_TR_NOOP("Trasparente"), Qt::transparent},
    };
    coloriPreferiti.clear();
    nomiColoriPreferiti.clear();
    for (const ColorePreferito& entry : builtIn) {
        nomiColoriPreferiti.append(tr(entry.nome));
        coloriPreferiti.append(entry.colore);
    }
}

void MainWindow::materialiDefault()
{
    materiale.clear();
    materiale.append(nullptr);

    const QString language = appData() + QLatin1Char('/') + LINGUAGGIO_SAVE;
    const QString older1 = language + OLD_MATERIALS_SAVE;
    const QString older2 = appData() + QLatin1Char('/') + OLD_MATERIALS_SAVE;
    const QString chosen = firstExisting(
        {language + MATERIALS_SAVE, older1, older2,
         utility::getResoucesFolderMac() + QLatin1Char('/') + LINGUAGGIO_SAVE + MATERIALS_SAVE});
    const bool older = chosen == older1 || chosen == older2;

    // Reads count materials after slot 0 onto the list; stops at damage.
    auto readMaterials = [this](QDataStream& in, qint32 count) {
        for (qint32 i = 0; i < count; ++i) {
            auto* material = new CTipoMateriale(this);
            material->deserialize(in);
            if (in.status() != QDataStream::Ok) {
                delete material;
                qDebug() << "materials file damaged after" << i << "materials";
                return;
            }
            materiale.append(material);
        }
    };

    QFile file(chosen);
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        qint32 c = 0;
        if (CSerialize::readCount(in, c, kMaterialeBytes))
            readMaterials(in, c - 1);
        file.close();
        if (older) {
            QFile advanced(utility::getResoucesFolderMac() + QLatin1Char('/') + LINGUAGGIO_SAVE
                           + ADVANCED_MATERIALS);
            if (advanced.open(QIODevice::ReadOnly)) {
                QDataStream extra(&advanced);
                qint32 m = 0;
                if (CSerialize::readCount(extra, m, kMaterialeBytes))
                    readMaterials(extra, m);
            }
        }
    }
    // Slot 1 is the current material: a library without one gets the
    // neutral material.
    if (materiale.size() < 2)
        materiale.append(utility::materialeNeutro(this));

    numMateriali = materiale.size();
    indexMaterialeAttuale = 1;
    materialeAttuale = materiale.at(1);
    ui->mostraMateriale->update();
}

void MainWindow::menuColori()
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(coloreAttuale));
    paintWithColor(ui->sceltaColore, palette, coloreAttuale);
    aggiornaMenuColori();
    if (!coloriPreferiti.isEmpty()) {
        coloreAttuale = coloriPreferiti.first();
        coloreAttualeAree = coloriPreferiti.first();
    }
    aggiornaMenuColoriAree();
    paintWithColor(ui->pushButton_coloretrasparenza, palette, coloreAttuale);
}

void MainWindow::aggiornaMenuColori()
{
    fillColorBox(ui->colori, coloriPreferiti, nomiColoriPreferiti);
}

void MainWindow::aggiornaMenuColoriAree()
{
    fillColorBox(ui->coloriAree, coloriPreferiti, nomiColoriPreferiti);
}

void MainWindow::initSpessoriLinee()
{
    QVector<CSpessoreLinee*> table;
    QFile file(lookupA(SPESSORI_SAVE));
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(_DataStream_);
        qint32 n = 0;
        if (CSerialize::readCount(in, n, CSpessoreLinee::kMinRecordBytes)) {
            for (qint32 i = 0; i < n; ++i) {
                auto* entry = new CSpessoreLinee(this);
                in >> *entry;
                if (in.status() != QDataStream::Ok) {
                    delete entry;
                    break;
                }
                table.append(entry);
            }
        }
        // Elements index the table: a damaged file gives the built-ins.
        if (in.status() != QDataStream::Ok || table.isEmpty()) {
            qCDebug(lcTraccia) << "thickness file unusable:" << file.fileName();
            qDeleteAll(table);
            table.clear();
        }
    }
    if (table.isEmpty()) {
        for (const SpessoreBase& entry : kSpessori) {
            auto* thickness = new CSpessoreLinee(this);
            thickness->setNome(tr(entry.nome));
            thickness->setSpesorePixel(entry.pixel);
            thickness->setHPGL2Spess(entry.mm);
            table.append(thickness);
        }
    }
    m_listSpessorePenne = table;
    aggiornaMenuSpessori();
}

void MainWindow::aggiornaMenuSpessori()
{
    const QSignalBlocker block(ui->spessori);
    ui->spessori->clear();
    for (int i = 0; i < m_listSpessorePenne.size(); ++i) {
        ui->spessori->addItem(m_listSpessorePenne.at(i)->nome());
        ui->spessori->setItemData(i, QVariant::fromValue(m_listSpessorePenne.at(i)), Qt::UserRole);
    }
}

void MainWindow::menuSpessoriLinee()
{
    mSpessoreIndex = 1;
    for (QComboBox* box :
         {static_cast<QComboBox*>(ui->spessori), static_cast<QComboBox*>(ui->comboBox_spessoreMuro)}) {
        const QSignalBlocker block(box);
        // Rows the box does not have stay as they are.
        for (int i = 0; i < m_listSpessorePenne.size() && i < box->count(); ++i) {
            box->setItemData(i, QVariant::fromValue(m_listSpessorePenne.at(i)), Qt::UserRole);
            box->setItemText(i, m_listSpessorePenne.at(i)->nome());
        }
    }
    aggiornaMenuMateriali();
}

void MainWindow::lineeDefault()
{
    const TipoLineaBase builtIn[] = {
        {"Continua", {}},
        {"Punti", {0.071, 0.143}},
        {"tratteggio 1", {0.143, 0.143}},
        {"tratteggio 2", {0.214, 0.214}},
        {"tratteggio 3", {0.286, 0.286}},
        {"tratteggio 4", {0.357, 0.357}},
        {"tratteggio 5", {0.429, 0.429}},
        {"tratto punto", {0.353, 0.212, 0.001, 0.212}},
        {"tratto due punti", {0.212, 0.212, 0.001, 0.212, 0.001, 0.212}},
    };
    m_listTipoLinea.clear();
    for (const TipoLineaBase& entry : builtIn) {
        auto* lineType = new CTipoLinea(this);
        lineType->setNome(QString::fromLatin1(entry.nome));
        *lineType->dashPattern() = entry.tratti;
        m_listTipoLinea.append(lineType);
    }
    mTipoLineaIndex = 0;
    aggiornaMenuTipiLinea();
}

void MainWindow::aggiornaMenuTipiLinea()
{
    const QSignalBlocker block(ui->tipilinea);
    ui->tipilinea->clear();
    for (int i = 0; i < m_listTipoLinea.size(); ++i) {
        ui->tipilinea->addItem(QIcon(), m_listTipoLinea.at(i)->nome());
        ui->tipilinea->setItemData(i, QVariant::fromValue(static_cast<void*>(m_listTipoLinea.at(i))),
                                   Qt::UserRole);
    }
}

void MainWindow::menuMarker()
{
    const QSignalBlocker block(ui->markercomboBox);
    ui->markercomboBox->clear();
    for (int kind : kMarkerRighe) {
        ui->markercomboBox->addItem(QString());
        ui->markercomboBox->setItemData(ui->markercomboBox->count() - 1, kind, Qt::UserRole);
    }
}

void MainWindow::menuTerminatori()
{
    for (QComboBox* box : {static_cast<QComboBox*>(ui->comboBox_terminatore1),
                           static_cast<QComboBox*>(ui->comboBox_terminatore2)}) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(QObject::tr("Nessuno"));
        for (int i = 0; i < 6; ++i)
            box->addItem(QString());
        // Row r (r >= 1) keeps its kind on row r - 1.
        for (int i = 0; i < 6; ++i)
            box->setItemData(i, kMarkerRighe[i], Qt::UserRole);
    }
}

void MainWindow::aggiornaMenuMateriali()
{
    ui->mostraMateriale->setAutoFillBackground(true);
    ui->mostraMateriale->setPalette(palette());
    ui->mostraMateriale->update();

    const QList<QComboBox*> boxes = {
        ui->materiali,
        ui->comboBoxMaterialeC,
        ui->comboBoxMaterialeR,
        ui->comboBox_materialepedate,
        ui->comboBox_materialealzate,
        ui->comboBox_materialefianchi,
        ui->comboBox_materialeinferiore,
        ui->comboBox_materialemesh,
        ui->comboBox_materialesolaiosopra,
        ui->comboBox_materialesolaiofianchi,
        ui->comboBox_solaiosotto,
        ui->comboBox_materialeMuroEsterno,
        ui->comboBox_materialeMuroSopra,
        ui->comboBox_materialeMuroInterno,
        ui->comboBox_materialeMuroSotto,
        ui->comboBox_materialeMuroEstremi,
        ui->comboBox_Apertura_mat_esterno,
        ui->comboBox_Apertura_mat_interno,
    };
    QVector<bool> wereBlocked;
    for (QComboBox* box : boxes) {
        wereBlocked.append(box->blockSignals(true));
        box->clear();
        box->addItem(tr("Nessuno"));
    }
    const QSize size = ui->materiali->size();
    for (int i = 1; i < materiale.size(); ++i) {
        const CTipoMateriale* material = materiale.at(i);
        const QString name = material ? material->nomeMateriale : QString();
        const QBrush swatch = material ? swatchOf(material, size) : QBrush();
        for (QComboBox* box : boxes) {
            box->addItem(name);
            box->setItemData(i, swatch, Qt::DecorationRole);
        }
    }
    for (int b = 0; b < boxes.size(); ++b)
        boxes.at(b)->blockSignals(wereBlocked.at(b));
}

void MainWindow::aggiornaMenuPiani()
{
    for (TipoLayout* layout : qAsConst(layoutList)) {
        if (!layout)
            continue;
        QVector<TipoLayoutPiano*>& placed = layout->layoutPiano;
        // An entry whose floor left the list goes; the others follow its index.
        for (int i = 0; i < placed.size();) {
            const int index = placed.at(i) ? mainHdl.indexOf(placed.at(i)->piano) : -1;
            if (index < 0) {
                placed.remove(i);
                continue;
            }
            placed.at(i)->indexPiano = index;
            ++i;
        }
    }
}

void MainWindow::leggiRiempimentiDefault()
{
    QFile file(lookupB(LINGUAGGIO_SAVE, FILLS_SAVE));
    if (!file.open(QIODevice::ReadOnly)) {
        creamenuRiempimenti();
        riempimentiDiagonali();
        riempimentiHatch();
        return;
    }
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    qint32 serie = kSerieRiempimentiSenzaSerie;
    if (QFileInfo(file).lastModified().date().year() > kUltimoAnnoSenzaSerie)
        in >> serie;
    if (in.status() != QDataStream::Ok)
        return;
    if (serie < kSerieRiempimentiMinima) {
        utility::alertMessage(tr("File riempimenti di default incompatibili.\nCancella dalle preferenze i "
                                 "riempimenti di default e fai ripartire il programma"));
        return;
    }
    setFileVersion(serie);
    fillsDeserialize(in);
    if (in.status() != QDataStream::Ok)
        qDebug() << "fills file damaged:" << file.fileName();
}

void MainWindow::setFillAttuale(CTipoFill* fill)
{
    myfillAttuale = fill;
    ui->fillAree->update();
}

void MainWindow::stratiDefault()
{
    strato.clear();
    if (!leggiStratiDefault())
        strato.append(new CtipoStrato(this));
}

bool MainWindow::leggiStratiDefault()
{
    QFile file(lookupB(LINGUAGGIO_SAVE, STRATI_SAVE));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    loadStrati(in);
    file.close();
    aggiornaMenuStratigrafie();
    if (in.status() != QDataStream::Ok) {
        qDebug() << "strata file damaged:" << file.fileName();
        return false;
    }
    return true;
}

bool MainWindow::leggiStratigrafieDefault()
{
    const QString path = lookupB(LINGUAGGIO_SAVE, STRATIGRAFIE_SAVE);
    qCDebug(lcTraccia) << "stratigrafie:" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        utility::alertMessage(tr("Nessuna stratigrafia caricata!"));
        return false;
    }
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    loadStratigrafie(in);
    file.close();
    aggiornaMenuStratigrafie();
    if (in.status() != QDataStream::Ok)
        qDebug() << "stratigraphy file damaged:" << path;
    return true;
}

void MainWindow::aggiornaMenuStratigrafie()
{
    for (QComboBox* box : {ui->comboBox_stratigrafiamuro, ui->comboBox_stratigrafiasolai}) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(tr("Nessuna"));
        for (const CTipoStratigrafia* entry : qAsConst(stratigrafia))
            box->addItem(entry ? entry->nomeStratigrafia : QString());
    }
}

void MainWindow::leggiParametriSoleDefault()
{
    QFile file(lookupA(SUNLIGHT_SAVE));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    leggiParametriSole(in);
}

void MainWindow::creaAngoliTecnigrafoPreferiti()
{
    angoliPreferiti << 0 << 30 << 45 << 60;
}
