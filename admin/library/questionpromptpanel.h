#ifndef ADMIN_LIBRARY_QUESTIONPROMPTPANEL_H
#define ADMIN_LIBRARY_QUESTIONPROMPTPANEL_H

#include <QWidget>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;
class TButtonGroup;
class TContentExtractedWidget;
class TContentQuestion;

// What the drill plays and shows of a library question: nothing, its
// notation, a recording, a MIDI file or a picture, with the extract chosen.
class TQuestionPromptPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TQuestionPromptPanel(QWidget *parent);

    void retranslate();
    void showQuestion(const TContentQuestion &question, bool editable);
    void storeQuestion(TContentQuestion &question) const;
    // What a question of the type and, for tapping, the tap type may play
    // and must show; true when it may have changed what is played.
    bool showForQuestionType(int questionType, int tapType);

    // Filled and read by the question editor.
    QGroupBox *drillPlayGroup = nullptr;
    QWidget *playTypeGroup = nullptr;
    TButtonGroup *playTypeButtons = nullptr;
    QRadioButton *playNone = nullptr;
    QRadioButton *playNotation = nullptr;
    QRadioButton *playAudio = nullptr;
    QRadioButton *playMidi = nullptr;
    QPushButton *btnStartingPitch = nullptr;
    TContentExtractedWidget *extractDrillPlay = nullptr;
    QGroupBox *drillShowGroup = nullptr;
    QWidget *showTypeGroup = nullptr;
    TButtonGroup *showTypeButtons = nullptr;
    QRadioButton *showNone = nullptr;
    QRadioButton *showNotation = nullptr;
    QRadioButton *showImage = nullptr;
    TContentExtractedWidget *extractDrillShow = nullptr;
};

#endif // ADMIN_LIBRARY_QUESTIONPROMPTPANEL_H
