/*
 * Connects the form's controls to the point view. A slot typically passes its value to the view,
 * asks for a repaint and gives the keyboard back through fuoco(). Opening files is the longest
 * path: a progress bar is made, input is shut off while the view loads, and then both are undone
 * before the status text is chosen. The status bar otherwise shows the camera text that the view
 * composes.
 */
#include "viewer/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QVector3D>

#include "ui_fandrelmainwindow.h"
#include "viewer/dialogcamerasettings.h"
#include "viewer/dialoginfomodel.h"
#include "viewer/glwidget.h"
#include "viewer/tracce.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    // Creates the form's widgets; nothing may be reached through ui before this call.
    ui->setupUi(this);
    const QStringList cartelle = QStandardPaths::standardLocations(QStandardPaths::DataLocation);
    qCDebug(lcFandrel) << "cartelle dei dati" << cartelle;
    // Qt lists the writable folder first. value(0) gives an empty string for an empty list, where
    // at(0) would fail.
    m_cartella = cartelle.value(0);
    // The whole path: a new account may have no data folder at all yet.
    if (!m_cartella.isEmpty() && !QFileInfo(m_cartella).isDir())
        QDir().mkpath(m_cartella);
    m_vista = new GLWidget(this);
    // Position 0 puts the view to the left of the controls, and the stretch of 1 lets it take the
    // spare width.
    ui->horizontalLayout->insertWidget(0, m_vista, 1);
    setCentralWidget(ui->horizontalLayoutWidget);
    m_vista->setFocus();
    updateStatusBar();
}

MainWindow::~MainWindow()
{
    // Frees only the structure of pointers; the widgets themselves belong to the window and go
    // with it.
    delete ui;
}

// Arrow keys reach the view's key handler only while it has the focus, and a clicked control would
// otherwise keep it.
void MainWindow::fuoco()
{
    m_vista->setFocus(Qt::OtherFocusReason);
}

void MainWindow::setTextStaus(QString str)
{
    ui->statusBar->showMessage(str);
}

void MainWindow::updateStatusBar()
{
    ui->statusBar->showMessage(m_vista->testoStato());
}

// True for a file, false for a folder of that name.
bool MainWindow::fileExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

void MainWindow::on_pushButton_clicked()
{
    DialogCameraSettings dialogo;
    dialogo.initDialog(m_vista->getOrthographicCameraData(), m_vista->getViewAngleAspectCameraData(),
                       m_vista->camera, m_vista->getColorBackground(), m_vista->getIsProjective());
    // A cancelled dialog leaves the view untouched, since nothing has been written to it yet.
    if (dialogo.exec() != QDialog::Accepted)
        return;
    m_vista->setChange_background(true);
    m_vista->setColorBackground(dialogo.currentColor());
    // The dialog has height last while the scene has it second, hence X, Z, Y. An entry of 1, 2, 3
    // is stored as (1, 3, 2), and testoStato() prints it as 1, 2, 3 again.
    m_vista->camera.posizione = QVector3D(dialogo.cameraX(), dialogo.cameraZ(), dialogo.cameraY());
    m_vista->camera.osservato =
        QVector3D(dialogo.cameraPointofViewX(), dialogo.cameraPointofViewZ(), dialogo.cameraPointofViewY());
    m_vista->camera.vicino = dialogo.cameraDistMin();
    m_vista->camera.lontano = dialogo.cameraDistMax();
    // The structure is read, changed in one member and written back, so that its other members
    // keep their values.
    GLWidget::ViewAngleAspectCameraData angolo = m_vista->getViewAngleAspectCameraData();
    angolo.angolo = dialogo.fov();
    m_vista->setViewAngleAspectCameraData(angolo);
    m_vista->setOrthographicCameraData({dialogo.wideness()});
    m_vista->setIsProjective(dialogo.isProjection());
    // Comes after the planes, the angle, the width and the kind of projection, so that it is
    // computed with the new values.
    m_vista->setProjection(m_vista->width(), m_vista->height());
    m_vista->update();
    fuoco();
}

void MainWindow::on_checkBox_boundingBox_stateChanged(int state)
{
    m_vista->setBoundingVis(state == Qt::Checked);
    m_vista->update();
    fuoco();
}

void MainWindow::on_checkBox_Axes_stateChanged(int state)
{
    m_vista->setAxesVis(state == Qt::Checked);
    m_vista->update();
    fuoco();
}

void MainWindow::on_horizontalSlider_Size_valueChanged(int value)
{
    m_vista->setSizePoints(value);
    ui->label_point_size->setText(QString::number(value));
    m_vista->update();
    fuoco();
}

