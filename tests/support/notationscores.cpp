/*
 * Builds test scores from short music strings and hands them out as a named list. fillScore and
 * fillNamedParts write voice 0 bar by bar and append bars as they go, while fillPartsInTime gives
 * a part its whole string at once and links measures to bars afterwards. buildThreeParts and
 * buildTappedRhythm start from fillScore and then add names, chords, taps and layout settings.
 * notationTestScores wraps these calls in functions, so no score is touched until a caller runs a
 * build on its own score.
 */
#include "notationscores.h"

#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "theory/tapitem.h"

#include <QVector>

namespace {

constexpr int threePartsViewport = 620;
constexpr int tappedViewport = 520;
constexpr int namedPartsViewport = 800;
// Tap times count 256 to a quarter, so an eighth is 128 and a 2/4 bar is 512.
constexpr int quarterTaps = 256;
constexpr int eighthTaps = 128;
constexpr int tapsPerBar = 512;

const QString quarters = QStringLiteral("L4 CDEF");

QStringList barsOf(int count, const QString &music)
{
    QStringList bars;
    for (int b = 0; b < count; ++b)
        bars << music;
    return bars;
}

} // namespace

// Lists may differ in length: the score gets as many bars as the longest, and a part with a
// shorter list has no music set in the bars beyond it.
void fillScore(TNotationScore &score, const QList<QStringList> &parts)
{
    for (const QStringList &bars : parts) {
        TNotationPart *part = score.addPart(-1);
        for (int b = 0; b < bars.size(); ++b) {
            // The index rises by one, so a single insert is enough before measure(b) is used. A
            // later part finds the bars of the earlier ones and inserts only beyond them.
            if (score.barCount() <= b)
                score.insertBar(-1);
            part->measure(b)->voice(0)->setMusicString(bars.at(b), 0);
        }
    }
}

void fillNamedParts(TNotationScore &score, int parts, int bars, const QString &music)
{
    for (int p = 0; p < parts; ++p) {
        TNotationPart *added = score.addPart(-1);
        // Counts on from 'A', so part 2 is named C; past 26 parts the names are no longer letters.
        added->partName = QString(QChar('A' + p));
        for (int b = 0; b < bars; ++b) {
            if (score.barCount() <= b)
                score.insertBar(-1);
            added->measure(b)->voice(0)->setMusicString(music, 0);
        }
    }
    score.viewportWidth = namedPartsViewport;
}

void fillPartsInTime(TNotationScore &score, const QStringList &music)
{
    for (const QString &text : music)
        score.addPart(-1)->setVoiceMusicString(text, &score, 0, 0, true);
    // Done once, after every part has its music.
    score.linkMeasuresToBars();
}

void buildThreeParts(TNotationScore &score, int bars)
{
    QStringList upper;
    QStringList middle;
    QStringList lower;
    // The upper line alternates between two patterns and the middle one changes in every third bar
    // (index 2, 5, 8), so the combination repeats after six bars. Each pattern fills four
    // quarters, such as L8 CDEF with L4 G A.
    for (int b = 0; b < bars; ++b) {
        upper << (b % 2 == 0 ? QStringLiteral("O5 L8 CDEF L4 G A_") : QStringLiteral("O5 L4 A L8 GFED L4 C"));
        middle << (b % 3 == 2 ? QStringLiteral("O4 L4 EFGA") : QStringLiteral("O4 L2 E G"));
        lower << QStringLiteral("O3 L2 C L4 GF");
    }
    fillScore(score, {upper, middle, lower});
    score.part(0)->partName = QStringLiteral("Violin");
    score.part(0)->hasBrace = true;
    score.part(1)->partName = QStringLiteral("Second");
    score.part(2)->partName = QStringLiteral("Cello");
    score.part(2)->clefType = TClefTypeClass::ctBass;
    for (int b = 0; b < bars; ++b) {
        // Each bar gets two chords, the jazz one first. Both carry the bar's number counted from
        // 1, so nine bars give 1 to 9.
        for (const bool jazz : {true, false}) {
            auto *chord = new TNotationBarChord;
            chord->isJazz = jazz;
            chord->chordNumber = b + 1;
            score.barAt(b)->insertChord(chord);
        }
    }
    score.justified = TNotationJustification::Multi;
    score.viewportWidth = threePartsViewport;
}

