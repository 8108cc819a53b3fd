/*
 * Builds the device list in two stages: alsaPcmHints copies ALSA's hints into Qt values, and
 * alsaDevicesOfHints filters, names and orders them without calling ALSA, since the test whether a
 * PCM opens comes in as a function. alsaListDevices joins the two, with alsaPcmOpens as that test.
 * Listing and probing both route ALSA's messages to the log first, so that the complaints about a
 * PCM that does not open land there.
 */
#include "sound/alsa/alsaproperties.h"

#include <alsa/asoundlib.h>

#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

Q_LOGGING_CATEGORY(lcAlsa, "Alsa")

const char *const kAlsaDefaultDeviceName = "Default";
const char *const kAlsaDefaultPcmName = "default";

namespace {

// The longest ALSA complaint kept whole in the log.
constexpr int kErrorLineLength = 512;

// ALSA calls this with printf-style arguments. An error of 0 means that the complaint has no error
// code, and the line then ends after the text.
void logAlsaError(const char *file, int line, const char *function, int error,
                  const char *format, ...)
{
    char text[kErrorLineLength];
    va_list arguments;
    va_start(arguments, format);
    // A longer text is cut to 511 bytes and a closing null, so the buffer cannot overflow.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    qCWarning(lcAlsa, "%s:%d %s: %s%s%s", file, line, function, text, error ? ": " : "",
              error ? snd_strerror(error) : "");
}

// The kinds of PCM (the name before any arguments) that share the sound
// with other programs: those of a card, which ALSA lists only for the cards
// there are, and the sound servers, listed whenever their plugin is
// installed and so offered only when they answer. Then the one kind listed
// as taking a card alone.
const char *const kCardSharedKinds[] = {"default", "sysdefault", "dmix", "dsnoop"};
const char *const kServerKinds[] = {"pulse", "pipewire"};
const char *const kExclusiveKind = "plughw";
const char *const kInputDirection = "Input";
const char *const kOutputDirection = "Output";

// Takes ownership of the text, which ALSA allocates with malloc. An absent hint is null: it
// becomes an empty string, and free accepts it.
QString takeHintText(char *text)
{
    const QString value = QString::fromUtf8(text);
    std::free(text);
    return value;
}

// "dmix:CARD=PCH,DEV=0" gives "dmix"; a name without a colon is its own kind.
QString pcmKind(const QString &pcmName)
{
    return pcmName.section(QLatin1Char(':'), 0, 0);
}

// The mixer of a PCM: its card's control device, else the control device
// of the same name (as the sound servers define one).
QString mixerOfPcm(const QString &pcmName)
{
    // The card's id ends at the next comma, so "plughw:CARD=PCH,DEV=3" gives "hw:CARD=PCH", while
    // "pulse" has no card and stays "pulse".
    static const QRegularExpression cardArgument(QStringLiteral("CARD=([^,]+)"));
    const QRegularExpressionMatch card = cardArgument.match(pcmName.section(QLatin1Char(':'), 1));
    return card.hasMatch() ? QStringLiteral("hw:CARD=") + card.captured(1) : pcmName;
}

// The description's lines joined into one, or the PCM name without one.
QString describedName(const TAlsaHint &hint, bool firstLineOnly)
{
    // The lines "HDA Intel" and "Front speakers" give "HDA Intel: Front speakers", or "HDA Intel"
    // alone with firstLineOnly. Blank lines are left out, so they add no empty part.
    QStringList lines;
    for (const QString &line : hint.description.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    if (lines.isEmpty())
        return hint.name;
    return firstLineOnly ? lines.first() : lines.join(QStringLiteral(": "));
}

template<size_t Count>
bool isOneOf(const QString &kind, const char *const (&kinds)[Count])
{
    for (const char *one : kinds) {
        if (kind == QLatin1String(one))
            return true;
    }
    return false;
}

} // namespace

QString alsaErrorText(const QString &context, int error)
{
    const QString prefix = context + QStringLiteral(": ");
    return error == 0 ? prefix : prefix + QString::fromUtf8(snd_strerror(error));
}

void alsaRouteErrorsToLog()
{
    // The handler belongs to the whole ALSA library, so one call installs it for the process;
    // call_once lets threads that arrive together wait until it is in place.
    static std::once_flag installed;
    std::call_once(installed, [] { snd_lib_error_set_handler(logAlsaError); });
}

