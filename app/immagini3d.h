#pragma once

#include <QObject>
#include <QString>

class MainWindow;
class Ogre3DWin;
struct RichiestaImmagine;

// The window's side of the 3D view's images: it answers the view's size
// question with the image-size dialog and its file question with a save
// dialog, and runs the "Copia" and "Salva" buttons of the 3D toolbar. Made
// when the view starts, and gone with it.
class Immagini3D : public QObject
{
    Q_OBJECT

public:
    Immagini3D(MainWindow* window, Ogre3DWin* view);

    bool chiediDimensioni(RichiestaImmagine& richiesta);
    // The image-size dialog over window, its answer kept as the window's
    // defaults and, when the render window exists, as its pixel size.
    static bool chiediDimensioni(MainWindow* window, RichiestaImmagine& richiesta);
    QString chiediFile();

public slots:
    void on_toolButton_copia_clicked();
    void on_toolButton_save_clicked();

private:
    MainWindow* m_window;
    Ogre3DWin* m_view;
};
