#pragma once

#include <QDialog>
#include <QStringList>

class Documento;
class QAbstractButton;
class QImage;

namespace Ui {
class DialogTexture;
}

// The texture catalogue: the pictures kept in the "textures" folder of the
// program's data, filled by import or by dropping files, pruned, and one of
// them picked for a material.
class DialogTexture : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTexture(QWidget* parent);
    ~DialogTexture() override;

    // After acceptance: the chosen file's full path, empty for no texture.
    QString imagePath() const { return imagesPath; }
    // The catalogue folder of this session's data.
    static QString cartellaCatalogo();

    Ui::DialogTexture* ui;

private slots:
    void on_listWidget_currentRowChanged(int row);
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_importaButton_clicked();
    void on_cancellaButton_clicked();
    void on_pushButton_clicked();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void aggiorna();
    void riempi(int larghezzaIcona);
    // Writes image into the catalogue as name; false when the user keeps
    // the file already there or the name leaves the folder.
    bool salvaNelCatalogo(const QImage& image, const QString& name, bool& salvato);

    QString imagesPath;
    QString m_cartella;
    QStringList m_filters;
    Documento* win = nullptr;
    bool dragOver = false;
};
