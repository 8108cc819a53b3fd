// ALSA's list of PCM names as the system's configuration gives it: each
// line one entry, its name, description ("|" within it for a new line) and
// direction separated by tabs; a first "d" has the default PCM open. Whatever the entries, the device lists give
// every device a name of its own, "Default" first exactly when the default
// PCM opens, the exclusive devices last and only PCMs that were listed.

#include "fuzzinput.h"
#include "sound/alsa/alsaproperties.h"

#include <QSet>
#include <QStringList>

namespace {

QList<TAlsaHint> hintsOf(const QString &text)
{
    QList<TAlsaHint> hints;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        TAlsaHint hint;
        hint.name = fields.value(0);
        hint.description = fields.value(1).replace(QLatin1Char('|'), QLatin1Char('\n'));
        hint.direction = fields.value(2);
        hints.append(hint);
    }
    return hints;
}

// About every other PCM name opens; the default one as the input says.
bool opens(const QString &pcmName, bool defaultOpens)
{
    return pcmName == QLatin1String("default") ? defaultOpens : qHash(pcmName) % 2 == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TFuzzInput(data, size).text();
    const bool defaultOpens = text.startsWith(QLatin1Char('d'));
    const QList<TAlsaHint> hints = hintsOf(text);
    QSet<QString> listedNames;
    for (const TAlsaHint &hint : hints)
        listedNames.insert(hint.name);
    for (const bool isInput : {false, true}) {
        const QList<TAlsaDevice> devices = alsaDevicesOfHints(
            hints, isInput, [defaultOpens](const QString &pcm) { return opens(pcm, defaultOpens); });
        QSet<QString> names;
        bool exclusiveSeen = false;
        for (int i = 0; i < devices.size(); ++i) {
            const TAlsaDevice &device = devices.at(i);
            fuzzCheck(!names.contains(device.displayName), "every device has a name of its own");
            names.insert(device.displayName);
            const bool exclusive = device.pcmName.startsWith(QLatin1String("plughw"));
            fuzzCheck(exclusive || !exclusiveSeen, "the exclusive devices come last");
            exclusiveSeen = exclusiveSeen || exclusive;
            fuzzCheck((i == 0 && defaultOpens) || listedNames.contains(device.pcmName),
                      "only listed PCMs are offered");
        }
        fuzzCheck(defaultOpens == (!devices.isEmpty() && devices.first().pcmName == QLatin1String("default")
                                   && devices.first().displayName == QLatin1String("Default")),
                  "Default comes first exactly when it opens");
    }
    return 0;
}
