// The main window's global initialisation: built-in options, floors and
// overlay, start-up libraries and their fall-backs, presets and status bar.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>

#include "core/myformatter.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/mymarkergraphicitem.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "myapplication.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

#include "document/tipoolocalita.h"

namespace {

// The build-ups shipped with the program.
const QStringList kShippedBuildUps = {"Muro a cassetta", "Muro in blocchi di laterizio", "Tramezzo",
                                      "Solaio in laterocemento"};

// Builds a path in the test's own data folder. A file put there is found by a MainWindow built
// later in the same test row, and cleanup() deletes it afterwards, so no row sees another's files.
QString appFile(const QString& name)
{
    return TestEnvironment::appDataDir() + QLatin1Char('/') + name;
}

// The "italian" subfolder of the data folder. For the strata library a file here is preferred to
// one of the same name in the root folder, as strataLookup() shows.
QString languageFile(const QString& name)
{
    return appFile(QStringLiteral("italian/") + name);
}

// Writes a settings file through writer.
template <typename Writer>
void writeFile(const QString& path, Writer writer)
{
    // QFile::open() creates a missing file but not a missing folder. The language folder is gone
    // after each cleanup(), so the path has to be made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY returns from the function it stands in, so this helper must return void. If the open
    // fails, the failure is recorded and writer is not called, but the calling test goes on to its
    // next line.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    // How Qt types are encoded depends on the stream version, so it must be set before writer puts
    // its first value.
    out.setVersion(_DataStream_);
    writer(out);
}

// Lets a real window write the library, so the file follows the format of saveStrati() without a
// second copy of that format in the tests. Names are the one field set here; the rest of each
// stratum stays as its constructor leaves it.
void writeStrata(const QString& path, const QStringList& names)
{
    MainWindow source;
    // The window has already filled its strata while it was built, from the shipped library or
    // from a root file that strataLookup() wrote a moment earlier. Without the clear those strata
    // would be saved ahead of the wanted names.
    source.strato.clear();
    for (const QString& name : names) {
        auto* stratum = new CtipoStrato(&source);
        stratum->nomeStrato = name;
        source.strato.append(stratum);
    }
    writeFile(path, [&](QDataStream& out) { source.saveStrati(out); });
}

// The strata library shipped with the program, read when the user has none.
const QStringList kStratiDistribuiti{"Intonaco", "Mattone pieno", "Laterizio forato",
                                     "Isolante", "Calcestruzzo",  "Massetto"};

QStringList strataNames(const MainWindow& w)
{
    QStringList names;
    for (const CtipoStrato* s : w.strato)
        names << s->nomeStrato;
    return names;
}

QStringList comboTexts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// The status-bar labels from left to right.
QStringList statusTexts(MainWindow& w, QList<QLabel*>* labels = nullptr)
{
    // Direct children alone are wanted: a label nested inside another widget of the bar would add
    // an entry and shift the positions that statusBar() compares.
    QList<QLabel*> found = w.ui->statusBar->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    // findChildren() gives no left-to-right order, so the labels are sorted by x. Their x is
    // settled once the bar has been laid out, so the window has to be shown before this helper is
    // called.
    std::sort(found.begin(), found.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList texts;
    for (QLabel* label : qAsConst(found))
        texts << label->text();
    if (labels)
        *labels = found;
    return texts;
}

} // namespace

// Each test places settings files in the data folder, or none, then builds a MainWindow and looks
// at what its constructor made of them. The order matters: a file written after the window is
// built has no part in its start-up. The slots ending in _data supply the rows for the test of the
// same name, and the tests share no state but the data folder and the dark mode switch, both reset
// by cleanup().
class TestInitGlobal : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and after each data row, also when a check has
    // failed and left the test early. It leaves an empty, existing folder and light mode, so a
    // dark row of statusBar() does not colour the next window.
    void cleanup()
    {
        QDir(TestEnvironment::appDataDir()).removeRecursively();
        QDir().mkpath(TestEnvironment::appDataDir());
        ModoScuro::imposta(false);
    }

    void builtInOptions();
    void floorsAndOverlay();
    void builtInLibraries();
    void comboRows();
    void placesAndIfc();
    void statusBar_data();
    void statusBar();
    void strataLookup_data();
    void strataLookup();
    void strataFileOfNoneKeepsAStratum();
    void stratigraphyFromUserFolder();
    void unitsFile_data();
    void unitsFile();
    void unitsRoundTrip();
    void unitsFactors_data();
    void unitsFactors();
    void thicknessFile_data();
    void thicknessFile();
    void coloursFile_data();
    void coloursFile();
    void defaultsFile_data();
    void defaultsFile();
    void builtInFills();
    void fillsFile_data();
    void fillsFile();
    void firstStartScenario();
    void materialsFile_data();
    void materialsFile();
    void damagedSettingsFile_data();
    void damagedSettingsFile();
};

// Pins the values a window has when the user has no saved defaults, which m_esisteDefault being
// false confirms. defaultsFile() covers the opposite case.
void TestInitGlobal::builtInOptions()
{
    MainWindow w;
    QCOMPARE(w.gPOG.areaLavoro, QRectF(-5000, -5000, 10000, 10000));
    QCOMPARE(w.scene()->sceneRect(), QRectF(-5000, -5000, 10000, 10000));
    QCOMPARE(w.gPOG.epsAggPix, short(5));
    QVERIFY(!w.gPOG.assiMsVisibili);
    QCOMPARE(w.gPOF.scalaNaturale, 100.0);
    QCOMPARE(w.gPOF.elaboraSu, short(0));
    QCOMPARE(w.gPOX.orientamentoNord, 270.0);
    QCOMPARE(w.gPOE.maxSegSpezzata, 40);
    QVERIFY(!w.m_esisteDefault);
    QCOMPARE(w.modoOperativo, modoSegmentoLibero);
    QCOMPARE(w.fileVersion(), int(serieDocumento));
    QCOMPARE(w.listaCategorie, QVector<QString>{QStringLiteral("assente")});
    QCOMPARE(w.listaInsieme, QVector<QString>{QStringLiteral("assente")});
    QCOMPARE(w.ui->horizontalSliderScala->value(), 50);
    QVERIFY(!w.ui->menuTest->menuAction()->isVisible());
    QVERIFY(w.ui->actionOffset_Coordinate->isChecked());

    // Built-in formatters: cm with one decimal, m² and m³ with two.
    QCOMPARE(w.FormatLunghezza()->unitaDiMisura(), MyFormatter::kcentimetri);
    QCOMPARE(w.FormatLunghezza()->numeroDecimali(), 1);
    QCOMPARE(w.FormatCoordinate()->numeroDecimali(), 1);
    QCOMPARE(w.FormatAngle()->numeroDecimali(), 4);
    QCOMPARE(w.FormatArea()->unitaDiMisura(), MyFormatter::kmetri);
    // The factor turns square centimetres into square metres: 100 cm by 200 cm is 20000 cm², times
    // 0.0001 gives 2 m². The volume factor below does the same for cubic centimetres, 1000000 of
    // them to 1 m³.
    QCOMPARE(w.FormatArea()->fattoreConversione(), 0.0001);
    QCOMPARE(w.FormatArea()->numeroDecimali(), 2);
    QCOMPARE(w.FormatVolume()->fattoreConversione(), 0.000001);
    QCOMPARE(w.FormatCoefficienti()->numeroDecimali(), 3);

    // The sidebar of the file dialogs.
    QCOMPARE(w.urls.size(), 9);
    QCOMPARE(w.urls.last(), QUrl::fromLocalFile(QStringLiteral("/Volumes")));
    QVERIFY(w.urls.at(6).toLocalFile().endsWith(QStringLiteral("/Esempi")));
    QVERIFY(w.secchielloMenu && w.tagliaMenu);
    QCOMPARE(w.ui->toolButton_secchiello->defaultAction(), w.ui->actionEsegui_Secchiello);
    QCOMPARE(w.ui->toolButton_suddividi_porzioni_2->menu(), w.tagliaMenu);
}

