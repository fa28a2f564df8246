#include "formtable.h"

#include <QLayout>
#include <QTest>
#include <QWidget>

const QVector<FormLayoutRow>& formLayoutRows()
{
    static const QVector<FormLayoutRow> rows = {
        // The element pages 0 to 8 and their boxes.
        {"page_testo", 2, QMargins(2, 2, 2, 2)},
        {"groupBox_5", 6, QMargins(2, 2, 2, 2)},
        {"groupBox_6", 0, QMargins(2, 2, 2, 2)},
        {"groupBox_4", 6, QMargins(2, 2, 2, 2)},
        {"groupBox_45", 6, QMargins(2, 2, 2, 2)},
        {"page_Cloud", 6, QMargins(11, 11, 11, 11)},
        {"groupBox_visibile3d", 6, QMargins(0, 0, 0, 0)},
        {"groupBox_rotXYZ", 0, QMargins(0, 0, 0, 0)},
        {"layoutWidget1", 0, QMargins(0, 0, 0, 0)},
        {"groupBox_53", 1, QMargins(2, 2, 2, 6)},
        {"groupBox_54", 6, QMargins(2, 2, 2, 2)},
        {"groupBox_55", 6, QMargins(2, 2, 2, 2)},
        {"page_segmenti", 1, QMargins(2, 2, 2, 2)},
        {"groupBox_36", 1, QMargins(2, 2, 2, 2)},
        {"groupBox_25", 1, QMargins(2, 2, 2, 2)},
        {"page_quote", 2, QMargins(2, 2, 2, 2)},
        {"carattere", 2, QMargins(2, 2, 2, 2)},
        {"arrotondamento", 4, QMargins(4, 4, 4, 4)},
        {"page_poligono", 1, QMargins(2, 2, 2, 2)},
        {"arrotondamenti", 0, QMargins(2, 2, 2, 2)},
        {"groupBox_docfa", 1, QMargins(2, 2, 2, 2)},
        {"page_Solaio", 6, QMargins(2, 2, 2, 2)},
        {"groupBox_Solaio", 0, QMargins(2, 2, 2, 2)},
        {"groupBox_stratigrafiasolai", 6, QMargins(2, 2, 2, 10)},
        {"page_Tetto", 6, QMargins(11, 11, 11, 11)},
        {"frame_4", 1, QMargins(2, 2, 2, 2)},
        {"page_mesh", 1, QMargins(2, 2, 2, 2)},
        {"page_datimesh", 6, QMargins(2, 2, 2, 2)},
        {"groupBox_20", 6, QMargins(2, 2, 2, 2)},
        {"page_tracciamentomesh", 6, QMargins(11, 11, 11, 11)},
        {"page_cerchi", 2, QMargins(2, 2, 2, 2)},
        {"groupBox_7", 6, QMargins(2, 2, 2, 4)},
        {"page3D", 6, QMargins(2, 2, 2, 2)},
        {"page_archi", 2, QMargins(2, 2, 2, 2)},
        {"groupBox_8", 6, QMargins(11, 11, 11, 11)},
        {"groupBox_9", 6, QMargins(2, 2, 2, 2)},
        {"page_rettangolo", 2, QMargins(2, 2, 2, 2)},
        {"groupBox_13", 0, QMargins(2, 2, 2, 2)},
        {"groupBox_17", 1, QMargins(2, 2, 2, 2)},
        {"page_docfa", 6, QMargins(11, 11, 11, 11)},
        {"groupBox_docfa_rettangoli_2", 6, QMargins(11, 11, 11, 11)},
        // The pages 9 to 19 and their boxes; -1 sides are the style's own.
        {"page_scale", 2, QMargins(2, 2, 2, 2)},
        {"toolBoxPage1", 0, QMargins(2, 2, 2, 12)},
        {"groupBox_trasparenza", 6, QMargins(11, 11, 11, 11)},
        {"groupBox_24", 0, QMargins(0, 0, 0, 0)},
        {"groupBox_materiali", 6, QMargins(11, 11, 11, 11)},
        {"page_Camera", 0, QMargins(2, 2, 2, 2)},
        {"pageProspettiva", 6, QMargins(11, 11, 11, 11)},
        {"pageAssonometria", 6, QMargins(11, 11, 11, 11)},
        {"groupBox_29", 2, QMargins(2, 2, 2, 2)},
        {"groupBox_31", 1, QMargins(2, 2, 2, 2)},
        {"page_estremo_1", 0, QMargins(-1, 4, -1, 4)},
        {"groupBox_50", 6, QMargins(11, 11, 11, 11)},
        {"groupBox_Apertura_Freccia", 6, QMargins(2, 1, 2, 1)},
        {"scrollAreaWidgetContents", 6, QMargins(0, 0, 0, 0)},
        {"groupBox_intensita_luce", 6, QMargins(5, 5, 5, 5)},
        {"groupBox_angolospot", 1, QMargins(1, 1, 1, 1)},
        {"groupBox_47", 6, QMargins(-1, 5, -1, 5)},
        {"page_Altro", 8, QMargins(2, 2, 2, 2)},
        {"groupBox_14", 6, QMargins(2, -1, 2, -1)},
        {"page_altroCLoud", 6, QMargins(11, 11, 11, 11)},
        {"page_DWGDXF", 6, QMargins(5, 5, 5, 5)},
        // The boxes of the inspector strip.
        {"groupBox_23", 1, QMargins(2, 0, 2, 0)},
        {"groupBox_15", 0, QMargins(0, 0, 0, 0)},
        {"groupBox_40", 2, QMargins(2, 2, 2, 2)},
        {"groupBox_lockUnlock", 1, QMargins(0, 0, 0, 0)},
    };
    return rows;
}

void addFormLayoutData()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<QMargins>("margins");
    for (const FormLayoutRow& row : formLayoutRows())
        QTest::newRow(row.holder) << row.spacing << row.margins;
}

void compareFormLayout(QWidget* holder, int spacing, const QMargins& margins)
{
    QVERIFY2(holder && holder->layout(), holder ? qPrintable(holder->objectName()) : "no such widget");
    QCOMPARE(holder->layout()->spacing(), spacing);
    const QMargins shown = holder->layout()->contentsMargins();
    QMargins expected = margins;
    if (margins.left() < 0)
        expected.setLeft(shown.left());
    if (margins.right() < 0)
        expected.setRight(shown.right());
    if (margins.top() < 0)
        expected.setTop(shown.top());
    if (margins.bottom() < 0)
        expected.setBottom(shown.bottom());
    QCOMPARE(shown, expected);
}
