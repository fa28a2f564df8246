#pragma once

#include <QByteArray>
#include <QString>

// A small R12 drawing written group by group: layers, blocks and the
// entities inside them or in the model space, for the block tests.
class DxfBlocchi
{
public:
    // The $ACADVER written: from AC1021 on, names are UTF-8.
    explicit DxfBlocchi(const QByteArray& acadver = "AC1009") : m_acadver(acadver) {}
    DxfBlocchi& layer(const QByteArray& name, int aci, const QByteArray& linetype = "CONTINUOUS");
    // The entities that follow go into the block, until fineBlocco.
    DxfBlocchi& blocco(const QString& name, double baseX = 0, double baseY = 0);
    DxfBlocchi& fineBlocco();
    // aci 256 is by layer, 0 by block; an empty line type leaves the group
    // out (by layer).
    DxfBlocchi& linea(double x1, double y1, double x2, double y2, int aci = 256, const QByteArray& layer = "0",
                      const QByteArray& linetype = QByteArray());
    DxfBlocchi& cerchio(double x, double y, double r, int aci = 256);
    DxfBlocchi& arco(double x, double y, double r, double fromDegrees, double toDegrees);
    // A closed lightweight polyline of vertices points on a circle.
    DxfBlocchi& polilinea(double x, double y, double r, int vertices);
    DxfBlocchi& testo(double x, double y, double h, const QByteArray& text);
    // flags: 1 invisible, 2 constant.
    DxfBlocchi& attdef(const QByteArray& tag, const QByteArray& text, int flags = 0, double x = 0, double y = 0);
    DxfBlocchi& insert(const QString& name, double x = 0, double y = 0, double sx = 1, double sy = 1,
                       double degrees = 0, int aci = 256, const QByteArray& layer = "0",
                       const QByteArray& linetype = QByteArray(), bool attributes = false);
    // A multiple insert of columns x rows, spaced dx and dy.
    DxfBlocchi& minsert(const QString& name, double x, double y, int columns, int rows, double dx, double dy);
    DxfBlocchi& attrib(const QByteArray& tag, const QByteArray& value, int flags = 0, double x = 0, double y = 0);
    DxfBlocchi& seqend();
    // Raw groups, "code\nvalue\n" each.
    DxfBlocchi& gruppi(const QByteArray& raw);

    QByteArray dxf() const;

private:
    void g(int code, const QByteArray& value);
    void g(int code, double value);
    QByteArray m_layers, m_blocks, m_entities;
    QByteArray m_acadver;
    bool m_inBlock = false;
};
