#pragma once

#include <QDialog>

namespace Ui {
class DialogPrompt;
}
class QMovie;

// The start-up animation shown over the main window.
class DialogPrompt : public QDialog
{
    Q_OBJECT

public:
    explicit DialogPrompt(QWidget* parent = nullptr);
    ~DialogPrompt() override;

    bool ismovieOk() const { return m_movie != nullptr; }
    QMovie* movie() const { return m_movie; }

    // The animation plays once: the loops it played.
    int loopCounter() const { return m_giri; }

public slots:
    void finito();
    void frameChanged_Handler(int frame);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void stopAndClose();

    Ui::DialogPrompt* ui = nullptr;
    QMovie* m_movie = nullptr;
    int m_giri = 0;
};
