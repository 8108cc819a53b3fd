#ifndef WIDGETS_WRAPPINGCHECKBOX_H
#define WIDGETS_WRAPPINGCHECKBOX_H

#include <QCheckBox>

// A check box whose text wraps over more lines where its row is narrower
// than the text: it asks for its one line, takes as little as its longest
// word beside the box, and then as many lines as the width needs. Where the
// line fits it is drawn as any check box. Everything else, tristate and
// clicks on the text included, is the check box's own.
class TWrappingCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit TWrappingCheckBox(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    // What the box, its spacing and the style take beside the text.
    QSize spaceBesideText() const;
    // The width left for the text in a box of the given width.
    int textWidth(int width) const;
    // The text's lines at the given text width, as one rectangle.
    QRect wrappedText(int textWidth) const;
};

#endif // WIDGETS_WRAPPINGCHECKBOX_H
