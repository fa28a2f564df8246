#pragma once

#include <QDialog>
#include <QString>

#include "core/letturaxyz.h"

class QComboBox;
class QDataStream;

namespace Ui {
class DialogImportazioneXYZ;
}

// The layout of a point list to import: what each of five columns holds,
// the separator and the unit of the file. The choices are kept in their
// settings file between runs.
class DialogImportazioneXYZ : public QDialog
{
    Q_OBJECT

public:
    explicit DialogImportazioneXYZ(QWidget* parent);
    ~DialogImportazioneXYZ() override;

    // The format shown; once accepted, the one chosen.
    tFormatoXYZ formato() const;
    // The unit entry (LetturaXYZ::Unita).
    int getIndexUM() const;

    // The settings file: the application-data copy, else the program's own.
    static QString fileParametri();
    // False, with the choices unchanged, when the stream is damaged or short.
    bool leggiParametri(QDataStream& in);
    void scriviParametri(QDataStream& out) const;

public slots:
    void accept() override;

private:
    QComboBox* comboColonna(int column) const;

    Ui::DialogImportazioneXYZ* ui = nullptr;
};
