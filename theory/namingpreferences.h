#ifndef THEORY_NAMINGPREFERENCES_H
#define THEORY_NAMINGPREFERENCES_H

// The user's choices that decide how note names and durations read: the
// program language (English duration names in the American and fractional
// styles; German and French note and key names in their own systems),
// German note naming (H for B) and the style of duration names (0 British,
// 1 American, -1 not chosen yet).
//
// The theory types ask current(). The program settings install the provider
// that reads them when the application starts; without a provider the
// defaults below hold, which are also the settings' own defaults.
class TNamingPreferences
{
public:
    using Provider = TNamingPreferences (*)();

    static TNamingPreferences current();
    // Returns the provider it replaces; a null provider goes back to the
    // defaults.
    static Provider install(Provider provider);

    bool englishLanguage = true;
    bool germanLanguage = false;
    bool frenchLanguage = false;
    bool germanNotation = false;
    int durationNameStyle = -1;
};

#endif // THEORY_NAMINGPREFERENCES_H
