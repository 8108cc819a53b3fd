#ifndef DATA_LEVELS_LEVELCONTROLLERS_H
#define DATA_LEVELS_LEVELCONTROLLERS_H

#include <array>

// The answer controllers a level or a question offers: which on-screen
// instruments and MIDI input a student may answer with, the one offered
// first and whether the form's other answer widgets stay usable. A new one
// enables nothing and offers none first.
class TLevelControllers
{
public:
    // Controller indexes, as the screen devices number their windows.
    enum Controller { Piano = 0, Guitar = 1, Solfege = 2, MidiIn = 3, ControllerCount = 4 };
    static constexpr int noController = -1;

    TLevelControllers() = default;

    // By controller index.
    std::array<bool, ControllerCount> enabled{};
    // A controller index, or noController.
    int defaultController = noController;
    bool disableOtherEntry = false;
};

#endif // DATA_LEVELS_LEVELCONTROLLERS_H
