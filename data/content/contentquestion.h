#ifndef DATA_CONTENT_CONTENTQUESTION_H
#define DATA_CONTENT_CONTENTQUESTION_H

#include "data/content/questionchoicelist.h"
#include "data/content/questionextractlist.h"
#include "data/db/datarecord.h"
#include "theory/timesig.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIcon>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

class TContentExtract;

// One library question (a row of C_CONTENT_QUESTION) with its answer
// choices, its own media links (choice number 0) and its category and
// rating links. Numbers below 1000000 are the product's own questions,
// which are not editable and show their texts translated.
//
// Each text is held as stored and as shown; editors edit the shown one.
// A save writes the shown texts of an editable question and the stored
// texts of one that is not, so a translation never reaches the database.
class TContentQuestion : public TDataRecord
{
    Q_DECLARE_TR_FUNCTIONS(TContentQuestion)

public:
    enum QuestionType {
        MultipleChoice = 0,
        TextEntry = 1,
        EnterNotation = 2,
        NotateOnNotation = 3,
        Highlight = 4,
        NoteNames = 5,
        ChordSymbols = 7,
        TextOnNotation = 8,
        Tapping = 9,
        // Types 2 to 8 are notation types.
        LastNotationType = 8
    };
    enum AssessType { ProgramAssessed = 0, TeacherAssessed = 1, CompareWithNotation = 2 };
    enum TapDrillType { TapWithoutPlayback = 0, TapDuringPlayback = 1, TapAfterPlayback = 2 };
    enum StartingType {
        NoStartingPitch = 0,
        StartingNotation = 1,
        StartingAudio = 2,
        // The drill generates a note, a chord or a cadence.
        StartingNote = 3,
        StartingChord = 4,
        StartingCadence = 5,
        StartingMidi = 6
    };
    // STARTING_TONALITY of a cadence start; a chord or note start holds a
    // tonality there (major or harmonic minor).
    enum StartingCadenceKind { CadenceMajor = 0, CadenceMinor = 1, CadenceSeventhMajor = 2,
                               CadenceSeventhMinor = 3 };
    // The metronome while the student taps.
    enum TapMetronomeMode { NoTapMetronome = 0, AccentedTapMetronome = 2 };

    explicit TContentQuestion(int questionNum = 0);
    ~TContentQuestion() override;
    Q_DISABLE_COPY(TContentQuestion)

    // Whether the question's current settings use a media link of that
    // usage; inactive links stay stored.
    bool isExtractActive(int usage) const;
    bool isChoiceExtractActive(const TQuestionChoice *choice, int usage) const;
    // With choiceNumber below 1 the first own link of the usage, else the
    // first link of the usage in that choice's list; null when absent.
    TQuestionExtract *questionExtract(int usage, int choiceNumber = 0) const;
    // EXTRACT_NUM of the first own link of the usage; 0 without one.
    int extractNumber(int usage) const;
    // The content extract behind the first own link of the usage (or of a
    // choice's link), and the bytes of its file; null or empty when there
    // is none.
    TContentExtract *extractFor(int usage, int choiceNumber) const;
    QByteArray extractFileData(int usage, TTaskResult &result) const;

    // The administration (0), all-topics (3) and web (4) applications see
    // every question, the others their own.
    bool isVisibleToApp(int appNum) const;
    // The shown name, instructions or tags hold the text, case ignored.
    bool matchesText(const QString &text) const;
    bool hasAnyCategory(const QList<int> &categoryNums) const;
    // With numbers: an own link or a link of a correct choice names one of
    // them. Without: the question has no own links and no correct choice
    // has links.
    bool usesAnyExtract(const QSet<int> &extractNums) const;
    // The first correct choice's position; -1 when none is correct.
    int correctChoiceIndex() const;
    int nextChoiceNumber() const { return choices.count() + 1; }
    // The saved copies of the category and rating links become the lists.
    void commitLinkSnapshots();

    bool isReadOnly() const { return !EDITABLE; }
    // Not once a course result holds it.
    bool isEditable() const;
    // Not while a course result, a practice result, a course entry or a
    // level holds it: the results would name no question.
    bool isDeletable() const;

    // Length limits of the texts that the schema gives; 0 when unknown.
    static int nameMaxLength(const QSqlDatabase &database);
    static int textMaxLength(const QSqlDatabase &database);
    static int drillTitleMaxLength(const QSqlDatabase &database);
    static int instructionsMaxLength(const QSqlDatabase &database);
    // A fresh key of C_CONTENT_QUESTION, or -1 with the reason in result.
    static int newQuestionNumber(TTaskResult &result, const QSqlDatabase &database);

    // A built-in question shows its texts and its choices' texts in the
    // user's language; an editable one keeps what was typed.
    void translateTexts();
    // The translated name of the question's type.
    QString typeName() const;

    // Editing that writes at once, each in its own transaction, and brings
    // the question in memory into the same state; record flags stay.
    // The number of the new copy of question sourceNum; below 1 on failure.
    static int copyQuestion(int sourceNum, TTaskResult &result, const QSqlDatabase &database);
    // Choice numbers are 1-based.
    bool swapChoices(int choice1, int choice2, TTaskResult &result, const QSqlDatabase &database);
    bool deleteChoice(int choiceNumber, TTaskResult &result, const QSqlDatabase &database);

