#pragma once

#include <QDialog>
#include <QString>

class Documento;

namespace Ui {
class DialogImportazioneCloud;
}

// The options of a point-cloud import, asked before any file is read: the
// least distance between points (kept in the document's options), the unit
// of the files, centring and 8-bit LAS colours.
class DialogImportazioneCloud : public QDialog
{
    Q_OBJECT

public:
    explicit DialogImportazioneCloud(QWidget* parent);
    ~DialogImportazioneCloud() override;

    void setIndexUM(int index);
    int getIndexUM() const;
    bool getOffsetActive() const;
    bool get8bitColor() const;

private slots:
    void on_lineEdit_editingFinished();
    void on_buttonBox_accepted();

private:
    // Stores the field when it reads; the formatter tells why when not.
    bool leggiDistanza();

    Ui::DialogImportazioneCloud* ui;
    Documento* m_documento = nullptr;
    // The text last refused: it is not told twice.
    QString m_rifiutato;
    bool m_rifiutatoValido = false;
};
