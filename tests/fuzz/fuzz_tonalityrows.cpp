// Rows of the tonality catalogue as a school's reference tables may store
// them, read by the catalogue's load from a small in-memory database after
// the time signatures: one row a line, fields separated by ";":
// TONALITY_NUM;TONALITY_NAME;TONALITY_SEQUENCE;IS_MINOR;NUM_STEPS;VALID_DEGREES
// A row the catalogue cannot hold is refused with a message; every
// tonality read has its degrees among its steps.

#include "core/base/taskresult.h"
#include "fuzzinput.h"
#include "smalltimesigcatalogue.h"
#include "theory/tonalitydata.h"

#include <QStringList>

namespace {

constexpr int kFieldCount = 6;
const QString kCreate = QStringLiteral(
    "CREATE TABLE C_TONALITY (TONALITY_NUM INTEGER, TONALITY_NAME VARCHAR(40), "
    "TONALITY_SEQUENCE INTEGER, IS_MINOR INTEGER, NUM_STEPS INTEGER, VALID_DEGREES VARCHAR(40))");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList rows = TFuzzInput(data, size).text().split(QLatin1Char('\n'));
    TTaskResult result;
    if (!loadSmallTimeSigTablesWith(result, QStringLiteral("C_TONALITY"), kCreate, kFieldCount,
                                    rows)) {
        fuzzCheck(!result.message().isEmpty(), "a refused catalogue says why");
        return 0;
    }
    for (const QString &row : rows) {
        const TTonalityItem &item =
            TTonalityData::tonalityItem(row.section(QLatin1Char(';'), 0, 0).trimmed().toInt());
        for (const int degree : item.validDegrees)
            fuzzCheck(degree >= 1 && degree <= item.numSteps, "a tonality's degrees are its steps");
    }
    return 0;
}
