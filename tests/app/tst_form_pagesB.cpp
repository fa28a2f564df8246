#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDial>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBox>
#include <QToolButton>

#include <memory>

#include "codicipannello.h"
#include "core/globaliunit.h"
#include "mainwindow.h"
#include "styles/colorbutton.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// The property panel's pages 9 to 19 (stairs to DWG/DXF) as the form builds
// them. Values that the window's own start-up changes afterwards (hidden
// groups, the point scale, the light kind, combos it fills) are left out.
class TestFormPagesB : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    template <class T = QWidget>
    T* widget(const QString& name) const
    {
        T* w = m_window->findChild<T*>(name);
        if (!w)
            qWarning("no widget %s", qPrintable(name));
        return w;
    }
    QWidget* page(int index) const { return m_window->ui->stackedWidget->widget(index); }

    static QString shownText(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        if (auto* g = qobject_cast<const QGroupBox*>(w))
            return g->title();
        if (auto* e = qobject_cast<const QLineEdit*>(w))
            return e->text();
        return QString();
    }

    template <class T>
    static T* ancestor(QWidget* w)
    {
        for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
            if (auto* t = qobject_cast<T*>(p))
                return t;
        }
        return nullptr;
    }

    // ColorButton has no meta-object of its own, so the class is asked of C++.
    static bool isOfClass(QWidget* w, const QString& cls)
    {
        if (cls == QLatin1String("ColorButton"))
            return dynamic_cast<ColorButton*>(w) != nullptr;
        return w->inherits(qPrintable(cls));
    }

    static void row(int pageIndex, const char* name, const char* cls, const char* in, const QString& text,
                    const QString& tip)
    {
        QTest::newRow(name) << pageIndex << QString::fromLatin1(name) << QString::fromLatin1(cls)
                            << QString::fromLatin1(in) << text << tip;
    }