void TestInitGlobal::floorsAndOverlay()
{
    MainWindow w;
    QCOMPARE(w.mainHdl.size(), 10);
    QCOMPARE(w.pnAtt, 0);
    for (int i = 0; i < 10; ++i) {
        CTipoLucRec* floor = w.mainHdl.at(i);
        QCOMPARE(floor->getNomeLuc(), QStringLiteral("Piano %1").arg(i + 1));
        QCOMPARE(floor->objectName(), floor->getNomeLuc());
        // Floors are stacked 295 apart from zero: "Piano 1" lies at 0, "Piano 2" at 295 and "Piano
        // 10" at 2655.
        QCOMPARE(floor->getQuotaLuc(), 295.0 * i);
        QCOMPARE(floor->getIxSfondo(), -1);
        QCOMPARE(floor->getMasterLuc(), i);
        QVERIFY(!floor->getLucAttenuato());
        QVERIFY(!floor->getSfondoVis());
        QVERIFY(floor->getLcVis());
        // QCOMPARE wants both sides to have one type, hence the cast of the derived scene pointer
        // to its base class.
        QCOMPARE(floor->scene(), static_cast<QGraphicsScene*>(w.scene()));
        QCOMPARE(floor->myDocument(), &w);
    }
    QCOMPARE(w.ui->toolButton_pnAtt->toolTip(), QStringLiteral("Piano 1"));

    CTipoLucRec* overlay = w.overlayLayer;
    QVERIFY(overlay);
    // The overlay is a layer of the same type as the floors but stays out of mainHdl, so code that
    // walks the floors by index does not meet it. Its z value of 1e6 draws it above sibling items
    // with a lower one.
    QVERIFY(!w.mainHdl.contains(overlay));
    QCOMPARE(overlay->getNomeLuc(), QStringLiteral("Overlay Layer"));
    QCOMPARE(overlay->zValue(), 1e6);
    QCOMPARE(overlay->getIxSfondo(), -1);
    QCOMPARE(overlay->scene(), static_cast<QGraphicsScene*>(w.scene()));
    QVERIFY(w.mpuntoOrigine && w.m_puntoEnd);
    for (MyMarkerGraphicItem* marker : {w.mpuntoOrigine, w.m_puntoEnd}) {
        QCOMPARE(marker->parentItem(), static_cast<QGraphicsItem*>(overlay));
        QCOMPARE(marker->markerType(), posizione);
        // The rectangle is centred on the item's origin, so the marker's position is the point it
        // marks. Together with ItemIgnoresTransformations, checked below, it keeps its size of 16
        // at any zoom of the view.
        QCOMPARE(marker->rect(), QRectF(-8, -8, 16, 16));
        // An item that accepts no mouse button lets a press pass to whatever lies under it, so the
        // markers do not get in the way of drawing.
        QCOMPARE(marker->acceptedMouseButtons(), Qt::NoButton);
        QVERIFY(marker->flags() & QGraphicsItem::ItemIgnoresTransformations);
    }
    QVERIFY(!w.m_puntoEnd->isVisible());
    QCOMPARE(w.m_puntoEnd->pen().color(), QColor(Qt::red));
    QCOMPARE(w.mpuntoOrigine->pen().color(), QColor(Qt::blue));
    QCOMPARE(w.mpuntoOrigine->opacity(), _TRANSPARENT_REF_POINT_);
}

void TestInitGlobal::builtInLibraries()
{
    MainWindow w;
    const QStringList colours = {"Nero",    "Rosso",        "Verde",        "Blu",       "Ciano",
                                 "Magenta", "Giallo",       "Giallo scuro", "Arancione", "Grigio chiaro",
                                 "Grigio",  "Grigio Scuro", "Trasparente"};
    QCOMPARE(QStringList(w.nomiColoriPreferiti.toList()), colours);
    QCOMPARE(w.coloriPreferiti.size(), 13);
    // Names and colours are two parallel lists tied by index: entry 8 is "Arancione" in one and
    // (255, 170, 0) in the other. Adding or removing a colour has to touch both.
    QCOMPARE(w.coloriPreferiti.at(8), QColor(255, 170, 0));
    QCOMPARE(w.coloriPreferiti.at(12), QColor(Qt::transparent));
    QCOMPARE(w.coloreAttuale, QColor(Qt::black));
    QCOMPARE(w.coloreAttualeAree, QColor(Qt::black));

    QCOMPARE(w.materiale.size(), 2);
    // Slot 0 of the material library is a null pointer that stands for no material. The real ones
    // start at 1, and numMateriali counts the empty slot too, so one material gives 2. Code that
    // walks the list must allow for the null.
    QVERIFY(!w.materiale.at(0));
    QCOMPARE(w.materiale.at(1)->nomeMateriale, QStringLiteral("Materiale base"));
    QCOMPARE(w.materiale.at(1)->coloreMatRGB, QColor(230, 230, 230));
    QCOMPARE(w.numMateriali, 2);
    QCOMPARE(w.indexMaterialeAttuale, 1);
    QCOMPARE(w.materialeAttuale, w.materiale.at(1));

    QCOMPARE(w.m_listSpessorePenne.size(), 10);
    QCOMPARE(w.m_listSpessorePenne.at(0)->nome(), QStringLiteral("Sottile"));
    QCOMPARE(w.m_listSpessorePenne.at(0)->spessorePixel(), 0);
    QCOMPARE(w.m_listSpessorePenne.at(9)->HPGL2Spess(), 1.9);
    QCOMPARE(w.spessoreCorrente(), 1);

    QStringList lineTypes;
    for (CTipoLinea* t : w.m_listTipoLinea)
        lineTypes << t->nome();
    QCOMPARE(lineTypes, QStringList({"Continua", "Punti", "tratteggio 1", "tratteggio 2", "tratteggio 3",
                                     "tratteggio 4", "tratteggio 5", "tratto punto", "tratto due punti"}));
    // An empty pattern means an unbroken line; the other line types are told apart by their dash
    // lists.
    QVERIFY(w.m_listTipoLinea.at(0)->dashPattern()->isEmpty());
    // The values alternate between a drawn length and a gap: a dash of 0.212, then two dots of
    // 0.001, each followed by a gap of 0.212. The list needs an even number of entries for the
    // pattern to repeat as dash and gap.
    QCOMPARE(*w.m_listTipoLinea.at(8)->dashPattern(),
             QVector<qreal>({0.212, 0.212, 0.001, 0.212, 0.001, 0.212}));
    QCOMPARE(w.tratteggioCorrente(), 0);

    QCOMPARE(strataNames(w), kStratiDistribuiti);
    // The shipped stratigraphy library, read without a message; its strata
    // bring no material.
    QStringList buildUps;
    for (const CTipoStratigrafia* entry : qAsConst(w.stratigrafia))
        buildUps << entry->nomeStratigrafia;
    QCOMPARE(buildUps, kShippedBuildUps);
    QCOMPARE(w.stratigrafia.first()->spessore(), 29.0);
    QCOMPARE(w.angoliPreferiti, QVector<qreal>({0, 30, 45, 60}));
    QVERIFY(!w.myfillAttuale);
}

