#ifndef DATA_CONTENT_QUESTIONTYPEICONS_H
#define DATA_CONTENT_QUESTIONTYPEICONS_H

#include <QIcon>
#include <QString>

// The icons of the library-question types, taken from the button images,
// which live in the user-interface services above the content library.
// Those services install the provider at start-up
// (core/questiontypeiconinstaller.cpp); while none is installed every icon
// is null. The table is built on first use and kept for the whole run.
class TQuestionTypeIcons
{
public:
    using ButtonIconProvider = QIcon (*)(const QString &objectName);

    static void installProvider(ButtonIconProvider provider);
    // The icon of a question type; a chord-symbol question (7) shows jazz
    // chords for any chordSymbolType but 0 (figured bass). Null for types
    // without an icon.
    static QIcon typeIcon(int questionType, int chordSymbolType);
};

#endif // DATA_CONTENT_QUESTIONTYPEICONS_H
