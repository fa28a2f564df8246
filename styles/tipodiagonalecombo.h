#pragma once

#include <QColor>
#include <QComboBox>

// The diagonal-hatch list of the fills editor: rows hold the fill as user
// data; the closed face draws the current hatch once the editor is known,
// since the hatch uses the editor's window's line types.
class TipoDiagonaleCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit TipoDiagonaleCombo(QWidget* parent = nullptr);

    // The fills editor this box sits in; its parent is the main window.
    void setDialogRiempimenti(QWidget* dialog) { m_dialog = dialog; }
    QWidget* dialogRiempimenti() const { return m_dialog; }

    // Appends every row's text and decoration to other, without the
    // fills, and gives it this box's delegate.
    void copy(TipoDiagonaleCombo* other) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_dialog = nullptr;
    QColor m_baseColor;
};
