/*
 * Chooses an icon for a question type from a table filled through an installed callback. The
 * provider has to be in place before the first type with an icon is asked for, because that
 * request builds the table for good.
 */
#include "data/content/questiontypeicons.h"

#include "data/content/contentquestion.h"

#include <QVector>

namespace {

// The button images of the table, in its order.
enum IconIndex { FigureChords, HighlightIcon, JazzChords, MultChoice, NotationIcon, Tap, Text };

// Must keep the order of IconIndex, which is used to index the table built from these names.
const char *const iconObjectNames[] = {"btnFigureChords", "btnHighlight", "btnJazzChords",
                                       "btnMultChoice",   "btnNotation",  "btnTap",
                                       "btnText"};

TQuestionTypeIcons::ButtonIconProvider buttonIconProvider = nullptr;

const QVector<QIcon> &iconTable()
{
    // Runs once; without a provider at that moment, the null icons stay.
    static const QVector<QIcon> table = [] {
        QVector<QIcon> icons;
        for (const char *name : iconObjectNames)
            icons.append(buttonIconProvider ? buttonIconProvider(QLatin1String(name)) : QIcon());
        return icons;
    }();
    return table;
}

} // namespace

void TQuestionTypeIcons::installProvider(ButtonIconProvider provider)
{
    // Replacing the provider after the table is built changes no icon.
    buttonIconProvider = provider;
}

QIcon TQuestionTypeIcons::typeIcon(int questionType, int chordSymbolType)
{
    switch (questionType) {
    case TContentQuestion::MultipleChoice:
        return iconTable().at(MultChoice);
    case TContentQuestion::TextEntry:
        return iconTable().at(Text);
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
        return iconTable().at(NotationIcon);
    case TContentQuestion::Highlight:
        return iconTable().at(HighlightIcon);
    case TContentQuestion::ChordSymbols:
        return iconTable().at(chordSymbolType != 0 ? JazzChords : FigureChords);
    case TContentQuestion::Tapping:
        return iconTable().at(Tap);
    // Returns without touching the table, so an unknown type does not trigger its building.
    default:
        return QIcon();
    }
}
