#ifndef ADMIN_LIBRARY_QUESTIONTAPPINGPANEL_H
#define ADMIN_LIBRARY_QUESTIONTAPPINGPANEL_H

#include <QWidget>

class QLabel;
class QRadioButton;
class QWidget;
class TButtonGroup;
class TComboBox;
class TContentQuestion;
class TSelectRhythmAccuracy;

// The tapping page of the question editor: the accuracy asked for, the
// count-in and when the student taps.
class TQuestionTappingPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQuestionTappingPanel(QWidget *parent);

    void retranslate();
    void showQuestion(const TContentQuestion &question, bool editable);
    void storeQuestion(TContentQuestion &question) const;
    // The theory product taps without playback or during it, the other
    // products imitate the playback.
    void showApplication(bool theory);
    // Moves the check to a tap type that is shown, enables the count-in as
    // that type uses it and returns the type.
    int settleTapType();

    // Filled and read by the question editor.
    TSelectRhythmAccuracy *tapAccuracy = nullptr;
    QLabel *tapNote = nullptr;
    QLabel *labelTapCountin = nullptr;
    TComboBox *tapCountinBars = nullptr;
    QWidget *grpTapCountin = nullptr;
    TButtonGroup *tapTypeButtons = nullptr;
    QRadioButton *tapTypeDuringPlay = nullptr;
    QRadioButton *tapTypeAfterPlay = nullptr;
    QRadioButton *tapTypeNoPlay = nullptr;
};

#endif // ADMIN_LIBRARY_QUESTIONTAPPINGPANEL_H
