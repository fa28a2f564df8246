#include "previewfiledialog.h"
#include "core/tracce.h"

#include <QDataStream>
#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <memory>

#include <poppler-qt5.h>

namespace {

// Previews come at 72 dots per inch; a giant sheet is rendered coarser so
// that merely pointing at a file cannot claim gigabytes.
constexpr double kPdfDpi = 72.0;
constexpr double kPdfMaxSide = 4096.0;

bool isOwnFile(const QString& path)
{
    // Case-sensitive on purpose: only the program writes these names.
    for (const char* ext : {".vltc", ".vltl", ".vlto", ".vorq", ".plvk"}) {
        if (path.endsWith(QLatin1String(ext)))
            return true;
    }
    return false;
}

// The first page of the PDF at path, rendered in memory; null when the file
// cannot be read, asks for a password or has no pages.
QImage pdfFirstPage(const QString& path)
{
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
    if (!document || document->isLocked() || document->numPages() < 1)
        return QImage();
    document->setPaperColor(QColor::fromRgba(0xFFFFFFFFu));
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    const std::unique_ptr<Poppler::Page> page(document->page(0));
    if (!page)
        return QImage();
    double dpi = kPdfDpi;
    const QSizeF points = page->pageSizeF();
    const double longest = qMax(points.width(), points.height());
    if (longest > kPdfMaxSide)
        dpi = kPdfDpi * kPdfMaxSide / longest;
    return page->renderToImage(dpi, dpi);
}

} // namespace

PreviewFileDialog::PreviewFileDialog(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter, int sidePanelWidth)
    : QFileDialog(parent, caption, directory, filter)
    , m_sidePanelWidth(sidePanelWidth)
    , m_parent(parent)
    , m_caption(caption)
    , m_directory(directory)
    , m_filter(filter)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setOption(QFileDialog::ReadOnly, true);
    // Every use opens a file: a name that is not there is refused here.
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
    setObjectName(QStringLiteral("PreviewFileDialog"));
    setFixedWidth(1100);
    setMinimumWidth(700);

    auto* column = new QVBoxLayout;
    m_preview = new QLabel(QObject::tr("Anteprima"), this);
    m_preview->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_preview->setObjectName(QStringLiteral("labelPreview"));
    m_preview->setMinimumSize(400, 400);
    column->addWidget(m_preview);
    m_systemButton = new QPushButton(tr("Apertura file di sistema"), this);
    column->addWidget(m_systemButton);
    column->addStretch();
    connect(m_systemButton, &QPushButton::pressed, this, &PreviewFileDialog::systemPressed);

    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        // The rows under the file view are put back in place so the preview
        // column can sit to the right of the view.
        struct Cell
        {
            QLayoutItem* item;
            int row, column, rowSpan, columnSpan;
        };
        QVector<Cell> moved;
        for (int i = grid->count() - 1; i >= 0; --i) {
            int row = 0, col = 0, rowSpan = 0, colSpan = 0;
            grid->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
            if (row > 2)
                moved.append({grid->takeAt(i), row, col, rowSpan, colSpan});
        }
        for (const Cell& cell : moved)
            grid->addItem(cell.item, cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        grid->addLayout(column, 1, 3, 1, 1);
    } else {
        delete column;
    }

    // Sizes only hold once the splitter has its real width.
    adjustSize();
    if (layout())
        layout()->activate();
    if (QSplitter* view = splitter())
        view->setSizes({sidePanelWidth, 500});

    connect(this, &QFileDialog::currentChanged, this, &PreviewFileDialog::OnCurrentChanged);
}

PreviewFileDialog::~PreviewFileDialog() = default;

QSplitter* PreviewFileDialog::splitter() const
{
    return findChild<QSplitter*>(QStringLiteral("splitter"));
}

int PreviewFileDialog::getSizePanel() const
{
    const QSplitter* view = splitter();
    if (!view || view->sizes().isEmpty())
        return m_sidePanelWidth;
    return view->sizes().constFirst();
}

void PreviewFileDialog::showPixmap(const QPixmap& pixmap)
{
    m_preview->setPixmap(pixmap.scaled(m_preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PreviewFileDialog::OnCurrentChanged(const QString& path)
{
    if (isOwnFile(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_preview->setText(tr("Preview assente"));
            return;
        }
        QDataStream in(&file);
        bool hasPreview = false;
        in >> hasPreview;
        if (!hasPreview || in.status() != QDataStream::Ok) {
            m_preview->setText(tr("Preview assente"));
            return;
        }
        QImage image;
        in >> image;
        if (image.isNull()) {
            m_preview->setText(tr("Invalid Image"));
            return;
        }
        const QPixmap pixmap = QPixmap::fromImage(image);
        if (pixmap.isNull())
            m_preview->setText(tr("Invalid Pixmap"));
        else
            showPixmap(pixmap);
        return;
    }
    if (path.endsWith(QLatin1String(".pdf")) || path.endsWith(QLatin1String(".PDF"))) {
        const QImage page = pdfFirstPage(path);
        const QPixmap pixmap = page.isNull() ? QPixmap() : QPixmap::fromImage(page);
        if (pixmap.isNull())
            m_preview->setText(tr("Preview assente"));
        else
            showPixmap(pixmap);
        return;
    }
    const QPixmap pixmap(path);
    if (pixmap.isNull())
        m_preview->setText(QStringLiteral("not an image"));
    else
        showPixmap(pixmap);
}

void PreviewFileDialog::systemPressed()
{
    if (QSplitter* view = splitter())
        view->setFocus();
    auto* system = new QFileDialog(nullptr, QObject::tr("Apri File"), m_directory, m_filter);
    system->setFileMode(QFileDialog::ExistingFile);
    QString path;
    if (system->exec() == QDialog::Accepted)
        path = system->selectedFiles().value(0);
    OnCurrentChanged(path);
    setWindowFilePath(path);
    selectFile(path);
    m_systemButton->update();
    qCDebug(lcTraccia) << "SystemPressed";
    delete system;
}
