/*
 * Plays one sound at a time from a row of buttons and keeps Play and Stop in step with the audio
 * system. The setters pick the source, on_btnPlay_clicked starts it, and setPlaying is the one
 * place that changes m_playing together with the two buttons and the tool tip. A start first stops
 * all sound, and the end of a sound comes back through playFinished.
 */
#include "student/playcontrols.h"

#include "core/formutilities.h"
#include "core/messageroutines.h"
#include "notation/model/notationscore.h"
#include "sound/audiosystem.h"
#include "sound/media/mediasource.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVariant>

namespace {
constexpr QSize playControlsSize(277, 23);
constexpr int playControlsSpacing = 6;
constexpr float playControlsGain = 1.0f;

QPushButton *playControlsButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    // The name ties the button to its slot: "btnPlay" and clicked() match on_btnPlay_clicked in
    // connectSlotsByName, so the buttons must exist with their names before that call.
    button->setObjectName(QLatin1String(name));
    button->setProperty("style", QStringLiteral("btnTool"));
    return button;
}
} // namespace

TPlayControls::TPlayControls(QWidget *parent)
    : QFrame(parent),
      m_btnPlay(playControlsButton(this, "btnPlay")),
      m_btnStop(playControlsButton(this, "btnStop")),
      m_btnSkipBack(playControlsButton(this, "btnSkipBack")),
      m_btnSkipForward(playControlsButton(this, "btnSkipForward"))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PlayControls"));
    resize(playControlsSize);
    setFrameShape(QFrame::NoFrame);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(playControlsSpacing);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : {m_btnPlay, m_btnStop, m_btnSkipBack, m_btnSkipForward})
        layout->addWidget(button);
    QMetaObject::connectSlotsByName(this);

    m_btnStop->hide();
    m_btnSkipBack->hide();
    m_btnSkipForward->hide();
    m_defaultToolTip = toolTip();
    TAudioSystem *sound = TAudioSystem::instance();
    // The player reports the end from its timer thread: queued to this one.
    connect(&sound->midiPlay, &TMidiPlay::MidiPlayStopped, this, &TPlayControls::playFinished);
    connect(sound, &TAudioSystem::wavePlayStopped, this, &TPlayControls::playFinished);
    addButtonImages(this);
}

void TPlayControls::setScore(TNotationScore *score)
{
    // Kept as a plain pointer, like the extract: the owner must set something else before
    // destroying it.
    m_score = score;
    m_extract = nullptr;
    m_soundData.clear();
    setEnabled(score != nullptr);
}

void TPlayControls::setExtract(TContentExtract *extract)
{
    m_score = nullptr;
    m_extract = extract;
    m_soundData.clear();
    setEnabled(extract != nullptr);
}

void TPlayControls::setSoundData(const QByteArray &data)
{
    m_score = nullptr;
    m_extract = nullptr;
    m_soundData = data;
    setEnabled(!data.isEmpty());
}

void TPlayControls::setMediaSource(TMediaSource *source)
{
    // Cleared because on_btnPlay_clicked tries the media source last; a score left here would play
    // instead.
    m_score = nullptr;
    m_extract = nullptr;
    m_soundData.clear();
    m_mediaSource = source;
    setEnabled(source != nullptr);
}

void TPlayControls::setDefaultToolTip(const QString &text)
{
    m_defaultToolTip = text;
    setToolTip(text);
}

void TPlayControls::setSkipBackVisible(bool visible)
{
    m_btnSkipBack->setVisible(visible);
}

void TPlayControls::setSkipForwardVisible(bool visible)
{
    m_btnSkipForward->setVisible(visible);
}

void TPlayControls::togglePlay()
{
    if (m_playing)
        on_btnStop_clicked();
    else
        on_btnPlay_clicked();
}

void TPlayControls::restart()
{
    // Without this stop, the click slot would find m_playing set and only stop.
    stopAll();
    on_btnPlay_clicked();
}

void TPlayControls::setPlaying(bool playing)
{
    m_playing = playing;
    m_btnPlay->setVisible(!playing);
    m_btnStop->setVisible(playing);
    setToolTip(playing ? tr("Stop playing") : m_defaultToolTip);
}

void TPlayControls::stopAll()
{
    TAudioSystem::instance()->stopAll();
    setPlaying(false);
}

void TPlayControls::on_btnPlay_clicked()
{
    // Read before stopAll, which clears m_playing. Play pressed while playing therefore only
    // stops.
    const bool wasPlaying = m_playing;
    stopAll();
    if (wasPlaying)
        return;
    emit playClicked();

    TAudioSystem *sound = TAudioSystem::instance();
    QString error;
    if (m_score) {
        // A score reports failure by false and gets no message here; the other sources return an
        // error text, empty when there is nothing to report.
        if (!m_score->play())
            return;
    } else if (m_extract) {
        error = sound->playContentExtract(*m_extract, this, playControlsGain);
    } else if (!m_soundData.isEmpty()) {
        error = sound->playSoundData(m_soundData, nullptr, false, playControlsGain);
    } else if (m_mediaSource) {
        error = sound->playSource(m_mediaSource, false, playControlsGain);
    } else {
        return;
    }
    if (!error.isEmpty()) {
        IMessageRoutines::showError(this, tr("Could not start playback"), error, false);
        return;
    }
    setPlaying(true);
}

void TPlayControls::on_btnStop_clicked()
{
    emit stopClicked();
    stopAll();
}

void TPlayControls::on_btnSkipBack_clicked()
{
    // Playback resumes only if it was running. stopAll has cleared m_playing by then, so the click
    // slot starts instead of stopping, and backClicked comes in between so that a receiver can
    // move first. Skip forward does not resume by itself.
    const bool wasPlaying = m_playing;
    stopAll();
    emit backClicked();
    if (wasPlaying)
        on_btnPlay_clicked();
}

void TPlayControls::on_btnSkipForward_clicked()
{
    stopAll();
    emit forwardClicked();
}

void TPlayControls::playFinished()
{
    // Each row gets the audio system's signals; a row that is already idle just stays so.
    setPlaying(false);
}