// Checks that the combo boxes mirror the libraries row by row. Several rows carry a pointer to the
// library entry itself as user data, so a box has to be refilled whenever its library is replaced.
void TestInitGlobal::comboRows()
{
    MainWindow w;
    QCOMPARE(w.ui->colori->count(), 13);
    QCOMPARE(w.ui->colori->itemData(1, Qt::DecorationRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(w.ui->coloriAree->count(), 13);

    const QList<int> kinds = {freccie, frecciepiene, trattino, quadrato, cerchio, croce};
    QCOMPARE(w.ui->markercomboBox->count(), 6);
    for (QComboBox* box : {static_cast<QComboBox*>(w.ui->comboBox_terminatore1),
                           static_cast<QComboBox*>(w.ui->comboBox_terminatore2)}) {
        QCOMPARE(box->count(), 7);
        QCOMPARE(box->itemText(0), QStringLiteral("Nessuno"));
        QVERIFY(!box->itemData(6, Qt::UserRole).isValid());
    }
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(w.ui->markercomboBox->itemData(row, Qt::UserRole).toInt(), kinds.at(row));
        QCOMPARE(w.ui->comboBox_terminatore1->itemData(row, Qt::UserRole).toInt(), kinds.at(row));
    }

    for (QComboBox* box : {static_cast<QComboBox*>(w.ui->materiali),
                           static_cast<QComboBox*>(w.ui->comboBox_Apertura_mat_interno)}) {
        // "Nessuno" stands in row 0 as the null stands in slot 0 of the library, so here a row
        // number equals a material index.
        QCOMPARE(comboTexts(box), QStringList({"Nessuno", "Materiale base"}));
        QCOMPARE(box->itemData(1, Qt::DecorationRole).value<QBrush>().color(), QColor(230, 230, 230));
    }

    QCOMPARE(w.ui->spessori->count(), 10);
    QCOMPARE(w.ui->spessori->itemData(3, Qt::UserRole).value<CSpessoreLinee*>(), w.m_listSpessorePenne.at(3));
    QCOMPARE(w.ui->tipilinea->count(), 9);
    // The line type is stored in the row as a plain void pointer, unlike the pen thickness above,
    // so it must be read back as void*. Asking the variant for CTipoLinea* would not find the
    // stored type.
    QCOMPARE(w.ui->tipilinea->itemData(2, Qt::UserRole).value<void*>(),
             static_cast<void*>(w.m_listTipoLinea.at(2)));
    // The leading "Nessuna" has no entry in the stratigraphy list, so rows run one ahead of it:
    // row 1 shows stratigrafia.at(0). This differs from the materials, where slot 0 is kept free.
    QCOMPARE(comboTexts(w.ui->comboBox_stratigrafiamuro), QStringList{"Nessuna"} + kShippedBuildUps);
    QCOMPARE(comboTexts(w.ui->comboBox_categoria), QStringList{"assente"});
}

// Compares the sizes, both ends and, for the places, index 10. A changed entry elsewhere in the
// two lists would pass unnoticed.
void TestInitGlobal::placesAndIfc()
{
    MainWindow w;
    QCOMPARE(w.localitaLatitudine.size(), 14);
    QCOMPARE(w.localitaLatitudine.first()->Localita, QStringLiteral("Buenos Aires"));
    QCOMPARE(w.localitaLatitudine.first()->latititudine, -34.36);
    QCOMPARE(w.localitaLatitudine.at(10)->Localita, QStringLiteral("Roma"));
    QCOMPARE(w.localitaLatitudine.last()->Localita, QStringLiteral("Washington"));
    QCOMPARE(w.classiIfc.size(), 25);
    QCOMPARE(w.classiIfc.first(), QStringLiteral("IfcWallStandardCase"));
    QCOMPARE(w.classiIfc.last(), QStringLiteral("IfcWall"));
}

void TestInitGlobal::statusBar_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestInitGlobal::statusBar()
{
    QFETCH(bool, dark);
    // The mode is set before the window is built, because the separators are checked with the
    // style the window gave them at start.
    ModoScuro::imposta(dark);
    MainWindow w;
    // The window's own view of the theme decides which colour applies. When it disagrees with the
    // row, the expected colour would be the wrong one, so the row is skipped, not failed.
    if (w.isDarkTheme() != dark)
        QSKIP("the desktop itself is dark");
    w.resize(1600, 900);
    w.show();
    // Waits until the window is really on screen. Before that the labels have no final positions
    // and statusTexts() could not sort them.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QList<QLabel*> labels;
    const QStringList texts = statusTexts(w, &labels);
    // Five text labels and four separators. The scale and the height, at 4 and 5, stand side by
    // side with no bar between them, which is why the separators are at 1, 3, 6 and 8.
    QCOMPARE(texts.size(), 9);
    QCOMPARE(labels.at(0), w.coordinateLabel);
    QCOMPARE(texts.at(0), QStringLiteral("Coordinate"));
    QCOMPARE(labels.at(2), w.currentLayerLabel);
    QCOMPARE(texts.at(2), QStringLiteral("Piano 1"));
    QCOMPARE(labels.at(4), w.scalaLabel);
    QCOMPARE(labels.at(5), w.quotaLabel);
    // The expected text goes through the window's own formatter, so the check holds whatever
    // decimals and separator it uses for zero.
    QCOMPARE(texts.at(5), QStringLiteral("Quota ") + w.FormatLunghezza()->formatReal(0));
    QCOMPARE(texts.at(7), QStringLiteral("Selezione: Nessuna"));
    const QString style =
        dark ? QStringLiteral("QLabel { color : #BBBBBB; }") : QStringLiteral("QLabel { color : blue; }");
    for (int i : {1, 3, 6, 8}) {
        QCOMPARE(texts.at(i), QStringLiteral("|"));
        QCOMPARE(labels.at(i)->styleSheet(), style);
    }
    QCOMPARE(w.coordinateLabel->minimumWidth(), 300);
    QCOMPARE(w.selezioneLabel->maximumWidth(), 450);
}

void TestInitGlobal::strataLookup_data()
{
    QTest::addColumn<bool>("inLanguage");
    QTest::addColumn<bool>("inRoot");
    QTest::addColumn<QStringList>("expected");
    // The shipped library counts as a successful read: strataLookup() expects leggiStratiDefault()
    // to return true in this row as well.
    QTest::newRow("none of the user's: the shipped ones") << false << false << kStratiDistribuiti;
    QTest::newRow("root only, second candidate") << false << true << QStringList{"root A", "root B"};
    QTest::newRow("language folder only") << true << false << QStringList{"lang A", "lang B", "lang C"};
    QTest::newRow("language folder wins") << true << true << QStringList{"lang A", "lang B", "lang C"};
}

// Checks which of the possible strata files wins. The two user files differ in names and in
// length, two strata against three, so the result tells which one was read and that the lists were
// not merged.
void TestInitGlobal::strataLookup()
{
    QFETCH(bool, inLanguage);
    QFETCH(bool, inRoot);
    QFETCH(QStringList, expected);
    if (inRoot)
        writeStrata(appFile(STRATI_SAVE), {"root A", "root B"});
    if (inLanguage)
        writeStrata(languageFile(STRATI_SAVE), {"lang A", "lang B", "lang C"});
    MainWindow w;
    QCOMPARE(strataNames(w), expected);
    // A second read on the finished window must succeed too, so the reader does not depend on
    // being called during start-up.
    QVERIFY(w.leggiStratiDefault());
}

// A window works with one stratum at least.
void TestInitGlobal::strataFileOfNoneKeepsAStratum()
{
    // The file is well formed but holds a count of 0. It still counts as the user's file: the
    // window ends with one stratum of its own and does not go on to the six shipped ones.
    writeStrata(languageFile(STRATI_SAVE), {});
    MainWindow w;
    QCOMPARE(w.strato.size(), 1);
    CtipoStrato* own = w.strato.first();
    QVERIFY(!w.leggiStratiDefault());
    // Compares pointers, not names: a failed read must leave the list and the very object in it
    // untouched, since other code may hold a pointer to that stratum.
    QCOMPARE(w.strato, QVector<CtipoStrato*>{own});
}

void TestInitGlobal::stratigraphyFromUserFolder()
{
    {
        // The inner block ends the source window before the window under test is built, so the two
        // do not exist together and the file is complete when it is read.
        MainWindow source;
        auto* entry = new CTipoStratigrafia(&source, &source);
        entry->nomeStratigrafia = QStringLiteral("Muro a cassetta");
        source.stratigrafia = {entry};
        writeFile(languageFile(STRATIGRAFIE_SAVE), [&](QDataStream& out) { source.saveStratigrafie(out); });
    }
    MainWindow w;
    // The name is also the first of the shipped library, so it proves nothing by itself. The size
    // does: one entry means the user's file, four would mean the shipped one.
    QCOMPARE(w.stratigrafia.size(), 1);
    QCOMPARE(w.stratigrafia.first()->nomeStratigrafia, QStringLiteral("Muro a cassetta"));
    QCOMPARE(comboTexts(w.ui->comboBox_stratigrafiasolai), QStringList({"Nessuna", "Muro a cassetta"}));
}

void TestInitGlobal::unitsFile_data()
{
    QTest::addColumn<qint32>("lengthUnit");
    QTest::addColumn<qint32>("lengthPrecision");
    QTest::addColumn<bool>("applied");
    QTest::newRow("metres, 3 decimals") << qint32(MyFormatter::kmetri) << qint32(3) << true;
    QTest::newRow("millimetres, 0 decimals") << qint32(MyFormatter::kmillimetri) << qint32(0) << true;
    // Each refused row has one bad value among valid ones: a unit code the window does not know
    // here, a number of decimals out of range in the next row.
    QTest::newRow("unknown unit code") << qint32(9) << qint32(2) << false;
    QTest::newRow("unknown precision") << qint32(MyFormatter::kmetri) << qint32(7) << false;
}

void TestInitGlobal::unitsFile()
{
    QFETCH(qint32, lengthUnit);
    QFETCH(qint32, lengthPrecision);
    QFETCH(bool, applied);
    writeFile(appFile(UNIT_SAVE), [&](QDataStream& out) {
        // Order of the file: series, length unit, length decimals, area unit, area decimals, size
        // of the user's unit in centimetres, then its names for lengths, areas and volumes. The
        // qint32 casts fix the width of each number on the stream.
        out << qint32(100) << lengthUnit << lengthPrecision << qint32(MyFormatter::kcentimetri) << qint32(1)
            << 2.54 << QStringLiteral("in") << QStringLiteral("in2") << QStringLiteral("in3");
    });
    // A refused file is told.
    ModalAnswer told(QMessageBox::Ok);
    // The answer to a message box has to be waiting before this line. The message appears inside
    // the constructor, and a modal box with nobody to close it would hang the test.
    MainWindow w;
    QCOMPARE(told.seen(), !applied);
    if (!applied) {
        QVERIFY2(told.text().startsWith(QStringLiteral("Il file delle unità di misura")), qPrintable(told.text()));
        QCOMPARE(w.FormatLunghezza()->unitaDiMisura(), MyFormatter::kcentimetri);
        QCOMPARE(w.FormatLunghezza()->numeroDecimali(), 1);
        // The area fields in the file are valid and ask for centimetres, yet the built-in metres
        // stay. One bad value refuses the file as a whole, so nothing may be applied before all of
        // it has been checked.
        QCOMPARE(w.FormatArea()->unitaDiMisura(), MyFormatter::kmetri);
        QCOMPARE(w.lughezzaUM, 1.0);
        QCOMPARE(w.nomeUMlineare, QStringLiteral("cm"));
        return;
    }
    // The file has a single length setting, which drives lengths and coordinates alike. In the
    // same way the area setting drives the volumes below, so the four formatters cannot be set
    // apart through this file.
    for (MyFormatter* f : {w.FormatLunghezza(), w.FormatCoordinate()}) {
        QCOMPARE(int(f->unitaDiMisura()), int(lengthUnit));
        QCOMPARE(f->numeroDecimali(), int(lengthPrecision));
    }
    QCOMPARE(w.FormatArea()->unitaDiMisura(), MyFormatter::kcentimetri);
    QCOMPARE(w.FormatArea()->numeroDecimali(), 1);
    QCOMPARE(w.FormatVolume()->unitaDiMisura(), MyFormatter::kcentimetri);
    QCOMPARE(w.FormatVolume()->fattoreConversione(), 1.0);
    QCOMPARE(w.lughezzaUM, 2.54);
    QCOMPARE(w.nomeUMlineare, QStringLiteral("in"));
    QCOMPARE(w.nomeUMaree, QStringLiteral("in2"));
    QCOMPARE(w.nomeUMvolume, QStringLiteral("in3"));
}

// Writes the units of one window and reads them into another. Just the length and area formatters
// are changed in the first, and the second must show the same settings on coordinates and volumes,
// which the stream does not hold separately.
void TestInitGlobal::unitsRoundTrip()
{
    QByteArray bytes;
    {
        MainWindow w;
        w.FormatLunghezza()->setUnitaDiMisura(MyFormatter::kpiedi);
        w.FormatLunghezza()->setNumeroDecimali(2);
        w.FormatArea()->setUnitaDiMisuraArea(MyFormatter::kmillimetri);
        w.FormatArea()->setNumeroDecimali(4);
        w.lughezzaUM = 12.5;
        w.nomeUMlineare = QStringLiteral("passo");
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        w.saveParametriUnitaMisura(out);
    }
    // Nine fields: five numbers, a double and three strings.
    QCOMPARE(bytes.size(), 5 * 4 + 8 + (4 + 10) + (4 + 4) + (4 + 4));
    MainWindow w;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    w.openParametriUnitaMisura(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(w.FormatCoordinate()->unitaDiMisura(), MyFormatter::kpiedi);
    QCOMPARE(w.FormatCoordinate()->numeroDecimali(), 2);
    QCOMPARE(w.FormatVolume()->unitaDiMisura(), MyFormatter::kmillimetri);
    QCOMPARE(w.FormatVolume()->numeroDecimali(), 4);
    QCOMPARE(w.lughezzaUM, 12.5);
    QCOMPARE(w.nomeUMlineare, QStringLiteral("passo"));
}

void TestInitGlobal::unitsFactors_data()
{
    QTest::addColumn<qint32>("series");
    QTest::addColumn<qint32>("lengthUnit");
    QTest::addColumn<qint32>("areaUnit");
    QTest::addColumn<double>("userLength");
    QTest::addColumn<double>("lengthFactor");
    QTest::addColumn<double>("areaFactor");
    QTest::addColumn<double>("volumeFactor");

    // With a user unit of 2.54 cm a length is multiplied by 1 / 2.54, so 254 cm reads 100. Areas
    // use 1 / 6.4516, about 0.155, and volumes 1 / 16.387, about 0.061.
    const double l = 2.54;
    // The area unit says square metres, yet areas and volumes are expected in the user's unit:
    // choosing that unit for lengths carries over to them.
    QTest::newRow("user unit, square metres")
        << qint32(100) << qint32(MyFormatter::KUMutente) << qint32(MyFormatter::kmetri) << l << 1 / l
        << 1 / (l * l) << 1 / (l * l * l);
    QTest::newRow("user unit, user area")
        << qint32(100) << qint32(MyFormatter::KUMutente) << qint32(MyFormatter::KUMutente) << l << 1 / l
        << 1 / (l * l) << 1 / (l * l * l);
    // The reverse does not hold: a user unit chosen for areas affects areas and volumes, while
    // lengths stay in metres.
    QTest::newRow("metres, user area")
        << qint32(100) << qint32(MyFormatter::kmetri) << qint32(MyFormatter::KUMutente) << l << kcm2m
        << 1 / (l * l) << 1 / (l * l * l);
    QTest::newRow("millimetres, square metres")
        << qint32(100) << qint32(MyFormatter::kmillimetri) << qint32(MyFormatter::kmetri) << l << kcm2mm
        << kcmq2mq << kcmc2mc;
    // Damage keeps the built-in centimetres and square and cubic metres.
    QTest::newRow("unknown series") << qint32(101) << qint32(MyFormatter::KUMutente)
                                    << qint32(MyFormatter::kmetri) << l << 1.0 << kcmq2mq << kcmc2mc;
    // The factor is one divided by the user length, so 0 would give an infinite factor. Such a
    // file is refused like one of an unknown series, and the centimetre factor of 1.0 remains.
    QTest::newRow("user length 0") << qint32(100) << qint32(MyFormatter::KUMutente)
                                   << qint32(MyFormatter::kmetri) << 0.0 << 1.0 << kcmq2mq << kcmc2mc;
}

void TestInitGlobal::unitsFactors()
{
    QFETCH(qint32, series);
    QFETCH(qint32, lengthUnit);
    QFETCH(qint32, areaUnit);
    QFETCH(double, userLength);
    QFETCH(double, lengthFactor);
    QFETCH(double, areaFactor);
    QFETCH(double, volumeFactor);
    writeFile(appFile(UNIT_SAVE), [&](QDataStream& out) {
        out << series << lengthUnit << qint32(2) << areaUnit << qint32(2) << userLength
            << QStringLiteral("in") << QStringLiteral("in2") << QStringLiteral("in3");
    });
    ModalAnswer told(QMessageBox::Ok);
    MainWindow w;
    // A message is due exactly when the series is not 100 or the user length is not positive. A
    // new damaged row of another kind needs this condition extended.
    QCOMPARE(told.seen(), series != 100 || userLength <= 0);
    QCOMPARE(w.FormatLunghezza()->fattoreConversione(), lengthFactor);
    QCOMPARE(w.FormatCoordinate()->fattoreConversione(), lengthFactor);
    QCOMPARE(w.FormatArea()->fattoreConversione(), areaFactor);
    QCOMPARE(w.FormatVolume()->fattoreConversione(), volumeFactor);
}

void TestInitGlobal::thicknessFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<qreal>>("millimetres");

    QByteArray valid;
    {
        QDataStream out(&valid, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // One entry is a name, a width in pixels and a width in millimetres, and the count comes
        // first. The 0.04 lies just under the limit and the 0.05 right on it, so the rows show
        // that the limit itself is kept.
        out << qint32(3) << QStringLiteral("fine") << qint32(1) << 0.04 << QStringLiteral("medio")
            << qint32(3) << 0.05 << QStringLiteral("grosso") << qint32(6) << 1.2;
    }
    const QStringList builtInNames = {"Sottile", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const QVector<qreal> builtInMm = {0.05, 0.15, 0.3, 0.42, 0.6, 0.8, 1.0, 1.3, 1.6, 1.9};
    QTest::newRow("three entries, below 0.05 reads 0")
        << valid << QStringList{"fine", "medio", "grosso"} << QVector<qreal>{0.0, 0.05, 1.2};
    // Five bytes less cut into the last double of the third entry. The first two entries are
    // whole, but the table is taken complete or not at all.
    QTest::newRow("truncated: built-ins") << valid.left(valid.size() - 5) << builtInNames << builtInMm;
    QByteArray huge;
    {
        QDataStream out(&huge, QIODevice::WriteOnly);
        // A count of two billion with no entries behind it. The reader must not trust the number,
        // for instance by reserving room for that many entries, before it knows the data is there.
        out << qint32(2000000000);
    }
    QTest::newRow("impossible count: built-ins") << huge << builtInNames << builtInMm;
    // Empty content means that thicknessFile() writes no file. The built-ins come as in the
    // damaged rows, but without a message.
    QTest::newRow("no file: built-ins") << QByteArray() << builtInNames << builtInMm;
    QByteArray none;
    {
        QDataStream out(&none, QIODevice::WriteOnly);
        out << qint32(0);
    }
    QTest::newRow("count 0: built-ins") << none << builtInNames << builtInMm;
    QByteArray twelve;
    QStringList twelveNames;
    QVector<qreal> twelveMm;
    {
        QDataStream out(&twelve, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << qint32(12);
        for (int i = 0; i < 12; ++i) {
            twelveNames << QStringLiteral("p%1").arg(i);
            twelveMm << 0.1 * (i + 1);
            out << twelveNames.last() << qint32(i + 1) << twelveMm.last();
        }
    }
    // Twelve entries are more than the ten rows of the wall panel, so this row shows that the
    // library may outgrow that panel.
    QTest::newRow("twelve entries") << twelve << twelveNames << twelveMm;
}

void TestInitGlobal::thicknessFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);
    QFETCH(QVector<qreal>, millimetres);
    if (!content.isEmpty()) {
        QFile file(appFile(SPESSORI_SAVE));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
    }
    // A file that gives no table is told, and the built-ins come instead.
    ModalAnswer told(QMessageBox::Ok);
    MainWindow w;
    // Damage is recognised by its result: there was a file, yet the built-in table, which begins
    // with "Sottile", is expected. A valid test table must therefore not begin with that name.
    const bool damaged = !content.isEmpty() && names.first() == QStringLiteral("Sottile");
    QCOMPARE(told.seen(), damaged);
    if (damaged)
        QVERIFY2(told.text().startsWith(QStringLiteral("Il file degli spessori")), qPrintable(told.text()));
    QStringList got;
    QVector<qreal> mm;
    for (CSpessoreLinee* entry : w.m_listSpessorePenne) {
        got << entry->nome();
        mm << entry->HPGL2Spess();
    }
    QCOMPARE(got, names);
    QCOMPARE(mm, millimetres);
    QCOMPARE(w.ui->spessori->count(), names.size());
    // The wall panel keeps its ten rows and shows the first ten entries.
    QCOMPARE(w.ui->comboBox_spessoreMuro->count(), 10);
    // Compares as many rows as both sides have: three for the three-entry file, ten for the
    // twelve-entry one. With three entries the remaining seven rows of the panel are not compared.
    QCOMPARE(comboTexts(w.ui->comboBox_spessoreMuro).mid(0, names.size()), names.mid(0, 10));
    QCOMPARE(w.ui->spessori->itemData(names.size() - 1, Qt::UserRole).value<CSpessoreLinee*>(),
             w.m_listSpessorePenne.last());
}

void TestInitGlobal::coloursFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");

    QByteArray two;
    {
        QDataStream out(&two, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << qint32(2) << QStringLiteral("Mattone") << QColor(150, 60, 30) << QStringLiteral("Cielo")
            << QColor(100, 150, 255);
    }
    QTest::newRow("two colours") << two << 2 << QStringLiteral("Mattone");
    // The missing three bytes belong to the second colour. "Mattone" could be read in full, but
    // must not survive in front of the built-in list.
    QTest::newRow("truncated: built-ins") << two.left(two.size() - 3) << 13 << QStringLiteral("Nero");
}

void TestInitGlobal::coloursFile()
{
    QFETCH(QByteArray, content);
    QFETCH(int, count);
    QFETCH(QString, first);
    // This test writes raw bytes, so it does not go through writeFile() and has to make the
    // language folder itself.
    QDir().mkpath(TestEnvironment::appDataDir() + QStringLiteral("/italian"));
    QFile file(languageFile(COLOR_SAVE));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    ModalAnswer told(QMessageBox::Ok);
    MainWindow w;
    QCOMPARE(told.seen(), first == QStringLiteral("Nero"));
    QCOMPARE(w.coloriPreferiti.size(), count);
    QCOMPARE(w.nomiColoriPreferiti.size(), count);
    QCOMPARE(w.nomiColoriPreferiti.first(), first);
    QCOMPARE(w.ui->colori->count(), count);
    // The current colour follows the list that was loaded. Were it still the built-in black, it
    // would be a colour the user's list does not offer.
    QCOMPARE(w.coloreAttuale, w.coloriPreferiti.first());
}

void TestInitGlobal::defaultsFile_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("parameters first") << 0;
    QTest::newRow("plan view first") << 1;
}

void TestInitGlobal::defaultsFile()
{
    QFETCH(int, panel);
    {
        MainWindow source;
        source.posizionePannelloElementi = panel;
        source.gPOG.grigliaPassoX = 25;
        // Saves through the same action the user would trigger, so writer and reader are tested
        // together and the file's layout is not repeated here.
        source.on_actionSalva_ambiente_operativo_triggered();
    }
    QVERIFY(QFile::exists(appFile(DEFAULT_SAVE)));
    MainWindow w;
    QVERIFY(w.m_esisteDefault);
    QCOMPARE(w.gPOG.grigliaPassoX, 25.0);
    QCOMPARE(w.posizionePannelloElementi, panel);
    // The stored number becomes the order of the splitter: 0 puts the parameters first, 1 the plan
    // view. The order of the widgets is checked besides the number, since restoring the value
    // alone would not move a panel.
    QWidget* first = w.ui->splitter->widget(0);
    QCOMPARE(first, panel == 0 ? static_cast<QWidget*>(w.ui->parametri)
                               : static_cast<QWidget*>(w.ui->graphicsViewPrincipale));
}

void TestInitGlobal::builtInFills()
{
    MainWindow w;
    // Index 0 is the solid fill, 1 to 39 are the textures "Retino 2" to "Retino 40", and 40 to 51
    // are Qt's own brush patterns, 52 in all. The number in a texture's name is thus one above its
    // index.
    QCOMPARE(w.bitmapFill.size(), 52);
    QCOMPARE(w.bitmapImage.size(), 0);
    QCOMPARE(w.diagonaleFill.size(), 4);
    QCOMPARE(w.tasselloFill.size(), 0);
    QCOMPARE(w.gradienteFill.size(), 2);
    QCOMPARE(w.hatchFill.size(), 11);

    QCOMPARE(w.bitmapFill.at(0)->nomeFill(), QStringLiteral("Solid Pattern"));
    QCOMPARE(w.bitmapFill.at(0)->fillBrush().style(), Qt::SolidPattern);
    QCOMPARE(w.bitmapFill.at(1)->nomeFill(), QStringLiteral("Retino 2"));
    QCOMPARE(w.bitmapFill.at(39)->nomeFill(), QStringLiteral("Retino 40"));
    QCOMPARE(w.bitmapFill.at(40)->nomeFill(), QStringLiteral("Dense1Pattern"));
    QCOMPARE(w.bitmapFill.at(40)->fillBrush().style(), Qt::Dense1Pattern);
    QCOMPARE(w.bitmapFill.at(51)->fillBrush().style(), Qt::DiagCrossPattern);
    QCOMPARE(w.bitmapFill.at(51)->fillBrush().color(), QColor(Qt::black));

    // "Retino 4" is a checkerboard; "Retino 20" sets no pixel.
    const QImage checker = w.bitmapFill.at(3)->fillBrush().texture().toImage();
    // Takes the texture back out of the brush as an image. pixelIndex() below works on images with
    // a colour table, where index 1 is a set pixel; in the checkerboard (0, 0) is set and (1, 0)
    // is not.
    QCOMPARE(checker.size(), QSize(8, 8));
    QCOMPARE(w.bitmapFill.at(3)->fillBrush().style(), Qt::TexturePattern);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            QCOMPARE(checker.pixelIndex(x, y) == 1, (x + y) % 2 == 0);
    }
    const QImage empty = w.bitmapFill.at(19)->fillBrush().texture().toImage();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            QCOMPARE(empty.pixelIndex(x, y), 0);
    }

    QCOMPARE(w.diagonaleFill.at(3)->nomeFill(), QStringLiteral("90"));
    QCOMPARE(w.diagonaleFill.at(3)->diag.size(), 1);
    // The name and the stored angle differ in sign: the fill called "90" holds -90.
    QCOMPARE(w.diagonaleFill.at(3)->diag.first()->angolo, -90.0);
    QCOMPARE(w.diagonaleFill.at(0)->diag.first()->passo, 0.3);

    const QGradient* blue = w.gradienteFill.at(1)->fillBrush().gradient();
    QVERIFY(blue);
    QCOMPARE(blue->stops().size(), 2);
    QCOMPARE(blue->stops().at(1).second, QColor(Qt::blue));
    // In this mode the gradient's coordinates run from 0 to 1 over the bounding box of the shape,
    // so one fill fits shapes of any size.
    QCOMPARE(blue->coordinateMode(), QGradient::ObjectBoundingMode);

    const CTipoHatchRecFill* angle = w.hatchFill.at(8);
    QCOMPARE(angle->nomeFill(), QStringLiteral("Ansi31ANGLE"));
    QCOMPARE(angle->scale, 10.0);
    QCOMPARE(angle->arrDash.size(), 2);
    QCOMPARE(angle->arrDash.at(1).angle, 90.0);
    QCOMPARE(angle->arrDash.at(1).dash[0], 5.08);
    const CTipoHatchRecFill* brick = w.hatchFill.at(10);
    QCOMPARE(brick->numTotLine, 4);
    QCOMPARE(brick->arrDash.at(0).nDash, qint16(1));
    QCOMPARE(brick->arrDash.at(0).dash[0], -9.525);
    QCOMPARE(brick->arrDash.at(1).dash[0], 396.875);
    QCOMPARE(brick->arrDash.at(3).baseX, -9.525);
}

