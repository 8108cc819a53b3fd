#ifndef WIDGETS_GROUPBOX_H
#define WIDGETS_GROUPBOX_H

#include <QGroupBox>

// A group box whose title starts where the contents of its layout start
// and whose minimum width always fits the title.
class TGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit TGroupBox(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
};

#endif // WIDGETS_GROUPBOX_H
