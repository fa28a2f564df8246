#pragma once

#include <QObject>
#include <QString>

// A material of the document's library. Its name is also the name of its
// material in the 3D view.
class CTipoMateriale : public QObject
{
    Q_OBJECT

public:
    explicit CTipoMateriale(QObject* parent = nullptr);

    QString nomeMateriale;
};
