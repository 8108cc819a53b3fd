/*
 * Holds the catalogue of media files with its reference lists of ensembles, genres and periods,
 * and an index from extract number to extract. After a read, finishRead translates the shown texts
 * and then sorts by them, so lookups and choice lists work on translated names. The index does not
 * own its extracts: they are registered once numbered, and have to leave it before they are
 * destroyed. One shared instance, given by contentFiles, serves the whole program, and the static
 * kind names are read from it too.
 */
#include "data/content/contentfilelist.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"

#include <array>

namespace {

// The place of each kind among files of equal titles, by CONTENT_TYPE;
// a kind outside the table counts as unknown.
constexpr std::array<int, 5> kindRanks = {1, 2, 0, 4, 3};

// Files of equal title come in the order image, unknown, audio, MIDI, notation. A type outside the
// table, such as 7, ranks with unknown.
int kindRank(int contentType)
{
    if (contentType < 0 || contentType >= int(kindRanks.size()))
        return kindRanks[TContentFile::KindUnknown];
    return kindRanks[contentType];
}

int compareNames(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

// Orders by composer, then title, then kind, and by file number within one kind. Names compare
// without regard to case, using the composer's name with the last name first.
bool fileLess(const TContentFile *a, const TContentFile *b)
{
    if (a->COMPOSER_NUM != b->COMPOSER_NUM) {
        const TComposerData &catalogue = composers();
        const int names = compareNames(catalogue.composerName(a->COMPOSER_NUM, true),
                                       catalogue.composerName(b->COMPOSER_NUM, true));
        if (names != 0)
            return names < 0;
        // Two composers of the same name are kept apart by number, so that their files do not mix.
        return a->COMPOSER_NUM < b->COMPOSER_NUM;
    }
    // Among files without a composer, images come first whatever their title: an image "Zebra"
    // stands before a recording "Aria".
    if (a->COMPOSER_NUM == 0) {
        const bool aImage = a->CONTENT_TYPE == TContentFile::KindImage;
        const bool bImage = b->CONTENT_TYPE == TContentFile::KindImage;
        if (aImage != bImage)
            return aImage;
    }
    const int titles = compareNames(a->title(), b->title());
    if (titles != 0)
        return titles < 0;
    if (a->CONTENT_TYPE == b->CONTENT_TYPE)
        return a->FILE_NUM < b->FILE_NUM;
    return kindRank(a->CONTENT_TYPE) < kindRank(b->CONTENT_TYPE);
}

// The member pointer says which field is the key, so one template serves item types whose number
// fields have different names.
template <class Item>
TIntTextList choicesOf(const TOwnedPointerList<Item> &items, int Item::*number,
                       const QString &notApplicable)
{
    TIntTextList choices(items.count() + 1);
    for (const Item *item : items)
        choices.append(TIntText(item->*number, item->name));
    choices.sortByName();
    // Inserted after the sort, so that the entry for 0 stays at the top instead of falling into
    // the alphabet.
    choices.insert(0, TIntText(0, notApplicable));
    return choices;
}

template <class Item>
QString nameOf(const TOwnedPointerList<Item> &items, int Item::*number, int wanted)
{
    for (const Item *item : items) {
        if (item->*number == wanted)
            return item->name;
    }
    return QString();
}

template <class Item>
void sortByShownName(TOwnedPointerList<Item> &items)
{
    items.sort([](const Item *a, const Item *b) { return compareNames(a->name, b->name) < 0; });
}

} // namespace

TContentFileList::~TContentFileList()
{
    // Has to run here, while the index still exists. The base class would destroy the files only
    // after the members of this class are gone, and a dying extract still looks itself up in the
    // index.
    clearAll();
}

void TContentFileList::clearAll()
{
    m_ensembles.clear();
    m_genres.clear();
    m_periods.clear();
    // Emptied before the files go, so no entry points to a destroyed extract and each extract
    // finds nothing left to remove.
    m_extractIndex.clear();
    clear();
}

// The order matters: names are translated before the reference lists are sorted by them, and the
// files' texts before the final sort, because translateTexts also sets the titles that fileLess
// compares.
void TContentFileList::finishRead()
{
    rebuildKindNames();
    for (TNamedReferenceItem *ensemble : m_ensembles)
        ensemble->name = translateContentText(ccEnsembleName, ensemble->storedName);
    for (TNamedReferenceItem *genre : m_genres)
        genre->name = translateContentText(ccMusicGenreName, genre->storedName);
    for (TMusicPeriodItem *period : m_periods) {
        period->name = translateContentText(ccMusicPeriodName, period->storedName);
        period->broaderName = translateContentText(ccBroaderPeriodName, period->storedBroaderName);
    }
    sortReferenceLists();
    for (TContentFile *file : *this)
        file->translateTexts();
    sort();
}

void TContentFileList::sortReferenceLists()
{
    sortByShownName(m_ensembles);
    sortByShownName(m_genres);
    sortByShownName(m_periods);
}

TContentFile *TContentFileList::findFile(int fileNum) const
{
    return value(indexOfFile(fileNum));
}

int TContentFileList::indexOfFile(int fileNum) const
{
    for (int i = 0; i < count(); ++i) {
        if (at(i)->FILE_NUM == fileNum)
            return i;
    }
    return -1;
}

// Finds another file that already has this title, ignoring case. Deleted files do not block a
// title, and exceptFileNum keeps a file from clashing with itself.
int TContentFileList::indexOfTitle(int exceptFileNum, const QString &title) const
{
    for (int i = 0; i < count(); ++i) {
        const TContentFile *file = at(i);
        if (!file->deleted && file->FILE_NUM != exceptFileNum
            && compareNames(file->title(), title) == 0)
            return i;
    }
    return -1;
}

// Keeps the catalogue's order, unlike the filtered overload, which sorts by title.
TIntTextList TContentFileList::fileChoices() const
{
    TIntTextList choices(count());
    for (const TContentFile *file : *this)
        choices.append(TIntText(file->FILE_NUM, file->title()));
    return choices;
}

TIntTextList TContentFileList::fileChoices(int kind, const QString &text) const
{
    TIntTextList choices(count());
    for (const TContentFile *file : *this) {
        // Kind 0 lets all kinds through, and an empty text matches any file.
        if ((kind == 0 || file->CONTENT_TYPE == kind) && file->matchesText(text))
            choices.append(TIntText(file->FILE_NUM, file->title()));
    }
    choices.sortByName();
    return choices;
}

// Stops at the first file that fails, so result describes that one.
bool TContentFileList::validate(TTaskResult &result) const
{
    for (const TContentFile *file : *this) {
        if (!file->validate(result))
            return false;
    }
    return true;
}

void TContentFileList::sort()
{
    TDataRecordList<TContentFile>::sort(fileLess);
}

TContentExtract *TContentFileList::findExtract(int extractNum) const
{
    return m_extractIndex.value(extractNum);
}

// The extract needs its final number first. An entry under the same number is replaced, and
// changing the number later would leave the old entry behind.
void TContentFileList::registerExtract(TContentExtract *extract)
{
    m_extractIndex.insert(extract->EXTRACT_NUM, extract);
}

void TContentFileList::unregisterExtract(const TContentExtract *extract)
{
    const auto it = m_extractIndex.constFind(extract->EXTRACT_NUM);
    // A copy may carry the number of a registered original; comparing the pointers keeps the
    // original's entry when the copy is destroyed.
    if (it != m_extractIndex.constEnd() && it.value() == extract)
        m_extractIndex.remove(extract->EXTRACT_NUM);
}

TIntTextList TContentFileList::extractChoices(int kind) const
{
    TIntTextList choices;
    for (const TContentFile *file : *this) {
        if (file->CONTENT_TYPE != kind)
            continue;
        for (const TContentExtract *extract : file->extracts)
            choices.append(TIntText(extract->EXTRACT_NUM, file->extractChoiceText(extract)));
    }
    return choices;
}

TContentExtract *TContentFileList::findSearchExtract(int questionNum) const
{
    // A file lists the questions of all its extracts, so its own extracts
    // are asked first: the question's extract, not the whole file.
    for (const TContentFile *file : *this) {
        for (TContentExtract *extract : file->extracts) {
            if (extract->searchQuestions.contains(questionNum))
                return extract;
        }
        // Reached only when none of this file's extracts lists the question; the default extract
        // then stands for the file.
        if (file->searchQuestions.contains(questionNum))
            return file->defaultExtract();
    }
    return nullptr;
}

QString TContentFileList::kindName(int contentType)
{
    return contentFiles().kindNameOf(contentType);
}

QString TContentFileList::kindNameOf(int contentType) const
{
    // A type without an entry takes the name of KindUnknown. The names exist only once
    // rebuildKindNames has run.
    return m_kindNames.value(m_kindNames.contains(contentType) ? contentType
                                                               : int(TContentFile::KindUnknown));
}

TIntTextList TContentFileList::kindChoices(bool includeUnknown)
{
    TIntTextList choices;
    for (int kind = includeUnknown ? TContentFile::KindUnknown : TContentFile::KindAudio;
         kind <= TContentFile::KindNotation; ++kind)
        choices.append(TIntText(kind, kindName(kind)));
    return choices;
}

// The names are translated when this runs, so it has to run again for them to follow a change of
// language.
void TContentFileList::rebuildKindNames()
{
    m_kindNames.clear();
    m_kindNames.insert(TContentFile::KindUnknown, tr("Unknown"));
    m_kindNames.insert(TContentFile::KindAudio, tr("Audio"));
    m_kindNames.insert(TContentFile::KindImage, tr("Image"));
    m_kindNames.insert(TContentFile::KindNotation, tr("Notation"));
    m_kindNames.insert(TContentFile::KindMidi, tr("MIDI"));
}

TIntTextList TContentFileList::ensembleChoices() const
{
    // Number 0 stands for "Not applicable" here and in the genre and period choices.
    return choicesOf(m_ensembles, &TNamedReferenceItem::number, tr("Not applicable"));
}

TIntTextList TContentFileList::genreChoices() const
{
    return choicesOf(m_genres, &TNamedReferenceItem::number, tr("Not applicable"));
}

TIntTextList TContentFileList::musicPeriodChoices() const
{
    return choicesOf(m_periods, &TMusicPeriodItem::MUSIC_PERIOD_NUM, tr("Not applicable"));
}

QString TContentFileList::ensembleName(int number) const
{
    return nameOf(m_ensembles, &TNamedReferenceItem::number, number);
}

QString TContentFileList::genreName(int number) const
{
    return nameOf(m_genres, &TNamedReferenceItem::number, number);
}

QString TContentFileList::periodName(int number) const
{
    return nameOf(m_periods, &TMusicPeriodItem::MUSIC_PERIOD_NUM, number);
}

TContentFileList &contentFiles()
{
    // Created on first use. Extracts register and unregister through this one instance, so they
    // share a single index.
    static TContentFileList catalogue;
    return catalogue;
}
