/*
 * Keeps a flat list of entries, each pairing a shown text with a criterion kind and number, and
 * finds the criteria a typed text names. build fills an empty list and otherwise renews only stale
 * composers; it has to run before lookUp, which reads the list as it stands. Several entries can
 * relate to one text, and lookUp returns the criteria of all of them.
 */
#include "data/content/contentsearchvocabulary.h"

#include "core/base/singleton.h"
#include "data/content/composerdata.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "theory/key.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"

#include <algorithm>

namespace {

TSingleton<TContentSearchVocabulary> vocabularyHolder;

// Room set aside in advance, not a limit; the list may grow past it.
const int reservedEntries = 400;

} // namespace

TContentSearchVocabulary *TContentSearchVocabulary::instance()
{
    return vocabularyHolder.instance();
}

void TContentSearchVocabulary::build()
{
    if (m_entries.isEmpty()) {
        m_entries.reserve(reservedEntries);
        // Audio, image and notation; MIDI files are not named by kind.
        TIntTextList kinds;
        for (const TIntText &kind : TContentFileList::kindChoices(false)) {
            if (kind.value >= TContentFile::KindAudio && kind.value <= TContentFile::KindNotation)
                kinds.append(kind);
        }
        appendChoices(TSearchCriterion::ContentKind, kinds);
        const TContentFileList &files = contentFiles();
        appendChoices(TSearchCriterion::Ensemble, files.ensembleChoices());
        appendChoices(TSearchCriterion::Period, files.musicPeriodChoices());
        appendChoices(TSearchCriterion::Genre, files.genreChoices());
        appendChoices(TSearchCriterion::Tonality, TTonalityData::tonalityChoices());
        appendChoices(TSearchCriterion::Key, keyChoices());
        appendChoices(TSearchCriterion::TempoTerm, TTimeSigData::tempoRangeChoices());
        TIntTextList timeSignatures = TTimeSigData::timeSigChoicesWithMixed();
        // Time signatures are looked up by their whole text, so this name has to be typed in full,
        // case aside.
        timeSignatures.setName(TTimeSigClass::tsCC, tr("cut-common"));
        appendChoices(TSearchCriterion::TimeSignature, timeSignatures);
        appendChoices(TSearchCriterion::QuestionKind,
                      {{TContentQuestion::ChordSymbols, tr("chord symbols")},
                       {TContentQuestion::NotateOnNotation, tr("notate")},
                       {TContentQuestion::Highlight, tr("highlight")},
                       {TContentQuestion::MultipleChoice, tr("multiple choice")},
                       {TContentQuestion::Tapping, tr("tapping")}});
        appendChoices(TSearchCriterion::Playback,
                      {{TContentFile::KindAudio, tr("audio playback")},
                       {TContentFile::KindMidi, tr("midi playback")},
                       {TContentFile::KindNotation, tr("notation playback")}});
        // Sends a fresh list on to appendComposers, even if the composers were current before.
        m_composersStale = true;
    } else if (!m_composersStale) {
        return;
    }
    appendComposers();
}

void TContentSearchVocabulary::reset()
{
    // An empty list is what makes the next build fill everything again; until then lookUp finds
    // nothing.
    m_entries.clear();
    m_entries.reserve(reservedEntries);
    m_composersStale = true;
}

QVector<TSearchCriterion> TContentSearchVocabulary::lookUp(const QString &text) const
{
    QVector<TSearchCriterion> criteria;
    for (const Entry &entry : m_entries) {
        bool related;
        // Keys match from their start and time signatures as a whole, so "2/8" does not relate to
        // an entry "12/8". Other kinds match anywhere: "choice" finds "multiple choice". An empty
        // text would relate to nearly every entry, but setQuery and splitQuery pass none on.
        switch (entry.kind) {
        case TSearchCriterion::Key:
            related = entry.text.startsWith(text, Qt::CaseInsensitive);
            break;
        case TSearchCriterion::TimeSignature:
            related = entry.text.compare(text, Qt::CaseInsensitive) == 0;
            break;
        default:
            related = entry.text.contains(text, Qt::CaseInsensitive);
            break;
        }
        if (related)
            criteria.append(TSearchCriterion{entry.kind, entry.number});
    }
    return criteria;
}

void TContentSearchVocabulary::appendChoices(int kind, const TIntTextList &choices)
{
    for (const TIntText &choice : choices)
        m_entries.append(Entry{choice.text, kind, choice.value});
}

// Old composer entries go before the current ones are appended, so a renewal leaves no duplicates,
// and the other entries keep their order.
void TContentSearchVocabulary::appendComposers()
{
    // The composers always form the tail.
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry &entry) {
                                       return entry.kind == TSearchCriterion::Composer;
                                   }),
                    m_entries.end());
    appendChoices(TSearchCriterion::Composer, composers().composerChoices(true, false));
    m_composersStale = false;
}