    // Editing in memory, written by the next save.
    // Appends a copy of the choice at index (0-based), marked new and not
    // correct, its shown text prefixed "Copy of ".
    TQuestionChoice *copyChoice(int index);
    // Sets choice choiceNumber (1-based), adding blank choices up to it.
    void setChoice(int choiceNumber, const QString &text, bool isCorrect);
    // Sets, changes or removes a media link of the question (choice 0) or
    // of a choice.
    void setExtract(int usage, int extractNum, int choiceNumber, const QString &options);
    void updateTapMetronomeMode();

    // Validation: empty when the question has what its type and settings
    // need, else the message of the first rule that fails.
    QString check() const;
    QString checkName() const;
    QString checkChoices() const;
    // Highlight questions: the message when nothing is highlighted, and
    // what the notation view's highlight selection is given.
    QString highlightMissingText() const;
    int highlightSelectionMask() const;
    int highlightKind() const;
    // The voices that notation entry may edit, and the notation view's
    // voice selection and modes; an unknown setting leaves the outputs.
    void voiceEditSettings(bool &firstVoiceEditable, bool &secondVoiceEditable,
                           int &voiceSelection, int &firstVoiceMode, int &secondVoiceMode) const;
    bool isNotationType() const;
    // The bold name and, in italics, the text of the main media, for
    // question pickers and the library search.
    QString htmlDescription() const;
    QIcon icon() const;
    static QIcon typeIcon(int questionType, int chordSymbolType);

    // Dirty as well when a choice, an own link or the category or rating
    // links changed.
    bool isDirty() const override;
    // The row, then (unless deleted) the changed category and rating links,
    // the choices and the own links. The links count as saved once the
    // transaction the save ran in commits.
    bool save(TTaskResult &result, TSqlQuery &query) override;
    QString keyText() const override;
    QString tableName() const override;
    void bindValues(TSqlQuery &query, bool keyOnly) const override;

    int QUESTION_NUM = 0;
    QString questionName;
    QString questionText;
    QString drillTitle;
    QString instructions;
    // Comma-separated words for searching.
    QString tags;
    QString storedQuestionName;
    QString storedQuestionText;
    QString storedDrillTitle;
    QString storedInstructions;
    QString storedTags;
    int APP_NUM = 0;
    // SHOW_KEY_SIG negated.
    bool hideKeySig = true;
    bool DISPLAY_FIRST_NOTE = false;
    bool SHOW_PLAY_ANSWER = false;
    int CHOICE_EXTRACT_TYPE = 0;
    bool CHOICE_POSITION_RANDOM = true;
    int CHOICE_NOTATION_OPTION = 0;
    bool CHOICE_NOTATION_SHOW_PART_NAMES = true;
    int QUESTION_TYPE = NotateOnNotation;
    int ASSESS_TYPE = TeacherAssessed;
    int TAP_ACCURACY = 2;
    int TAP_COUNTIN_BARS = 0;
    int TAP_DRILL_TYPE = TapWithoutPlayback;
    int PROMPT_PLAY_TYPE = 0;
    int PROMPT_SHOW_TYPE = 0;
    int STARTING_TYPE = NoStartingPitch;
    int STARTING_TONALITY = 1;
    int STARTING_TONIC = 2;
    int STARTING_INSTRUMENT = 1;
    int COUNTIN_BARS = 0;
    // A TTimeSigClass::Type; stored as the time signature's catalogue number.
    int COUNTIN_TIME_SIG = TTimeSigClass::ts44;
    int COUNTIN_TEMPO = 90;
    bool PLAY_METRONOME = false;
    int ENTER_CHORD_SYMBOL_TYPE = 0;
    int ENTER_HIGHLIGHT_TYPE = 0;
    int CHOICE_COLUMNS = 2;
    bool ALLOW_ENHARMONIC_NOTES = false;
    int DRILL_SHOW_LABELS = 1;
    int MIN_IMAGE_HEIGHT = 100;
    bool RESULT_SHOW_LABELS = true;
    bool EDITABLE = true;
    int EDIT_MODE_DURATIONS = 0;
    int EDIT_MODE_PITCHES = 0;
    int EDIT_ALLOWED_VOICES = 0;
    bool PLAY_PIANO_INSTEAD = false;
    bool ALLOW_DIFFERENT_OCTAVES = false;

    int tapMetronomeMode = AccentedTapMetronome;
    // CATEGORY_NUMs and RATING_NUMs, and their copies as last read or saved.
    QList<int> categories;
    QList<int> savedCategories;
    QList<int> ratings;
    QList<int> savedRatings;
    TQuestionChoiceList choices;
    // The question's own media links (choice number 0).
    TQuestionExtractList extracts;

    // Where the question is used, filled by the catalogue's usage reader.
    bool usedByCourseResults = false;
    bool usedByStats = false;
    bool usedByCourseEntries = false;
    bool usedByLevels = false;

    // Left by the library search: every term matches the question, and one
    // of its active media links was reached.
    bool searchMatched = false;
    bool searchReachedMedia = false;

protected:
    void transactionEnded(bool committed) override;

private:
    bool writeLinks(TTaskResult &result, TSqlQuery &query);
    void takeWrittenLinks();
    // The choice now at index gets its number, with its links.
    void renumberChoiceAt(int index);

    // The links the last save wrote, taken as saved at the commit.
    QList<int> m_writtenCategories;
    QList<int> m_writtenRatings;
    bool m_categoriesWritten = false;
    bool m_ratingsWritten = false;
};

#endif // DATA_CONTENT_CONTENTQUESTION_H
