#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QVector>

class CTipoMateriale;
class Documento;
class MaterialiComboBox;
class MyFormatter;
class QDataStream;
class QGraphicsItem;
class QLineEdit;

// The frame of the generator dialogs: the settings file read at opening
// and written after a build, the checked fields, the material lists and
// the build placed on the current floor in one undo step. What differs
// from one generator to the next is data (Regole) or the generator's own
// members.
class DialogGeneratore : public QDialog
{
    Q_OBJECT

public:
    // When the settings are written after OK.
    enum class Salvataggio {
        DopoCostruzione, // after a build that had its input
        Sempre,          // also when the input was refused
    };
    struct Regole
    {
        QString file;         // the settings file's name
        QString macro;        // the undo step's text
        Salvataggio salva = Salvataggio::DopoCostruzione;
        // The undo step opens once the elements are built, not before.
        bool macroDopo = false;
        // Said at OK for a field whose text is no number, which its check
        // passes over in silence; none when every check has a message.
        QString rifiuto = QString();
        // The build confirms itself with one command, not inside a step.
        bool senzaMacro = false;
    };

    DialogGeneratore(QWidget* parent, const Regole& regole);
    ~DialogGeneratore() override;

    // Reads the settings file (the user's, else the program's): only a
    // whole record of a known mark with every value in range is taken.
    void leggiParametriDefault();
    // Writes the user's settings file whole; false, with one log line, when
    // it could not, the old file kept.
    bool salvaParametriDefault();
    virtual void serialize(QDataStream& out) = 0;
    // False when the record is not taken; the parameters stay as they were.
    virtual bool deserialize(QDataStream& in) = 0;

    // Every field is checked again; a refused one keeps the dialog open on
    // it, with its message, and nothing is built.
    void accept() override;

    // The elements the last build made, in the order made.
    const QList<QGraphicsItem*>& listaElementiCreati() const { return m_listaElementiCreati; }
    Documento* documento() const { return win; }

protected:
    // A numeric field: checked when its editing ends and again at OK; a
    // value is stored only when its field accepts it.
    void aggiungiCampo(QLineEdit* field, MyFormatter* formatter, double min, double max, double* value);
    // The same for a whole number.
    void aggiungiCampo(QLineEdit* field, MyFormatter* formatter, int min, int max, qint32* value);
    // The same within the formatter's own range alone.
    void aggiungiCampo(QLineEdit* field, MyFormatter* formatter, double* value);
    // The fields show their values in the user's units.
    void mostraCampi();
    // Row 0 "Nessuno", then the document's materials with their swatches;
    // index is made current when it is one of them.
    void riempiMateriali(MaterialiComboBox* box, int index);
    // The material at that position of the document's list; null for none.
    CTipoMateriale* materialeDi(int index) const;

    // At OK, after the fields: false keeps the dialog open (the generator
    // has told the user why).
    virtual bool accettabile() { return true; }
    // After OK: false when there is nothing to build from (the generator
    // has told the user); nothing is then built or written.
    virtual bool verificaIngresso() { return true; }
    // Builds into the list; runs inside the undo step.
    virtual void costruisci() = 0;
    // Whether the built elements become one object.
    virtual bool raggruppa() const = 0;
    // Confirms the built elements through their add commands, grouped or
    // one by one.
    virtual void posiziona();

    // A built element: on top of the stacking order, in the list.
    void aggiungiCreato(QGraphicsItem* item);

    Documento* win = nullptr;
    QList<QGraphicsItem*> m_listaElementiCreati;

private:
    struct Campo
    {
        QLineEdit* field = nullptr;
        MyFormatter* formatter = nullptr;
        double min = 0;
        double max = 0;
        double* value = nullptr;
        qint32* intero = nullptr;
        bool soloFormato = false;
        // Refused with no message of its check.
        bool muto = false;
        // The text last checked and whether it was taken.
        QString controllato;
        bool valido = true;
    };
    bool controlla(Campo& campo);
    void esegui();

    Regole m_regole;
    QVector<Campo> m_campi;
};
