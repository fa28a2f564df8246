#pragma once

#include <QStringList>

// The window's material lists, by object name: the style bar's first, then
// the pages' seventeen, which share its delegate and its items.
inline const QStringList& materialBoxes()
{
    static const QStringList names = {"materiali",
                                      "comboBoxMaterialeC",
                                      "comboBoxMaterialeR",
                                      "comboBox_materialepedate",
                                      "comboBox_materialealzate",
                                      "comboBox_materialefianchi",
                                      "comboBox_materialeinferiore",
                                      "comboBox_materialemesh",
                                      "comboBox_materialesolaiosopra",
                                      "comboBox_materialesolaiofianchi",
                                      "comboBox_solaiosotto",
                                      "comboBox_materialeMuroEsterno",
                                      "comboBox_materialeMuroSopra",
                                      "comboBox_materialeMuroInterno",
                                      "comboBox_materialeMuroSotto",
                                      "comboBox_materialeMuroEstremi",
                                      "comboBox_Apertura_mat_esterno",
                                      "comboBox_Apertura_mat_interno"};
    return names;
}
