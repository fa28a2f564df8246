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
    // Owned: the item that shows the floor on the sheet.
    PictureGraphicsItem* mypicture = nullptr;
    QPicture* myOldPic = nullptr;
    // Kept only so that documents keep them.
    QPointF offset;
    double scala = 0;
    QString path;
    bool pathrelativo = true;
    // Position of piano in the window's floor list.
    int indexPiano = 0;
};
