#pragma once

#include <QFont>

// What the choices of the text, point-cloud, polygon, circle and rectangle
// pages of the property panel stand for, where the item index is not itself
// the value the elements store or the scene setters take. The item order of
// the form is fixed; these tables follow it.
// A row without a value of its own (-1 is a combo showing no entry) gives -1,
// which callers treat as "leave as is", except where noted.
class PanelChoiceValues
{
public:
    // Text page. Rows outside the lists give the normal weight (50), the
    // normal stretch (100) and the normal style.
    static int fontWeight(int row);         // comboBoxWeight
    static int fontStretch(int row);        // stretchcomboBox
    static QFont::Style fontStyle(int row); // inclinazionecomboBox

    // Circle page, comboBox: 0 flat circle, 1 cylinder, 2 cone.
    static int circleSolid(int row); // tipoSolido, -1 for other rows
    static int circlePage(int row);  // page of stackedWidgetCerchio
    static int circleRow(int solid); // row showing a tipoSolido, -1 if none

    // Rectangle page, comboBoxRettangolo: 0 flat rectangle, 1 box, 2 pyramid.
    // A negative row counts as the flat rectangle.
    static int rectSolid(int row); // tipoSolido, -1 for rows above 2
    static int rectPage(int row);  // page of stackedWidget_Rettangolo
    static int rectRow(int solid);

    // Polygon page, comboBox_Poligono: 0 polygon, 1 slab, 2 roof.
    static int polygonSolid(int row);
    static int polygonRow(int solid);

    // Point-cloud page: a rotation dial at value v stands for a rotation of
    // (270 - v) modulo 360 degrees, so its start value 270 is no rotation.
    static int cloudRotation(int dialValue);    // 0 <= result < 360
    static int cloudDialValue(double rotation); // 0 <= result < 360
};
