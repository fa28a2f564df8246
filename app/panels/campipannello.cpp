/*
 * Supplies the shared steps for filling an element page of the property panel without the widgets
 * reporting the new values as edits. A page filler first builds a Pagina, which checks the
 * document, looks the page up in a table and blocks the signals of the widgets found there until
 * it is destroyed. The filler then writes its own fields and calls the helpers here for the common
 * ones. Those helpers mostly block nothing themselves, so they count on a Pagina that is still
 * alive and on a table that names what they write.
 */
#include "app/panels/campipannello.h"

#include <cmath>

#include <QTransform>
#include <QtMath>

#include "app/codicipannello.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipielementi.h"
#include "styles/colorbutton.h"
#include "styles/stileforma.h"
#include "ui_mainwindow.h"

// Each blocker remembers whether its widget was already blocked and puts that state back when the
// Blocco dies. A widget should appear once in the list: two blockers on one widget restore it
// properly only if destroyed in reverse order, which a vector does not promise.
CampiPannello::Blocco::Blocco(const QList<QWidget*>& widgets)
{
    m_blockers.reserve(size_t(widgets.size()));
    for (QWidget* w : widgets)
        m_blockers.push_back(std::make_unique<QSignalBlocker>(w));
}

namespace {

// What a page quiets besides its own widgets.
enum Condivisi { Propri = 0, Comuni = 1, Stile = 2 };

// The widgets of a row, of whatever class each is.
template <class... W>
QList<QWidget*> lista(W*... widgets)
{
    // Each pointer converts to QWidget* on its own, which needs the full widget classes that
    // ui_mainwindow.h brings in.
    return {widgets...};
}

// One table row per page. The widget list is a function rather than a stored list because the
// widgets belong to a form that is known only when a page is filled.
struct WidgetPagina
{
    int pannello;
    // Condivisi values joined bit by bit: Comuni | Stile is 3, and widgetPagina tests each bit
    // separately.
    int condivisi;
    // A lambda fits here only as long as it captures nothing.
    QList<QWidget*> (*propri)(Ui::MainWindow* ui);
};

// The pages filled through CampiPannello::Pagina and the widgets each sets
// while it only shows values: just these, not the pages' whole subtrees.
const WidgetPagina kWidgetPagine[] = {
    {kCerchioPanel, Comuni | Stile,
     [](Ui::MainWindow* ui) {
         // comboBox_computazione is not in widgetComuni although campiComuni writes it, so a page
         // that calls campiComuni has to name it in its own list, as here.
         return lista(ui->comboBox_computazione, ui->stackedWidgetCerchio, ui->lineEditRaggioX,
                      ui->lineEditRaggioY, ui->checkBoxCollegati, ui->lineEditQuotaC, ui->lineEditAltezzaC,
                      ui->checkBox_bordovisibileCerchio, ui->checkBox_sfondoopacocerchio,
                      ui->checkBox_smussa_cilindro, ui->materiali, ui->comboBoxMaterialeC, ui->comboBox);
     }},
    {kArcoPanel, Comuni | Stile,
     [](Ui::MainWindow* ui) {
         return lista(ui->comboBox_computazione, ui->raggioArco, ui->angoloIniziale, ui->angoloFinale,
                      ui->toolButton_arcoaperto, ui->toolButton_arcoconsettore,
                      ui->checkBox_bordovisibileArco, ui->checkBox_sfondoopacoarco);
     }},
    {kRettangoloPanel, Comuni | Stile,
     [](Ui::MainWindow* ui) {
         return lista(ui->comboBox_computazione, ui->checkBox_visualizzapoligoni_2, ui->comboBoxRettangolo,
                      ui->stackedWidget_Rettangolo, ui->lineEditBase, ui->lineEditAltezza,
                      ui->checkBoxCollegati_2, ui->lineEditQuotaR, ui->lineEditAltezzaR,
                      ui->checkBox_bordovisibileRettangolo, ui->checkBox_sfondoopacorett,
                      ui->comboBox_tipologia_rettangoli, ui->materiali);
     }},
    {kPoligonoPanel, Comuni | Stile,
     [](Ui::MainWindow* ui) {
         return lista(ui->comboBox_computazione, ui->tiposelezione_poligoni, ui->toolButtonscorrimeno,
                      ui->toolButtonscorripiu, ui->comboBox_Poligono, ui->comboBox_tipologia,
                      ui->checkBox_visualizzapoligoni, ui->toolButtonPoligonoChiuso,
                      ui->toolButtonPoligonoAperto, ui->arrotondaCheckBox, ui->arrotondaSlider,
                      ui->checkBoxbordivisibili, ui->checkBox_sfondoopacopol, ui->lineEdit_spessoresolaio,
                      ui->lineEdit_quotasolaio, ui->lineEdit_solaiopendenza, ui->radioButtongradi,
                      ui->radioButton_percentuale, ui->checkBox_solaiosopra, ui->checkBox_solaiofianchi,
                      ui->checkBox_solaiosotto, ui->comboBox_materialesolaiosopra,
                      ui->comboBox_materialesolaiofianchi, ui->comboBox_solaiosotto,
                      ui->checkBox_solaiosmussa, ui->checkBox_complaneritavertici,
                      ui->comboBox_stratigrafiasolai, ui->materiali);
     }},
    {kMuroPanel, Comuni,
     [](Ui::MainWindow* ui) {
         // Without the Stile bit the wall names the colour, area colour and thickness widgets
         // itself; line type and fill are not blocked for it.
         return lista(ui->comboBox_computazione, ui->comboBox_estremodamodificare, ui->lineEdit_lunghezzamuro,
                      ui->lineEdit_angolomuro, ui->comboBox_spessoreMuro, ui->lineEdit_spessoreMuro,
                      ui->lineEdit_quotaMuro_1, ui->lineEdit_quotaMuro_2, ui->lineEdit_altezzaMuro_1,
                      ui->lineEdit_altezzaMuro_2, ui->lineEdit_distMaxAggancio_1,
                      ui->lineEdit_distMaxAggancio_2, ui->lineEdit_distMaxIntersezione_1,
                      ui->lineEdit_distMaxIntersezione_2, ui->checkBox_vis_ext1, ui->checkBox_vis_ext2,
                      ui->checkBox_vis_sopra, ui->checkBox_vis_sotto, ui->checkBox_vis_esterno,
                      ui->checkBox_vis_interno, ui->checkBox_muro_alto, ui->comboBox_materialeMuroEsterno,
                      ui->comboBox_materialeMuroSopra, ui->comboBox_materialeMuroInterno,
                      ui->comboBox_materialeMuroSotto, ui->comboBox_materialeMuroEstremi,
                      ui->comboBox_stratigrafiamuro, ui->comboBox_internostratigrafia, ui->sceltaColore,
                      ui->sceltaColoreAree, ui->spessori, ui->materiali);
     }},
    {kScalaPanel, Comuni,
     [](Ui::MainWindow* ui) {
         return lista(
             ui->comboBox_computazione, ui->lineEdit_numeropedate, ui->lineEdit_pedatevisibili,
             ui->lineEdit_pedata, ui->lineEdit_quotainiziale, ui->lineEdit_alzata, ui->lineEdit_dislivello,
             ui->lineEdit_largezza, ui->lineEdit_pianerottoloiniziale, ui->comboBox_ventaglioiniziale,
             ui->lineEdit_pianerottolofine, ui->comboBox_ventagliofinale, ui->checkBox_mostrafreccia,
             ui->lineEdit_spessoresoletta, ui->lineEdit_spessorepedata, ui->lineEdit_aggettopedata,
             ui->checkBox_mostrastruttura, ui->comboBox_materialepedate, ui->comboBox_materialealzate,
             ui->comboBox_materialefianchi, ui->comboBox_materialeinferiore, ui->materiali, ui->sceltaColore);
     }},
    {kSegmentiPanel, Comuni,
     [](Ui::MainWindow* ui) {
         // Segments name line colour, line type and thickness one by one, leaving out the two area
         // widgets that Stile would add.
         return lista(ui->comboBox_computazione, ui->tiposelezione_seg, ui->comboBox_modificaestremo,
                      ui->lineEdit_lunghezzasegmento, ui->lineEdit_angolosegmento,
                      ui->lineEditDimensioneTerminatore, ui->comboBox_terminatore1, ui->comboBox_terminatore2,
                      ui->sceltaColore, ui->tipilinea, ui->spessori);
     }},
    {kMeshPanel, Comuni,
     [](Ui::MainWindow* ui) {
         // The mesh blocks the colour buttons together with colori and coloriAree, and the fill,
         // but neither line type nor thickness.
         return lista(ui->comboBox_computazione, ui->lineEdit_quotamesh, ui->radioButtongradimesh,
                      ui->radioButton_percentualemesh, ui->lineEdit_meshpendenza, ui->checkBox_meshsmussa,
                      ui->checkBox_meshbordivisibili, ui->checkBox_reticolovisibile,
                      ui->comboBox_materialemesh, ui->comboBox_mappaturamesh, ui->lineEdit_numerorighemesh,
                      ui->lineEdit_numerocolonnemesh, ui->materiali, ui->sceltaColore, ui->sceltaColoreAree,
                      ui->colori, ui->coloriAree, ui->fillAree);
     }},
    {kOggettoPanel, Comuni,
     [](Ui::MainWindow* ui) { return lista(ui->comboBox_computazione, ui->checkBox_visible_3D); }},
    {kImmaginePanel, Propri,
     [](Ui::MainWindow* ui) {
         // The image page has its own angle field and dial, so it takes no shared set and repeats
         // just the transparency slider and the position fields from widgetComuni.
         return lista(ui->comboBox_computazione, ui->lineEdit_rotazione, ui->dial, ui->lineEditDPIXImmagine,
                      ui->lineEditDPIYImmagine, ui->horizontalSliderTrasparenza, ui->lineEditBaseImmagine,
                      ui->lineEditAltezzaImmagine, ui->checkBoxCollegatiDimensioni, ui->textEditInfo,
                      ui->xassolute, ui->yassolute, ui->zassolute);
     }},
    {kDWGDXFPanel, Propri,
     [](Ui::MainWindow* ui) { return lista(ui->checkBox_DXF_3D_Visibility, ui->tableWidget); }},
    {kAperturaPanel, Propri,
     [](Ui::MainWindow* ui) {
         // The opening takes no shared set either, so the code, IFC class, print, category and set
         // widgets that campiComuni writes are named at the end of this list. A field added to
         // campiComuni must be added here as well as in widgetComuni.
         return lista(
             ui->comboBox_computazione, ui->comboBox_porta_fin, ui->lineEdit_altezza_apertura,
             ui->lineEdit_soglia_apertura, ui->comboBox_2, ui->lineEdit_larghezza_apertura,
             ui->lineEdit_distanza_estremo_1, ui->comboBox_tipo_aperture, ui->checkBox_Mazzette_semplificate,
             ui->lineEdit_spessDav, ui->lineEdit_dimMazL, ui->lineEdit_dimMazR, ui->lineEdit_ampMazL,
             ui->lineEdit_ampMazR, ui->comboBox_geometria_aperture, ui->lineEdit_Apertura_Freccia,
             ui->checkBox_Apertura_visibile, ui->comboBox_Apertura_mat_esterno,
             ui->comboBox_Apertura_mat_interno, ui->materiali, ui->lineEdit_codice, ui->lineEdit_classeifc,
             ui->checkBox_obj_invisibile_stampa, ui->comboBox_categoria, ui->comboBox_insieme);
     }},
};

} // namespace

