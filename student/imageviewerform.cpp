/*
 * Shows a pixmap in a label and derives the label's least size from the picture, each side held
 * within fixed limits.
 */
#include "student/imageviewerform.h"

#include "widgets/labelwidget.h"

#include "ui_imageviewerform.h"

#include <algorithm>

namespace {

constexpr int imageViewerMinWidth = 200;
constexpr int imageViewerMaxMinWidth = 600;
constexpr int imageViewerMinHeight = 100;
constexpr int imageViewerMaxMinHeight = 500;

} // namespace

TImageViewerForm::TImageViewerForm(const QPixmap &pixmap, QWidget *parent)
    : TKorvelForm(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                              | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ui(new Ui::ImageViewerForm)
{
    ui->setupUi(this);
    ui->imageLabel->setImage(pixmap);
    // A picture of 900 by 80 gives 600 by 100: a large one cannot force a huge window, a tiny one
    // keeps a usable size.
    ui->imageLabel->setMinimumSize(
        std::clamp(pixmap.width(), imageViewerMinWidth, imageViewerMaxMinWidth),
        std::clamp(pixmap.height(), imageViewerMinHeight, imageViewerMaxMinHeight));
}

// Defined here, where Ui::ImageViewerForm is complete, as unique_ptr needs to delete it.
TImageViewerForm::~TImageViewerForm() = default;

TLabelWidget *TImageViewerForm::imageLabel() const
{
    return ui->imageLabel;
}

void TImageViewerForm::retranslate()
{
    ui->retranslateUi(this);
}
