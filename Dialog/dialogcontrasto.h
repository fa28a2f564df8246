#pragma once

#include <QDialog>

class CTipoPixmapRec;
class Documento;
class QGraphicsPixmapItem;
class QGraphicsScene;

namespace Ui {
class DialogContrasto;
}

// The selected picture beside its copy with another brightness and
// contrast. OK lays the adjusted copy over the picture in one undo step;
// the picture itself stays as it was.
class DialogContrasto : public QDialog
{
    Q_OBJECT

public:
    explicit DialogContrasto(QWidget* parent);
    ~DialogContrasto() override;

    void initDialog();
    // The adjusted preview from the two sliders, always from the source.
    void modificaImmagine();

    // The contrast factor of a slider value: 0 to 100 give 0 to 1, 100 to
    // 199 give 1 to 100.
    static double fattoreContrasto(int value);
    // The picture adjusted as the preview shows it.
    static QImage regola(const QPixmap& source, int contrasto, int luminosita);

    QGraphicsPixmapItem* anteprima() const { return m_modificato; }
    CTipoPixmapRec* nuovaImmagine() const { return m_nuova; }

private slots:
    void on_horizontalSlider_sliderReleased();
    void on_horizontalSlider_luminosita_sliderReleased();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_buttonBox_accepted();

private:
    Ui::DialogContrasto* ui = nullptr;
    Documento* win = nullptr;
    QGraphicsScene* m_scenaOriginale = nullptr;
    QGraphicsScene* m_scenaModificata = nullptr;
    QGraphicsPixmapItem* m_originale = nullptr;
    QGraphicsPixmapItem* m_modificato = nullptr;
    CTipoPixmapRec* m_immagine = nullptr;
    CTipoPixmapRec* m_nuova = nullptr;
};