// When a check fails, win and ui stay null and nothing is blocked, which is what operator bool
// reports. The scene is required too, so a filler may use win->scene() once the test has passed.
CampiPannello::Pagina::Pagina(Documento* documento, int pannello)
{
    auto* window = dynamic_cast<MainWindow*>(documento);
    if (!window || !window->ui || !window->scene())
        return;
    win = window;
    ui = window->ui;
    m_blocco = std::make_unique<Blocco>(widgetPagina(ui, pannello));
}

QList<QWidget*> CampiPannello::widgetPagina(Ui::MainWindow* ui, int pannello)
{
    // The first row with a matching number wins, so a page needs a single row.
    for (const WidgetPagina& pagina : kWidgetPagine) {
        if (pagina.pannello != pannello)
            continue;
        // The page's own list must not repeat a widget of a set its bits add, or that widget would
        // get two blockers.
        QList<QWidget*> widgets = pagina.propri(ui);
        if (pagina.condivisi & Comuni)
            widgets += widgetComuni(ui);
        if (pagina.condivisi & Stile)
            widgets += widgetStile(ui);
        return widgets;
    }
    // A page without a row gives an empty list; its Pagina is still true but blocks nothing.
    return {};
}

int CampiPannello::rigaMateriale(const MainWindow* win, const CTipoMateriale* material)
{
    return StileForma::indiceMateriale(win, material);
}