void buildTappedRhythm(TNotationScore &score)
{
    // The time signature and clef defaults are set before fillScore adds any part or bar.
    score.defaultTimeSignature = TTimeSigClass::ts24;
    score.defaultClef = TClefTypeClass::ctPercussion;
    // Every string adds up to two quarters, one 2/4 bar; the expected tap times below follow these
    // six bars note by note.
    fillScore(score, {{QStringLiteral("L4 CC"), QStringLiteral("L8 CCCC"), QStringLiteral("L4 C L8 CC"),
                       QStringLiteral("L2 C"), QStringLiteral("L4 CC"), QStringLiteral("L8 CC L4 C")}});
    score.part(0)->setClefType(TClefTypeClass::ctPercussion);
    score.justified = TNotationJustification::Multi;
    score.setTapSpacing(1, 4);
    score.viewportWidth = tappedViewport;
    QList<TTapItem> taps;
    // One time for each of the 15 notes: bar 1 has its four eighths at 512, 640, 768 and 896, and
    // bar 3 its single half note at 1536.
    const QVector<int> expected{0, quarterTaps, 512, 512 + eighthTaps, 768, 768 + eighthTaps, 1024,
                                1024 + quarterTaps, 1280 + eighthTaps, 1536, 2048, 2048 + quarterTaps,
                                2560, 2560 + eighthTaps, 2560 + quarterTaps};
    for (int i = 0; i < expected.size(); ++i) {
        TTapItem tap;
        tap.time = expected.at(i);
        tap.question = true;
        // Index 4 is the note at 768, which has no recorded tap beside it: the nearest ones below
        // are at 640 and 900.
        tap.result = i == 4 ? TTapEnums::Tap_Missed : TTapEnums::Tap_Unknown;
        taps.append(tap);
    }
    // Late and early taps lie off their notes: 276 is 20 after the note at 256, 994 is 30 before
    // the one at 1024, and 2600 is 40 after 2560.
    const QVector<QPair<int, TTapEnums::TTapResult>> recorded{
        {0, TTapEnums::Tap_OnTime},       {quarterTaps + 20, TTapEnums::Tap_Late},
        {512, TTapEnums::Tap_OnTime},     {640, TTapEnums::Tap_WrongSide},
        {900, TTapEnums::Tap_Extra},      {1024 - 30, TTapEnums::Tap_Early},
        {2048, TTapEnums::Tap_OnTime},    {2600, TTapEnums::Tap_Late}};
    for (const auto &[time, result] : recorded) {
        TTapItem tap;
        tap.time = time;
        tap.result = result;
        // Whole division picks the bar by the time of the tap, not by the note it was meant for:
        // the early tap at 994 gives 994 / 512 = 1, though its note opens bar 2.
        tap.drawBarIndex = time / tapsPerBar;
        taps.append(tap);
    }
    score.setPartTaps(0, taps);
}

void buildMelody(TNotationScore &score)
{
    score.playTempo = 120;
    // XML and HTML reserve the ampersand and angle brackets, so a writer of either must escape
    // them for this text to come back unchanged.
    score.description = QStringLiteral("Two & two <parts>");
    TNotationPart *upper = score.addPart(-1);
    TNotationPart *lower = score.addPart(-1);
    lower->clefType = TClefTypeClass::ctBass;
    // With the L0 notes taking no time, this string and the lower one each come to eight quarters,
    // so both parts end together after two 4/4 bars.
    upper->setVoiceMusicString(
        QStringLiteral("O5 L8 CDEF L4 G A_ L4 A L0 CE L4 G L2 E"), &score, 0, 0, true);
    lower->setVoiceMusicString(
        QStringLiteral("O3 L0 CEG L2 C L4 GF L0 DF L2 A L8 BAGF"), &score, 0, 0, true);
    score.relayout();
}

