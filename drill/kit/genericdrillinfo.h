#ifndef DRILL_KIT_GENERICDRILLINFO_H
#define DRILL_KIT_GENERICDRILLINFO_H

#include "data/topics/libraryquestionengine.h"
#include "drill/kit/genericchoiceitem.h"
#include "notation/model/notationscore.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplayscore.h"
#include "theory/taptally.h"

#include <QList>
#include <QMap>
#include <QPixmap>
#include <QString>

#include <memory>
#include <vector>

class TContentExtract;
class TContentQuestion;
class TDrill;
class TDrillTapping;
class TGenericDrillInfoAssessment;
class TGenericDrillInfoResultPage;
class TQuestionChoice;
class TQuestionExtract;
class TResultForm;
class TTopicLevel;

// The engine that poses a drill's library questions, a child of the drill.
// For every library question the drill asks it to generate: it picks the
// question from the level, loads the question's media and notations into
// its fields, readies the choices, notation checks or tapping, and builds
// the starting pitch and count-in. The drill form reads the fields to show
// and play the question and writes the student's answer back; marking and
// the result page read them again. Every failure is a returned text.
class TGenericDrillInfo : public TLibraryQuestionEngine
{
    Q_OBJECT

public:
    explicit TGenericDrillInfo(TDrill *drill);
    ~TGenericDrillInfo() override;

    // ---- Selection and generation (genericdrillinfo.cpp) ----
    // Clears every per-question field; the choice item table stays.
    void reset();
    // Picks the level's next question; empty on success, else the reason.
    QString selectQuestion(TTopicLevel *level);
    QString generateQuestion() override;
    // The starting pitch and the count-in; always empty.
    QString prepareStartingPitch();

    // ---- Choices, tapping set-up and notation checks (genericdrillinfochoices.cpp) ----
    QString prepareChoices();
    QString prepareTapping();
    QString checkNotationQuestion();
    // inDrill: a highlight question needs no highlighted key item.
    QString validateQuestionNotation(bool inDrill);
    QString validateAssessmentNotation();
    QString validateTappingAssessment();
    // The question editor's checks, after selectQuestion.
    QString checkQuestion();
    QString checkAssessment();

    // ---- Assessment and answer text (genericdrillinfoassess.cpp, the
    // notation kinds in TGenericDrillInfoAssessment) ----
    QString isAnswerCorrect() override;
    QString answerText() override;
    // createResultWidget: the drill asks for it after the assessment.
    QWidget *resultWidget(QWidget *parent) override;

    // The result form with a page of the assessed question
    // (TGenericDrillInfoResultPage); null when no question was generated.
    TResultForm *createResultWidget(QWidget *parent);

    // Why a drill form cannot ask library questions: the drill has no engine.
    static QString unavailableText();

    // The question: filled by generateQuestion.
    // The audio or MIDI extract played as the question; not owned.
    TContentExtract *promptExtract = nullptr;
    QPixmap questionImage;
    // Chord number to symbol text, copied into every score of the engine.
    QMap<int, QString> chordSymbolTexts;
    // The most voices any editable part of the question notation edits.
    int maxEditableVoices = 0;
    bool notationQuestion = false;
    bool questionPlayback = false;
    // The question plays notation through MIDI: the drill offers its tempo.
    bool tempoControl = false;
    TNotationScore assessmentNotation;
    QString assessmentNotationName;
    TNotationScore questionNotation;
    QString questionNotationName;
    TNotationScore displayNotation;
    // The parent drill; kept across questions.
    TDrill *drill = nullptr;
    // Of the play notation, 9600 ticks to the whole note.
    int playNotationPickup = 0;
    TMidiPlayScore promptPlayback;
    // Bars of the play notation without a pickup bar when the question
    // plays a metronome, else 0.
    int metronomeBars = 0;
    // The play notation's music, or the tapping's.
    TSMF promptMidiFile;
    // Not owned: the catalogue's question.
    TContentQuestion *question = nullptr;
    // 1: duration texts use the American names.
    int usDurationNames = 0;
    // The audio or MIDI starting pitch; not owned.
    TContentExtract *startingExtract = nullptr;
    // The starting-pitch notation or the generated starting pitch, with the
    // count-in when the question plays no notation.
    TSMF startingMidiFile;
    bool startingFileGenerated = false;
    // How often the drill form played the question; a tapping file takes
    // its own tempo on the first play only.
    int playCount = 0;

    // Choices: the displayed items in display order point into the table.
    TGenericChoiceItem *firstCorrectItem = nullptr;
    QList<TGenericChoiceItem *> displayedItems;
    TGenericChoiceItem *selectedItem = nullptr;
    int selectedIndex = -1;

    // The answer, written by the form.
    TNotationScore answerNotation;
    QString textAnswer;

    // Marking.
    TNotationScore resultNotation;
    TTapTally highlightTally;

    // Tapping: owned by the engine, made with it.
    TDrillTapping *tapping = nullptr;
    int tappedPart = 0;
    TSMF tappingMidiFile;

    // One item per choice of the question choiceItemsQuestionNum; kept while
    // that question is selected again.
    std::vector<std::unique_ptr<TGenericChoiceItem>> choiceItems;
    int choiceItemsQuestionNum = 0;

private:
    // Generation steps (genericdrillinfo.cpp).
    QString loadQuestionExtracts();
    void resolveControllers();

    std::unique_ptr<TDrillTapping> m_tapping;
    std::unique_ptr<TGenericDrillInfoAssessment> m_assessment;
    std::unique_ptr<TGenericDrillInfoResultPage> m_resultPage;

    // ---- Helpers of the choice and assessment routines
    // (genericdrillinfochoices.cpp, genericdrillinfoassess.cpp) ----
    static constexpr int maxEditableVoicesAllowed = 2;
    // Whether the item still lacks the medium of the question's choice kind.
    bool choiceMediumMissing(const TGenericChoiceItem &item) const;
    // Makes an item per choice and fetches the media the items still lack.
    QString fetchMissingChoiceMedia();
    // The question notation (or the blank notation) for the editor's
    // checks; failure is the load message with its title argument.
    QString loadQuestionNotationForCheck(bool highlightKey, const char *failure);
    void loadExtractForCheck(QString &error, TContentExtract *extract, TNotationScore *score,
                             TQuestionExtract *link, bool highlightKey);
    static QString extractTitle(const TContentExtract *extract);
    QString assessTapping();
};

// Fills the score from the extract (or, for a blank notation, from the
// question extract's OPTIONS) and applies the question extract's
// selections; an empty OPTIONS receives the usage's default and marks the
// question extract modified, unless question is given and may not be
// edited: then the default reaches the score alone. questionExtract and
// question may be null.
// error: empty on success.
void loadExtractNotation(QString &error, TContentExtract *extract, TNotationScore *score,
                         TQuestionExtract *questionExtract, TContentQuestion *question,
                         bool highlightKey);
// A choice's notation of the usage into the score.
void loadChoiceNotation(QString &error, TGenericDrillInfo *info, TNotationScore *score,
                        int usage, TQuestionChoice *choice);

#endif // DRILL_KIT_GENERICDRILLINFO_H
