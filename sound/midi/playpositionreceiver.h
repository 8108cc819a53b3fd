#ifndef SOUND_MIDI_PLAYPOSITIONRECEIVER_H
#define SOUND_MIDI_PLAYPOSITIONRECEIVER_H

// What follows the MIDI player's position: the view given to
// TMidiPlay::setNotation is a QObject with this interface, whose
// PlayPositionChanged the player's NotationCallback reaches in the view's
// thread, told the position in player ticks (1024 to the whole note; below
// 0: stopped).
class IPlayPositionReceiver
{
public:
    virtual ~IPlayPositionReceiver() = default;

    virtual void PlayPositionChanged(int position) = 0;
};

#endif // SOUND_MIDI_PLAYPOSITIONRECEIVER_H
