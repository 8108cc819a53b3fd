#ifndef WIDGETS_TEXTEDIT_H
#define WIDGETS_TEXTEDIT_H

#include <QTextEdit>

// The multi-line text box of the forms: a fusion-styled vertical scroll bar
// and tiny size hints, so that the layout, not the text, decides its size.
class TTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TTextEdit(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

#endif // WIDGETS_TEXTEDIT_H
