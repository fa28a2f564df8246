#pragma once

#include <QDialog>

class CTipoCloudRec;
class CTipoObjRec;
class Documento;
class QLineEdit;

namespace Ui {
class DialogCloudPoligoni;
}

// The polygons of a point cloud's slice: the chain distances, shown as the
// cloud's point density suggests them; accepted, the polygons become one
// object on the active floor, one undo step.
class DialogCloudPoligoni : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCloudPoligoni(QWidget* parent);
    ~DialogCloudPoligoni() override;

    // The first element of the document's selection, when it is a cloud.
    void InitDialog(Documento* document);
    double distanzaMinima() const { return m_minima; }
    double distanzaMassima() const { return m_massima; }
    // The object the last acceptance made, null when it made none.
    CTipoObjRec* oggetto() const { return m_oggetto; }

public slots:
    // A distance refused leaves the dialog open, nothing built.
    void accept() override;

private slots:
    void on_lineEdit_distanzamassima_editingFinished();
    void on_lineEdit_distanzaminima_editingFinished();

private:
    bool leggi(QLineEdit* field, double& value);
    void costruisci();

    Ui::DialogCloudPoligoni* ui;
    Documento* m_document = nullptr;
    CTipoCloudRec* m_cloud = nullptr;
    CTipoObjRec* m_oggetto = nullptr;
    bool m_ok = true;
    double m_massima = 0;
    double m_minima = 0;
};