// The pages share this combo, so every entry is set anew, enabled as well as disabled, and nothing
// remains from the page shown before. The rule abilitato is asked for entries 0 to 12 at most,
// fewer if the combo is shorter.
void CampiPannello::abilitaComputazione(QComboBox* combo, bool (*abilitato)(int), const QString& ultimo)
{
    for (int i = 0; i < 13 && i < combo->count(); ++i)
        utility::setComboBoxItemEnabled(combo, i, abilitato(i));
    // Entry 12 exists only from a count of 13 upwards.
    if (combo->count() > 12)
        combo->setItemText(12, ultimo);
}

// The element's measuring kind, category and set are used directly as combo rows, so the entries
// must keep the order of those numbers. Apart from the IFC list, the widgets written here rely on
// the caller's blocking.
void CampiPannello::campiComuni(Ui::MainWindow* ui, const CTipiElementi* element)
{
    ui->lineEdit_codice->setText(element->codice());
    classeIfc(ui, element->classeIFC());
    ui->comboBox_computazione->setCurrentIndex(element->tipoDiComputazione());
    ui->checkBox_obj_invisibile_stampa->setChecked(element->invisibileInStamoa());
    ui->comboBox_categoria->setCurrentIndex(element->categoria());
    ui->comboBox_insieme->setCurrentIndex(element->insieme());
}

