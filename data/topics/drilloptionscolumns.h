#ifndef DATA_TOPICS_DRILLOPTIONSCOLUMNS_H
#define DATA_TOPICS_DRILLOPTIONSCOLUMNS_H

class QSqlRecord;

// Where the columns of the drill-option tables stand in a query's rows,
// found once per query; -1 for a column the query lacks. The readers of
// many options at once (syllabi, courses) locate them once and read every
// row by position.
class TDrillOptionsColumns
{
public:
    void locate(const QSqlRecord &record);

    int RHYTHM_US = -1;
    int RHYTHM_UK = -1;
    int SOLFEGE_DO_STYLE = -1;
    int INSTRUMENT_NUMBER = -1;
    int RANDOM_INSTRUMENT = -1;
    int DRUM_NUMBER = -1;
    int DRUM_NUMBER_TAP = -1;
    int DRUM_NUMBER_TAP_LEFT = -1;
    int DRUM_NUMBER_TAP_RIGHT = -1;
    int METRONOME_START = -1;
    int METRONOME_BEAT = -1;
    int CADENCE_TERMINOLOGY = -1;
    int DRILL_OPTIONS_NUM = -1;
};

// G_DRILL_SOLFEGE: the three forms of degrees 1 to 7, index degree - 1.
class TDrillSolfegeColumns
{
public:
    void locate(const QSqlRecord &record);

    int DRILL_OPTIONS_NUM = -1;
    int SYLLABLES_MOVABLE = -1;
    int BASE[7] = {-1, -1, -1, -1, -1, -1, -1};
    int SHARP[7] = {-1, -1, -1, -1, -1, -1, -1};
    int FLAT[7] = {-1, -1, -1, -1, -1, -1, -1};
};

class TDrillChordSymbolColumns
{
public:
    void locate(const QSqlRecord &record);

    int DRILL_OPTIONS_NUM = -1;
    int SYMBOL_NUM = -1;
    int ENABLED = -1;
};

class TDrillGroupingColumns
{
public:
    void locate(const QSqlRecord &record);

    int DRILL_OPTIONS_NUM = -1;
    int TIME_SIG_NUM = -1;
    int GROUPING_NUM = -1;
};

#endif // DATA_TOPICS_DRILLOPTIONSCOLUMNS_H
