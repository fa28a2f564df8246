/*
 * Runs a generator dialog from its saved settings to the placed elements. A derived constructor
 * reads the settings, registers its fields and shows them; each field then checks itself when its
 * editing ends. OK goes through the fields and accettabile, closes the dialog and enters esegui,
 * which asks the derived class to build, places the result through undo commands and writes the
 * settings. The list of built elements links these steps: costruisci fills it, posiziona reads it,
 * and the next build starts by clearing it.
 */
#include "Dialog/dialoggeneratore.h"

#include <QBrush>
#include <QDataStream>
#include <QFile>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QPixmap>
#include <QUndoStack>

#include "core/cartelleimpostazioni.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "styles/combomaterialedelegate.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "styles/materialicombobox.h"

namespace {

QBrush campione(const CTipoMateriale* material, const QSize& size)
{
    const CtipoTexture* texture = material->textureDiffuse;
    // The image is used only when the texture is switched on and loaded; otherwise the plain
    // colour serves. The proportions are kept: a 200 x 100 image for a 100 x 30 box becomes 60 x
    // 30.
    if (material->textureAttiva && texture && texture->hBitDiffuse && !texture->hBitDiffuse->isNull())
        return QBrush(QPixmap::fromImage(texture->hBitDiffuse->scaled(size, Qt::KeepAspectRatio)));
    return QBrush(material->coloreMatRGB);
}

} // namespace

DialogGeneratore::DialogGeneratore(QWidget* parent, const Regole& regole)
    : QDialog(parent)
    , win(Documento::di(parent))
    , m_regole(regole)
{
}

DialogGeneratore::~DialogGeneratore() = default;

// To be called from the derived constructor: deserialize is pure virtual here and cannot be
// reached while this base is being constructed. A file that cannot be opened leaves the parameters
// at their defaults.
void DialogGeneratore::leggiParametriDefault()
{
    QFile file(CartelleImpostazioni::lookupA(m_regole.file));
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    if (!deserialize(in))
        qCDebug(lcTraccia) << "impostazioni non prese" << file.fileName();
}

bool DialogGeneratore::salvaParametriDefault()
{
    QString error;
    const QString path = CartelleImpostazioni::fileUtente(m_regole.file);
    const bool ok = CartelleImpostazioni::scrivi(path, [this](QDataStream& out) { serialize(out); }, &error);
    if (!ok)
        qCWarning(lcTraccia) << "impostazioni non salvate" << path << error;
    return ok;
}

void DialogGeneratore::aggiungiCampo(QLineEdit* field, MyFormatter* formatter, double min, double max,
                                     double* value)
{
    Campo campo;
    campo.field = field;
    campo.formatter = formatter;
    campo.min = min;
    campo.max = max;
    campo.value = value;
    const int index = m_campi.size();
    m_campi.append(campo);
    // The lambda keeps the index, not a reference to the field's entry: a later append may move
    // the vector's contents and leave a reference dangling.
    connect(field, &QLineEdit::editingFinished, this, [this, index] { controlla(m_campi[index]); });
}

void DialogGeneratore::aggiungiCampo(QLineEdit* field, MyFormatter* formatter, int min, int max, qint32* value)
{
    // The typed null selects the overload for doubles. The limits pass through double without
    // loss, since it holds every 32-bit integer exactly, and controlla casts them back.
    aggiungiCampo(field, formatter, min, max, static_cast<double*>(nullptr));
    m_campi.last().intero = value;
}

void DialogGeneratore::aggiungiCampo(QLineEdit* field, MyFormatter* formatter, double* value)
{
    aggiungiCampo(field, formatter, 0, 0, value);
    // The two zeros above are not a range: controlla tests this flag before it would use min and
    // max.
    m_campi.last().soloFormato = true;
}

void DialogGeneratore::mostraCampi()
{
    for (Campo& campo : m_campi) {
        if (campo.formatter && campo.intero)
            campo.field->setText(campo.formatter->formatInt(*campo.intero));
        else if (campo.formatter)
            campo.field->setText(campo.formatter->formatReal(*campo.value));
        // The text shown counts as already checked, so an untouched field is not read back at OK
        // and its value keeps its precision: 3.14159 shown as 3.14 stays 3.14159.
        campo.controllato = campo.field->text();
        campo.valido = true;
    }
}

