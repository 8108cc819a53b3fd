#include "exchange/importvaluecheck.h"

#include "data/levels/levelcontrollers.h"
#include "data/levels/levelstartingpitch.h"
#include "theory/catalogues/solfegesyllables.h"
#include "theory/interval.h"
#include "theory/musicconstants.h"
#include "theory/pitchrange.h"
#include "theory/tapenums.h"
#include "theory/tonality.h"
#include "topics/cadence/vcadlevel.h"
#include "topics/chords/vclucholevel.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/melody/vcousinlevel.h"
#include "topics/pitch/vabspitlevel.h"
#include "topics/pitch/vpitcomlevel.h"
#include "topics/pitch/vtunlevel.h"
#include "topics/rhythm/vpultaplevel.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <limits>

namespace {

// Firebird's type code of its small whole-number columns; the others read
// as 64-bit values are bigints, the rest integers.
constexpr int smallintType = 7;
constexpr qint64 smallintMinimum = std::numeric_limits<qint16>::min();
constexpr qint64 smallintMaximum = std::numeric_limits<qint16>::max();
constexpr qint64 integerMinimum = std::numeric_limits<qint32>::min();
constexpr qint64 integerMaximum = std::numeric_limits<qint32>::max();
constexpr qint64 bigintMinimum = std::numeric_limits<qint64>::min();
constexpr qint64 bigintMaximum = std::numeric_limits<qint64>::max();
constexpr int percentMaximum = 100;
constexpr int daysInWeek = 7;
constexpr int lastTimeslotType = 2;
constexpr int lastEntryType = 4;
// TCourse::alertTypes: none, highlight, popup, both.
constexpr int lastAlertType = 3;
// A course, a test, a topic's lessons.
constexpr int lastCourseType = 2;
// The score layouts of courses and tests: questions only, with the
// detailed score, the count with the detailed score, none.
constexpr int lastScoreDisplay = 3;
// Desktop only, desktop and browser.
constexpr int lastTargetPlatform = 1;
// The last of the attempts a learning platform may be sent the result of.
constexpr int worstAttempt = 5;
// A play count of -1 sets no limit.
constexpr int noPlayLimit = -1;
// The numeral styles of a harmony level's chord symbols: mixed case,
// capitals, capitals for major chords only.
constexpr int lastRomanStyle = 2;
// The interval groups: melodic up, melodic down, harmonic, then the
// sibling product's start and direction groups its files may bring.
constexpr int firstIntervalGroup = 1;
constexpr int lastIntervalGroup = 9;
// The pulse-tapping editor offers the bars from the second to the sixth.
constexpr int lastStartByBar = 6;
// A key signature, and a scale degree, counts up to the letters of the
// octave.
constexpr int mostAccidentals = Music::LettersPerOctave;
constexpr int lastScaleDegree = Music::LettersPerOctave;

using NarrowedColumn = TImportValueCheck::NarrowedColumn;

// The same narrowing of one column in each of the tables.
void narrowEach(QVector<NarrowedColumn> &columns, const QStringList &tables, const char *column,
                qint64 minimum, qint64 maximum)
{
    for (const QString &table : tables)
        columns.append({table, QLatin1String(column), minimum, maximum, {}, {}});
}

// The letters a level's range type is stored as.
QStringList rangeTypeCodes()
{
    QStringList codes;
    TPitchRange range;
    for (int type = TPitchRange::Unused; type <= TPitchRange::Custom; ++type) {
        range.rangeType = type;
        codes << range.typeCode();
    }
    return codes;
}

// The level settings: each topic's choices and the bounds its editor
// keeps, the detail tables' groups, tonalities and codes.
void appendLevelColumns(QVector<NarrowedColumn> &columns)
{
    const QStringList harmonyTables{"V_ADVCHOPRO", "V_ADVPARDIC", "V_CHOPRO", "V_PARDIC"};
    narrowEach(columns, harmonyTables, "CS_ROMAN", 0, lastRomanStyle);
    narrowEach(columns,
               harmonyTables + QStringList{"V_JAZCHOPRO", "V_MELCOM", "V_PITDIC", "V_SIGSIN"},
               "STARTING_PITCH", TLevelStartingPitch::TonicChord,
               TLevelStartingPitch::PerfectCadence);
    narrowEach(columns, {"V_MELDIC"}, "STARTING_PITCH", TLevelStartingPitch::noContext,
               TLevelStartingPitch::PerfectCadence);
    narrowEach(columns, {"V_CHOREC", "V_JAZCHO"}, "CHORD_STYLE", TVChoRecLevel::BlockChord,
               TVChoRecLevel::ArpeggioChordArpeggio);
    narrowEach(columns, {"V_TUN"}, "TUNING_VARIATION", TVTunLevel::leastVariation,
               TVTunLevel::mostTuningVariation);
    narrowEach(columns, {"V_TUN"}, "ANSWER_VARIATION", TVTunLevel::leastVariation,
               TVTunLevel::mostTuningVariation);
    narrowEach(columns, {"V_MOD"}, "SHARPS", 0, mostAccidentals);
    narrowEach(columns, {"V_MOD"}, "FLATS", 0, mostAccidentals);
    columns.append({"V_CAD", "TERMINOLOGY", TVCadLevel::TermUK, TVCadLevel::TermUSAuthentic, {}, {}});
    columns.append({"V_CLUCHO", "CHORDS", TVCluChoLevel::minimumChords,
                    TVCluChoLevel::maximumChords, {}, {}});
    columns.append({"V_COUSIN", "NUM_CHORD", TVCouSinLevel::minChords, TVCouSinLevel::maxChords,
                    {}, {}});
    // 0 while a level whose starting notes are the same names no distance.
    columns.append({"V_INTCOM", "STARTNOTE_INTERVAL", 0, TVIntComLevel::maxStartNoteInterval,
                    {}, {}});
    columns.append({"V_ABSPIT", "MIN_INTERVAL", 1, Music::SemitonesPerOctave, {}, {}});
    columns.append({"V_ABSPIT", "TUNING_A", TVAbsPitLevel::lowestTuningA,
                    TVAbsPitLevel::highestTuningA, {}, {}});
    columns.append({"V_JAZCHOPRO", "QUESTION_1_VARIATION", 0, percentMaximum, {}, {}});
    columns.append({"V_PITCOM", "MELODY_BARS", TVPitComLevel::TwoNotes,
                    TVPitComLevel::Melody8Bars, {}, {}});
    columns.append({"V_PULTAP", "START_BY_BAR", TVPulTapLevel::firstStartByBar, lastStartByBar,
                    {}, {}});
    narrowEach(columns,
               {"V_ABSPIT", "V_CHOIMI", "V_CHOSIN", "V_COUSIN", "V_INTIMI", "V_INTSIN",
                "V_JAZCHOIMI", "V_JAZCHOSIN", "V_JAZSCASIN", "V_NOTREC", "V_SCASIN"},
               "RANGE", 0, 0);
    for (NarrowedColumn &column : columns) {
        if (column.column == QLatin1String("RANGE"))
            column.texts = rangeTypeCodes();
    }

    columns.append({"L_CONTROLLER", "DEFAULT_CONTROLLER", TLevelControllers::noController,
                    TLevelControllers::ControllerCount - 1, {}, {}});
    columns.append({"L_INTERVAL", "GROUP_NUM", firstIntervalGroup, lastIntervalGroup, {}, {}});
    columns.append({"L_INTERVAL", "INTERVAL_NUM", 0, TIntervalNameClass::NUM_INTERVALS - 1, {}, {}});
    // A harmony level's progressions are in major or harmonic minor.
    narrowEach(columns,
               {"L_HARMONY_CHORD", "L_HARMONY_APPCHORD", "L_HARMONY_CAD_INTERNAL",
                "L_HARMONY_CAD_FINAL", "L_HARMONY_VOCAB"},
               "TONALITY", TTonalityClass::tonMajor, TTonalityClass::tonHarmonicMinor);
    // The applied dominant, dominant seventh and leading-note triad.
    columns.append({"L_HARMONY_APPCHORD", "APPLIED_CHORD", 13, 30, {13, 19, 30}, {}});
    columns.append({"L_KEY", "TONALITY", TTonalityClass::tonMajor, TTonalityClass::KeyTonalityMax,
                    {}, {}});
    columns.append({"L_KEY", "ACCIDENTALS", 0, mostAccidentals, {}, {}});
    // A melody may be atonal.
    narrowEach(columns, {"L_MELODY_TONALITY", "L_MELODY_SCADEG", "L_MELODY_NOTESET"},
               "TONALITY_NUM", TTonalityClass::tonAtonal, TTonalityClass::NUM_TONALITIES - 1);
    columns.append({"L_MELODY_SCADEG", "SCA_DEG_NUM", 1, lastScaleDegree, {}, {}});
    columns.append({"L_RHYTHM_TIME", "ACCURACY", TTapEnums::TRhyTap_Demi,
                    TTapEnums::NUM_RHYTAP_ACCURACY - 1, {}, {}});

    columns.append({"G_DRILL_OPTIONS", "SOLFEGE_DO_STYLE", TSolfegeSyllables::FixedDo,
                    TSolfegeSyllables::DoOnMajorTonic, {}, {}});
    // The cadence levels follow it: the same namings.
    columns.append({"G_DRILL_OPTIONS", "CADENCE_TERMINOLOGY", TVCadLevel::TermUK,
                    TVCadLevel::TermUSAuthentic, {}, {}});
}

const TImportValueCheck::NarrowedColumn *narrowedColumn(const QSqlField &field)
{
    for (const TImportValueCheck::NarrowedColumn &range : TImportValueCheck::narrowedColumns()) {
        if (field.name() == range.column && field.tableName() == range.table)
            return &range;
    }
    return nullptr;
}

void typeRange(const QSqlField &field, qint64 &minimum, qint64 &maximum)
{
    if (field.type() == QVariant::LongLong) {
        minimum = bigintMinimum;
        maximum = bigintMaximum;
    } else if (field.typeID() == smallintType) {
        const bool flag = TImportValueCheck::flagTables().contains(field.tableName());
        minimum = flag ? 0 : smallintMinimum;
        maximum = flag ? 1 : smallintMaximum;
    } else {
        minimum = integerMinimum;
        maximum = integerMaximum;
    }
    if (const TImportValueCheck::NarrowedColumn *range = narrowedColumn(field)) {
        minimum = range->minimum;
        maximum = range->maximum;
    }
}

QDateTime dateTimeOf(const QString &text)
{
    const QDateTime withMilliseconds = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (withMilliseconds.isValid())
        return withMilliseconds;
    // Firebird's own form puts a blank between the date and the time.
    QString isoText = text;
    if (isoText.size() > 10 && isoText.at(10) == QLatin1Char(' '))
        isoText[10] = QLatin1Char('T');
    return QDateTime::fromString(isoText, Qt::ISODateWithMs);
}

} // namespace

