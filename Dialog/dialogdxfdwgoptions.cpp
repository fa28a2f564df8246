/*
 * Shows what a drawing holds and collects the choices for importing it. Layouts are kept in two
 * parallel vectors indexed by tab order, and the combo is rebuilt from them at each registration.
 * The room has to be allocated before layouts are registered, and the selection set after the last
 * one, since a rebuild discards it. The unit is exchanged as a combo index, which a static
 * function turns into centimetres.
 */
#include "dialogdxfdwgoptions.h"
#include "ui_dialogdxfdwgoptions.h"

#include "core/myformatter.h"
#include "document/documento.h"

DialogDxfDwgOptions::DialogDxfDwgOptions(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogDxfDwgOptions)
    , m_layouts(1, nullptr)
    , m_names(1)
{
    ui->setupUi(this);
    // With -1 the combo shows no unit, and fattoreCentimetri answers 1 for it.
    int index = -1;
    if (auto* doc = dynamic_cast<Documento*>(parent)) {
        switch (doc->FormatLunghezza()->unitaDiMisura()) {
        case MyFormatter::kmillimetri:
            index = 0;
            break;
        case MyFormatter::kcentimetri:
            index = 1;
            break;
        // Kilometres have no entry of their own and share the one of metres, 100 cm.
        case MyFormatter::kmetri:
        case MyFormatter::kchilometri:
            index = 2;
            break;
        case MyFormatter::kpollici:
            index = 3;
            break;
        case MyFormatter::kpiedi:
            index = 4;
            break;
        case MyFormatter::kpiediFraz:
            index = 5;
            break;
        case MyFormatter::KUMutente:
            index = -1;
            break;
        }
    }
    ui->comboBox_UM->setCurrentIndex(index);
}

DialogDxfDwgOptions::~DialogDxfDwgOptions()
{
    delete ui;
}

void DialogDxfDwgOptions::setPath(const QString& path)
{
    ui->pathName->setText(path);
}

void DialogDxfDwgOptions::setType(const QString& type)
{
    ui->type->setText(type);
}

void DialogDxfDwgOptions::setVersion(const QString& version)
{
    ui->version->setText(version);
}

void DialogDxfDwgOptions::setLibraryInfo(const QString& info)
{
    ui->libraryInfo->setText(info);
}

QListView* DialogDxfDwgOptions::listLayer() const
{
    return ui->listLayer;
}

void DialogDxfDwgOptions::setTotLayer(int count)
{
    ui->label_num_layer->setText(tr("Layer totali:%1").arg(count));
}

void DialogDxfDwgOptions::allocateListLayout(int count)
{
    // Layouts registered earlier are dropped. Both vectors get the same length, which
    // insertPaperSpace relies on when it checks the index against only one of them; a negative
    // count gives no room.
    m_layouts = QVector<OdDbLayout*>(qMax(count, 0), nullptr);
    m_names = QVector<QString>(qMax(count, 0));
    riempiLayout();
}

void DialogDxfDwgOptions::insertPaperSpace(int tabOrder, const QString& name, OdDbLayout* layout)
{
    if (tabOrder < 0 || tabOrder >= m_layouts.size())
        return;
    m_layouts[tabOrder] = layout;
    m_names[tabOrder] = name;
    riempiLayout();
}

void DialogDxfDwgOptions::riempiLayout()
{
    // Combo entry i names the layout of entry i, whatever order they came in.
    ui->comboBox_Layout->clear();
    // Tab orders without a layout are skipped, so a combo row can differ from the tab order, which
    // is kept as the entry's data. With room for 3 and only 0 and 2 registered, row 1 carries 2
    // and getCurrentLayout returns m_layouts[2].
    for (int i = 0; i < m_layouts.size(); ++i) {
        if (m_layouts.at(i))
            ui->comboBox_Layout->addItem(m_names.at(i), i);
    }
}

void DialogDxfDwgOptions::setPaperSpaceIndex(int index)
{
    // The index is a combo row, not a tab order. On an empty combo count() - 1 is -1, which
    // selects nothing.
    ui->comboBox_Layout->setCurrentIndex(index < 0 ? ui->comboBox_Layout->count() - 1 : index);
}

int DialogDxfDwgOptions::getCurrentPaperSpaceIndex() const
{
    return ui->comboBox_Layout->currentIndex();
}

OdDbLayout* DialogDxfDwgOptions::getCurrentLayout() const
{
    const QVariant entry = ui->comboBox_Layout->currentData();
    return entry.isValid() ? m_layouts.value(entry.toInt(), nullptr) : nullptr;
}

void DialogDxfDwgOptions::setIndexUM(int index)
{
    ui->comboBox_UM->setCurrentIndex(index);
}

int DialogDxfDwgOptions::getIndexUM() const
{
    return ui->comboBox_UM->currentIndex();
}

bool DialogDxfDwgOptions::getDentroFoglio() const
{
    return ui->portadentro->isChecked();
}

bool DialogDxfDwgOptions::getImmagini() const
{
    return ui->checkBox_immagini->isChecked();
}

bool DialogDxfDwgOptions::getRiempimenti() const
{
    return ui->checkBox_riempimenti->isChecked();
}

double DialogDxfDwgOptions::fattoreCentimetri(int index, double lengthFactor)
{
    switch (index) {
    case 0:
        return 0.1;
    case 1:
        return 1;
    case 2:
        return 100;
    case 3:
        return 2.54;
    case 4:
        return 30.48;
    case 5:
        // lengthFactor goes from centimetres to the unit, so its inverse is wanted here: 0.01
        // gives 100 cm. A factor of 0 would divide by zero and counts as 1.
        return lengthFactor != 0 ? 1 / lengthFactor : 1;
    default:
        return 1;
    }
}
