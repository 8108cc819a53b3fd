#ifndef WIDGETS_LABELWIDGET_H
#define WIDGETS_LABELWIDGET_H

#include <QLabel>
#include <QPixmap>
#include <QString>

// The clickable label of the program. A release reports clicked() and
// clickedValue(intValue); hover and selection show through the dynamic
// properties "hovered" and "selected" of the style sheet. It can show an
// image by file name (the "@2x" file on dense screens) scaled down to fit.
// While disabled it swallows all pointer input, so none reaches what lies
// beneath it.
class TLabelWidget : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(int intValue READ intValue WRITE setIntValue)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected)
    Q_PROPERTY(bool resizeImageToFit READ resizeImageToFit WRITE setResizeImageToFit)

public:
    explicit TLabelWidget(QWidget *parent = nullptr);

    virtual void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    bool toggleSelected();

    int intValue() const { return m_intValue; }
    void setIntValue(int value) { m_intValue = value; }

    void setResizeImageToFit(bool fit);
    bool resizeImageToFit() const { return m_resizeImageToFit; }

    void setImage(const QPixmap &image);
    void setImageName(const QString &file);
    const QString &imageName() const { return m_imageName; }
    const QPixmap &image() const { return m_image; }
    // Loads the named image for a device pixel ratio: the "@2x" file from
    // ratio 2 on when it exists. Unless forced, an image already loaded at
    // that ratio is kept.
    void loadImage(bool force, qreal devicePixelRatio);
    void rescaleImage();

    // The image's width at the minimum height, its aspect kept and its
    // device pixel ratio counted; the plain minimum width without an image
    // or when the image is not resized to fit.
    int widthForMinimumHeight() const;
    bool isHovered() const { return m_hovered; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void clicked();
    void clickedValue(int value);

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setHovered(bool hovered, bool force = false);
    void restyle();
    QSize logicalImageSize() const;
    void imageChanged();

    bool m_hovered = false;
    int m_intValue = 0;
    QPixmap m_image;
    bool m_resizeImageToFit = false;
    bool m_selected = false;
    bool m_shown = false;
    QString m_imageName;
};

#endif // WIDGETS_LABELWIDGET_H