QList<NotationTestScore> notationTestScores()
{
    // Captured by value in the functions below, which run after this one has returned.
    const QString wholeNote = QStringLiteral("L1C");
    // Eight notes repeated four times make 32 thirty-seconds, exactly one 4/4 bar.
    const QString crowded = QStringLiteral("L32 ") + QStringLiteral("CDEFGABA").repeated(4);
    return {
        {QStringLiteral("one whole note"), [=](TNotationScore &s) { fillScore(s, {{wholeNote}}); }},
        {QStringLiteral("two parts of whole notes"),
         [](TNotationScore &s) { fillScore(s, {{QStringLiteral("L1C")}, {QStringLiteral("L1E")}}); }},
        {QStringLiteral("halves over two bars"),
         [](TNotationScore &s) {
             // The second part has music for the first bar only.
             fillScore(s, {{QStringLiteral("L2CD"), QStringLiteral("L1E")}, {QStringLiteral("L1C")}});
         }},
        {QStringLiteral("pickup and three bars"),
         [](TNotationScore &s) {
             fillScore(s, {{QStringLiteral("L1C"), QStringLiteral("L1D"), QStringLiteral("L1E")}});
             s.anacrusisLength = 2400;
         }},
        {QStringLiteral("a short bar among quarters"),
         [=](TNotationScore &s) {
             // The third bar holds three quarters between full bars of four.
             fillScore(s, {{quarters, quarters, QStringLiteral("L4 CDE"), quarters}});
         }},
        {QStringLiteral("sixteenths"),
         [](TNotationScore &s) { fillScore(s, {{QStringLiteral("L16 CDEFGABAGFEDCDEF")}}); }},
        {QStringLiteral("crowded thirty-seconds"),
         [=](TNotationScore &s) { fillScore(s, {{crowded, wholeNote}}); }},
        {QStringLiteral("eight bars and a half bar"),
         [=](TNotationScore &s) { fillScore(s, {barsOf(8, quarters) << QStringLiteral("L2 CD")}); }},
        {QStringLiteral("two parts of eight bars"),
         [=](TNotationScore &s) { fillScore(s, {barsOf(8, quarters), barsOf(8, quarters)}); }},
        {QStringLiteral("three named parts"),
         [=](TNotationScore &s) { fillNamedParts(s, 3, 4, quarters); }},
        {QStringLiteral("parts in time"),
         [](TNotationScore &s) {
             fillPartsInTime(s, {QStringLiteral("O5 L1 C D"),
                                 QStringLiteral("O5 L1 C L4 C L0 E L4 G L4 E L2 F")});
         }},
        {QStringLiteral("rests between notes"),
         [](TNotationScore &s) { fillPartsInTime(s, {QStringLiteral("O5 L1 A R L1 A")}); }},
        {QStringLiteral("triplet"),
         [](TNotationScore &s) { fillPartsInTime(s, {QStringLiteral("O5 L8 T8:3:2 EEE L4 F L2 G")}); }},
        {QStringLiteral("chords"),
         [](TNotationScore &s) { fillPartsInTime(s, {QStringLiteral("O5 L0 CE L4 G L4 A L0 CEG")}); }},
        {QStringLiteral("common time"),
         [](TNotationScore &s) {
             // Set before the part is added, so that the music is laid out with this signature in
             // place.
             s.defaultTimeSignature = TTimeSigClass::tsC;
             fillPartsInTime(s, {QStringLiteral("O5 L1 C")});
         }},
        {QStringLiteral("three parts with chords"), [](TNotationScore &s) { buildThreeParts(s, 9); }},
        {QStringLiteral("tapped rhythm"), [](TNotationScore &s) { buildTappedRhythm(s); }},
        {QStringLiteral("melody"), [](TNotationScore &s) { buildMelody(s); }},
    };
}
