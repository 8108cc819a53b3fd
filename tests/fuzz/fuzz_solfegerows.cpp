// A row of C_SOLFEGE as a content pack may store it, with a hand-sign
// picture: SOLFEGE_NUM;SOLFEGE_NAME;SCALE_DEGREE;PIC_1 (the rest of the
// input, bytes of any kind).

#include "fuzzinput.h"
#include "theory/catalogues/solfege.h"

#include <QSqlField>
#include <QSqlRecord>

namespace {

constexpr int kTextFieldCount = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = TFuzzInput(data, size).bytes();
    QList<QByteArray> fields;
    int from = 0;
    for (int i = 0; i < kTextFieldCount; ++i) {
        const int end = bytes.indexOf(';', from);
        if (end < 0)
            return 0;
        fields.append(bytes.mid(from, end - from));
        from = end + 1;
    }
    const QByteArray picture = bytes.mid(from);

    // The engine hands numbers over as numbers; a field that is none stands
    // for NULL.
    QSqlRecord record;
    const char *const names[kTextFieldCount] = {"SOLFEGE_NUM", "SOLFEGE_NAME", "SCALE_DEGREE"};
    QList<int> numbers;
    for (int i = 0; i < kTextFieldCount; ++i) {
        const QString text = QString::fromUtf8(fields.at(i));
        const bool numeric = i != 1;
        QSqlField field(QLatin1String(names[i]), numeric ? QVariant::Int : QVariant::String);
        bool isNumber = false;
        numbers.append(text.toInt(&isNumber));
        if (!numeric)
            field.setValue(text);
        else if (isNumber)
            field.setValue(numbers.last());
        record.append(field);
    }
    QSqlField pictureField(QStringLiteral("PIC_1"), QVariant::ByteArray);
    pictureField.setValue(picture);
    record.append(pictureField);

    const TSolfege solfege = TSolfege::fromRecord(record);
    fuzzCheck(solfege.name == QString::fromUtf8(fields.at(1)), "the syllable is kept as stored");
    fuzzCheck(solfege.number == numbers.at(0), "the number is read, NULL as 0");
    fuzzCheck(solfege.scaleDegree == numbers.at(2), "the degree is read, NULL as 0");
    fuzzCheck(solfege.picture == picture, "the picture keeps its bytes");
    return 0;
}
