#pragma once

#include <QDialog>

class CTipoCloudRec;
class Documento;

namespace Ui {
class DialogIsoipse;
}

// The contour lines of one point cloud: slices at every interval across its
// heights chained into polylines, every N-th a main line with a thicker
// pen, as 3D bands on request, grouped into one object or one by one, all
// in one undo step.
class DialogIsoipse : public QDialog
{
    Q_OBJECT

public:
    explicit DialogIsoipse(QWidget* parent);
    ~DialogIsoipse() override;

    void initDialog();
    // The contour polylines of cloud, appended to its polygon list.
    void isoipse(CTipoCloudRec* cloud);
    // Pen thickness index of the level k intervals up: 3 on a main line.
    static int PoniSpess(int mainInterval, double level);

    // The levels the last isoipse cut (absolute heights) and their pens.
    const QVector<double>& livelli() const { return m_livelli; }
    const QVector<int>& penne() const { return m_penne; }
    int numeroLivelli() const { return m_numeroLivelli; }

public slots:
    // Refused while the levels are cut: the work is OK's, and ends closing.
    void reject() override;

private slots:
    void on_lineEdit_intervallo_editingFinished();
    void on_lineEdit_spessoresezione_editingFinished();
    void on_lineEdit_distanzaminima_editingFinished();
    void on_lineEdit_distanzamassima_editingFinished();
    void on_buttonBox_accepted();

private:
    bool leggi(class QLineEdit* field, double& value);

    Ui::DialogIsoipse* ui;
    Documento* win = nullptr;
    CTipoCloudRec* m_cloud = nullptr;
    double m_intervallo = 100;
    int m_numeroIsoipse = 5;
    double m_distanzaMassima = 50;
    double m_distanzaMinima = 2;
    double m_spessore = 5;
    bool m_raggruppa = true;
    bool m_3d = false;
    bool m_ok = true;
    bool m_occupato = false;
    int m_numeroLivelli = 0;
    QVector<double> m_livelli;
    QVector<int> m_penne;
};
