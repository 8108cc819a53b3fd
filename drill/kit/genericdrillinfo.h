#ifndef DRILL_KIT_GENERICDRILLINFO_H
#define DRILL_KIT_GENERICDRILLINFO_H

#include "data/topics/libraryquestionengine.h"

class TDrill;

// The engine that poses a drill's library questions, a child of the drill.
// Until the question library can be played it makes no question: every
// generation and marking answers with the reason.
class TGenericDrillInfo : public TLibraryQuestionEngine
{
    Q_OBJECT

public:
    explicit TGenericDrillInfo(TDrill *drill);

    QString generateQuestion() override;
    QString answerText() override;
    QString isAnswerCorrect() override;
    // Null: there is no result page for library questions yet.
    QWidget *resultWidget(QWidget *parent) override;

    static QString unavailableText();
};

#endif // DRILL_KIT_GENERICDRILLINFO_H