void TestInitGlobal::fillsFile_data()
{
    QTest::addColumn<bool>("dated2021");
    QTest::addColumn<qint32>("series");
    // The cut is a number of bytes taken off the end of the finished file; 0 leaves it whole, and
    // -1 means that nothing is written after the series number.
    QTest::addColumn<int>("cut");
    QTest::addColumn<bool>("message");
    QTest::addColumn<int>("bitmaps");
    QTest::addColumn<int>("hatches");
    // The file holds one bitmap fewer than the built-ins (51): a count of 51
    // tells that the file was read, 52 that the built-ins stand in for it.
    QTest::newRow("series 123") << false << qint32(123) << 0 << false << 51 << 11;
    // A file of this kind begins directly with the fills. With no number to read, the window has
    // to tell its age from the modification time, which fillsFile() sets back to June 2021.
    QTest::newRow("2021 file without series") << true << qint32(0) << 0 << false << 51 << 11;
    // Before 108 a list has no hatch patterns: the empty start-up list stays.
    QTest::newRow("series 107") << false << qint32(107) << 0 << false << 51 << 0;
    QTest::newRow("series below 100: built-ins") << false << qint32(99) << 0 << true << 52 << 11;
    QTest::newRow("truncated: built-ins") << false << qint32(123) << 7 << true << 52 << 11;
    QTest::newRow("only a series: built-ins") << false << qint32(123) << -1 << true << 52 << 11;
}

