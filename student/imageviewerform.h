#ifndef STUDENT_IMAGEVIEWERFORM_H
#define STUDENT_IMAGEVIEWERFORM_H

#include "core/korvelform.h"

#include <QPixmap>

#include <memory>

class TLabelWidget;

namespace Ui {
class ImageViewerForm;
}

// Shows one picture in a window that can be enlarged or maximised; the
// picture follows the window's size, its aspect kept. Callers make it on
// the heap, run it modally and schedule its deletion.
class TImageViewerForm : public TKorvelForm
{
    Q_OBJECT

public:
    // The picture's own size sets the least size of its label, within
    // 200 by 100 and 600 by 500.
    TImageViewerForm(const QPixmap &pixmap, QWidget *parent);
    ~TImageViewerForm() override;

    TLabelWidget *imageLabel() const;

protected:
    void retranslate() override;

private:
    std::unique_ptr<Ui::ImageViewerForm> ui;
};

#endif // STUDENT_IMAGEVIEWERFORM_H
