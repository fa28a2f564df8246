#pragma once

class MyFormatter;
class QLineEdit;

// When a number typed in a page's field acts, and its value. A field acts
// once per edit: its modified mark goes with the value read, so the focus
// leaving after Return reads nothing twice. An empty field (a selection of
// several shows none) is passed over without a message; a bad value gets
// the formatter's message and reads nothing.
class CampoDigitato
{
public:
    enum Regola {
        // Only when the user changed it since the page was filled.
        Modificato,
        // At every end of editing.
        NonVuoto,
    };

    static bool reale(QLineEdit* field, const MyFormatter* format, double min, double max, double& value,
                      Regola regola = Modificato);
    static bool intero(QLineEdit* field, const MyFormatter* format, int min, int max, int& value,
                       Regola regola = Modificato);
    // A measure that must stay above 0 (a radius, a side): 0 itself is
    // refused as too small.
    static bool positivo(QLineEdit* field, const MyFormatter* format, double max, double& value,
                         Regola regola = Modificato);

private:
    static bool daLeggere(const QLineEdit* field, Regola regola);
};
