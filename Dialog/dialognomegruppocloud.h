#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogNomeGruppoCLoud;
}

// Asks the name of a group of a cloud. Any text is a name, the empty one
// and one another group already has included.
class DialogNomeGruppoCLoud : public QDialog
{
    Q_OBJECT

public:
    explicit DialogNomeGruppoCLoud(QWidget* parent = nullptr);
    ~DialogNomeGruppoCLoud() override;

    // The name typed, once the dialog was accepted.
    QString nomeGruppo() const { return m_nomeGruppo; }

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogNomeGruppoCLoud* ui;
    QString m_nomeGruppo;
};
