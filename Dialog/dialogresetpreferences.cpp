/*
 * Offers check boxes for groups of saved settings and, apart from that, deletes the files of the
 * groups asked for. The getters only read the boxes; the deletion is static and takes the choices
 * as flags, so the caller carries them from one to the other. Files go through one of two helpers,
 * one that reports a failed removal and one that stays silent.
 */
#include "Dialog/dialogresetpreferences.h"

#include <QDir>
#include <QFile>

#include "core/globaliunit.h"
#include "core/utility.h"
#include "ui_dialogresetpreferences.h"

namespace {

// A file whose loss matters: a failed removal is told.
void cancellaSegnalando(const QString& path)
{
    // A missing file counts as already deleted; without this test remove() would fail and raise an
    // alert.
    if (!utility::fileExists(path))
        return;
    QFile file(path);
    if (!file.remove())
        utility::alertMessage(file.errorString());
}

void cancella(const QString& path)
{
    // The result is dropped on purpose of the flow: a missing or locked file does not interrupt
    // the rest.
    QFile::remove(path);
}

} // namespace

DialogResetPreferences::DialogResetPreferences(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogResetPreferences)
{
    ui->setupUi(this);
}

DialogResetPreferences::~DialogResetPreferences()
{
    delete ui;
}

bool DialogResetPreferences::getEnv_operative() const
{
    return ui->checkBox_env_operative->isChecked();
}

bool DialogResetPreferences::getMaterial() const
{
    return ui->checkBox_mat->isChecked();
}

bool DialogResetPreferences::getFill() const
{
    return ui->checkBox_fill->isChecked();
}

bool DialogResetPreferences::getModule() const
{
    return ui->checkBox_module->isChecked();
}

// This choice has no matching flag in cancellaImpostazioni, so the caller has to act on it.
bool DialogResetPreferences::getResetUndoRedo() const
{
    return ui->checkBox_resetannullaripeti->isChecked();
}

void DialogResetPreferences::cancellaImpostazioni(const QString& cartella, const QString& lingua,
                                                  bool ambiente, bool materiali, bool riempimenti,
                                                  bool moduli)
{
    // An empty or relative folder would name files at the root or in the
    // working directory, which are not ours.
    if (cartella.isEmpty() || !QDir::isAbsolutePath(cartella))
        return;
    // cleanPath drops a trailing slash, so "/a/b" and "/a/b/" both become "/a/b/".
    const QString dati = QDir::cleanPath(cartella) + QLatin1Char('/');
    const QString linguaggio = dati + lingua;

    if (ambiente) {
        cancellaSegnalando(dati + DEFAULT_SAVE);
        for (const QString& name : {SPESSORI_SAVE, ANGLE_SAVE, COLOR_SAVE})
            cancella(dati + name);
        cancella(linguaggio + COLOR_SAVE);
        for (const QString& name :
             {UNIT_SAVE, SUNLIGHT_SAVE, VECTORIAL_SAVE, CAMERA_SAVE, STRATI_SAVE, STRATIGRAFIE_SAVE})
            cancella(dati + name);
        // The program saves its strata libraries in the language folder.
        cancella(linguaggio + STRATI_SAVE);
        cancella(linguaggio + STRATIGRAFIE_SAVE);
        for (const QString& name : {RECENT_SAVE, LAST_PATH, OSPRAY_PATH})
            cancella(dati + name);
    }
    if (materiali) {
        cancellaSegnalando(dati + MATERIALS_SAVE);
        cancellaSegnalando(linguaggio + MATERIALS_SAVE);
        const QString textures = QDir::cleanPath(dati + QStringLiteral("textures"));
        // The recursive removal runs only if the cleaned path still begins with the data folder.
        // On Unix, a cartella of "/" makes dati "//" but the cleaned path "/textures", so nothing
        // is removed.
        if (textures.startsWith(dati))
            QDir(textures).removeRecursively();
    }
    if (riempimenti) {
        cancellaSegnalando(dati + FILLS_SAVE);
        cancellaSegnalando(linguaggio + FILLS_SAVE);
    }
    if (moduli) {
        for (const QString& name : {SUPERROT_SAVE, SUPERPIPE_SAVE, ESTRUSION_SAVE, SUPER2D3D_SAVE,
                                    SUPERRAIL_SAVE, SPIRALSTAIR_SAVE, FLOORANDROOF_SAVE, ROOFTALES_SAVE})
            cancella(dati + name);
    }
}
