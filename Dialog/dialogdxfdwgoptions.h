#pragma once

#include <QDialog>
#include <QVector>

class Documento;
class OdDbLayout;
class QListView;

namespace Ui {
class DialogDxfDwgOptions;
}

// What a drawing read holds and how to import it: the layout, the unit it
// was drawn in, fills, images and bringing it inside the sheet.
class DialogDxfDwgOptions : public QDialog
{
    Q_OBJECT

public:
    // The unit is preselected from the length unit of the document that
    // parent is (none when it is no document).
    explicit DialogDxfDwgOptions(QWidget* parent = nullptr);
    ~DialogDxfDwgOptions() override;

    void setPath(const QString& path);
    void setType(const QString& type);
    void setVersion(const QString& version);
    void setLibraryInfo(const QString& info);
    QListView* listLayer() const;
    void setTotLayer(int count);

    // Room for count layouts, each registered by its tab order.
    void allocateListLayout(int count);
    // Entry tabOrder (below the room allocated) becomes that layout; the
    // combo names the registered layouts in tab order.
    void insertPaperSpace(int tabOrder, const QString& name, OdDbLayout* layout);
    // -1 selects the last entry.
    void setPaperSpaceIndex(int index);
    int getCurrentPaperSpaceIndex() const;
    // The layout the selected entry names; null when none is selected.
    OdDbLayout* getCurrentLayout() const;

    void setIndexUM(int index);
    int getIndexUM() const;
    bool getDentroFoglio() const;
    bool getImmagini() const;
    bool getRiempimenti() const;

    // Centimetres in one unit of entry index; "Utente" is the document's
    // display unit (lengthFactor converts centimetres to it); no entry: 1.
    static double fattoreCentimetri(int index, double lengthFactor);

private:
    void riempiLayout();

    Ui::DialogDxfDwgOptions* ui;
    QVector<OdDbLayout*> m_layouts;
    QVector<QString> m_names;
};