void TestInitGlobal::fillsFile()
{
    QFETCH(bool, dated2021);
    QFETCH(qint32, series);
    QFETCH(int, cut);
    QFETCH(bool, message);
    QFETCH(int, bitmaps);
    QFETCH(int, hatches);
    const QString path = languageFile(FILLS_SAVE);
    {
        MainWindow source;
        // Removing one fill marks the file. Without it the file would equal the built-ins, and a
        // window that ignored it would pass the test as well.
        source.bitmapFill.removeLast();
        writeFile(path, [&](QDataStream& out) {
            if (!dated2021)
                out << series;
            if (cut >= 0)
                source.fillsSerialize(out);
        });
    }
    if (cut > 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(file.size() - cut));
    }
    // The date is set last, because writing to the file or resizing it would bring the
    // modification time back to now. The file is opened again since setFileTime() needs an open
    // file.
    if (dated2021) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(
            file.setFileTime(QDateTime(QDate(2021, 6, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
    }
    ModalAnswer answer(QMessageBox::Ok);
    MainWindow w;
    QCOMPARE(answer.seen(), message);
    if (message)
        QVERIFY(answer.text().startsWith(QStringLiteral("File riempimenti di default incompatibili.")));
    QCOMPARE(w.bitmapFill.size(), bitmaps);
    QCOMPARE(w.hatchFill.size(), hatches);
    QCOMPARE(w.gradienteFill.size(), 2);
    QCOMPARE(w.diagonaleFill.size(), 4);
    // The fills a refused file left behind are gone: only the lists' own
    // fills are alive.
    const int listed = w.bitmapFill.size() + w.bitmapImage.size() + w.diagonaleFill.size()
                       + w.tasselloFill.size() + w.gradienteFill.size() + w.hatchFill.size();
    // findChildren() counts the fills that belong to the window, whether or not a list names them.
    // With the built-ins the lists hold 52 + 4 + 2 + 11 = 69. A higher count means that a refused
    // read left objects behind, a lower one that a list holds a fill the window does not own.
    QCOMPARE(w.findChildren<CTipoFill*>().size(), listed);
}

void TestInitGlobal::firstStartScenario()
{
    // No settings file of the user at all; the shipped stratigraphies only.
    QDir(TestEnvironment::appDataDir()).removeRecursively();
    MainWindow w;
    QCOMPARE(w.coloriPreferiti.size(), 13);
    QCOMPARE(w.nomiColoriPreferiti.size(), 13);
    QCOMPARE(w.materiale.size(), 2);
    QVERIFY(!w.materiale.at(0));
    QCOMPARE(w.materiale.at(1)->nomeMateriale, QStringLiteral("Materiale base"));
    QCOMPARE(strataNames(w), kStratiDistribuiti);
    QCOMPARE(w.angoliPreferiti, QVector<qreal>({0, 30, 45, 60}));
    // The drafting-angle menu was built with them: "Libero", four, "Scegli...".
    QCOMPARE(w.ui->menuTracciamento->actions().size(), 6);
    QCOMPARE(w.m_listTipoLinea.size(), 9);
    QCOMPARE(w.m_listSpessorePenne.size(), 10);
    QCOMPARE(w.spessoreCorrente(), 1);
    const QVector<int> fills = {w.bitmapFill.size(),   w.bitmapImage.size(),   w.diagonaleFill.size(),
                                w.tasselloFill.size(), w.gradienteFill.size(), w.hatchFill.size()};
    // The order is bitmaps, images, diagonals, tiles, gradients, hatches. Two of the lists are
    // empty at start, so code may not take their first entry for granted.
    QCOMPARE(fills, QVector<int>({52, 0, 4, 0, 2, 11}));
    QVERIFY(!w.m_esisteDefault);
    // Asks isHidden() and not isVisible(): the window has not been shown by this test, and a child
    // of an unshown window is not visible even when nothing has hidden it.
    QVERIFY(!w.ui->dockWidget_Window3D->isHidden());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The screen's available area, frame and title bar inside it, as far
    // as the window's own minimum allows.
    const QRect frame = w.frameGeometry();
    QVERIFY2(frame.top() >= available.top() && frame.bottom() <= available.bottom(),
             qPrintable(QStringLiteral("%1 %2").arg(frame.top()).arg(frame.bottom())));
    // Leaves up to 40 for the title bar and frame, whose height depends on the desktop.
    QVERIFY(w.height() >= available.height() - 40);
    // The width is what remains beside the frame, but not less than the window's minimum. With
    // 1280 available and a frame of 10 it is 1270; with a minimum of 1400 it would be 1400, wider
    // than the screen.
    QCOMPARE(w.width(), std::max(available.width() - (frame.width() - w.width()), w.minimumWidth()));
}

void TestInitGlobal::materialsFile_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");
    // The count takes slot 0 in: 1 or less brings no material of its own.
    QTest::newRow("count 0: neutral material") << 0 << QStringList{QStringLiteral("Materiale base")};
    // A count of 1 covers the empty slot and nothing else, so the file is valid without holding a
    // single material. The window then falls back to its neutral one.
    QTest::newRow("count 1: neutral material") << 1 << QStringList{QStringLiteral("Materiale base")};
    QTest::newRow("count 3: two materials")
        << 3 << QStringList{QStringLiteral("mattone 1"), QStringLiteral("mattone 2")};
}

void TestInitGlobal::materialsFile()
{
    QFETCH(int, count);
    QFETCH(QStringList, names);
    {
        MainWindow source;
        writeFile(languageFile(MATERIALS_SAVE), [&](QDataStream& out) {
            out << qint32(count);
            // The loop starts at 1 because slot 0 is counted but not written: a count of 3 is
            // followed by two materials.
            for (int i = 1; i < count; ++i) {
                CTipoMateriale material(source.oggetto());
                material.nomeMateriale = QStringLiteral("mattone %1").arg(i);
                material.serialize(out);
            }
        });
    }
    MainWindow w;
    QVERIFY(!w.materiale.at(0));
    QStringList read;
    for (int i = 1; i < w.materiale.size(); ++i)
        read << w.materiale.at(i)->nomeMateriale;
    QCOMPARE(read, names);
    QCOMPARE(w.numMateriali, names.size() + 1);
    QCOMPARE(w.indexMaterialeAttuale, 1);
    QCOMPARE(w.materialeAttuale, w.materiale.at(1));
}

// The class has Q_OBJECT in a .cpp file, so the code moc generates for it is included right below.
// The two slots defined after that belong to the same class and run with the others.
VELTOCAD_TEST_MAIN(TestInitGlobal)
#include "tst_initglobal.moc"

namespace {

// The settings a window starts on, one file's worth, as its writer puts them.
enum Impostazione { Camera, Unita, Strati, Colori, Sole, Vettoriale };

// Gives the settings of one kind as bytes. Two windows can then be compared through their writers,
// without naming each field; a field the writer does not put is not compared. The same bytes also
// serve as the content of a settings file.
QByteArray scritte(MainWindow& w, int kind)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    switch (kind) {
    case Camera: w.mycamera->serialize(out); break;
    case Unita: w.saveParametriUnitaMisura(out); break;
    case Strati: w.saveStrati(out); break;
    case Colori:
        // The colours are written out by hand here: the count, then a name and a colour in turn.
        // This is the layout coloursFile_data() uses and must stay in step with it.
        out << qint32(w.coloriPreferiti.size());
        for (int i = 0; i < w.coloriPreferiti.size(); ++i)
            out << w.nomiColoriPreferiti.at(i) << w.coloriPreferiti.at(i);
        break;
    case Sole: w.saveParametriSole(out); break;
    case Vettoriale: w.m_parametriVR.saveParametriVR(out); break;
    }
    return bytes;
}

} // namespace

