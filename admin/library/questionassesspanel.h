#ifndef ADMIN_LIBRARY_QUESTIONASSESSPANEL_H
#define ADMIN_LIBRARY_QUESTIONASSESSPANEL_H

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
class TButtonGroup;
class TContentExtractedWidget;
class TContentQuestion;

// How a library question's answer is assessed: by the program, by the
// teacher or against a notation, with the notation's options and the
// feedback.
class TQuestionAssessPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQuestionAssessPanel(QWidget *parent);

    void retranslate();
    void showQuestion(const TContentQuestion &question, bool editable);
    void storeQuestion(TContentQuestion &question) const;
    // Says how a question of the type is assessed; a tapping question is
    // assessed against the notation tapped, played or displayed.
    void showAssessText(int questionType);
    void showTappingText(bool afterPlay);

    // Filled and read by the question editor.
    QGroupBox *assessGroup = nullptr;
    QLabel *assessLabel = nullptr;
    QWidget *assessTypeGroup = nullptr;
    TButtonGroup *assessButtons = nullptr;
    QRadioButton *assessTypeAuto = nullptr;
    QRadioButton *assessTypeTeacher = nullptr;
    QRadioButton *assessTypeCompareNotation = nullptr;
    QWidget *notationAssessOptions = nullptr;
    QCheckBox *allowEnharmonicNotes = nullptr;
    QCheckBox *allowDifferentOctaves = nullptr;
    TContentExtractedWidget *extractCorrectNotation = nullptr;
    QGroupBox *feedbackGroup = nullptr;
};

#endif // ADMIN_LIBRARY_QUESTIONASSESSPANEL_H
