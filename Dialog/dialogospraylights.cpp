/*
 * Keeps one ExtendedLight description per light element and shows the descriptions as editable
 * rows. updateListLigths() clears the widget and adds the missing descriptions to the viewer's
 * list; updateComboLights() then makes a row for each description. The two must run in that order,
 * since the second appends without clearing. Each row carries the address of its description,
 * through which renaming and the type box write back.
 */
#include "Dialog/dialogospraylights.h"
#include "ui_dialogospraylights.h"

#include <QAction>
#include <QCloseEvent>

#include "core/tracce.h"
#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "geometry3d/extendedlight.h"
#include "geometry3d/osprayviewermain.h"
#include "scene/scene.h"

namespace {

// The type box's order.
const char* const kTipi[] = {"ambient", "cylinder", "distant", "hdri", "sphere", "spot", "sunsky", "quad"};

} // namespace

DialogOSPRayLights::DialogOSPRayLights(OSPRayViewerMain* parent)
    : QDialog(parent)
    , ui(new Ui::DialogOSPRayLights)
    , m_viewer(parent)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    updateListLigths();
    updateComboLights();
}

DialogOSPRayLights::~DialogOSPRayLights()
{
    delete ui;
}

bool DialogOSPRayLights::contains(const QVector<ExtendedLight*>* list, const CTipoLuceRec* light)
{
    if (!list || !light)
        return false;
    for (const ExtendedLight* e : *list)
        if (e && e->ogreLight() == light)
            return true;
    return false;
}

void DialogOSPRayLights::updateListLigths()
{
    ui->listWidget_lights->clear();
    Documento* doc = m_viewer->win();
    if (!doc || !doc->scene())
        return;
    QVector<ExtendedLight*>& luci = m_viewer->luci();
    // Deleted elements held for undo count too: their descriptions stay.
    const QList<QGraphicsItem*> items = doc->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (item->type() != QGraphicsItem::UserType + TYPE_LIGHT)
            continue;
        auto* light = static_cast<CTipoLuceRec*>(item);
        // Lights already described are skipped, so a refresh keeps the names and types chosen
        // earlier.
        if (contains(&luci, light))
            continue;
        QString tipo;
        QString nome;
        switch (light->lightType()) {
        case kPointLight:
            tipo = QStringLiteral("sphere");
            nome = QStringLiteral("Light_Sphere_%1");
            break;
        case kDirectionLight:
            tipo = QStringLiteral("distant");
            nome = QStringLiteral("Light_Directional_%1");
            break;
        case kSpotLight:
            tipo = QStringLiteral("spot");
            nome = QStringLiteral("Light_Spot_%1");
            break;
        }
        auto* descrizione = new ExtendedLight(tipo);
        // The number is the size of the whole list before the append, whatever the kind: with two
        // descriptions present, a spot light becomes Light_Spot_2.
        descrizione->setParameter(QStringLiteral("name"), nome.arg(luci.size()));
        descrizione->setOgreLight(light);
        luci.append(descrizione);
    }
}

void DialogOSPRayLights::updateComboLights()
{
    // Rows are added silently, so filling the list does not reach the slots as a user's edit.
    const QSignalBlocker quiet(ui->listWidget_lights);
    for (ExtendedLight* e : qAsConst(m_viewer->luci())) {
        auto* item = new QListWidgetItem(e->parameter(QStringLiteral("name")).toString());
        // The address is stored as a plain number; the row is valid just as long as the viewer's
        // description exists.
        item->setData(Qt::UserRole, QVariant::fromValue(quint64(reinterpret_cast<quintptr>(e))));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        ui->listWidget_lights->addItem(item);
    }
    // On an empty list there is no current item, and descrizione() then returns null.
    ui->listWidget_lights->setCurrentRow(0);
}

ExtendedLight* DialogOSPRayLights::descrizione(const QListWidgetItem* item)
{
    return item ? reinterpret_cast<ExtendedLight*>(quintptr(item->data(Qt::UserRole).toULongLong()))
                : nullptr;
}

void DialogOSPRayLights::on_pushButton_refresh_clicked()
{
    updateListLigths();
    updateComboLights();
}

void DialogOSPRayLights::on_listWidget_lights_itemChanged(QListWidgetItem* item)
{
    if (ExtendedLight* e = descrizione(item))
        e->setParameter(QStringLiteral("name"), item->text());
}

void DialogOSPRayLights::on_listWidget_lights_itemPressed(QListWidgetItem* item)
{
    ExtendedLight* e = descrizione(item);
    if (!e)
        return;
    qCDebug(lcTraccia) << "tipo" << e->type();
    // A type not found in kTipi shows as the first entry, ambient.
    int indice = 0;
    for (int i = 0; i < int(std::size(kTipi)); ++i)
        if (e->type() == QLatin1String(kTipi[i]))
            indice = i;
    // setCurrentIndex() does not emit activated(), so showing the type does not write it back.
    ui->comboBox_type->setCurrentIndex(indice);
}

void DialogOSPRayLights::on_comboBox_type_activated(int index)
{
    ExtendedLight* e = descrizione(ui->listWidget_lights->currentItem());
    if (e && index >= 0 && index < int(std::size(kTipi)))
        e->setType(QLatin1String(kTipi[index]));
}

void DialogOSPRayLights::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // actionLuci is unchecked so that its state follows the closed window; a viewer without it is
    // left alone.
    if (QAction* luci = m_viewer->findChild<QAction*>(QStringLiteral("actionLuci")))
        luci->setChecked(false);
}
