#include "sound/alsa/alsaproperties.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

Q_LOGGING_CATEGORY(lcAlsa, "Alsa")

const char *const kAlsaDefaultDeviceName = "Default";
const char *const kAlsaDefaultPcmName = "default";

namespace {

// The longest ALSA complaint kept whole in the log.
constexpr int kErrorLineLength = 512;

void logAlsaError(const char *file, int line, const char *function, int error,
                  const char *format, ...)
{
    char text[kErrorLineLength];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    qCWarning(lcAlsa, "%s:%d %s: %s%s%s", file, line, function, text, error ? ": " : "",
              error ? snd_strerror(error) : "");
}

// Appends the devices of one card that have the direction's stream.
void listCardDevices(int card, snd_pcm_stream_t stream, QList<TAlsaDevice> &devices)
{
    snd_ctl_t *control = nullptr;
    const QByteArray controlName = QByteArray("hw:") + QByteArray::number(card);
    if (snd_ctl_open(&control, controlName.constData(), 0) < 0)
        return;
    snd_ctl_card_info_t *cardInfo = nullptr;
    snd_pcm_info_t *pcmInfo = nullptr;
    snd_ctl_card_info_malloc(&cardInfo);
    snd_pcm_info_malloc(&pcmInfo);
    if (cardInfo && pcmInfo && snd_ctl_card_info(control, cardInfo) >= 0) {
        const QString cardName = QString::fromUtf8(snd_ctl_card_info_get_name(cardInfo));
        const QString cardId = QString::fromUtf8(snd_ctl_card_info_get_id(cardInfo));
        int device = -1;
        while (snd_ctl_pcm_next_device(control, &device) >= 0 && device >= 0) {
            snd_pcm_info_set_device(pcmInfo, unsigned(device));
            snd_pcm_info_set_subdevice(pcmInfo, 0);
            snd_pcm_info_set_stream(pcmInfo, stream);
            if (snd_ctl_pcm_info(control, pcmInfo) < 0)
                continue;
            TAlsaDevice entry;
            entry.displayName =
                cardName + QStringLiteral(": ") + QString::fromUtf8(snd_pcm_info_get_name(pcmInfo));
            entry.pcmName = QStringLiteral("plughw:CARD=%1,DEV=%2").arg(cardId).arg(device);
            devices.append(entry);
        }
    }
    snd_pcm_info_free(pcmInfo);
    snd_ctl_card_info_free(cardInfo);
    snd_ctl_close(control);
}

} // namespace

QString alsaErrorText(const QString &context, int error)
{
    const QString prefix = context + QStringLiteral(": ");
    return error == 0 ? prefix : prefix + QString::fromUtf8(snd_strerror(error));
}

void alsaRouteErrorsToLog()
{
    static std::once_flag installed;
    std::call_once(installed, [] { snd_lib_error_set_handler(logAlsaError); });
}

QList<TAlsaDevice> alsaListDevices(bool isInput)
{
    alsaRouteErrorsToLog();
    const snd_pcm_stream_t stream = isInput ? SND_PCM_STREAM_CAPTURE : SND_PCM_STREAM_PLAYBACK;
    QList<TAlsaDevice> cards;
    int card = -1;
    while (snd_card_next(&card) >= 0 && card >= 0)
        listCardDevices(card, stream, cards);
    if (cards.isEmpty())
        return cards;
    TAlsaDevice defaultDevice;
    defaultDevice.displayName = QString::fromLatin1(kAlsaDefaultDeviceName);
    defaultDevice.pcmName = QString::fromLatin1(kAlsaDefaultPcmName);
    cards.prepend(defaultDevice);
    return cards;
}