const QVector<TImportValueCheck::NarrowedColumn> &TImportValueCheck::narrowedColumns()
{
    static const QVector<NarrowedColumn> columns = [] {
        QVector<NarrowedColumn> columns{
            {"G_COURSE_ENTRY_DRILL", "QUESTIONS", 0, integerMaximum, {}, {}},
            // A question is worth a mark at least: the reports divide by the marks.
            {"G_COURSE_ENTRY_DRILL", "MARKS_PER_QUESTION", 1, integerMaximum, {}, {}},
            {"G_COURSE_ENTRY_DRILL", "PLAYS", noPlayLimit, integerMaximum, {}, {}},
            {"G_COURSE_ENTRY_DRILL", "PLAYS_2", noPlayLimit, integerMaximum, {}, {}},
            {"G_COURSE_ENTRY_DRILL", "PERC_FORWARD", 0, percentMaximum, {}, {}},
            {"G_COURSE_ENTRY_DRILL", "PERC_BACKWARD", 0, percentMaximum, {}, {}},
            {"G_COURSE_ENTRY", "ENTRY_TYPE", 0, lastEntryType, {}, {}},
            {"G_COURSE_ENTRY", "TIME_LIMIT_SECS", 0, integerMaximum, {}, {}},
            {"G_COURSE_ENTRY", "WARNING_TIME_SECS", 0, integerMaximum, {}, {}},
            {"G_COURSE_ENTRY", "TEST_PASS_PERCENTAGE", 0, percentMaximum, {}, {}},
            {"G_COURSE_ENTRY", "TEST_MAX_ATTEMPTS", 0, integerMaximum, {}, {}},
            {"G_COURSE_ENTRY", "TIMER_ALERT_TYPE", 0, lastAlertType, {}, {}},
            {"G_COURSE", "COURSE_TYPE", 0, lastCourseType, {}, {}},
            {"G_COURSE", "SCORE_DISPLAY", 0, lastScoreDisplay, {}, {}},
            {"G_COURSE", "TIMER_ALERT_TYPE", 0, lastAlertType, {}, {}},
            // The attempt whose result a learning platform is sent: the last,
            // the combined, the best or the worst completed one.
            {"G_COURSE", "LTI_RESULT_ATTEMPT_TYPE", 0, worstAttempt, {0, 2, 4, worstAttempt}, {}},
            {"G_COURSE", "TARGET_PLATFORM", 0, lastTargetPlatform, {}, {}},
            {"G_COURSE", "TIME_LIMIT", 0, integerMaximum, {}, {}},
            {"G_COURSE", "WARNING_TIME_SECS", 0, integerMaximum, {}, {}},
            {"G_COURSE_TIMESLOT", "TIMESLOT_TYPE", 0, lastTimeslotType, {}, {}},
            {"G_COURSE_TIMESLOT", "DAY_OF_WEEK", 1, daysInWeek, {}, {}},
        };
        appendLevelColumns(columns);
        return columns;
    }();
    return columns;
}

