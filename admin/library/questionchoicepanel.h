#ifndef ADMIN_LIBRARY_QUESTIONCHOICEPANEL_H
#define ADMIN_LIBRARY_QUESTIONCHOICEPANEL_H

#include <QWidget>

class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TButtonGroup;
class TContentQuestion;

// The multiple-choice page of the question editor: the kind of the choices
// and how many there are, with the button that edits them.
class TQuestionChoicePanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQuestionChoicePanel(QWidget *parent);

    void retranslate();
    void showQuestion(const TContentQuestion &question, bool editable);
    void storeQuestion(TContentQuestion &question) const;
    // The theory product offers no recorded or MIDI choices.
    void showApplication(bool theory);
    // How many choices the question has and how many are correct, and
    // whether they are placed at random.
    void showChoiceCounts(const TContentQuestion &question);

    // Filled and read by the question editor.
    QWidget *choiceTypeGroup = nullptr;
    TButtonGroup *choiceTypeButtons = nullptr;
    QRadioButton *choiceTypeRadio = nullptr;
    QRadioButton *choiceTypeImage = nullptr;
    QRadioButton *choiceTypeNotation = nullptr;
    QRadioButton *choiceTypeAudio = nullptr;
    QRadioButton *choiceTypeMidi = nullptr;
    QLabel *choiceCounts = nullptr;
    QPushButton *btnChoices = nullptr;
};

#endif // ADMIN_LIBRARY_QUESTIONCHOICEPANEL_H
