// The element pages on large selections: the level and the slope typed on
// the mesh page for one selected triangle mesh of 10^4 and 10^5 vertices,
// and a text size typed on the text page for 1,000 and 10,000 selected
// texts. Each figure is the median over the runs of one edit and its undo
// left out, in ms and per vertex or per text, so the growth shows down the
// column.
//
//   bench_element_pages [runs]

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextStream>
#include <QUndoStack>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/tipotrymesh.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

// A triangle mesh over a square grid of about n vertices.
CTipoMeshRec* maglia(MainWindow& w, CTipoLucRec* floor, int n)
{
    auto* mesh = new CTipoMeshRec(floor, &w, kTriMesh);
    // The side is cut down to a whole number, so the mesh can be a little smaller than asked:
    // 10,000 gives 100 by 100, but 100,000 gives a side of 316 and 99,856 vertices. The caller
    // therefore divides by the size of vertici and not by n.
    const int side = int(std::sqrt(double(n)));
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            // A point and its height go in together, so that one index, i * side + j, finds both.
            // The triangles below rely on this order.
            mesh->vertici.append(QPointF(10.0 * j, 10.0 * i));
            mesh->ztry.append(std::sin(0.1 * i) + std::cos(0.1 * j));
        }
    }
    for (int i = 0; i + 1 < side; ++i) {
        for (int j = 0; j + 1 < side; ++j) {
            const int a = i * side + j;
            // The two triangles of a cell share the diagonal from a + 1 to a + side. With a side
            // of 100 the first cell gives (0, 1, 100) and (1, 101, 100).
            for (const std::array<int, 3> c : {std::array<int, 3>{a, a + 1, a + side},
                                               std::array<int, 3>{a + 1, a + side + 1, a + side}}) {
                auto* t = new TipoTryMesh;
                for (int k = 0; k < 3; ++k)
                    t->pointIndices[k] = c[size_t(k)];
                mesh->triMesh.append(t);
            }
        }
    }
    mesh->createSelectionPolygon();
    mesh->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return mesh;
}

// One edit of field through its slot, timed; its undo is not.
double digita(MainWindow& w, QLineEdit* field, const QString& text, const std::function<void()>& slot)
{
    field->setText(text);
    // QLineEdit::setText clears the modified flag, so it is set again to make the text look typed
    // to a slot that asks for it.
    field->setModified(true);
    QElapsedTimer clock;
    clock.start();
    slot();
    // The time is read before the undo, which takes the edit back so that the next run starts from
    // the same state.
    const double ms = clock.nsecsElapsed() / 1e6;
    w.undoStack->undo();
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    // Built before the application and the window, and so destroyed after them.
    const BenchHome home;
    QApplication app(argc, argv);
    int runs = 5;
    if (argc > 1)
        runs = std::max(1, QString::fromLocal8Bit(argv[1]).toInt());
    QTextStream out(stdout);
    MainWindow w;
    auto* floor = new CTipoLucRec;
    w.scene()->addItem(floor);
    w.mainHdl = {floor};
    w.selezionaTutto = true;

    for (int n : {10000, 100000}) {
        w.scene()->clearSelection();
        CTipoMeshRec* mesh = maglia(w, floor, n);
        const int vertices = mesh->vertici.size();
        mesh->setSelected(true);
        // The page is filled after the mesh is selected, and before its fields are typed in.
        w.riempiPannello(kMeshPanel);
        out << "-- mesh of " << vertices << " vertices\n";
        struct Campo
        {
            const char* nome;
            QLineEdit* field;
            QString text;
            std::function<void()> slot;
        };
        const Campo campi[] = {
            {"level", w.findChild<QLineEdit*>(QStringLiteral("lineEdit_quotamesh")), QStringLiteral("50"),
             [&] { w.on_lineEdit_quotamesh_editingFinished(); }},
            {"slope", w.findChild<QLineEdit*>(QStringLiteral("lineEdit_meshpendenza")), QStringLiteral("10"),
             [&] { w.on_lineEdit_meshpendenza_editingFinished(); }},
        };
        for (const Campo& c : campi) {
            std::vector<double> times;
            for (int r = 0; r < runs; ++r)
                times.push_back(digita(w, c.field, c.text, c.slot));
            const double ms = median(times);
            // Milliseconds times 1e6 are nanoseconds: 2 ms over 10,000 vertices is 200 ns per
            // vertex.
            out << c.nome << ": " << QString::number(ms, 'f', 3) << " ms, "
                << QString::number(1e6 * ms / vertices, 'f', 3) << " ns per vertex\n";
            out.flush();
        }
        w.scene()->clearSelection();
        w.scene()->removeItem(mesh);
        delete mesh;
        w.undoStack->clear();
    }

    for (int n : {1000, 10000}) {
        w.scene()->clearSelection();
        std::vector<CTipoTxtRec*> texts;
        for (int i = 0; i < n; ++i) {
            auto* text = new CTipoTxtRec(floor, &w);
            text->setPlainText(QStringLiteral("Testo %1").arg(i));
            // A hundred texts to a row, 20 apart both ways: text 250 stands at (1000, 40).
            text->setPos(20.0 * (i % 100), 20.0 * (i / 100));
            text->setFlag(QGraphicsItem::ItemIsSelectable, true);
            text->setSelected(true);
            texts.push_back(text);
        }
        w.riempiPannello(kTestoPanel);
        std::vector<double> times;
        // The size grows with the run, 14 to 18 over five runs, so no two runs type the same text.
        for (int r = 0; r < runs; ++r)
            times.push_back(digita(w, w.findChild<QLineEdit*>(QStringLiteral("lineEdit_textsize")),
                                   QString::number(14 + r),
                                   [&] { w.on_lineEdit_textsize_editingFinished(); }));
        const double ms = median(times);
        out << "-- " << n << " selected texts\ntext size: " << QString::number(ms, 'f', 1) << " ms, "
            << QString::number(1000 * ms / n, 'f', 2) << " us per text\n";
        out.flush();
        w.scene()->clearSelection();
        w.undoStack->clear();
        // removeItem hands the text back to the caller, who must delete it. Without this the 1,000
        // texts would still be there in the round of 10,000.
        for (CTipoTxtRec* text : texts) {
            w.scene()->removeItem(text);
            delete text;
        }
    }
    return 0;
}
