#ifndef WIDGETS_TEXTEDIT_H
#define WIDGETS_TEXTEDIT_H

#include <QTextEdit>

// The multi-line text box of the forms: a fusion-styled vertical scroll bar
// and tiny size hints, so that the layout, not the text, decides its size.
// Like a line edit it takes at most a number of characters from the user:
// what is typed, pasted or dropped beyond it is left out where it went in. A
// text set from outside is kept whole, for its record's check to judge.
class TTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit TTextEdit(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // 0 (the default) or less for no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Removes what the last input put beyond the limit, before the cursor.
    void dropExcess(int lengthBefore);
    int textLength() const;

    int m_maxLength = 0;
};

#endif // WIDGETS_TEXTEDIT_H