bool DialogGeneratore::controlla(Campo& campo)
{
    // Recorded before the check, so that accept can tell by comparison whether the text has
    // changed since.
    campo.controllato = campo.field->text();
    campo.muto = false;
    if (campo.intero) {
        int read = 0;
        campo.valido = campo.formatter
                       && campo.formatter->lineEditToInt(campo.field, int(campo.min), int(campo.max), read);
        if (campo.valido)
            *campo.intero = read;
        return campo.valido;
    }
    double read = 0;
    if (!campo.formatter) {
        campo.valido = false;
    } else if (campo.soloFormato) {
        campo.valido = campo.formatter->lineEditToReal(campo.field, read);
        // This second reading only sorts the refusals: \"abc\" is no number at all and is marked
        // muto, so accept shows the rifiuto text for it; a number the check refused is not marked.
        double any = 0;
        campo.muto = !campo.valido && !campo.formatter->stringToReal(campo.controllato, any);
    } else {
        campo.valido = campo.formatter->lineEditToReal(campo.field, campo.min, campo.max, read);
    }
    if (campo.valido)
        *campo.value = read;
    return campo.valido;
}

void DialogGeneratore::accept()
{
    // Stops at the first refused field in order of registration. Fields after it are not looked
    // at, and numbers already accepted stay stored.
    for (Campo& campo : m_campi) {
        // A text refused just now has had its message; one changed since is
        // checked again.
        if (campo.field->text() != campo.controllato ? controlla(campo) : campo.valido)
            continue;
        if (campo.muto && !m_regole.rifiuto.isEmpty())
            utility::alertMessage(m_regole.rifiuto);
        campo.field->setFocus();
        campo.field->selectAll();
        return;
    }
    if (!accettabile())
        return;
    // Closes the dialog and emits accepted before anything is built, so a slot run directly by
    // that signal still sees the previous build's list.
    QDialog::accept();
    esegui();
}

void DialogGeneratore::esegui()
{
    if (!win)
        return;
    m_listaElementiCreati.clear();
    if (!verificaIngresso()) {
        if (m_regole.salva == Salvataggio::Sempre)
            salvaParametriDefault();
        return;
    }
    // A null stack means that no step is opened; the build, the placing and the saving go on
    // without it.
    QUndoStack* stack = m_regole.senzaMacro ? nullptr : win->getUndoStack();
    // The step opens only once there is input to build from.
    if (stack && !m_regole.macroDopo)
        stack->beginMacro(m_regole.macro);
    costruisci();
    // A step opened after the build is left out when nothing was built: an
    // empty entry would undo nothing.
    if (stack && m_regole.macroDopo && m_listaElementiCreati.isEmpty())
        stack = nullptr;
    if (stack && m_regole.macroDopo)
        stack->beginMacro(m_regole.macro);
    if (!m_listaElementiCreati.isEmpty())
        posiziona();
    // The pointer is non-null here only if beginMacro was called, so the two calls stay paired.
    if (stack)
        stack->endMacro();
    salvaParametriDefault();
}

void DialogGeneratore::posiziona()
{
    Scene* scene = win->scene();
    CTipoLucRec* floor = win->currentLayer();
    // Without a current floor, or when no object comes back, the elements are added one by one
    // below. Thirty members thus take one command when grouped and thirty otherwise.
    if (raggruppa() && floor) {
        if (scene)
            scene->clearSelection();
        CTipoObjRec* object = CTipoObjRec::createObjFromList(win, m_listaElementiCreati, floor, true);
        if (object) {
            object->setFlag(QGraphicsItem::ItemIsSelectable, true);
            object->setFlag(QGraphicsItem::ItemIsMovable, true);
            object->setSelected(true);
            win->pushUndoCommand(new AddCommand(object, scene, object->parentItem(), true));
            return;
        }
    }
    for (QGraphicsItem* item : qAsConst(m_listaElementiCreati))
        win->pushUndoCommand(new AddCommand(item, scene, item->parentItem(), true));
}

void DialogGeneratore::riempiMateriali(MaterialiComboBox* box, int index)
{
    box->setItemDelegate(new comboMaterialeDelegate(box));
    box->clear();
    box->addItem(tr("Nessuno"));
    const QSize size = box->size();
    if (win) {
        // Rows must match positions in the document's list, because materialeDi uses the row as
        // index. Position 0 is therefore covered by \"Nessuno\" and a null entry gets a blank row:
        // with entry 2 null, row 3 is still material 3.
        for (int i = 1; i < win->materiale.size(); ++i) {
            const CTipoMateriale* m = win->materiale.at(i);
            box->addItem(m ? m->nomeMateriale : QString());
            if (m)
                box->setItemData(i, campione(m, size), Qt::DecorationRole);
        }
    }
    // The preselection is not the user's choice, so no slot hears of it. A saved index may come
    // from a document with more materials: 7 in a box of five rows falls back to row 0.
    box->blockSignals(true);
    box->setCurrentIndex(index > 0 && index < box->count() ? index : 0);
    box->blockSignals(false);
}

CTipoMateriale* DialogGeneratore::materialeDi(int index) const
{
    return win && index > 0 && index < win->materiale.size() ? win->materiale.at(index) : nullptr;
}

void DialogGeneratore::aggiungiCreato(QGraphicsItem* item)
{
    m_listaElementiCreati.append(item);
}
