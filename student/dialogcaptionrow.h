#ifndef STUDENT_DIALOGCAPTIONROW_H
#define STUDENT_DIALOGCAPTIONROW_H

#include <QHBoxLayout>

class QLabel;
class QToolButton;

// The top row of the note input dialogs: the heading windowCaption, a
// stretch and the help tool button btnHelp, which shows only where the
// help can be shown (TProgramSettings::showHelp). The widgets are children
// of the dialog, so that its slots connect to them by name.
class TDialogCaptionRow : public QHBoxLayout
{
    Q_OBJECT

public:
    explicit TDialogCaptionRow(QWidget *dialog);

    QLabel *caption() const { return m_caption; }
    QToolButton *helpButton() const { return m_help; }
    // The caption and the help button's tooltip in the reader's language.
    void setTexts(const QString &caption);

private:
    QLabel *m_caption;
    QToolButton *m_help;
};

#endif // STUDENT_DIALOGCAPTIONROW_H
