// Rows of the scale catalogue as schools and content packs may store them:
// a scale's number, its notes as a music string, its solfege base degree
// and the direction a drill plays it in. One row a line, fields separated
// by ";": SCALE_NUM;NOTES_MP;SOLFEGE_BASE_DEGREE;direction

#include "fuzzinput.h"
#include "theory/catalogues/scale.h"
#include "theory/notes/notelist.h"

#include <QSqlDatabase>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kFieldCount = 4;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    if (fields.size() != kFieldCount)
        return 0;
    TScale scale;
    scale.SCALE_NUM = fields.at(0).trimmed().toInt();
    scale.name = QStringLiteral("fuzzed");
    scale.NOTES_MP = fields.at(1);
    scale.SOLFEGE_BASE_DEGREE = fields.at(2).trimmed().toInt();
    scale.solfegeDegree();
    scale.check(QSqlDatabase());

    QList<TMidiPlayNote> up;
    scale.noteList(up, TScale::Ascending);
    QList<TMidiPlayNote> played;
    scale.noteList(played, fields.at(3).trimmed().toInt());
    if (scale.SCALE_NUM == TScale::MelodicMinorNumber)
        return 0;
    QList<TMidiPlayNote> down;
    scale.noteList(down, TScale::Descending);
    std::reverse(down.begin(), down.end());
    fuzzCheck(down == up, "a scale comes down by the notes it goes up by");
    QList<TMidiPlayNote> upAndDown;
    scale.noteList(upAndDown, TScale::UpAndDown);
    fuzzCheck(upAndDown.size() == (up.size() < 2 ? up.size() : 2 * up.size() - 1),
              "up and down repeats no top note");
    return 0;
}
