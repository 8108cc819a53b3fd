// The guitar chord boxes: six string codes from the guitar-symbol catalogue
// and from lesson pages, painted as the result pages and lessons show them.
// The input's lines are the codes, high E first.

#include "drill/instruments/guitartab.h"
#include "fuzzinput.h"

#include <QApplication>
#include <QImage>

namespace {

QApplication &application()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication instance(argc, argv);
    return instance;
}

QImage paint(TGuitarTab &tab)
{
    tab.resize(tab.minimumSize());
    QImage image(tab.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    tab.render(&image);
    return image;
}

// Only "O", "U", "P" with a digit and "B" with two digits draw anything.
bool drawsSomething(const QString &code)
{
    if (code.startsWith(QLatin1Char('O')) || code.startsWith(QLatin1Char('U')))
        return true;
    if (code.startsWith(QLatin1Char('P')))
        return code.size() >= 2 && code.at(1).isDigit();
    if (code.startsWith(QLatin1Char('B')))
        return code.size() >= 3 && code.at(1).isDigit() && code.at(2).isDigit();
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    application();
    const QStringList codes = TFuzzInput(data, size).text().split(QLatin1Char('\n'));

    TGuitarTab tab;
    tab.setStrings(codes);
    const QImage picture = paint(tab);

    // The lesson pages set the same codes one property at a time.
    TGuitarTab byName;
    const char *const properties[] = {"string1EHigh", "string2B", "string3G",
                                      "string4D",     "string5A", "string6ELow"};
    bool anyDrawn = false;
    for (int i = 0; i < TGuitarTab::StringCount; ++i) {
        byName.setProperty(properties[i], codes.value(i));
        fuzzCheck(byName.property(properties[i]).toString() == codes.value(i),
                  "a property keeps its code");
        anyDrawn = anyDrawn || drawsSomething(codes.value(i));
    }
    fuzzCheck(paint(byName) == picture, "codes set by name paint as the list does");

    if (!anyDrawn) {
        TGuitarTab empty;
        fuzzCheck(picture == paint(empty), "unknown codes draw nothing");
    }
    return 0;
}
