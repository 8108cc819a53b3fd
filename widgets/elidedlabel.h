#ifndef WIDGETS_ELIDEDLABEL_H
#define WIDGETS_ELIDEDLABEL_H

#include <QLabel>

// A one-line plain-text label for names of any length (a test's or a
// course's): it asks for no more width than a few letters, so a long name
// never widens its window, draws what fits with an ellipsis and shows the
// whole text as its tool tip while cut. text() stays the whole text.
class TElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TElidedLabel(QWidget *parent = nullptr);

    bool isElided() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textArea() const;
};

#endif // WIDGETS_ELIDEDLABEL_H