private slots:
    void initTestCase()
    {
        m_window = std::make_unique<MainWindow>();
        // The form's own size, so the panel can take its full width.
        m_window->resize(3042, 1117);
        settle();
    }
    void cleanupTestCase() { m_window.reset(); }

    void pages_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::newRow("stairs") << kScalaPanel << "page_scale";
        QTest::newRow("picture") << kImmaginePanel << "page_Immagini";
        QTest::newRow("object") << kOggettoPanel << "page_oggetto";
        QTest::newRow("camera") << kCameraoPanel << "page_Camera";
        QTest::newRow("wall") << kMuroPanel << "page_muro";
        QTest::newRow("opening") << kAperturaPanel << "page_aperture";
        QTest::newRow("light") << kLucePanel << "page_luce";
        QTest::newRow("point") << kMarkerPanel << "page_marker";
        QTest::newRow("other data") << kAltroPanel << "page_Altro";
        QTest::newRow("cloud groups") << kkAltroCloud << "page_altroCLoud";
        QTest::newRow("dwg dxf") << kDWGDXFPanel << "page_DWGDXF";
    }

    void pages()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QCOMPARE(m_window->ui->stackedWidget->count(), 20);
        QVERIFY(page(index));
        QCOMPARE(page(index)->objectName(), name);
        QCOMPARE(page(index)->parentWidget(), m_window->ui->stackedWidget);
    }

    // Every named widget of the pages: unique name, page, enclosing box,
    // class, text and tooltip.
    void widgets_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tip");
        row(9, "titoloarchi_3", "QLabel", "page_scale", QStringLiteral("Scale"), QStringLiteral(""));
        row(9, "tiposelezione_scale", "QLabel", "page_scale", QStringLiteral("Selezione"), QStringLiteral(""));
        row(9, "toolButton_altroscala", "QToolButton", "page_scale", QStringLiteral(">"), QStringLiteral("Altri parametri"));
        row(9, "toolBox", "QToolBox", "page_scale", QString(), QStringLiteral(""));
        row(9, "toolBoxPage1", "tool-box page", "toolBox", QStringLiteral("Geometria"), QStringLiteral(""));
        row(9, "label_42", "QLabel", "toolBoxPage1", QStringLiteral("Quota iniziale"), QStringLiteral(""));
        row(9, "lineEdit_quotainiziale", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_41", "QLabel", "toolBoxPage1", QStringLiteral("Pedata"), QStringLiteral(""));
        row(9, "lineEdit_pedata", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_47", "QLabel", "toolBoxPage1", QStringLiteral("Numero pedate"), QStringLiteral(""));
        row(9, "lineEdit_numeropedate", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_44", "QLabel", "toolBoxPage1", QStringLiteral("Pedate visibili"), QStringLiteral(""));
        row(9, "lineEdit_pedatevisibili", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_46", "QLabel", "toolBoxPage1", QStringLiteral("Dislivello"), QStringLiteral(""));
        row(9, "lineEdit_dislivello", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_39", "QLabel", "toolBoxPage1", QStringLiteral("Alzata"), QStringLiteral(""));
        row(9, "lineEdit_alzata", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_spessoresoletta", "QLabel", "toolBoxPage1", QStringLiteral("Spessore soletta"), QStringLiteral(""));
        row(9, "lineEdit_spessoresoletta", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_43", "QLabel", "toolBoxPage1", QStringLiteral("Larghezza"), QStringLiteral(""));
        row(9, "lineEdit_largezza", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_48", "QLabel", "toolBoxPage1", QStringLiteral("Pianerottolo iniz."), QStringLiteral(""));
        row(9, "lineEdit_pianerottoloiniziale", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "comboBox_ventaglioiniziale", "QComboBox", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "label_40", "QLabel", "toolBoxPage1", QStringLiteral("Pianerottolo fine"), QStringLiteral(""));
        row(9, "lineEdit_pianerottolofine", "QLineEdit", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "comboBox_ventagliofinale", "QComboBox", "toolBoxPage1", QString(), QStringLiteral(""));
        row(9, "checkBox_mostrafreccia", "QCheckBox", "toolBoxPage1", QStringLiteral("Mostra freccia"), QStringLiteral(""));
        row(9, "toolBoxPage2", "tool-box page", "toolBox", QStringLiteral("Viste 3D"), QStringLiteral(""));
        row(9, "label_49", "QLabel", "toolBoxPage2", QStringLiteral("Spessore pedate"), QStringLiteral(""));
        row(9, "lineEdit_spessorepedata", "QLineEdit", "toolBoxPage2", QString(), QStringLiteral(""));
        row(9, "label_50", "QLabel", "toolBoxPage2", QStringLiteral("Aggetto pedate"), QStringLiteral(""));
        row(9, "lineEdit_aggettopedata", "QLineEdit", "toolBoxPage2", QString(), QStringLiteral(""));
        row(9, "checkBox_mostrastruttura", "QCheckBox", "toolBoxPage2", QStringLiteral("Mostra struttura"), QStringLiteral(""));
        row(9, "label_29", "QLabel", "toolBoxPage2", QStringLiteral("Materiali"), QStringLiteral(""));
        row(9, "label_51", "QLabel", "toolBoxPage2", QStringLiteral("Pedate"), QStringLiteral(""));
        row(9, "comboBox_materialepedate", "QComboBox", "toolBoxPage2", QString(), QStringLiteral(""));
        row(9, "label_52", "QLabel", "toolBoxPage2", QStringLiteral("Alzate"), QStringLiteral(""));
        row(9, "comboBox_materialealzate", "QComboBox", "toolBoxPage2", QString(), QStringLiteral(""));
        row(9, "label_53", "QLabel", "toolBoxPage2", QStringLiteral("Fianchi"), QStringLiteral(""));
        row(9, "comboBox_materialefianchi", "QComboBox", "toolBoxPage2", QString(), QStringLiteral(""));
        row(9, "label_54", "QLabel", "toolBoxPage2", QStringLiteral("Faccia inferiore"), QStringLiteral(""));
        row(9, "comboBox_materialeinferiore", "QComboBox", "toolBoxPage2", QString(), QStringLiteral(""));
        row(10, "labelImmagini", "QLabel", "page_Immagini", QStringLiteral("Immagini"), QStringLiteral(""));
        row(10, "tiposelezione_immagine", "QLabel", "page_Immagini", QStringLiteral("Selezione"), QStringLiteral(""));
        row(10, "toolButton_altroimmagini", "QToolButton", "page_Immagini", QStringLiteral(">"), QStringLiteral("Altri parametri"));
        row(10, "groupBox_21", "QGroupBox", "page_Immagini", QStringLiteral("Dimensioni"), QStringLiteral(""));
        row(10, "label_30", "QLabel", "groupBox_21", QStringLiteral("x"), QStringLiteral(""));
        row(10, "lineEditBaseImmagine", "QLineEdit", "groupBox_21", QString(), QStringLiteral(""));
        row(10, "label_31", "QLabel", "groupBox_21", QStringLiteral("y"), QStringLiteral(""));
        row(10, "lineEditAltezzaImmagine", "QLineEdit", "groupBox_21", QString(), QStringLiteral(""));
        row(10, "groupBox_Risolutione", "QGroupBox", "page_Immagini", QStringLiteral("Risoluzione dpi"), QStringLiteral(""));
        row(10, "label_33", "QLabel", "groupBox_Risolutione", QStringLiteral("x"), QStringLiteral(""));
        row(10, "lineEditDPIXImmagine", "QLineEdit", "groupBox_Risolutione", QString(), QStringLiteral(""));
        row(10, "label_35", "QLabel", "groupBox_Risolutione", QStringLiteral("y"), QStringLiteral(""));
        row(10, "lineEditDPIYImmagine", "QLineEdit", "groupBox_Risolutione", QString(), QStringLiteral(""));
        row(10, "checkBoxCollegatiDimensioni", "QCheckBox", "page_Immagini", QStringLiteral("Collegati"), QStringLiteral(""));
        row(10, "groupBox_22", "QGroupBox", "page_Immagini", QStringLiteral("Angolo"), QStringLiteral(""));
        row(10, "lineEdit_rotazione", "QLineEdit", "groupBox_22", QString(), QStringLiteral(""));
        row(10, "dial", "QDial", "groupBox_22", QString(), QStringLiteral(""));
        row(10, "groupBox_trasparenza", "QGroupBox", "page_Immagini", QStringLiteral("Trasparenza"), QStringLiteral(""));
        row(10, "pushButton_coloretrasparenza", "ColorButton", "groupBox_trasparenza", QStringLiteral("--"), QStringLiteral("COlore della trasparenza"));
        row(10, "horizontalSlider_tolleranza", "QSlider", "groupBox_trasparenza", QString(), QStringLiteral(""));
        row(10, "label_79", "QLabel", "groupBox_trasparenza", QStringLiteral("0%"), QStringLiteral(""));
        row(10, "label_82", "QLabel", "groupBox_trasparenza", QStringLiteral("Tolleranza"), QStringLiteral(""));
        row(10, "label_81", "QLabel", "groupBox_trasparenza", QStringLiteral("50%"), QStringLiteral("Tolleranza del colore rispetto a quello scelto"));
        row(10, "pushButton_creatrasparenza", "QPushButton", "groupBox_trasparenza", QStringLiteral("Crea trasparenza"), QStringLiteral(""));
        row(10, "pushButton_ricampiona", "QPushButton", "page_Immagini", QStringLiteral("Ricampiona"), QStringLiteral(""));
        row(10, "pushButton_luminositacontrasto", "QPushButton", "page_Immagini", QStringLiteral("Luminosità - Contrasto"), QStringLiteral("Modifica luminosità e contrasto dell'immagine selezionata"));
        row(10, "textEditInfo", "QTextEdit", "page_Immagini", QString(), QStringLiteral(""));
        row(11, "labeloggetto", "QLabel", "page_oggetto", QStringLiteral("Oggetti"), QStringLiteral(""));
        row(11, "tiposelezione_oggetto", "QLabel", "page_oggetto", QStringLiteral("Selezione"), QStringLiteral(""));
        row(11, "toolButton_altrooggetto", "QToolButton", "page_oggetto", QStringLiteral(">"), QStringLiteral("Altri parametri"));
        row(11, "groupBox_24", "QGroupBox", "page_oggetto", QStringLiteral("Geometria"), QStringLiteral(""));
        row(11, "label_36", "QLabel", "groupBox_24", QStringLiteral("b"), QStringLiteral(""));
        row(11, "lineEditbase", "QLineEdit", "groupBox_24", QString(), QStringLiteral("base"));
        row(11, "label_37", "QLabel", "groupBox_24", QStringLiteral("l"), QStringLiteral(""));
        row(11, "lineEditalunghezza", "QLineEdit", "groupBox_24", QString(), QStringLiteral("lunghezza"));
        row(11, "label_38", "QLabel", "groupBox_24", QStringLiteral("h"), QStringLiteral(""));
        row(11, "lineEditaltezza", "QLineEdit", "groupBox_24", QString(), QStringLiteral("altezza"));
        row(11, "CheckBoxCollegatiOggetto", "QCheckBox", "groupBox_24", QStringLiteral("Proporzione"), QStringLiteral(""));
        row(11, "label_45", "QLabel", "groupBox_24", QStringLiteral("z"), QStringLiteral(""));
        row(11, "lineEditquota", "QLineEdit", "groupBox_24", QString(), QStringLiteral("quota"));
        row(11, "checkBox_visible_3D", "QCheckBox", "groupBox_24", QStringLiteral("Visibile in 3D"), QStringLiteral(""));
        row(11, "groupBox_materiali", "QGroupBox", "page_oggetto", QStringLiteral("Materiali"), QStringLiteral(""));
        row(11, "listWidget_materialioggetto", "QListWidget", "groupBox_materiali", QString(), QStringLiteral(""));
        row(11, "pushButton_modificamateriale", "QPushButton", "groupBox_materiali", QStringLiteral("Modifica materiale"), QStringLiteral(""));
        row(12, "labeloggetto_2", "QLabel", "page_Camera", QStringLiteral("Camera"), QStringLiteral(""));
        row(12, "groupBox_49", "QGroupBox", "page_Camera", QStringLiteral("Visione in pianta"), QStringLiteral(""));
        row(12, "checkBox_camera_visibile", "QCheckBox", "groupBox_49", QStringLiteral("Vedi la camera"), QStringLiteral(""));
        row(12, "checkBox_lineeCamera", "QCheckBox", "groupBox_49", QStringLiteral("Vedi punto di vista e punto osservato"), QStringLiteral(""));
        row(12, "toolBox_Tipoproiezione", "QToolBox", "page_Camera", QString(), QStringLiteral(""));
        row(12, "page_14", "tool-box page", "toolBox_Tipoproiezione", QStringLiteral("Geometria"), QStringLiteral(""));
        row(12, "groupBox_26", "QGroupBox", "page_14", QStringLiteral("Punto di vista"), QStringLiteral(""));
        row(12, "label_57", "QLabel", "groupBox_26", QStringLiteral("X"), QStringLiteral(""));
        row(12, "lineEdit_XCamera", "QLineEdit", "groupBox_26", QString(), QStringLiteral(""));
        row(12, "label_58", "QLabel", "groupBox_26", QStringLiteral("Y"), QStringLiteral(""));
        row(12, "lineEdit_YCamera", "QLineEdit", "groupBox_26", QString(), QStringLiteral(""));
        row(12, "label_56", "QLabel", "groupBox_26", QStringLiteral("Z"), QStringLiteral(""));
        row(12, "lineEdit_ZCamera", "QLineEdit", "groupBox_26", QString(), QStringLiteral(""));
        row(12, "groupBox_27", "QGroupBox", "page_14", QStringLiteral("Punto osservato"), QStringLiteral(""));
        row(12, "label_60", "QLabel", "groupBox_27", QStringLiteral("X"), QStringLiteral(""));
        row(12, "lineEdit_XOsservato", "QLineEdit", "groupBox_27", QString(), QStringLiteral(""));
        row(12, "label_61", "QLabel", "groupBox_27", QStringLiteral("Y"), QStringLiteral(""));
        row(12, "lineEdit_YOsservato", "QLineEdit", "groupBox_27", QString(), QStringLiteral(""));
        row(12, "label_59", "QLabel", "groupBox_27", QStringLiteral("Z"), QStringLiteral(""));
        row(12, "lineEdit_ZOsservato", "QLineEdit", "groupBox_27", QString(), QStringLiteral(""));
        row(12, "groupBox_28", "QGroupBox", "page_14", QStringLiteral("Distanza di taglio"), QStringLiteral(""));
        row(12, "label_66", "QLabel", "groupBox_28", QStringLiteral("Distanza minima"), QStringLiteral(""));
        row(12, "lineEdit_DistanzaMinima", "QLineEdit", "groupBox_28", QString(), QStringLiteral(""));
        row(12, "label_67", "QLabel", "groupBox_28", QStringLiteral("Distanza massima"), QStringLiteral(""));
        row(12, "lineEdit_DistanzaMassima", "QLineEdit", "groupBox_28", QString(), QStringLiteral(""));
        row(12, "pageProspettiva", "tool-box page", "toolBox_Tipoproiezione", QStringLiteral("Prospettiva"), QStringLiteral(""));
        row(12, "label_70", "QLabel", "pageProspettiva", QStringLiteral("Angolo di campo"), QStringLiteral(""));
        row(12, "lineEdit_AngoloCampo", "QLineEdit", "pageProspettiva", QString(), QStringLiteral(""));
        row(12, "pageAssonometria", "tool-box page", "toolBox_Tipoproiezione", QStringLiteral("Assonometria"), QStringLiteral(""));
        row(12, "label_71", "QLabel", "pageAssonometria", QStringLiteral("Ampiezza di campo"), QStringLiteral(""));
        row(12, "lineEdit_AmpiezzaCampo", "QLineEdit", "pageAssonometria", QString(), QStringLiteral(""));
        row(12, "groupBox_29", "QGroupBox", "page_Camera", QStringLiteral("Colore di sfondo"), QStringLiteral(""));
        row(12, "label_73", "QLabel", "groupBox_29", QStringLiteral("Raster"), QStringLiteral(""));
        row(12, "pushButton_ColoreSfondo", "ColorButton", "groupBox_29", QString(), QStringLiteral(""));
        row(12, "label_74", "QLabel", "groupBox_29", QStringLiteral("Vettoriale"), QStringLiteral(""));
        row(12, "pushButton_ColoreSfondo_2", "ColorButton", "groupBox_29", QString(), QStringLiteral(""));
        row(12, "groupBox_30", "QGroupBox", "page_Camera", QStringLiteral("Gestione viste"), QStringLiteral(""));
        row(12, "comboBox_gestioneviste", "QComboBox", "groupBox_30", QString(), QStringLiteral(""));
        row(12, "label_nomeVista", "QLabel", "groupBox_30", QStringLiteral("Nome vista"), QStringLiteral(""));
        row(12, "lineEdit_NomeVista", "QLineEdit", "groupBox_30", QString(), QStringLiteral(""));
        row(12, "toolButton_AggiungiVitsa", "QToolButton", "groupBox_30", QStringLiteral("+"), QStringLiteral(""));
        row(12, "toolButton_CancellaVista", "QToolButton", "groupBox_30", QStringLiteral("-"), QStringLiteral(""));
        row(12, "toolButton_ModificaVista", "QToolButton", "groupBox_30", QStringLiteral("Modifica"), QStringLiteral(""));
        row(12, "groupLuceAmbiente", "QGroupBox", "page_Camera", QStringLiteral("Luce Ambiente"), QStringLiteral(""));
        row(12, "pushButton_ColoreLuceAmbiente", "ColorButton", "groupLuceAmbiente", QString(), QStringLiteral(""));
        row(12, "horizontalSlider_IntensitaLuceAmbiene", "QSlider", "groupLuceAmbiente", QString(), QStringLiteral(""));
        row(16, "labeloggetto_8", "QLabel", "page_marker", QStringLiteral("Punti"), QStringLiteral(""));
        row(16, "tiposelezione_Punti", "QLabel", "page_marker", QStringLiteral("Selezione"), QStringLiteral(""));
        row(16, "toolButton_altropunti", "QToolButton", "page_marker", QStringLiteral(">"), QStringLiteral("Altri parametri"));
        row(16, "groupBox_47", "QGroupBox", "page_marker", QStringLiteral("Simbolo"), QStringLiteral(""));
        row(16, "comboBox_tipodipunto", "QComboBox", "groupBox_47", QString(), QStringLiteral(""));
        row(16, "groupBox_48", "QGroupBox", "page_marker", QStringLiteral("Scala"), QStringLiteral(""));
        row(16, "horizontalSliderScala", "QSlider", "groupBox_48", QString(), QStringLiteral(""));
        row(16, "checkBoxMostraALtezza", "QCheckBox", "page_marker", QStringLiteral("Mostra altezza"), QStringLiteral(""));
        row(13, "label_Muri", "QLabel", "groupBox_31", QStringLiteral("Muri"), QStringLiteral(""));
        row(13, "tiposelezione_muri", "QLabel", "groupBox_31", QStringLiteral("(Selezione)"), QStringLiteral(""));
        row(13, "toolButton_altromuro", "QToolButton", "groupBox_31", QStringLiteral(">"), QStringLiteral("Altri parametri"));
        row(13, "label_spessoresolaio_9", "QLabel", "groupBox_31", QStringLiteral("Tracc.:"), QStringLiteral(""));
        row(13, "comboBox_tipoTracciamentoMuro", "QComboBox", "groupBox_31", QString(), QStringLiteral(""));
        row(13, "label_spessoresolaio_8", "QLabel", "groupBox_31", QStringLiteral("Spessore bordi:"), QStringLiteral(""));
        row(13, "comboBox_spessoreMuro", "SpessoreLineaCombo", "groupBox_31", QString(), QStringLiteral(""));
        row(13, "label_spessoresolaio_3", "QLabel", "groupBox_31", QStringLiteral("Spessore:"), QStringLiteral(""));
        row(13, "lineEdit_spessoreMuro", "QLineEdit", "groupBox_31", QString(), QStringLiteral(""));
        row(13, "groupBox_37", "QGroupBox", "groupBox_31", QStringLiteral("Lunghezza e angolo"), QStringLiteral(""));
        row(13, "comboBox_estremodamodificare", "QComboBox", "groupBox_37", QString(), QStringLiteral(""));
        row(13, "lineEdit_lunghezzamuro", "QLineEdit", "groupBox_37", QString(), QStringLiteral(""));
        row(13, "lineEdit_angolomuro", "QLineEdit", "groupBox_37", QString(), QStringLiteral(""));
        row(13, "checkBox_muro_alto", "QCheckBox", "groupBox_31", QStringLiteral("Alto"), QStringLiteral(""));
        row(13, "groupBox_stratigrafiamuro", "QGroupBox", "groupBox_31", QStringLiteral("Stratigrafia"), QStringLiteral(""));
        row(13, "comboBox_stratigrafiamuro", "QComboBox", "groupBox_stratigrafiamuro", QString(), QStringLiteral(""));
        row(13, "comboBox_internostratigrafia", "QComboBox", "groupBox_stratigrafiamuro", QString(), QStringLiteral(""));
        row(13, "toolBox_estremi_muro", "QToolBox", "groupBox_31", QString(), QStringLiteral(""));
        row(13, "page_estremo_1", "tool-box page", "toolBox_estremi_muro", QStringLiteral("Estremo 1"), QStringLiteral(""));
        row(13, "label_altezza_1", "QLabel", "page_estremo_1", QStringLiteral("Altezza:"), QStringLiteral(""));
        row(13, "lineEdit_altezzaMuro_1", "QLineEdit", "page_estremo_1", QString(), QStringLiteral(""));
        row(13, "label_quota_1", "QLabel", "page_estremo_1", QStringLiteral("Quota sul piano:"), QStringLiteral(""));
        row(13, "lineEdit_quotaMuro_1", "QLineEdit", "page_estremo_1", QString(), QStringLiteral(""));
        row(13, "label_dist_agg_1", "QLabel", "page_estremo_1", QStringLiteral("Dist . Max aggancio:"), QStringLiteral(""));
        row(13, "lineEdit_distMaxAggancio_1", "QLineEdit", "page_estremo_1", QString(), QStringLiteral(""));
        row(13, "label_dist_max_int_1", "QLabel", "page_estremo_1", QStringLiteral("Dist. Max intersezione:"), QStringLiteral(""));
        row(13, "lineEdit_distMaxIntersezione_1", "QLineEdit", "page_estremo_1", QString(), QStringLiteral(""));
        row(13, "pushButton_Forza_Fusione_1", "QPushButton", "page_estremo_1", QStringLiteral("Forza Fusione"), QStringLiteral(""));
        row(13, "checkBox_vis_ext1", "QCheckBox", "page_estremo_1", QStringLiteral("Visibile"), QStringLiteral(""));
        row(13, "checkBox_copiasu2", "QCheckBox", "page_estremo_1", QStringLiteral("Copia su estr. 2"), QStringLiteral("Se selezionato copia sull'estremo 2 i valori modificati neòl'estremo 1"));
        row(13, "page_estremo_2", "tool-box page", "toolBox_estremi_muro", QStringLiteral("Estremo 2"), QStringLiteral(""));
        row(13, "label_altezza_2", "QLabel", "page_estremo_2", QStringLiteral("Altezza:"), QStringLiteral(""));
        row(13, "lineEdit_altezzaMuro_2", "QLineEdit", "page_estremo_2", QString(), QStringLiteral(""));
        row(13, "label_quota_2", "QLabel", "page_estremo_2", QStringLiteral("Quota sul piano:"), QStringLiteral(""));
        row(13, "lineEdit_quotaMuro_2", "QLineEdit", "page_estremo_2", QString(), QStringLiteral(""));
        row(13, "label_dist_agg_2", "QLabel", "page_estremo_2", QStringLiteral("Dist . Max aggancio:"), QStringLiteral(""));
        row(13, "lineEdit_distMaxAggancio_2", "QLineEdit", "page_estremo_2", QString(), QStringLiteral(""));
        row(13, "label_dist_max_int_2", "QLabel", "page_estremo_2", QStringLiteral("Dist. Max intersezione:"), QStringLiteral(""));
        row(13, "lineEdit_distMaxIntersezione_2", "QLineEdit", "page_estremo_2", QString(), QStringLiteral(""));
        row(13, "pushButton_Forza_Fusione_2", "QPushButton", "page_estremo_2", QStringLiteral("Forza Fusione"), QStringLiteral(""));
        row(13, "checkBox_vis_ext2", "QCheckBox", "page_estremo_2", QStringLiteral("Visibile"), QStringLiteral(""));
        row(13, "page_materiali", "tool-box page", "toolBox_estremi_muro", QStringLiteral("Materiali"), QStringLiteral(""));
        row(13, "pushButton_invertimuro", "QPushButton", "page_materiali", QStringLiteral("Inverti"), QStringLiteral(""));
        row(13, "label_spessoresolaio_13", "QLabel", "page_materiali", QString(), QStringLiteral(""));
        row(13, "checkBox_vis_esterno", "QCheckBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "comboBox_materialeMuroEsterno", "QComboBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "label_spessoresolaio_12", "QLabel", "page_materiali", QString(), QStringLiteral(""));
        row(13, "checkBox_vis_sopra", "QCheckBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "comboBox_materialeMuroSopra", "QComboBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "label_spessoresolaio_11", "QLabel", "page_materiali", QString(), QStringLiteral(""));
        row(13, "checkBox_vis_interno", "QCheckBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "comboBox_materialeMuroInterno", "QComboBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "label_spessoresolaio_14", "QLabel", "page_materiali", QString(), QStringLiteral(""));
        row(13, "checkBox_vis_sotto", "QCheckBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "comboBox_materialeMuroSotto", "QComboBox", "page_materiali", QString(), QStringLiteral(""));
        row(13, "label_spessoresolaio_15", "QLabel", "page_materiali", QString(), QStringLiteral(""));
        row(13, "comboBox_materialeMuroEstremi", "QComboBox", "page_materiali", QString(), QStringLiteral(""));
        row(14, "label_aperture", "QLabel", "page_aperture", QStringLiteral("Aperture:"), QStringLiteral(""));
        row(14, "tiposelezione_aperture", "QLabel", "page_aperture", QStringLiteral("(Selezione)"), QStringLiteral(""));
        row(14, "toolButton_altroaperture", "QToolButton", "page_aperture", QStringLiteral(">"), QStringLiteral("Altri parametri"));
        row(14, "comboBox_porta_fin", "QComboBox", "page_aperture", QString(), QStringLiteral(""));
        row(14, "label_15", "QLabel", "page_aperture", QString(), QStringLiteral(""));
        row(14, "label_altezza_apertura", "QLabel", "page_aperture", QStringLiteral("Altezza:"), QStringLiteral(""));
        row(14, "lineEdit_altezza_apertura", "QLineEdit", "page_aperture", QString(), QStringLiteral(""));
        row(14, "label_16", "QLabel", "page_aperture", QString(), QStringLiteral(""));
        row(14, "label_soglia_apertura", "QLabel", "page_aperture", QStringLiteral("Soglia-davanzale:"), QStringLiteral(""));
        row(14, "lineEdit_soglia_apertura", "QLineEdit", "page_aperture", QStringLiteral("9"), QStringLiteral(""));
        row(14, "label_17", "QLabel", "page_aperture", QStringLiteral("Inserimento"), QStringLiteral(""));
        row(14, "comboBox_2", "QComboBox", "page_aperture", QString(), QStringLiteral(""));
        row(14, "groupBox_larghezza", "QGroupBox", "page_aperture", QStringLiteral("Larghezza"), QStringLiteral(""));
        row(14, "lineEdit_larghezza_apertura", "QLineEdit", "groupBox_larghezza", QString(), QStringLiteral(""));
        row(14, "groupBox_distanza", "QGroupBox", "page_aperture", QStringLiteral("Distanza"), QStringLiteral(""));
        row(14, "lineEdit_distanza_estremo_1", "QLineEdit", "groupBox_distanza", QString(), QStringLiteral(""));
        row(14, "scrollArea", "QScrollArea", "page_aperture", QString(), QStringLiteral(""));
        row(14, "label_62", "QLabel", "scrollArea", QStringLiteral("Tipo(in pianta):"), QStringLiteral(""));
        row(14, "comboBox_tipo_aperture", "QComboBox", "scrollArea", QString(), QStringLiteral(""));
        row(14, "checkBox_Mazzette_semplificate", "QCheckBox", "scrollArea", QStringLiteral("Semplificate"), QStringLiteral(""));
        row(14, "groupBox_mazzette", "QGroupBox", "scrollArea", QStringLiteral("Mazzette:"), QStringLiteral(""));
        row(14, "label_64", "QLabel", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "lineEdit_spessDav", "QLineEdit", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "label_65", "QLabel", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "lineEdit_dimMazL", "QLineEdit", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "label_68", "QLabel", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "lineEdit_dimMazR", "QLineEdit", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "label_69", "QLabel", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "lineEdit_ampMazL", "QLineEdit", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "label_72xx", "QLabel", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "lineEdit_ampMazR", "QLineEdit", "groupBox_mazzette", QString(), QStringLiteral(""));
        row(14, "label_77", "QLabel", "scrollArea", QStringLiteral("Inverti est/int"), QStringLiteral(""));
        row(14, "pushButton_invertiEsternoInterno", "QPushButton", "scrollArea", QStringLiteral(""), QStringLiteral("Inverte l'esterno e l'interno delle aperture selezionate"));
        row(14, "groupBox_Apertura_Freccia", "QGroupBox", "page_aperture", QStringLiteral(""), QStringLiteral(""));
        row(14, "groupBox_51", "QGroupBox", "groupBox_Apertura_Freccia", QStringLiteral("Geometria (modello 3D)"), QStringLiteral(""));
        row(14, "comboBox_geometria_aperture", "QComboBox", "groupBox_51", QString(), QStringLiteral(""));
        row(14, "label_76", "QLabel", "groupBox_51", QStringLiteral("Freccia:"), QStringLiteral(""));
        row(14, "lineEdit_Apertura_Freccia", "QLineEdit", "groupBox_51", QString(), QStringLiteral(""));
        row(14, "groupBox_44", "QGroupBox", "page_aperture", QStringLiteral("Parametrico"), QStringLiteral(""));
        row(14, "toolButton_parametrico", "QToolButton", "groupBox_44", QStringLiteral(""), QStringLiteral("Introduce un infisso in modo parametrico"));
        row(14, "groupBox_43", "QGroupBox", "page_aperture", QStringLiteral("Applica infisso"), QStringLiteral(""));
        row(14, "toolButton_applicaInfisso", "QToolButton", "groupBox_43", QStringLiteral(""), QStringLiteral("Applica infissi. Adatta un oggetto all'apertura"));
        row(14, "groupBox_11", "QGroupBox", "page_aperture", QStringLiteral("Materiali"), QStringLiteral(""));
        row(14, "groupBox_41", "QGroupBox", "groupBox_11", QStringLiteral("Vetro"), QStringLiteral(""));
        row(14, "checkBox_Apertura_visibile", "QCheckBox", "groupBox_41", QStringLiteral("Visibile  "), QStringLiteral("Visibilità del vetro"));
        row(14, "comboBox_Apertura_mat_esterno", "QComboBox", "groupBox_41", QString(), QStringLiteral("Materiale del vetro o di un pannello"));
        row(14, "groupBox_42", "QGroupBox", "groupBox_11", QStringLiteral("Infisso"), QStringLiteral(""));
        row(14, "comboBox_Apertura_mat_interno", "QComboBox", "groupBox_42", QString(), QStringLiteral("<html><head/><body><p>Materiale del telaio dell'infisso</p></body></html>"));
        row(14, "groupBox_50", "QGroupBox", "page_aperture", QStringLiteral(""), QStringLiteral(""));
        row(14, "pushButton_staccainfisso", "QPushButton", "groupBox_50", QStringLiteral("Stacca infisso"), QStringLiteral(""));
        row(15, "labeloggetto_7", "QLabel", "page_luce", QStringLiteral("Luci"), QStringLiteral(""));
        row(15, "tiposelezione_luci", "QLabel", "page_luce", QStringLiteral("Selezione"), QStringLiteral(""));
        row(15, "toolButton_altroluce", "QToolButton", "page_luce", QStringLiteral(">"), QStringLiteral("Altri parametri"));
        row(15, "comboBox_tipodiluce", "QComboBox", "page_luce", QString(), QStringLiteral(""));
        row(15, "checkBox_luceaccesa", "QCheckBox", "page_luce", QStringLiteral("Accesa"), QStringLiteral(""));
        row(15, "groupBox_60", "QGroupBox", "page_luce", QStringLiteral("Colore"), QStringLiteral(""));
        row(15, "pushButton_Coloreluce_4", "ColorButton", "groupBox_60", QString(), QStringLiteral(""));
        row(15, "groupBox_intensita_luce", "QGroupBox", "page_luce", QStringLiteral("Intensità"), QStringLiteral(""));
        row(15, "horizontalSliderLuce_4", "QSlider", "groupBox_intensita_luce", QString(), QStringLiteral(""));
        row(15, "groupBox_12", "QGroupBox", "page_luce", QStringLiteral("Posizione"), QStringLiteral(""));
        row(15, "label_20", "QLabel", "groupBox_12", QStringLiteral("x:"), QStringLiteral(""));
        row(15, "lineEdit_x", "QLineEdit", "groupBox_12", QString(), QStringLiteral(""));
        row(15, "label_21", "QLabel", "groupBox_12", QStringLiteral("y:"), QStringLiteral(""));
        row(15, "lineEdit_y", "QLineEdit", "groupBox_12", QString(), QStringLiteral(""));
        row(15, "label_22", "QLabel", "groupBox_12", QStringLiteral("z:"), QStringLiteral(""));
        row(15, "lineEdit_z", "QLineEdit", "groupBox_12", QString(), QStringLiteral(""));
        row(15, "groupBox_Direzione", "QGroupBox", "page_luce", QStringLiteral("Direzione"), QStringLiteral("Direzione della luce"));
        row(15, "dial_direzioneLuceorizzontale_3", "QDial", "groupBox_Direzione", QString(), QStringLiteral(""));
        row(15, "label_148", "QLabel", "groupBox_Direzione", QStringLiteral("Orizzontale"), QStringLiteral(""));
        row(15, "lineEdit_direzioneLuceOrizzontale_3", "QLineEdit", "groupBox_Direzione", QStringLiteral("0"), QStringLiteral(""));
        row(15, "dial_direzioneLuceVerticale_3", "QDial", "groupBox_Direzione", QString(), QStringLiteral(""));
        row(15, "label_149", "QLabel", "groupBox_Direzione", QStringLiteral("Verticale"), QStringLiteral(""));
        row(15, "lineEdit_direzioneLuceVerticale_3", "QLineEdit", "groupBox_Direzione", QStringLiteral("0"), QStringLiteral(""));
        row(15, "groupBox_angolospot", "QGroupBox", "page_luce", QStringLiteral("Angoli spot"), QStringLiteral("Angolo della luce spot"));
        row(15, "groupBox_38", "QGroupBox", "groupBox_angolospot", QStringLiteral("Interno"), QStringLiteral(""));
        row(15, "horizontalSlider_angoloSpot_3", "QSlider", "groupBox_38", QString(), QStringLiteral(""));
        row(15, "lineEdit_angoloSpot_3", "QLineEdit", "groupBox_38", QString(), QStringLiteral(""));
        row(15, "groupBox_39", "QGroupBox", "groupBox_angolospot", QStringLiteral("Esterno"), QStringLiteral(""));
        row(15, "horizontalSlider_angoloSpot_Esterno", "QSlider", "groupBox_39", QString(), QStringLiteral(""));
        row(15, "lineEdit_angoloSpot_Esterno", "QLineEdit", "groupBox_39", QString(), QStringLiteral(""));
        row(15, "groupBox_attenuazione", "QGroupBox", "page_luce", QStringLiteral("Attenuazione"), QStringLiteral(""));
        row(15, "label_150", "QLabel", "groupBox_attenuazione", QStringLiteral("Costante"), QStringLiteral(""));
        row(15, "horizontalSlider_attCostante", "QSlider", "groupBox_attenuazione", QString(), QStringLiteral(""));
        row(15, "label_151", "QLabel", "groupBox_attenuazione", QStringLiteral("Lineare"), QStringLiteral(""));
        row(15, "horizontalSlider_AttLineare", "QSlider", "groupBox_attenuazione", QString(), QStringLiteral(""));
        row(15, "label_152", "QLabel", "groupBox_attenuazione", QStringLiteral("Quadratica"), QStringLiteral(""));
        row(15, "horizontalSlider_AttQuadratica", "QSlider", "groupBox_attenuazione", QString(), QStringLiteral(""));
        row(15, "groupBox_lucesolare", "QGroupBox", "page_luce", QStringLiteral("Luce solare"), QStringLiteral(""));
        row(15, "pushButton_crealuce", "QPushButton", "groupBox_lucesolare", QStringLiteral("Crea luce"), QStringLiteral(""));
        row(15, "pushButton_animazioneluce", "QPushButton", "groupBox_lucesolare", QStringLiteral("Animazione"), QStringLiteral(""));
        row(17, "toolButton_indietro", "QToolButton", "page_Altro", QStringLiteral("<"), QStringLiteral(""));
        row(17, "titolotesti_2", "QLabel", "page_Altro", QStringLiteral("Altro"), QStringLiteral(""));
        row(17, "label_63", "QLabel", "page_Altro", QStringLiteral("Codice"), QStringLiteral(""));
        row(17, "lineEdit_codice", "QLineEdit", "page_Altro", QString(), QStringLiteral(""));
        row(17, "groupBox_14", "QGroupBox", "page_Altro", QStringLiteral("Classe IFC"), QStringLiteral(""));
        row(17, "comboBox_3", "QComboBox", "groupBox_14", QString(), QStringLiteral(""));
        row(17, "lineEdit_classeifc", "QLineEdit", "groupBox_14", QString(), QStringLiteral(""));
        row(17, "groupBox_33", "QGroupBox", "page_Altro", QStringLiteral("Tipo di computazione"), QStringLiteral(""));
        row(17, "comboBox_computazione", "QComboBox", "groupBox_33", QString(), QStringLiteral(""));
        row(17, "groupBox_34", "QGroupBox", "page_Altro", QStringLiteral("Categoria"), QStringLiteral(""));
        row(17, "comboBox_categoria", "QComboBox", "groupBox_34", QString(), QStringLiteral(""));
        row(17, "groupBox_35", "QGroupBox", "page_Altro", QStringLiteral("Insieme"), QStringLiteral(""));
        row(17, "comboBox_insieme", "QComboBox", "groupBox_35", QString(), QStringLiteral(""));
        row(17, "checkBox_obj_invisibile_stampa", "QCheckBox", "page_Altro", QStringLiteral("Invisibile in stampa"), QStringLiteral(""));
        row(18, "toolButton_indietro_2", "QToolButton", "page_altroCLoud", QStringLiteral("<"), QStringLiteral(""));
        row(18, "labeldwgdxf_clou", "QLabel", "page_altroCLoud", QStringLiteral("Gruppi  Cloud"), QStringLiteral(""));
        row(18, "tiposelezione_cloud_2", "QLabel", "page_altroCLoud", QStringLiteral("Selezione"), QStringLiteral(""));
        row(18, "groupBox_56", "QGroupBox", "page_altroCLoud", QStringLiteral("Gestione gruppi  nuvole di punti"), QStringLiteral(""));
        row(18, "tableWidget_cloud", "QTableWidget", "groupBox_56", QString(), QStringLiteral(""));
        row(18, "groupBox_10", "QGroupBox", "groupBox_56", QStringLiteral("Visibilità"), QStringLiteral(""));
        row(18, "pushButton_tuttivisibili_cloud", "QPushButton", "groupBox_10", QStringLiteral("Tutti visibili"), QStringLiteral(""));
        row(18, "pushButton_tuttiinvisibili_cloud", "QPushButton", "groupBox_10", QStringLiteral("Tutti invisibili"), QStringLiteral(""));
        row(18, "pushButton_aggiornalayers_cloud", "QPushButton", "groupBox_10", QStringLiteral("Aggiorna"), QStringLiteral(""));
        row(18, "pushButton_unisci", "QPushButton", "groupBox_56", QStringLiteral("Unisci gruppi selezionai"), QStringLiteral("Unisce i gruppi selezionati in un nuovo gruppo. L'operazione non è annullabile"));
        row(18, "pushButton_nuovanuvola", "QPushButton", "groupBox_56", QStringLiteral("Nuova nuvola di punti"), QStringLiteral(""));
        row(18, "pushButton_cancellagruppi", "QPushButton", "groupBox_56", QStringLiteral("Cancella gruppi selezionati"), QStringLiteral("Cancella definitivamente i gruppi selezionati. L'operazione non è annullabile"));
        row(19, "labeldwgdxf", "QLabel", "page_DWGDXF", QStringLiteral("DWG-DXF-PDF"), QStringLiteral(""));
        row(19, "tiposelezione_dwgdxf", "QLabel", "page_DWGDXF", QStringLiteral("Selezione"), QStringLiteral(""));
        row(19, "checkBox_DXF_3D_Visibility", "QCheckBox", "page_DWGDXF", QStringLiteral("Abilita la visualizzazione nella vista 3d"), QStringLiteral(""));
        row(19, "groupBox_46", "QGroupBox", "page_DWGDXF", QStringLiteral("Gestione layer"), QStringLiteral(""));
        row(19, "tableWidget", "QTableWidget", "groupBox_46", QString(), QStringLiteral(""));
        row(19, "pushButton_tuttivisibili", "QPushButton", "groupBox_46", QStringLiteral("Tutti visibili"), QStringLiteral(""));
        row(19, "pushButton_tuttiinvisibili", "QPushButton", "groupBox_46", QStringLiteral("Tutti invisibili"), QStringLiteral(""));
        row(19, "pushButton_aggiornalayers", "QPushButton", "groupBox_46", QStringLiteral("Aggiorna"), QStringLiteral(""));
        row(19, "groupBox_separa", "QGroupBox", "page_DWGDXF", QStringLiteral("Separa"), QStringLiteral(""));
        row(19, "pushButton_pianoattuale", "QPushButton", "groupBox_separa", QStringLiteral("Piano attuale"), QStringLiteral(""));
        row(19, "pushButton_pianidiversi", "QPushButton", "groupBox_separa", QStringLiteral("Piani diversi"), QStringLiteral(""));
    }

    void widgets()
    {
        QFETCH(int, pageIndex);
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, in);
        QFETCH(QString, text);
        QFETCH(QString, tip);
        const QList<QWidget*> found = m_window->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        QWidget* w = found.first();
        QVERIFY(page(pageIndex)->isAncestorOf(w));
        QWidget* container = widget(in);
        QVERIFY2(container && (container == page(pageIndex) || container->isAncestorOf(w)), qPrintable(in));
        if (cls == QLatin1String("tool-box page")) {
            QToolBox* box = ancestor<QToolBox>(w);
            QVERIFY(box);
            QCOMPARE(box, container);
            QVERIFY(box->indexOf(w) >= 0);
            QCOMPARE(box->itemText(box->indexOf(w)), text);
            return;
        }
        QVERIFY2(isOfClass(w, cls), w->metaObject()->className());
        if (!text.isNull())
            QCOMPARE(shownText(w), text);
        QCOMPARE(w->toolTip(), tip);
    }

    // Widgets that other code hands data to are made as their own classes.
    void ownClasses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        for (const char* n : {"comboBox_materialepedate", "comboBox_materialealzate", "comboBox_materialefianchi",
                              "comboBox_materialeinferiore", "comboBox_materialeMuroEsterno",
                              "comboBox_materialeMuroSopra", "comboBox_materialeMuroInterno",
                              "comboBox_materialeMuroSotto", "comboBox_materialeMuroEstremi",
                              "comboBox_Apertura_mat_esterno", "comboBox_Apertura_mat_interno"})
            QTest::newRow(n) << QString::fromLatin1(n) << "MaterialiComboBox";
        for (const char* n : {"pushButton_coloretrasparenza", "pushButton_ColoreSfondo", "pushButton_ColoreSfondo_2",
                              "pushButton_ColoreLuceAmbiente", "pushButton_Coloreluce_4"})
            QTest::newRow(n) << QString::fromLatin1(n) << "ColorButton";
        QTest::newRow("comboBox_spessoreMuro") << "comboBox_spessoreMuro" << "SpessoreLineaCombo";
    }

    void ownClasses()
    {
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QWidget* w = widget(name);
        QVERIFY(w);
        if (cls == QLatin1String("ColorButton"))
            QVERIFY(isOfClass(w, cls));
        else
            QCOMPARE(QString::fromLatin1(w->metaObject()->className()), cls);
    }

    void comboItems_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("icons");
        QTest::addColumn<int>("current");

        const QStringList ventagli = {"Senza ventaglio", "Ventaglio a sinistra", "Ventaglio a destra"};
        QTest::newRow("comboBox_ventaglioiniziale") << "comboBox_ventaglioiniziale" << ventagli << false << 0;
        QTest::newRow("comboBox_ventagliofinale") << "comboBox_ventagliofinale" << ventagli << false << 0;
        QTest::newRow("comboBox_gestioneviste")
            << "comboBox_gestioneviste"
            << QStringList{"Fronte", "Sinistra", "Destra", "Retro", "Sopra", "Sotto", "Obliquo", "Autocentra"}
            << false << 0;
        QTest::newRow("comboBox_tipoTracciamentoMuro")
            << "comboBox_tipoTracciamentoMuro" << QStringList{"Destra", "Centrato", "Sinistra"} << true << 0;
        QTest::newRow("comboBox_spessoreMuro")
            << "comboBox_spessoreMuro" << QStringList{"Sottile", "1", "2", "3", "4", "5", "6", "7", "8", "9"} << false
            << 0;
        QTest::newRow("comboBox_estremodamodificare")
            << "comboBox_estremodamodificare" << QStringList{"Estremo 1", "Estremo 2", "Entrambi"} << false << 1;
        QTest::newRow("comboBox_internostratigrafia")
            << "comboBox_internostratigrafia" << QStringList{"Interno a destra", "Interno a sinistra"} << false
            << int(kStratigrafiaDestra);
        QTest::newRow("comboBox_porta_fin") << "comboBox_porta_fin" << QStringList{"Porta", "Finestra"} << true << 0;
        QTest::newRow("comboBox_2") << "comboBox_2"
                                    << QStringList{"Manuale", "Distanza Fissa", "Distanza e larghezza", "Larghezza",
                                                   "Centrato", "Centrato + larghezza", "Centrato + distanza"}
                                    << true << -2;
        QTest::newRow("comboBox_tipo_aperture")
            << "comboBox_tipo_aperture"
            << QStringList{"Senza mazzette", "Mazzette rette", "Mazzette Oblique", "Nicchia retta", "Nicchia obliqua",
                           "Invisibile"}
            << true << 0;
        QTest::newRow("comboBox_geometria_aperture")
            << "comboBox_geometria_aperture"
            << QStringList{"Rettangolare", "Arco semicircolare", "Centro ribassato", "Arco Ribassato", "Circolare",
                           "Ovale"}
            << true << 0;
        QTest::newRow("comboBox_tipodiluce")
            << "comboBox_tipodiluce" << QStringList{"Puntiforme", "Direzionale", "Spot"} << false << -2;
        QTest::newRow("comboBox_tipodipunto")
            << "comboBox_tipodipunto"
            << QStringList{"Asterisco", "Triangolo", "Quadrato", "Cerchio", "Croce", "Punto", "Attacco",
                           "Quota solaio"}
            << true << 0;
        QTest::newRow("comboBox_3")
            << "comboBox_3"
            << QStringList{"Muro Standard/ IfcWallStandardCasel",
                           "Solaio/ IfcSlab",
                           "Tetto/IfcRoof",
                           "Scala/IfcStair",
                           "Porta/IfcDoor",
                           "Finestra/ IfcWindow",
                           "Colonna/ IfcColumn",
                           "Trave/IfcBeam",
                           "Rivestimento/ IfcCovering",
                           "Pavimento / IfcFooting",
                           "Palo/ IfcPile",
                           "Rampa / IfcRamp",
                           "Lampada / IfcLightFixture",
                           "Vetrata/ IfcCurtainWall",
                           "Componente Intermedio Edificio / IfcBuildingElementProxy",
                           "Terminale-flusso/ IfcFlowTerminal",
                           "Mobile-arredo/ IfcFurnishingElement",
                           "Griglia / IfcGrid",
                           "Membro/ IfcMember",
                           "Ringhiera/ IfcRailing",
                           "Sanitario/ IfcSanitaryTerminalType",
                           "Lotto/ IfcSite",
                           "Vano/ IfcSpace",
                           "Stufa/ IfcSpaceHeaterType",
                           "Muro/ IfcWall"}
            << false << 0;
        // Item i is computation kind i: 6 is the bottom surface, 7 the top one.
        QTest::newRow("comboBox_computazione")
            << "comboBox_computazione"
            << QStringList{"Ignora", "Numero", "Lunghezza", "Perimetro", "Una superficie", "Superficie impronta",
                           "Superficie inferiore", "Superficie superiore", "Due superfici", "Superfiie fianchi",
                           "Superficie totale", "Volume", "Contenuto"}
            << false << int(kNiente);
    }

    void comboItems()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        QFETCH(bool, icons);
        QFETCH(int, current);
        auto* combo = widget<QComboBox>(name);
        QVERIFY(combo);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            const QIcon icon = combo->itemIcon(i);
            QCOMPARE(icon.isNull(), !icons);
            // The picture must load, as the combo shows it (normal mode, off).
            if (icons)
                QVERIFY2(!icon.pixmap(combo->iconSize()).isNull(), qPrintable(combo->itemText(i)));
        }
        QCOMPARE(texts, items);
        if (current != -2)
            QCOMPARE(combo->currentIndex(), current);
    }

    void ranges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("wrapping");
        QTest::newRow("dial") << "dial" << 0 << 360 << 0 << true;
        QTest::newRow("horizontalSlider_tolleranza") << "horizontalSlider_tolleranza" << 1 << 125 << 30 << false;
        QTest::newRow("horizontalSliderLuce_4") << "horizontalSliderLuce_4" << 0 << 100 << 0 << false;
        QTest::newRow("dial_direzioneLuceorizzontale_3") << "dial_direzioneLuceorizzontale_3" << 90 << 450 << 90 << true;
        QTest::newRow("dial_direzioneLuceVerticale_3") << "dial_direzioneLuceVerticale_3" << 90 << 450 << 90 << true;
        QTest::newRow("horizontalSlider_angoloSpot_3") << "horizontalSlider_angoloSpot_3" << 1 << 150 << 1 << false;
        QTest::newRow("horizontalSlider_angoloSpot_Esterno")
            << "horizontalSlider_angoloSpot_Esterno" << 1 << 150 << 1 << false;
        QTest::newRow("horizontalSlider_attCostante") << "horizontalSlider_attCostante" << 0 << 100 << 0 << false;
        QTest::newRow("horizontalSlider_AttLineare") << "horizontalSlider_AttLineare" << 0 << 100 << 0 << false;
        QTest::newRow("horizontalSlider_AttQuadratica") << "horizontalSlider_AttQuadratica" << 0 << 100 << 0 << false;
        // Its value is set by the start-up (scale 5.0); only the range is the form's.
        QTest::newRow("horizontalSliderScala") << "horizontalSliderScala" << 1 << 100 << -1 << false;
    }

    void ranges()
    {
        QFETCH(QString, name);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(bool, wrapping);
        auto* slider = widget<QAbstractSlider>(name);
        QVERIFY(slider);
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), maximum);
        if (value >= 0)
            QCOMPARE(slider->value(), value);
        if (auto* dial = qobject_cast<QDial*>(slider))
            QCOMPARE(dial->wrapping(), wrapping);
        else
            QCOMPARE(slider->orientation(), Qt::Horizontal);
    }

    void sliderTicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("interval");
        QTest::newRow("tolleranza") << "horizontalSlider_tolleranza" << int(QSlider::TicksBothSides) << 10;
        QTest::newRow("scala") << "horizontalSliderScala" << int(QSlider::TicksAbove) << 10;
        QTest::newRow("intensita luce") << "horizontalSliderLuce_4" << int(QSlider::TicksAbove) << 0;
        QTest::newRow("spot interno") << "horizontalSlider_angoloSpot_3" << int(QSlider::TicksAbove) << 0;
        QTest::newRow("attenuazione") << "horizontalSlider_AttQuadratica" << int(QSlider::TicksAbove) << 0;
    }

    void sliderTicks()
    {
        QFETCH(QString, name);
        QFETCH(int, position);
        QFETCH(int, interval);
        auto* slider = widget<QSlider>(name);
        QVERIFY(slider);
        QCOMPARE(int(slider->tickPosition()), position);
        QCOMPARE(slider->tickInterval(), interval);
    }

    void dialOfPicture()
    {
        auto* dial = widget<QDial>(QStringLiteral("dial"));
        QVERIFY(dial);
        QCOMPARE(dial->notchTarget(), 10.0);
        QVERIFY(dial->notchesVisible());
        QCOMPARE(dial->orientation(), Qt::Vertical);
        QCOMPARE(dial->sizePolicy().verticalStretch(), 50);
        // Wrapping: past the top it comes round again.
        dial->setValue(dial->maximum());
        dial->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(dial->value(), 1);  // 361 wraps to 1
        dial->setValue(0);
    }

    void checkStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("checked");
        const char* on[] = {"checkBox_camera_visibile", "checkBox_lineeCamera", "checkBox_vis_ext1", "checkBox_copiasu2",
                            "checkBox_Mazzette_semplificate"};
        const char* off[] = {"checkBox_mostrafreccia", "checkBox_mostrastruttura", "checkBoxCollegatiDimensioni",
                             "CheckBoxCollegatiOggetto", "checkBox_visible_3D", "checkBox_muro_alto",
                             "checkBox_vis_ext2", "checkBox_vis_esterno", "checkBox_vis_sopra", "checkBox_vis_interno",
                             "checkBox_vis_sotto", "checkBox_Apertura_visibile", "checkBox_luceaccesa",
                             "checkBoxMostraALtezza", "checkBox_obj_invisibile_stampa", "checkBox_DXF_3D_Visibility"};
        for (const char* n : on)
            QTest::newRow(n) << QString::fromLatin1(n) << true;
        for (const char* n : off)
            QTest::newRow(n) << QString::fromLatin1(n) << false;
    }

    void checkStates()
    {
        QFETCH(QString, name);
        QFETCH(bool, checked);
        auto* box = widget<QCheckBox>(name);
        QVERIFY(box);
        QCOMPARE(box->isChecked(), checked);
    }

    void enabledStates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        for (const char* n : {"toolButton_CancellaVista", "toolButton_ModificaVista", "pushButton_unisci",
                              "pushButton_nuovanuvola", "pushButton_cancellagruppi"})
            QTest::newRow(n) << QString::fromLatin1(n) << false;
        for (const char* n : {"toolButton_AggiungiVitsa", "lineEdit_NomeVista", "comboBox_geometria_aperture",
                              "label_76", "lineEdit_Apertura_Freccia", "groupBox_Apertura_Freccia", "groupBox_51",
                              "groupBox_separa", "groupBox_lucesolare", "pushButton_tuttivisibili_cloud"})
            QTest::newRow(n) << QString::fromLatin1(n) << true;
    }

    void enabledStates()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        QWidget* w = widget(name);
        QVERIFY(w);
        QCOMPARE(w->isEnabled(), enabled);
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        const int u = QWIDGETSIZE_MAX;
        QTest::newRow("toolBox") << "toolBox" << QSize(0, 500) << QSize(u, u);
        QTest::newRow("dial") << "dial" << QSize(0, 0) << QSize(u, 100);
        QTest::newRow("pushButton_coloretrasparenza") << "pushButton_coloretrasparenza" << QSize(0, 32)
                                                      << QSize(333333, 32);
        QTest::newRow("groupBox_materiali") << "groupBox_materiali" << QSize(0, 200) << QSize(u, u);
        QTest::newRow("label_36") << "label_36" << QSize(20, 0) << QSize(20, u);
        QTest::newRow("checkBox_visible_3D") << "checkBox_visible_3D" << QSize(0, 40) << QSize(u, u);
        QTest::newRow("toolBox_Tipoproiezione") << "toolBox_Tipoproiezione" << QSize(0, 0) << QSize(u, 380);
        QTest::newRow("groupBox_29") << "groupBox_29" << QSize(0, 70) << QSize(u, 60);
        QTest::newRow("groupBox_30") << "groupBox_30" << QSize(0, 0) << QSize(u, 160);
        QTest::newRow("groupBox_31") << "groupBox_31" << QSize(161, 541) << QSize(u, u);
        QTest::newRow("comboBox_tipoTracciamentoMuro") << "comboBox_tipoTracciamentoMuro" << QSize(120, 0)
                                                       << QSize(u, 22);
        QTest::newRow("comboBox_spessoreMuro") << "comboBox_spessoreMuro" << QSize(70, 22) << QSize(u, u);
        QTest::newRow("toolBox_estremi_muro") << "toolBox_estremi_muro" << QSize(161, 300) << QSize(u, 330);
        QTest::newRow("label_spessoresolaio_13") << "label_spessoresolaio_13" << QSize(30, 30) << QSize(30, 30);
        QTest::newRow("checkBox_vis_esterno") << "checkBox_vis_esterno" << QSize(30, 40) << QSize(u, 18);
        QTest::newRow("checkBox_vis_interno") << "checkBox_vis_interno" << QSize(30, 40) << QSize(u, u);
        QTest::newRow("comboBox_materialeMuroEstremi") << "comboBox_materialeMuroEstremi" << QSize(0, 40)
                                                       << QSize(u, 18);
        QTest::newRow("frame_10") << "frame_10" << QSize(161, 0) << QSize(u, u);
        QTest::newRow("label_15") << "label_15" << QSize(40, 40) << QSize(40, 40);
        QTest::newRow("comboBox_2") << "comboBox_2" << QSize(0, 0) << QSize(u, 25);
        QTest::newRow("scrollArea") << "scrollArea" << QSize(0, 60) << QSize(u, 200);
        QTest::newRow("groupBox_mazzette") << "groupBox_mazzette" << QSize(0, 130) << QSize(u, u);
        QTest::newRow("label_68") << "label_68" << QSize(0, 30) << QSize(30, 30);
        QTest::newRow("pushButton_invertiEsternoInterno") << "pushButton_invertiEsternoInterno" << QSize(0, 0)
                                                          << QSize(120, 30);
        QTest::newRow("toolButton_parametrico") << "toolButton_parametrico" << QSize(60, 60) << QSize(u, u);
        QTest::newRow("groupBox_43") << "groupBox_43" << QSize(0, 60) << QSize(u, u);
        QTest::newRow("comboBox_Apertura_mat_esterno") << "comboBox_Apertura_mat_esterno" << QSize(85, 25)
                                                       << QSize(u, 25);
        QTest::newRow("groupBox_11") << "groupBox_11" << QSize(0, 70) << QSize(u, u);
        QTest::newRow("tiposelezione_luci") << "tiposelezione_luci" << QSize(0, 0) << QSize(u, 15);
        QTest::newRow("groupBox_Direzione") << "groupBox_Direzione" << QSize(0, 130) << QSize(u, 150);
        QTest::newRow("groupBox_angolospot") << "groupBox_angolospot" << QSize(0, 85) << QSize(u, 100);
        QTest::newRow("groupBox_attenuazione") << "groupBox_attenuazione" << QSize(0, 0) << QSize(u, 170);
        QTest::newRow("groupBox_47") << "groupBox_47" << QSize(0, 80) << QSize(u, u);
        QTest::newRow("checkBoxMostraALtezza") << "checkBoxMostraALtezza" << QSize(0, 40) << QSize(u, u);
        QTest::newRow("titolotesti_2") << "titolotesti_2" << QSize(0, 0) << QSize(u, 20);
        QTest::newRow("groupBox_33") << "groupBox_33" << QSize(0, 50) << QSize(u, u);
        QTest::newRow("groupBox_10") << "groupBox_10" << QSize(0, 50) << QSize(u, u);
    }

    void sizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        QWidget* w = widget(name);
        QVERIFY(w);
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(w->maximumSize(), maximum);
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        for (const char* n : {"titoloarchi_3", "labelImmagini", "labeloggetto", "labeloggetto_2", "label_Muri",
                              "labeloggetto_7", "labeloggetto_8", "titolotesti_2", "labeldwgdxf_clou", "labeldwgdxf"})
            QTest::newRow(n) << QString::fromLatin1(n) << 16 << QString() << false;
        QTest::newRow("label_aperture") << "label_aperture" << 14 << QString() << false;
        QTest::newRow("label_42") << "label_42" << 10 << QString() << false;
        QTest::newRow("lineEdit_quotainiziale") << "lineEdit_quotainiziale" << 12 << QString() << false;
        QTest::newRow("label_29") << "label_29" << 11 << QString() << false;
        QTest::newRow("label_82") << "label_82" << 9 << "Abadi MT Condensed Extra Bold" << true;
        QTest::newRow("label_81") << "label_81" << 9 << "Abadi MT Condensed Extra Bold" << true;
        QTest::newRow("label_altezza_1") << "label_altezza_1" << 10 << ".AppleSystemUIFont" << false;
        QTest::newRow("lineEdit_distMaxIntersezione_2") << "lineEdit_distMaxIntersezione_2" << 12
                                                        << ".AppleSystemUIFont" << false;
        QTest::newRow("label_spessoresolaio_14") << "label_spessoresolaio_14" << 10 << ".AppleSystemUIFont" << false;
        QTest::newRow("lineEdit_altezza_apertura") << "lineEdit_altezza_apertura" << 9 << QString() << false;
        QTest::newRow("lineEdit_ampMazR") << "lineEdit_ampMazR" << 10 << QString() << false;
        QTest::newRow("groupBox_51") << "groupBox_51" << 9 << QString() << false;
        QTest::newRow("label_148") << "label_148" << 11 << QString() << false;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(int, pointSize);
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QWidget* w = widget(name);
        QVERIFY(w);
        QCOMPARE(w->font().pointSize(), pointSize);
        if (!family.isEmpty())
            QCOMPARE(w->font().family(), family);
        QCOMPARE(w->font().bold(), bold);
    }

    void locales_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"comboBox_gestioneviste", "label_spessoresolaio_13", "tableWidget_cloud", "tableWidget"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void locales()
    {
        QFETCH(QString, name);
        QWidget* w = widget(name);
        QVERIFY(w);
        QCOMPARE(w->locale().language(), QLocale::Italian);
        QCOMPARE(w->locale().country(), QLocale::Italy);
    }

    // The ">" buttons open the general page, the "<" buttons lead back.
    void headerButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("autoRaise");
        QTest::addColumn<bool>("repeatInterval");
        for (const char* n : {"toolButton_altroscala", "toolButton_altroimmagini", "toolButton_altrooggetto",
                              "toolButton_altromuro", "toolButton_altroaperture"})
            QTest::newRow(n) << QString::fromLatin1(n) << ">" << true << true;
        for (const char* n : {"toolButton_altroluce", "toolButton_altropunti"})
            QTest::newRow(n) << QString::fromLatin1(n) << ">" << true << false;
        for (const char* n : {"toolButton_indietro", "toolButton_indietro_2"})
            QTest::newRow(n) << QString::fromLatin1(n) << "<" << false << false;
    }

    void headerButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, autoRaise);
        QFETCH(bool, repeatInterval);
        auto* button = widget<QToolButton>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->iconSize(), QSize(28, 28));
        QVERIFY(!button->icon().pixmap(button->iconSize()).isNull());
        QCOMPARE(button->autoRaise(), autoRaise);
        QCOMPARE(button->arrowType(), Qt::NoArrow);
        QVERIFY(!button->autoRepeat());
        if (repeatInterval)
            QCOMPARE(button->autoRepeatInterval(), 97);
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"label_15", "label_16", "label_64", "label_65", "label_68", "label_69", "label_72xx",
                              "label_spessoresolaio_13", "label_spessoresolaio_12", "label_spessoresolaio_11",
                              "label_spessoresolaio_14", "label_spessoresolaio_15"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void pictures()
    {
        QFETCH(QString, name);
        auto* label = widget<QLabel>(name);
        QVERIFY(label);
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(label->hasScaledContents());
        QVERIFY(label->text().isEmpty());
    }

    void iconButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("iconSize");
        QTest::newRow("pushButton_invertimuro") << "pushButton_invertimuro" << QSize();
        QTest::newRow("pushButton_invertiEsternoInterno") << "pushButton_invertiEsternoInterno" << QSize(100, 20);
        QTest::newRow("toolButton_parametrico") << "toolButton_parametrico" << QSize(60, 50);
        QTest::newRow("toolButton_applicaInfisso") << "toolButton_applicaInfisso" << QSize(60, 50);
    }

    void iconButtons()
    {
        QFETCH(QString, name);
        QFETCH(QSize, iconSize);
        auto* button = widget<QAbstractButton>(name);
        QVERIFY(button);
        if (iconSize.isValid())
            QCOMPARE(button->iconSize(), iconSize);
        QVERIFY(!button->icon().pixmap(button->iconSize()).isNull());
    }

    void toolBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("spacing");
        QTest::newRow("toolBox") << "toolBox" << QStringList{"toolBoxPage1", "toolBoxPage2"} << 0 << 0;
        QTest::newRow("toolBox_Tipoproiezione")
            << "toolBox_Tipoproiezione" << QStringList{"page_14", "pageProspettiva", "pageAssonometria"} << 0 << -1;
        QTest::newRow("toolBox_estremi_muro")
            << "toolBox_estremi_muro" << QStringList{"page_estremo_1", "page_estremo_2", "page_materiali"} << 2 << 6;
    }

    void toolBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, pages);
        QFETCH(int, current);
        QFETCH(int, spacing);
        auto* box = widget<QToolBox>(name);
        QVERIFY(box);
        QStringList found;
        for (int i = 0; i < box->count(); ++i)
            found << box->widget(i)->objectName();
        QCOMPARE(found, pages);
        QCOMPARE(box->currentIndex(), current);
        if (spacing >= 0)
            QCOMPARE(box->layout()->spacing(), spacing);
    }

    void fieldTexts()
    {
        QCOMPARE(widget<QLineEdit>(QStringLiteral("lineEdit_soglia_apertura"))->text(), QStringLiteral("9"));
        QCOMPARE(widget<QLineEdit>(QStringLiteral("lineEdit_direzioneLuceOrizzontale_3"))->text(), QStringLiteral("0"));
        QCOMPARE(widget<QLineEdit>(QStringLiteral("lineEdit_direzioneLuceVerticale_3"))->text(), QStringLiteral("0"));
        QVERIFY(widget<QLineEdit>(QStringLiteral("lineEdit_codice"))->text().isEmpty());
        QVERIFY(widget<QLineEdit>(QStringLiteral("lineEdit_classeifc"))->text().isEmpty());
    }

    void colourButtons_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* n : {"pushButton_coloretrasparenza", "pushButton_ColoreSfondo", "pushButton_ColoreSfondo_2",
                              "pushButton_ColoreLuceAmbiente", "pushButton_Coloreluce_4"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }

    void colourButtons()
    {
        QFETCH(QString, name);
        auto* button = dynamic_cast<ColorButton*>(widget(name));
        QVERIFY(button);
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
        QVERIFY(button->isFlat());
    }

    void informationArea()
    {
        auto* info = widget<QTextEdit>(QStringLiteral("textEditInfo"));
        QVERIFY(info);
        QCOMPARE(info->textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QVERIFY(!info->isUndoRedoEnabled());
        QCOMPARE(info->frameShape(), QFrame::NoFrame);
        QCOMPARE(info->lineWidth(), 0);
        QVERIFY(info->toPlainText().isEmpty());
        // Typing does not reach the text.
        info->setFocus();
        QTest::keyClicks(info, QStringLiteral("abc"));
        QVERIFY(info->toPlainText().isEmpty());
    }

    void materialList()
    {
        auto* list = widget<QListWidget>(QStringLiteral("listWidget_materialioggetto"));
        QVERIFY(list);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("New Item"));
    }

    void tables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("editTriggers");
        QTest::addColumn<int>("selectionMode");
        QTest::addColumn<int>("selectionBehavior");
        QTest::newRow("tableWidget_cloud")
            << "tableWidget_cloud" << QStringList{"Vis", "Gruppo", "Punti"}
            << int(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                   | QAbstractItemView::AnyKeyPressed)
            << int(QAbstractItemView::ExtendedSelection) << int(QAbstractItemView::SelectRows);
        const QTableWidget defaults;
        QTest::newRow("tableWidget") << "tableWidget" << QStringList{"Vis", "Layer"} << int(defaults.editTriggers())
                                     << int(defaults.selectionMode()) << int(defaults.selectionBehavior());
    }

    void tables()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, headers);
        QFETCH(int, editTriggers);
        QFETCH(int, selectionMode);
        QFETCH(int, selectionBehavior);
        auto* table = widget<QTableWidget>(name);
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 0);
        QStringList found;
        for (int c = 0; c < table->columnCount(); ++c)
            found << table->horizontalHeaderItem(c)->text();
        QCOMPARE(found, headers);
        QCOMPARE(int(table->editTriggers()), editTriggers);
        QCOMPARE(int(table->selectionMode()), selectionMode);
        QCOMPARE(int(table->selectionBehavior()), selectionBehavior);
    }

    // The ambient intensity is value / 100: the slider must reach 1.0.
    void ambientSliderReachesFullIntensity()
    {
        auto* slider = m_window->ui->horizontalSlider_IntensitaLuceAmbiene;
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 100);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        const QSignalBlocker block(slider);
        const int before = slider->value();
        slider->setValue(100);
        QCOMPARE(slider->value(), 100);
        slider->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(slider->value() / 100.0, 1.0);
        slider->setValue(before);
    }

    // The rise field follows the head shape; the shape combo sits inside the
    // same boxes, so only the label and the field may be switched off.
    void riseFollowsHeadShape_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<bool>("rise");
        QTest::newRow("Rettangolare") << int(kPFnormale) << false;
        QTest::newRow("Arco semicircolare") << int(kPFarcoSemicircolare) << false;
        QTest::newRow("Centro ribassato") << int(kPFcentroRibassato) << true;
        QTest::newRow("Arco Ribassato") << int(kPFarcoRibassato) << true;
        QTest::newRow("Circolare") << int(kPFcircolare) << false;
        QTest::newRow("Ovale") << int(kPFovale) << false;
    }

    void riseFollowsHeadShape()
    {
        QFETCH(int, shape);
        QFETCH(bool, rise);
        Ui::MainWindow* ui = m_window->ui;
        QCOMPARE(CodiciPannello::geometriaConFreccia(shape), rise);
        QVERIFY(ui->groupBox_51->isAncestorOf(ui->comboBox_geometria_aperture));
        QVERIFY(ui->groupBox_Apertura_Freccia->isAncestorOf(ui->comboBox_geometria_aperture));
        QVERIFY(ui->groupBox_51->isAncestorOf(ui->label_76));
        QVERIFY(ui->groupBox_51->isAncestorOf(ui->lineEdit_Apertura_Freccia));
        ui->label_76->setEnabled(CodiciPannello::geometriaConFreccia(shape));
        ui->lineEdit_Apertura_Freccia->setEnabled(CodiciPannello::geometriaConFreccia(shape));
        QCOMPARE(ui->lineEdit_Apertura_Freccia->isEnabled(), rise);
        // The user can always pick another shape.
        QVERIFY(ui->comboBox_geometria_aperture->isEnabled());
        ui->label_76->setEnabled(true);
        ui->lineEdit_Apertura_Freccia->setEnabled(true);
    }

    void ifcClasses()
    {
        const QStringList& classi = CodiciPannello::classiIfc();
        QCOMPARE(classi.size(), m_window->ui->comboBox_3->count());
        // Each entity name appears in its item's text.
        for (int i = 0; i < classi.size(); ++i)
            QVERIFY2(m_window->ui->comboBox_3->itemText(i).contains(classi.at(i)), qPrintable(classi.at(i)));
        QCOMPARE(CodiciPannello::classeIfc(0), QStringLiteral("IfcWallStandardCase"));
        QCOMPARE(CodiciPannello::classeIfc(14), QStringLiteral("IfcBuildingElementProxy"));
        QCOMPARE(CodiciPannello::classeIfc(24), QStringLiteral("IfcWall"));
        QVERIFY(CodiciPannello::classeIfc(-1).isNull());
        QVERIFY(CodiciPannello::classeIfc(25).isNull());
    }

    void insertionModes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("width");
        QTest::addColumn<bool>("distance");
        QTest::newRow("Manuale") << 0 << int(kPFconMouse) << false << false;
        QTest::newRow("Distanza Fissa") << 1 << int(kPFdistanzaFissa) << false << true;
        QTest::newRow("Distanza e larghezza") << 2 << int(kPFlargEdistFisse) << true << true;
        QTest::newRow("Larghezza") << 3 << int(kPFlarghezzaFissa) << true << false;
        QTest::newRow("Centrato") << 4 << int(kPFcentrataSuMuro) << false << false;
        QTest::newRow("Centrato + larghezza") << 5 << int(kPFcentrataLargFissa) << true << false;
        QTest::newRow("Centrato + distanza") << 6 << int(kPFcentrataDistFissa) << false << true;
    }

    void insertionModes()
    {
        QFETCH(int, index);
        QFETCH(int, mode);
        QFETCH(bool, width);
        QFETCH(bool, distance);
        QVERIFY(index < m_window->ui->comboBox_2->count());
        QCOMPARE(int(CodiciPannello::modoInserimento(index)), mode);
        QCOMPARE(CodiciPannello::indiceModoInserimento(short(mode)), index);
        QCOMPARE(CodiciPannello::modoConLarghezza(short(mode)), width);
        QCOMPARE(CodiciPannello::modoConDistanza(short(mode)), distance);
    }

    void codesOutOfRange()
    {
        QCOMPARE(int(CodiciPannello::modoInserimento(-1)), -1);
        QCOMPARE(int(CodiciPannello::modoInserimento(m_window->ui->comboBox_2->count())), -1);
        QCOMPARE(CodiciPannello::indiceModoInserimento(7), -1);
        QCOMPARE(int(CodiciPannello::tipoMazzette(-1)), -1);
        QCOMPARE(int(CodiciPannello::tipoMazzette(m_window->ui->comboBox_tipo_aperture->count())), -1);
        QCOMPARE(CodiciPannello::indiceTipoMazzette(0), -1);
        QCOMPARE(CodiciPannello::indiceTipoMazzette(7), -1);
        QCOMPARE(CodiciPannello::tipoMarker(-1), -1);
        QCOMPARE(CodiciPannello::tipoMarker(m_window->ui->comboBox_tipodipunto->count()), -1);
        QCOMPARE(CodiciPannello::indiceTipoMarker(freccie), -1);
        QCOMPARE(CodiciPannello::indiceTipoMarker(nessuno), -1);
        QVERIFY(!CodiciPannello::geometriaConFreccia(-1));
    }

    void jambTypes()
    {
        QCOMPARE(m_window->ui->comboBox_tipo_aperture->count(), int(kPFNumTipiMazzette));
        for (int i = 0; i < kPFNumTipiMazzette; ++i) {
            QCOMPARE(int(CodiciPannello::tipoMazzette(i)), i + 1);
            QCOMPARE(CodiciPannello::indiceTipoMazzette(short(i + 1)), i);
        }
        QCOMPARE(CodiciPannello::tipoMazzette(5), kPFInvisibile);
        QCOMPARE(m_window->ui->comboBox_geometria_aperture->count(), int(kPFNumTipiForma));
    }

    void markerKinds()
    {
        QCOMPARE(m_window->ui->comboBox_tipodipunto->count(), 8);
        for (int i = 0; i < 7; ++i) {
            QCOMPARE(CodiciPannello::tipoMarker(i), i);
            QCOMPARE(CodiciPannello::indiceTipoMarker(i), i);
        }
        QCOMPARE(CodiciPannello::tipoMarker(7), int(quotasolaio));
        QCOMPARE(CodiciPannello::indiceTipoMarker(quotasolaio), 7);
    }

    void computationKinds()
    {
        QCOMPARE(m_window->ui->comboBox_computazione->count(), int(kNumTipiComputazione));
        QCOMPARE(m_window->ui->comboBox_computazione->itemText(kSupInferiore), QStringLiteral("Superficie inferiore"));
        QCOMPARE(m_window->ui->comboBox_computazione->itemText(kSupSuperiore), QStringLiteral("Superficie superiore"));
        QCOMPARE(m_window->ui->comboBox_computazione->itemText(kSuperficiFianchi), QStringLiteral("Superfiie fianchi"));
    }

    // Where a minimum height is above the maximum, the minimum holds.
    void minimumHeightPrevails_data()
    {
        QTest::addColumn<int>("pageIndex");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("height");
        QTest::newRow("groupBox_29") << kCameraoPanel << "groupBox_29" << 70;
        QTest::newRow("comboBox_materialeMuroEsterno") << kMuroPanel << "comboBox_materialeMuroEsterno" << 40;
        QTest::newRow("checkBox_vis_sopra") << kMuroPanel << "checkBox_vis_sopra" << 40;
    }

    void minimumHeightPrevails()
    {
        QFETCH(int, pageIndex);
        QFETCH(QString, name);
        QFETCH(int, height);
        QWidget* p = layOut(pageIndex, kPanelWidth);
        QWidget* w = widget(name);
        QVERIFY(p && w);
        QCOMPARE(p->width(), kPanelWidth);
        QCOMPARE(w->height(), height);
        restorePanel();
    }

    // Each page fits the panel at its widest and shows every caption whole.
    void grabs_data()
    {
        QTest::addColumn<int>("pageIndex");
        for (int i = kScalaPanel; i <= kDWGDXFPanel; ++i)
            QTest::newRow(qPrintable(page(i)->objectName())) << i;
    }

    void grabs()
    {
        QFETCH(int, pageIndex);
        QWidget* p = page(pageIndex);
        QVERIFY2(p->minimumSizeHint().width() <= m_window->ui->parametri->maximumWidth(),
                 qPrintable(QString::number(p->minimumSizeHint().width())));
        layOut(pageIndex, kPanelWidth);
        QCOMPARE(m_window->ui->parametri->width(), kPanelWidth);
        QCOMPARE(p->width(), kPanelWidth);
        // Each tool-box item in turn, signals blocked: no handler runs.
        const QList<QToolBox*> boxes = p->findChildren<QToolBox*>();
        QList<int> current;
        for (QToolBox* box : boxes)
            current << box->currentIndex();
        checkNotClipped(p, QString());
        for (QToolBox* box : boxes) {
            const QSignalBlocker block(box);
            for (int i = 0; i < box->count(); ++i) {
                box->setCurrentIndex(i);
                settle();
                checkNotClipped(p, box->widget(i)->objectName());
            }
        }
        for (int b = 0; b < boxes.size(); ++b) {
            const QSignalBlocker block(boxes.at(b));
            boxes.at(b)->setCurrentIndex(current.at(b));
        }
        restorePanel();
    }

