#pragma once

#include <QColor>
#include <QComboBox>

class QWidget;

// The hatch-pattern picker of the fills editor: each row holds its fill as
// user data; the closed face draws the current pattern once the editor is
// known, since the pattern is drawn with the editor's window's styles.
class TipoHatchCombo : public QComboBox
{
public:
    explicit TipoHatchCombo(QWidget* parent = nullptr);

    // The fills editor this box sits in; its parent is the main window.
    void setDialogRiempimenti(QWidget* dialog) { mydialogriempimenti = dialog; }
    void setRigaCorrent(int row) { myRigaCorrente = row; }

    // Appends this box's rows with their fills to combo and gives it this
    // box's delegate.
    void copy(TipoHatchCombo* combo) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* mydialogriempimenti = nullptr;
    int myRigaCorrente = -1;
    QColor m_baseColor = Qt::black;
};
