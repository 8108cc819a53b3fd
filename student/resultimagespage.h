#ifndef STUDENT_RESULTIMAGESPAGE_H
#define STUDENT_RESULTIMAGESPAGE_H

#include <QWidget>

class QBoxLayout;
class QFrame;
class QPixmap;

// The result page's pictures page: texts and pictures in a row or a column
// of a frame, laid out as a topic adds them.
class TResultImagesPage : public QWidget
{
    Q_OBJECT

public:
    explicit TResultImagesPage(QWidget *parent);

    // Every child of the pictures frame deleted, its layout too.
    void clear();
    // An empty row or column of pictures in place of what the page held.
    void setLayoutHorizontal();
    void setLayoutVertical();
    // An empty text adds nothing; neither does anything before a layout.
    void addText(const QString &text, Qt::Alignment alignment);
    // The picture at its own size, under the caption when there is one.
    void addImage(const QPixmap &pixmap, const QString &caption);
    void addSpacerVertical();
    void addSpacerHorizontal();
    QFrame *frame() const { return m_frame; }

private:
    void setFrameLayout(QBoxLayout *layout);

    QFrame *m_frame = nullptr;
};

#endif // STUDENT_RESULTIMAGESPAGE_H