QList<TAlsaHint> alsaPcmHints()
{
    alsaRouteErrorsToLog();
    QList<TAlsaHint> hints;
    void **list = nullptr;
    // Card -1 asks for the hints of all cards. On an error there is no list to free and the result
    // is empty.
    if (snd_device_name_hint(-1, "pcm", &list) < 0)
        return hints;
    // A null entry ends the list.
    for (void **entry = list; *entry; ++entry) {
        TAlsaHint hint;
        hint.name = takeHintText(snd_device_name_get_hint(*entry, "NAME"));
        hint.description = takeHintText(snd_device_name_get_hint(*entry, "DESC"));
        hint.direction = takeHintText(snd_device_name_get_hint(*entry, "IOID"));
        if (!hint.name.isEmpty())
            hints.append(hint);
    }
    snd_device_name_free_hint(list);
    return hints;
}

bool alsaPcmOpens(const QString &pcmName, bool isInput)
{
    alsaRouteErrorsToLog();
    snd_pcm_t *pcm = nullptr;
    // Opened without blocking, a device that is held answers -EBUSY at once instead of keeping the
    // caller waiting for its holder.
    const int error = snd_pcm_open(&pcm, pcmName.toUtf8().constData(),
                                   isInput ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK,
                                   SND_PCM_NONBLOCK);
    if (error == 0)
        snd_pcm_close(pcm);
    return error == 0 || error == -EBUSY;
}

QList<TAlsaDevice> alsaDevicesOfHints(const QList<TAlsaHint> &hints, bool isInput,
                                      const std::function<bool(const QString &)> &opens)
{
    const QLatin1String direction(isInput ? kInputDirection : kOutputDirection);
    QList<TAlsaDevice> devices;
    QStringList names;
    QStringList pcms;
    // Keeps names, pcms and devices in step. The first listing of a PCM wins, so the order of the
    // calls below decides both the order and the naming.
    const auto add = [&devices, &names, &pcms](const QString &displayName, const QString &pcmName) {
        if (pcms.contains(pcmName))
            return;
        TAlsaDevice device;
        device.displayName = displayName;
        // A loop, since the lengthened name may be taken as well. A second "USB Audio" with the
        // PCM "dmix:CARD=B" becomes "USB Audio (dmix:CARD=B)".
        while (names.contains(device.displayName))
            device.displayName += QStringLiteral(" (%1)").arg(pcmName);
        device.pcmName = pcmName;
        device.mixerName = mixerOfPcm(pcmName);
        names.append(device.displayName);
        pcms.append(pcmName);
        devices.append(device);
    };
    const QString defaultPcm = QString::fromLatin1(kAlsaDefaultPcmName);
    if (opens(defaultPcm))
        add(QString::fromLatin1(kAlsaDefaultDeviceName), defaultPcm);
    QList<TAlsaHint> exclusive;
    for (const TAlsaHint &hint : hints) {
        // ALSA gives no direction for a PCM that works both ways, so an empty one fits either
        // list.
        if (!hint.direction.isEmpty() && hint.direction != direction)
            continue;
        const QString kind = pcmKind(hint.name);
        // Exclusive devices are held back until all shared ones are listed. The default PCM is
        // skipped because the probe above has already decided on it, and its hint must not bring
        // it back. Only server kinds are probed here, and kinds in none of the lists are left out.
        if (kind == QLatin1String(kExclusiveKind))
            exclusive.append(hint);
        else if ((isOneOf(kind, kCardSharedKinds)
                  && hint.name != defaultPcm)
                 || (isOneOf(kind, kServerKinds) && opens(hint.name)))
            add(describedName(hint, false), hint.name);
    }
    for (const TAlsaHint &hint : qAsConst(exclusive))
        add(QStringLiteral("%1 (exclusive)").arg(describedName(hint, true)), hint.name);
    return devices;
}

QList<TAlsaDevice> alsaListDevices(bool isInput)
{
    return alsaDevicesOfHints(alsaPcmHints(), isInput, [isInput](const QString &pcmName) {
        return alsaPcmOpens(pcmName, isInput);
    });
}
