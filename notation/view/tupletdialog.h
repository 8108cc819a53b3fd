#ifndef NOTATION_VIEW_TUPLETDIALOG_H
#define NOTATION_VIEW_TUPLETDIALOG_H

#include "core/korvelform.h"

class QLabel;
class QSpinBox;

// The small modal dialog in which the note palette's user sets the tuplet
// ratio: left notes in the time of right notes. It has no buttons: closing
// the window accepts a valid ratio and refuses to close on an invalid one.
class TfrmInputTuplet : public TKorvelForm
{
    Q_OBJECT

public:
    explicit TfrmInputTuplet(QWidget *parent);

    void setValues(int left, int right);
    void values(int &left, int &right) const;
    // Why the ratio cannot be used; empty when it can.
    QString validate() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void retranslate() override;

private:
    QLabel *m_caption = nullptr;
    QLabel *m_separator = nullptr;
    QSpinBox *m_left = nullptr;
    QSpinBox *m_right = nullptr;
};

#endif // NOTATION_VIEW_TUPLETDIALOG_H