void MainWindow::on_pushButton_Reset_clicked()
{
    m_vista->reset();
    ui->label_point_size->setText(QStringLiteral("1"));
    ui->checkBox_boundingBox->setChecked(true);
    ui->checkBox_onlySez->setChecked(false);
    ui->checkBox_Axes->setChecked(true);
    // Number and text are set together by hand, because setText() does not emit editingFinished.
    // The section slider below reads the number when its value changes.
    m_spessore = 5;
    m_testoSpessore = QStringLiteral("5");
    ui->lineEdit_spes->setText(m_testoSpessore);
    ui->horizontalSlider_Section->setValue(0);
    ui->horizontalSlider_Size->setValue(0);
    m_vista->update();
    fuoco();
}

void MainWindow::setFrontView()
{
    ui->comboBox_view->setCurrentIndex(0);
}

void MainWindow::on_comboBox_view_currentIndexChanged(int index)
{
    switch (index) {
    case 0: m_vista->frontView(); break;
    case 1: m_vista->leftView(); break;
    case 2: m_vista->rightView(); break;
    case 3: m_vista->backView(); break;
    case 4: m_vista->topView(); break;
    case 5: m_vista->obliquaView(); break;
    default: break;
    }
    updateStatusBar();
    fuoco();
}

// Pairs with destroyProgressBar(): a second call without it would lose the pointers to the first
// two widgets.
void MainWindow::createProgressBar()
{
    m_progresso = new QProgressBar;
    m_progresso->setTextVisible(false);
    m_etichetta = new QLabel(QStringLiteral("0%"));
    ui->statusBar->addWidget(m_progresso);
    ui->statusBar->addWidget(m_etichetta);
    // A temporary message hides widgets added with addWidget(), so it must go for the bar to be
    // seen.
    ui->statusBar->clearMessage();
    m_progresso->show();
    m_etichetta->show();
}

// Deleting the widgets also takes them out of the status bar; the null pointers make a further
// call harmless.
void MainWindow::destroyProgressBar()
{
    delete m_progresso;
    m_progresso = nullptr;
    delete m_etichetta;
    m_etichetta = nullptr;
}

void MainWindow::inCarica(bool carica)
{
    ui->pushButton->setEnabled(!carica);
    ui->groupBox->setEnabled(!carica);
    m_vista->setEnabled(!carica);
}

void MainWindow::on_pushButton_Open_clicked()
{
    const QStringList files = QFileDialog::getOpenFileNames(this, tr("Open Points Clouds"), QString(),
                                                            tr("PCD (*.pcd);;All Files (*)"));
    // A cancelled file dialog gives an empty list.
    if (files.isEmpty())
        return;
    createProgressBar();
    // The load runs the event loop for its progress: nothing else may start.
    inCarica(true);
    m_vista->loadClouds(files, m_progresso, m_etichetta);
    inCarica(false);
    setFrontView();
    destroyProgressBar();
    // The text is chosen last, because a change of view in setFrontView() writes the camera text
    // and would cover the message about missing points.
    if (m_vista->getTotPunti() == 0)
        ui->statusBar->showMessage(tr("Nessun punto letto dai file scelti"));
    else
        updateStatusBar();
    fuoco();
}

void MainWindow::on_actionAbout_QT_triggered()
{
    QApplication::aboutQt();
    fuoco();
}

void MainWindow::on_pushButton_info_clicked()
{
    QVector3D minimo, massimo;
    m_vista->getBoundingBox(minimo, massimo);
    // The dialog receives pointers to these two locals, which live until exec() has returned.
    DialogInfoModel dialogo(this, m_vista->getTotPunti(), &minimo, &massimo);
    dialogo.exec();
    fuoco();
}

void MainWindow::on_pushButton_up_clicked()
{
    // A button does not pass through the view's key handler, which reports the new position
    // itself, so the status text is refreshed here.
    m_vista->cameraUP();
    updateStatusBar();
    fuoco();
}

void MainWindow::on_pushButton_left_clicked()
{
    m_vista->cameraLEFT();
    updateStatusBar();
    fuoco();
}

void MainWindow::on_pushButton_right_clicked()
{
    m_vista->cameraRIGHT();
    updateStatusBar();
    fuoco();
}

void MainWindow::on_pushButton_down_clicked()
{
    m_vista->cameraDOWN();
    updateStatusBar();
    fuoco();
}

void MainWindow::on_pushButton_exit_clicked()
{
    // Ends the event loop, so exec() returns in main() and the window is destroyed normally.
    QApplication::quit();
}
