#pragma once

#include <QDialog>

#include "core/letturaxyz.h"

class QAbstractButton;
class QComboBox;
class QDataStream;
class Documento;

namespace Ui {
class DialogImportazioneXYZ;
}

// The layout of a point list to import: what each of five columns holds,
// the separator and the unit of the file. The columns and the separator are
// the window's XYZ format, which Save keeps in the user's settings file;
// the unit follows the user's length unit at every opening.
class DialogImportazioneXYZ : public QDialog
{
    Q_OBJECT

public:
    explicit DialogImportazioneXYZ(QWidget* parent);
    ~DialogImportazioneXYZ() override;

    // The settings file into the format (only a whole file in range is
    // read); the format into it, false with the user told when it could not
    // be written.
    bool leggiParametriDefault();
    bool salvaParametriDefault();
    // 100, the five columns' roles and the separator's index, 32 bits each.
    void serialize(QDataStream& out) const;
    // False, the format unchanged, for a short record or a value out of range.
    bool deserialize(QDataStream& in);
    // The lists from the format; the choices into it.
    void initDialog();
    void accetta();

    // The unit entry (LetturaXYZ::Unita).
    int getIndexUM() const;
    void setIndexUM(int index);

public slots:
    void accept() override;

private slots:
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_comboBox_activated(int index);

private:
    QComboBox* campo(int column) const;

    Ui::DialogImportazioneXYZ* ui = nullptr;
    // The window's format; the dialog's own without a window.
    tFormatoXYZ* m_formato = nullptr;
    tFormatoXYZ m_proprio;
    // A Save that failed keeps the dialog open once.
    bool m_restaAperta = false;
};
