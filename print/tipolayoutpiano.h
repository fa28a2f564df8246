#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

class CTipoLucRec;
class PictureGraphicsItem;
class QPicture;

// One floor placed on one print sheet.
class TipoLayoutPiano : public QObject
{
    Q_OBJECT

public:
    explicit TipoLayoutPiano(QObject* parent = nullptr);
    ~TipoLayoutPiano() override;

    CTipoLucRec* piano = nullptr;
    // Owned: the item that shows the floor on the sheet, and the picture it
    // shows (the item does not own it).
    PictureGraphicsItem* mypicture = nullptr;
    // Owned: the picture the item showed before the last refresh.
    QPicture* myOldPic = nullptr;
    // Kept only so that documents keep them.
    QPointF offset;
    double scala = 0;
    QString path;
    bool pathrelativo = true;
    // Position of piano in the window's floor list.
    int indexPiano = 0;
};
