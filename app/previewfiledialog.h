#pragma once

#include <QFileDialog>

class QLabel;
class QPushButton;

// The toolkit's own open dialog with a preview column: the picture stored at
// the head of the program's files, the first page of a PDF, or the file
// itself when it is an image.
class PreviewFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    PreviewFileDialog(QWidget* parent, const QString& caption, const QString& directory,
                      const QString& filter, int sidePanelWidth);
    ~PreviewFileDialog() override;

    // Current width of the side bar of the file view.
    int getSizePanel() const;

public slots:
    void OnCurrentChanged(const QString& path);
    void systemPressed();

private:
    class QSplitter* splitter() const;
    void showPixmap(const QPixmap& pixmap);

    int m_sidePanelWidth = 150;
    QWidget* m_parent = nullptr;
    QPushButton* m_systemButton = nullptr;
    QLabel* m_preview = nullptr;
    QString m_caption;
    QString m_directory;
    QString m_filter;
};
