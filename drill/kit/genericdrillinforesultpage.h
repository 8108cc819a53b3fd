#ifndef DRILL_KIT_GENERICDRILLINFORESULTPAGE_H
#define DRILL_KIT_GENERICDRILLINFORESULTPAGE_H

#include <QCoreApplication>

class QWidget;
class TGenericChoiceItem;
class TGenericDrillInfo;
class TGenericDrillResult;
class TGenericTopicResultGroup;
class TNotation;
class TNotationScore;
class TResultForm;

// The result page of the engine's assessed question: the correct and the
// given answer by the question's kind, with what each may play. Its texts
// are the engine's.
class TGenericDrillInfoResultPage
{
    Q_DECLARE_TR_FUNCTIONS(TGenericDrillInfo)

public:
    explicit TGenericDrillInfoResultPage(TGenericDrillInfo &info);

    // The result form with a page of the assessed question; null when no
    // question was generated.
    TResultForm *create(QWidget *parent) const;

private:
    void showChoiceResult(TGenericDrillResult *page, TResultForm *form) const;
    void showNotationResult(TGenericDrillResult *page, TResultForm *form) const;
    void showHighlightResult(TGenericDrillResult *page, TResultForm *form) const;
    void showChordSymbolResult(TGenericDrillResult *page, TResultForm *form) const;
    void showTappingResult(TGenericDrillResult *page, TResultForm *form) const;
    // One choice's result image, notation, play button and label.
    void showChoiceInGroup(TGenericDrillResult *page, TGenericTopicResultGroup *group,
                           TGenericChoiceItem *item) const;
    // The question's audio or MIDI prompt behind the form's question play
    // button; false when the question plays neither.
    bool playPromptOnResult(TResultForm *form) const;
    // A copy of the score in the notation, prepared as result pages show
    // it; the page grows by the notation's height and width.
    void showResultNotation(TGenericDrillResult *page, TNotation *notation,
                            const TNotationScore &score, int playMode) const;

    TGenericDrillInfo &m_info;
};

#endif // DRILL_KIT_GENERICDRILLINFORESULTPAGE_H
