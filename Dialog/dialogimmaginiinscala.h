#pragma once

#include <QDialog>
#include <QStringList>

class CTipoPixmapRec;
class Documento;
class QLabel;
class QListWidget;
class QProcess;

// A folder of images that know their real width from their name: the
// number in metres before the separator. Lists them newest first as
// thumbnails, deletes the current one, places it on the active floor at
// its scale, and waits for the program that fills the folder.
class DialogImmaginiInScala : public QDialog
{
    Q_OBJECT

public:
    enum class Esito {
        NessunaImmagine, // no current row
        NonCaricata,     // the file does not load
        SenzaLarghezza,  // the name gives no width
        Inserita,
    };

    // The folder under the first generic data folder.
    static QString cartellaDati(const QString& nome);

    QString cartella() const { return m_cartella; }
    // Entry i is the file of row i.
    QStringList nomi() const { return m_nomi; }
    // Whether a started program is being waited for.
    bool inAttesa() const { return m_inAttesa; }
    // Reads the folder again.
    void aggiorna();

    void reject() override;

signals:
    // A picture was placed on the floor.
    void immagineInserita(CTipoPixmapRec* picture);

protected:
    DialogImmaginiInScala(QWidget* parent, const QString& nomeCartella, QChar separatore);

    // After the form: the widgets of the list and the ones to switch off
    // while a program runs; the folder made or listed.
    void preparaLista(QListWidget* list, QLabel* name, const QList<QWidget*>& controls);
    void mostraNome(int row);
    void elimina();
    Esito inserisci();
    // Starts program with no arguments and no shell and waits for its end
    // with the event loop running; false when it could not start.
    bool eseguiProgramma(const QString& program, QProcess& process);

    Documento* win = nullptr;

private:
    QString m_cartella;
    QChar m_separatore;
    QStringList m_nomi;
    QListWidget* m_lista = nullptr;
    QLabel* m_nome = nullptr;
    QList<QWidget*> m_controlli;
    bool m_inAttesa = false;
};
