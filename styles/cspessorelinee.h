#pragma once

#include <QObject>
#include <QString>

// One pen thickness of the document's table: a name, the screen width in
// pixels and the real width in millimetres used for printing.
class CSpessoreLinee : public QObject
{
    Q_OBJECT

public:
    explicit CSpessoreLinee(QObject* parent = nullptr);

    QString nome() const { return mnome; }
    void setNome(const QString& nome) { mnome = nome; }
    int spessorePixel() const { return mspessorepixel; }
    void setSpesorePixel(int pixels) { mspessorepixel = pixels; }
    qreal HPGL2Spess() const { return mspessorereale; }
    void setHPGL2Spess(qreal millimetres) { mspessorereale = millimetres; }

private:
    QString mnome;
    int mspessorepixel = 0;
    qreal mspessorereale = 0;
};
