/*
 * Declares the main window, which ties the form's controls to one GLWidget and keeps what must
 * survive between slots: the data folder, the progress widgets of a running load, and the
 * section's planes and thickness.
 */
#pragma once

#include <QMainWindow>
#include <QString>

class GLWidget;
class QLabel;
class QProgressBar;

namespace Ui {
// A declaration is enough for the pointer below, so users of this header do not need the one
// generated from the form.
class MainWindow;
}

// Fandrel's window: the point view on the left, its controls on the right.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window keeps ownership of the view; callers must not delete it.
    GLWidget* vista() const { return m_vista; }
    QString cartellaDati() const { return m_cartella; }
    void updateStatusBar();
    static bool fileExists(const QString& path);

public slots:
    void setTextStaus(QString str);

private slots:
    // These names follow Qt's on_object_signal pattern, by which setupUi() connects them. Renaming
    // a slot or its widget alone breaks the connection without a compile error.
    void on_pushButton_clicked();
    void on_checkBox_boundingBox_stateChanged(int state);
    void on_checkBox_Axes_stateChanged(int state);
    void on_horizontalSlider_Section_valueChanged(int value);
    void on_checkBox_onlySez_stateChanged(int state);
    void on_horizontalSlider_Size_valueChanged(int value);
    void on_pushButton_image_clicked();
    void on_pushButton_Reset_clicked();
    void on_comboBox_view_currentIndexChanged(int index);
    void on_pushButton_Open_clicked();
    void on_actionAbout_QT_triggered();
    void on_pushButton_info_clicked();
    void on_pushButton_up_clicked();
    void on_pushButton_left_clicked();
    void on_pushButton_right_clicked();
    void on_pushButton_down_clicked();
    void on_pushButton_exit_clicked();
    void on_lineEdit_spes_editingFinished();

private:
    void createProgressBar();
    void destroyProgressBar();
    void setFrontView();
    void fuoco();
    // The controls and the view refuse input while clouds load.
    void inCarica(bool carica);

    // Owned: created in the constructor and deleted in the destructor.
    Ui::MainWindow* ui;
    GLWidget* m_vista = nullptr;
    QString m_cartella;
    // Both are null except between createProgressBar() and destroyProgressBar().
    QProgressBar* m_progresso = nullptr;
    QLabel* m_etichetta = nullptr;
    // The near and far planes from before the section mode, put back when its box is cleared.
    float m_vicinoSalvato = 0;
    float m_lontanoSalvato = 0;
    // The last thickness that was a number above 0.
    float m_spessore = 5;
    // The same thickness as the user typed it, put back when a new entry is refused.
    QString m_testoSpessore = QStringLiteral("5");
};
