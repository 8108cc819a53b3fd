// A cadence level as a cloud answer brings it: its V_CAD row and its
// L_CAD_NAME and L_CAD_NUMBER rows, read for the level of the first row,
// bound back and checked. A level that passes its check asks questions over
// a small catalogue holding a piece of every cadence and pair of cadences:
// each either gives the drill's reason (a list that holds nothing to ask)
// or plays a piece of the drawn kind with the level's choices in index
// order, and is marked against the right answer, a wrong one and none.

#include "cloud/topiclevelbatch.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "theory/catalogues/cadencemidifilelist.h"
#include "topiclevelanswer.h"
#include "topics/cadence/vcaddrill.h"
#include "topics/cadence/vcadlevel.h"

#include <QDomDocument>

#include <algorithm>
#include <array>

namespace {

constexpr int kCadQuestions = 4;
const QString kCadErrorPrefix = QStringLiteral("TVCadDrill.generateQuestion: ");

// One cadence in every vocabulary: chord numbers, UK names, US names with
// perfect and imperfect authentic, US names.
using CadIds = std::array<int, 4>;
const std::array<CadIds, 9> kCadKinds{{
    {0, 0, 0, 0}, // perfect authentic
    {0, 0, 1, 0}, // imperfect authentic
    {1, 1, 2, 1}, // plagal
    {2, 3, 4, 3}, // interrupted
    {3, 2, 3, 2}, // the half cadences
    {4, 2, 3, 2},
    {5, 2, 3, 2},
    {6, 2, 3, 2},
    {7, 2, 3, 2}, // IV6 - V, minor only
}};
constexpr int kCadMinorOnlyKind = 8;
// The kinds that end a piece of two cadences.
constexpr int kCadFinalKinds = 3;

QByteArray cadPieceXml(bool major)
{
    return QStringLiteral(
               "<score-partwise version=\"2.0\"><part-list><score-part id=\"P1\">"
               "<part-name>Soprano</part-name></score-part></part-list><part id=\"P1\">"
               "<measure number=\"1\"><attributes><divisions>1</divisions><key><fifths>0</fifths>"
               "<mode>%1</mode></key><time><beats>4</beats><beat-type>4</beat-type></time>"
               "<clef><sign>G</sign><line>2</line></clef></attributes>"
               "<note><pitch><step>D</step><octave>5</octave></pitch><duration>2</duration>"
               "<type>half</type></note><note><pitch><step>C</step><octave>5</octave></pitch>"
               "<duration>2</duration><type>half</type></note></measure></part></score-partwise>")
        .arg(major ? QStringLiteral("major") : QStringLiteral("minor"))
        .toUtf8();
}

void cadAddPiece(bool major, bool melody, const CadIds &first, const CadIds *second)
{
    auto *file = new TCadenceMidiFile;
    file->fileName = QStringLiteral("piece%1.xml").arg(cadenceMidiFiles().count());
    const auto id2 = [second](int vocabulary) { return second ? (*second)[std::size_t(vocabulary)] : -1; };
    file->chordNumId1 = first[0];
    file->chordNumId2 = id2(0);
    file->ukId1 = first[1];
    file->ukId2 = id2(1);
    file->usaPerfAuthId1 = first[2];
    file->usaPerfAuthId2 = id2(2);
    file->usaAuthId1 = first[3];
    file->usaAuthId2 = id2(3);
    file->major = major;
    file->melody = melody;
    file->xml = cadPieceXml(major);
    cadenceMidiFiles().append(file);
}

// Bare cadences and melodies of one cadence, and every pair of a cadence
// and a final one, in both tonalities.
void fillCadCatalogue()
{
    if (!cadenceMidiFiles().isEmpty())
        return;
    for (const bool major : {true, false}) {
        for (int kind = 0; kind < int(kCadKinds.size()); ++kind) {
            if (major && kind == kCadMinorOnlyKind)
                continue;
            const CadIds &first = kCadKinds[std::size_t(kind)];
            cadAddPiece(major, false, first, nullptr);
            cadAddPiece(major, true, first, nullptr);
            for (int final = 0; final < kCadFinalKinds; ++final)
                cadAddPiece(major, true, first, &kCadKinds[std::size_t(final)]);
        }
    }
}

// Whether every cadence of the list lies in the vocabulary, so that the
// catalogue has its piece.
bool cadListInVocabulary(const QList<int> &list, bool useNames, int terminology)
{
    return std::all_of(list.cbegin(), list.cend(), [&](int index) {
        return index >= 0 && index < TVCadLevel::cadenceCount(useNames, terminology);
    });
}

QList<int> cadChoiceValues(const TIntTextList &choices)
{
    QList<int> values;
    for (const TIntText &choice : choices)
        values << choice.value;
    return values;
}

void askCadQuestion(TVCadDrill &drill, const TVCadLevel &level)
{
    const QString error = drill.generateQuestion();
    const bool namesAskable = level.cadenceNames
        && cadListInVocabulary(level.nameList, true, level.terminology)
        && (level.minor || std::any_of(level.nameList.cbegin(), level.nameList.cend(),
                                       &TVCadLevel::allowedInMajor));
    const bool numbersAskable = level.cadenceNums
        && cadListInVocabulary(level.numberList, false, level.terminology)
        && (level.minor || std::any_of(level.numberList.cbegin(), level.numberList.cend(),
                                       &TVCadLevel::allowedInMajor));
    if (!error.isEmpty()) {
        fuzzCheck(error.startsWith(kCadErrorPrefix), "a refused question names the drill");
        fuzzCheck(!((!level.cadenceNames || namesAskable) && (!level.cadenceNums || numbersAskable)),
                  "a level of askable lists makes its questions");
        return;
    }
    const TCadenceFilter &filter = drill.cadenceFilter;
    const QList<int> &list = filter.useNames ? level.nameList : level.numberList;
    fuzzCheck(list.contains(drill.firstCadence), "the cadence is the level's");
    fuzzCheck(!filter.useMajor || TVCadLevel::allowedInMajor(drill.firstCadence),
              "a major key asks no minor cadence");
    const TCadenceMidiFile *piece = cadenceMidiFiles().findByFileName(drill.questionFileName);
    fuzzCheck(piece && piece->matches(filter), "the piece is of the drawn kind");
    const QList<int> values = cadChoiceValues(drill.firstChoices);
    fuzzCheck(std::is_sorted(values.cbegin(), values.cend()), "the choices run in index order");
    fuzzCheck(drill.firstCorrect >= 0 && values.at(drill.firstCorrect) == drill.firstCadence,
              "the right choice is the cadence");
    const bool twoCadences = drill.playMode == TVCadLevel::PlayTwoMelody;
    fuzzCheck(twoCadences == (drill.secondCadence >= 0), "a second cadence only in two-cadence melodies");
    if (twoCadences)
        fuzzCheck(drill.secondCorrect >= 0, "the final cadence is offered");

    drill.firstAnswer = drill.firstCorrect;
    drill.secondAnswer = drill.secondCorrect;
    fuzzCheck(drill.isAnswerCorrect().isEmpty(), "the right answer is right");
    drill.firstAnswer = -1;
    fuzzCheck(drill.isAnswerCorrect() == QStringLiteral("Answer not selected."), "no answer is no answer");
    if (drill.firstChoices.count() > 1) {
        drill.firstAnswer = drill.firstCorrect == 0 ? 1 : 0;
        drill.secondAnswer = drill.secondCorrect;
        fuzzCheck(drill.isAnswerCorrect() == QStringLiteral("Incorrect."), "a wrong answer is wrong");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    if (!document.setContent(TFuzzInput(data, size).bytes()))
        return 0;
    if (!answerTableHasColumns(document, QStringLiteral("V_CAD"),
                               {"MAJOR", "MINOR", "CADENCE_NAMES", "CADENCE_NUMS", "TERMINOLOGY",
                                "PLAY_ONE", "PLAY_ONE_MELODY", "PLAY_TWO_MELODY"})
        || !answerTableHasColumns(document, QStringLiteral("L_CAD_NAME"), {"NAME_INDEX"})
        || !answerTableHasColumns(document, QStringLiteral("L_CAD_NUMBER"), {"NUMBER_INDEX"}))
        return 0;
    startFuzzApplication();
    fillCadCatalogue();
    TTopicLevelBatch batch{QSqlDatabase()};
    batch.setAnswer(document);

    TVCadLevel level;
    level.levelDefNum = firstAnswerLevel(document);
    TTaskResult result;
    TSqlQuery row;
    if (batch.selectTableRows(result, row, level.levelDefNum, QStringLiteral("V_CAD")) && row.next())
        level.readColumns(row);
    TTaskResult detailResult;
    const bool read = level.readDetails(detailResult, batch);
    fuzzCheck(read == detailResult.isOk(), "the reader's outcome is its result's");
    TSqlQuery binding;
    level.bindColumns(binding);
    // Texts of any stored index, in any terminology, are safe to ask for.
    for (const int index : level.nameList + level.numberList) {
        TVCadLevel::cadenceText(index, true, level.terminology);
        TVCadLevel::cadenceText(index, false, level.terminology);
    }
    if (!level.check().isEmpty())
        return 0;

    TVCadDrill drill(nullptr, nullptr);
    drill.setTopicLevel(&level, {});
    seedRandom(static_cast<quint32>(size));
    for (int question = 0; question < kCadQuestions; ++question)
        askCadQuestion(drill, level);
    return 0;
}
