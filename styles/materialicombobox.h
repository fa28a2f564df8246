#pragma once

#include <QColor>
#include <QComboBox>

class CTipoMateriale;
class Documento;

// A combo box of the document's materials (row 0 = no material); the closed
// face shows the current row's swatch (a brush as decoration data) and name.
class MaterialiComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit MaterialiComboBox(QWidget* parent = nullptr)
        : QComboBox(parent)
    {
    }

    // White on dark swatches, black on light ones.
    static QColor getContrastColor(const QColor& background);

    // The slot of material in window's library: the first from 1 holding
    // that very material, 0 (no material) when none does.
    static int materialeIndex(const CTipoMateriale* material, const Documento* window);
    // Makes material's row current without telling the connected slots.
    void setMaterialeIndex(const CTipoMateriale* material, const Documento* window);

    // Appends this box's rows with their swatches to combo and gives it this
    // box's delegate.
    void copy(MaterialiComboBox* combo) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
