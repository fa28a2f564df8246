#pragma once

#include "Dialog/dialoggeneratore.h"
#include "Dialog/parametrirailing.h"

namespace Ui {
class DialogSuperRailing;
}

// A straight railing of a given length and slope, built of walls on the
// current floor and grouped into one object; needs no selection.
class DialogSuperRailing : public DialogGeneratore
{
    Q_OBJECT

public:
    explicit DialogSuperRailing(QWidget* parent);
    ~DialogSuperRailing() override;

    void serialize(QDataStream& out) override;
    bool deserialize(QDataStream& in) override;

    const ParametriRailing& parametri() const { return m_p; }

protected:
    bool accettabile() override;
    void costruisci() override;
    bool raggruppa() const override { return true; }
    void posiziona() override;

private:
    // The spin box and the combo boxes into the parameters.
    void leggiControlli();

    Ui::DialogSuperRailing* ui = nullptr;
    ParametriRailing m_p;
};