private:
    static constexpr int kPanelWidth = 300;

    // Shows a page as the panel does, with the panel at the given width.
    QWidget* layOut(int pageIndex, int width)
    {
        Ui::MainWindow* ui = m_window->ui;
        m_savedPage = ui->stackedWidget->currentIndex();
        m_savedSizes = ui->splitter->sizes();
        ui->stackedWidget->setCurrentIndex(pageIndex);
        const int total = m_savedSizes.value(0) + m_savedSizes.value(1);
        if (ui->splitter->indexOf(ui->parametri) == 0)
            ui->splitter->setSizes({width, total - width});
        else
            ui->splitter->setSizes({total - width, width});
        settle();
        return ui->stackedWidget->currentWidget();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }

    void restorePanel()
    {
        m_window->ui->stackedWidget->setCurrentIndex(m_savedPage);
        m_window->ui->splitter->setSizes(m_savedSizes);
        settle();
    }

    // Saves the picture when asked (VELTOCAD_GRAB_DIR) and checks that every
    // caption shown is as wide as its text and lies inside what shows it.
    void checkNotClipped(QWidget* p, const QString& suffix)
    {
        const QString dir = qEnvironmentVariable("VELTOCAD_GRAB_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            const QString file = QStringLiteral("%1/%2%3.png")
                                     .arg(dir, p->objectName(), suffix.isEmpty() ? QString() : QLatin1Char('-') + suffix);
            QVERIFY(p->grab().save(file));
        }
        const QList<QWidget*> all = p->findChildren<QWidget*>();
        for (QWidget* w : all) {
            if (!w->isVisibleTo(p) || shownText(w).isEmpty() || qobject_cast<QLineEdit*>(w))
                continue;
            const QString what = QStringLiteral("%1 %2: width %3, needs %4, at %5 of %6")
                                     .arg(w->objectName(), suffix)
                                     .arg(w->width())
                                     .arg(w->minimumSizeHint().width())
                                     .arg(w->mapTo(p, QPoint(0, 0)).x())
                                     .arg(p->width());
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(what));
            QWidget* frame = p;
            if (auto* area = ancestor<QAbstractScrollArea>(w))
                frame = area->viewport();
            const int right = w->mapTo(frame, QPoint(w->width(), 0)).x();
            const int left = w->mapTo(frame, QPoint(0, 0)).x();
            QVERIFY2(left >= 0 && right <= frame->width(), qPrintable(what));
        }
    }

    int m_savedPage = 0;
    QList<int> m_savedSizes;
};

VELTOCAD_TEST_MAIN(TestFormPagesB)
#include "tst_form_pagesB.moc"
