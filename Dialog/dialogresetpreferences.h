#pragma once

#include <QDialog>

namespace Ui {
class DialogResetPreferences;
}

// Asks which groups of saved settings to throw away.
class DialogResetPreferences : public QDialog
{
    Q_OBJECT

public:
    explicit DialogResetPreferences(QWidget* parent = nullptr);
    ~DialogResetPreferences() override;

    bool getEnv_operative() const;
    bool getMaterial() const;
    bool getFill() const;
    bool getModule() const;
    bool getResetUndoRedo() const;

    // Deletes the settings files of the chosen groups from the data folder
    // cartella and its language sub-folder lingua. Nothing at all is deleted
    // unless cartella is a non-empty absolute path. Nothing in memory changes.
    static void cancellaImpostazioni(const QString& cartella, const QString& lingua, bool ambiente,
                                     bool materiali, bool riempimenti, bool moduli);

private:
    Ui::DialogResetPreferences* ui = nullptr;
};
