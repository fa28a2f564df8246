#include "dialogprompt.h"
#include "ui_dialogprompt.h"
#include "core/tracce.h"

#include <QDebug>
#include <QMovie>

DialogPrompt::DialogPrompt(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPrompt)
{
    ui->setupUi(this);

    auto* movie = new QMovie(QStringLiteral(":veltocad26prompt.gif"), QByteArray(), this);
    if (movie->isValid()) {
        m_movie = movie;
        ui->label->setMovie(m_movie);
        connect(m_movie, &QMovie::finished, this, &DialogPrompt::finito);
        connect(m_movie, &QMovie::frameChanged, this, &DialogPrompt::frameChanged_Handler);
        m_movie->start();
    } else {
        qCDebug(lcTraccia) << movie->lastErrorString();
        delete movie;
    }
}

DialogPrompt::~DialogPrompt()
{
    delete ui;
}

void DialogPrompt::finito()
{
    qCDebug(lcTraccia) << "finito";
}

void DialogPrompt::frameChanged_Handler(int frame)
{
    if (!m_movie || frame + 1 != m_movie->frameCount())
        return;
    if (m_giri++ >= 0)
        stopAndClose();
}

void DialogPrompt::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    stopAndClose();
}

void DialogPrompt::stopAndClose()
{
    if (m_movie)
        m_movie->stop();
    close();
    deleteLater();
}
