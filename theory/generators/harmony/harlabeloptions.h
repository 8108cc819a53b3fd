#ifndef THEORY_GENERATORS_HARMONY_HARLABELOPTIONS_H
#define THEORY_GENERATORS_HARMONY_HARLABELOPTIONS_H

// How chord-progression chords are labelled: the style of the long
// description (0 name and inversion, 1 scale-degree sentence, 2 label and
// "chord"), the symbol columns (csRoman 0) or the text columns with
// upper-case numerals (1) or numerals by mode (2), the figured-bass or the
// letter columns, and German inversion names.
class THar_LabelOptions
{
public:
    int descriptionStyle = 0;
    int csRoman = 0;
    bool csFiguredBass = true;
    bool alternateInversionName = false;
};

#endif // THEORY_GENERATORS_HARMONY_HARLABELOPTIONS_H