void TestInitGlobal::damagedSettingsFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    // The enumerator is cast because a value streamed into a row must have the very type of its
    // column, here int. The paths follow the place of each file: strata and colours in the
    // language folder, the other four in the root.
    QTest::newRow("camera") << int(Camera) << appFile(CAMERA_SAVE) << QStringLiteral("Il file della telecamera");
    QTest::newRow("units") << int(Unita) << appFile(UNIT_SAVE) << QStringLiteral("Il file delle unità di misura");
    QTest::newRow("strata") << int(Strati) << languageFile(STRATI_SAVE) << QStringLiteral("Il file degli strati");
    QTest::newRow("colours") << int(Colori) << languageFile(COLOR_SAVE)
                             << QStringLiteral("Il file dei colori preferiti");
    QTest::newRow("sun") << int(Sole) << appFile(SUNLIGHT_SAVE) << QStringLiteral("Il file dei parametri del sole");
    QTest::newRow("vector view") << int(Vettoriale) << appFile(VECTORIAL_SAVE)
                                 << QStringLiteral("Il file delle opzioni della vista vettoriale");
}

// A settings file cut short is told once, by name, and the window starts
// as with no such file; nothing the cut file brought stays behind.
void TestInitGlobal::damagedSettingsFile()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QByteArray whole;
    {
        MainWindow source;
        if (kind == Strati) {
            // A stratum whose material the library lacks: a refused file
            // must not leave it among the window's materials.
            auto* stratum = new CtipoStrato(&source);
            stratum->nomeStrato = QStringLiteral("Sughero");
            auto* material = new CTipoMateriale(&source);
            material->nomeMateriale = QStringLiteral("Sughero biondo");
            material->coloreMatRGB = QColor(201, 150, 90);
            // The material hangs on the stratum alone and is not entered in the library of the
            // source window, so reading the file has to bring in a material the new window does
            // not know.
            stratum->materialeStrato = material;
            stratum->spessoreStrato = 0.04;
            source.strato = {stratum};
        }
        whole = scritte(source, kind);
    }
    QByteArray expected;
    int materials = 0;
    {
        // The window to compare with is built while no settings file exists. It must come before
        // the cut file is written further down, or it would start from the damage itself.
        MainWindow fresh;
        // A damaged library gives one blank stratum.
        if (kind == Strati)
            fresh.strato = {new CtipoStrato(&fresh)};
        // The expected state is taken through the same writer. For strata it holds one blank
        // stratum, not the six shipped ones, since a damaged file of the user does not lead on to
        // the shipped library.
        expected = scritte(fresh, kind);
        materials = fresh.materiale.size();
    }
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The three missing bytes make the end of the data unreadable while most of it still reads
    // well. A reader that stored values as it went would be caught with the early fields already
    // changed.
    file.write(whole.left(whole.size() - 3));
    file.close();

    QString text;
    // Installed before the window, whose constructor shows the message. The text is copied here
    // because the box may be gone by the time it is checked, and accepting the box lets the
    // constructor go on.
    ModalWatch told(QMessageBox::staticMetaObject, [&](QDialog* box) {
        text = static_cast<QMessageBox*>(box)->text();
        box->accept();
    }, true);
    MainWindow w;
    QCOMPARE(told.shown(), 1);
    QVERIFY2(text.startsWith(message), qPrintable(text));
    QVERIFY2(text.contains(QDir::toNativeSeparators(name)), qPrintable(text));
    // Equal bytes mean that each field the writer puts is as in a window that never saw the file,
    // the ones ahead of the cut included.
    QCOMPARE(scritte(w, kind), expected);
    // The material library is not part of the strata bytes, so it is counted apart: "Sughero
    // biondo" left behind would make it one longer than in the fresh window.
    QCOMPARE(w.materiale.size(), materials);
    QCOMPARE(w.numMateriali, materials);
}