const QStringList &TImportValueCheck::flagTables()
{
    static const QStringList tables{
        "G_CLASS", "G_COURSE", "G_COURSE_ENTRY", "G_COURSE_ENTRY_DRILL", "G_COURSE_TIMESLOT",
        "G_DRILL_OPTIONS", "G_LEVEL", "G_SYLLABUS", "G_USER",
        "L_CAD_NAME", "L_CAD_NUMBER", "L_CHORD", "L_CHORD_CONTEXT", "L_CONTENT_QUESTION",
        "L_CONTROLLER", "L_DURATION", "L_HARMONY_APPCHORD", "L_HARMONY_CAD_FINAL",
        "L_HARMONY_CAD_INTERNAL", "L_HARMONY_CHORD", "L_HARMONY_VOCAB", "L_INSTRUMENT",
        "L_INTERVAL", "L_JAZHARMONY_PROG", "L_KEY", "L_MELODY_NOTESET", "L_MELODY_SCADEG",
        "L_MELODY_TONALITY", "L_RHYTHM_FRAGMENT", "L_RHYTHM_NOTE", "L_RHYTHM_TIME", "L_SCALE",
        "V_ABSPIT", "V_ADVCHOPRO", "V_ADVPARDIC", "V_CAD", "V_CHOCOM", "V_CHOIMI", "V_CHOPRO",
        "V_CHOREC", "V_CHOSIN", "V_CLUCHO", "V_COUSIN", "V_FOR", "V_INTCOM", "V_INTIMI",
        "V_INTREC", "V_INTSIN", "V_JAZCHO", "V_JAZCHOIMI", "V_JAZCHOPRO", "V_JAZCHOSIN",
        "V_JAZFOR", "V_JAZSCA", "V_JAZSCASIN", "V_MELCOM", "V_MELDIC", "V_METREC", "V_MOD",
        "V_NOTREC", "V_PARDIC", "V_PITCOM", "V_PITDIC", "V_PITIMI", "V_PULTAP", "V_RHYCOM",
        "V_RHYDIC", "V_RHYELE", "V_RHYELEDIC", "V_RHYIMI", "V_RHYSTY", "V_SCA", "V_SCASIN",
        "V_SIGSIN", "V_TUN",
    };
    return tables;
}

