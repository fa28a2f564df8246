#pragma once

#include <QDialog>
#include <QPointF>

class Documento;
class QLineEdit;

namespace Ui {
class DialogRototrasla;
}

// A rotation and scaling about a centre followed by a translation, typed
// (scene y as it is) or given by four clicks.
class DialogRototrasla : public QDialog
{
    Q_OBJECT

public:
    explicit DialogRototrasla(QWidget* parent);
    ~DialogRototrasla() override;

    // cm; degrees; plain factor.
    QPointF centerRot() const { return m_centro; }
    QPointF traslation() const { return m_traslazione; }
    double angle() const { return m_angolo; }
    double scale() const { return m_scala; }
    bool scaled() const;
    bool is4click() const;

    void accept() override;

private:
    void scalaCliccata();
    void quattroClickCliccato();
    bool leggi(class MyFormatter* f, QLineEdit* field, double& value) const;

    Ui::DialogRototrasla* ui = nullptr;
    Documento* win = nullptr;
    QPointF m_centro;
    QPointF m_traslazione;
    double m_angolo = 0;
    double m_scala = 1;
};