void CampiPannello::classeIfc(Ui::MainWindow* ui, const QString& classe)
{
    ui->lineEdit_classeifc->setText(classe);
    // comboBox_3 is in none of the page lists, so it is silenced here; otherwise showing a class
    // would look like choosing one.
    const QSignalBlocker quiet(ui->comboBox_3);
    // The position in classiIfc() serves as the row, so the list must hold the classes in that
    // order. A class not found gives -1, which clears the selection.
    ui->comboBox_3->setCurrentIndex(CodiciPannello::classiIfc().indexOf(classe));
}

// A point at scene y -120 is shown as 120; x and z pass unchanged.
void CampiPannello::coordinate(MainWindow* win, const QPointF& pos, double z)
{
    MyFormatter* coord = win->FormatCoordinate();
    win->ui->xassolute->setText(coord->formatReal(pos.x()));
    win->ui->yassolute->setText(coord->formatReal(-pos.y()));
    win->ui->zassolute->setText(coord->formatReal(z));
}

// Pages with the Comuni bit block these. A shared field that campiComuni, coordinate or rotazione
// starts to write belongs here too.
QList<QWidget*> CampiPannello::widgetComuni(Ui::MainWindow* ui)
{
    return {ui->horizontalSliderTrasparenza,
            ui->lineEditAngoloRotazione,
            ui->dial_Rotazione,
            ui->xassolute,
            ui->yassolute,
            ui->zassolute,
            ui->lineEdit_codice,
            ui->lineEdit_classeifc,
            ui->checkBox_obj_invisibile_stampa,
            ui->comboBox_categoria,
            ui->comboBox_insieme};
}

QList<QWidget*> CampiPannello::widgetStile(Ui::MainWindow* ui)
{
    return {ui->sceltaColore, ui->sceltaColoreAree, ui->tipilinea, ui->spessori, ui->fillAree};
}

void CampiPannello::elementoMostrato(MainWindow* win, QLabel* label, bool predefinito,
                                     const CTipoMateriale* material)
{
    // For a selected element only the label changes; the material list is left as it was.
    if (!predefinito) {
        label->setText(win->stSingolo);
        return;
    }
    // The context is given by hand because this class has no tr of its own; it has to match the
    // one the text is translated under.
    label->setText(QCoreApplication::translate("CTipiElementi", "predefinito"));
    win->ui->materiali->setCurrentIndex(rigaMateriale(win, material));
    // On a page that blocks the material list, changing its row notifies nobody, so the repaint is
    // requested here.
    win->ui->mostraMateriale->update();
}

void CampiPannello::colori(MainWindow* win, const QColor& linea, const QColor& area)
{
    win->ui->sceltaColore->setColor(linea);
    win->ui->sceltaColoreAree->setColor(area);
    win->checkFavoriteColor(linea);
    win->checkFavoriteAreaColor(area);
}

void CampiPannello::aspettoNeutro(Ui::MainWindow* ui, MyFormatter* angle)
{
    ui->horizontalSliderTrasparenza->setValue(100);
    ui->lineEditAngoloRotazione->setText(angle->formatReal(0));
    // 270 is the dial's position for no turn, as rotazione also computes: 0 - 90 + 360.
    ui->dial_Rotazione->setValue(270);
}

// For a pure rotation m11 is the cosine and m12 the sine, so atan2 gives the angle with its sign,
// between -180 and 180. Qt counts it clockwise on screen, and the field shows the opposite sign. A
// turn of 30 gives -30 in the field and 30 - 90 + 360 = 300 on the dial.
void CampiPannello::rotazione(Ui::MainWindow* ui, MyFormatter* angle, const QTransform& transform)
{
    const qreal a = qRadiansToDegrees(std::atan2(transform.m12(), transform.m11()));
    ui->lineEditAngoloRotazione->setText(angle->formatReal(-a));
    qreal dial = a - 90;
    // The angle is at least -180, so dial is at least -270 and adding one turn is enough.
    if (dial < 0)
        dial += 360;
    // A whole turn read back from the transform may fall a hair short.
    ui->dial_Rotazione->setValue(int(dial + 1e-9));
}
