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

// How a library question's answer is assessed: by the program, by the
// teacher or against a notation, with the notation's options and the
// feedback.
class TQuestionAssessPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQuestionAssessPanel(QWidget *parent);

    void retranslate();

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
