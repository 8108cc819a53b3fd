// A jazz form level as a cloud answer brings it: its V_JAZFOR row, read
// for the level of the first row, bound back and checked. A level that
// passes its check asks questions over a small catalogue that has a
// recording of every form but the last: each either says that there is no
// form to offer or offers up to six of the level's forms in form order,
// plays one with its bass and piano moved, and is marked against the right
// choice, a wrong one and none.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "smalltimesigcatalogue.h"
#include "theory/catalogues/songform.h"
#include "theory/catalogues/songformdata.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "topiclevelanswer.h"
#include "topics/jazz/vjazfordrill.h"
#include "topics/jazz/vjazforlevel.h"

#include <QDomDocument>

#include <algorithm>

namespace {

constexpr int kJazForQuestions = 4;
// The form without a recording.
constexpr int kJazForSilent = TVJazForLevel::formCount - 1;

QByteArray jazForRecording()
{
    TSMF file;
    TMidiPlayNote note;
    note.channel = TVJazForDrill::bassChannel;
    note.noteName = TNoteNameClass::nnC;
    note.octave = 2;
    file.addNotes({note}, 0, 1, 0);
    return file.writeBlob();
}

void fillJazForCatalogue()
{
    TSongFormList &forms = songForms().jazzForms;
    if (!forms.isEmpty())
        return;
    for (int number = 0; number < TVJazForLevel::formCount; ++number) {
        TSongForm *form = forms.formFor(number);
        form->jazz = true;
        if (number == kJazForSilent)
            continue;
        TSongFormFile file;
        file.formNumber = number;
        file.midiName = QStringLiteral("form%1.mid").arg(number);
        file.midiData = jazForRecording();
        form->files.append(file);
    }
}

void askJazForQuestion(TVJazForDrill &drill, const TVJazForLevel &level)
{
    int askable = 0;
    for (int i = 0; i < TVJazForLevel::formCount; ++i)
        askable += level.forms[std::size_t(i)] && i != kJazForSilent ? 1 : 0;
    const QString error = drill.generateQuestion();
    if (!error.isEmpty()) {
        fuzzCheck(askable == 0, "a level with recorded forms asks them");
        fuzzCheck(error == QStringLiteral("TVJazForDrill.generateQuestion: No forms to select from!"),
                  "the drill says why");
        return;
    }
    fuzzCheck(drill.choices.count() == std::min(askable, int(TVJazForDrill::maxChoices)),
              "up to six forms are offered");
    fuzzCheck(std::is_sorted(drill.choices.cbegin(), drill.choices.cend(),
                             [](const TSongForm *a, const TSongForm *b) { return a->formNumber < b->formNumber; }),
              "the forms run in form order");
    fuzzCheck(drill.correct >= 0 && drill.correct < drill.choices.count(), "the right form is offered");
    fuzzCheck(drill.transposition >= TVJazForDrill::lowestTransposition
                  && drill.transposition <= TVJazForDrill::highestTransposition,
              "the transposition is in its range");
    drill.chosen = drill.correct;
    fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right answer is right");
    drill.chosen = -1;
    fuzzCheck(drill.isAnswerCorrect() == QStringLiteral("Answer not selected."), "no answer is no answer");
    if (drill.choices.count() > 1) {
        drill.chosen = drill.correct == 0 ? 1 : 0;
        fuzzCheck(drill.isAnswerCorrect().startsWith(QStringLiteral("The correct jazz form was")),
                  "a wrong answer names both forms");
        fuzzCheck(drill.chosenMidi.eventCount() > 0, "the chosen form is heard");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, QStringLiteral("V_JAZFOR"),
                               {"MAJOR_251", "MINOR_251", "MAJOR_TURN", "MINOR_TURN", "BASIC_BLUES",
                                "JAZZ_BLUES", "MINOR_BLUES", "PARKER_BLUES", "COLTRANE_BLUES",
                                "RHYTHM_A", "JAZZ_RHYTHM", "RHYTHM_B"}))
        return 0;
    // The time signatures first: the SQL connection list they make must
    // outlive the application object, which is made after it.
    loadSmallTimeSigCatalogue();
    startFuzzApplication();
    fillJazForCatalogue();
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVJazForLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery row;
    if (batch.selectTableRows(result, row, level.levelDefNum, QStringLiteral("V_JAZFOR")) && row.next())
        level.readColumns(row);
    TTaskResult detailResult;
    fuzzCheck(level.readDetails(detailResult, batch), "the level has no details to fail");
    TSqlQuery binding;
    level.bindColumns(binding);
    if (!level.check().isEmpty())
        return 0;

    TVJazForDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kJazForQuestions; ++question)
        askJazForQuestion(drill, level);
    return 0;
}
