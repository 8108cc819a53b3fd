#ifndef THEORY_CHOPROSYMBOLSTYLE_H
#define THEORY_CHOPROSYMBOLSTYLE_H

// How chord-progression chords are named: the form of the long description
// (0 to 2), symbol columns (0) or text columns (1, 2), the first or the
// second symbol set, and German inversion terms in descriptions.
class TChoProSymbolStyle
{
public:
    int descriptionForm = 0;
    int symbolForm = 0;
    bool firstSymbolSet = true;
    bool germanInversionNames = false;
};

#endif // THEORY_CHOPROSYMBOLSTYLE_H