QString TImportValueCheck::problem(const QSqlField &field, int maxCharacters,
                                   const QString &text)
{
    if (text.isEmpty())
        return QString();
    switch (field.type()) {
    case QVariant::Int:
    case QVariant::LongLong: {
        bool isNumber = false;
        const qint64 value = text.toLongLong(&isNumber);
        qint64 minimum = 0;
        qint64 maximum = 0;
        typeRange(field, minimum, maximum);
        if (!isNumber || value < minimum || value > maximum)
            return tr("a whole number from %1 to %2").arg(minimum).arg(maximum);
        const NarrowedColumn *range = narrowedColumn(field);
        if (range && !range->choices.isEmpty() && !range->choices.contains(value)) {
            QStringList choices;
            for (const qint64 choice : range->choices)
                choices << QString::number(choice);
            return tr("one of %1").arg(choices.join(QStringLiteral(", ")));
        }
        return QString();
    }
    case QVariant::Double: {
        bool isNumber = false;
        text.toDouble(&isNumber);
        return isNumber ? QString() : tr("a number");
    }
    case QVariant::Date:
        return QDate::fromString(text, Qt::ISODate).isValid() ? QString()
                                                              : tr("a date (YYYY-MM-DD)");
    case QVariant::Time:
        return QTime::fromString(text, Qt::ISODateWithMs).isValid()
                   ? QString()
                   : tr("a time of day (HH:MM:SS)");
    case QVariant::DateTime:
        return dateTimeOf(text).isValid() ? QString() : tr("a date and time (YYYY-MM-DDTHH:MM:SS)");
    case QVariant::String: {
        if (maxCharacters > 0 && text.toUcs4().size() > maxCharacters)
            return tr("a text of at most %n characters", nullptr, maxCharacters);
        const NarrowedColumn *range = narrowedColumn(field);
        if (range && !range->texts.isEmpty() && !range->texts.contains(text))
            return tr("one of %1").arg(range->texts.join(QStringLiteral(", ")));
        return QString();
    }
    default:
        return QString();
    }
}
