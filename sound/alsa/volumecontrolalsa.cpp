/*
 * Maps the integer volume range of a mixer element to a level from 0 to 1 and back. Creation opens
 * a mixer, attaches the card, loads its elements and looks for one with a volume in the wanted
 * direction. The control then owns the mixer handle, and the element pointer is valid only while
 * that handle is open. The range is asked for again on every read and write, so no level is
 * cached.
 */
#include "sound/alsa/volumecontrolalsa.h"

#include "sound/alsa/alsaproperties.h"

#include <QSocketNotifier>
#include <QVector>

#include <alsa/asoundlib.h>

#include <cmath>

namespace {

const char *const kPlaybackElements[] = {"Master", "PCM"};
const char *const kCaptureElement = "Capture";

snd_mixer_elem_t *findElement(snd_mixer_t *mixer, const char *name, bool isInput)
{
    snd_mixer_selem_id_t *id = nullptr;
    // The id lives on this function's stack, so it needs no free and must not outlive the call.
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_name(id, name);
    snd_mixer_elem_t *element = snd_mixer_find_selem(mixer, id);
    if (!element)
        return nullptr;
    // An element may have only a switch or serve only the other direction; it is passed over like
    // a missing one.
    const bool hasVolume = isInput ? snd_mixer_selem_has_capture_volume(element)
                                   : snd_mixer_selem_has_playback_volume(element);
    return hasVolume ? element : nullptr;
}

} // namespace

TVolumeControlAlsa *TVolumeControlAlsa::create(const QString &mixerName, bool isInput,
                                               QObject *parent)
{
    alsaRouteErrorsToLog();
    snd_mixer_t *mixer = nullptr;
    if (snd_mixer_open(&mixer, 0) < 0)
        return nullptr;
    const QByteArray name = mixerName.toUtf8();
    snd_mixer_elem_t *element = nullptr;
    if (snd_mixer_attach(mixer, name.constData()) >= 0
        && snd_mixer_selem_register(mixer, nullptr, nullptr) >= 0 && snd_mixer_load(mixer) >= 0) {
        if (isInput) {
            element = findElement(mixer, kCaptureElement, true);
        } else {
            for (const char *candidate : kPlaybackElements) {
                element = findElement(mixer, candidate, false);
                if (element)
                    break;
            }
        }
    }
    // A failed attach, register or load ends here too, as the element is still null; the mixer has
    // no owner yet and must be closed.
    if (!element) {
        snd_mixer_close(mixer);
        return nullptr;
    }
    return new TVolumeControlAlsa(mixer, element, isInput, parent);
}

TVolumeControlAlsa::TVolumeControlAlsa(snd_mixer_t *mixer, snd_mixer_elem_t *element,
                                       bool isInput, QObject *parent)
    : TVolumeControl(parent), m_mixer(mixer), m_element(element), m_isInput(isInput)
{
    watchChanges();
}

TVolumeControlAlsa::~TVolumeControlAlsa()
{
    snd_mixer_close(m_mixer);
}

void TVolumeControlAlsa::watchChanges()
{
    const int count = snd_mixer_poll_descriptors_count(m_mixer);
    if (count <= 0)
        return;
    QVector<pollfd> descriptors(count);
    snd_mixer_poll_descriptors(m_mixer, descriptors.data(), unsigned(count));
    for (const pollfd &descriptor : qAsConst(descriptors)) {
        auto *notifier = new QSocketNotifier(descriptor.fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] {
            // Handling the events also drains the descriptors, without which the notifiers would
            // keep firing; zero events or an error emit nothing.
            if (snd_mixer_handle_events(m_mixer) > 0)
                emit volumeLevelChanged(volume());
        });
    }
}

void TVolumeControlAlsa::setVolume(float value)
{
    long low = 0;
    long high = 0;
    if (m_isInput)
        snd_mixer_selem_get_capture_volume_range(m_element, &low, &high);
    else
        snd_mixer_selem_get_playback_volume_range(m_element, &low, &high);
    // With a range of 0 to 87, a value of 0.5 gives 43.5, rounded to level 44, which volume()
    // reads back as about 0.506. Values outside 0 to 1 are clamped first.
    const long level = low + std::lround(double(qBound(0.0F, value, 1.0F)) * double(high - low));
    if (m_isInput)
        snd_mixer_selem_set_capture_volume_all(m_element, level);
    else
        snd_mixer_selem_set_playback_volume_all(m_element, level);
}

float TVolumeControlAlsa::volume() const
{
    long low = 0;
    long high = 0;
    long level = 0;
    if (m_isInput) {
        snd_mixer_selem_get_capture_volume_range(m_element, &low, &high);
        snd_mixer_selem_get_capture_volume(m_element, SND_MIXER_SCHN_FRONT_LEFT, &level);
    } else {
        snd_mixer_selem_get_playback_volume_range(m_element, &low, &high);
        snd_mixer_selem_get_playback_volume(m_element, SND_MIXER_SCHN_FRONT_LEFT, &level);
    }
    // Only the front left channel is read, though setting writes them all. An empty range counts
    // as full volume and avoids a division by zero.
    return high > low ? float(level - low) / float(high - low) : 1.0F;
}
