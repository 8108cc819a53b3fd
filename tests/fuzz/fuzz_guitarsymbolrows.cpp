// A row of C_GUITAR_SYMBOL as a content pack may store it, one field a
// column, separated by ";":
// GS_NUM;CHORD;E_STRING_HIGH;B_STRING;G_STRING;D_STRING;A_STRING;E_STRING_LOW;BARRE

#include "fuzzinput.h"
#include "theory/catalogues/guitarsymbol.h"

#include <QSqlField>
#include <QSqlRecord>
#include <QStringList>

namespace {

// Turns one line of text into a nine-column record and checks that the symbol built from it keeps
// the stored values. These indexes tie the split fields, the column names and the checks to one
// column order.
constexpr int kFieldCount = 9;
constexpr int kFirstString = 2;
constexpr int kBarreField = 8;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList fields = TFuzzInput(data, size).text().split(QLatin1Char(';'));
    // Empty parts count as fields, so eight separators alone pass with nine empty fields, while a
    // separator inside a chord name makes ten and ends the run.
    if (fields.size() != kFieldCount)
        return 0;
    QStringList columns = {QStringLiteral("GS_NUM"), QStringLiteral("CHORD")};
    for (const char *column : TGuitarSymbol::stringColumns)
        columns.append(QLatin1String(column));
    columns.append(QStringLiteral("BARRE"));

    // The engine hands numbers over as numbers; a field that is none stands
    // for NULL.
    bool barreIsNumber = false;
    const int barre = fields.at(kBarreField).toInt(&barreIsNumber);
    QSqlRecord record;
    for (int i = 0; i < kFieldCount; ++i) {
        const bool numeric = i == 0 || i == kBarreField;
        // A field is null until a value is set, so "x" in a numeric column stays NULL with type
        // Int, while an empty text column holds an empty string.
        QSqlField field(columns.at(i), numeric ? QVariant::Int : QVariant::String);
        bool isNumber = false;
        const int number = fields.at(i).toInt(&isNumber);
        if (!numeric)
            field.setValue(fields.at(i));
        else if (isNumber)
            field.setValue(number);
        record.append(field);
    }
    const TGuitarSymbol symbol = TGuitarSymbol::fromRecord(record);
    fuzzCheck(symbol.CHORD == fields.at(1), "the chord name is kept as stored");
    fuzzCheck(symbol.displayName.startsWith(symbol.CHORD),
              "the display name starts with the chord");
    // For example, "2" and "-1" set BARRE, while "0", "x" and an empty field leave it false.
    fuzzCheck(symbol.BARRE == (barreIsNumber && barre != 0), "BARRE is set by a non-zero number");
    fuzzCheck(symbol.BARRE || symbol.displayName == symbol.CHORD,
              "only a barre shape carries the mark");
    // String i comes from field 2 + i: the high E from field 2, the low E from field 7, just
    // before BARRE.
    for (int i = 0; i < TGuitarSymbol::StringCount; ++i)
        fuzzCheck(symbol.strings.at(i) == fields.at(kFirstString + i), "string codes are kept");
    return 0;
}
