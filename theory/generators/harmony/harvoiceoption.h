#ifndef THEORY_GENERATORS_HARMONY_HARVOICEOPTION_H
#define THEORY_GENERATORS_HARMONY_HARVOICEOPTION_H

// How a chord-progression question treats one part (a voice or the chord
// names): the student enters it, it is shown, or it is hidden.
class THar_VoiceOption
{
public:
    enum Mode : int { Enter = 0, Show = 1, Hide = 2 };

    // How many of the three flags are set.
    int anySet() const;
    // Enter when entering is on; else hidden unless shown, shown unless
    // hidden, and a random one of the two when both are on.
    int chooseMode() const;

    bool enter = false;
    bool show = false;
    bool hide = false;
};

#endif // THEORY_GENERATORS_HARMONY_HARVOICEOPTION_H
